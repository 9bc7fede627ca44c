/*
 * Reads a simulated device's description from JSON and finds it by file path or built-in name.
 * Resolve picks the file, FromFile reads and parses it, and FromJson checks the fields and builds
 * the profile. Failures come out as std::runtime_error with the origin or the requested name in
 * the text, so a caller can show the message as it is.
 */
#include "platform/desktop/device/DeviceProfile.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/services/DataDirectory.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
    throw std::runtime_error("device profile " + origin + ": " + what);
}

// An absent key gives the fallback, but a key that is present with another type or an empty string
// is an error, so a mistake in the file is not hidden by a default.
std::string TextField(const nlohmann::json& doc, const char* key, const std::string& fallback,
                      const std::string& origin) {
    auto it = doc.find(key);
    if (it == doc.end()) return fallback;
    if (!it->is_string() || it->get<std::string>().empty())
        Fail(origin, std::string("\"") + key + "\" must be a non-empty string");
    return it->get<std::string>();
}

// The error_code overload makes a path that cannot be examined count as "no file" instead of
// throwing.
bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

DeviceProfile DeviceProfile::FromJson(const nlohmann::json& doc, const std::string& origin) {
    if (!doc.is_object()) Fail(origin, "the top level must be a JSON object");
    DeviceProfile p;
    p.raw_ = doc;

    auto screen = doc.find("screen");
    if (screen == doc.end()) Fail(origin, "\"screen\" [width, height] is missing");
    if (!screen->is_array() || screen->size() != 2 || !(*screen)[0].is_number_integer() ||
        !(*screen)[1].is_number_integer())
        Fail(origin, "\"screen\" must be [width, height] in whole pixels");
    // The sizes are read as 64-bit and checked before the cast to int: 3000000000 is refused here,
    // where a direct read as int could not hold it.
    auto w = (*screen)[0].get<int64_t>();
    auto h = (*screen)[1].get<int64_t>();
    if (w <= 0 || h <= 0 || w > 100000 || h > 100000)
        Fail(origin, "\"screen\" sizes must be between 1 and 100000 pixels");
    p.width_ = static_cast<int>(w);
    p.height_ = static_cast<int>(h);

    p.name_ = TextField(doc, "name", origin, origin);
    p.model_ = TextField(doc, "model", "Desktop", origin);
    // The model serves as the fallback, so model_ has to be read first.
    p.deviceName_ = TextField(doc, "deviceName", p.model_, origin);
    p.systemLanguage_ = TextField(doc, "systemLanguage", "English", origin);
    auto ar = doc.find("ar");
    // A missing block is passed on as JSON null, which leaves the defaults to ArProfile.
    p.ar_ = ArProfile::FromJson(ar == doc.end() ? nlohmann::json() : *ar, origin);
    return p;
}

DeviceProfile DeviceProfile::FromFile(const std::string& path) {
    std::string bytes;
    if (!DataDirectory::ReadFile(path, bytes)) Fail(path, "cannot be read");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception& e) {
        Fail(path, std::string("is not valid JSON: ") + e.what());
    }
    DeviceProfile p = FromJson(doc, path);
    // FromJson knows no folder, so it is set here: "profiles/a.json" gives "profiles", and a bare
    // "a.json" gives an empty folder.
    p.folder_ = fs::path(path).parent_path().string();
    return p;
}

DeviceProfile DeviceProfile::Resolve(const std::string& nameOrFile,
                                     const std::string& profilesDir) {
    // An existing file wins over a built-in profile of the same name.
    if (IsRegularFile(nameOrFile)) return FromFile(nameOrFile);
    // A built-in is looked up by plain name only, so the name cannot reach outside the folder.
    if (DataDirectory::IsSafeName(nameOrFile)) {
        std::string path = DataDirectory(profilesDir).PathOf(nameOrFile + ".json");
        if (IsRegularFile(path)) return FromFile(path);
    }
    std::string list;
    for (auto& n : BuiltInNames(profilesDir)) list += (list.empty() ? "" : ", ") + n;
    throw std::runtime_error("unknown device profile \"" + nameOrFile +
                             "\": not a file and not a built-in profile (built-ins: " +
                             (list.empty() ? "none found in " + profilesDir : list) + ")");
}

std::vector<std::string> DeviceProfile::BuiltInNames(const std::string& profilesDir) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets ec, so the loop does not run and the list is empty. An error while
    // stepping ends it with the names found so far.
    for (fs::directory_iterator it(profilesDir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        // "phone.json" is listed as "phone", the form to which Resolve adds ".json" again.
        if (p.extension() == ".json" && it->is_regular_file(ec)) names.push_back(p.stem());
    }
    // Directory iteration has no specified order; sorting keeps the list in Resolve's message
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string DeviceProfile::ProfilesDir(const std::string& root) {
    return root + "/platform/desktop/profiles";
}

}  // namespace wl
