/*
 * Checks one bundle and reports through both streams and the exit status. The verb itself only
 * reads the argument and prints; the checks are BundleValidator's.
 */
#include "tools/BundleValidateVerb.h"

#include "platform/engine/bundle/BundleValidator.h"
#include "tools/BundleTool.h"

namespace wl {

std::string BundleValidateVerb::Usage() const {
    return "usage: wordlark-content bundle validate FILE\n"
           "Checks the bundle FILE against the app's registry: its zip entries, bundle.json,\n"
           "every class, field and operation it names, every animation event's receiver, every\n"
           "media reference and collider, and a model asset bearing the file's name. Lists all\n"
           "problems on standard error; exit status 1 when there is any.\n";
}

int BundleValidateVerb::Run(const std::vector<std::string>& args, std::ostream& out,
                            std::ostream& err) {
    ArgList a;
    if (int stop = ReadArgs(a, args, {}, out, err); stop != kGoOn) return stop;
    const std::string& file = a.Positionals()[0];
    // Has to come before the check, which compares the bundle with the registered classes and
    // reads its zip entries.
    BundleTool::Prepare();
    const auto problems = BundleValidator::CheckFile(file);
    if (!problems.empty()) {
        BundleTool::PrintProblems(err, file, problems);
        return kFailed;
    }
    // Standard output gets a line only on success; problems go to standard error.
    out << file << ": ok\n";
    return kOk;
}

}  // namespace wl
