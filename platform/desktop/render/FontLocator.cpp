/*
 * Picks a font file by asking fontconfig for a sans-serif face for Chinese, and tries a fixed list
 * of paths if that yields nothing usable. The result is empty when both fail.
 */
#include "platform/desktop/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace wl {

namespace {

std::optional<FontLocator::FontFile> AskFontconfig(bool bold) {
    // A private configuration, freed afterwards: fontconfig's global one lives until exit.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // One Chinese and one Latin character stand for their scripts, both in the request and in the
    // check of the answer.
    FcCharSet* needs = FcCharSetCreate();
    FcCharSetAddChar(needs, U'你');
    FcCharSetAddChar(needs, U'A');
    FcPatternAddCharSet(pattern, FC_CHARSET, needs);
    // FcFontMatch expects both substitutions to have been made: first the configuration's rules,
    // then defaults for what is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::optional<FontLocator::FontFile> found;
    if (match) {
        // The file name and character set still belong to match, so the path is copied into found
        // before match is destroyed.
        FcChar8* file = nullptr;
        FcCharSet* has = nullptr;
        int index = 0;
        // fontconfig always answers with something; only a face that really covers both counts.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
            FcCharSetIsSubset(needs, has)) {
            // A pattern without an index leaves 0, the first face.
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            found = FontLocator::FontFile{reinterpret_cast<const char*>(file), index};
        }
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(needs);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

// The fallback also serves when fontconfig cannot load its configuration or its best match lacks
// one of the two characters.
std::optional<FontLocator::FontFile> FontLocator::FindCjk(bool bold) {
    if (auto f = AskFontconfig(bold)) return f;
    // Face 2 of the Noto collection is the Simplified Chinese one.
    const FontFile known[] = {
        {bold ? "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
              : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
         2},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
        {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0},
    };
    // The first existing path wins, and the file is not opened here. The last two entries are the
    // same for bold and regular, so bold may yield a font that is not bold.
    for (const auto& f : known)
        if (std::filesystem::exists(f.path)) return f;
    return std::nullopt;
}

}  // namespace wl
