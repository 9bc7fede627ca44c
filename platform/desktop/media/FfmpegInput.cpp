/*
 * Opens FFmpeg inputs from a file, from bytes in memory or from a V4L2 device, and ends each
 * successful open with the same stream probe. File and memory inputs are forced onto the MP4
 * reader with the same options. A memory input adds its own read and seek callbacks, whose state
 * hangs on the AVIOContext and must be released apart from the format context. Close tells the two
 * kinds apart by the custom I/O flag, so inputs opened here should be closed through it.
 */
#include "platform/desktop/media/FfmpegInput.h"

#include <algorithm>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mem.h>
}

namespace wl {

namespace {
// 65536 bytes, used both to allocate the I/O buffer and to tell FFmpeg its size; the two must
// agree.
constexpr int kReadBuffer = 1 << 16;

// What a memory input reads from; the AVIOContext's opaque.
struct MemoryReader {
    // Shared ownership keeps the bytes alive for as long as FFmpeg may read them.
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    int64_t pos = 0;
};

// Hands out at most what is left: 100000 bytes asked for in pieces of 65536 come as 65536, then
// 34464, then AVERROR_EOF. The end needs that code because FFmpeg does not take a zero return as
// end of file.
int ReadFromMemory(void* opaque, uint8_t* buf, int size) {
    auto* r = static_cast<MemoryReader*>(opaque);
    const auto total = static_cast<int64_t>(r->bytes->size());
    if (r->pos >= total) return AVERROR_EOF;
    const int n = static_cast<int>(std::min<int64_t>(size, total - r->pos));
    std::memcpy(buf, r->bytes->data() + r->pos, static_cast<size_t>(n));
    r->pos += n;
    return n;
}

int64_t SeekInMemory(void* opaque, int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(opaque);
    const auto total = static_cast<int64_t>(r->bytes->size());
    // A size query, not a move: pos stays where it is.
    if (whence & AVSEEK_SIZE) return total;
    int64_t to = offset;
    switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: break;
        case SEEK_CUR: to = r->pos + offset; break;
        case SEEK_END: to = total + offset; break;
        default: return AVERROR(EINVAL);
    }
    // A position equal to the size is allowed, and the next read there answers end of file. A
    // refused seek leaves pos unchanged.
    if (to < 0 || to > total) return AVERROR(EINVAL);
    r->pos = to;
    return to;
}

// The readers and their options: the mp4 family only, local files only.
AVDictionary* Mp4OnlyOptions() {
    // The caller frees the dictionary, also after the open, because avformat_open_input leaves the
    // entries it did not use in it.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
    return options;
}

// The order matters: the reader and the buffer are reached through the context, so the context
// goes last. The buffer is taken from the context because FFmpeg may have replaced the one first
// allocated, and avio_context_free does not free it.
void FreeMemoryReader(AVIOContext** io) {
    if (!*io) return;
    delete static_cast<MemoryReader*>((*io)->opaque);
    av_freep(&(*io)->buffer);
    avio_context_free(io);
}

// After avformat_open_input answered rc: the streams are looked at, or the input is closed.
Result<void> ProbeOpened(AVFormatContext** format, int rc) {
    // Nothing to close here: a failed avformat_open_input has already freed the context and set
    // the pointer to null.
    if (rc < 0) return Failure(FfmpegInput::ErrorText(rc));
    rc = avformat_find_stream_info(*format, nullptr);
    if (rc < 0) {
        FfmpegInput::Close(format);
        return Failure(FfmpegInput::ErrorText(rc));
    }
    return {};
}
}  // namespace

Result<void> FfmpegInput::Open(AVFormatContext** format, const std::string& path) {
    const AVInputFormat* mp4 = av_find_input_format("mp4");
    AVDictionary* options = Mp4OnlyOptions();
    // The file must be an MP4 on its face, so the QuickTime reader sees only what it knows.
    const int rc = avformat_open_input(format, path.c_str(), mp4, &options);
    av_dict_free(&options);
    return ProbeOpened(format, rc);
}

Result<void> FfmpegInput::OpenMemory(AVFormatContext** format,
                                     std::shared_ptr<const std::vector<uint8_t>> bytes) {
    if (!bytes || bytes->empty()) return Failure("no bytes");
    auto* buffer = static_cast<unsigned char*>(av_malloc(kReadBuffer));
    if (!buffer) return Failure("out of memory");
    auto* reader = new MemoryReader{std::move(bytes), 0};
    AVIOContext* io =
        avio_alloc_context(buffer, kReadBuffer, 0, reader, ReadFromMemory, nullptr, SeekInMemory);
    // Without a context to own them, the buffer and the reader still have to be freed one by one.
    if (!io) {
        av_free(buffer);
        delete reader;
        return Failure("out of memory");
    }
    *format = avformat_alloc_context();
    if (!*format) {
        FreeMemoryReader(&io);
        return Failure("out of memory");
    }
    (*format)->pb = io;
    (*format)->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary* options = Mp4OnlyOptions();
    const int rc = avformat_open_input(format, nullptr, av_find_input_format("mp4"), &options);
    av_dict_free(&options);
    if (rc < 0) {
        // A failed open frees the context but never a reader it was given.
        FreeMemoryReader(&io);
        return Failure(ErrorText(rc));
    }
    return ProbeOpened(format, rc);
}

void FfmpegInput::Close(AVFormatContext** format) {
    if (!*format) return;
    // The I/O context is fetched first, since closing frees the format context but leaves custom
    // I/O to its owner.
    AVIOContext* io = ((*format)->flags & AVFMT_FLAG_CUSTOM_IO) ? (*format)->pb : nullptr;
    avformat_close_input(format);
    FreeMemoryReader(&io);
}

Result<void> FfmpegInput::OpenDevice(AVFormatContext** format, const std::string& device) {
    static std::once_flag registered;
    // Device readers are found by name only after this registration, which is done once per
    // process.
    std::call_once(registered, [] { avdevice_register_all(); });
    const AVInputFormat* v4l2 = av_find_input_format("video4linux2");
    if (!v4l2) return Failure("this FFmpeg has no V4L2 input");
    return ProbeOpened(format, avformat_open_input(format, device.c_str(), v4l2, nullptr));
}

std::string FfmpegInput::ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace wl
