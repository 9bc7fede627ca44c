/*
 * Gathers recognised lines as callbacks arrive and, on completion, posts a copy of them to the
 * scan target. There an exact match opens the scan panel, and no match resets the screen, as a
 * failure does. Success releases the recogniser and empties the gathered lines for the next
 * picture.
 */
#include "scan/HWOcrListener.h"

#include "platform/engine/core/Log.h"
#include "scan/ScanTarget.h"

namespace wl {

HWOcrListener::HWOcrListener(Poster post, TargetLookup target)
    : PluginListener(kInterface, std::move(post), std::move(target)) {
    using Line = void (HWOcrListener::*)(const std::string&, float, float, float, float);
    using List = void (HWOcrListener::*)(const std::shared_ptr<JavaObject>&);
    // Both overloads answer to one name, and the casts choose which is meant.
    Bind("onResult", static_cast<Line>(&HWOcrListener::onResult));
    Bind("onResult", static_cast<List>(&HWOcrListener::onResult));
    Bind("onResultCompleted", &HWOcrListener::onResultCompleted);
    Bind("onResultFailure", &HWOcrListener::onResultFailure);
    Bind("onResultSuccess", &HWOcrListener::onResultSuccess);
}

void HWOcrListener::onResult(const std::string& text, float x, float y, float w, float h) {
    Log::Info("HWOcrListener::onResult({0}: {1}, {2}, {3}, {4})", text, x, y, w, h);
    results_.Add(OcrResult{text, "", 0, x, y, w, h});
}

// Only the line-by-line form adds results; the list is ignored.
void HWOcrListener::onResult(const std::shared_ptr<JavaObject>&) {
    Log::Info("HWOcrListener::onResult");
}

void HWOcrListener::onResultCompleted() {
    Log::Info("HWOcrListener::onResultCompleted");
    // The task gets its own copy because it runs later, when onResultSuccess may already have
    // cleared the results.
    PostToTarget([lines = results_.Copy()](ScanTarget& t) { Decide(lines, t); });
}

void HWOcrListener::onResultFailure() {
    Log::Info("HWOcrListener::onResultFailure");
    Release();
    PostToTarget([](ScanTarget& t) { t.Reset(); });
}

void HWOcrListener::onResultSuccess() {
    Log::Info("HWOcrListener::onResultSuccess");
    Release();
    results_.Clear();
}

void HWOcrListener::Release() {
    // The lock keeps the recogniser alive during the call and gives null once it is gone.
    if (auto plugin = plugin_.lock()) plugin->Call("Release");
}

void HWOcrListener::Decide(const std::vector<OcrResult>& lines, ScanTarget& target) {
    for (const OcrResult& line : lines) {
        Log::Info("HWOcrListener::OCR[{0}]", line.text);
        if (line.text == target.ScanWord()) {
            target.ShowScanPanel();
            return;
        }
    }
    // Reached when no line matched, which includes a picture without text.
    target.Reset();
}

}  // namespace wl
