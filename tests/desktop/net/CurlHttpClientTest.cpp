/*
 * Runs the client against loopback servers: a ContentServer with real files, then raw servers that
 * send canned answers which are broken or late. Get returns a request at once, and the tests
 * normally let WaitDone finish before they read status, error and body. A body is either held in
 * memory or streamed to a target file, which must keep its old content until a complete new one
 * has arrived. The last tests cover the life of a request: waiting without a timeout, being
 * aborted, and outliving its client.
 */
#include "platform/desktop/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/HttpWait.h"
#include "tests/support/PatternText.h"
#include "tests/support/RawHttpServer.h"
#include "platform/desktop/net/ContentServer.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(served_ / "android");
        test::TempDir::Put(served_ / "android/Wordlark.xml", "<Contents Version=\"1\"/>");
        test::TempDir::Put(served_ / "apple", story_);
        // Port 0 asks for a free port and Start returns the one it got. A fatal failure in SetUp
        // keeps the test body from running without a server.
        ASSERT_GT(server_.Start(0), 0);
    }

    // Must stay above server_, whose initializer uses its path; members are initialized in the
    // order they are declared.
    test::TempDir served_;
    test::TempDir data_;
    const std::string story_ = test::PatternText(300000);
    ContentServer server_{served_.Path()};
    CurlHttpClient client_;
};

TEST_F(CurlHttpClientTest, FetchesIntoMemoryWithRisingProgress) {
    auto r = client_.Get(server_.BaseUrl() + "apple", 0);
    // WaitDone also returns the progress values it saw on the way. Equal neighbours are allowed, a
    // falling value is not, and the last one must be exactly 1.
    const auto seen = test::WaitDone(*r);
    ASSERT_TRUE(r->IsDone());
    EXPECT_FALSE(r->HasError()) << r->Error();
    EXPECT_EQ(r->Status(), 200);
    EXPECT_EQ(r->Body(), story_);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], seen[i - 1]);
        EXPECT_LE(seen[i], 1.f);
    }
    EXPECT_EQ(seen.back(), 1.f);
}

TEST_F(CurlHttpClientTest, DoubledSlashAfterTheHostReachesTheFile) {
    // Global.host ends in "/" and the app appends "/android/...".
    auto r = client_.Get(server_.BaseUrl() + "/android/Wordlark.xml", 5);
    test::WaitDone(*r);
    EXPECT_FALSE(r->HasError()) << r->Error();
    EXPECT_EQ(r->Body(), "<Contents Version=\"1\"/>");
}

TEST_F(CurlHttpClientTest, StreamsToTheTargetOnlyWhenComplete) {
    const std::string target = data_ / "apple";
    // An existing file makes this a test of replacing the target, not just of creating it.
    test::TempDir::Put(target, "previous");
    auto r = client_.Get(server_.BaseUrl() + "apple", 0, target);
    test::WaitDone(*r);
    EXPECT_FALSE(r->HasError()) << r->Error();
    EXPECT_TRUE(r->Body().empty());  // streamed, not held
    EXPECT_EQ(test::TempDir::Get(target), story_);
    // The story under its final name must be the only entry, so the temporary file has to be gone
    // by now.
    EXPECT_EQ(data_.Entries(), std::set<std::string>{"apple"});
}

TEST_F(CurlHttpClientTest, NotFoundIsAnErrorAndLeavesThePreviousFile) {
    const std::string target = data_ / "Wordlark_bk.xml";
    test::TempDir::Put(target, "previous");
    // Both requests are started before either is awaited, so one client has two in hand at once.
    auto inMemory = client_.Get(server_.BaseUrl() + "missing", 0);
    auto streamed = client_.Get(server_.BaseUrl() + "missing", 0, target);
    test::WaitDone(*inMemory);
    test::WaitDone(*streamed);
    for (auto* r : {inMemory.get(), streamed.get()}) {
        EXPECT_TRUE(r->HasError());
        EXPECT_EQ(r->Status(), 404);
        EXPECT_TRUE(r->Body().empty());
    }
    EXPECT_EQ(test::TempDir::Get(target), "previous");
    EXPECT_EQ(data_.Entries(), std::set<std::string>{"Wordlark_bk.xml"});
}

TEST_F(CurlHttpClientTest, RefusedConnectionIsAnError) {
    int port = 0;
    {
        // The inner scope borrows a free port and gives it back when the probe is destroyed, which
        // leaves a port number that refuses connections.
        ContentServer probe(served_.Path());
        port = probe.Start(0);
    }  // closed again: nothing listens there now
    auto r = client_.Get("http://127.0.0.1:" + std::to_string(port) + "/magic/apple", 2);
    test::WaitDone(*r);
    EXPECT_TRUE(r->HasError());
    // No HTTP answer came, so there is no status to report.
    EXPECT_EQ(r->Status(), 0);
}

struct Misbehaviour {
    const char* label;
    std::string response;
    // How long the server holds back its answer.
    int delayMs;
    int timeoutSeconds;
    long status;  // status the client should report
    const char* error = "";  // what the error says, where its wording is ours
};

// Combine pairs each of the 8 servers with both modes, which makes 16 tests.
class CurlMisbehaviourTest : public ::testing::TestWithParam<std::tuple<Misbehaviour, bool>> {};

