/*
 * Picks the verb named by the first words of the command line and returns its exit status. The
 * engine and log are set up before any verb runs. Verbs are matched in the order of the list by
 * whole words, and the one found receives the words after its name. Anything unmatched ends in a
 * usage text and the status for bad input, unless help was asked for.
 */
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/runtime/Engine.h"
#include "tools/BundleContentsVerb.h"
#include "tools/BundlePackVerb.h"
#include "tools/BundlePreviewVerb.h"
#include "tools/BundleValidateVerb.h"
#include "tools/CrcVerb.h"
#include "tools/ManifestBuildVerb.h"
#include "tools/ManifestMergeVerb.h"
#include "tools/PinyinVerb.h"
#include "tools/ServeVerb.h"

namespace {

void PrintHelp(std::ostream& os, const std::vector<std::unique_ptr<wl::Verb>>& verbs) {
    os << "usage: wordlark-content VERB [ARGS] (VERB --help for details)\nverbs:\n";
    for (const auto& v : verbs) os << "  " << v->Name() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Standard output carries the verb's result; the app's log lines go to standard error,
    // buffered: the log writes them out after an error line and when the engine ends. The
    // verbs' own messages to std::cerr share the buffer, so the order stays.
    std::setvbuf(stderr, nullptr, _IOFBF, 1 << 16);
    // Declared before the verbs, so it outlives them and whatever they run.
    wl::Engine engine;
    wl::Log::SetConsole(stderr);

    std::vector<std::unique_ptr<wl::Verb>> verbs;
    verbs.push_back(std::make_unique<wl::CrcVerb>());
    verbs.push_back(std::make_unique<wl::ManifestBuildVerb>());
    verbs.push_back(std::make_unique<wl::ManifestMergeVerb>());
    verbs.push_back(std::make_unique<wl::ServeVerb>());
    verbs.push_back(std::make_unique<wl::PinyinVerb>());
    verbs.push_back(std::make_unique<wl::BundlePackVerb>());
    verbs.push_back(std::make_unique<wl::BundleContentsVerb>());
    verbs.push_back(std::make_unique<wl::BundleValidateVerb>());
    verbs.push_back(std::make_unique<wl::BundlePreviewVerb>());

    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        // No words at all is an error, so the list goes to standard error; the same list asked for
        // by name goes to standard output with status 0.
        PrintHelp(std::cerr, verbs);
        return wl::Verb::kBadInput;
    }
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        PrintHelp(std::cout, verbs);
        return wl::Verb::kOk;
    }
    for (const auto& v : verbs) {
        std::vector<std::string> name;
        // Splits the name at its spaces. "manifest build" gives "manifest" (0 to 8), then "build"
        // (9 to 14); start becomes 15, past the size of 14, and the loop ends.
        for (size_t start = 0, sp; start <= v->Name().size(); start = sp + 1) {
            sp = v->Name().find(' ', start);
            if (sp == std::string::npos) sp = v->Name().size();
            name.push_back(v->Name().substr(start, sp - start));
        }
        // The length test must come first, since std::equal would otherwise read past the end of a
        // shorter command line.
        if (words.size() < name.size() || !std::equal(name.begin(), name.end(), words.begin())) {
            continue;
        }
        return v->Run({words.begin() + static_cast<long>(name.size()), words.end()}, std::cout,
                      std::cerr);
    }
    // Reached when the first word is a known group but no verb matched: "bundle --help" prints to
    // standard output and returns 0, while "bundle" alone or with an unknown second word returns
    // 2.
    if (words[0] == "manifest" || words[0] == "bundle") {
        const bool help = words.size() == 2 && (words[1] == "--help" || words[1] == "-h");
        (help ? std::cout : std::cerr)
            << "usage: wordlark-content "
            << (words[0] == "manifest" ? "manifest build|merge" : "bundle pack|inspect|validate|preview")
            << " ... (--help on each)\n";
        return help ? wl::Verb::kOk : wl::Verb::kBadInput;
    }
    std::cerr << "unknown verb: " << words[0] << "\n";
    PrintHelp(std::cerr, verbs);
    return wl::Verb::kBadInput;
}
