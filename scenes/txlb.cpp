/*
 * Combines the shared tap step with control of a video player and its board. Touch arms a step
 * through ArmTap; the base Update hands the hit to Hit, which completes it without comparing
 * names. PlayVideo starts or resumes the player and, when needed, schedules ShowVideoBoard by its
 * registered name.
 */
#include "scenes/txlb.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/VideoPlayer.h"
#include "scenes/StoryEffects.h"

namespace wl {

void txlb::Start() {
    // The base Start comes first: it finds the animator that SetNext needs below.
    TapStepScript::Start();
    videoPlayer = gameObject()->GetComponentInChildren<VideoPlayer>(true);
    SetNext(false);
    // Zero scale hides the board while its object stays active; ShowVideoBoard only has to restore
    // the scale.
    if (GameObject* board = videoBoard.Get()) board->transform()->localScale = {0, 0, 0};
}

void txlb::Hit(GameObject* hit) { CompleteStep(hit); }

void txlb::Touch(const std::string& name) {
    Log::Info("Touch: {0}", name);
    ArmTap(name);
}

void txlb::PlayVideo() {
    VideoPlayer* player = videoPlayer.Get();
    // A running video is left alone, so a repeated call changes nothing; a paused one passes this
    // test and is resumed by Play.
    if (!player || (player->isPlaying() && !player->isPaused())) return;
    Log::Info("PlayVideo");
    player->Play();
    // A player that has no picture yet (it prepares in its next update) shows the board once
    // its first frames are there; a resumed one has shown it already.
    if (!player->isPlaying() || !player->isPrepared()) Invoke("ShowVideoBoard", kBoardDelay);
}

void txlb::PauseVideo() {
    VideoPlayer* player = videoPlayer.Get();
    if (!player || !player->isPlaying()) return;
    Log::Info("PauseVideo");
    player->Pause();
}

void txlb::ShowVideoBoard() {
    if (GameObject* board = videoBoard.Get()) board->transform()->localScale = {1, 1, 1};
}

void txlb::ChangeCamera(int mode) {
    StoryEffects::ChangeCamera(subCamera, shadowPlanes, mode);
}

void txlb::Register(Registry& r) {
    r.Class<txlb>()
        .Field("videoBoard", &txlb::videoBoard)
        .Field("subCamera", &txlb::subCamera)
        .Field("shadowPlanes", &txlb::shadowPlanes)
        .Field("videoPlayer", &txlb::videoPlayer)
        .Op("Touch", &txlb::Touch)
        .Op("PlayVideo", &txlb::PlayVideo)
        .Op("PauseVideo", &txlb::PauseVideo)
        .Op("ShowVideoBoard", &txlb::ShowVideoBoard)
        .Op("ChangeCamera", &txlb::ChangeCamera);
}

}  // namespace wl
