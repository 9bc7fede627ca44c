/*
 * Splits a binary glTF into views of its JSON and BIN chunks, checking each offset against the
 * length in the header before using it. Nothing is copied, so the caller's bytes must outlive the
 * returned chunks.
 */
#include "platform/engine/model/GltfGlb.h"

#include <cstring>
#include <string>

namespace wl {

namespace {

constexpr uint32_t kJson = 0x4E4F534A, kBin = 0x004E4942;

// Put together byte by byte, so neither the host's byte order nor the alignment of p matters.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

bool GltfGlb::IsGlb(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
}

Result<GltfGlb::Chunks> GltfGlb::Split(std::span<const uint8_t> bytes) {
    // 20 bytes are the 12-byte file header plus the length and type of the first chunk.
    if (!IsGlb(bytes) || bytes.size() < 20) return Failure("binary glTF: shorter than its header");
    if (Le32(&bytes[4]) != 2)
        return Failure("binary glTF: version " + std::to_string(Le32(&bytes[4])) + ", not 2");
    // Held in 64 bits so that sums such as 20 + jsonLength cannot wrap. Bytes after the stated
    // length are left out of the result.
    const uint64_t length = Le32(&bytes[8]);
    if (length > bytes.size())
        return Failure("binary glTF: truncated (the header says " + std::to_string(length) +
                       " bytes, the file has " + std::to_string(bytes.size()) + ")");
    const uint64_t jsonLength = Le32(&bytes[12]);
    if (Le32(&bytes[16]) != kJson) return Failure("binary glTF: the first chunk is not JSON");
    if (jsonLength == 0 || 20 + jsonLength > length)
        return Failure("binary glTF: the JSON chunk passes the end of the file");
    Chunks out;
    out.file = bytes.first(static_cast<size_t>(length));
    out.json = std::string_view(reinterpret_cast<const char*>(&bytes[20]),
                                static_cast<size_t>(jsonLength));
    // With 100 bytes of JSON the next chunk starts at 120; a file length of 120 then means there
    // is no BIN chunk.
    const uint64_t bin = 20 + jsonLength;
    if (bin == length) return out;
    if (bin % 4 != 0)
        return Failure("binary glTF: the JSON chunk does not end on a 4-byte boundary");
    if (bin + 8 > length) return Failure("binary glTF: a chunk header passes the end of the file");
    const uint64_t binLength = Le32(&bytes[bin]);
    if (Le32(&bytes[bin + 4]) != kBin) return Failure("binary glTF: the second chunk is not BIN");
    // The 8 bytes are the chunk's own length and type, which binLength does not count.
    if (bin + 8 + binLength > length)
        return Failure("binary glTF: the BIN chunk passes the end of the file");
    if (binLength < 4 || binLength % 4 != 0)
        return Failure("binary glTF: the BIN chunk's length is not a positive multiple of 4");
    out.bin = bytes.subspan(static_cast<size_t>(bin + 8), static_cast<size_t>(binLength));
    return out;
}

}  // namespace wl
