/*
 * Moves a line down the canvas and raises ScanCompletedMethod when the tween ends. OnScanning
 * starts a sweep; Start and OnDisable put the line back at its origin and empty the mask, so a
 * sweep cut short leaves no half-way picture behind.
 */
#include "scan/ScanEffect.h"

#include "platform/engine/anim/Tweens.h"
#include "platform/engine/core/CanvasScaler.h"
#include "platform/engine/core/FindObjects.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"

namespace wl {

void ScanEffect::Rest() {
    if (RectTransform* line = scanLineTransform.Get()) line->anchoredPosition = {0, 0};
    SetFill(0);
}

void ScanEffect::SetFill(float amount) {
    if (Image* mask = scanMaskImage.Get()) mask->fillAmount = amount;
}

void ScanEffect::Start() { Rest(); }

void ScanEffect::OnEnable() { SetFill(0); }

void ScanEffect::OnDisable() { Rest(); }

void ScanEffect::OnScanning() {
    SetFill(0);
    RectTransform* line = scanLineTransform.Get();
    const CanvasScaler* scaler = FindObjectOfType<CanvasScaler>();
    const float lineHeight = line ? line->size().y : 0;
    // The distance is the reference height plus half the scaled line height, carrying the line
    // past the edge: 1920 with factor 1 and a 100-high line gives 1970. Without a scaler only the
    // half height is left.
    const float sweep = scaler ? scaler->referenceResolution.y + scaler->scaleFactor * (lineHeight * 0.5f)
                               : lineHeight * 0.5f;
    Log::Info("OnScanning(height = {0})", sweep);
    // The tween may finish after this component is gone; the Handle then turns the callback into a
    // no-op.
    Handle<ScanEffect> self(this);
    auto completed = [self] {
        if (ScanEffect* e = self.Get()) e->ScanCompletedMethod.Raise();
    };
    if (!line) {
        // Without a line the sweep still takes its time, so the scan button comes back.
        Tweens::Value(this, 0, 1, kSweepSeconds, [](float) {})->OnComplete(completed);
        return;
    }
    line->anchoredPosition = {0, 0};
    Tweens::AnchorPos(line, {0, -sweep}, kSweepSeconds)->OnComplete(completed);
}

void ScanEffect::Register(Registry& r) {
    r.Class<ScanEffect>()
        .Field("scanLineTransform", &ScanEffect::scanLineTransform)
        .Field("scanMaskImage", &ScanEffect::scanMaskImage)
        .Op("OnScanning", &ScanEffect::OnScanning);
}

}  // namespace wl
