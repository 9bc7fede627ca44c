#include "platform/engine/bundle/BundleValidator.h"

#include <filesystem>

#include "platform/engine/bundle/ArchiveReader.h"
#include "platform/engine/bundle/BundleAssets.h"
#include "platform/engine/bundle/BundleReader.h"

namespace wl {

namespace {
// Checks the assets even when reading found problems: a story's author wants all of them.
void CheckContents(BundleContents contents, const std::string& fileName,
                   std::vector<std::string>& problems) {
    // Nothing was read (the file or its listing is bad): there is nothing more to say.
    if (!problems.empty() && contents.document.assets.empty() && contents.media.empty()) return;
    const BundleDocument::Asset* model = contents.document.Find(fileName);
    if (!model || model->kind != BundleDocument::Kind::Model)
        problems.push_back("no model asset named '" + fileName + "' (the file's name)");
    BundleAssets assets("bundle " + fileName, std::move(contents));
    assets.Prepare(problems);
}
}  // namespace

std::vector<std::string> BundleValidator::CheckArchive(Archive& archive,
                                                       const std::string& fileName) {
    std::vector<std::string> problems;
    auto contents = BundleReader::Read(archive, problems);
    CheckContents(std::move(contents), fileName, problems);
    return problems;
}

std::vector<std::string> BundleValidator::CheckFile(const std::string& path) {
    std::vector<std::string> problems;
    auto contents = BundleReader::ReadFile(ArchiveReader::Installed().get(), path, problems);
    CheckContents(std::move(contents), std::filesystem::path(path).filename().string(), problems);
    return problems;
}

}  // namespace wl
