// Downloads carried by a transport of the host's own (the browser's fetch), which ends
// each one later through HttpClient::Deliver: the same caps and errors as libcurl's, and
// no thread. The system hooks the browser build sets for links and reachability too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Statics.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/net/UrlOpener.h"
#include "support/TestPng.h"

namespace sr {
namespace {

struct Carried {
    std::shared_ptr<HttpDownload> download;
    HttpLimits limits;
};

std::vector<Carried>& CarriedDownloads() {
    static std::vector<Carried> list;
    return list;
}

void Carry(const std::shared_ptr<HttpDownload>& d, const HttpLimits& lim) {
    CarriedDownloads().push_back({d, lim});
}

class HttpTransportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Statics::ResetAll();
        CarriedDownloads().clear();
        HttpLimits lim;
        lim.maxTextBytes = 8;
        lim.maxPictureBytes = 4096;
        lim.maxPicturePixels = 16;
        HttpClient::SetLimits(lim);
        HttpClient::SetTransport(Carry);
    }
    void TearDown() override {
        CarriedDownloads().clear();
        Statics::ResetAll();
    }
};

TEST_F(HttpTransportTest, TheTransportCarriesTheDownloadWithTheLimitsInForce) {
    auto d = HttpClient::GetText("http://127.0.0.1:1/a.xml");
    ASSERT_EQ(CarriedDownloads().size(), 1u);
    EXPECT_EQ(CarriedDownloads()[0].download, d);
    EXPECT_EQ(CarriedDownloads()[0].limits.maxTextBytes, 8u);
    EXPECT_FALSE(d->isDone());                  // until the transport says
    EXPECT_EQ(HttpClient::runningCount(), 0u);  // no thread was started for it
    HttpClient::Deliver(*d, CarriedDownloads()[0].limits, 200, "<a/>", "");
    ASSERT_TRUE(d->isDone());
    EXPECT_EQ(d->error(), "");
    EXPECT_EQ(d->status(), 200);
    EXPECT_EQ(d->text(), "<a/>");
}

TEST_F(HttpTransportTest, ShutdownGoesBackToLibcurl) {
    Statics::ResetAll();
    HttpClient::SetRunner([](const std::shared_ptr<HttpDownload>&, std::function<void()>) {});
    auto d = HttpClient::GetText("http://127.0.0.1:1/a.xml");
    EXPECT_TRUE(CarriedDownloads().empty());  // the runner has it, to run libcurl's transfer
    EXPECT_FALSE(d->isDone());
}

struct DeliverCase {
    const char* name;
    HttpKind kind;
    long status;
    std::string body;
    const char* transportError;
    const char* error;  // "" or a part of the download's error
    int width;          // a picture's, when it succeeds
};

void PrintTo(const DeliverCase& c, std::ostream* os) { *os << c.name; }

class DeliverTest : public HttpTransportTest, public ::testing::WithParamInterface<DeliverCase> {};

TEST_P(DeliverTest, EndsTheDownloadAsLibcurlWould) {
    const DeliverCase& c = GetParam();
    auto d = c.kind == HttpKind::Text ? HttpClient::GetText("http://127.0.0.1:1/x")
                                      : HttpClient::GetPicture("http://127.0.0.1:1/x");
    ASSERT_EQ(CarriedDownloads().size(), 1u);
    HttpClient::Deliver(*d, CarriedDownloads()[0].limits, c.status, c.body, c.transportError);
    ASSERT_TRUE(d->isDone());
    if (std::string(c.error).empty()) {
        EXPECT_EQ(d->error(), "");
    } else {
        EXPECT_NE(d->error().find(c.error), std::string::npos) << d->error();
        EXPECT_EQ(d->text(), "");  // a failed download holds nothing half read
        EXPECT_TRUE(d->rgba().empty());
    }
    EXPECT_EQ(d->width(), c.width);
    if (c.width) {
        EXPECT_EQ(d->rgba().size(), static_cast<size_t>(c.width * c.width * 4));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DeliverTest,
    ::testing::Values(
        DeliverCase{"Text", HttpKind::Text, 200, "12345678", "", "", 0},
        DeliverCase{"TextOverItsCap", HttpKind::Text, 200, "123456789", "", "larger than 8 bytes",
                    0},
        DeliverCase{"HttpError", HttpKind::Text, 404, "", "", "HTTP 404", 0},
        DeliverCase{"ErrorPageIsNotTheDocument", HttpKind::Text, 500, "oops", "", "HTTP 500", 0},
        DeliverCase{"NoAnswer", HttpKind::Text, 0, "", "no answer from the server",
                    "no answer from the server", 0},
        DeliverCase{"Picture", HttpKind::Picture, 200, test::SolidPng(4, 4), "", "", 4},
        DeliverCase{"PictureTooManyPixels", HttpKind::Picture, 200, test::SolidPng(17, 17), "",
                    "larger than 16x16", 0},
        DeliverCase{"NotAPicture", HttpKind::Picture, 200, "<html>", "", "not a PNG", 0}),
    [](const ::testing::TestParamInfo<DeliverCase>& i) { return std::string(i.param.name); });

TEST(SystemHooks, ALinkGoesToTheSystemOpenerOnlyWhenAccepted) {
    Statics::ResetAll();
    static std::vector<std::string> handed;
    handed.clear();
    UrlOpener::SetSystemOpener([](const std::string& url) {
        handed.push_back(url);
        return true;
    });
    UrlOpener::SetSystemOpenerEnabled(true);
    EXPECT_TRUE(UrlOpener::Open("https://example.org/page"));
    EXPECT_FALSE(UrlOpener::Open("javascript:alert(1)"));
    EXPECT_TRUE(UrlOpener::Open("market://details?id=com.schoolrun.game"));  // logged only
    EXPECT_EQ(handed, std::vector<std::string>{"https://example.org/page"});
    UrlOpener::SetSystemOpenerEnabled(false);  // headless: recorded, not opened
    EXPECT_TRUE(UrlOpener::Open("https://example.org/other"));
    EXPECT_EQ(handed.size(), 1u);
    UrlOpener::SetSystemOpener(nullptr);
    Statics::ResetAll();
}

TEST(SystemHooks, AutoReachabilityAsksTheProbe) {
    Statics::ResetAll();
    static bool online = false;
    Reachability::SetSystemProbe([] { return online; });
    EXPECT_FALSE(Reachability::IsReachable());
    online = true;
    EXPECT_TRUE(Reachability::IsReachable());
    Reachability::SetMode(ReachabilityMode::Off);  // --offline still wins
    EXPECT_FALSE(Reachability::IsReachable());
    Reachability::SetSystemProbe(nullptr);
    Statics::ResetAll();
}

}  // namespace
}  // namespace sr
