#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Content.h"

namespace wl {

using ContentList = std::optional<std::vector<Content>>;

// The content manifest on disk: reading, writing, the merge of the server copy into the local
// copy and the downloaded mark. No scene is needed, so the content tool runs the same code.
class ManifestFile {
public:
    // Reads a manifest into a new list and returns its root version. No version and a null list
    // when the file cannot be read: missing or unreadable, not XML, no root "Contents", or a
    // root "Version" that is missing or not a version (a finite number, not negative); the
    // reason is logged with the file. An entry that cannot be read (a missing or malformed
    // "Version"/"Downloaded"/"Crc"/"Prize", a child that is not an element) or that has an
    // unsafe name is skipped with an error naming it; the other entries are kept.
    static std::optional<float> LoadXML(const std::string& filePathName, ContentList& infos);
    // The same for text; source names it in the log lines.
    static std::optional<float> ParseXML(std::string_view text, ContentList& infos,
                                         std::string_view source = "manifest text");

    static std::string ToXml(float version, const std::vector<Content>& contents);
    // Atomic replace; false (and nothing written) for a null list or a failed write.
    static bool SaveXML(const std::string& filePathName, float version,
                        const ContentList& contents);

    // Merges serverPath into localPath as the app does at every manifest download, leaving the
    // merged list and its version in contents/version (version unchanged when nothing could be
    // read).
    static void MegreContent(const std::string& localPath, const std::string& serverPath,
                             ContentList& contents, float& version);
    // The entry-level part of the merge: server entries update or join the local list.
    static void MergeEntries(std::vector<Content>& local, const std::vector<Content>& server);

    // Sets "Downloaded" of the first entry named exactly name, leaving the rest of the file
    // as it was. False when the file cannot be read or written.
    static bool SaveDownloadedState(const std::string& filePathName, const std::string& name,
                                    int v);

    // A root or entry version: a finite number, surrounding space allowed. Versions only ever
    // rise, so a negative one (-0 included) is malformed, and no valid file gives the -1 that
    // reports "nothing read".
    static std::optional<float> ParseVersion(std::string_view text);
    static std::string FormatNumber(float v);
    static std::string LowerAscii(const std::string& s);
};

}  // namespace wl
