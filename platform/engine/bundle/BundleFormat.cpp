/*
 * Classifies the names a bundle deals with by plain string tests and keeps no state. An entry's
 * extension and a resource class each lead to a media kind, so a caller can compare the two
 * answers. Asset names are tested separately, and the first rule broken comes back as text.
 */
#include "platform/engine/bundle/BundleFormat.h"

#include <array>
#include <utility>

namespace wl {

namespace {
// Folds only the letters of s, so ext must be given in lower case. "PIC.PNG" against ".png"
// compares from index 3 on and matches.
bool EndsWithNoCase(std::string_view s, std::string_view ext) {
    if (s.size() < ext.size()) return false;
    for (size_t i = 0; i < ext.size(); ++i) {
        char c = s[s.size() - ext.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ext[i]) return false;
    }
    return true;
}
}  // namespace

BundleFormat::Media BundleFormat::MediaOf(std::string_view name) {
    using M = Media;
    // Each extension is lower case, as EndsWithNoCase needs, and none is a suffix of another, so
    // their order does not matter.
    static constexpr std::array<std::pair<std::string_view, Media>, 10> kExtensions = {{
        {".png", M::Picture},
        {".jpg", M::Picture},
        {".jpeg", M::Picture},
        {".wav", M::Sound},
        {".mp4", M::Video},
        {".m4v", M::Video},
        {".mov", M::Video},
        {".gltf", M::Model},
        {".glb", M::Model},
        {".bin", M::Buffer},
    }};
    for (const auto& [ext, media] : kExtensions)
        if (EndsWithNoCase(name, ext)) return media;
    return M::None;
}

const char* BundleFormat::MediaName(Media m) {
    switch (m) {
        case Media::None:
            return "nothing a bundle holds";
        case Media::Picture:
            return "a picture";
        case Media::Sound:
            return "a sound";
        case Media::Video:
            return "a video";
        case Media::Model:
            return "a glTF model";
        case Media::Buffer:
            return "a glTF buffer";
    }
    return "?";
}

BundleFormat::Media BundleFormat::MediaFor(std::string_view kind) {
    if (kind == "Sprite" || kind == "Texture") return Media::Picture;
    if (kind == "AudioClip") return Media::Sound;
    if (kind == "VideoClip") return Media::Video;
    if (kind == "GltfModel") return Media::Model;
    return Media::None;
}

const char* BundleFormat::AssetNameProblem(std::string_view name) {
    if (name.empty()) return "an asset name is empty";
    if (name.size() > kMaxAssetName) return "asset name longer than 128 bytes";
    for (char ch : name) {
        // Where char is signed, a UTF-8 byte from 0x80 up would be negative and be refused as a
        // control character without this cast.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return "asset name holds a control character";
        if (c == '/' || c == '\\') return "asset name holds a slash";
    }
    return "";
}

}  // namespace wl
