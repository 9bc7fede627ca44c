/*
 * Ties a letter reader to the shared recogniser component. The bound Java methods set the
 * listener, pass in a picture's text and stop the component, while the overrides read a picture,
 * drop the reader's state and report the letters found.
 */
#include "platform/desktop/device/DesktopAlphabetDetector.h"

namespace wl {

DesktopAlphabetDetector::DesktopAlphabetDetector(std::shared_ptr<ScriptedRecognition> script)
    : RecogniserComponent(kClass, ScriptedRecognition::Kind::Letters, std::move(script)) {
    // The mode picks among the phone's detection models; the desktop has one reader.
    Bind<std::shared_ptr<JavaObject>, int32_t>(
        "Init", [this](const std::shared_ptr<JavaObject>& listener, int32_t) { SetListener(listener); });
    Bind<std::string>("SetBitmap", [this](const std::string& text) { SetBitmap(text); });
    Bind<>("Destroy", [this] { Stop(); });
}

bool DesktopAlphabetDetector::Read(const RgbaImage& picture, std::vector<RecognitionItem>& items,
                                   std::string& error) {
    return reader_.Read(picture, items, error);
}

void DesktopAlphabetDetector::Forget(bool unload) {
    // Without unload the reader is left as it is, ready for the next picture.
    if (unload) reader_.Unload();
}

void DesktopAlphabetDetector::Deliver(JavaObject& listener,
                                      const std::vector<RecognitionItem>& items) {
    // Items go out in list order; an empty list makes no call at all.
    for (const RecognitionItem& i : items)
        listener.Call("onResult", i.text, i.confidence, i.x, i.y, i.w, i.h);
}

}  // namespace wl
