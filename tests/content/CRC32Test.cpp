/*
 * Checks the CRC32 class against a second computation that uses no table, and against files of
 * chosen lengths. BitwiseCrc is the reference for single table entries and for the last 1024 bytes
 * of a file, and Pattern makes repeatable file contents. The remaining tests pin which inputs give
 * zero and which bytes of a file count.
 */
#include "content/CRC32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace wl {
namespace {

// Bit-at-a-time form of the same CRC, independent of the table.
uint64_t BitwiseCrc(const std::string& bytes) {
    // Starts at 0 and is not inverted at the end, unlike the common CRC-32. That is why the nine
    // digits give 0x2DFD2D88 here and not the familiar 0xCBF43926.
    uint32_t crc = 0;
    for (unsigned char b : bytes) {
        crc ^= b;
        // The low bit goes first, hence the right shifts. Byte 0x80 is shifted seven times to 1,
        // and the eighth step leaves the polynomial itself, 0xEDB88320.
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc;
}

std::string Pattern(size_t n, unsigned seed) {
    std::string s(n, '\0');
    // The i / 3 term keeps the bytes from repeating every 256. With seed 1 the values at 0, 1 and
    // 3 are 7, 138 and 145.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + seed * 7 + i / 3) & 0xFF);
    return s;
}

TEST(CRC32Test, CheckValueOfTheNineDigits) {
    const std::string digits = "123456789";
    EXPECT_EQ(CRC32::CalculateBlockCRC32(digits.size(),
                                         reinterpret_cast<const uint8_t*>(digits.data())),
              0x2DFD2D88u);
}

TEST(CRC32Test, TableMatchesBitwiseFormForEveryByte) {
    for (int i = 0; i < 256; ++i) {
        const std::string one(1, static_cast<char>(i));
        // With initial value 0, one byte's CRC is exactly its table entry.
        EXPECT_EQ(CRC32::CRC32Value(i), BitwiseCrc(one)) << i;
        EXPECT_LE(CRC32::CRC32Value(i), 0xFFFFFFFFu);
    }
}

TEST(CRC32Test, ZeroCountIsZeroWhateverTheBuffer) {
    const uint8_t junk[4] = {1, 2, 3, 4};
    EXPECT_EQ(CRC32::CalculateBlockCRC32(0, junk), 0u);
    // A null buffer is allowed here because a count of 0 must return before anything is read.
    EXPECT_EQ(CRC32::CalculateBlockCRC32(0, nullptr), 0u);
}

TEST(CRC32Test, MissingFileAndDirectoryGiveZero) {
    test::TempDir dir;
    EXPECT_EQ(CRC32::CalcCRC32(dir / "absent"), 0u);
    EXPECT_EQ(CRC32::CalcCRC32(dir.Path()), 0u);
}

struct FileCase {
    const char* label;
    size_t size;
    bool tooShort;
};

class CRC32FileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(CRC32FileTest, CoversExactlyTheLast1024Bytes) {
    const FileCase& c = GetParam();
    test::TempDir dir;
    const std::string bytes = Pattern(c.size, 3);
    test::TempDir::Put(dir / "story", bytes);
    const uint64_t crc = CRC32::CalcCRC32(dir / "story");
    // 1023 bytes give the kTooShort marker instead of a checksum of what is there. 1024 is the
    // first accepted size, and at 1025 byte 0 is left out.
    if (c.tooShort) {
        EXPECT_EQ(crc, CRC32::kTooShort);
    } else {
        EXPECT_EQ(crc, BitwiseCrc(bytes.substr(bytes.size() - 1024)));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CRC32FileTest,
                         ::testing::Values(FileCase{"empty", 0, true},
                                           FileCase{"one_short", 1023, true},
                                           FileCase{"exact", 1024, false},
                                           FileCase{"one_over", 1025, false},
                                           FileCase{"large", 300000, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CRC32Test, TrailingZerosCollideWithMissingFile) {
    test::TempDir dir;
    // A CRC that starts at 0 stays 0 through zero bytes, so 1024 of them at the end give the same
    // result as a file that cannot be read. The 500 bytes before them do not count.
    test::TempDir::Put(dir / "zeros", Pattern(500, 1) + std::string(1024, '\0'));
    EXPECT_EQ(CRC32::CalcCRC32(dir / "zeros"), CRC32::CalcCRC32(dir / "absent"));
}

TEST(CRC32Test, OnlyTheTailDecides) {
    test::TempDir dir;
    const std::string tail = Pattern(1024, 9);
    test::TempDir::Put(dir / "a", Pattern(4000, 1) + tail);
    test::TempDir::Put(dir / "b", Pattern(17, 2) + tail);
    std::string changedTail = Pattern(4000, 1) + tail;
    // Flips one bit in the first byte that counts, offset 4000 of 5024. A window even one byte
    // shorter would miss it.
    changedTail[changedTail.size() - 1024] ^= 0x01;
    test::TempDir::Put(dir / "c", changedTail);
    EXPECT_EQ(CRC32::CalcCRC32(dir / "a"), CRC32::CalcCRC32(dir / "b"));
    EXPECT_NE(CRC32::CalcCRC32(dir / "a"), CRC32::CalcCRC32(dir / "c"));
}

}  // namespace
}  // namespace wl
