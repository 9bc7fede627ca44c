#pragma once
#include <string>

namespace wl {

// A short message shown over the app; Show returns at once.
class Toast {
public:
    virtual ~Toast() = default;
    virtual void Show(const std::string& text) = 0;
    // The text on screen now, empty when none (for rendering).
    virtual std::string Current() const = 0;
};

}  // namespace wl
