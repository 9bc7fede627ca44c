/*
 * Encodes RGB pictures into an MP4 file at a fixed frame rate. Open builds the muxer, encoder and
 * output file and writes the header; AddBottomUp flips, scales and encodes one picture; Finish
 * flushes the encoder and writes the trailer. Drain carries finished packets from encoder to file
 * for both of the latter. A non-null format_ marks a film as open, and Close releases whatever
 * part of the chain exists. The calls must come in that order, and after Finish a new Open is
 * needed.
 */
#include "platform/desktop/media/FfmpegMp4Writer.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "platform/desktop/media/FfmpegInput.h"

namespace wl {

namespace {
// True means failure, so calls can be chained with || and stop at the first negative code. On
// success error is left untouched.
bool Failed(int code, const char* what, std::string& error) {
    if (code >= 0) return false;
    error = std::string(what) + ": " + FfmpegInput::ErrorText(code);
    return true;
}
}  // namespace

FfmpegMp4Writer::~FfmpegMp4Writer() { Close(); }

// Copes with a half-built writer, as the failure paths in Open rely on it. frames_ is not reset,
// so the count can still be read after Finish.
void FfmpegMp4Writer::Close() {
    sws_freeContext(scale_);
    scale_ = nullptr;
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    av_frame_free(&picture_);
    avcodec_free_context(&codec_);
    if (format_) {
        // The output file is closed through the format context and so must go before it.
        if (format_->pb) avio_closep(&format_->pb);
        avformat_free_context(format_);
        format_ = nullptr;
    }
    // The stream belonged to the format context and was freed with it.
    stream_ = nullptr;
}

bool FfmpegMp4Writer::Open(const std::string& path, int width, int height, int fps,
                           std::string& error) {
    Close();
    frames_ = 0;
    // Clearing the lowest bit rounds down to even, as 4:2:0 colour has one sample for two pixels
    // each way: 1081 becomes 1080, and 1 becomes 0, which the check below refuses.
    width &= ~1;
    height &= ~1;
    if (width <= 0 || height <= 0 || fps <= 0) {
        error = "a film needs a size and a frame rate";
        return false;
    }
    // The encoder's settings and statistics are no news on the app's console.
    if (av_log_get_level() > AV_LOG_WARNING) av_log_set_level(AV_LOG_WARNING);
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) {
        error = "no H.264 or MPEG-4 encoder in this FFmpeg";
        return false;
    }
    if (Failed(avformat_alloc_output_context2(&format_, nullptr, "mp4", nullptr),
               "MP4 output", error))
        return false;
    stream_ = avformat_new_stream(format_, nullptr);
    codec_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!stream_ || !codec_ || !frame_ || !packet_) {
        error = "out of memory";
        Close();
        return false;
    }
    codec_->width = width;
    codec_->height = height;
    codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so the frame number serves as the timestamp: at 30 fps, frame 45 is
    // shown at 1.5 seconds.
    codec_->time_base = AVRational{1, fps};
    codec_->framerate = AVRational{fps, 1};
    // At most two seconds lie between key frames.
    codec_->gop_size = fps * 2;
    // Two threads: the film is written beside the app's own frame, on a shared machine.
    codec_->thread_count = 2;
    // MP4 keeps the codec's setup data in the file header instead of in the packets. The encoder
    // has to know this before it is opened.
    if (format_->oformat->flags & AVFMT_GLOBALHEADER)
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (codec->id == AV_CODEC_ID_H264) {
        av_opt_set(codec_->priv_data, "preset", "veryfast", 0);
        av_opt_set(codec_->priv_data, "crf", "26", 0);
    } else {
        codec_->bit_rate = 2000000;
    }
    // The parameters are copied after the encoder opens, because only then is its setup data
    // filled in.
    if (Failed(avcodec_open2(codec_, codec, nullptr), "encoder", error) ||
        Failed(avcodec_parameters_from_context(stream_->codecpar, codec_), "stream", error)) {
        Close();
        return false;
    }
    // Only a wish: writing the header may choose another time base, which is why Drain rescales
    // each packet.
    stream_->time_base = codec_->time_base;
    frame_->format = codec_->pix_fmt;
    frame_->width = width;
    frame_->height = height;
    // "file:" keeps a path that looks like a URL a path.
    if (Failed(av_frame_get_buffer(frame_, 0), "frame", error) ||
        Failed(avio_open(&format_->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE), path.c_str(),
               error) ||
        Failed(avformat_write_header(format_, nullptr), "MP4 header", error)) {
        Close();
        return false;
    }
    return true;
}

