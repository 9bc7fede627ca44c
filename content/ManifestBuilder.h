#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"

namespace wl {

// Publishes a manifest for a folder of story files: the operator's side of the content
// delivery. Entry versions follow the previous manifest, so clients re-download only what
// changed.
class ManifestBuilder {
public:
    struct Result {
        float version = 1;
        std::vector<Content> contents;
        // Any entry added, removed, or with a new checksum, URL or prize.
        bool changed = false;
    };

    // Story files of dir: regular files with a safe name, not hidden, not .xml/.csv.
    static std::vector<std::string> StoryFiles(const std::string& dir);

    // previous may be null (first publication). prizes: catalogue filename -> prize.
    // rootVersion: the version to publish, or none to keep/raise the previous one.
    static Result Build(const std::string& dir, const std::string& baseUrl,
                        const std::vector<Content>* previous, float previousVersion,
                        const std::vector<std::pair<std::string, float>>& prizes,
                        std::optional<float> rootVersion);
};

}  // namespace wl
