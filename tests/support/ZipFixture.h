#pragma once
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/desktop/bundle/ZipWriter.h"

namespace wl::test {

// Real zip bytes written by libzip, then damaged on purpose where a case needs what no writer
// makes: a name libzip would not take, two entries of one name, a header that lies about a
// size, a flipped byte, a cut.
class ZipFixture {
public:
    std::map<std::string, std::string> files;

    std::string Bytes() const {
        auto built = ZipWriter::Build(files);
        if (!built) throw std::runtime_error(built.error());
        return *built;
    }

    // The bytes with entry `placeholder` (written as one) renamed to `name`, a name no writer
    // would take; both are of one length.
    std::string BytesRenaming(const std::string& placeholder, const std::string& name) const {
        std::string b = Bytes();
        Rename(b, placeholder, name);
        return b;
    }

    // Every header's copy of entry name `from` becomes `to` (same length).
    static void Rename(std::string& zip, const std::string& from, const std::string& to) {
        if (from.size() != to.size()) throw std::logic_error("names differ in length");
        size_t hits = 0;
        ForEachHeader(zip, [&](size_t at, size_t nameAt, size_t nameLen, bool) {
            (void)at;
            if (zip.compare(nameAt, nameLen, from) == 0) {
                zip.replace(nameAt, nameLen, to);
                ++hits;
            }
        });
        if (hits != 2) throw std::logic_error("entry " + from + " not found in both headers");
    }

    // Both headers of the entry claim `size` inflated bytes.
    static void ClaimSize(std::string& zip, const std::string& name, uint32_t size) {
        ForEachHeader(zip, [&](size_t at, size_t nameAt, size_t nameLen, bool central) {
            if (zip.compare(nameAt, nameLen, name) == 0) Put32(zip, at + (central ? 24 : 22), size);
        });
    }

    // Where the entry's stored bytes start (after its local header).
    static size_t DataOffset(const std::string& zip, const std::string& name) {
        size_t found = std::string::npos;
        ForEachHeader(zip, [&](size_t at, size_t nameAt, size_t nameLen, bool central) {
            if (!central && zip.compare(nameAt, nameLen, name) == 0)
                found = nameAt + nameLen + Get16(zip, at + 28);
        });
        if (found == std::string::npos) throw std::logic_error("no entry " + name);
        return found;
    }

private:
    static uint32_t Get16(const std::string& z, size_t at) {
        return static_cast<uint8_t>(z[at]) | static_cast<uint8_t>(z[at + 1]) << 8;
    }
    static uint32_t Get32(const std::string& z, size_t at) {
        return Get16(z, at) | Get16(z, at + 2) << 16;
    }
    static void Put32(std::string& z, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) z[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    // Calls f(header offset, name offset, name length, central?) for every local and central
    // header, found by walking the central directory from its end record.
    template <class F>
    static void ForEachHeader(const std::string& z, F&& f) {
        size_t eocd = z.rfind(std::string("PK\x05\x06", 4));
        if (eocd == std::string::npos) throw std::logic_error("no end record");
        const uint32_t count = Get16(z, eocd + 10);
        size_t at = Get32(z, eocd + 16);
        for (uint32_t i = 0; i < count; ++i) {
            const size_t nameLen = Get16(z, at + 28);
            const size_t local = Get32(z, at + 42);
            f(at, at + 46, nameLen, true);
            f(local, local + 30, Get16(z, local + 26), false);
            at += 46 + nameLen + Get16(z, at + 30) + Get16(z, at + 32);
        }
    }
};

}  // namespace wl::test
