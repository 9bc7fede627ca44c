#pragma once
#include <string>
#include <vector>

#include "platform/engine/bundle/Archive.h"

namespace wl {

// Checks a bundle as a load would, and lists every problem instead of stopping at the first:
// the archive's entries, bundle.json, every asset, and every class, field, operation and media
// reference of every model against the registry as it is now (the caller registers the app's
// classes first). Also what a load lets pass but a story must not: no model that bears the
// file's name. Main thread (models are built once to check them, off any scene).
class BundleValidator {
public:
    // fileName is the name the bundle will have (the story's file name).
    static std::vector<std::string> CheckArchive(Archive& archive, const std::string& fileName);
    // Through the installed archive reader.
    static std::vector<std::string> CheckFile(const std::string& path);
};

}  // namespace wl
