/*
 * Serves the pictures and sound of a clip to callers while one worker thread does the decoding.
 * Open decodes the first picture itself and then starts the worker, which fills a short queue of
 * frames and appends sound to one growing buffer. FrameAt states the wanted time, moves due frames
 * from the queue into current_ and, for a jump, leaves a seek request for the worker. ReadAudio
 * copies from the sound buffer. Once the worker runs, the queue, samples, seek request and end
 * flags are shared under mutex_, and changed_ wakes both sides.
 */
#include "platform/desktop/media/FfmpegClipDecoder.h"

#include <algorithm>
#include <cstring>

namespace wl {

namespace {
// A jump further ahead than this is a seek; shorter ones are decoded through.
constexpr double kSeekAhead = 1.0;
}  // namespace

FfmpegClipDecoder::FfmpegClipDecoder(AudioFormat format) : format_(format) {}

FfmpegClipDecoder::~FfmpegClipDecoder() { Stop(); }

// The flag is set under the mutex so that a worker about to wait cannot miss it. After the join
// worker_ is no longer joinable, which is how FrameAt tells that no clip is running.
void FfmpegClipDecoder::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool FfmpegClipDecoder::Open(const std::string& path, std::string& error) {
    return Open(path, nullptr, error);
}

bool FfmpegClipDecoder::Open(const std::string& path,
                             std::shared_ptr<const std::vector<uint8_t>> bytes,
                             std::string& error) {
    // The old worker must be gone before the state below is reset, since this is done without the
    // lock.
    Stop();
    queue_.clear();
    samples_.clear();
    haveCurrent_ = currentStale_ = false;
    want_ = 0;
    seekTo_ = -1;
    stop_ = videoEnded_ = false;
    if (auto video = video_.Open(path, bytes); !video) {
        error = video.error();
        return false;
    }
    // The first frame is decoded here: it fixes where the clip starts and proves the track.
    Frame first;
    if (!video_.Next(first.image, first.time)) {
        error = path + ": no picture could be decoded";
        return false;
    }
    start_ = first.time;
    queue_.push_back(std::move(first));
    // A clip without sound plays silently.
    hasAudio_ = audio_.Open(path, format_.rate, format_.channels, std::move(bytes)).ok();
    audioEnded_ = !hasAudio_;
    worker_ = std::thread([this] { Work(); });
    return true;
}

void FfmpegClipDecoder::Work() {
    // The limit counts single floats, not frames: 600 seconds of stereo at 48000 Hz make
    // 57,600,000.
    const size_t maxSamples = static_cast<size_t>(kMaxAudioSeconds) *
                              static_cast<size_t>(format_.rate) *
                              static_cast<size_t>(format_.channels);
    std::vector<float> sound;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Undecoded sound keeps the worker from sleeping even when the picture queue is full.
        changed_.wait(lock, [&] {
            return stop_ || seekTo_ >= 0 || (!videoEnded_ && queue_.size() < kFramesAhead) ||
                   !audioEnded_;
        });
        if (stop_) return;
        if (seekTo_ >= 0) {
            double to = seekTo_;
            // The request is taken before the lock is released, so a newer one made during the
            // seek is kept and served on the next pass.
            seekTo_ = -1;
            queue_.clear();
            videoEnded_ = false;
            lock.unlock();
            video_.Seek(to);
            lock.lock();
            continue;
        }
        // Pictures come first: a sound packet is decoded only when the queue is full or the video
        // has ended. Decoding runs unlocked so that callers need not wait for it.
        if (!videoEnded_ && queue_.size() < kFramesAhead) {
            Frame f;
            lock.unlock();
            bool got = video_.Next(f.image, f.time);
            lock.lock();
            if (seekTo_ >= 0) continue;  // asked elsewhere meanwhile: this frame is stale
            if (!got) {
                videoEnded_ = true;
            } else {
                // Frames the asked time has passed are of no use once a later one is here.
                while (!queue_.empty() && f.time <= want_) queue_.pop_front();
                queue_.push_back(std::move(f));
            }
            changed_.notify_all();
            continue;
        }
        sound.clear();
        lock.unlock();
        bool more = audio_.DecodeSome(sound);
        lock.lock();
        samples_.insert(samples_.end(), sound.begin(), sound.end());
        if (!more || samples_.size() >= maxSamples) {
            // The last packet may overshoot the limit, so the excess is trimmed and the rest of
            // the track is left undecoded.
            samples_.resize(std::min(samples_.size(), maxSamples));
            audioEnded_ = true;
        }
        changed_.notify_all();
    }
}

