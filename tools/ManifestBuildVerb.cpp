/*
 * Builds a content manifest from a folder of story files. Run first gathers and checks every
 * input: the base URL, the folder, an optional root version, the prizes from the catalogue and the
 * manifest already at the output path. Only then does it call ManifestBuilder, turn the result
 * into XML and print it or write it to the file. Any bad input therefore ends the run before the
 * output is touched.
 */
#include "tools/ManifestBuildVerb.h"

#include <filesystem>
#include <optional>

#include "app/ArgList.h"
#include "content/ManifestBuilder.h"
#include "content/ManifestFile.h"
#include "content/StoryData.h"
#include "platform/services/DataDirectory.h"

namespace wl {

namespace {

// The root set at build time makes the default independent of the current folder; without it the
// path is relative to where the tool is started.
std::string DefaultCatalogue() {
#ifdef WORDLARK_DEFAULT_ROOT
    return std::string(WORDLARK_DEFAULT_ROOT) + "/assets/storycfg.json";
#else
    return "assets/storycfg.json";
#endif
}

}  // namespace

std::string ManifestBuildVerb::Usage() const {
    return "usage: wordlark-content manifest build DIR --base-url URL [--version V] [--out FILE]\n"
           "                                      [--catalogue FILE]\n"
           "Writes a content manifest listing every story file in DIR with its checksum.\n"
           "  --base-url URL   each entry's Url is URL + file name\n"
           "  --version V      root version (default: the one in --out, raised by 1 when\n"
           "                   anything changed; 1 for a new manifest)\n"
           "  --out FILE       write here (atomically) instead of standard output; entry\n"
           "                   versions are kept from it for unchanged files, raised by 1 else\n"
           "  --catalogue FILE story catalogue giving each file's prize (default: the app's\n"
           "                   assets/storycfg.json); files it does not name get prize 1\n";
}

int ManifestBuildVerb::Run(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err) {
    ArgList a;
    if (int stop = ReadArgs(a, args, {"base-url", "version", "out", "catalogue"}, out, err);
        stop != kGoOn)
        return stop;
    const auto baseUrl = a.Option("base-url");
    // The parser treats this as an option, so its absence must be caught here.
    if (!baseUrl || baseUrl->empty()) {
        err << Usage();
        return kBadInput;
    }
    const std::string dir = a.Positionals()[0];
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        err << "not a directory: " << dir << "\n";
        return kBadInput;
    }
    // Stays empty without --version, which leaves the choice of number to the builder.
    std::optional<float> rootVersion;
    if (auto v = a.Option("version")) {
        rootVersion = ManifestFile::ParseVersion(*v);
        if (!rootVersion) {
            err << "--version needs a version (a number, not negative), got " << *v << "\n";
            return kBadInput;
        }
    }

    std::vector<std::pair<std::string, float>> prizes;
    // A default catalogue that cannot be read is passed over and leaves the prizes empty, but one
    // named on the command line must be readable. Either one, once read, must also parse.
    const std::string catalogue = a.Option("catalogue").value_or(DefaultCatalogue());
    std::string text;
    if (DataDirectory::ReadFile(catalogue, text)) {
        auto data = StoryData::FromJson(text);
        if (!data) {
            err << "catalogue " << catalogue << ": " << data.error() << "\n";
            return kBadInput;
        }
        for (const auto& item : data->story) prizes.emplace_back(item.filename, item.prize);
    } else if (a.Option("catalogue")) {
        err << "cannot read catalogue " << catalogue << "\n";
        return kBadInput;
    }

    ContentList previous;
    std::optional<float> previousVersion;
    const auto outFile = a.Option("out");
    // A missing output file is the normal first run: there is no previous list and the version
    // passed on is 0.
    if (outFile && std::filesystem::exists(*outFile, ec)) {
        previousVersion = ManifestFile::LoadXML(*outFile, previous);
        if (!previousVersion) {
            // Stopping here keeps the damaged file in place. Going on would replace it with a
            // manifest built without its entry versions.
            err << "existing manifest " << *outFile << " is unreadable\n";
            return kBadInput;
        }
    }
    // The builder gets a null pointer when there is no earlier manifest, and otherwise a pointer
    // into previous, which outlives the call.
    const auto result = ManifestBuilder::Build(dir, *baseUrl, previous ? &*previous : nullptr,
                                               previousVersion.value_or(0), prizes, rootVersion);
    const std::string xml = ManifestFile::ToXml(result.version, result.contents);
    if (!outFile) {
        out << xml;
        return kOk;
    }
    if (!DataDirectory::WriteFileAtomic(*outFile, xml)) {
        err << "cannot write " << *outFile << "\n";
        return kFailed;
    }
    // A published manifest is read by whatever user the web server runs as.
    namespace fs = std::filesystem;
    // Replaces the file's mode with exactly 0644. It must follow the write, which creates the
    // file; an error lands in ec and is not reported, as the manifest itself is already in place.
    fs::permissions(*outFile,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read,
                    ec);
    out << "wrote " << *outFile << ": " << result.contents.size() << " entries, version "
        << ManifestFile::FormatNumber(result.version) << "\n";
    return kOk;
}

}  // namespace wl
