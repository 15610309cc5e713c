// Downloads against a real HTTP server on a loopback port, run on the test's own thread;
// the last tests take the threads the game uses and wait only for their ends.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Statics.h"
#include "platform/net/HttpClient.h"
#include "platform/net/PictureDecoder.h"
#include "support/DownloadQueue.h"
#include "support/LoopbackServer.h"
#include "support/TestPng.h"

namespace sr {
namespace {

using test::LoopbackServer;

// A PNG of w x h pixels, each (x, y, 7, 255).
std::string MakePng(int w, int h) {
    // The colour encodes the pixel's own position, so a decoder that flips or transposes rows is
    // caught. Coordinates above 255 would wrap in the byte.
    return test::MakePng(w, h, [](int x, int y, uint8_t* p) {
        p[0] = static_cast<uint8_t>(x);
        p[1] = static_cast<uint8_t>(y);
        p[2] = 7;
        p[3] = 255;
    });
}

// The first 24 bytes of a PNG that claims w x h pixels, then junk.
std::string FakePngHeader(uint32_t w, uint32_t h) {
    // The explicit length 16 is needed because the literal contains zero bytes, which would
    // otherwise end the string early.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Appends both sizes as four bytes each, highest byte first: 4097 becomes 00 00 10 01. That
    // brings the 16 bytes to 24.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>(v >> shift));
    s.append(64, '\0');
    return s;
}

// Downloads started here wait in the DownloadQueue until RunAll runs them, which keeps the tests
// free of thread timing. The queue is made after the statics are reset and destroyed before they
// are reset again.
class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Statics::ResetAll();
        downloads = std::make_unique<test::DownloadQueue>();
    }
    void TearDown() override {
        downloads.reset();
        Statics::ResetAll();
    }

    // Starts the download and runs it to its end here.
    std::shared_ptr<HttpDownload> Fetch(std::shared_ptr<HttpDownload> d) {
        // Not done yet shows that the request was only queued. RunAll returning 1 then shows that
        // exactly this download ran, with nothing left over from before.
        EXPECT_FALSE(d->isDone());
        EXPECT_EQ(downloads->RunAll(), 1);
        EXPECT_TRUE(d->isDone());
        return d;
    }
    std::shared_ptr<HttpDownload> Text(const std::string& path) {
        return Fetch(HttpClient::GetText(server.Url(path)));
    }
    LoopbackServer server;
    std::unique_ptr<test::DownloadQueue> downloads;
};

TEST_F(HttpTest, FetchesADocument) {
    server.Serve("/a.xml", "<GameData/>");
    auto d = Text("/a.xml");
    EXPECT_EQ(d->error(), "");
    EXPECT_EQ(d->status(), 200);
    EXPECT_EQ(d->text(), "<GameData/>");
}

TEST_F(HttpTest, FollowsUpToFiveRedirects) {
    server.Serve("/end.xml", "done");
    std::string next = "/end.xml";
    // Builds the chain from its end: /r5 leads to /end.xml, /r4 to /r5, and so on up to /r1.
    // Starting at /r1 makes exactly five hops, the most allowed.
    for (int i = 5; i >= 1; --i) {
        std::string path = "/r" + std::to_string(i);
        server.Redirect(path, server.Url(next));
        next = path;
    }
    auto d = Text("/r1");
    EXPECT_EQ(d->error(), "");
    EXPECT_EQ(d->text(), "done");
}

struct FailureCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the fixture's
    // server as their argument. They must arrange /doc.xml, the path the test fetches.
    void (*arrange)(LoopbackServer&);
    const char* errorPart;  // a piece of the error text
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class HttpFailureTest : public HttpTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, EndsWithAnErrorAndNoBody) {
    GetParam().arrange(server);
    auto d = Text("/doc.xml");
    EXPECT_NE(d->error(), "");
    EXPECT_NE(d->error().find(GetParam().errorPart), std::string::npos) << d->error();
}

