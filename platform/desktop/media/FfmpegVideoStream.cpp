/*
 * Decodes the video track of a clip or capture device into RGBA pictures with times in seconds.
 * Open and OpenDevice differ only in the input they open and share SetUp, which picks the track,
 * opens its decoder and allocates the working frames. Next feeds packets to the decoder until
 * Receive yields a picture. Seek moves the input and clears the decoder, after which Next carries
 * on from the new place. Times count from the track's start time, in Next and Seek alike.
 */
#include "platform/desktop/media/FfmpegVideoStream.h"

#include "platform/desktop/media/FfmpegInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace wl {

namespace {
// Pictures larger than this are refused: downloaded previews are untrusted.
constexpr int kMaxSide = 4096;

std::string AvError(int code) { return FfmpegInput::ErrorText(code); }
}  // namespace

FfmpegVideoStream::~FfmpegVideoStream() { Close(); }

// Releases a partly set up stream as well, and runs before each open so that an object can be
// reused.
void FfmpegVideoStream::Close() {
    sws_freeContext(scale_);
    scale_ = nullptr;
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    av_frame_free(&rgba_);
    avcodec_free_context(&codec_);
    FfmpegInput::Close(&format_);
}

Result<void> FfmpegVideoStream::Open(const std::string& path,
                                     std::shared_ptr<const std::vector<uint8_t>> bytes) {
    Close();
    auto input = bytes ? FfmpegInput::OpenMemory(&format_, std::move(bytes))
                       : FfmpegInput::Open(&format_, path);
    if (!input) return Failure(path + ": " + input.error());
    return SetUp(path);
}

Result<void> FfmpegVideoStream::OpenDevice(const std::string& device) {
    Close();
    if (auto input = FfmpegInput::OpenDevice(&format_, device); !input)
        return Failure(device + ": " + input.error());
    return SetUp(device);
}

// Needs format_ to be open already. On failure, what was allocated stays in the members until
// Close frees it.
Result<void> FfmpegVideoStream::SetUp(const std::string& path) {
    auto fail = [&path](const std::string& why) { return Failure(path + ": " + why); };
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) return fail("no video track");
    AVStream* s = format_->streams[stream_];
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, s->codecpar) < 0)
        return fail("cannot set up the video decoder");
    codec_->thread_count = 2;
    if (int rc = avcodec_open2(codec_, decoder, nullptr); rc < 0) return fail(AvError(rc));
    width_ = codec_->width;
    height_ = codec_->height;
    // The size check comes before the RGBA frame is allocated, which bounds it: 4096 by 4096 at
    // four bytes a pixel is 64 MiB.
    if (width_ <= 0 || height_ <= 0 || width_ > kMaxSide || height_ > kMaxSide)
        return fail("picture size " + std::to_string(width_) + "x" + std::to_string(height_) +
                    " refused");
    timeBase_ = av_q2d(s->time_base);
    // A track may begin at a nonzero timestamp; a missing one counts as zero.
    startPts_ = s->start_time == AV_NOPTS_VALUE ? 0 : s->start_time;
    // The track's own length is preferred, in its time base: 25600 ticks of 1/12800 are 2 seconds.
    // The container's length is in microseconds, so 2500000 gives 2.5.
    if (s->duration != AV_NOPTS_VALUE && s->duration > 0)
        duration_ = static_cast<double>(s->duration) * timeBase_;
    else if (format_->duration != AV_NOPTS_VALUE)
        duration_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    rgba_ = av_frame_alloc();
    if (!frame_ || !packet_ || !rgba_) return fail("out of memory");
    // The format and size must be set first, as av_frame_get_buffer works out the allocation from
    // them.
    rgba_->format = AV_PIX_FMT_RGBA;
    rgba_->width = width_;
    rgba_->height = height_;
    if (int rc = av_frame_get_buffer(rgba_, 0); rc < 0) return fail(AvError(rc));
    draining_ = false;
    return {};
}

// False covers several cases: the decoder wants more input, has reached its end, reported an
// error, or gave a frame that cannot be used.
bool FfmpegVideoStream::Receive(RgbaImage& out, double& time) {
    if (avcodec_receive_frame(codec_, frame_) < 0) return false;
    if (frame_->width != width_ || frame_->height != height_) {
        av_frame_unref(frame_);
        return false;  // a size change mid-clip is not something our clips do
    }
    // The scaler is reused while the frame's pixel format stays the same. The size does not
    // change, so this is a colour conversion only.
    scale_ = sws_getCachedContext(scale_, width_, height_,
                                  static_cast<AVPixelFormat>(frame_->format), width_, height_,
                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scale_) {
        av_frame_unref(frame_);
        return false;
    }
    // swscale's vector code writes past the row ends of tight buffers, so it fills FFmpeg's
    // padded frame and the rows are copied out.
    sws_scale(scale_, frame_->data, frame_->linesize, 0, height_, rgba_->data, rgba_->linesize);
    out.width = width_;
    out.height = height_;
    out.pixels.resize(out.stride() * static_cast<size_t>(height_));
    // The alignment of 1 packs the rows without padding.
    av_image_copy_to_buffer(out.pixels.data(), static_cast<int>(out.pixels.size()), rgba_->data,
                            rgba_->linesize, AV_PIX_FMT_RGBA, width_, height_, 1);
    long long pts = frame_->best_effort_timestamp;
    // With a start of 1000 and ticks of 1/12800, timestamp 13800 becomes 1.0 second. A frame
    // without a timestamp gets time 0.
    time = pts == AV_NOPTS_VALUE ? 0 : static_cast<double>(pts - startPts_) * timeBase_;
    av_frame_unref(frame_);
    return true;
}

bool FfmpegVideoStream::Next(RgbaImage& out, double& time) {
    if (!codec_) return false;
    for (;;) {
        // The decoder is asked before more is read, since one packet may release several pictures.
        if (Receive(out, time)) return true;
        if (draining_) return false;
        int rc = av_read_frame(format_, packet_);
        // A read error is handled like the end of the input. The empty packet makes the decoder
        // give up the pictures it still holds, and draining_ ends the loop once they are out.
        if (rc < 0) {
            draining_ = true;
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        // Packets of other tracks are dropped, but each one read has to be unreferenced.
        if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }
}

// Lands on a key frame at or before t, so the next pictures may be earlier than asked; the caller
// has to decode on to t. The time is mapped back to ticks: 1.0 second gives 13800 in the example
// above.
void FfmpegVideoStream::Seek(double t) {
    if (!codec_) return;
    auto ts = startPts_ + static_cast<long long>(t / timeBase_);
    av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD);
    // Drops pictures from before the jump and lets a drained decoder take packets again, so
    // draining_ is cleared along with it.
    avcodec_flush_buffers(codec_);
    draining_ = false;
}

}  // namespace wl
