/*
 * Holds the scripted answers of the simulated AR calls. Set checks a list against the table in
 * Keys and stores it, Next hands the answers out in order, and Peek looks without moving on. A key
 * that was never set gives the first answer of its table row.
 */
#include "platform/desktop/ar/ArOutcomes.h"

#include <algorithm>

namespace wl {

namespace {

// Shared by the six maker session calls in Keys. "ok" must stay first, since Peek takes the first
// value as the default.
const std::vector<std::string_view> kSessionCallAnswers = {
    "ok", "camera-permission-denied", "device-not-compatible", "service-too-old",
    "service-not-installed", "configuration-not-supported", "system-not-compatible",
    "other-error"};

std::string JoinedAnswers(const std::vector<std::string_view>& list) {
    std::string out;
    for (auto v : list) out += (out.empty() ? "" : ", ") + std::string(v);
    return out;
}

}  // namespace

// Built once and never changed, so the pointers FindKey returns stay valid.
const std::vector<ArOutcomes::Key>& ArOutcomes::Keys() {
    static const std::vector<Key> keys = {
        {"availability", {"supported", "needs-install", "unsupported"}},
        {"install", {"installed", "declined"}},
        {"maker-engine", {"supported", "unsupported"}},
        {"maker-install",
         {"installed", "install-requested", "server-timeout", "device-not-compatible",
          "system-not-compatible", "user-declined", "other-error"}},
        {"maker-create", kSessionCallAnswers},
        {"maker-configure", kSessionCallAnswers},
        {"maker-resume", kSessionCallAnswers},
        {"maker-pause", kSessionCallAnswers},
        {"maker-stop", kSessionCallAnswers},
        {"maker-update", kSessionCallAnswers},
    };
    return keys;
}

const ArOutcomes::Key* ArOutcomes::FindKey(std::string_view name) {
    for (const Key& k : Keys())
        if (k.name == name) return &k;
    return nullptr;
}

std::string ArOutcomes::KeyList() {
    std::vector<std::string_view> names;
    for (const Key& k : Keys()) names.push_back(k.name);
    return JoinedAnswers(names);
}

bool ArOutcomes::Set(std::string_view key, const std::vector<std::string>& answers,
                     std::string& error) {
    const Key* k = FindKey(key);
    if (!k) {
        error = "unknown AR outcome key \"" + std::string(key) + "\" (keys: " + KeyList() + ")";
        return false;
    }
    if (answers.empty()) {
        error = "AR outcome \"" + std::string(key) + "\" needs at least one answer";
        return false;
    }
    // The whole list is checked before anything is stored, so one bad answer leaves the earlier
    // list as it was.
    for (const std::string& a : answers)
        if (std::find(k->values.begin(), k->values.end(), a) == k->values.end()) {
            error = "AR outcome \"" + std::string(key) + "\" cannot be \"" + a +
                    "\" (answers: " + JoinedAnswers(k->values) + ")";
            return false;
        }
    // Replaces what was left of the old list, so the next call starts at the first new answer.
    answers_[std::string(key)] = std::deque<std::string>(answers.begin(), answers.end());
    return true;
}

// After Set with "declined", "installed", the first call gives "declined" and later calls give
// "installed", because the last answer is not removed. An unset key gives its default and an
// unknown one an empty string.
std::string ArOutcomes::Next(std::string_view key) {
    auto it = answers_.find(key);
    if (it == answers_.end()) return Peek(key);
    std::string answer = it->second.front();
    if (it->second.size() > 1) it->second.pop_front();
    return answer;
}

std::string ArOutcomes::Peek(std::string_view key) const {
    auto it = answers_.find(key);
    // front() needs a non-empty list: Set refuses empty ones and Next leaves at least one answer.
    if (it != answers_.end()) return it->second.front();
    const Key* k = FindKey(key);
    return k ? std::string(k->values.front()) : std::string();
}

}  // namespace wl
