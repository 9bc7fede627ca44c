/*
 * Runs the contents manager through selection-scene visits against a local server, covering the
 * manifest download, its merge into the local copy and the download of single stories. SetUp
 * publishes a manifest with two entries; Visit starts a scene, ticks until a list is announced and
 * leaves the manager in manager_ for later calls. State passes between visits through the data
 * folder, where Wordlark_bk.xml is the server's manifest and Wordlark.xml the merged one, and
 * through static fields such as Global::bDownloadXml.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/CRC32.h"
#include "tests/support/ContentSceneFixture.h"
#include "tests/support/RawHttpServer.h"

namespace wl {
namespace {

// 3000 bytes, well above the 1024 that the checksum needs. The values repeat every 251 bytes, and
// the seed shifts them all.
std::string StoryBytes(char seed) {
    std::string s(3000, '\0');
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>(seed + i % 251);
    return s;
}

class ContentsManagerTest : public test::ContentSceneFixture {
protected:
    // The base set-up goes first because the steps below use its served folder and its server's
    // address.
    void SetUp() override {
        ContentSceneFixture::SetUp();
        test::TempDir::Put(served_ / "android/apple", StoryBytes('a'));
        const std::string path = served_ / "android/apple";
        // Taken from the file just written, so an untouched download must match the published
        // value.
        appleCrc_ = CRC32::CalcCRC32(path);
        // Bee is listed without a file behind it; its entry serves the list and lookup tests.
        Publish({{"apple", 2, Url("android/apple"), false, appleCrc_, 3, 0},
                 {"Bee", 1, Url("android/bee"), false, 0, 1, 0}});
    }
    std::string Url(const std::string& path) const { return server_.BaseUrl() + path; }
    // Replaces the served manifest. Call it before Visit, which is when the manifest is fetched.
    void Publish(const std::vector<Content>& entries, float version = 1) {
        test::TempDir::Put(served_ / "android/Wordlark.xml", ManifestFile::ToXml(version, entries));
    }
    // Starts a selection-scene visit and runs it until the list is announced.
    std::optional<ContentList> Visit() {
        ContentsManager* m = StartScene();
        if (!m) return std::nullopt;
        // Two levels of absence: an empty optional means nothing was announced in time, while a
        // held null list means the manager announced that it could read nothing.
        std::optional<ContentList> heard;
        // Set before the first tick, so the announcement cannot be missed.
        m->notifyCallback = [&](const ContentList& list) { heard = list; };
        if (!TickUntil([&] { return heard.has_value(); })) return std::nullopt;
        manager_ = m;
        return heard;
    }
    // Reads the merged manifest back from disk, so tests can compare what was saved with what was
    // announced.
    ContentList LocalCopy() const {
        ContentList list;
        ManifestFile::LoadXML(data_ / "Wordlark.xml", list);
        return list;
    }
    uint64_t appleCrc_ = 0;
    ContentsManager* manager_ = nullptr;
};

TEST_F(ContentsManagerTest, FirstStartDownloadsAndMergesSecondStartReadsTheLocalCopy) {
    const auto first = Visit();
    ASSERT_TRUE(first && *first);
    ASSERT_EQ((*first)->size(), 2u);
    EXPECT_EQ((**first)[1].name, "Bee");
    EXPECT_TRUE(Global::bDownloadXml);
    int at = 0;
    for (const std::string& line :
         {std::string("[ContentsManager] 下载配置文件"),
          std::string("ContentsManager::SetContent(当前xml没有下载， 进行下载)"),
          "save to: " + (data_ / "Wordlark_bk.xml"),
          std::string("ContentsManager::DownLoadXmlCompleted(True)"),
          "[LoadXML] filePath: " + (data_ / "Wordlark_bk.xml")}) {
        // Each search starts where the previous line was found, so a line that was logged too
        // early counts as missing.
        at = LineIndex(line, at);
        ASSERT_GE(at, 0) << "missing or out of order: " << line;
    }
    EXPECT_EQ(LocalCopy(), *first);

    server_.Stop();  // a second visit must not need the server
    // Drops the first visit's log; otherwise its download lines would fail the negative checks
    // below.
    lines.clear();
    const auto second = Visit();
    ASSERT_TRUE(second && *second);
    EXPECT_EQ(*second, *first);
    EXPECT_TRUE(Logged("[ContentsManager] 直接读取配置文件"));
    EXPECT_TRUE(Logged("[LoadXML] filePath: " + (data_ / "Wordlark.xml")));
    EXPECT_FALSE(Logged("[ResourceServer]"));
    EXPECT_FALSE(Logged("save to:"));
}

TEST_F(ContentsManagerTest, FailedDownloadMergesTheEarlierServerCopyAndLaterVisitsWaitASecond) {
    // Stands for a server manifest saved by an earlier run, with a story already marked as
    // downloaded.
    test::TempDir::Put(data_ / "Wordlark_bk.xml",
                       ManifestFile::ToXml(4, {{"kite", 1, "u", true, 0, 1, 0}}));
    server_.Stop();
    const auto first = Visit();
    ASSERT_TRUE(first && *first);
    EXPECT_TRUE(Logged("ContentsManager::DownLoadXmlCompleted(False)"));
    EXPECT_FALSE(Global::bDownloadXml);
    EXPECT_EQ((*first)->size(), 1u);
    EXPECT_TRUE((**first)[0].downloaded);  // a new entry keeps the server copy's mark

    ContentsManager* m = StartScene();
    ASSERT_NE(m, nullptr);
    int heard = 0;
    m->notifyCallback = [&](const ContentList& list) {
        ++heard;
        EXPECT_EQ(list, *first);
    };
    // 50 frames fall short of the wait and 70 in all go past it. The margin on both sides keeps
    // the test from depending on the exact frame, and the final count of 1 also rules out a
    // repeated announcement.
    Frames(50);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(Logged("ContentsManager::SetContent(当前xml已经下载)"));
    Frames(20);
    EXPECT_EQ(heard, 1);
}

// A served manifest with bad entries still brings the good ones, downloaded stories included.
TEST_F(ContentsManagerTest, MalformedServedEntriesAreSkippedAndTheOthersAnnounced) {
    // The local copy has a lower root version, 0.5 against 1, but the same version 2 for apple, so
    // its downloaded mark has to survive the merge.
    test::TempDir::Put(data_ / "Wordlark.xml",
                       ManifestFile::ToXml(0.5f, {{"apple", 2, Url("android/apple"), true, 0, 3, 0}}));
    const std::string good = ManifestFile::ToXml(1, {{"apple", 2, Url("android/apple"), false,
                                                      appleCrc_, 3, 0},
                                                     {"Bee", 1, Url("android/bee"), false, 0, 1, 0}});
    const size_t firstEntry = good.find("<Content ");
    ASSERT_NE(firstEntry, std::string::npos);
    std::string served = good;
    // Placed before the good entries, so reading must go on after a bad one. The comment takes a
    // number too, which makes kite entry 2 in the log.
    served.insert(firstEntry, "<!-- retired -->\n<Content Name=\"kite\" Downloaded=\"0\" "
                              "Version=\"nan\" Url=\"u\"/>\n");
    test::TempDir::Put(served_ / "android/Wordlark.xml", served);

    const auto heard = Visit();
    ASSERT_TRUE(heard && *heard);
    ASSERT_EQ((*heard)->size(), 2u);
    EXPECT_EQ((**heard)[0].name, "apple");
    EXPECT_TRUE((**heard)[0].downloaded);  // same entry version: the local mark stays
    EXPECT_EQ((**heard)[1].name, "Bee");
    const std::string source = data_ / "Wordlark_bk.xml";
    EXPECT_TRUE(Logged("[LoadXML] " + source + ": entry 1 skipped: a comment, not an element"));
    EXPECT_TRUE(Logged("[LoadXML] " + source +
                       ": entry 2 \"kite\" skipped: \"Version\" \"nan\" is not a version"));
    // The skipped entries must be missing from the saved file as well.
    EXPECT_EQ(LocalCopy(), *heard);
}

// "-1" as a root version is a damaged file, not a version: later visits announce nothing read.
TEST_F(ContentsManagerTest, ANegativeLocalVersionIsAnUnreadableCopy) {
    // A first successful visit is needed so that the next one reads the local copy instead of
    // downloading.
    ASSERT_TRUE(Visit());
    test::TempDir::Put(data_ / "Wordlark.xml",
                       ManifestFile::ToXml(-1, {{"apple", 2, Url("android/apple"), true, 0, 3, 0}}));
    lines.clear();
    const auto second = Visit();
    ASSERT_TRUE(second);
    // Visit did return, so an announcement was made, but its list is null.
    EXPECT_FALSE(*second);
    EXPECT_FLOAT_EQ(manager_->version, -1);
    EXPECT_TRUE(Logged("[LoadXML] " + (data_ / "Wordlark.xml") +
                       ": root \"Version\" \"-1\" is not a version"));
}

TEST_F(ContentsManagerTest, NothingReadableAnnouncesNull) {
    server_.Stop();
    const auto heard = Visit();
    ASSERT_TRUE(heard);
    EXPECT_FALSE(*heard);
    EXPECT_TRUE(Logged((data_ / "Wordlark.xml") + " save failed!"));
    EXPECT_TRUE(Logged("E [LoadXML] " + (data_ / "Wordlark_bk.xml") +
                       " cannot be read: No such file or directory"));
    // The failed save leaves no local manifest behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(data_ / "Wordlark.xml"));
}

TEST_F(ContentsManagerTest, BrokenServersEndLikeAnUnreachableOne) {
    using test::RawHttpServer;
    const std::string ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    const std::string earlier = ManifestFile::ToXml(4, {{"kite", 1, "u", true, 0, 1, 0}});
    // Keeps the silent servers from holding up the test; the expected "1 s" in their messages
    // comes from this value.
    Global::stall_timeout = 1;
    std::string closed;
    {
        // Opened only to obtain a port, which is free again once the block ends.
        RawHttpServer gone("");
        closed = gone.Url("/magic/");
    }  // nothing listens there now
    // Each way of failing must end in the same list, with its own reason in the log. The stalling
    // server promises 900 bytes and sends 9. The endless one gives no length, so the limit of
    // 16777216 bytes (16 * 1024 * 1024) has to be applied while data arrives.
    struct Case {
        const char* label;
        RawHttpServer::Behaviour server;  // none: the closed port, or the host given
        const char* reason;
        std::string host = {};
    } cases[] = {
        {"unreachable", nullptr, "[ResourceServer] Wordlark_bk.xml - "},
        {"never answers", RawHttpServer::NeverAnswers(), "no data received for 1 s"},
        {"stalls after the head",
         RawHttpServer::SendsThenStalls(ok + "Content-Length: 900\r\n\r\n<Contents"),
         "no data received for 1 s"},
        {"endless body", RawHttpServer::Endless(ok + "\r\n"),
         "body larger than the limit of 16777216 bytes"},
        {"redirect to a local file", RawHttpServer::Redirects("file:///etc/passwd"),
         "redirect to scheme \"file\" refused"},
        {"host of another scheme", nullptr, "URL scheme \"file\" refused", "file:///etc"},
    };
    // Filled by the first case and compared with all the later ones, so the unreachable server
    // must stay first in the table.
    std::optional<ContentList> unreachable;
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Makes every case a first start: static state, files and log are all reset. Without this
        // a later case could pass on the list or the log line of an earlier one.
        ContentsManager::ResetClassState();
        Global::bDownloadXml = false;
        std::filesystem::remove(data_ / "Wordlark.xml");
        test::TempDir::Put(data_ / "Wordlark_bk.xml", earlier);
        lines.clear();
        // Declared outside the condition so that the server lives until the case's checks are
        // done.
        std::optional<RawHttpServer> raw;
        if (c.server) raw.emplace(c.server);
        Global::host = raw ? raw->Url("/magic/") : !c.host.empty() ? c.host : closed;
        const auto heard = Visit();
        ASSERT_TRUE(heard) << "nothing was announced";
        EXPECT_TRUE(Logged("ContentsManager::DownLoadXmlCompleted(False)"));
        EXPECT_TRUE(Logged(c.reason)) << c.reason;
        EXPECT_FALSE(Global::bDownloadXml);
        if (!unreachable) unreachable = heard;
        EXPECT_EQ(*heard, *unreachable);  // the earlier server copy, merged
        // A broken or partial answer must not overwrite the earlier server copy, and the next
        // check shows that no temporary file stays either.
        EXPECT_EQ(test::TempDir::Get(data_ / "Wordlark_bk.xml"), earlier);
        EXPECT_EQ(data_.Entries(), (std::set<std::string>{"Wordlark.xml", "Wordlark_bk.xml"}));
    }
    // Guards against all cases agreeing only because each announced a null list.
    ASSERT_TRUE(unreachable && *unreachable);
    EXPECT_EQ((**unreachable)[0].name, "kite");
}

// One story download: what the server holds, the final progress value and the traces expected
// afterwards. A last progress of 1 means accepted and -1 means failed.
struct DownloadCase {
    const char* label;
    const char* filename;  // catalogue entry's file name
    enum { Good, Corrupt, Missing, Slow } served;
    float lastProgress;
    // Null when the download itself fails, since there is then no file to check.
    const char* logged;  // nullptr: neither check line
    bool downloaded;
};

// Uses WithParamInterface because the base already derives from testing::Test; TestWithParam would
// bring in a second one.
class ContentDownloadTest : public ContentsManagerTest,
                            public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(ContentDownloadTest, ChecksTheSavedFileAndRecordsTheResult) {
    const DownloadCase& c = GetParam();
    std::optional<test::RawHttpServer> slow;
    if (c.served == DownloadCase::Corrupt) {
        std::string bad = StoryBytes('a');
        // The changed byte lies 10 from the end, inside the last 1024 that the checksum covers,
        // and the size stays the same. A change before offset 1976 of the 3000 bytes would not be
        // noticed.
        bad[bad.size() - 10] ^= 0x5a;
        test::TempDir::Put(served_ / "android/apple", bad);
    } else if (c.served == DownloadCase::Missing) {
        std::filesystem::remove(served_ / "android/apple");
    } else if (c.served == DownloadCase::Slow) {
        slow.emplace("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok", 3000);
        // The story now comes from another server, so the manifest has to name its address before
        // Visit reads it.
        Publish({{"apple", 2, slow->Url(), false, appleCrc_, 3, 0}});
        Global::download_timeout = 1;
    }
    ASSERT_TRUE(Visit());
    StoryItemData item;
    item.filename = c.filename;
    std::vector<float> seen;
    manager_->DownloadContent(item, [&](float p) { seen.push_back(p); });
    // Checked before any tick: version and prize are copied from the manifest entry during the
    // call, not when the download ends.
    EXPECT_FLOAT_EQ(item.version, 2);
    EXPECT_FLOAT_EQ(item.prize, 3);
    ASSERT_TRUE(TickUntil([&] { return !seen.empty() && (seen.back() >= 1 || seen.back() < 0); }));
    // A few more frames, so that a progress report arriving after the end would show up as the
    // last value.
    Frames(3);
    EXPECT_FLOAT_EQ(seen.back(), c.lastProgress);
    // Comparing the two truth values also fails when the wrong check line appears, not only when
    // the right one is absent.
    EXPECT_EQ(Logged("校验成功"), c.logged && std::string(c.logged) == "校验成功");
    EXPECT_EQ(Logged("校验失败"), c.logged && std::string(c.logged) == "校验失败");
    if (c.logged) {
        EXPECT_TRUE(Logged("ContentsManager::DownloadEvent([ContentsManager]下载完成)"));
        EXPECT_TRUE(Logged("[CRC32] apple = "));
    }
    const int i = manager_->GetContentIndex("apple");
    ASSERT_GE(i, 0);
    // The mark in memory, the mark in the saved manifest and the presence of the file must all
    // agree, after failure as well as success.
    EXPECT_EQ((*ContentsManager::contents)[static_cast<size_t>(i)].downloaded, c.downloaded);
    const ContentList local = LocalCopy();
    ASSERT_TRUE(local);
    EXPECT_EQ((*local)[0].downloaded, c.downloaded);
    EXPECT_EQ(std::filesystem::exists(data_ / "apple"), c.downloaded);
    if (c.downloaded) {
        EXPECT_EQ(test::TempDir::Get(data_ / "apple"), StoryBytes('a'));
    }
}

// Asking for "APPLE" still saves the file as "apple", the manifest's spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentDownloadTest,
    ::testing::Values(
        DownloadCase{"accepted", "apple", DownloadCase::Good, 1, "校验成功", true},
        DownloadCase{"name_case_differs", "APPLE", DownloadCase::Good, 1, "校验成功", true},
        DownloadCase{"corrupted_on_server", "apple", DownloadCase::Corrupt, -1, "校验失败", false},
        DownloadCase{"not_found", "apple", DownloadCase::Missing, -1, nullptr, false},
        DownloadCase{"past_timeout", "apple", DownloadCase::Slow, -1, nullptr, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ContentsManagerTest, StoriesStillDownloadWhenTheServerHadToTakeAnotherPort) {
    ContentServer blocker(served_.Path(), "/magic/");
    // Port 0 lets the system choose a free port, which the manifest then names.
    const int taken = blocker.Start(0);
    ASSERT_GT(taken, 0);
    const std::string published = blocker.BaseUrl();
    Publish({{"apple", 2, published + "android/apple", false, appleCrc_, 3, 0}});
    ContentServer moved(served_.Path(), "/magic/");
    // The wanted port is still held by blocker, so this server has to settle for another one.
    ASSERT_GT(moved.Start(taken, true), 0);
    blocker.Stop();  // whoever held the port is gone: only the moved server can answer
    Global::host = moved.BaseUrl();

    const auto heard = Visit();
    ASSERT_TRUE(heard && *heard);
    // The entry was published with the old port; the announced address follows the current host.
    EXPECT_EQ((**heard)[0].url, moved.BaseUrl() + "android/apple");
    StoryItemData item;
    item.filename = "apple";
    float last = 0;
    manager_->DownloadContent(item, [&](float p) { last = p; });
    ASSERT_TRUE(TickUntil([&] { return last >= 1 || last < 0; }));
    EXPECT_FLOAT_EQ(last, 1);
    EXPECT_TRUE(Logged("校验成功"));
}

TEST_F(ContentsManagerTest, StoryWithoutManifestEntryStartsNothing) {
    ASSERT_TRUE(Visit());
    StoryItemData item;
    item.filename = "zebra";
    item.version = 7;
    bool called = false;
    manager_->DownloadContent(item, [&](float) { called = true; });
    manager_->SyncContent(item);
    // Gives a download started by mistake time to report before the checks.
    Frames(30);
    EXPECT_FALSE(called);
    // Neither call may touch an item that has no manifest entry, so the 7 stays.
    EXPECT_FLOAT_EQ(item.version, 7);
    EXPECT_FALSE(Logged("[ResourceServer]"));
}

TEST_F(ContentsManagerTest, SyncCopiesDeliveryStateMatchingNamesIgnoringCase) {
    ASSERT_TRUE(Visit());
    // The index is the position in the published order, and -1 means no such name.
    EXPECT_EQ(manager_->GetContentIndex("bee"), 1);
    EXPECT_EQ(manager_->GetContentIndex("APPLE"), 0);
    EXPECT_EQ(manager_->GetContentIndex("zebra"), -1);
    StoryItemData item;
    item.filename = "APPLE";
    // Set against the manifest on purpose, to show that syncing also clears a mark and does not
    // only set one.
    item.downloaded = true;
    manager_->SyncContent(item);
    EXPECT_FLOAT_EQ(item.version, 2);
    EXPECT_FLOAT_EQ(item.prize, 3);
    EXPECT_FALSE(item.downloaded);
}

}  // namespace
}  // namespace wl
