// The limits a download runs under, each against a loopback server that breaks it: silent
// connections, endless bodies, a full disk, other URL schemes and long redirect chains.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "platform/desktop/net/CurlHttpClient.h"
#include "tests/support/FullBacklogListener.h"
#include "tests/support/HttpWait.h"
#include "tests/support/PatternText.h"
#include "tests/support/RawHttpServer.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

using test::RawHttpServer;
using test::TempDir;

// Ends with its own CRLF, because it is passed to OkHead as a complete extra header line.
std::string Length(size_t n) { return "Content-Length: " + std::to_string(n) + "\r\n"; }

// Runs one GET to its end, streamed into dir/story (which holds "previous") when asked.
// The deadline only keeps a request that never ends from hanging the suite.
struct Outcome {
    bool done = false, error = false;
    std::string message, body, target;
    long status = 0;
    // File names left in the directory afterwards, so a forgotten temporary file shows up as a
    // second entry.
    std::set<std::string> entries;
};
// The options are taken by value, so the stream path is set on a copy and the caller's options can
// be reused. The target is written for in-memory runs too: there it must still hold "previous"
// afterwards, which lets both modes share the same failure checks.
Outcome Fetch(CurlHttpClient& client, const std::string& url, HttpGetOptions o, bool streamed,
              const std::string& dir) {
    const std::string target = dir + "/story";
    TempDir::Put(target, "previous");
    if (streamed) o.streamToPath = target;
    auto r = client.Get(url, o);
    // The results are read only after this wait. A request that outlasts the 15 s is recorded with
    // done as false, and the tests report that as a hang rather than as a wrong message.
    test::WaitDone(*r, std::chrono::seconds(15));
    Outcome out;
    out.done = r->IsDone();
    out.error = r->HasError();
    out.message = r->Error();
    out.status = r->Status();
    out.body = r->Body();
    out.target = TempDir::Get(target);
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        out.entries.insert(e.path().filename().string());
    }
    return out;
}

// A failure leaves the previous file and no temporary file.
void ExpectFailedCleanly(const Outcome& out, const std::string& reason) {
    // ASSERT_TRUE returns from this helper only: the checks below are skipped, but the calling
    // test goes on with its next case.
    ASSERT_TRUE(out.done) << "the request never ended";
    EXPECT_TRUE(out.error);
    // The reason is matched as a substring, so callers can give just the part of the message that
    // matters to them.
    EXPECT_NE(out.message.find(reason), std::string::npos) << out.message;
    EXPECT_TRUE(out.body.empty());
    EXPECT_EQ(out.target, "previous");
    EXPECT_EQ(out.entries, std::set<std::string>{"story"});
}

// All four limits are assigned, zeros included, so a case does not run under defaults of
// HttpGetOptions. The cap and free-space tests count on zero time limits not ending a request.
HttpGetOptions Options(int stall, int connect = 0, int timeout = 0, int64_t maxBytes = 0) {
    HttpGetOptions o;
    o.stallSeconds = stall;
    o.connectTimeoutSeconds = connect;
    o.timeoutSeconds = timeout;
    o.maxBytes = maxBytes;
    return o;
}

// The bool parameter picks the mode: true streams into a file, false keeps the body in memory.
// Every TEST_P below therefore runs twice, with a new directory and client each time.
class CurlLimitsTest : public ::testing::TestWithParam<bool> {
protected:
    bool Streamed() const { return GetParam(); }
    // Can be called repeatedly within a test, since Fetch puts "previous" back into the target
    // before each request.
    Outcome Run(const std::string& url, const HttpGetOptions& o) {
        return Fetch(client_, url, o, Streamed(), dir_.Path());
    }
    // Declared before the client so that it is destroyed after it; the client is gone before its
    // download directory goes.
    TempDir dir_;
    CurlHttpClient client_;
};

TEST_P(CurlLimitsTest, SilentConnectionsEndAsErrors) {
    struct Case {
        const char* label;
        RawHttpServer::Behaviour server;
        long status;
    } cases[] = {
        {"accepts and never answers", RawHttpServer::NeverAnswers(), 0},
        {"answers the head, then stalls",
         RawHttpServer::SendsThenStalls(RawHttpServer::OkHead(Length(5000))), 200},
        {"sends part of the body, then stalls",
         RawHttpServer::SendsThenStalls(RawHttpServer::OkHead(Length(5000)) +
                                        test::PatternText(1500)),
         200},
    };
    // The expected status shows how far the exchange got: 0 while no head has arrived, 200 once
    // the head was read, even though the transfer then fails.
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        RawHttpServer raw(c.server);
        const Outcome out = Run(raw.Url(), Options(1));
        ExpectFailedCleanly(out, "no data received for 1 s");
        EXPECT_EQ(out.status, c.status);
    }
}

