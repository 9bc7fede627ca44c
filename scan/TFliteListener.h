#pragma once
#include <string>
#include <vector>

#include "scan/PluginListener.h"

namespace wl {

// The alphabet detector's listener (letter-toy mode): collects the items of a picture and,
// once it is complete, assembles them into a word on the main thread and compares it with the
// story's word, whatever the letter case.
class TFliteListener : public PluginListener {
public:
    static constexpr const char* kInterface = "com.rararo.ml.alphabet.Listener";

    TFliteListener(Poster post, TargetLookup target);

    void onResult(const std::string& text, float confidence, float x, float y, float w, float h);
    void onResultCompleted();
    void onResultFailure();
    void onResultSuccess();

    // Main thread: the items (changed in place) as a word against the target's word.
    static void Decide(std::vector<OcrResult>& items, ScanTarget& target);
};

}  // namespace wl
