#pragma once
#include <memory>

#include "platform/desktop/device/HandwritingReader.h"
#include "platform/desktop/device/RecogniserComponent.h"

namespace wl {

// com.rararo.ocr.OcrUtils on the desktop: "Init"(listener), "SetBitmap"(text), "Release"().
// Each line of writing in a picture is one "onResult"(text, x, y, w, h) in the picture's
// pixels, and the lines' texts come once more together as "onResult"(list).
class DesktopOcrUtils : public RecogniserComponent {
public:
    static constexpr const char* kClass = "com.rararo.ocr.OcrUtils";
    static constexpr const char* kListener = "com.rararo.ocr.OcrListener";
    static constexpr const char* kListClass = "java.util.ArrayList";

    explicit DesktopOcrUtils(std::shared_ptr<ScriptedRecognition> script);

private:
    bool Read(const RgbaImage& picture, std::vector<RecognitionItem>& items,
              std::string& error) override;
    void Forget(bool unload) override;
    void Deliver(JavaObject& listener, const std::vector<RecognitionItem>& items) override;

    HandwritingReader reader_;  // the component's thread only
};

}  // namespace wl
