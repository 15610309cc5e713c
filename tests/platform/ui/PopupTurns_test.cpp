// One box at a time: boxes due while another is up open in the order they came due, each
// once, and a box that gives up its turn before or as it comes hands it straight on.
#include "platform/ui/PopupTurns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Statics.h"

namespace sr {
namespace {

class PopupTurnsTest : public ::testing::Test {
  protected:
    void SetUp() override { Statics::ResetAll(); }
    void TearDown() override { Statics::ResetAll(); }
    // Asks for a box whose opening is written down.
    void Ask(const std::string& who) {
        PopupTurns::Ask(who, [this, who] { opened.push_back(who); });
    }
    std::vector<std::string> opened;
};

TEST_F(PopupTurnsTest, BoxesOpenOneAtATimeInTheOrderTheyCameDue) {
    Ask("Question");
    Ask("SignIn");
    Ask("MenuAd");
    Ask("SignIn");  // asked again while waiting: still one turn
    EXPECT_EQ(opened, std::vector<std::string>{"Question"});
    EXPECT_EQ(PopupTurns::Waiting(), (std::vector<std::string>{"SignIn", "MenuAd"}));
    PopupTurns::Done("MenuAd");  // gives up its turn before it came
    PopupTurns::Done("Nobody");  // changes nothing
    PopupTurns::Done("Question");
    EXPECT_EQ(opened, (std::vector<std::string>{"Question", "SignIn"}));
    EXPECT_EQ(PopupTurns::Up(), "SignIn");
    PopupTurns::Done("SignIn");
    EXPECT_EQ(PopupTurns::Up(), "");
    Ask("Rate");  // nothing is up: at once
    EXPECT_EQ(opened.back(), "Rate");
}

TEST_F(PopupTurnsTest, ABoxWithNothingLeftToShowHandsItsTurnOn) {
    Ask("Gift");
    PopupTurns::Ask("MenuAd", [this] {
        opened.push_back("MenuAd");
        PopupTurns::Done("MenuAd");  // its menu was left meanwhile
    });
    Ask("Rate");
    PopupTurns::Done("Gift");
    EXPECT_EQ(opened, (std::vector<std::string>{"Gift", "MenuAd", "Rate"}));
    EXPECT_EQ(PopupTurns::Up(), "Rate");
    EXPECT_TRUE(PopupTurns::Waiting().empty());
}

}  // namespace
}  // namespace sr
