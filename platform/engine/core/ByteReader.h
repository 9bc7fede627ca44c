/*
 * Walks a borrowed buffer with a single cursor that moves after a check against remaining(). The
 * integer reads share Read, which assembles the value byte by byte and so works at unaligned
 * positions and on either host byte order. The buffer must outlive the reader and the views that
 * Bytes hands out.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wl {

// Bounds-checked reads from a byte buffer. A read past the end returns 0 and leaves the
// reader failed, so parsers of outside files check ok() once instead of every offset.
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    size_t pos() const { return pos_; }
    size_t size() const { return data_.size(); }
    size_t remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
    bool ok() const { return ok_; }

    bool Skip(uint64_t n) {
        // Comparing with what is left, instead of adding n to pos_, keeps a huge 64-bit length
        // from wrapping round.
        if (n > remaining()) return Fail();
        pos_ += static_cast<size_t>(n);
        return true;
    }
    std::string_view Bytes(uint64_t n) {
        if (n > remaining()) {
            Fail();
            return {};
        }
        auto out = data_.substr(pos_, static_cast<size_t>(n));
        pos_ += static_cast<size_t>(n);
        return out;
    }
    uint8_t U8() { return static_cast<uint8_t>(Read(1, true)); }
    uint16_t U16BE() { return static_cast<uint16_t>(Read(2, true)); }
    uint32_t U32BE() { return static_cast<uint32_t>(Read(4, true)); }
    uint64_t U64BE() { return Read(8, true); }
    uint16_t U16LE() { return static_cast<uint16_t>(Read(2, false)); }
    uint32_t U32LE() { return static_cast<uint32_t>(Read(4, false)); }

private:
    // Jumping to the end makes later non-empty reads fail too. Zero-length ones still succeed, but
    // ok_ stays false.
    bool Fail() {
        ok_ = false;
        pos_ = data_.size();
        return false;
    }
    uint64_t Read(size_t n, bool bigEndian) {
        if (n > remaining()) {
            Fail();
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) {
            uint64_t b = static_cast<uint8_t>(data_[pos_ + i]);
            // The bytes 12 34 (hex) become 0x1234 big-endian and 0x3412 little-endian.
            v |= bigEndian ? b << (8 * (n - 1 - i)) : b << (8 * i);
        }
        pos_ += n;
        return v;
    }
    std::string_view data_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace wl