bool FfmpegMp4Writer::AddBottomUp(const uint8_t* rgb, int width, int height,
                                  std::string& error) {
    if (!format_) {
        error = "no film is open";
        return false;
    }
    // The scaler and the upright picture are kept between calls and rebuilt only when the incoming
    // size changes; the film's size stays fixed.
    if (!scale_ || width != scaleFromW_ || height != scaleFromH_) {
        sws_freeContext(scale_);
        av_frame_free(&picture_);
        scale_ = sws_getContext(width, height, AV_PIX_FMT_RGB24, codec_->width, codec_->height,
                                AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        picture_ = av_frame_alloc();
        scaleFromW_ = width;
        scaleFromH_ = height;
        if (picture_) {
            picture_->format = AV_PIX_FMT_RGB24;
            picture_->width = width;
            picture_->height = height;
        }
        if (!scale_ || !picture_ || av_frame_get_buffer(picture_, 0) < 0) {
            // Made afresh on the next picture.
            sws_freeContext(scale_);
            scale_ = nullptr;
            error = "no scaler for this picture size";
            return false;
        }
    }
    // Rows copied top first into FFmpeg's own buffer: the scaler reads a little past a row's
    // end, which the caller's picture need not allow.
    const size_t row = size_t(width) * 3;
    // With three rows, row 0 is taken from source row 2 and row 2 from source row 0. The source is
    // tightly packed, while FFmpeg's rows are linesize apart.
    for (int y = 0; y < height; ++y)
        std::memcpy(picture_->data[0] + size_t(y) * picture_->linesize[0],
                    rgb + size_t(height - 1 - y) * row, row);
    // The encoder may still hold a reference to the previous picture's buffer; this gives the
    // frame a fresh one in that case, so the scaler does not overwrite it.
    if (Failed(av_frame_make_writable(frame_), "frame", error)) return false;
    sws_scale(scale_, picture_->data, picture_->linesize, 0, height, frame_->data,
              frame_->linesize);
    frame_->pts = frames_++;
    if (Failed(avcodec_send_frame(codec_, frame_), "encode", error)) return false;
    return Drain(false, error);
}

// Takes packets until the encoder has no more, which may be none at all for a given frame, since
// encoders hold pictures back.
bool FfmpegMp4Writer::Drain(bool flushing, std::string& error) {
    for (;;) {
        int got = avcodec_receive_packet(codec_, packet_);
        // Wanting more input is the normal stop between frames. When flushing, only the end of the
        // stream counts as success.
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return !flushing || got == AVERROR_EOF;
        if (Failed(got, "encode", error)) return false;
        av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        int wrote = av_interleaved_write_frame(format_, packet_);
        av_packet_unref(packet_);
        if (Failed(wrote, "write", error)) return false;
    }
}

// A null frame tells the encoder that no more will come. The trailer follows the last packet and
// needs the file still open, so Close runs last, and it runs on failure too.
bool FfmpegMp4Writer::Finish(std::string& error) {
    if (!format_) {
        error = "no film is open";
        return false;
    }
    bool ok = !Failed(avcodec_send_frame(codec_, nullptr), "encode", error) &&
              Drain(true, error) &&
              !Failed(av_write_trailer(format_), "MP4 index", error);
    Close();
    return ok;
}

}  // namespace wl
