#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/bundle/Archive.h"
#include "platform/engine/bundle/ArchiveReader.h"
#include "platform/engine/bundle/BundleContents.h"

namespace wl {

// The part of a bundle load that runs on a worker thread: the archive's listing is checked,
// bundle.json parsed, every media entry read into memory and every glTF model decoded. Every
// problem found is added to problems (a bad listing stops before anything is read, a bad entry only
// itself); the contents are good only when none was. Touches nothing of the engine.
class BundleReader {
public:
    // progress goes from 0 to 1 with the bytes read.
    using Progress = std::function<void(float)>;
    static BundleContents Read(Archive& archive, std::vector<std::string>& problems,
                               const Progress& progress = {});
    // Reads every glTF entry of contents (with the buffers and pictures it names from the
    // other entries) into contents.models.
    static void ReadModels(BundleContents& contents, std::vector<std::string>& problems);
    // Opens path with reader first; a file it cannot open is one problem.
    static BundleContents ReadFile(const ArchiveReader* reader, const std::string& path,
                                   std::vector<std::string>& problems,
                                   const Progress& progress = {});
};

}  // namespace wl
