/*
 * Runs the app's manifest merge on a data folder and prints the local copy that results.
 * ManifestFile does the merge on the two files; this verb checks the folder before it and the
 * outcome after it.
 */
#include "tools/ManifestMergeVerb.h"

#include <filesystem>

#include "app/ArgList.h"
#include "content/ManifestFile.h"
#include "platform/services/DataDirectory.h"

namespace wl {

std::string ManifestMergeVerb::Usage() const {
    return "usage: wordlark-content manifest merge DATA_DIR\n"
           "Merges DATA_DIR/Wordlark_bk.xml (server copy) into DATA_DIR/Wordlark.xml (local\n"
           "copy) exactly as the app does after downloading the manifest, then prints the\n"
           "resulting local copy. The app's log lines go to standard error.\n";
}

int ManifestMergeVerb::Run(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err) {
    ArgList a;
    if (int stop = ReadArgs(a, args, {}, out, err); stop != kGoOn) return stop;
    const DataDirectory data(a.Positionals()[0]);
    std::error_code ec;
    if (!std::filesystem::is_directory(data.Root(), ec)) {
        err << "not a directory: " << data.Root() << "\n";
        return kBadInput;
    }
    const std::string local = data.PathOf("Wordlark.xml");
    ContentList contents;
    float version = 0;
    // The local path goes first and the server copy second; swapping them would reverse the merge.
    // Success shows only in contents, which stays empty when no list was obtained.
    ManifestFile::MegreContent(local, data.PathOf("Wordlark_bk.xml"), contents, version);
    // The app announces no list here; a damaged local copy left on disk is not a result.
    if (!contents) {
        err << "no manifest could be read; the local copy, if any, was left as it was\n";
        return kFailed;
    }
    // Reads the file back instead of formatting contents, so the output is what is really on disk.
    std::string text;
    if (!DataDirectory::ReadFile(local, text)) {
        err << "the local copy could not be written\n";
        return kFailed;
    }
    out << text;
    return kOk;
}

}  // namespace wl
