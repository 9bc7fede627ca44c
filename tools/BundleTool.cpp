/*
 * Sets up the class registry and archive reader that the bundle verbs rely on, and prints their
 * problem lists in one common form.
 */
#include "tools/BundleTool.h"

#include <memory>

#include "app/ClassRegistration.h"
#include "platform/desktop/bundle/ZipArchiveReader.h"

namespace wl {

void BundleTool::Prepare() {
    ClassRegistration::RegisterAll();
    ArchiveReader::Install(std::make_shared<ZipArchiveReader>());
}

void BundleTool::PrintProblems(std::ostream& err, const std::string& file,
                               const std::vector<std::string>& problems) {
    for (const std::string& p : problems) err << file << ": " << p << "\n";
    // Only exactly one takes the singular; zero prints "0 problems".
    err << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in " << file
        << "\n";
}

}  // namespace wl
