#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"

namespace wl {

using ContentList = std::optional<std::vector<Content>>;

// The content manifest on disk: reading, writing, the merge of the server copy into the local
// copy and the downloaded mark. No scene is needed, so the content tool runs the same code.
class ManifestFile {
public:
    // What a read found: Ok, Unreadable (missing file, bad XML, no root or root version) or
    // BadEntry (an entry without a usable "Version"/"Downloaded", or a non-element child).
    enum class ReadStatus { Ok, Unreadable, BadEntry };

    // Reads a manifest into a new list and returns its root version; -1 and a null list when
    // it cannot be read. Entries with an unsafe name are skipped with an error.
    static float LoadXML(const std::string& filePathName, ContentList& infos,
                         ReadStatus* status = nullptr);
    static float ParseXML(const std::string& text, ContentList& infos,
                          ReadStatus* status = nullptr);

    static std::string ToXml(float version, const std::vector<Content>& contents);
    // Atomic replace; false (and nothing written) for a null list or a failed write.
    static bool SaveXML(const std::string& filePathName, float version,
                        const ContentList& contents);

    // Merges serverPath into localPath as the app does at every manifest download, leaving the
    // merged list and its version in contents/version. False when an entry was malformed: the
    // merge stopped there and nothing was written.
    static bool MegreContent(const std::string& localPath, const std::string& serverPath,
                             ContentList& contents, float& version);
    // The entry-level part of the merge: server entries update or join the local list.
    static void MergeEntries(std::vector<Content>& local, const std::vector<Content>& server);

    // Sets "Downloaded" of the first entry named exactly name, leaving the rest of the file
    // as it was. False when the file cannot be read or written.
    static bool SaveDownloadedState(const std::string& filePathName, const std::string& name,
                                    int v);

    static std::string FormatNumber(float v);
    static std::string LowerAscii(const std::string& s);
};

}  // namespace wl
