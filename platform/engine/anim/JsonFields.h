#pragma once
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace wl {

// Typed members of one JSON object, for the readers of hand-written animation data. The first
// problem is kept with its place ("state 'Idle': \"speed\" is not a number") in the error text
// the readers share; reads after it return their fallbacks, so a reader may run on and report
// that one error at the end.
class JsonFields {
public:
    static constexpr size_t kMaxText = 1024;

    JsonFields(const nlohmann::json& j, std::string where, std::string& error);

    bool ok() const { return error_.empty(); }
    void Fail(const std::string& what);
    const std::string& where() const { return where_; }

    // A member that is not listed is an error: a misspelt key must not pass as a default.
    void Only(std::initializer_list<std::string_view> keys);
    // Null when absent (or when this is not an object).
    const nlohmann::json* Find(std::string_view key) const;
    // Texts of at most kMaxText bytes; the first form is required and not empty.
    std::string Text(std::string_view key);
    std::string Text(std::string_view key, const std::string& fallback);
    // A finite number within [min, max].
    float Float(std::string_view key, float fallback, float min, float max);
    int Int(std::string_view key, int fallback);
    bool Bool(std::string_view key, bool fallback);
    // An array member of at most max elements; an empty array when absent.
    const nlohmann::json& Array(std::string_view key, size_t max);

    // Conversions that refuse what does not fit instead of wrapping round.
    static bool ToFloat(const nlohmann::json& j, float& out);
    static bool ToInt(const nlohmann::json& j, int& out);

private:
    const nlohmann::json& j_;
    std::string where_;
    std::string& error_;
};

}  // namespace wl
