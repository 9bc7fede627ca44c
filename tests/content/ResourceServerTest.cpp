/*
 * Runs ResourceServer downloads over real HTTP connections and checks both what the callback
 * reports and what is left on disk. Well-behaved answers come from the fixture's content server,
 * and faulty ones from a RawHttpServer that stalls, trickles, redirects or never stops sending.
 * Downloads advance with the frames, so a test starts one and then ticks until its callback has
 * reported an end. A file must appear under its final name only when complete; otherwise the
 * earlier copy stays and no temporary file remains.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/ContentSceneFixture.h"
#include "tests/support/RawHttpServer.h"

namespace wl {
namespace {

class ResourceServerTest : public test::ContentSceneFixture {
protected:
    // Tests set the Global limits and prepare the files before they call this. The result may be
    // null, so it is checked before use.
    ResourceServer* Server() { return StartServiceScene(); }
    std::string Url(const std::string& path) { return server_.BaseUrl() + path; }

    struct Step {
        float progress;
        // The frame in which the callback ran, kept so that two reports within one frame can be
        // detected.
        int64_t frame;
    };
    // Runs one story download to its end and returns every callback it made.
    std::vector<Step> Story(ResourceServer* rs, Content info) {
        std::vector<Step> steps;
        bool ended = false;
        rs->DownloadFromUrl(info, [&](Content c) {
            EXPECT_EQ(c.name, info.name);
            steps.push_back({c.progress, Time::frameCount()});
            // A story has no separate end signal: progress of 1 or more means success and a
            // negative value means failure.
            ended = c.progress >= 1 || c.progress < 0;
        });
        // An ASSERT cannot be used here because it returns without a value, and this method
        // returns the steps.
        EXPECT_TRUE(TickUntil([&] { return ended; }));
        return steps;
    }
};

TEST_F(ResourceServerTest, StoryStreamsIntoPlaceReportingOncePerFrame) {
    const std::string body(400000, 'b');
    test::TempDir::Put(served_ / "android/apple", body);
    ResourceServer* rs = Server();
    ASSERT_NE(rs, nullptr);
    const auto steps = Story(rs, Content{"apple", 1, Url("android/apple"), false, 0, 1, 0});
    ASSERT_FALSE(steps.empty());
    EXPECT_FLOAT_EQ(steps.back().progress, 1);
    // Starts at the second step, since each is compared with the one before. Frames must strictly
    // increase, but progress may repeat when no new data came in between.
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LT(steps[i - 1].frame, steps[i].frame) << "two callbacks in one frame";
        EXPECT_LE(steps[i - 1].progress, steps[i].progress);
    }
    EXPECT_EQ(test::TempDir::Get(data_ / "apple"), body);
    EXPECT_EQ(data_.Entries(), std::set<std::string>{"apple"});  // no temporary file left
}

using test::RawHttpServer;

// Ends after a header line and not after the blank line that closes the headers, so each case can
// add its own. Adding just one more line break gives an answer without a length, whose body lasts
// until the connection closes.
const std::string kOk = "HTTP/1.1 200 OK\r\nConnection: close\r\n";

struct StoryFailure {
    const char* label;
    const char* name;
    // A raw server's behaviour; none: ask the content server for a file it does not have.
    RawHttpServer::Behaviour server;
    int timeoutSeconds;
    // Part of a log line. Where it gives the exact cause, the case fails if the download was
    // stopped by a different limit than the one meant.
    const char* logged;
    // When set, the entry's URL instead of the server's ("{port}" names the raw server's).
    std::string url = {};
    int64_t sizeLimit = 0;  // 0: the default
};

class StoryFailureTest : public ResourceServerTest,
                         public ::testing::WithParamInterface<StoryFailure> {};

TEST_P(StoryFailureTest, ReportsMinusOneAndKeepsThePreviousFile) {
    const StoryFailure& c = GetParam();
    // Optional because some cases need no raw server; declared here so that it outlives the
    // download.
    std::optional<RawHttpServer> raw;
    // Used when a case brings neither a server nor a URL: the content server has no such file.
    std::string url = Url("android/none");
    if (c.server) {
        raw.emplace(c.server);
        url = raw->Url();
    }
    if (!c.url.empty()) {
        url = c.url;
        // The placeholder is six characters long, which is the count given to replace.
        if (auto at = url.find("{port}"); at != std::string::npos)
            url.replace(at, 6, std::to_string(raw ? raw->Port() : 1));
    }
    Global::download_timeout = c.timeoutSeconds;
    // One second keeps the cases with a silent server short.
    Global::stall_timeout = 1;
    if (c.sizeLimit > 0) Global::download_size_limit = c.sizeLimit;
    test::TempDir::Put(data_ / "apple", "previous");
    ResourceServer* rs = Server();
    ASSERT_NE(rs, nullptr);
    const auto steps = Story(rs, Content{c.name, 1, url, false, 0, 1, 0});
    ASSERT_FALSE(steps.empty());
    EXPECT_FLOAT_EQ(steps.back().progress, -1);
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
    EXPECT_EQ(test::TempDir::Get(data_ / "apple"), "previous");
    EXPECT_EQ(data_.Entries(), std::set<std::string>{"apple"});  // no temporary file left
    EXPECT_FALSE(std::filesystem::exists(served_ / "evil"));
    // Only a case with both its own URL and a raw server gets here, which is the ftp one. It
    // proves that the scheme is refused before connecting, while a redirect can be refused only
    // after an answer.
    if (raw && !c.url.empty()) {
        EXPECT_EQ(raw->Accepted(), 0) << "a refused URL opened a connection";
    }
}

// In "past_timeout" one byte every 100 ms makes 40 bytes take about 4 s. The gaps never reach the
// stall time of 1 s, so the overall limit of 1 s has to end it. In "announced_over_the_limit" no
// body follows the headers, so 300001 must be refused from Content-Length alone, before the stall
// time runs out.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryFailureTest,
    ::testing::Values(
        StoryFailure{"not_found", "apple", nullptr, 0, "[ResourceServer] apple - "},
        StoryFailure{"short_body", "apple",
                     RawHttpServer::Answers(kOk + "Content-Length: 5000\r\n\r\nonly"), 5,
                     "[ResourceServer] apple - "},
        StoryFailure{"past_timeout", "apple",
                     RawHttpServer::Trickles(kOk + "Content-Length: 40\r\n\r\n",
                                             std::string(40, 'x'), 1, 100),
                     1, "[ResourceServer] apple - "},
        StoryFailure{"never_answers", "apple", RawHttpServer::NeverAnswers(), 0,
                     "[ResourceServer] apple - no data received for 1 s"},
        StoryFailure{"stalls_mid_body", "apple",
                     RawHttpServer::SendsThenStalls(kOk + "Content-Length: 5000\r\n\r\n" +
                                                    std::string(2000, 'x')),
                     0, "[ResourceServer] apple - no data received for 1 s"},
        StoryFailure{"endless_body", "apple", RawHttpServer::Endless(kOk + "\r\n"), 0,
                     "[ResourceServer] apple - body larger than the limit of 300000 bytes", {},
                     300000},
        StoryFailure{"announced_over_the_limit", "apple",
                     RawHttpServer::SendsThenStalls(kOk + "Content-Length: 300001\r\n\r\n"), 0,
                     "[ResourceServer] apple - Content-Length 300001 is over the limit of 300000",
                     {}, 300000},
        StoryFailure{"file_url", "apple", nullptr, 0,
                     "[ResourceServer] apple - URL scheme \"file\" refused", "file:///etc/passwd"},
        StoryFailure{"ftp_url", "apple", RawHttpServer::NeverAnswers(), 0,
                     "[ResourceServer] apple - URL scheme \"ftp\" refused", "ftp://127.0.0.1:{port}/x"},
        StoryFailure{"redirect_to_file", "apple", RawHttpServer::Redirects("file:///etc/passwd"), 0,
                     "[ResourceServer] apple - redirect to scheme \"file\" refused"},
        StoryFailure{"name_climbs_out", "../evil", nullptr, 0, "refused file name \"../evil\""},
        StoryFailure{"name_is_absolute", "/tmp/evil", nullptr, 0, "refused file name"},
        StoryFailure{"name_empty", "", nullptr, 0, "refused file name"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ResourceServerTest, SlowStoryThatKeepsMovingArrivesWhateverTheStallTime) {
    // 2 s in all against a 1 s stall time and no overall time-out.
    const std::string body(20 * 500, 's');
    // Twenty pieces of 500 bytes come 100 ms apart. Each one must restart the stall clock;
    // measured from the start of the download, 1 s would cut the body off about halfway.
    RawHttpServer raw(RawHttpServer::Trickles(
        kOk + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n", body, 500, 100));
    Global::stall_timeout = 1;
    ResourceServer* rs = Server();
    ASSERT_NE(rs, nullptr);
    const auto steps = Story(rs, Content{"apple", 1, raw.Url(), false, 0, 1, 0});
    ASSERT_FALSE(steps.empty());
    EXPECT_FLOAT_EQ(steps.back().progress, 1);
    EXPECT_EQ(test::TempDir::Get(data_ / "apple"), body);
}

TEST_F(ResourceServerTest, PlainDownloadsAreCappedAt16MB) {
    test::TempDir::Put(data_ / "EnWords.csv", "previous");
    ResourceServer* rs = Server();
    ASSERT_NE(rs, nullptr);
    // The limit is 16 * 1024 * 1024 = 16777216 bytes, so the announced length of 16777217 is just
    // one byte over. The endless body announces nothing and has to be stopped by counting what
    // arrives.
    struct Case {
        const char* label;
        RawHttpServer::Behaviour server;
        const char* logged;
    } cases[] = {
        {"endless", RawHttpServer::Endless(kOk + "\r\n"),
         "[ResourceServer] EnWords.csv - body larger than the limit of 16777216 bytes"},
        {"announced", RawHttpServer::SendsThenStalls(kOk + "Content-Length: 16777217\r\n\r\n"),
         "[ResourceServer] EnWords.csv - Content-Length 16777217 is over the limit of 16777216"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        RawHttpServer raw(c.server);
        // A list and not a flag, so that a callback made twice would show up.
        std::vector<bool> calls;
        rs->DownloadFile(raw.Url("/EnWords.csv"), "EnWords.csv", [&](bool ok) { calls.push_back(ok); });
        ASSERT_TRUE(TickUntil([&] { return !calls.empty(); }));
        EXPECT_EQ(calls, std::vector<bool>{false});
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
        EXPECT_EQ(test::TempDir::Get(data_ / "EnWords.csv"), "previous");
        EXPECT_EQ(data_.Entries(), std::set<std::string>{"EnWords.csv"});
    }
}

TEST_F(ResourceServerTest, PlainDownloadSavesOrFailsWithoutTouchingThePreviousCopy) {
    test::TempDir::Put(served_ / "android/Wordlark.xml", "<Contents Version=\"3\"/>");
    test::TempDir::Put(data_ / "Wordlark_bk.xml", "previous");
    ResourceServer* rs = Server();
    ASSERT_NE(rs, nullptr);
    struct Case {
        std::string url, file;
        bool expected;
        std::string content;
    };
    // The order matters: both failing cases expect the old content, so the one that replaces it
    // has to come last.
    const std::vector<Case> cases = {
        {Url("android/missing.xml"), "Wordlark_bk.xml", false, "previous"},
        {Url("/android/Wordlark.xml"), "../Wordlark_bk.xml", false, "previous"},
        {Url("/android/Wordlark.xml"), "Wordlark_bk.xml", true, "<Contents Version=\"3\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " -> " + c.file);
        std::vector<bool> calls;
        rs->DownloadXML(c.url, c.file, 1, [&](bool ok) { calls.push_back(ok); });
        ASSERT_TRUE(TickUntil([&] { return !calls.empty(); }));
        // Two more frames give an unwanted second callback the chance to arrive before the calls
        // are compared.
        Frames(2);
        EXPECT_EQ(calls, std::vector<bool>{c.expected});
        EXPECT_EQ(test::TempDir::Get(data_ / "Wordlark_bk.xml"), c.content);
    }
    EXPECT_TRUE(Logged("save to: " + (data_ / "Wordlark_bk.xml")));
    EXPECT_EQ(data_.Entries(), std::set<std::string>{"Wordlark_bk.xml"});
}

TEST_F(ResourceServerTest, DownloadStoppedWithItsSceneNeverLands) {
    // The answer is held back for 800 ms, so the request is still open when its scene is replaced.
    RawHttpServer slow(kOk + "Content-Length: 2\r\n\r\nok", 800);
    ResourceServer* rs = Server();
    ASSERT_NE(rs, nullptr);
    int calls = 0;
    rs->DownloadFromUrl(Content{"apple", 1, slow.Url(), false, 0, 1, 0},
                        [&](Content) { ++calls; });
    Frames(2);
    // Progress reports may already have come in, so the test compares with this count and not with
    // zero.
    const int before = calls;
    StartServiceScene();  // replaces the scene: the routine and its request end
    // 1200 ms is longer than the server's delay of 800 ms, so the answer would have arrived by
    // now. The frames that follow give a surviving routine the chance to report or save it.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    Frames(5);
    EXPECT_EQ(calls, before);
    EXPECT_TRUE(data_.Entries().empty());
}

TEST(ResourceServerCreateFile, WritesExactlyTheAskedBytesOrFails) {
    test::TempDir dir;
    const std::string path = dir / "f";
    test::TempDir::Put(path, "old");
    // The size decides and not the length of the data: 3 of the 6 bytes are written, and the old
    // content is replaced.
    EXPECT_TRUE(ResourceServer::CreateFile(path, "abcdef", 3));
    EXPECT_EQ(test::TempDir::Get(path), "abc");
    // Asking for more bytes than there are, or for a negative number, must fail before the file is
    // opened for writing, or the "abc" checked at the end would be gone.
    EXPECT_FALSE(ResourceServer::CreateFile(path, "ab", 3));
    EXPECT_FALSE(ResourceServer::CreateFile(path, "ab", -1));
    EXPECT_FALSE(ResourceServer::CreateFile(dir / "no/such/dir/f", "ab", 2));
    EXPECT_EQ(test::TempDir::Get(path), "abc");
}

}  // namespace
}  // namespace wl
