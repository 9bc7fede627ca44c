#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "platform/desktop/bundle/ZipArchiveReader.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/media/AudioClip.h"
#include "tests/support/BundleTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define WL_MEMORY_MEASURED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WL_MEMORY_MEASURED 0
#endif
#endif
#ifndef WL_MEMORY_MEASURED
#define WL_MEMORY_MEASURED 1
#endif

namespace wl::test {
namespace {

// Resident bytes of this process, from /proc/self/statm, once the allocator has given back
// the free memory it keeps for later (what stays is what lives, not what the allocator hoards).
uint64_t ResidentBytes() {
    ::malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    uint64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

// Bytes the allocator has handed out and not had back (all arenas, mapped blocks included).
uint64_t BytesInUse() {
    struct mallinfo2 m = ::mallinfo2();
    return m.uordblks + m.hblkhd;
}

class BundleMemoryTest : public BundleTest<ZipArchiveReader> {
protected:
    // One round as a story placement does it: load, build the model, show it a frame, then
    // unload with its objects, let the frame end and release what nothing holds.
    void Round(const std::string& path) {
        auto request = Load(path);
        ASSERT_NE(request->assetBundle, nullptr) << request->error;
        auto bundle = request->assetBundle;
        request.reset();
        ASSERT_NE(AssetBundle::Instantiate(bundle->LoadAsset("shark")), nullptr);
        Frames(1);
        bundle->Unload(true);
        Frames(1);
        Resources::UnloadUnusedAssets();
    }
    TempDir dir;
};

// Fifty loads and unloads of a bundle with 8 MB of media: after the first rounds have warmed
// the allocator, the bytes in use come back to where they were after every round, and the
// resident set never holds more than one bundle beyond that (the allocator may keep one
// bundle's worth of pages for the next load); no bundle stays alive.
TEST_F(BundleMemoryTest, LoadingAndUnloadingFiftyTimesStaysFlat) {
    constexpr int kSamples = 2 << 20;  // 4 MB of 16-bit sound
    BundleFixture story = BundleFixture::Story(kSamples);
    std::string noise(4 << 20, '\0');
    uint32_t seed = 1;
    for (auto& c : noise) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    story.media["media/poster.png"] = noise;  // held, never decoded
    ZipFixture zip;
    zip.files = story.Files();
    const std::string path = dir / "shark";
    TempDir::Put(path, zip.Bytes());
    const uint64_t bundleBytes = story.media["media/roar.wav"].size() + noise.size();

    const size_t aliveBefore = AssetBundle::AliveCount();
    for (int i = 0; i < 5; ++i) Round(path);
    const uint64_t warmResident = ResidentBytes();
    const uint64_t warmInUse = BytesInUse();
    uint64_t peakInUse = warmInUse, peakResident = warmResident;
    for (int i = 5; i < 50; ++i) {
        Round(path);
        if (HasFatalFailure()) return;
        peakInUse = std::max(peakInUse, BytesInUse());
        peakResident = std::max(peakResident, ResidentBytes());
        EXPECT_EQ(AssetBundle::AliveCount(), aliveBefore) << "round " << i;
    }
    const uint64_t endResident = ResidentBytes();
    const uint64_t endInUse = BytesInUse();
    RecordProperty("bundle_bytes", std::to_string(bundleBytes));
    RecordProperty("resident_growth", std::to_string(peakResident - warmResident));
    if (!WL_MEMORY_MEASURED)
        GTEST_SKIP() << "the sanitizer's allocator keeps freed memory on purpose";
    EXPECT_LT(endInUse, warmInUse + bundleBytes / 8) << "what a round leaves behind";
    EXPECT_LT(peakInUse, warmInUse + bundleBytes / 8) << "between rounds, no bundle is held";
    constexpr uint64_t kSlack = 2 << 20;
    EXPECT_LT(peakResident, warmResident + bundleBytes + kSlack) << "at most one bundle's memory";
    EXPECT_LE(endResident, peakResident);
}

}  // namespace
}  // namespace wl::test
