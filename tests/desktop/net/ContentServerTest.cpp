#include "platform/desktop/net/ContentServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// Sends one request line verbatim (no client-side path clean-up) and returns the status code.
int RawStatus(int port, const std::string& target) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    const std::string req = "GET " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    ::send(fd, req.data(), req.size(), MSG_NOSIGNAL);
    std::string head;
    char buf[512];
    ssize_t n;
    while (head.find("\r\n") == std::string::npos && (n = ::recv(fd, buf, sizeof buf, 0)) > 0) {
        head.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (head.size() < 12) return -1;
    return std::stoi(head.substr(9, 3));
}

class ContentServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(outside_ / "tree/android");
        test::TempDir::Put(outside_ / "secret", "keep out");
        test::TempDir::Put(outside_ / "tree/android/Wordlark.xml", "manifest");
        test::TempDir::Put(outside_ / "tree/apple", "story");
        fs::create_symlink(outside_ / "secret", outside_ / "tree/link");
    }
    std::string Root() const { return outside_ / "tree"; }

    test::TempDir outside_;
};

struct PathCase {
    const char* path;
    const char* file;  // relative to the served root; empty: refused
};

class ContentServerResolveTest : public ContentServerTest,
                                 public ::testing::WithParamInterface<PathCase> {};

TEST_P(ContentServerResolveTest, MapsOnlyPathsInsideTheTree) {
    ContentServer server(Root());
    const std::string got = server.Resolve(GetParam().path);
    const std::string want = *GetParam().file ? (fs::canonical(Root()) / GetParam().file).string() : "";
    EXPECT_EQ(got, want) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ContentServerResolveTest,
    ::testing::Values(PathCase{"/magic/apple", "apple"},
                      PathCase{"/magic/android/Wordlark.xml", "android/Wordlark.xml"},
                      PathCase{"/magic//android/Wordlark.xml", "android/Wordlark.xml"},
                      PathCase{"//magic///android//Wordlark.xml", "android/Wordlark.xml"},
                      PathCase{"/magic/./apple", ""}, PathCase{"/magic/../secret", ""},
                      PathCase{"/magic/android/../../secret", ""}, PathCase{"/magic/a\\..\\secret", ""},
                      PathCase{"/magic/link", ""}, PathCase{"/magic/android", ""},
                      PathCase{"/magic/", ""}, PathCase{"/apple", ""}, PathCase{"/magicx/apple", ""},
                      PathCase{"/magic/absent", ""}));

TEST_F(ContentServerTest, ServesOverLoopbackAndRefusesTraversal) {
    ContentServer server(Root());
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(port) + "/magic/");
    EXPECT_EQ(RawStatus(port, "/magic//android/Wordlark.xml"), 200);
    EXPECT_EQ(RawStatus(port, "/magic/../secret"), 404);
    EXPECT_EQ(RawStatus(port, "/magic/%2e%2e/secret"), 404);
    EXPECT_EQ(RawStatus(port, "/magic/android/%2E%2E/%2E%2E/secret"), 404);
    EXPECT_EQ(RawStatus(port, "/magic/link"), 404);
    EXPECT_EQ(RawStatus(port, "/other/apple"), 404);
}

TEST_F(ContentServerTest, OtherPrefix) {
    ContentServer server(Root(), "/content/v2/");
    const int port = server.Start(0);
    ASSERT_GT(port, 0);
    EXPECT_EQ(RawStatus(port, "/content/v2/apple"), 200);
    EXPECT_EQ(RawStatus(port, "/magic/apple"), 404);
}

TEST_F(ContentServerTest, TakenPortFailsOrFallsBackToAFreeOne) {
    ContentServer first(Root());
    const int port = first.Start(0);
    ASSERT_GT(port, 0);
    ContentServer second(Root());
    EXPECT_EQ(second.Start(port, false), -1);
    const int other = second.Start(port, true);
    EXPECT_GT(other, 0);
    EXPECT_NE(other, port);
    EXPECT_EQ(RawStatus(other, "/magic/apple"), 200);
    // Manifests published for the asked port are pointed at the one taken instead.
    EXPECT_EQ(second.RewrittenBase(), "http://127.0.0.1:" + std::to_string(port) + "/magic/");
    EXPECT_EQ(first.RewrittenBase(), "");
    second.Stop();
    EXPECT_EQ(second.Port(), -1);
    EXPECT_EQ(RawStatus(port, "/magic/apple"), 200);
}

}  // namespace
}  // namespace wl
