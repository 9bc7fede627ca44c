/*
 * Fills one dialogue line from a JSON object, handing each known value to the codec of its type
 * and reporting an unknown key to the scene context.
 */
#include "dialogue/DialogueInfo.h"

namespace wl {

void FieldCodec<DialogueInfo>::Read(DialogueInfo& out, const nlohmann::json& j,
                                    SceneContext& ctx, const std::string& f) {
    if (!j.is_object()) return codec::BadValue(ctx, f, "a dialogue line", j);
    // A key missing from the object leaves its field in out as it was.
    for (const auto& [key, value] : j.items()) {
        // With f as "line", the key text_cn is passed down as "line.text_cn".
        const std::string field = f + "." + key;
        using Clip = FieldCodec<std::shared_ptr<AudioClip>>;
        using Line = FieldCodec<std::string>;
        if (key == "audioClip_cn") Clip::Read(out.audioClip_cn, value, ctx, field);
        else if (key == "text_cn") Line::Read(out.text_cn, value, ctx, field);
        else if (key == "audioClip_en") Clip::Read(out.audioClip_en, value, ctx, field);
        else if (key == "text_en") Line::Read(out.text_en, value, ctx, field);
        else ctx.Error("field '" + f + "': a dialogue line has no field '" + key + "'");
    }
}

}  // namespace wl
