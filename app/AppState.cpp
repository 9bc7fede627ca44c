#include "app/AppState.h"

#include "content/ContentsManager.h"
#include "content/ResManager.h"
#include "shell/Global.h"

namespace wl {

void AppState::ResetAll() {
    Global::ResetToDefaults();
    ResManager::ResetClassState();
    ContentsManager::ResetClassState();
}

}  // namespace wl