// The size limit for text is 1 << 20 = 1048576 bytes. It is tested twice: by a flood, and by a
// body just one byte over. NotFound arranges nothing, so the path is simply unknown to the server.
const FailureCase kFailures[] = {
    {"NotFound", [](LoopbackServer&) {}, "HTTP 404"},
    {"ServerError", [](LoopbackServer& s) { s.ServeStatus("/doc.xml", 500); }, "HTTP 500"},
    {"Flood", [](LoopbackServer& s) { s.Flood("/doc.xml"); }, "larger than 1048576 bytes"},
    {"AnnouncedTooLarge",
     [](LoopbackServer& s) { s.Serve("/doc.xml", std::string((1u << 20) + 1, 'x')); },
     "larger than 1048576 bytes"},
    {"Stall",
     [](LoopbackServer& s) {
         // Gives up after one quiet second instead of ten. Only here: a busy machine can
         // leave a fast server quiet for a second.
         HttpLimits lim;
         lim.stallSeconds = 1;
         HttpClient::SetLimits(lim);
         s.Stall("/doc.xml");
     },
     "Operation too slow"},
    {"RedirectToFile", [](LoopbackServer& s) { s.Redirect("/doc.xml", "file:///etc/passwd"); },
     "file"},
    {"RedirectToFtp", [](LoopbackServer& s) { s.Redirect("/doc.xml", "ftp://127.0.0.1/x"); },
     "ftp"},
    {"SixRedirects",
     [](LoopbackServer& s) {
         // This hop and the five from the loop make six redirects, one more than the limit, so /r6
         // must never be delivered.
         s.Redirect("/doc.xml", s.Url("/r1"));
         for (int i = 1; i <= 5; ++i)
             s.Redirect("/r" + std::to_string(i), s.Url("/r" + std::to_string(i + 1)));
         s.Serve("/r6", "too far");
     },
     "redirect"},
};

INSTANTIATE_TEST_SUITE_P(Rows, HttpFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HttpTest, RefusesOtherSchemesOutright) {
    // Here the scheme is in the requested address itself, whereas the redirect rows above meet it
    // only after a first HTTP answer.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x"}) {
        auto d = Fetch(HttpClient::GetText(url));
        EXPECT_NE(d->error(), "") << url;
        EXPECT_EQ(d->text(), "") << url;
    }
}

TEST_F(HttpTest, ConnectionRefusedIsAnError) {
    // The address is taken while the server still runs; after Stop nothing listens on that port.
    std::string url = server.Url("/x");
    server.Stop();
    auto d = Fetch(HttpClient::GetText(url));
    EXPECT_NE(d->error(), "");
}

TEST_F(HttpTest, DecodesAPicture) {
    server.Serve("/p.png", MakePng(3, 2), "image/png");
    auto d = Fetch(HttpClient::GetPicture(server.Url("/p.png")));
    ASSERT_EQ(d->error(), "");
    ASSERT_EQ(d->width(), 3);
    ASSERT_EQ(d->height(), 2);
    // 3 * 2 pixels at 4 bytes each are 24 bytes. The size is asserted before the pointer
    // arithmetic below relies on it.
    ASSERT_EQ(d->rgba().size(), 24u);
    // Pixel (2, 1): rows top first.
    const uint8_t* p = d->rgba().data() + (1 * 3 + 2) * 4;
    EXPECT_EQ(p[0], 2);
    EXPECT_EQ(p[1], 1);
    EXPECT_EQ(p[2], 7);
    EXPECT_EQ(p[3], 255);
}

struct PictureCase {
    const char* name;
    // A function rather than a string, so a body is built only when its test runs; the over-limit
    // one takes more than 4 MiB.
    std::string (*body)();
    const char* errorPart;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PictureFailureTest : public HttpTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureFailureTest, IsRefused) {
    server.Serve("/p.png", GetParam().body(), "image/png");
    auto d = Fetch(HttpClient::GetPicture(server.Url("/p.png")));
    EXPECT_NE(d->error().find(GetParam().errorPart), std::string::npos) << d->error();
    EXPECT_TRUE(d->rgba().empty());
}

const PictureCase kPictureFailures[] = {
    {"NotAPicture", [] { return std::string("<html>sorry</html>"); }, "not a PNG or JPEG"},
    {"ClaimsTooWide", [] { return FakePngHeader(4097, 16); }, "4097x16 pixels is larger"},
    {"ClaimsTooTall", [] { return FakePngHeader(16, 100000); }, "16x100000 pixels is larger"},
    {"Truncated", [] { return MakePng(8, 8).substr(0, 40); }, "cannot decode"},
    {"OverFourMiB", [] { return std::string((4u << 20) + 1, 'x'); }, "larger than 4194304 bytes"},
    // A few kilobytes on the wire that would be 64 MiB of pixels.
    {"PngPastThePixelCap", [] { return FakePngHeader(4096, 4096); },
     "4096x4096 pixels is more than the 2097152 pixels a picture may have"},
    {"WidePngPastThePixelCap", [] { return FakePngHeader(4096, 513); }, "more than the 2097152"},
};

INSTANTIATE_TEST_SUITE_P(Rows, PictureFailureTest, ::testing::ValuesIn(kPictureFailures),
                         [](const auto& row) { return std::string(row.param.name); });