TEST_P(CurlMisbehaviourTest, CountsAsFailureAndWritesNothing) {
    const auto& [m, streamed] = GetParam();
    test::RawHttpServer raw(m.response, m.delayMs);
    test::TempDir data;
    const std::string target = data / "story";
    test::TempDir::Put(target, "previous");
    CurlHttpClient client;
    auto r = client.Get(raw.Url(), m.timeoutSeconds, streamed ? target : std::string());
    // Checked only for servers that delay: if such a request were done already, Get itself would
    // have waited. A server without delay may have answered by now.
    EXPECT_FALSE(r->IsDone() && m.delayMs > 0);  // the caller never waits for the network
    test::WaitDone(*r);
    ASSERT_TRUE(r->IsDone());
    EXPECT_TRUE(r->HasError());
    EXPECT_FALSE(r->Error().empty());
    EXPECT_NE(r->Error().find(m.error), std::string::npos) << r->Error();
    // A failed request still reports the status it read: 200 for a body cut short, 0 where no
    // usable status line came in time.
    EXPECT_EQ(r->Status(), m.status);
    EXPECT_TRUE(r->Body().empty());
    EXPECT_EQ(test::TempDir::Get(target), "previous");
    EXPECT_EQ(data.Entries(), std::set<std::string>{"story"});
}

// Stops short of the blank line that ends a head, so each case can add headers and must then close
// the head itself.
const std::string kOkHead = "HTTP/1.1 200 OK\r\nConnection: close\r\n";

// short_body promises 5000 bytes and sends 1200. In the chunked case 400 is hex for 1024: the
// first chunk is whole, the second breaks off after 100 bytes. slow_past_timeout answers after 3 s
// against a limit of 1 s, so not even its status arrives.
INSTANTIATE_TEST_SUITE_P(
    Servers, CurlMisbehaviourTest,
    ::testing::Combine(
        ::testing::Values(
            Misbehaviour{"status_500",
                         "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n"
                         "Connection: close\r\n\r\noops",
                         0, 5, 500},
            Misbehaviour{"short_body",
                         kOkHead + "Content-Length: 5000\r\n\r\n" + test::PatternText(1200), 0, 5,
                         200},
            Misbehaviour{"dropped_mid_chunked_body",
                         kOkHead + "Transfer-Encoding: chunked\r\n\r\n400\r\n" +
                             test::PatternText(1024) + "\r\n400\r\n" + test::PatternText(100),
                         0, 5, 200},
            Misbehaviour{"slow_past_timeout", kOkHead + "Content-Length: 2\r\n\r\nok", 3000, 1, 0},
            Misbehaviour{"not_http", "SSH-2.0-OpenSSH\r\n", 0, 5, 0},
            // Neither is the file: an empty manifest or story must not replace the old one.
            Misbehaviour{"redirect_without_location",
                         "HTTP/1.1 301 Moved Permanently\r\nContent-Length: 0\r\n"
                         "Connection: close\r\n\r\n",
                         0, 5, 301, "HTTP 301"},
            // Held or streamed, a length past 64 bits is no file of ours (found by fuzzing).
            Misbehaviour{"length_past_64_bits",
                         kOkHead + "Content-Length: 80200000000000000000000000000000000000\r\n"
                                   "\r\nok",
                         0, 5, 200, "Content-Length out of range"},
            Misbehaviour{"status_below_100", "HTTP/244 1.0\r\nContent-Length: 2\r\n"
                         "Connection: close\r\n\r\nok", 0, 5, 44}),
        ::testing::Bool()),
    [](const auto& info) {
        // Gives names such as "short_body_streamed". googletest accepts only letters, digits and
        // underscores here, and the names must be unique.
        return std::string(std::get<0>(info.param).label) +
               (std::get<1>(info.param) ? "_streamed" : "_in_memory");
    });

TEST(CurlHttpClientSlowTest, NoTimeoutWaitsForASlowServer) {
    test::RawHttpServer raw(kOkHead + "Content-Length: 2\r\n\r\nok", 1500);
    CurlHttpClient client;
    // The answer is held back for 1.5 s. A timeout of 0 means no limit, so the request has to sit
    // that out.
    auto r = client.Get(raw.Url("/magic//android/x"), 0);
    test::WaitDone(*r);
    EXPECT_FALSE(r->HasError()) << r->Error();
    EXPECT_EQ(r->Body(), "ok");
    // The path goes out exactly as given, doubled slash included.
    EXPECT_EQ(raw.LastRequestHead().rfind("GET /magic//android/x HTTP/1.1\r\n", 0), 0u);
}

TEST(CurlHttpClientSlowTest, AbortEndsAStalledTransfer) {
    test::RawHttpServer raw(kOkHead + "Content-Length: 2\r\n\r\nok", 20000);
    CurlHttpClient client;
    auto r = client.Get(raw.Url(), 0);
    r->Abort();
    // The wait of 10 s is shorter than the server's 20 s delay, so a finished request can only be
    // the work of Abort.
    test::WaitDone(*r, std::chrono::seconds(10));
    ASSERT_TRUE(r->IsDone());
    EXPECT_TRUE(r->HasError());
}

TEST(CurlHttpClientSlowTest, DestroyingTheClientCompletesRunningRequests) {
    test::RawHttpServer raw(kOkHead + "Content-Length: 2\r\n\r\nok", 20000);
    // Declared outside the block, so the request object outlives the client that started it.
    std::shared_ptr<HttpRequest> r;
    {
        CurlHttpClient client;
        r = client.Get(raw.Url(), 0);
    }
    // There is no WaitDone on purpose: the client's destructor must already have completed the
    // request, or whoever still holds it would wait for an end that never comes.
    EXPECT_TRUE(r->IsDone());
    EXPECT_TRUE(r->HasError());
}

}  // namespace
}  // namespace wl
