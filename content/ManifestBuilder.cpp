/*
 * Builds the manifest entries for a folder by comparing its files with the previous manifest.
 * StoryFiles supplies a sorted list of names, and Build checksums each file and looks up its old
 * entry and prize by case-folded name. Entry versions depend on the checksum alone, while the
 * changed flag also covers URL, prize and dropped entries. That flag then decides the root version
 * unless the caller fixes one.
 */
#include "content/ManifestBuilder.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "content/CRC32.h"
#include "content/ManifestFile.h"
#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace wl {

namespace fs = std::filesystem;

std::vector<std::string> ManifestBuilder::StoryFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code overload, a folder that cannot be opened gives an empty range, and so an
    // empty list.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file(ec)) continue;
        const std::string name = e.path().filename().string();
        const std::string ext = ManifestFile::LowerAscii(e.path().extension().string());
        if (name.empty() || name[0] == '.' || ext == ".xml" || ext == ".csv") continue;
        if (!DataDirectory::IsSafeName(name)) continue;
        names.push_back(name);
    }
    // Directory order is unspecified; sorting gives the same manifest order on each run.
    std::sort(names.begin(), names.end());
    return names;
}

ManifestBuilder::Result ManifestBuilder::Build(
    const std::string& dir, const std::string& baseUrl, const std::vector<Content>* previous,
    float previousVersion, const std::vector<std::pair<std::string, float>>& prizes,
    std::optional<float> rootVersion) {
    // Points into *previous, which must outlive this call. emplace keeps the first of several
    // names that differ only in case.
    std::unordered_map<std::string, const Content*> old;
    if (previous) {
        for (const Content& c : *previous) old.emplace(ManifestFile::LowerAscii(c.name), &c);
    }
    std::unordered_map<std::string, float> prizeOf;
    for (const auto& [name, prize] : prizes) prizeOf.emplace(ManifestFile::LowerAscii(name), prize);

    const std::string base = baseUrl.empty() || baseUrl.back() == '/' ? baseUrl : baseUrl + "/";
    Result result;
    size_t kept = 0;
    for (const std::string& name : StoryFiles(dir)) {
        Content c;
        c.name = name;
        c.url = base + name;
        c.crc32 = CRC32::CalcCRC32(dir + "/" + name);
        if (c.crc32 == CRC32::kTooShort) {
            Log::Warning("{0} is shorter than 1024 bytes: clients cannot check it", name);
        }
        const std::string key = ManifestFile::LowerAscii(name);
        auto p = prizeOf.find(key);
        c.prize = p == prizeOf.end() ? 1.f : p->second;
        auto o = old.find(key);
        if (o == old.end()) {
            c.version = 1;
            result.changed = true;
        } else if (o->second->crc32 == c.crc32) {
            c.version = o->second->version;
            ++kept;
            // Clients take a new URL or prize only when the root version rises.
            if (o->second->prize != c.prize || o->second->url != c.url) result.changed = true;
        } else {
            // A new checksum raises the entry version by one, from 3 to 4 for example, and
            // MergeEntries then clears the client's downloaded mark.
            c.version = o->second->version + 1;
            result.changed = true;
        }
        result.contents.push_back(std::move(c));
    }
    // kept counts old entries found again with the same checksum. With three old entries and one
    // file gone, kept is 2 and the manifest counts as changed.
    if (previous && kept != previous->size()) result.changed = true;  // entries dropped
    // An explicit root version wins even when nothing changed; result.changed still reports the
    // comparison.
    if (rootVersion) {
        result.version = *rootVersion;
    } else if (previous) {
        result.version = result.changed ? previousVersion + 1 : previousVersion;
    } else {
        result.version = 1;
    }
    return result;
}

}  // namespace wl
