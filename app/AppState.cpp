/*
 * Puts the app's class-level state back to its starting values by asking each owner in turn to
 * reset its own part.
 */
#include "app/AppState.h"

#include "ads/AdGate.h"
#include "ads/AdSettings.h"
#include "content/ContentsManager.h"
#include "content/ResManager.h"
#include "dialogue/AudioVisualization.h"
#include "shell/Global.h"

namespace wl {

void AppState::ResetAll() {
    Global::ResetToDefaults();
    ResManager::ResetClassState();
    ContentsManager::ResetClassState();
    AdSettings::ResetToDefaults();
    AdGate::ResetClock();
    AudioVisualization::ResetClassState();
}

}  // namespace wl
