/*
 * Keeps the scripted answers of the simulated SDK and hands them out one use at a time. One table
 * of keys and permitted answers drives the checks, the defaults and the help text, so a new key or
 * answer is added there alone. Settings pass through the same check whether they come singly or as
 * a JSON block, and are queued per key until they are taken.
 */
#include "platform/desktop/ads/AdOutcomes.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace wl {

namespace {

struct Choice {
    const char* key;
    std::vector<std::string> answers;  // the first is the default
};

// The order of a key's answers matters, because Take falls back on the first one.
const std::vector<Choice>& Choices() {
    static const std::vector<Choice> choices = {
        {"init", {"ok", "error"}},
        {"load", {"ok", "error", "empty"}},
        {"type", {"browser", "download"}},
        {"download", {"installed", "failed"}},
        {"reward", {"verified", "refused"}},
    };
    return choices;
}

const Choice* ChoiceOf(const std::string& key) {
    for (const Choice& c : Choices())
        if (key == c.key) return &c;
    return nullptr;
}

std::string Joined(const std::vector<std::string>& words, const char* glue) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : glue) + w;
    return out;
}

}  // namespace

std::string AdOutcomes::Describe() {
    std::vector<std::string> parts;
    for (const Choice& c : Choices()) parts.push_back(std::string(c.key) + " (" + Joined(c.answers, " | ") + ")");
    return Joined(parts, ", ");
}

// All answers are checked before the queue is touched, so a refused call leaves the earlier
// answers in place.
bool AdOutcomes::Set(const std::string& key, const std::vector<std::string>& answers,
                     std::string& error) {
    const Choice* choice = ChoiceOf(key);
    if (!choice) {
        error = "unknown ad outcome \"" + key + "\"; the keys are " + Describe();
        return false;
    }
    if (answers.empty()) {
        error = "ad outcome \"" + key + "\" needs an answer";
        return false;
    }
    for (const std::string& a : answers) {
        if (std::find(choice->answers.begin(), choice->answers.end(), a) != choice->answers.end())
            continue;
        error = "ad outcome \"" + key + "\" takes " + Joined(choice->answers, " | ") + ", not \"" +
                a + "\"";
        return false;
    }
    // Replaces the queue rather than adding to it: answers left over from an earlier call are
    // dropped.
    pending_[key].assign(answers.begin(), answers.end());
    return true;
}

// Entries are applied one after another, so those handled before a bad one stay set when this
// returns false.
bool AdOutcomes::SetAll(const nlohmann::json& block, std::string& error) {
    if (!block.is_object()) {
        error = "\"ads\" must be an object of outcomes: " + Describe();
        return false;
    }
    for (auto it = block.begin(); it != block.end(); ++it) {
        std::vector<std::string> answers;
        const nlohmann::json& v = it.value();
        if (v.is_string()) {
            answers.push_back(v.get<std::string>());
        } else if (v.is_array()) {
            for (const auto& a : v) {
                if (!a.is_string()) {
                    error = "\"ads\" \"" + it.key() + "\" lists texts only";
                    return false;
                }
                answers.push_back(a.get<std::string>());
            }
        } else {
            error = "\"ads\" \"" + it.key() + "\" must be a text or a list of texts";
            return false;
        }
        if (!Set(it.key(), answers, error)) return false;
    }
    return true;
}

// With {"load": ["error", "ok"]} the first call gives error and later ones give ok. A key that was
// never set gives its default, and an unknown key an empty string.
std::string AdOutcomes::Take(const std::string& key) {
    auto it = pending_.find(key);
    if (it == pending_.end() || it->second.empty()) {
        const Choice* choice = ChoiceOf(key);
        return choice ? choice->answers.front() : std::string();
    }
    std::string answer = it->second.front();
    // The last answer is never popped, which is what makes it stay for later uses.
    if (it->second.size() > 1) it->second.pop_front();
    return answer;
}

}  // namespace wl
