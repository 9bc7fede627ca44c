/*
 * Decodes the sound track of a file or memory block into interleaved floats at a chosen rate and
 * channel count. Open builds the chain of demuxer, decoder and resampler, and each DecodeSome call
 * then pushes packets through it until one decoded frame comes out. At the end of input the
 * decoder is drained first and the resampler after it, so no delayed sound is lost.
 */
#include "platform/desktop/media/FfmpegAudioStream.h"

#include "platform/desktop/media/FfmpegInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>

namespace wl {

namespace {
// Room past the samples asked for: FFmpeg's vector code may write a little beyond them.
constexpr int kSlack = 32;
}  // namespace

FfmpegAudioStream::~FfmpegAudioStream() { Close(); }

// The FFmpeg free functions accept null and reset the pointers, so this also suits a stream that
// was never opened or whose Open stopped halfway.
void FfmpegAudioStream::Close() {
    swr_free(&resample_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    FfmpegInput::Close(&format_);
}

Result<void> FfmpegAudioStream::Open(const std::string& path, int rate, int channels,
                                     std::shared_ptr<const std::vector<uint8_t>> bytes) {
    Close();
    rate_ = rate;
    channels_ = channels;
    draining_ = done_ = false;
    auto fail = [&path](const char* why) { return Failure(path + ": " + why); };
    auto input = bytes ? FfmpegInput::OpenMemory(&format_, std::move(bytes))
                       : FfmpegInput::Open(&format_, path);
    if (!input) return fail("cannot be read");
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) return fail("no sound track");
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar) < 0 ||
        avcodec_open2(codec_, decoder, nullptr) < 0)
        return fail("cannot set up the sound decoder");
    // Only a channel count is given, so FFmpeg's default layout for it is used: 2 means stereo.
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    int rc =
        swr_alloc_set_opts2(&resample_, &outLayout, AV_SAMPLE_FMT_FLT, rate, &codec_->ch_layout,
                            codec_->sample_fmt, codec_->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&outLayout);
    if (rc < 0 || swr_init(resample_) < 0) return fail("cannot convert its sound");
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !packet_) return fail("out of memory");
    return {};
}

// Takes at most one frame from the decoder and appends it to out. False means that the decoder has
// nothing to give now; true does not promise new samples, since the resampler may hold them back.
bool FfmpegAudioStream::Convert(std::vector<float>& out) {
    if (avcodec_receive_frame(codec_, frame_) < 0) return false;
    // This is an upper bound that includes samples held from earlier frames. A frame of 1024 at
    // 48000 Hz makes about 941 at 44100, and out is cut to the real number afterwards.
    int room = swr_get_out_samples(resample_, frame_->nb_samples);
    if (room > 0) {
        size_t at = out.size();
        out.resize(at + static_cast<size_t>(room + kSlack) * static_cast<size_t>(channels_));
        auto* dst = reinterpret_cast<uint8_t*>(out.data() + at);
        int made =
            swr_convert(resample_, &dst, room, const_cast<const uint8_t**>(frame_->extended_data),
                        frame_->nb_samples);
        // A negative result is an error and counts as zero, which puts out back to its earlier
        // length.
        out.resize(at + static_cast<size_t>(std::max(made, 0)) * static_cast<size_t>(channels_));
    }
    av_frame_unref(frame_);
    return true;
}

// The call that reaches the end returns false but may still have appended the resampler's last
// samples, so the caller must use out in that case too.
bool FfmpegAudioStream::DecodeSome(std::vector<float>& out) {
    if (!codec_ || done_) return false;
    for (;;) {
        // Emptying the decoder before each send matters, because it can refuse a packet while
        // finished frames are waiting.
        if (Convert(out)) return true;
        if (draining_) {
            // What the resampler still holds back.
            int room = swr_get_out_samples(resample_, 0);
            if (room > 0) {
                size_t at = out.size();
                out.resize(at +
                           static_cast<size_t>(room + kSlack) * static_cast<size_t>(channels_));
                auto* dst = reinterpret_cast<uint8_t*>(out.data() + at);
                // Null input asks the resampler to flush what it has buffered.
                int made = swr_convert(resample_, &dst, room, nullptr, 0);
                out.resize(at +
                           static_cast<size_t>(std::max(made, 0)) * static_cast<size_t>(channels_));
            }
            done_ = true;
            return false;
        }
        if (av_read_frame(format_, packet_) < 0) {
            draining_ = true;
            // A null packet starts draining: the decoder then gives up its delayed frames, one for
            // each later Convert. A read error is handled in the same way as the end of the file.
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
        // Each packet read is released, including those of other streams, before the next read
        // reuses it.
        av_packet_unref(packet_);
    }
}

}  // namespace wl
