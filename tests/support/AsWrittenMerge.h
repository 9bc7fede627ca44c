#pragma once
#include <vector>

#include "content/Content.h"
#include "content/ManifestFile.h"

namespace wl::baseline {

// The entry merge in its original form: a scan of the local list for every server entry.
// Kept only as the reference the near-linear merge is measured and checked against.
inline void AsWrittenMerge(std::vector<Content>& local, const std::vector<Content>& server) {
    for (const Content& s : server) {
        const std::string key = ManifestFile::LowerAscii(s.name);
        bool found = false;
        for (Content& c : local) {
            if (ManifestFile::LowerAscii(c.name) != key) continue;
            Content merged = c;
            merged.version = s.version;
            merged.url = s.url;
            merged.crc32 = s.crc32;
            merged.prize = s.prize;
            merged.downloaded = s.version > c.version ? false : c.downloaded;
            c = merged;
            found = true;
            break;
        }
        if (!found) local.push_back(s);
    }
}

}  // namespace wl::baseline
