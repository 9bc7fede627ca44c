/*
 * Turns the chosen camera source into one named run-time picture. SetSource opens the source and
 * replaces the old one only on success; Publish is then called with the frame time and uploads
 * when there is something new. A generation counter links the two, telling Publish that the source
 * has changed since its last upload.
 */
#include "platform/desktop/ar/DesktopCameraFeed.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/ar/LiveCameraStream.h"
#include "platform/desktop/media/FfmpegClipDecoder.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/desktop/render/RenderTextures.h"

namespace wl {

DesktopCameraFeed::DesktopCameraFeed(std::string root) : root_(std::move(root)) {}

// Defined here because the unique_ptr members need the complete decoder and stream types to delete
// them.
DesktopCameraFeed::~DesktopCameraFeed() = default;

// With root "/data/ar", "cam.png" becomes "/data/ar/cam.png"; absolute paths stay as given.
std::string DesktopCameraFeed::Resolve(const std::string& path) const {
    if (path.empty() || path[0] == '/' || root_.empty()) return path;
    return root_ + "/" + path;
}

void DesktopCameraFeed::set_blocking(bool blocking) {
    blocking_ = blocking;
    if (clip_) clip_->set_blocking(blocking);
}

// Everything is opened into locals first, so an early return on failure leaves the current source
// untouched.
bool DesktopCameraFeed::SetSource(const CameraSource& source, std::string& error) {
    RgbaImage picture;
    std::unique_ptr<FfmpegClipDecoder> clip;
    std::unique_ptr<LiveCameraStream> live;
    const std::string path = Resolve(source.path);
    switch (source.kind) {
        case CameraSource::Kind::None: break;
        case CameraSource::Kind::Picture: {
            PngJpegDecoder decoder;
            if (!decoder.DecodeFile(path, picture, error)) {
                error = "camera picture " + path + ": " + error;
                return false;
            }
            break;
        }
        case CameraSource::Kind::Video:
            clip = std::make_unique<FfmpegClipDecoder>();
            if (!clip->Open(path, error)) {
                error = "camera video " + path + ": " + error;
                return false;
            }
            // A new decoder has to be told the mode chosen earlier, since set_blocking reaches
            // only the clip open at that time.
            clip->set_blocking(blocking_);
            break;
        case CameraSource::Kind::Device:
            live = std::make_unique<LiveCameraStream>();
            if (!live->Open(path, error)) {
                error = "camera device " + error;
                return false;
            }
            break;
    }
    source_ = source;
    picture_ = std::move(picture);
    clip_ = std::move(clip);
    live_ = std::move(live);
    liveSerial_ = 0;
    ++generation_;
    publishedFrame_ = -1;
    return true;
}

void DesktopCameraFeed::Publish(RenderTextures& into, double time) {
    // A different target counts as fresh too, because it has not received the picture yet.
    const bool fresh = generation_ != publishedGeneration_ || publishedInto_ != &into;
    publishedGeneration_ = generation_;
    publishedInto_ = &into;
    switch (source_.kind) {
        case CameraSource::Kind::None:
            if (fresh) into.Remove(kPictureName);
            return;
        case CameraSource::Kind::Picture:
            if (fresh) into.Set(kPictureName, picture_);
            return;
        case CameraSource::Kind::Video: {
            const double length = clip_->duration();
            // The remainder makes the loop: time 7.5 in a 3 second clip shows 1.5. Negative times
            // and clips without a length show the start.
            const double t = length > 0 ? std::fmod(std::max(0.0, time), length) : 0;
            double frameTime = 0;
            const RgbaImage* frame = clip_->FrameAt(t, &frameTime);
            // Several screen frames can fall on one video frame; comparing the frame's own time
            // avoids uploading it again.
            if (frame && (fresh || frameTime != publishedFrame_)) {
                into.Set(kPictureName, *frame);
                publishedFrame_ = frameTime;
            }
            return;
        }
        case CameraSource::Kind::Device:
            // Newest stands first so that it is asked on every call, also when `fresh` alone would
            // be enough.
            if (live_->Newest(liveFrame_, liveSerial_) || fresh) {
                // A device that has delivered nothing yet leaves the target as it is.
                if (!liveFrame_.empty()) into.Set(kPictureName, liveFrame_);
            }
            return;
    }
}

}  // namespace wl