// A time before the current picture needs a seek, since frames already passed are gone. Ahead, the
// newest known frame counts: with 2.0 at the back of the queue, 2.9 is decoded through and 3.1 is
// a seek.
bool FfmpegClipDecoder::NeedsSeek(double t) const {
    if (haveCurrent_ && !currentStale_ && t < current_.time) return true;
    double known = !queue_.empty() ? queue_.back().time : haveCurrent_ ? current_.time : 0;
    return t > known + kSeekAhead;
}

const RgbaImage* FfmpegClipDecoder::FrameAt(double t, double* frameTime) {
    if (!worker_.joinable()) return nullptr;
    t = std::max(t, start_);
    // The guard keeps an unknown duration of zero from pulling the asked time back.
    if (duration() > start_) t = std::min(t, duration());
    std::unique_lock lock(mutex_);
    want_ = t;
    auto drain = [&] {
        // The last frame not later than t wins. With 0.00, 0.04 and 0.08 queued and t at 0.05,
        // current_ ends as 0.04 and 0.08 stays queued.
        while (!queue_.empty() && queue_.front().time <= t) {
            current_ = std::move(queue_.front());
            queue_.pop_front();
            haveCurrent_ = true;
            currentStale_ = false;
            changed_.notify_all();
        }
    };
    drain();
    if (seekTo_ < 0 && NeedsSeek(t)) {
        // The old picture stays up meanwhile (a window keeps showing something) but no
        // longer counts as where the clip is.
        seekTo_ = t;
        queue_.clear();
        currentStale_ = true;
        videoEnded_ = false;
        changed_.notify_all();
    }
    for (;;) {
        drain();
        // A frame left after draining is later than t, which proves that current_ is the right
        // one; at the end of the video no later frame can come.
        bool settled = seekTo_ < 0 && (!queue_.empty() || videoEnded_);
        if (settled || !blocking_) break;
        changed_.wait(lock);
    }
    // Asked before the first frame starts: the first frame is what shows.
    if ((!haveCurrent_ || currentStale_) && !queue_.empty() && seekTo_ < 0) {
        current_ = std::move(queue_.front());
        queue_.pop_front();
        haveCurrent_ = true;
        currentStale_ = false;
        changed_.notify_all();
    }
    if (!haveCurrent_) return nullptr;
    if (frameTime) *frameTime = current_.time;
    // The picture stays in current_, so the pointer holds only until a later FrameAt or Open
    // replaces it.
    return &current_.image;
}

size_t FfmpegClipDecoder::ReadAudio(int64_t start, float* out, size_t frames) {
    if (start < 0 || frames == 0) return 0;
    std::lock_guard lock(mutex_);
    auto ch = static_cast<size_t>(format_.channels);
    // Positions count frames of one sample per channel. With 480 stereo floats there are 240
    // frames, so asking for 64 from frame 200 copies 40, beginning at float 400.
    size_t have = samples_.size() / ch;
    auto from = static_cast<size_t>(start);
    if (from >= have) return 0;
    size_t n = std::min(frames, have - from);
    std::memcpy(out, samples_.data() + from * ch, n * ch * sizeof(float));
    return n;
}

bool FfmpegClipDecoder::audioComplete() const {
    std::lock_guard lock(mutex_);
    return audioEnded_;
}

void FfmpegClipDecoder::WaitForAudio() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return audioEnded_ || !worker_.joinable(); });
}

}  // namespace wl
