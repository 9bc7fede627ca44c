#include "shell/DocumentView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace wl {

void DocumentView::Close() { gameObject()->SetActive(false); }

void DocumentView::Register(Registry& r) {
    r.Class<DocumentView>().Op("Close", &DocumentView::Close);
}

}  // namespace wl
