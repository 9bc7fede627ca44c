/*
 * Parses the bundle document and checks its outer shape. Parse runs the JSON parser with a Watch
 * as callback, which sees each key and the depth as they come, then checks the top-level keys, the
 * version and each asset entry. Problems that make the rest pointless return early; the others are
 * collected so that one run reports as many as possible. The returned document may therefore be
 * partial, and the problem list is what tells success from failure.
 */
#include "platform/engine/bundle/BundleDocument.h"

#include <set>

#include "platform/engine/bundle/BundleFormat.h"

namespace wl {

namespace {
using json = nlohmann::json;

// Parse reads this table from name to kind and KindName from kind to name, so a new kind needs a
// row here to work in both.
constexpr std::pair<const char*, BundleDocument::Kind> kKinds[] = {
    {"model", BundleDocument::Kind::Model},
    {"material", BundleDocument::Kind::Material},
    {"controller", BundleDocument::Kind::Controller},
    {"clip", BundleDocument::Kind::Clip},
};

// Watches the parse for what nlohmann lets through: a key twice (the last would win quietly)
// and nesting past the cap.
struct Watch {
    // One set of keys for each object now open, innermost last. {"a":{"x":1},"b":{"x":2}} is fine
    // because each x has its own set, while {"x":1,"x":2} is a duplicate.
    std::vector<std::set<std::string>> keys;
    std::set<std::string> duplicates;
    bool tooDeep = false;
    bool operator()(int depth, json::parse_event_t event, json& parsed) {
        if (depth > BundleFormat::kMaxDocumentDepth) tooDeep = true;
        switch (event) {
            case json::parse_event_t::object_start:
                keys.emplace_back();
                break;
            case json::parse_event_t::object_end:
                if (!keys.empty()) keys.pop_back();
                break;
            case json::parse_event_t::key:
                // insert reports false for a key already seen in this object. At most 10 different
                // keys are kept, so a hostile document cannot grow the list without end.
                if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second &&
                    duplicates.size() < 10)
                    duplicates.insert(parsed.get<std::string>());
                break;
            default:
                break;
        }
        // Past the cap nothing more is kept, so a deep document costs no memory.
        return !tooDeep;
    }
};
}  // namespace

const char* BundleDocument::KindName(Kind kind) {
    for (const auto& [name, k] : kKinds)
        if (k == kind) return name;
    return "?";
}

const BundleDocument::Asset* BundleDocument::Find(const std::string& name) const {
    for (const Asset& a : assets)
        if (a.name == name) return &a;
    return nullptr;
}

BundleDocument BundleDocument::Parse(std::span<const uint8_t> text,
                                     std::vector<std::string>& problems) {
    BundleDocument doc;
    const std::string where = std::string(BundleFormat::kDocumentName) + ": ";
    // Checked before parsing, so an oversized document costs no parse.
    if (text.size() > BundleFormat::kMaxDocumentBytes) {
        problems.push_back(where + "larger than " +
                           std::to_string(BundleFormat::kMaxDocumentBytes) + " bytes");
        return doc;
    }
    Watch watch;
    json root = json::parse(
        text.begin(), text.end(),
        [&watch](int depth, json::parse_event_t e, json& parsed) {
            // The lambda refers to the local watch, so what it finds can be read after the parse;
            // a Watch passed by value would fill a copy.
            return watch(depth, e, parsed);
        },
        false);
    // With exceptions turned off in the call above, a syntax error comes back as a discarded
    // value.
    if (root.is_discarded()) {
        problems.push_back(where + "not valid JSON");
        return doc;
    }
    // When the callback refuses the outermost value, the parser leaves null instead. This test
    // must come before the object test, which would otherwise report the wrong cause.
    if (watch.tooDeep) {
        problems.push_back(where + "nests deeper than " +
                           std::to_string(BundleFormat::kMaxDocumentDepth));
        return doc;
    }
    for (const std::string& key : watch.duplicates)
        problems.push_back(where + "key '" + key + "' appears twice in one object");
    if (!root.is_object()) {
        problems.push_back(where + "not a JSON object");
        return doc;
    }
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "bundle" && it.key() != "assets")
            problems.push_back(where + "unknown key '" + it.key() + "'");
    auto version = root.find("bundle");
    // The type is tested before the value is read. A number written with a decimal point is not an
    // integer here and is refused, even if it equals the version.
    if (version == root.end() || !version->is_number_integer() ||
        version->get<int64_t>() != BundleFormat::kVersion)
        problems.push_back(where + "\"bundle\" must be " + std::to_string(BundleFormat::kVersion));
    auto assets = root.find("assets");
    if (assets == root.end() || !assets->is_object()) {
        problems.push_back(where + "\"assets\" must be an object");
        return doc;
    }
    for (auto it = assets->begin(); it != assets->end(); ++it) {
        const std::string& name = it.key();
        // An empty string means the name is acceptable, hence the test of the first character.
        if (const char* bad = BundleFormat::AssetNameProblem(name); *bad) {
            problems.push_back(where + bad);
            continue;
        }
        const json& entry = it.value();
        const std::string what = where + "asset '" + name + "'";
        // The one key is the kind, as in {"model": {...}}. The size test also makes the begin()
        // calls below valid, since an empty object has no first entry.
        if (!entry.is_object() || entry.size() != 1) {
            problems.push_back(what + " must be an object with one key, its kind");
            continue;
        }
        bool known = false;
        for (const auto& [key, kind] : kKinds) {
            if (entry.begin().key() != key) continue;
            known = true;
            // The value is stored unchecked; BundleAssets judges it when it makes the asset.
            doc.assets.push_back({name, kind, entry.begin().value()});
        }
        if (!known) problems.push_back(what + ": unknown kind '" + entry.begin().key() + "'");
    }
    return doc;
}

}  // namespace wl
