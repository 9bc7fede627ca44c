/*
 * Checks the command line for bundle pack, then leaves both the checking and the writing to
 * BundlePacker. Bad arguments, or a source that is not a directory, give kBadInput; problems in
 * the source itself are all printed and give kFailed.
 */
#include "tools/BundlePackVerb.h"

#include <filesystem>

#include "platform/desktop/bundle/BundlePacker.h"
#include "tools/BundleTool.h"

namespace wl {

std::string BundlePackVerb::Usage() const {
    return "usage: wordlark-content bundle pack SRC_DIR OUT_FILE\n"
           "Packs SRC_DIR (bundle.json and the media it names, in their folders) into the zip\n"
           "file OUT_FILE. Everything is checked first as 'bundle validate' checks it; with any\n"
           "problem, all of them are listed, nothing is written and the exit status is 1. The\n"
           "model asset must bear OUT_FILE's name. The file is replaced atomically.\n";
}

int BundlePackVerb::Run(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    ArgList a;
    std::string why;
    if (!a.Parse(args, {}, why)) {
        err << why << "\n" << Usage();
        return kBadInput;
    }
    // Asked before the positionals are counted, so --help works without the two paths.
    if (a.Help()) {
        out << Usage();
        return kOk;
    }
    if (a.Positionals().size() != 2) {
        err << Usage();
        return kBadInput;
    }
    const std::string& source = a.Positionals()[0];
    const std::string& file = a.Positionals()[1];
    std::error_code ec;
    // The error_code form returns false for a missing or unreadable path instead of throwing.
    if (!std::filesystem::is_directory(source, ec)) {
        err << "not a directory: " << source << "\n";
        return kBadInput;
    }
    BundleTool::Prepare();
    const auto problems = BundlePacker::Pack(source, file);
    // An empty list is the only sign of success, so the file is measured only after this.
    if (!problems.empty()) {
        BundleTool::PrintProblems(err, source, problems);
        return kFailed;
    }
    // The size is read back from the written file, again in the form that does not throw.
    out << "packed " << source << " into " << file << " ("
        << std::filesystem::file_size(file, ec) << " bytes)\n";
    return kOk;
}

}  // namespace wl
