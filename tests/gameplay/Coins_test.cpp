// The coin total: sums that stop at the 32-bit limit, a negative stored balance that
// counts as 0, and purchases that take the coins together with what they buy.
#include "gameplay/Coins.h"

#include <gtest/gtest.h>

#include <climits>

#include "gameplay/PrefKeys.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

struct SumCase {
    const char* name;
    int balance, amount, want;
};

class CoinSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(CoinSum, StaysWithinZeroAndTheLimit) {
    const SumCase& c = GetParam();
    EXPECT_EQ(Coins::Sum(c.balance, c.amount), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, CoinSum,
    ::testing::Values(SumCase{"Plain", 40, 100, 140}, SumCase{"Zero", 0, 0, 0},
                      SumCase{"JustBelowTheLimit", INT_MAX - 100, 100, INT_MAX},
                      SumCase{"PastTheLimit", INT_MAX, 98, INT_MAX},
                      SumCase{"BothAtTheLimit", INT_MAX, INT_MAX, INT_MAX},
                      SumCase{"PriceTaken", 500, -300, 200},
                      SumCase{"PriceAboveTheBalance", 100, -300, 0},
                      SumCase{"LowestPrice", 0, INT_MIN, 0},
                      SumCase{"NegativeBalanceCountsAsZero", -2147483549, 100, 100}),
    [](const auto& p) { return std::string(p.param.name); });

class CoinStore : public EngineTest {};

TEST_F(CoinStore, ANegativeBalanceReadsZeroWithOneWarning) {
    h->prefs().SetInt(PrefKeys::TotalMoney, -40);
    const int before = h->CountLogged(LogLevel::Warning);
    EXPECT_EQ(Coins::Balance(), 0);
    EXPECT_EQ(Coins::Balance(), 0);
    EXPECT_EQ(h->CountLogged(LogLevel::Warning) - before, 1);
    EXPECT_EQ(Coins::Add(25), 25);
    EXPECT_EQ(h->prefs().GetInt(PrefKeys::TotalMoney), 25);
}

TEST_F(CoinStore, APaymentNearTheLimitStopsThere) {
    h->prefs().SetInt(PrefKeys::TotalMoney, INT_MAX - 1);
    EXPECT_EQ(Coins::Add(500), INT_MAX);
    EXPECT_EQ(Coins::Add(500), INT_MAX);
    EXPECT_EQ(h->prefs().GetInt(PrefKeys::TotalMoney), INT_MAX);
}

TEST_F(CoinStore, APurchaseTakesTheCoinsAndTheUnlockTogetherOrNeither) {
    h->prefs().SetInt(PrefKeys::TotalMoney, 700);
    EXPECT_FALSE(
        Coins::Spend(800, [&] { h->prefs().SetString(PrefKeys::CarUnlocked(3), "true"); }));
    EXPECT_EQ(h->prefs().GetInt(PrefKeys::TotalMoney), 700);
    EXPECT_FALSE(h->prefs().HasKey(PrefKeys::CarUnlocked(3)));

    EXPECT_TRUE(Coins::Spend(700, [&] { h->prefs().SetString(PrefKeys::CarUnlocked(3), "true"); }));
    EXPECT_EQ(h->prefs().GetInt(PrefKeys::TotalMoney), 0);
    EXPECT_EQ(h->prefs().GetString(PrefKeys::CarUnlocked(3)), "true");
    EXPECT_FALSE(Coins::Spend(-5));
    EXPECT_EQ(h->prefs().GetInt(PrefKeys::TotalMoney), 0);
}

}  // namespace
}  // namespace sr::test
