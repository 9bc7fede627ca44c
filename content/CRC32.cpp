/*
 * Checksums the last kBlockSize bytes of a file, using a table built once from the bitwise form of
 * the CRC. The register starts at 0 and is not inverted at the end, so results differ from the
 * usual CRC-32. A path that is not a readable regular file gives 0, a file shorter than the block
 * kTooShort.
 */
#include "content/CRC32.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace wl {

namespace {

const std::array<uint64_t, 256>& Table() {
    static const std::array<uint64_t, 256> table = [] {
        std::array<uint64_t, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = CRC32::CRC32Value(i);
        return t;
    }();
    return table;
}

}  // namespace

uint64_t CRC32::CRC32Value(int i) {
    uint64_t crc = static_cast<uint64_t>(i);
    for (int bit = 0; bit < 8; ++bit) {
        // For 128, seven shifts leave 1 and the eighth step gives 0xEDB88320.
        crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc;
}

uint64_t CRC32::CalculateBlockCRC32(uint64_t ulCount, const uint8_t* ucbuffer) {
    if (ulCount == 0) return 0;
    const auto& table = Table();
    uint64_t crc = 0;
    for (uint64_t k = 0; k < ulCount; ++k) {
        // Table entries fit in 32 bits, so the 64-bit register never exceeds them.
        crc = (crc >> 8) ^ table[(crc ^ ucbuffer[k]) & 0xFF];
    }
    return crc;
}

uint64_t CRC32::CalcCRC32(const std::string& pathName) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pathName, ec)) return 0;
    std::ifstream in(pathName, std::ios::binary);
    if (!in) return 0;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < static_cast<std::streamoff>(kBlockSize)) return kTooShort;
    in.seekg(size - static_cast<std::streamoff>(kBlockSize), std::ios::beg);
    std::array<uint8_t, kBlockSize> block{};
    in.read(reinterpret_cast<char*>(block.data()), kBlockSize);
    if (in.gcount() != static_cast<std::streamsize>(kBlockSize)) return kTooShort;
    return CalculateBlockCRC32(kBlockSize, block.data());
}

}  // namespace wl
