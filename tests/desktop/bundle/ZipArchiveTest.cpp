/*
 * Runs the zip reader over sound and damaged archives, and checks the writer's output with libzip.
 * Fixture archives are built in memory, and some are then patched byte by byte to hold what an
 * honest packer would not write. Damaged ones pass through open, listing and reading in that
 * order, and the prefix of the first message tells which stage refused them. Two further tests
 * cover reading without a listing and opening paths on disk. All payloads are computed, so each
 * run sees the same bytes.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <functional>

#include "platform/desktop/bundle/ZipArchive.h"
#include "platform/desktop/bundle/ZipWriter.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipFixture.h"

namespace wl::test {
namespace {

std::string Zeros(size_t n) { return std::string(n, '\0'); }

// Bytes that deflate does not shrink, so entries have a ratio of about 1.
std::string Noise(size_t n, uint32_t seed = 7) {
    // A linear congruential generator: the unsigned product wraps around, which is well defined,
    // and the top byte is taken because the low bits of such a generator repeat after short
    // periods. The fixed seed makes every call with the same length return the same bytes.
    std::string s(n, '\0');
    for (auto& c : s) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return s;
}

// A zip of one entry called `name`, written under a placeholder of its length.
std::string OneEntryNamed(const std::string& placeholder, const std::string& name) {
    ZipFixture z;
    z.files = {{placeholder, "x"}};
    // The two names must have equal length, as "xetc/passwd" and "/etc/passwd" do with 11 bytes
    // each: a zip stores name lengths and offsets, which a longer or shorter name would put out of
    // step.
    return z.BytesRenaming(placeholder, name);
}

// Opens, lists, and reads every file entry: the first problem met, or "" when all is well.
std::string FirstProblem(const std::string& zip, const ArchiveLimits& limits = {}) {
    auto opened = ZipArchive::OpenBytes(zip, limits);
    if (!opened) return "open: " + opened.error();
    // Only a reference: the archive belongs to `opened`, which must stay in scope while `a` is
    // used.
    Archive& a = **opened;
    auto listing = a.ListingProblems();
    if (!listing.empty()) return "list: " + listing[0];
    for (size_t i = 0; i < a.entries().size(); ++i) {
        if (a.entries()[i].directory()) continue;
        auto read = a.Read(i);
        if (!read) return "read: " + read.error();
    }
    return "";
}

TEST(ZipArchiveTest, EntriesReadBackExactly) {
    ZipFixture z;
    // Covers an empty entry, noise, a long run of zeros and a directory. The zeros show that the
    // default limits accept 300000 highly compressible bytes, unlike the 16 MiB entries in the
    // tests below.
    z.files = {{"bundle.json", "{\"a\": 1}"},
               {"media/empty.wav", ""},
               {"media/noise.png", Noise(70000)},
               {"media/zeros.bin", Zeros(300000)},
               {"media/", ""}};
    auto opened = ZipArchive::OpenBytes(z.Bytes(), {});
    ASSERT_TRUE(opened) << opened.error();
    Archive& a = **opened;
    EXPECT_TRUE(a.ListingProblems().empty());
    ASSERT_EQ(a.entries().size(), 5u);
    for (const auto& [name, bytes] : z.files) {
        SCOPED_TRACE(name);
        // The index is signed because -1 means "no such file". It has to be checked before the
        // cast to size_t, which would turn -1 into a huge index.
        int64_t i = a.Find(name);
        if (name.back() == '/') {
            EXPECT_EQ(i, -1) << "directories are not files";
            continue;
        }
        ASSERT_GE(i, 0);
        auto read = a.Read(static_cast<size_t>(i));
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
    }
    // The count adds up over all reads: 8 bytes of JSON, nothing for the empty file, then the
    // noise and the zeros, 378008 in all.
    EXPECT_EQ(a.bytesRead(), 8u + 70000u + 300000u);
}

// Each damage the reader must refuse, with the words its error says. The archive is opened,
// listed and read as a bundle load does; no case may crash, hang or read past its limits.
TEST(ZipArchiveTest, DamagedArchivesAreRefusedWithTheReason) {
    // `make` is a function, so an archive is built only when its case runs. `expected` is a part
    // of the message; where it starts with "open:", "list:" or "read:" it also fixes the stage
    // that must refuse.
    struct Case {
        const char* what;
        std::function<std::string()> make;
        ArchiveLimits limits;
        const char* expected;
    };
    // Each of these sets lowers a single limit and leaves the others at their defaults, so a case
    // trips over the limit it is about.
    ArchiveLimits small;
    small.maxEntryBytes = 1000;
    ArchiveLimits smallTotal;
    smallTotal.maxTotalBytes = 1500;
    ArchiveLimits fewEntries;
    fewEntries.maxEntries = 2;
    const std::vector<Case> cases = {
        {"absolute name",
         [] { return OneEntryNamed("xetc/passwd", "/etc/passwd"); },
         {},
         "list: entry '/etc/passwd': name is an absolute path"},
        {"drive letter",
         [] { return OneEntryNamed("C_x.png", "C:x.png"); },
         {},
         "name is an absolute path"},
        {"parent part",
         [] { return OneEntryNamed("aa/evil.txt", "../evil.txt"); },
         {},
         "list: entry '../evil.txt': name holds \"..\""},
        {"backslash",
         [] { return OneEntryNamed("media/a.png", "media\\a.png"); },
         {},
         "name holds a backslash"},
        {"control character",
         [] { return OneEntryNamed("ab.png", "a\n.png"); },
         {},
         "entry 'a\\x0a.png': name is not printable UTF-8"},
        {"dot part",
         [] {
             ZipFixture z;
             z.files = {{"./a.png", "x"}};
             return z.Bytes();
         },
         {},
         "name has an empty or \".\" part"},
        {"name twice",
         [] {
             ZipFixture z;
             // The entries are written under different names and made equal afterwards in the
             // finished bytes. Both names are five characters long, so nothing else in the archive
             // moves.
             z.files = {{"a.wav", "one"}, {"b.wav", "two"}};
             std::string b = z.Bytes();
             ZipFixture::Rename(b, "b.wav", "a.wav");
             return b;
         },
         {},
         "open: not a readable zip archive (two entries share a name)"},
        {"too many entries",
         [] {
             ZipFixture z;
             z.files = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
             return z.Bytes();
         },
         fewEntries, "open: 3 entries, more than 2"},
        {"entry over the limit",
         [] {
             ZipFixture z;
             z.files = {{"big.bin", Noise(2000)}};
             return z.Bytes();
         },
         small, "list: entry 'big.bin': 2000 bytes, more than 1000"},
        {"entries over the total",
         [] {
             ZipFixture z;
             // Neither entry is too big alone; only the sum, 800 + 800 = 1600, passes the limit of
             // 1500.
             z.files = {{"a.bin", Noise(800)}, {"b.bin", Noise(800)}};
             return z.Bytes();
         },
         smallTotal, "list: entries hold 1600 bytes, more than 1500"},
        {"zip bomb",
         [] {
             ZipFixture z;
             // 16 << 20 is the 16777216 in the expected text. That text ends before the compressed
             // size, which depends on the deflate implementation.
             z.files = {{"bomb.bin", Zeros(16 << 20)}};
             return z.Bytes();
         },
         {},
         "list: entry 'bomb.bin': inflates 16777216 bytes from"},
        // The header claims a harmless size; the real bytes pass it and reading stops there.
        {"zip bomb behind a lying header",
         [] {
             ZipFixture z;
             z.files = {{"bomb.bin", Zeros(16 << 20)}};
             std::string b = z.Bytes();
             ZipFixture::ClaimSize(b, "bomb.bin", 4096);
             return b;
         },
         {},
         "bomb.bin': inflates past the 4096 bytes its header claims"},
        {"header claims more than there is",
         [] {
             ZipFixture z;
             z.files = {{"a.txt", Noise(100)}};
             std::string b = z.Bytes();
             ZipFixture::ClaimSize(b, "a.txt", 5000);
             return b;
         },
         {},
         "read: entry 'a.txt'"},
        {"truncated file",
         [] {
             ZipFixture z;
             z.files = {{"bundle.json", "{}"}, {"a.png", Noise(5000)}};
             std::string b = z.Bytes();
             // The end record of a zip without a comment takes 22 bytes, so losing the last 30
             // removes it and part of the central directory before it.
             return b.substr(0, b.size() - 30);
         },
         {},
         "open: not a readable zip archive"},
        {"cut in the middle",
         [] {
             ZipFixture z;
             z.files = {{"bundle.json", "{}"}, {"a.png", Noise(5000)}};
             // The noise alone takes about 5000 bytes, so a cut at 2600 falls inside its data and
             // the central directory behind it is gone.
             return z.Bytes().substr(0, 2600);
         },
         {},
         "open: not a readable zip archive"},
        {"damaged deflate data",
         [] {
             ZipFixture z;
             // The long run of one letter makes the entry worth deflating, so there is a
             // compressed stream to damage.
             z.files = {{"a.txt", std::string(20000, 'a') + Noise(2000)}};
             std::string b = z.Bytes();
             size_t at = ZipFixture::DataOffset(b, "a.txt");
             // Deflate reads a block header from the lowest three bits. In 0xFF they are all set,
             // which gives block type 3, a reserved value that no inflater accepts.
             for (size_t i = 0; i < 16; ++i) b[at + i] = static_cast<char>(0xFF);
             return b;
         },
         {},
         "read: entry 'a.txt'"},
        {"checksum mismatch",
         [] {
             ZipFixture z;
             z.files = {{"a.png", Noise(3000)}};  // stored: bytes as they are
             std::string b = z.Bytes();
             // XOR with a nonzero value changes the byte whatever it was. Stored data has no
             // structure to break, so only the checksum can notice.
             b[ZipFixture::DataOffset(b, "a.png") + 1000] ^= 0x55;
             return b;
         },
         {},
         "read: entry 'a.png': CRC error"},
        {"not a zip", [] { return Noise(4000); }, {}, "open: not a readable zip archive"},
        {"empty file", [] { return std::string(); }, {}, "open: empty file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem = FirstProblem(c.make(), c.limits);
        // An archive that passes all stages gives "", which contains none of the expected texts,
        // so wrongly accepting one fails here too.
        EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
    }
}

// The reader's own limit holds even for an archive whose listing nobody checked.
TEST(ZipArchiveTest, ReadingStopsAtTheBombRatioWhateverTheListing) {
    ZipFixture z;
    z.files = {{"bomb.bin", Zeros(16 << 20)}};
    auto opened = ZipArchive::OpenBytes(z.Bytes(), {});
    ASSERT_TRUE(opened);
    auto read = (**opened).Read(0);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("a zip bomb"), std::string::npos) << read.error();
    const Archive::Entry& e = (**opened).entries()[0];
    const ArchiveLimits limits;
    // The cap is the larger of the fixed floor and the compressed size times the ratio; the 65536
    // on top is leeway for output counted before the reader stops.
    EXPECT_LE((**opened).bytesRead(),
              std::max(limits.ratioFloorBytes, e.compressedSize * limits.maxRatio) + 65536u)
        << "stopped at the cap, not at the claimed " << e.size;
}

TEST(ZipArchiveTest, FilesOpenFromDiskAndOtherPathsSayWhy) {
    TempDir dir;
    ZipFixture z;
    z.files = {{"bundle.json", "{}"}};
    TempDir::Put(dir / "ok.zip", z.Bytes());
    auto ok = ZipArchive::OpenFile(dir / "ok.zip", {});
    ASSERT_TRUE(ok) << ok.error();
    auto read = (**ok).Read(0);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), "{}");

    auto missing = ZipArchive::OpenFile(dir / "none.zip", {});
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "no such file");
    std::filesystem::create_directory(dir / "folder");
    auto folder = ZipArchive::OpenFile(dir / "folder", {});
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error(), "not a file");
}

TEST(ZipWriterTest, PacksReproduciblyAndReplacesTheFileWhole) {
    TempDir dir;
    std::map<std::string, std::string> files = {{"bundle.json", "{}"}, {"a.png", Noise(100)}};
    auto first = ZipWriter::Build(files);
    auto second = ZipWriter::Build(files);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second) << "same files, same bytes";

    // Pictures are stored, text deflated.
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, so `first` must outlive the archive. A successful
    // open takes over `src`, and zip_discard then releases both without writing.
    zip_source_t* src = zip_source_buffer_create(first->data(), first->size(), 0, &error);
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &error);
    ASSERT_NE(za, nullptr);
    zip_stat_t st;
    ASSERT_EQ(zip_stat(za, "a.png", 0, &st), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_STORE);
    ASSERT_EQ(zip_stat(za, "bundle.json", 0, &st), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    zip_discard(za);
    zip_error_fini(&error);

    const std::string path = dir / "story";
    // The old content proves that an existing file is replaced. The listing below then shows that
    // the target is the only file left in the folder.
    TempDir::Put(path, "old");
    ASSERT_TRUE(ZipWriter::WriteAtomic(path, files));
    EXPECT_EQ(TempDir::Get(path), *first);
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"story"}) << "no temporary file left";
    // A missing parent folder is reported as failure; the writer does not create it.
    EXPECT_FALSE(ZipWriter::WriteAtomic(dir / "no/such/dir/story", files));
}

}  // namespace
}  // namespace wl::test
