/*
 * Makes video clips from an MP4 file or from bytes in memory, with Mp4Reader doing the parsing.
 * For a file, ReadMovieBoxes hops from one box header to the next and loads just the 'moov' box,
 * so large media data is never read. For memory the whole buffer is parsed and then kept by the
 * clip. Either way a failed parse gives null.
 */
#include "platform/engine/media/VideoClip.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/core/Resources.h"
#include "platform/engine/media/Mp4Reader.h"

namespace wl {

namespace {
// A movie description larger than this is not a video we ship.
constexpr uint64_t kMoovLimit = 64ull << 20;

// The top-level boxes up to and including 'moov', with the media data between them left out.
bool ReadMovieBoxes(const std::string& file, std::string& out) {
    std::error_code ec;
    const uint64_t fileSize = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) return false;
    uint64_t offset = 0;
    while (fileSize - offset >= 8) {
        // Room for the longest header, 16 bytes. Near the end of the file fewer may arrive, so
        // gcount tells NextBox how many are real.
        char head[16] = {};
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(head, sizeof(head));
        std::string_view type;
        uint64_t size = 0, header = 0;
        if (!Mp4Reader::NextBox({head, static_cast<size_t>(in.gcount())}, fileSize - offset, type,
                                size, header))
            return false;
        // A short read of the header sets the fail bit, and the reads after it would fail too.
        // This matters for a small last box.
        in.clear();
        if (type == "moov") {
            // Checked before the allocation, since the size comes from the file.
            if (size > kMoovLimit) return false;
            std::string box(static_cast<size_t>(size), '\0');
            in.seekg(static_cast<std::streamoff>(offset));
            in.read(box.data(), static_cast<std::streamsize>(size));
            if (static_cast<uint64_t>(in.gcount()) != size) return false;
            // The box goes out with its header, because Mp4Reader::Read looks for 'moov' by its
            // type.
            out += box;
            return true;
        }
        offset += size;
    }
    return false;
}
}  // namespace

std::shared_ptr<VideoClip> VideoClip::LoadResource(const std::string& path) {
    return Resources::Load<VideoClip>(path);
}

std::shared_ptr<VideoClip> VideoClip::FromFile(const std::string& fullPath) {
    std::string boxes;
    if (!ReadMovieBoxes(fullPath, boxes)) return nullptr;
    auto clip = std::make_shared<VideoClip>();
    if (!Mp4Reader::Read(boxes, *clip)) return nullptr;
    clip->name = std::filesystem::path(fullPath).stem().string();
    clip->path = fullPath;
    clip->file = fullPath;
    return clip;
}

}  // namespace wl

namespace wl {

std::shared_ptr<VideoClip> VideoClip::FromMemory(
    const std::string& name, std::shared_ptr<const std::vector<uint8_t>> bytes) {
    if (!bytes) return nullptr;
    auto clip = std::make_shared<VideoClip>();
    std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!Mp4Reader::Read(view, *clip)) return nullptr;
    clip->name = std::filesystem::path(name).stem().string();
    clip->path = name;
    // Moved last, as the view used for parsing points into these bytes.
    clip->bytes = std::move(bytes);
    return clip;
}

}  // namespace wl
