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
    ResourceServer* Server() { return StartServiceScene(); }
    std::string Url(const std::string& path) { return server_.BaseUrl() + path; }

    struct Step {
        float progress;
        int64_t frame;
    };
    // Runs one story download to its end and returns every callback it made.
    std::vector<Step> Story(ResourceServer* rs, Content info) {
        std::vector<Step> steps;
        bool ended = false;
        rs->DownloadFromUrl(info, [&](Content c) {
            EXPECT_EQ(c.name, info.name);
            steps.push_back({c.progress, Time::frameCount()});
            ended = c.progress >= 1 || c.progress < 0;
        });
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
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LT(steps[i - 1].frame, steps[i].frame) << "two callbacks in one frame";
        EXPECT_LE(steps[i - 1].progress, steps[i].progress);
    }
    EXPECT_EQ(test::TempDir::Get(data_ / "apple"), body);
    EXPECT_EQ(data_.Entries(), std::set<std::string>{"apple"});  // no temporary file left
}

struct StoryFailure {
    const char* label;
    const char* name;
    // Answer of a raw server; empty: ask the content server for a file it does not have.
    std::string rawResponse;
    int rawDelayMs;
    int timeoutSeconds;
    const char* logged;
};

class StoryFailureTest : public ResourceServerTest,
                         public ::testing::WithParamInterface<StoryFailure> {};

TEST_P(StoryFailureTest, ReportsMinusOneAndKeepsThePreviousFile) {
    const StoryFailure& c = GetParam();
    std::optional<test::RawHttpServer> raw;
    std::string url = Url("android/none");
    if (!c.rawResponse.empty()) {
        raw.emplace(c.rawResponse, c.rawDelayMs);
        url = raw->Url();
    }
    Global::download_timeout = c.timeoutSeconds;
    test::TempDir::Put(data_ / "apple", "previous");
    ResourceServer* rs = Server();
    ASSERT_NE(rs, nullptr);
    const auto steps = Story(rs, Content{c.name, 1, url, false, 0, 1, 0});
    ASSERT_FALSE(steps.empty());
    EXPECT_FLOAT_EQ(steps.back().progress, -1);
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
    EXPECT_EQ(test::TempDir::Get(data_ / "apple"), "previous");
    EXPECT_EQ(data_.Entries(), std::set<std::string>{"apple"});
    EXPECT_FALSE(std::filesystem::exists(served_ / "evil"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoryFailureTest,
    ::testing::Values(
        StoryFailure{"not_found", "apple", "", 0, 0, "[ResourceServer] apple - "},
        StoryFailure{"short_body", "apple",
                     "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\nonly", 0,
                     0, "[ResourceServer] apple - "},
        StoryFailure{"past_timeout", "apple",
                     "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok", 3000, 1,
                     "[ResourceServer] apple - "},
        StoryFailure{"name_climbs_out", "../evil", "", 0, 0, "refused file name \"../evil\""},
        StoryFailure{"name_is_absolute", "/tmp/evil", "", 0, 0, "refused file name"},
        StoryFailure{"name_empty", "", "", 0, 0, "refused file name"}),
    [](const auto& info) { return std::string(info.param.label); });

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
        Frames(2);
        EXPECT_EQ(calls, std::vector<bool>{c.expected});
        EXPECT_EQ(test::TempDir::Get(data_ / "Wordlark_bk.xml"), c.content);
    }
    EXPECT_TRUE(Logged("save to: " + (data_ / "Wordlark_bk.xml")));
    EXPECT_EQ(data_.Entries(), std::set<std::string>{"Wordlark_bk.xml"});
}

TEST_F(ResourceServerTest, DownloadStoppedWithItsSceneNeverLands) {
    test::RawHttpServer slow("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok",
                             800);
    ResourceServer* rs = Server();
    ASSERT_NE(rs, nullptr);
    int calls = 0;
    rs->DownloadFromUrl(Content{"apple", 1, slow.Url(), false, 0, 1, 0},
                        [&](Content) { ++calls; });
    Frames(2);
    const int before = calls;
    StartServiceScene();  // replaces the scene: the routine and its request end
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    Frames(5);
    EXPECT_EQ(calls, before);
    EXPECT_TRUE(data_.Entries().empty());
}

TEST(ResourceServerCreateFile, WritesExactlyTheAskedBytesOrFails) {
    test::TempDir dir;
    const std::string path = dir / "f";
    test::TempDir::Put(path, "old");
    EXPECT_TRUE(ResourceServer::CreateFile(path, "abcdef", 3));
    EXPECT_EQ(test::TempDir::Get(path), "abc");
    EXPECT_FALSE(ResourceServer::CreateFile(path, "ab", 3));
    EXPECT_FALSE(ResourceServer::CreateFile(path, "ab", -1));
    EXPECT_FALSE(ResourceServer::CreateFile(dir / "no/such/dir/f", "ab", 2));
    EXPECT_EQ(test::TempDir::Get(path), "abc");
}

}  // namespace
}  // namespace wl
