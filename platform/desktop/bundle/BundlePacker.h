#pragma once
#include <map>
#include <string>
#include <vector>

namespace wl {

// Packs a bundle's source folder (bundle.json and its media, in their folders) into one zip
// file: every file is read, the whole is checked as a load would (BundleValidator, against the
// registry as it is now), and only a bundle with no problem is written, atomically.
class BundlePacker {
public:
    // Every problem found; empty when outFile was written. The model asset must bear
    // outFile's name.
    static std::vector<std::string> Pack(const std::string& sourceDir, const std::string& outFile);
    // The folder's files by their path inside it ("media/skin.png"), or the problems of
    // reading it: links, special files, more than the archive limits allow.
    static std::vector<std::string> ReadSource(const std::string& sourceDir,
                                               std::map<std::string, std::string>& files);
};

}  // namespace wl
