#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace wl {

// What the desktop ad SDK answers, by the keys of the profile's "ads" block and of the script
// command `ad KEY VALUE...`. A key holds the answer for its next use, or answers for its next
// uses of which the last one stays. Keys and answers (the first is the default):
//   init      ok | error                   whether the SDK starts
//   load      ok | error | empty           how a load ends: an ad, a failure, or no ad
//   type      browser | download           what a click on the loaded ad does
//   download  installed | failed           how the app download of a download-type ad ends
//   reward    verified | refused           what the reward check of a reward video says
class AdOutcomes {
public:
    // "init, load, ..." with their answers, for messages and help.
    static std::string Describe();

    // Replaces the key's answers; false, with the reason, for an unknown key, no answer or an
    // answer the key does not take (nothing changes then).
    bool Set(const std::string& key, const std::vector<std::string>& answers, std::string& error);
    // The profile's block: {"load": "error"} or {"load": ["error", "ok"]}, ...; false with the
    // reason on anything else.
    bool SetAll(const nlohmann::json& block, std::string& error);
    // The answer for this use of the key; the next use gets the following one, if any.
    std::string Take(const std::string& key);

private:
    std::map<std::string, std::deque<std::string>> pending_;
};

}  // namespace wl
