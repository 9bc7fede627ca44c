/*
 * Gathers detector items in results_, one onResult call at a time, and hands the finished list to
 * the scan target through PostToTarget. onResultSuccess empties the list, so it has to come before
 * a picture's items; after them it would leave onResultCompleted nothing to send.
 */
#include "scan/TFliteListener.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/core/Log.h"
#include "scan/ScanTarget.h"
#include "scan/Utils.h"

namespace wl {

namespace {

// The sizes are compared first because std::equal reads as many characters of b as a has; unsigned
// char keeps negative values away from std::tolower.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

TFliteListener::TFliteListener(Poster post, TargetLookup target)
    : PluginListener(kInterface, std::move(post), std::move(target)) {
    Bind("onResult", &TFliteListener::onResult);
    Bind("onResultCompleted", &TFliteListener::onResultCompleted);
    Bind("onResultFailure", &TFliteListener::onResultFailure);
    Bind("onResultSuccess", &TFliteListener::onResultSuccess);
}

void TFliteListener::onResult(const std::string& text, float confidence, float x, float y,
                              float w, float h) {
    Log::Info("TFliteListener::onResult({0}: {1}, {2}, {3}, {4}, {5})", text, confidence, x, y, w,
              h);
    results_.Add(OcrResult{text, "", confidence, x, y, w, h});
}

void TFliteListener::onResultCompleted() {
    Log::Info("TFliteListener::onResultCompleted");
    // The task gets its own copy, so a later Clear or Add cannot change the picture being judged;
    // mutable is needed because Decide reorders the items.
    PostToTarget([items = results_.Copy()](ScanTarget& t) mutable { Decide(items, t); });
}

void TFliteListener::onResultFailure() {
    Log::Info("TFliteListener::onResultFailure");
    PostToTarget([](ScanTarget& t) { t.Reset(); });
}

void TFliteListener::onResultSuccess() {
    Log::Info("TFliteListener::onResultSuccess");
    results_.Clear();
}

void TFliteListener::Decide(std::vector<OcrResult>& items, ScanTarget& target) {
    for (const OcrResult& item : items) Log::Info("TFliteListener::OCR[{0}]", item.text);
    Vector2 pos{0, 0};
    const std::string word = Utils::GetResult(items, pos);
    if (SameIgnoringCase(word, target.ScanWord()))
        target.ShowScanPanel();
    else
        target.Reset();
}

}  // namespace wl