TEST_P(CurlLimitsTest, ConnectionThatIsNeverEstablishedTimesOut) {
    test::FullBacklogListener nowhere;
    // The stall time is shorter, but it only counts once connected.
    const Outcome out = Run(nowhere.Url(), Options(1, 2));
    // With a stall limit of 1 s and a connect limit of 2 s, a stall clock started too early would
    // fire first and give the other message. That is why the next check also rules out "no data
    // received".
    ExpectFailedCleanly(out, "cannot connect: ");
    EXPECT_EQ(out.message.find("no data received"), std::string::npos) << out.message;
    EXPECT_EQ(out.status, 0);
}

TEST_P(CurlLimitsTest, SlowTransferThatKeepsMovingIsNotCutOff) {
    // 2 s in all, longer than the stall time, but never silent for long.
    const std::string body = test::PatternText(20 * 300);
    // 6000 bytes in pieces of 300, one every 100 ms, make 20 pieces in about 2 s. Each gap is a
    // tenth of the 1 s stall limit.
    RawHttpServer raw(RawHttpServer::Trickles(RawHttpServer::OkHead(Length(body.size())), body,
                                              300, 100));
    const Outcome out = Run(raw.Url(), Options(1));
    ASSERT_TRUE(out.done);
    EXPECT_FALSE(out.error) << out.message;
    // A streamed body is found in the target file, an in-memory one in Body(), so the place to
    // compare depends on the mode.
    EXPECT_EQ(Streamed() ? out.target : out.body, body);
    EXPECT_EQ(out.entries, std::set<std::string>{"story"});
}

TEST_P(CurlLimitsTest, OverallTimeOutStillBoundsAMovingTransfer) {
    const std::string body = test::PatternText(40 * 300);  // 4 s of trickle against a 1 s bound
    RawHttpServer raw(RawHttpServer::Trickles(RawHttpServer::OkHead(Length(body.size())), body,
                                              300, 100));
    // Stall limit and overall limit are both 1 s. Data every 100 ms keeps the stall limit from
    // firing, so the expected text shows that the overall limit ended the request.
    ExpectFailedCleanly(Run(raw.Url(), Options(1, 0, 1)), "timed out");
}

