#pragma once
#include <cstdint>
#include <string>

namespace wl {

// Story-file checksum: reflected CRC-32 (0xEDB88320), initial value 0, no final XOR, over the
// last 1024 bytes of a file. The same function publishes the manifest's "Crc" values.
class CRC32 {
public:
    static constexpr uint64_t kTooShort = ~uint64_t{0};
    static constexpr uint64_t kBlockSize = 1024;

    // 0 when the file is missing, all ones when it has fewer than 1024 bytes.
    static uint64_t CalcCRC32(const std::string& pathName);
    static uint64_t CalculateBlockCRC32(uint64_t ulCount, const uint8_t* ucbuffer);
    static uint64_t CRC32Value(int i);
};

}  // namespace wl
