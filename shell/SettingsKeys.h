#pragma once
#include <cstdint>
#include <string>

namespace wl {

struct IntSetting {
    const char* key;
    int32_t absent;
};
struct TextSetting {
    const char* key;
    const char* absent;
};

// Every key the app keeps in the settings store, with the value a reader gets when it is
// absent. Every reader and writer goes through here.
class SettingsKeys {
public:
    static constexpr IntSetting LANGUAGE_KEY{"LANGUAGE_KEY", -1};
    static constexpr IntSetting SPELL_CHECK{"SPELL_CHECK", 1};
    static constexpr IntSetting SHOW_PRIVACY{"SHOW_PRIVACY", 1};
    static constexpr IntSetting FIRST_RUNNING_APP{"FIRST_RUNNING_APP", 2};
    static constexpr TextSetting STORY_TITLE_KEY{"STORY_TITLE_KEY", ""};
    static constexpr TextSetting STORY_NAME_KEY{"STORY_NAME_KEY", ""};
    static constexpr IntSetting STORY_STORY_PRIZE_KEY{"STORY_STORY_PRIZE_KEY", 1};
    static constexpr TextSetting SYSTEM_MESSAGE{"SYSTEM_MESSAGE", "No error message!"};
    static constexpr IntSetting SYSTEM_MESSAGE_TYPE{"SYSTEM_MESSAGE_TYPE", 0};
    static constexpr IntSetting SHOW_MODEL_FINGER_GESTURE{"SHOW_MODEL_FINGER_GESTURE", 1};
    static constexpr IntSetting ALPHABET_INDEX_KEY{"ALPHABET_INDEX_KEY", 0};
    static constexpr IntSetting SHOW_ILLUSTRATE{"SHOW_ILLUSTRATE", 1};

    static int32_t Read(const IntSetting& s);
    static std::string Read(const TextSetting& s);
    static void Write(const IntSetting& s, int32_t value);
    static void Write(const TextSetting& s, const std::string& value);
    // A story's prize as stored: truncated toward zero.
    static int32_t PrizeToInt(float prize);
};

}  // namespace wl
