#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// What the simulated AR back ends answer, by the keys of the profile's "ar" block and of the
// script command `ar KEY VALUE...`. A key holds one answer, or answers for its successive
// calls of which the last one stays. Keys and their answers (the first is the default):
//   availability     supported | needs-install | unsupported      (cross-platform check)
//   install          installed | declined                         (cross-platform install)
//   maker-engine     supported | unsupported                      (engine selector)
//   maker-install    installed | install-requested | server-timeout | device-not-compatible |
//                    system-not-compatible | user-declined | other-error
//   maker-create, maker-configure, maker-resume, maker-pause, maker-stop, maker-update
//                    ok | camera-permission-denied | device-not-compatible | service-too-old |
//                    service-not-installed | configuration-not-supported |
//                    system-not-compatible | other-error
class ArOutcomes {
public:
    struct Key {
        std::string_view name;
        std::vector<std::string_view> values;
    };
    static const std::vector<Key>& Keys();
    static const Key* FindKey(std::string_view name);
    // "a, b, c" of every key, for messages.
    static std::string KeyList();

    // Replaces the key's answers; false, with the reason, for an unknown key, an empty list or
    // an answer the key does not take (nothing changes then).
    bool Set(std::string_view key, const std::vector<std::string>& answers, std::string& error);
    // The answer of the key's next call; it moves on to the following one unless it is the last.
    std::string Next(std::string_view key);
    // The answer the next call would get.
    std::string Peek(std::string_view key) const;

private:
    std::map<std::string, std::deque<std::string>, std::less<>> answers_;
};

}  // namespace wl
