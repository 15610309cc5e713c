#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/net/Reachability.h"
#include "platform/net/UrlOpener.h"

namespace sr {
namespace {

struct UrlCase {
    const char* url;
    bool openable;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UrlCase.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.url << '"'; }

class UrlOpenerTest : public ::testing::TestWithParam<UrlCase> {
  protected:
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }
};

TEST_P(UrlOpenerTest, OpensOnlyWebAndStoreAddresses) {
    const UrlCase& c = GetParam();
    EXPECT_EQ(UrlOpener::IsOpenable(c.url), c.openable) << c.url;
    EXPECT_EQ(UrlOpener::Open(c.url), c.openable) << c.url;
    // The count is exact only because SetUp emptied the list; a refused address must leave no
    // entry.
    EXPECT_EQ(UrlOpener::opened().size(), c.openable ? 1u : 0u);
}

// A space is accepted in the store search but refused in a web address, and the scheme must be
// lower case.
INSTANTIATE_TEST_SUITE_P(
    Rows, UrlOpenerTest,
    ::testing::Values(UrlCase{"https://example.org/page", true},
                      UrlCase{"http://127.0.0.1:8080/x?a=1&b=2", true},
                      UrlCase{"market://details?id=com.schoolrun.game", true},
                      UrlCase{"market://search?q=pub:Lanternfield Games", true},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"intent://x#Intent;end", false}, UrlCase{"https://", false},
                      UrlCase{"https://a.org/$(reboot)\n", false},
                      UrlCase{"https://a.org/a b", false}, UrlCase{"HTTPS://a.org", false},
                      UrlCase{"", false}, UrlCase{"-https://a.org", false}));

// A link from a downloaded document is logged cut short and with its escapes shown.
TEST(UrlOpener, AHugeOrHostileLinkIsLoggedShortAndEscaped) {
    Statics::ResetAll();
    Log::ClearCaptured();
    const std::string link = "https://example.org/" + std::string(500 * 1024, 'a');
    EXPECT_TRUE(UrlOpener::Open(link));
    EXPECT_FALSE(UrlOpener::Open("https://example.org/\x1b]0;owned\x07"));
    for (const LogLine& l : Log::Captured()) {
        EXPECT_LT(l.text.size(), 400u);
        EXPECT_EQ(l.text.find('\x1b'), std::string::npos) << l.text;
    }
    EXPECT_TRUE(Log::Contains("https://example.org/\\x1b]0;owned\\x07"));
    Statics::ResetAll();
}

TEST(Reachability, ModesAndLoopbackServices) {
    Statics::ResetAll();
    ReachabilityMode m;
    ASSERT_TRUE(Reachability::ParseMode("off", m));
    Reachability::SetMode(m);
    // Set while the mode is off, to show that off wins even over local services.
    Reachability::SetServicesAreLocal(true);
    EXPECT_FALSE(Reachability::IsReachable());
    ASSERT_TRUE(Reachability::ParseMode("on", m));
    Reachability::SetMode(m);
    EXPECT_TRUE(Reachability::IsReachable());
    ASSERT_TRUE(Reachability::ParseMode("auto", m));
    Reachability::SetMode(m);
    EXPECT_TRUE(Reachability::IsReachable());  // the services are on this machine
    EXPECT_FALSE(Reachability::ParseMode("maybe", m));
    Statics::ResetAll();
    EXPECT_EQ(Reachability::mode(), ReachabilityMode::Auto);
}

TEST(Reachability, KnowsLoopbackHosts) {
    EXPECT_TRUE(Reachability::IsLoopbackUrl("http://127.0.0.1:8000/a.xml"));
    EXPECT_TRUE(Reachability::IsLoopbackUrl("http://localhost/a.xml"));
    EXPECT_TRUE(Reachability::IsLoopbackUrl("http://[::1]:90/"));
    EXPECT_FALSE(Reachability::IsLoopbackUrl("http://127.0.0.1.example.org/"));
    EXPECT_FALSE(Reachability::IsLoopbackUrl("https://files.example.org/a.xml"));
    // The text before the @ is user information; the host is what follows it.
    EXPECT_FALSE(Reachability::IsLoopbackUrl("http://localhost@evil.org/"));
    EXPECT_FALSE(Reachability::IsLoopbackUrl("not a url"));
}

}  // namespace
}  // namespace sr