TEST_P(CurlLimitsTest, BodiesPastTheCapAreRefused) {
    // The first case announces 1000001 bytes, one too many, and sends none, so a client that only
    // counted received bytes would wait forever. The other two give no Content-Length and must be
    // stopped by that count; the chunked one opens a single chunk of hex 7fffffff, or 2147483647
    // bytes.
    const int64_t cap = 1000000;
    struct Case {
        const char* label;
        RawHttpServer::Behaviour server;
        const char* reason;
    } cases[] = {
        // Nothing else would end these: the cap must be checked before the body.
        {"announced length over the cap",
         RawHttpServer::SendsThenStalls(RawHttpServer::OkHead(Length(cap + 1))),
         "Content-Length 1000001 is over the limit of 1000000 bytes"},
        {"endless body without a length", RawHttpServer::Endless(RawHttpServer::OkHead()),
         "body larger than the limit of 1000000 bytes"},
        {"endless chunked body",
         RawHttpServer::Endless(RawHttpServer::OkHead("Transfer-Encoding: chunked\r\n") +
                                "7fffffff\r\n"),
         "body larger than the limit of 1000000 bytes"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        RawHttpServer raw(c.server);
        ExpectFailedCleanly(Run(raw.Url(), Options(0, 0, 0, cap)), c.reason);
    }
}

// The cap is inclusive: 100000 bytes under a cap of 100000 pass, while the test above refuses a
// length one byte over its cap.
TEST_P(CurlLimitsTest, BodyOfExactlyTheCapArrives) {
    const std::string body = test::PatternText(100000);
    RawHttpServer raw(RawHttpServer::OkHead(Length(body.size())) + body);
    const Outcome out = Run(raw.Url(), Options(0, 0, 0, static_cast<int64_t>(body.size())));
    EXPECT_FALSE(out.error) << out.message;
    EXPECT_EQ(Streamed() ? out.target : out.body, body);
}

TEST_P(CurlLimitsTest, OnlyHttpAndHttpsAreFetched) {
    // The network URLs below point at this one listener, so its connection count at the end covers
    // all of them together.
    RawHttpServer raw(RawHttpServer::NeverAnswers());
    const std::string port = std::to_string(raw.Port());
    struct Case {
        // The scheme is given as the message prints it: "FILE:" is expected back as "file", so it
        // is compared and reported in lower case.
        std::string url, scheme;
    } cases[] = {
        {"file:///etc/passwd", "file"},
        {"FILE:///etc/passwd", "file"},
        {"dict://127.0.0.1:" + port + "/d:word", "dict"},
        {"ftp://127.0.0.1:" + port + "/story", "ftp"},
        {"gopher://127.0.0.1:" + port + "/", "gopher"},
        {"telnet://127.0.0.1:" + port, "telnet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        ExpectFailedCleanly(Run(c.url, Options(1)),
                            "URL scheme \"" + c.scheme + "\" refused: only http and https");
    }
    // libcurl guesses a protocol when a URL has no scheme, so the client has to refuse such a URL
    // itself.
    ExpectFailedCleanly(Run("127.0.0.1:" + port + "/story", Options(1)), "without a scheme");
    EXPECT_EQ(raw.Accepted(), 0) << "a refused URL opened a connection";
}

TEST_P(CurlLimitsTest, RedirectsOnlyToHttpAndAtMostFive) {
    // Target of the refused ftp, dict and gopher redirects. It is separate from the redirecting
    // server, which does get a connection, so its count must stay at 0.
    RawHttpServer bystander(RawHttpServer::NeverAnswers());
    const std::string there = "127.0.0.1:" + std::to_string(bystander.Port());
    struct Case {
        std::string location, reason;
    } cases[] = {
        {"file:///etc/passwd", "redirect to scheme \"file\" refused"},
        {"ftp://" + there + "/story", "redirect to scheme \"ftp\" refused"},
        {"dict://" + there + "/d:word", "redirect to scheme \"dict\" refused"},
        {"gopher://" + there + "/", "redirect to scheme \"gopher\" refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        RawHttpServer raw(RawHttpServer::Redirects(c.location));
        ExpectFailedCleanly(Run(raw.Url("/away"), Options(1)), c.reason);
    }
    EXPECT_EQ(bystander.Accepted(), 0) << "a refused redirect opened a connection";

    RawHttpServer chain(RawHttpServer::Redirects("/hop/0"));
    // The two starts lie one hop apart: /hop/6 must run into the limit and /hop/5 must still end
    // in "ok", which pins the limit to exactly five.
    ExpectFailedCleanly(Run(chain.Url("/hop/6"), Options(1)), "Maximum (5) redirects followed");
    const Outcome five = Run(chain.Url("/hop/5"), Options(1));
    EXPECT_FALSE(five.error) << five.message;
    EXPECT_EQ(Streamed() ? five.target : five.body, "ok");
    // Upper-case schemes are the same schemes, and a redirect to http on another server is fine.
    RawHttpServer end(RawHttpServer::Redirects("/hop/0"));
    // The upper-case scheme is used twice, in this Location and in the first URL below, so the
    // check on each must ignore case.
    RawHttpServer hop(RawHttpServer::Redirects("HTTP://127.0.0.1:" + std::to_string(end.Port()) +
                                               "/hop/1"));
    const Outcome across = Run("HTTP://127.0.0.1:" + std::to_string(hop.Port()) + "/x", Options(1));
    EXPECT_FALSE(across.error) << across.message;
    EXPECT_EQ(Streamed() ? across.target : across.body, "ok");
}

INSTANTIATE_TEST_SUITE_P(Both, CurlLimitsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "streamed" : "in_memory"; });

// A small file system of its own, so "the disk is full" is real. Needs the right to mount
// (the test runs as root); skipped where that is missing.
class CurlFreeSpaceTest : public ::testing::Test {
protected:
    // Skipping here keeps the test body from running, but TearDown still runs; mounted_ tells it
    // whether there is anything to unmount.
    void SetUp() override {
        if (::mount("wl-test", disk_.Path().c_str(), "tmpfs", 0, "size=2m") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
    }
    void TearDown() override {
        // The client is still alive here, as members are destroyed after TearDown. A detached
        // unmount succeeds even if a file on the disk is open, and it frees the directory before
        // disk_ is destroyed.
        if (mounted_) ::umount2(disk_.Path().c_str(), MNT_DETACH);
    }
    // Streams every time, since only a body written to the disk can fill it, and sets no other
    // limit that could end the request first.
    Outcome Run(RawHttpServer& raw) {
        return Fetch(client_, raw.Url(), Options(0), true, disk_.Path());
    }
    TempDir disk_;
    bool mounted_ = false;
    CurlHttpClient client_;
};

// The disk holds 2 MiB, or 2097152 bytes. The announced 3 << 20 is 3145728 and can be refused from
// the head alone, while the endless body has no length and must be caught as it is written.
TEST_F(CurlFreeSpaceTest, BodyThatDoesNotFitIsRefusedBeforeAndDuringTheTransfer) {
    // Nothing else would end the first: the length is checked before the body.
    RawHttpServer announced(RawHttpServer::SendsThenStalls(RawHttpServer::OkHead(Length(3 << 20))));
    ExpectFailedCleanly(Run(announced), "Content-Length 3145728 does not fit in the free space of");
    RawHttpServer endless(RawHttpServer::Endless(RawHttpServer::OkHead()));
    ExpectFailedCleanly(Run(endless), "body does not fit in the free space of");

    // 1048576 bytes fit in the 2 MiB. This case runs last, so space still held by the failed
    // downloads would count against it.
    const std::string fits = test::PatternText(1 << 20);
    RawHttpServer small(RawHttpServer::OkHead(Length(fits.size())) + fits);
    const Outcome out = Run(small);
    EXPECT_FALSE(out.error) << out.message;
    EXPECT_EQ(out.target, fits);
}

}  // namespace
}  // namespace wl
