/*
 * Close deactivates the whole object; its registration as an Op makes it available by name.
 */
#include "shell/DocumentView.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"

namespace wl {

void DocumentView::Close() { gameObject()->SetActive(false); }

void DocumentView::Register(Registry& r) {
    r.Class<DocumentView>().Op("Close", &DocumentView::Close);
}

}  // namespace wl
