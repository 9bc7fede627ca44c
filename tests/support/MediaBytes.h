#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

// Byte builders for hand-made media headers, and the checked-in media fixtures.
namespace wl::test {

inline std::string Be(uint64_t v, int n) {
    std::string s;
    for (int i = n - 1; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}
inline std::string Le(uint64_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}
// An MP4 box: 32-bit size, type, payload.
inline std::string Box(const std::string& type, const std::string& payload) {
    return Be(payload.size() + 8, 4) + type + payload;
}
// A RIFF chunk, padded to an even size.
inline std::string Chunk(const std::string& id, const std::string& payload) {
    std::string c = id + Le(payload.size(), 4) + payload;
    if (payload.size() % 2) c.push_back('\0');
    return c;
}

inline std::string FixturePath(const std::string& name) {
    return std::string(WORDLARK_DEFAULT_ROOT) + "/tests/fixtures/" + name;
}
inline std::string ReadFixture(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace wl::test
