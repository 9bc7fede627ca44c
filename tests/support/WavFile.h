#pragma once
#include <string>
#include <vector>

#include "tests/support/MediaBytes.h"
#include "tests/support/TempDir.h"

namespace wl::test {

// Writes mono 32-bit float samples as a WAV file, so they read back exactly.
inline void WriteWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::string fmt = Le(3, 2) + Le(1, 2) + Le(static_cast<uint64_t>(rate), 4) +
                      Le(static_cast<uint64_t>(rate) * 4, 4) + Le(4, 2) + Le(32, 2);
    std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * 4);
    std::string chunks = Chunk("fmt ", fmt) + Chunk("data", data);
    TempDir::Put(path, "RIFF" + Le(chunks.size() + 4, 4) + "WAVE" + chunks);
}

// Samples that differ from one another, so a test sees which part of a file landed where.
inline std::vector<float> Ramp(size_t count) {
    std::vector<float> s(count);
    for (size_t i = 0; i < count; ++i) s[i] = static_cast<float>(i % 20000 + 1) / 32768.f;
    return s;
}

}  // namespace wl::test
