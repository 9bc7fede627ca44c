/*
 * Loads a folder's ad catalogue from a JSON file and looks entries up by slot. Read checks the
 * entries in file order and stops at the first that breaks a rule, so the caller gets either the
 * whole list or a message naming the file. The optional "app" object is treated more gently: a
 * field that does not fit leaves the default in place.
 */
#include "platform/desktop/ads/AdCatalog.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/services/DataDirectory.h"

namespace wl {

namespace {

const std::set<std::string> kKinds = {AdCatalog::kSplash, AdCatalog::kBanner,
                                      AdCatalog::kInterstitial, AdCatalog::kFeed,
                                      AdCatalog::kReward, AdCatalog::kFullScreen};
// The error text in Read spells this limit out, so change both together.
constexpr int kMaxSeconds = 60;

// A missing key and a value that is not a string both give an empty string, so callers have one
// case to test.
std::string TextOf(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

Result<AdCatalog> AdCatalog::Read(const std::string& folder) {
    const std::string path = folder + "/" + kFile;
    std::string bytes;
    if (!DataDirectory::ReadFile(path, bytes)) return Failure("cannot read " + path);
    // Malformed text gives a discarded value, which is not an object and so fails the next test.
    nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (!doc.is_object() || !doc.contains("ads") || !doc["ads"].is_array())
        return Failure(path + " is not an object with a list \"ads\"");
    AdCatalog catalog;
    for (const auto& e : doc["ads"]) {
        if (!e.is_object()) return Failure(path + ": an entry of \"ads\" is not an object");
        Entry entry;
        entry.slot = TextOf(e, "slot");
        entry.kind = TextOf(e, "kind");
        const std::string picture = TextOf(e, "picture");
        entry.title = TextOf(e, "title");
        entry.landing = TextOf(e, "landing");
        if (entry.slot.empty()) return Failure(path + ": an entry has no \"slot\"");
        if (!kKinds.count(entry.kind))
            return Failure(path + ": slot \"" + entry.slot + "\" has no known \"kind\"");
        // Pictures stay beside the catalogue, whatever the file says.
        if (!DataDirectory::IsSafeName(picture))
            return Failure(path + ": slot \"" + entry.slot + "\" needs a plain picture file name");
        entry.picture = folder + "/" + picture;
        if (e.contains("seconds")) {
            const auto& s = e["seconds"];
            // The range is checked at 64 bits before narrowing to int: 4294967297 is refused here,
            // where a 32-bit read could have turned it into 1.
            if (!s.is_number_integer() || s.get<int64_t>() < 1 || s.get<int64_t>() > kMaxSeconds)
                return Failure(path + ": slot \"" + entry.slot + "\" \"seconds\" must be 1 to 60");
            entry.seconds = s.get<int>();
        }
        if (e.contains("reward") && e["reward"].is_object()) {
            entry.rewardName = TextOf(e["reward"], "name");
            const auto& amount = e["reward"].value("amount", nlohmann::json(0));
            entry.rewardAmount = amount.is_number_integer() ? amount.get<int>() : 0;
        }
        // Find returns the first match, so a second entry for a slot could never be reached. The
        // check must come before the move below, which empties entry.
        if (catalog.Find(entry.slot)) return Failure(path + ": slot \"" + entry.slot + "\" twice");
        catalog.entries_.push_back(std::move(entry));
    }
    if (doc.contains("app") && doc["app"].is_object()) {
        const auto& app = doc["app"];
        if (!TextOf(app, "name").empty()) catalog.app_.name = TextOf(app, "name");
        if (DataDirectory::IsSafeName(TextOf(app, "file"))) catalog.app_.file = TextOf(app, "file");
        if (app.contains("bytes") && app["bytes"].is_number_integer() &&
            app["bytes"].get<int64_t>() > 0)
            catalog.app_.bytes = app["bytes"].get<int64_t>();
    }
    return catalog;
}

// The pointer refers into entries_, so it holds only while the catalogue lives and its list is
// unchanged. An unknown slot gives null.
const AdCatalog::Entry* AdCatalog::Find(const std::string& slot) const {
    for (const Entry& e : entries_)
        if (e.slot == slot) return &e;
    return nullptr;
}

}  // namespace wl
