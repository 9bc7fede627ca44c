/*
 * Converts bytes to Base64 text and back by table lookup in both directions. The decode table is
 * derived from the alphabet at compile time, so the two stay in step. Encode sizes its output once
 * and fills it by index; Decode takes the unpadded groups of four first, then the padded last
 * group, and empties the output on failure.
 */
#include "platform/engine/core/Base64.h"

#include <array>

namespace wl {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xFF;

constexpr std::array<uint8_t, 256> MakeDecodeTable() {
    std::array<uint8_t, 256> t{};
    // Filling first marks '=' and the other characters outside the alphabet as invalid, so the
    // decode loops need one mask test instead of range checks.
    for (auto& v : t) v = kInvalid;
    for (uint8_t i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = i;
    return t;
}
constexpr std::array<uint8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    // Prefilled with '=', so the tail below writes just the characters that carry data and the
    // padding is already in place.
    std::string out(EncodedSize(bytes.size()), '=');
    const uint8_t* p = bytes.data();
    size_t n = bytes.size(), o = 0, i = 0;
    for (; i + 3 <= n; i += 3) {
        uint32_t v = uint32_t(p[i]) << 16 | uint32_t(p[i + 1]) << 8 | p[i + 2];
        out[o++] = kAlphabet[v >> 18];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = kAlphabet[(v >> 6) & 63];
        out[o++] = kAlphabet[v & 63];
    }
    // One or two bytes are left. The single byte 0x4D gives v = 0x4D0000, sextets 19 and 16, and
    // so "TQ==".
    if (size_t rest = n - i) {
        uint32_t v = uint32_t(p[i]) << 16 | (rest == 2 ? uint32_t(p[i + 1]) << 8 : 0);
        out[o++] = kAlphabet[v >> 18];
        out[o++] = kAlphabet[(v >> 12) & 63];
        if (rest == 2) out[o] = kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool Base64::Decode(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    size_t pad = 0;
    // Reading size() - 2 is in range: the text is non-empty and its length is a multiple of four.
    if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    out.reserve(text.size() / 4 * 3);
    // A padded group is kept out of the main loop, where '=' would decode to kInvalid and fail.
    const size_t full = text.size() - (pad ? 4 : 0);
    auto at = [&](size_t i) { return kDecode[static_cast<uint8_t>(text[i])]; };
    for (size_t i = 0; i < full; i += 4) {
        uint8_t a = at(i), b = at(i + 1), c = at(i + 2), d = at(i + 3);
        // Valid values are below 64; kInvalid sets the top bits.
        if ((a | b | c | d) & 0xC0) {
            out.clear();
            return false;
        }
        uint32_t v = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | d;
        out.push_back(uint8_t(v >> 16));
        out.push_back(uint8_t(v >> 8));
        out.push_back(uint8_t(v));
    }
    if (pad) {
        size_t i = full;
        uint8_t a = at(i), b = at(i + 1);
        uint8_t c = pad == 1 ? at(i + 2) : 0;
        // The unused low bits of the last character must be zero.
        bool ok = ((a | b | c) & 0xC0) == 0 && (pad == 2 ? (b & 0x0F) == 0 : (c & 0x03) == 0);
        if (!ok) {
            out.clear();
            return false;
        }
        uint32_t v = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6;
        out.push_back(uint8_t(v >> 16));
        if (pad == 1) out.push_back(uint8_t(v >> 8));
    }
    return true;
}

}  // namespace wl
