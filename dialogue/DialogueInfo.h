#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/FieldCodec.h"
#include "platform/engine/media/AudioClip.h"

namespace wl {

// One line of a dialogue: a user line has a text (shown and read by the child), a role line
// only a voice. Each language has its own.
struct DialogueInfo {
    std::shared_ptr<AudioClip> audioClip_cn;
    std::string text_cn;
    std::shared_ptr<AudioClip> audioClip_en;
    std::string text_en;
};

// In the content: {"text_cn": "...", "audioClip_en": "path", ...}, every field optional.
template <>
struct FieldCodec<DialogueInfo> {
    static void Read(DialogueInfo& out, const nlohmann::json& j, SceneContext& ctx,
                     const std::string& f);
};

}  // namespace wl
