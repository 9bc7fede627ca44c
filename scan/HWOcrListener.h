#pragma once
#include <memory>
#include <string>
#include <vector>

#include "scan/PluginListener.h"

namespace wl {

// The text recogniser's listener (handwriting mode): collects the lines of a picture and, once
// it is complete, looks on the main thread for a line that is the story's word.
class HWOcrListener : public PluginListener {
public:
    static constexpr const char* kInterface = "com.rararo.ocr.OcrListener";

    HWOcrListener(Poster post, TargetLookup target);

    // The recogniser, released from the callback thread once it ends a picture. Set before
    // the listener is handed over; held weakly, since the recogniser holds the listener.
    void SetPlugin(std::weak_ptr<JavaObject> plugin) { plugin_ = std::move(plugin); }

    void onResult(const std::string& text, float x, float y, float w, float h);
    void onResult(const std::shared_ptr<JavaObject>& list);
    void onResultCompleted();
    void onResultFailure();
    void onResultSuccess();

    // Main thread: a line equal to the word (letter case included) matches.
    static void Decide(const std::vector<OcrResult>& lines, ScanTarget& target);

private:
    void Release();
    std::weak_ptr<JavaObject> plugin_;
};

}  // namespace wl