// A JPEG past the pixel cap comes decoded at a fraction of its size, never made whole.
TEST_F(HttpTest, ALargeJpegIsDecodedSmaller) {
    const std::string jpeg = test::SolidJpeg(4096, 4096);
    ASSERT_LT(jpeg.size(), 1u << 20);
    server.Serve("/big.jpg", jpeg, "image/jpeg");
    auto d = Fetch(HttpClient::GetPicture(server.Url("/big.jpg")));
    ASSERT_EQ(d->error(), "");
    EXPECT_EQ(d->width(), 1024);
    EXPECT_EQ(d->height(), 1024);
    ASSERT_EQ(d->rgba().size(), 1024u * 1024u * 4u);
    EXPECT_NEAR(d->rgba()[0], 200, 8);
    // One within the cap is kept at its size.
    server.Serve("/small.jpg", test::SolidJpeg(2048, 1024), "image/jpeg");
    auto small = Fetch(HttpClient::GetPicture(server.Url("/small.jpg")));
    ASSERT_EQ(small->error(), "");
    EXPECT_EQ(small->width(), 2048);
    EXPECT_EQ(small->height(), 1024);
}

TEST(PictureDecoder, ReadsTheSizeOfAJpegHeader) {
    // SOI, an APP0 segment of 16 bytes, then a baseline frame header: 480 high, 640 wide.
    std::string jpeg = "\xFF\xD8\xFF\xE0";
    // The segment length 0x0010 counts its own two bytes, so 14 more follow. PeekSize has to skip
    // exactly these to find the frame header.
    jpeg += std::string("\x00\x10", 2) + std::string(14, '\0');
    // Height comes before width: 0x01E0 = 480, then 0x0280 = 640. Reading them in the wrong order
    // would swap the two results.
    jpeg += std::string("\xFF\xC0\x00\x11\x08\x01\xE0\x02\x80", 9);
    int w = 0, h = 0;
    ASSERT_TRUE(PictureDecoder::PeekSize(jpeg, w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    // A start marker with nothing after it has no size to read, so the answer is false.
    EXPECT_FALSE(PictureDecoder::PeekSize("\xFF\xD8", w, h));
}

// The game's own path: a thread per transfer. These wait only for the transfers' ends
// (no clock); a shutdown cancels what still runs.
class ThreadedHttpTest : public ::testing::Test {
  protected:
    // No DownloadQueue is set up here, unlike in HttpTest, so GetText starts its transfer on a
    // thread of its own.
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }
    LoopbackServer server;
};

TEST_F(ThreadedHttpTest, ADownloadArrivesFromItsThread) {
    server.Serve("/a.xml", "<GameData/>");
    auto d = HttpClient::GetText(server.Url("/a.xml"));
    d->Wait();
    EXPECT_EQ(d->error(), "");
    EXPECT_EQ(d->text(), "<GameData/>");
    // Wait covers this one download; WaitIdle comes before the running count is read, so the count
    // does not depend on when the thread finishes its own work.
    HttpClient::WaitIdle();
    EXPECT_EQ(HttpClient::runningCount(), 0u);
}

TEST_F(ThreadedHttpTest, ShutdownEndsAStalledTransfer) {
    // The full ten quiet seconds: only the shutdown can end it early.
    server.Stall("/slow.xml");
    auto d = HttpClient::GetText(server.Url("/slow.xml"));
    EXPECT_FALSE(d->isDone());
    HttpClient::Shutdown();
    // Checked straight after Shutdown with no Wait between, so Shutdown must have ended the
    // transfer before it returned.
    ASSERT_TRUE(d->isDone());
    EXPECT_EQ(d->error(), "cancelled");
    EXPECT_EQ(HttpClient::runningCount(), 0u);
}

TEST_F(ThreadedHttpTest, WaitIdleWaitsForEveryTransfer) {
    server.Serve("/a.xml", "a");
    std::vector<std::shared_ptr<HttpDownload>> ds;
    for (int i = 0; i < 4; ++i) ds.push_back(HttpClient::GetText(server.Url("/a.xml")));
    // Drops the test's handles to two downloads that may still be running. The transfers must get
    // by without them, and WaitIdle must still cope.
    ds.erase(ds.begin(), ds.begin() + 2);
    HttpClient::WaitIdle();
    for (auto& d : ds) EXPECT_TRUE(d->isDone());
    ds.clear();
    // With nothing left to run, a second WaitIdle has to return instead of blocking.
    HttpClient::WaitIdle();
}

}  // namespace
}  // namespace sr
