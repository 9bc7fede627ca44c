/*
 * Runs a ContentServer on a loopback port over a temporary tree and talks to it through raw
 * sockets, so the tests control the exact request bytes and can see a connection close. A request
 * is built by Get, sent and read back by Conn, and reduced to its code by StatusOf; RawStatus does
 * the whole round trip on a fresh connection. Pace and idle timeout are set before Start, which
 * returns the port the requests then use.
 */
#include "platform/desktop/net/ContentServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/net/PacedFileBody.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// One raw loopback connection: bytes go out verbatim (no client-side path clean-up). Reads give
// up after a while, so a server that never answers fails the test instead of hanging it.
class Conn {
public:
    // A failed connect is recorded, not reported as a test failure, because a refused connection
    // is the expected result once a server has stopped.
    explicit Conn(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        timeval guard{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~Conn() { ::close(fd_); }
    Conn(const Conn&) = delete;
    Conn& operator=(const Conn&) = delete;

    bool Connected() const { return connected_; }
    // MSG_NOSIGNAL turns a write to a connection the server has already closed into an error
    // return; the default SIGPIPE would end the whole test process.
    void Send(const std::string& bytes) { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // The response head and as much of the body as Content-Length announces.
    std::string Response() {
        // Reads until the blank line shows where the body starts, then until the announced length
        // is in. A close, an error or the read guard ends the loop early with whatever arrived,
        // possibly nothing.
        std::string got;
        size_t end = std::string::npos, want = 0;
        while (true) {
            if (end == std::string::npos && (end = got.find("\r\n\r\n")) != std::string::npos) {
                end += 4;
                const size_t at = got.find("Content-Length: ");
                // The header counts only if it lies before the body, so the same words inside a
                // body are not taken for it; without it the body length is 0. The 16 skips
                // "Content-Length: ", and stoul stops at the carriage return.
                want = at != std::string::npos && at < end ? std::stoul(got.substr(at + 16)) : 0;
            }
            if (end != std::string::npos && got.size() >= end + want) return got;
            char buf[4096];
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) return got;
            got.append(buf, static_cast<size_t>(n));
        }
    }
    // True when the server closes the connection (rather than the read guard running out).
    bool ClosedByServer() {
        char c;
        // recv gives 0 for an orderly close, -1 for a timeout and 1 when data is waiting, so an
        // earlier answer must be read in full before asking this.
        return ::recv(fd_, &c, 1, 0) == 0;
    }

private:
    int fd_;
    bool connected_ = false;
};

int StatusOf(const std::string& response) {
    // In "HTTP/1.1 200" the code sits at offset 9 and ends at character 12. A shorter answer, such
    // as an empty one after a timeout, becomes -1.
    return response.size() < 12 ? -1 : std::stoi(response.substr(9, 3));
}

// The target is put in as given, so encoded dots and doubled slashes reach the server unchanged.
// Asking for "close" by default lets a read end even when no length is announced.
std::string Get(const std::string& target, const char* connection = "close") {
    return "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: " + connection + "\r\n\r\n";
}

int RawStatus(int port, const std::string& target) {
    Conn c(port);
    // -1 stands for a refused connection as well as for an answer too short to hold a status.
    if (!c.Connected()) return -1;
    c.Send(Get(target));
    return StatusOf(c.Response());
}

class ContentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only outside_/tree is served. The secret beside it, and the link inside the tree that
        // leads to it, are targets the server has to refuse.
        fs::create_directories(outside_ / "tree/android");
        test::TempDir::Put(outside_ / "secret", "keep out");
        test::TempDir::Put(outside_ / "tree/android/Wordlark.xml", "manifest");
        test::TempDir::Put(outside_ / "tree/apple", "story");
        fs::create_symlink(outside_ / "secret", outside_ / "tree/link");
    }
    std::string Root() const { return outside_ / "tree"; }

    test::TempDir outside_;
};

TEST_F(ContentServerTest, ServesOverLoopbackAndRefusesTraversal) {
    ContentServer server(Root());
    // Port 0 asks for a free port, which Start returns, so the test depends on no fixed number.
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(port) + "/magic/");
    EXPECT_EQ(RawStatus(port, "/magic//android/Wordlark.xml"), 200);
    // The query is not part of the file name. The refusals below answer 404, the same status a
    // missing file gets.
    EXPECT_EQ(RawStatus(port, "/magic/apple?v=2"), 200);
    EXPECT_EQ(RawStatus(port, "/magic/../secret"), 404);
    EXPECT_EQ(RawStatus(port, "/magic/%2e%2e/secret"), 404);
    EXPECT_EQ(RawStatus(port, "/magic/android/%2E%2E/%2E%2E/secret"), 404);
    EXPECT_EQ(RawStatus(port, "/magic/apple%00.xml"), 404);
    EXPECT_EQ(RawStatus(port, "/magic/link"), 404);
    EXPECT_EQ(RawStatus(port, "/other/apple"), 404);
}

