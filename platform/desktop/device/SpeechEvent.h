#pragma once
#include <string>

namespace wl {

// One report of the voice recogniser to its listener: the text so far, the end, or a failure.
struct SpeechEvent {
    enum class Kind { Partial, Completed, Error };
    Kind kind = Kind::Partial;
    std::string text;  // Partial: all text recognised so far in the turn

    bool Ends() const { return kind != Kind::Partial; }
    bool operator==(const SpeechEvent&) const = default;
};

}  // namespace wl
