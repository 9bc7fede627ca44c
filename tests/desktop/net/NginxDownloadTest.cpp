/*
 * Downloads from a real nginx, started for each test over a temporary directory with a manifest
 * and a story. The tests cover a streamed story, a manifest read into memory and failures that
 * must leave the old file in place. Where nginx does not start, they are skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/HttpWait.h"
#include "tests/support/NginxServer.h"
#include "platform/desktop/net/CurlHttpClient.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

// The same client against a production-grade static server.
class NginxDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(served_ / "android");
        test::TempDir::Put(served_ / "android/Wordlark.xml", "<Contents Version=\"2\"/>");
        story_.assign(300000, 's');
        test::TempDir::Put(served_ / "apple", story_);
        // Two locations are added for the failure cases: /fail always answers 500, and /slow/
        // serves the same files at a limited rate.
        nginx_ = std::make_unique<test::NginxServer>(
            served_.Path(),
            "  location = /fail { return 500; }\n"
            "  location /slow/ { alias " + served_.Path() + "/; limit_rate 20k; }\n");
        // A skip in SetUp keeps the test body from running, so the tests can rely on a started
        // server.
        if (!nginx_->Started()) GTEST_SKIP() << "nginx not available: " << nginx_->ErrorLog();
    }

    // Members are destroyed in reverse order: first the client, then nginx, and the directories
    // they use last.
    test::TempDir served_;
    test::TempDir data_;
    std::string story_;
    std::unique_ptr<test::NginxServer> nginx_;
    CurlHttpClient client_;
};

TEST_F(NginxDownloadTest, StreamsAStoryAndReadsTheManifestThroughADoubledSlash) {
    auto story = client_.Get(nginx_->Url("/magic/apple"), 10, data_ / "apple");
    auto manifest = client_.Get(nginx_->Url("/magic//android/Wordlark.xml"), 0);
    test::WaitDone(*story);
    test::WaitDone(*manifest);
    EXPECT_FALSE(story->HasError()) << story->Error();
    EXPECT_EQ(test::TempDir::Get(data_ / "apple"), story_);
    EXPECT_FALSE(manifest->HasError()) << manifest->Error();
    EXPECT_EQ(manifest->Body(), "<Contents Version=\"2\"/>");
}

struct FailureCase {
    const char* label;
    const char* path;
    int timeoutSeconds;
    long status;
};

// The base is already a googletest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NginxFailureTest : public NginxDownloadTest,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(NginxFailureTest, FailsAndKeepsThePreviousFile) {
    const FailureCase& c = GetParam();
    const std::string target = data_ / "apple";
    test::TempDir::Put(target, "previous");
    auto r = client_.Get(nginx_->Url(c.path), c.timeoutSeconds, target);
    test::WaitDone(*r);
    EXPECT_TRUE(r->HasError());
    EXPECT_EQ(r->Status(), c.status);
    EXPECT_EQ(test::TempDir::Get(target), "previous");
    EXPECT_EQ(data_.Entries(), std::set<std::string>{"apple"});
}

// In the slow case 300000 bytes would take about 15 s. The head arrives well before the 1 s limit,
// so the status is 200 although the download fails.
INSTANTIATE_TEST_SUITE_P(Server, NginxFailureTest,
                         ::testing::Values(FailureCase{"not_found", "/magic/none", 5, 404},
                                           FailureCase{"server_error", "/fail", 5, 500},
                                           // 300 kB at 20 kB/s cannot finish in 1 s.
                                           FailureCase{"slow_past_timeout", "/slow/apple", 1, 200}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace wl