TEST_F(ContentServerTest, AnswersWithTheFileTypeAndLengthAndOnlyReads) {
    ContentServer server(Root());
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    Conn get(port);
    get.Send(Get("/magic/android/Wordlark.xml"));
    const std::string got = get.Response();
    EXPECT_EQ(StatusOf(got), 200);
    EXPECT_NE(got.find("Content-Type: application/xml\r\n"), std::string::npos) << got;
    EXPECT_NE(got.find("Content-Length: 8\r\n"), std::string::npos) << got;
    EXPECT_EQ(got.substr(got.size() - 8), "manifest");

    Conn head(port);
    // A HEAD answer has no body, yet Response would wait for one if a length is announced;
    // "Connection: close" ends that wait at once instead of after ten seconds.
    head.Send("HEAD /magic/apple HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const std::string headOnly = head.Response();
    EXPECT_EQ(StatusOf(headOnly), 200);
    EXPECT_EQ(headOnly.substr(headOnly.size() - 4), "\r\n\r\n");

    Conn post(port);
    post.Send("POST /magic/apple HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc");
    const std::string refused = post.Response();
    EXPECT_EQ(StatusOf(refused), 405);
    EXPECT_NE(refused.find("Allow: GET, HEAD\r\n"), std::string::npos) << refused;
}

TEST_F(ContentServerTest, KeepsAConnectionOpenForTheNextRequest) {
    test::TempDir::Put(outside_ / "tree/big", std::string(3 << 20, 'x') + "end");
    ContentServer server(Root());
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    Conn c(port);
    // The requests share one connection, so a body sent too short or too long would upset the
    // answer after it. The 404 in third place must leave the connection usable for the fourth.
    for (const char* path : {"/magic/apple", "/magic/big", "/magic/absent", "/magic/apple"}) {
        c.Send(Get(path, "keep-alive"));
        const std::string got = c.Response();
        if (std::string(path) == "/magic/absent") {
            EXPECT_EQ(StatusOf(got), 404);
        } else {
            ASSERT_EQ(StatusOf(got), 200) << path;
            EXPECT_EQ(got.substr(got.size() - 5), std::string(path) == "/magic/big" ? "xxend" : "story")
                << path;
        }
    }
}

// A paced server sends a story no faster than its pace, whole; manifests go out at once (at a
// byte a second a paced one would stall past the reads' ten-second guard).
TEST_F(ContentServerTest, APacedServerSendsStoriesAtItsPaceAndManifestsAtOnce) {
    std::string story;
    for (int i = 0; i < 64 * 1024; ++i) story += static_cast<char>('a' + i % 26);
    test::TempDir::Put(outside_ / "tree/story", story);
    test::TempDir::Put(outside_ / "tree/android/Big.xml", std::string(1 << 20, 'm') + "end");
    ContentServer server(Root());
    // At 128 KiB a second the 64 KiB story spans half a second. Only a lower bound is checked
    // later, so a slow machine cannot fail the test.
    const size_t pace = 128 * 1024;
    server.SetPace(pace);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    const auto start = std::chrono::steady_clock::now();
    Conn c(port);
    c.Send(Get("/magic/story"));
    const std::string got = c.Response();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(StatusOf(got), 200);
    EXPECT_NE(got.find("Content-Length: 65536\r\n"), std::string::npos);
    // Guards the substr below, whose start would wrap around if the answer were shorter than the
    // story.
    ASSERT_GE(got.size(), story.size());
    EXPECT_EQ(got.substr(got.size() - story.size()), story);
    // Its last piece is due (size - piece) / pace after the first.
    EXPECT_GE(seconds, double(story.size() - PacedFileBody::kChunkBytes) / double(pace));

    ContentServer crawling(Root());
    // Paced at one byte a second, this manifest of 1048579 bytes would take about twelve days.
    crawling.SetPace(1);
    const int slowPort = crawling.Start(0);
    ASSERT_GT(slowPort, 0);
    Conn manifest(slowPort);
    manifest.Send(Get("/magic/android/Big.xml"));
    const std::string xml = manifest.Response();
    ASSERT_EQ(StatusOf(xml), 200);
    EXPECT_EQ(xml.substr(xml.size() - 4), "mend");
}

TEST_F(ContentServerTest, IdleConnectionsHoldUpNoRealRequest) {
    ContentServer server(Root());
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    // Silent sockets, heads that never end, and kept-alive connections that went quiet.
    std::vector<std::unique_ptr<Conn>> idle;
    // The vector keeps all 250 connections open until the test ends. A server that tied up one of
    // a few workers for each would have none left for the real requests.
    for (int i = 0; i < 100; ++i) idle.push_back(std::make_unique<Conn>(port));
    for (int i = 0; i < 100; ++i) {
        idle.push_back(std::make_unique<Conn>(port));
        idle.back()->Send("GET /magic/apple HTTP/1.1\r\nHost: x\r\n");
    }
    for (int i = 0; i < 50; ++i) {
        idle.push_back(std::make_unique<Conn>(port));
        idle.back()->Send(Get("/magic/apple", "keep-alive"));
        ASSERT_EQ(StatusOf(idle.back()->Response()), 200);
    }
    for (auto& c : idle) ASSERT_TRUE(c->Connected());
    // Answered at all means answered in time: each read gives up after ten seconds.
    EXPECT_EQ(RawStatus(port, "/magic/apple"), 200);
    EXPECT_EQ(RawStatus(port, "/magic/android/Wordlark.xml"), 200);
}

TEST_F(ContentServerTest, DropsIdleConnectionsAfterTheIdleTimeout) {
    ContentServer server(Root());
    // The timeout has to run out well within the ten-second read guard; otherwise recv reports -1
    // and ClosedByServer is false.
    server.SetIdleTimeout(1);
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    Conn silent(port);
    Conn halfHead(port);
    halfHead.Send("GET /magic/apple HTTP/1.1\r\n");
    Conn kept(port);
    kept.Send(Get("/magic/apple", "keep-alive"));
    // Reading the answer first leaves nothing pending, so the next recv on this connection can see
    // the close.
    ASSERT_EQ(StatusOf(kept.Response()), 200);
    EXPECT_TRUE(silent.ClosedByServer());
    EXPECT_TRUE(halfHead.ClosedByServer());
    EXPECT_TRUE(kept.ClosedByServer());
}

TEST_F(ContentServerTest, StopClosesKeptConnections) {
    ContentServer server(Root());
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    Conn kept(port);
    kept.Send(Get("/magic/apple", "keep-alive"));
    ASSERT_EQ(StatusOf(kept.Response()), 200);
    // Stop must end connections that are merely waiting for another request as well as the
    // listening socket, which is why the fresh connection below yields -1.
    server.Stop();
    EXPECT_TRUE(kept.ClosedByServer());
    EXPECT_EQ(RawStatus(port, "/magic/apple"), -1);
}

TEST_F(ContentServerTest, OtherPrefix) {
    ContentServer server(Root(), "/content/v2/");
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    EXPECT_EQ(RawStatus(port, "/content/v2/apple"), 200);
    // The given prefix replaces the default one; it is not served in addition.
    EXPECT_EQ(RawStatus(port, "/magic/apple"), 404);
}

TEST_F(ContentServerTest, TakenPortFailsOrFallsBackToAFreeOne) {
    ContentServer first(Root());
    const int port = first.Start(0);
    ASSERT_GT(port, 0);
    test::TempDir::Put(outside_ / "tree/android/Wordlark.xml",
                       "<Content Url=\"http://127.0.0.1:" + std::to_string(port) +
                           "/magic/apple\"/>");
    ContentServer second(Root());
    // With false, a taken port is a failure and Start returns -1. The same object can then be
    // started again, this time with leave to pick another port.
    EXPECT_EQ(second.Start(port, false), -1);
    const int other = second.Start(port, true);
    EXPECT_GT(other, 0);
    EXPECT_NE(other, port);
    EXPECT_EQ(RawStatus(other, "/magic/apple"), 200);
    // Manifests published for the asked port are pointed at the one taken instead.
    EXPECT_EQ(second.RewrittenBase(), "http://127.0.0.1:" + std::to_string(port) + "/magic/");
    // The first server got its port without falling back, so it has no base to rewrite.
    EXPECT_EQ(first.RewrittenBase(), "");
    Conn manifest(other);
    manifest.Send(Get("/magic/android/Wordlark.xml"));
    const std::string body = manifest.Response();
    EXPECT_NE(body.find("\"http://127.0.0.1:" + std::to_string(other) + "/magic/apple\""),
              std::string::npos)
        << body;
    second.Stop();
    EXPECT_EQ(second.Port(), -1);
    // Stopping the second server leaves the first one, on the port both had asked for, still
    // answering.
    EXPECT_EQ(RawStatus(port, "/magic/apple"), 200);
    // Stopped, the fallback port is free again.
    ContentServer third(Root());
    EXPECT_EQ(third.Start(other, false), other);
}

}  // namespace
}  // namespace wl
