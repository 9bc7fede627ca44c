/*
 * Checks the Base64 encoder and its strict decoder against known pairs, all 256 byte values and
 * random data of chosen lengths. Texts that are not in canonical form must be refused and leave
 * the output empty.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/engine/core/Base64.h"

namespace wl {
namespace {

// Building from iterators keeps zero bytes, which a C string would cut off.
std::string BytesAsText(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// The test vectors of RFC 4648, section 10.
TEST(Base64Test, RfcVectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        std::vector<uint8_t> out;
        ASSERT_TRUE(Base64::Decode(encoded, out)) << encoded;
        EXPECT_EQ(BytesAsText(out), plain);
    }
}

TEST(Base64Test, EveryByteValueAndTheUpperAlphabet) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = uint8_t(i);
    std::string text = Base64::Encode(all);
    // 256 bytes make 85 groups of three with one byte left over, so 86 groups of four characters,
    // 344 in all.
    EXPECT_EQ(text.size(), Base64::EncodedSize(256));
    EXPECT_EQ(text.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // The last whole group, FC FD FE, gives "/P3+", and the single FF left over gives "/w==".
    EXPECT_EQ(text.substr(text.size() - 8), "/P3+/w==");
    std::vector<uint8_t> back;
    ASSERT_TRUE(Base64::Decode(text, back));
    EXPECT_EQ(back, all);
    // The two characters where the URL-safe alphabet differs.
    EXPECT_EQ(Base64::Encode(std::string_view("\xfb\xff", 2)), "+/8=");
}

TEST(Base64Test, RandomRoundTripsHaveNoLineBreaks) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    // 1, 2 and 3 cover each padding length. 57 bytes encode to exactly 76 characters, the line
    // length of MIME, and 58 go just past it.
    for (size_t n : {1u, 2u, 3u, 57u, 58u, 76u, 77u, 1000u, 65536u}) {
        std::vector<uint8_t> bytes(n);
        for (auto& b : bytes) b = uint8_t(rng());
        std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        std::vector<uint8_t> back;
        ASSERT_TRUE(Base64::Decode(text, back));
        EXPECT_EQ(back, bytes);
    }
}

TEST(Base64Test, RejectsWhatIsNotCanonical) {
    const char* bad[] = {
        "Zg",        // no padding
        "Zg=",       // length not a multiple of four
        "Zh==",      // pad bits set
        "Zm9=",      // pad bits set (one "=")
        "Z===",      // three pad characters
        "====",      // padding only
        "Zg==Zg==",  // padding inside
        "Zm9v\n",    // line break
        "Zm 9v",     // space
        "Zm-v",      // URL-safe alphabet
        "Zm_v",
        "Zm9\x80",   // byte above ASCII
    };
    for (const char* b : bad) {
        // Filled beforehand, so that the check below proves a failed decode clears old content.
        std::vector<uint8_t> out = {1, 2, 3};
        EXPECT_FALSE(Base64::Decode(b, out)) << b;
        EXPECT_TRUE(out.empty()) << b;
    }
    std::vector<uint8_t> out;
    // The explicit length keeps the NUL and what follows it. Without it the text would end after
    // "Zm" and be refused for its length instead.
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm\0v", 4), out));
}

}  // namespace
}  // namespace wl
