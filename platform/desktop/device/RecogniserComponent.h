#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/device/RecognitionItem.h"
#include "platform/desktop/device/ScriptedRecognition.h"
#include "platform/engine/core/WorkerThread.h"
#include "platform/services/JavaObject.h"
#include "platform/services/RgbaImage.h"

namespace wl {

// What the desktop's recognition components share: "Init" hands over the listener on the main
// thread, "SetBitmap"(text) returns at once, and the component's own thread decodes the picture,
// reads it (or takes the script's queued answer) and calls the listener there: every
// "onResult", then "onResultCompleted" and "onResultSuccess", or "onResultFailure" alone.
class RecogniserComponent : public JavaObject {
public:
    ~RecogniserComponent() override;
    // The component's own thread, on which listeners are called.
    std::thread::id ThreadId() const { return worker_.id(); }
    // Pictures sent and not yet answered, over every component: a run on virtual time keeps
    // pace with real time while there are any, so a reading takes the frames it would.
    static int InFlight() { return inFlight_.load(); }

protected:
    RecogniserComponent(std::string className, ScriptedRecognition::Kind kind,
                        std::shared_ptr<ScriptedRecognition> script);

    void SetListener(std::shared_ptr<JavaObject> listener);
    void SetBitmap(const std::string& base64);
    // No further pictures are read or answered; the reader's memory goes.
    void Stop();
    // Drops what the reader keeps of the last picture, on the component's thread.
    void ReleasePicture();

    // On the component's thread: the picture's items, or false when reading cannot run.
    virtual bool Read(const RgbaImage& picture, std::vector<RecognitionItem>& items,
                      std::string& error) = 0;
    // Drops the last picture's remains; with unload, the reader's data as well.
    virtual void Forget(bool unload) = 0;
    virtual void Deliver(JavaObject& listener, const std::vector<RecognitionItem>& items) = 0;

private:
    void Answer(const std::shared_ptr<JavaObject>& listener, bool failed,
                const std::vector<RecognitionItem>& items);

    const ScriptedRecognition::Kind kind_;
    std::shared_ptr<ScriptedRecognition> script_;
    std::shared_ptr<JavaObject> listener_;  // main thread only; each picture takes a copy
    std::atomic<bool> stopped_{false};
    static inline std::atomic<int> inFlight_{0};
    // Last: it is destroyed first, so a running job ends before what it uses goes.
    WorkerThread worker_;
};

}  // namespace wl
