/*
 * Runs a streaming parse that builds no tree and just counts values and depth. The parser calls
 * Counter for each event; a false return stops it, and Check then turns the counter's state into a
 * result.
 */
#include "platform/engine/model/GltfJsonCheck.h"

#include <nlohmann/json.hpp>
#include <string>

namespace wl {

namespace {

// Counts as it goes and stops the parse at the first value past a limit.
class Counter : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Counter(const GltfLimits& limits) : limits_(limits) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(true); }
    // Keys are not counted; the value that follows each one is.
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception&) override {
        error_ = "not valid JSON (at byte " + std::to_string(position) + ")";
        return false;
    }

    const std::string& error() const { return error_; }
    bool topIsObject() const { return topIsObject_; }

private:
    // Arrays and objects pass through here as well, by way of Open, so an empty array still costs
    // one value.
    bool Value() {
        if (++values_ <= limits_.maxJsonValues) return true;
        error_ = "more than " + std::to_string(limits_.maxJsonValues) + " JSON values";
        return false;
    }
    bool Open(bool object) {
        // Must come before Value() raises the count, since zero marks the outermost value. A bare
        // number or text at the top never gets here and leaves the flag false.
        if (values_ == 0) topIsObject_ = object;
        if (!Value()) return false;
        // With a limit of 64, 64 nested arrays pass and the 65th stops the parse.
        if (++depth_ <= limits_.maxJsonDepth) return true;
        error_ = "JSON nested deeper than " + std::to_string(limits_.maxJsonDepth);
        return false;
    }
    bool Close() {
        --depth_;
        return true;
    }

    const GltfLimits& limits_;
    size_t values_ = 0, depth_ = 0;
    bool topIsObject_ = false;
    std::string error_;
};

}  // namespace

Result<void> GltfJsonCheck::Check(std::string_view json, const GltfLimits& limits) {
    Counter counter(limits);
    const bool ok = nlohmann::json::sax_parse(json.begin(), json.end(), &counter);
    // Asked before ok, because a parse stopped by a limit also returns false and would be reported
    // as invalid JSON.
    if (!counter.error().empty()) return Failure(counter.error());
    if (!ok) return Failure("not valid JSON");
    if (!counter.topIsObject()) return Failure("the JSON is not an object");
    return {};
}

}  // namespace wl
