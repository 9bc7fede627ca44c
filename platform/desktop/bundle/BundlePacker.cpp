/*
 * Turns a folder into a bundle zip in three stages, each of which ends the run when it reports a
 * problem. ReadSource loads the files into a map keyed by relative path, BundleValidator checks
 * that map through a MemoryArchive, and ZipWriter writes the same map out. The folder is not read
 * again after the check, so later edits to it cannot slip into the zip unchecked.
 */
#include "platform/desktop/bundle/BundlePacker.h"

#include <filesystem>

#include "platform/desktop/bundle/ZipWriter.h"
#include "platform/engine/bundle/BundleValidator.h"
#include "platform/engine/bundle/MemoryArchive.h"
#include "platform/services/DataDirectory.h"

namespace wl {

namespace fs = std::filesystem;

std::vector<std::string> BundlePacker::ReadSource(const std::string& sourceDir,
                                                  std::map<std::string, std::string>& files) {
    std::vector<std::string> problems;
    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec)) return {"'" + sourceDir + "' is not a folder"};
    const ArchiveLimits limits;
    uint64_t total = 0;
    // Links are neither followed nor packed: a source folder cannot pull in files from elsewhere.
    fs::recursive_directory_iterator it(sourceDir, fs::directory_options::none, ec), end;
    // increment(ec) reports a listing failure through ec instead of throwing; that ends the loop
    // and becomes a problem after it.
    for (; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        // Lexically: the path of the link itself, not of what it points at.
        const std::string name = e.path().lexically_relative(sourceDir).generic_string();
        // Must come before the other type tests: is_directory and is_regular_file follow links, so
        // a link to a file would pass as the file itself.
        if (e.is_symlink(ec)) {
            problems.push_back("'" + name + "' is a link; links are not packed");
            if (e.is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (e.is_directory(ec)) continue;
        if (!e.is_regular_file(ec)) {
            problems.push_back("'" + name + "' is not a plain file");
            continue;
        }
        // Too many files ends the walk, while a file that is too large or unreadable is skipped,
        // so one run can report several problems.
        if (files.size() >= limits.maxEntries) {
            problems.push_back("more than " + std::to_string(limits.maxEntries) + " files");
            break;
        }
        const uint64_t size = e.file_size(ec);
        if (ec || size > limits.maxEntryBytes || total + size > limits.maxTotalBytes) {
            problems.push_back("'" + name + "' is too large to pack (" + std::to_string(size) +
                               " bytes)");
            continue;
        }
        std::string bytes;
        if (!DataDirectory::ReadFile(e.path().string(), bytes)) {
            problems.push_back("cannot read '" + name + "'");
            continue;
        }
        // Counts the bytes actually read, and leaves skipped files out of the total.
        total += bytes.size();
        files[name] = std::move(bytes);
    }
    if (ec) problems.push_back("cannot list '" + sourceDir + "': " + ec.message());
    return problems;
}

std::vector<std::string> BundlePacker::Pack(const std::string& sourceDir,
                                            const std::string& outFile) {
    std::map<std::string, std::string> files;
    std::vector<std::string> problems = ReadSource(sourceDir, files);
    if (!problems.empty()) return problems;
    MemoryArchive archive(files);
    // The validator gets the last path component alone: "out/chair.zip" is passed as "chair.zip".
    problems = BundleValidator::CheckArchive(archive, fs::path(outFile).filename().string());
    if (!problems.empty()) return problems;
    if (auto written = ZipWriter::WriteAtomic(outFile, files); !written)
        problems.push_back(written.error());
    return problems;
}

}  // namespace wl
