/*
 * Checks a URI and rebuilds it as a plain relative path. One pass over the characters refuses what
 * may appear nowhere, then a second splits at the slashes and joins the parts that remain.
 */
#include "platform/engine/model/GltfUri.h"

namespace wl {

Result<std::string> GltfUri::SafeRelative(std::string_view uri) {
    auto refuse = [&](const char* why) { return Failure("URI '" + std::string(uri) + "' " + why); };
    if (uri.empty()) return refuse("is empty");
    if (uri.size() > 1024) return refuse("is too long");
    if (uri.front() == '/') return refuse("is an absolute path");
    for (char c : uri) {
        if (c == '\\') return refuse("has a backslash");
        if (c == ':') return refuse("has a scheme or drive (a colon)");
        // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they would
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return refuse("has a control character");
    }
    std::string out;
    size_t start = 0;
    // The <= gives a trailing slash its empty last part: "a/" is refused, while "a" ends after one
    // part.
    while (start <= uri.size()) {
        size_t end = uri.find('/', start);
        if (end == std::string_view::npos) end = uri.size();
        const std::string_view part = uri.substr(start, end - start);
        if (part.empty()) return refuse("has an empty part");
        if (part == "..") return refuse("leaves its folder (..)");
        if (part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    // Reached by URIs made only of dots and slashes, such as "." or "./.".
    if (out.empty()) return refuse("names no file");
    return out;
}

}  // namespace wl
