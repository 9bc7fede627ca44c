/*
 * Ties a handwriting reader to the shared recogniser component. The bound Java methods set the
 * listener, pass in a picture's text and release the picture; the overrides read the lines and
 * report them one by one, then together as a list object.
 */
#include "platform/desktop/device/DesktopOcrUtils.h"

namespace wl {
namespace {

// The list of lines a listener's "onResult"(list) receives: "size" and "get"(index).
class LineList : public JavaObject {
public:
    explicit LineList(std::vector<std::string> lines)
        : JavaObject(DesktopOcrUtils::kListClass), lines_(std::move(lines)) {
        Bind<>("size", [this] { return int32_t(lines_.size()); });
        Bind<int32_t>("get", [this](int32_t i) {
            // The sign is tested before the cast, since -1 as size_t would be a huge index. An
            // index outside the list gives an empty string.
            return i >= 0 && size_t(i) < lines_.size() ? lines_[size_t(i)] : std::string();
        });
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace

DesktopOcrUtils::DesktopOcrUtils(std::shared_ptr<ScriptedRecognition> script)
    : RecogniserComponent(kClass, ScriptedRecognition::Kind::Handwriting, std::move(script)) {
    Bind<std::shared_ptr<JavaObject>>("Init", [this](const std::shared_ptr<JavaObject>& listener) {
        SetListener(listener);
    });
    Bind<std::string>("SetBitmap", [this](const std::string& text) { SetBitmap(text); });
    // The listener calls it on this component's thread once a picture is answered.
    Bind<>("Release", [this] { ReleasePicture(); });
}

bool DesktopOcrUtils::Read(const RgbaImage& picture, std::vector<RecognitionItem>& items,
                           std::string& error) {
    return reader_.Read(picture, items, error);
}

// The reader is cleared whether or not an unload is asked for.
void DesktopOcrUtils::Forget(bool) { reader_.Clear(); }

// The listener tells the two kinds of "onResult" apart by their arguments. The list call comes
// last and is made even when no line was found, with a list of size 0, so it also marks the end of
// a picture.
void DesktopOcrUtils::Deliver(JavaObject& listener, const std::vector<RecognitionItem>& items) {
    std::vector<std::string> texts;
    for (const RecognitionItem& i : items) {
        listener.Call("onResult", i.text, i.x, i.y, i.w, i.h);
        texts.push_back(i.text);
    }
    listener.Call("onResult", std::make_shared<LineList>(std::move(texts)));
}

}  // namespace wl
