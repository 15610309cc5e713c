// Every payment shows the coins it added: a "+N coins" badge over whatever page is up,
// whichever way the coins were paid.
#include "pages/CoinsNotice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PagesFixture.h"
#include "gameplay/Coins.h"
#include "gameplay/KitEnums.h"
#include "kit/CallbacksController.h"
#include "platform/ui/UiDump.h"

namespace sr::test {
namespace {

CallbacksController& Payer() {
    return *AdManager::instance->gameObject()->GetComponent<CallbacksController>();
}

struct PayCase {
    const char* name;
    bool firstRun;
    std::function<void(PagesTest&, Harness&)> pay;
    int coins;  // on the badge; 0: no badge
};
void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }

class PaymentFeedback : public PagesTest, public ::testing::WithParamInterface<PayCase> {
  public:
    std::string Badge() { return TextOf(h->world(), "CoinsNotice/Badge/Amount"); }
};

TEST_P(PaymentFeedback, ShowsTheCoinsAdded) {
    const PayCase& c = GetParam();
    CoinsNotice& notice = h->world().system<CoinsNotice>();
    StartKit(c.firstRun);
    Settle();
    const int before = Coins();
    c.pay(*this, *h);
    h->Step();
    EXPECT_EQ(notice.shown(), c.coins);
    EXPECT_EQ(Coins() - before, c.coins) << "the badge shows what was paid";
    if (c.coins > 0) {
        EXPECT_EQ(Badge(), CoinsNotice::Message(c.coins));
    }
    // Gone a few seconds later, in every case.
    h->StepSeconds(CoinsNotice::kShowSeconds + 0.1f);
    EXPECT_EQ(notice.shown(), 0);
    EXPECT_EQ(ui::FindObject(h->world(), "CoinsNotice"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PaymentFeedback,
    ::testing::Values(
        PayCase{"WelcomeGift", true,
                [](PagesTest&, Harness& h) {
                    ASSERT_TRUE(Press(h.world(), "KitPages/WelcomeGiftPage/PopUp/ClaimBtn"));
                },
                250},
        PayCase{"Subscribe", false,
                [](PagesTest&, Harness& h) {
                    AdManager::instance->YoutubeSubscribe(500);
                    h.StepSeconds(2.1f);  // the kit pays once the page has had time to open
                },
                500},
        PayCase{"RewardedVideo", false,
                [](PagesTest&, Harness&) {
                    AdManager::instance->VideoRewardType = RewardType::Coins;
                    AdManager::instance->VideoRewardCoins = 75;
                    Payer().VideoRewardCallback(true);
                },
                75},
        PayCase{"LevelReward", false, [](PagesTest&, Harness&) { Coins::Add(300); }, 300},
        // Two payments in one moment read as one sum.
        PayCase{"TwoAtOnce", false,
                [](PagesTest&, Harness&) {
                    Coins::Add(120);
                    Coins::Add(80);
                },
                200},
        PayCase{"RefusedNegative", false,
                [](PagesTest&, Harness&) {
                    Payer().AddCoins(-40, RewardDescType::Sharing, RewardType::Coins);
                },
                0},
        PayCase{"Nothing", false, [](PagesTest&, Harness&) { Coins::Add(0); }, 0}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sr::test
