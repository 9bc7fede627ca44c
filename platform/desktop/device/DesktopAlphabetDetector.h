#pragma once
#include <memory>

#include "platform/desktop/device/LetterToyReader.h"
#include "platform/desktop/device/RecogniserComponent.h"

namespace wl {

// com.rararo.ml.alphabet.Detector on the desktop: "Init"(listener, mode), "SetBitmap"(text),
// "Destroy"(). Each letter toy of a picture is one "onResult"(text, confidence, x, y, w, h)
// in the picture's pixels.
class DesktopAlphabetDetector : public RecogniserComponent {
public:
    static constexpr const char* kClass = "com.rararo.ml.alphabet.Detector";
    static constexpr const char* kListener = "com.rararo.ml.alphabet.Listener";

    explicit DesktopAlphabetDetector(std::shared_ptr<ScriptedRecognition> script);

private:
    bool Read(const RgbaImage& picture, std::vector<RecognitionItem>& items,
              std::string& error) override;
    void Forget(bool unload) override;
    void Deliver(JavaObject& listener, const std::vector<RecognitionItem>& items) override;

    LetterToyReader reader_;  // the component's thread only
};

}  // namespace wl
