/*
 * Reads typed fields from one JSON object and reports problems as text instead of throwing.
 * Getters return a usable fallback when a field is missing or wrong, so a caller can read several
 * fields and check for an error once. The error string belongs to the caller and may be shared by
 * many of these objects, and the JSON value is held by reference, so both must outlive this one.
 */
#include "platform/engine/anim/JsonFields.h"

#include <climits>
#include <cmath>

namespace wl {

JsonFields::JsonFields(const nlohmann::json& j, std::string where, std::string& error)
    : j_(j), where_(std::move(where)), error_(error) {
    if (!j_.is_object()) Fail("is not an object");
}

// The first message wins. Later faults are often just results of the first, and would hide its
// cause.
void JsonFields::Fail(const std::string& what) {
    if (error_.empty()) error_ = where_ + ": " + what;
}

void JsonFields::Only(std::initializer_list<std::string_view> keys) {
    // The constructor has already reported a value that is not an object.
    if (!j_.is_object()) return;
    for (auto it = j_.begin(); it != j_.end(); ++it) {
        bool known = false;
        for (std::string_view k : keys) known = known || it.key() == k;
        if (!known) return Fail("unknown key \"" + it.key().substr(0, 64) + "\"");
    }
}

// The pointer leads into the document itself. A key with an explicit null is found, so null must
// be told apart from a missing key by the caller.
const nlohmann::json* JsonFields::Find(std::string_view key) const {
    if (!j_.is_object()) return nullptr;
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
}

// The required form: a missing key or an empty text is an error, unlike in the overload with a
// fallback.
std::string JsonFields::Text(std::string_view key) {
    const nlohmann::json* v = Find(key);
    if (!v) {
        Fail("no \"" + std::string(key) + "\"");
        return {};
    }
    std::string s = Text(key, {});
    // A text that is too long also arrives here empty, but its own message was recorded first and
    // stands.
    if (s.empty() && v->is_string()) Fail("\"" + std::string(key) + "\" is empty");
    return s;
}

std::string JsonFields::Text(std::string_view key, const std::string& fallback) {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        Fail("\"" + std::string(key) + "\" is not a text");
        return fallback;
    }
    const auto& s = v->get_ref<const std::string&>();
    if (s.size() > kMaxText) {
        Fail("\"" + std::string(key) + "\" is longer than " + std::to_string(kMaxText) + " bytes");
        return fallback;
    }
    return s;
}

// Both bounds are allowed values. The fallback is returned as it is, without a range check.
float JsonFields::Float(std::string_view key, float fallback, float min, float max) {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    float f = 0;
    if (!ToFloat(*v, f) || f < min || f > max) {
        // Going through JSON prints bounds briefly, such as 100.0 where std::to_string would give
        // 100.000000.
        Fail("\"" + std::string(key) + "\" is not a number from " + nlohmann::json(min).dump() +
             " to " + nlohmann::json(max).dump());
        return fallback;
    }
    return f;
}

int JsonFields::Int(std::string_view key, int fallback) {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    int i = 0;
    if (!ToInt(*v, i)) {
        Fail("\"" + std::string(key) + "\" is not an integer");
        return fallback;
    }
    return i;
}

bool JsonFields::Bool(std::string_view key, bool fallback) {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Fail("\"" + std::string(key) + "\" is not true or false");
        return fallback;
    }
    return v->get<bool>();
}

const nlohmann::json& JsonFields::Array(std::string_view key, size_t max) {
    // Static, so the returned reference stays valid and callers can loop over the result without a
    // check.
    static const nlohmann::json kEmpty = nlohmann::json::array();
    const nlohmann::json* v = Find(key);
    if (!v) return kEmpty;
    if (!v->is_array()) {
        Fail("\"" + std::string(key) + "\" is not an array");
        return kEmpty;
    }
    if (v->size() > max) {
        Fail("\"" + std::string(key) + "\" has more than " + std::to_string(max) + " entries");
        return kEmpty;
    }
    return *v;
}

bool JsonFields::ToFloat(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // The limit lies just under the largest float, about 3.4e38, so the cast below cannot
    // overflow: 1e39 is refused.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
    out = static_cast<float>(d);
    return true;
}

bool JsonFields::ToInt(const nlohmann::json& j, int& out) {
    // Unsigned values go first because is_number_integer is true for them too. Read as int64_t,
    // 18446744073709551615 would wrap to -1 and pass the range check.
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    // Numbers written with a fraction are refused even when whole, so 1.0 is not an integer here.
    if (!j.is_number_integer()) return false;
    const auto i = j.get<int64_t>();
    if (i < INT_MIN || i > INT_MAX) return false;
    out = static_cast<int>(i);
    return true;
}

}  // namespace wl
