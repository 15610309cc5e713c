// What the layout check calls a fault, on small hand-made layouts and on a laid-out
// scene read through the dump.
#include "platform/ui/LayoutCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/ui/UiDump.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

using nlohmann::json;

json Button(const std::string& path, float x, float y, float w, float h) {
    return {{"path", path},
            {"kind", "image"},
            {"rect", {x, y, w, h}},
            {"touch", true},
            {"button", true}};
}
json Label(const std::string& path, float x, float y, float w, float h, bool fits) {
    return {{"path", path},   {"kind", "text"},  {"rect", {x, y, w, h}},
            {"touch", false}, {"text", "words"}, {"fits", fits}};
}
json CoveredBy(json button, const std::string& by) {
    button["coveredBy"] = by;
    return button;
}
json Veil() {
    return {{"path", "Page/Veil"}, {"kind", "image"}, {"rect", {0, 0, 800, 600}}, {"touch", true}};
}

struct CheckCase {
    const char* name;
    json layout;
    std::vector<std::string> faults;  // a piece of each expected fault, in order
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class LayoutRules : public ::testing::TestWithParam<CheckCase> {};

TEST_P(LayoutRules, FindTheFaultsAPlayerSees) {
    const CheckCase& c = GetParam();
    auto faults = ui::LayoutFaults(c.layout, 800, 600);
    ASSERT_EQ(faults.size(), c.faults.size()) << (faults.empty() ? "" : faults[0]);
    for (size_t i = 0; i < faults.size(); ++i)
        EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << faults[i];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutRules,
    ::testing::Values(
        CheckCase{"Sound",
                  json::array({Button("A", 10, 10, 100, 50), Button("B", 111, 10, 100, 50),
                               Label("A/Label", 10, 10, 100, 50, true)}),
                  {}},
        // Touching edges are no overlap; a pixel of rounding neither.
        CheckCase{"EdgesTouch",
                  json::array({Button("A", 10, 10, 100, 50), Button("B", 109.5f, 10, 100, 50)}),
                  {}},
        CheckCase{"Overlap",
                  json::array({Button("A", 10, 10, 100, 50), Button("B", 90, 30, 100, 50)}),
                  {"buttons \"A\""}},
        CheckCase{"BeyondTheLeftEdge",
                  json::array({Button("Arrow", -20, 200, 100, 100)}),
                  {"\"Arrow\" takes touches beyond the screen"}},
        CheckCase{"BeyondTheTop",
                  json::array({Button("Tile", 300, 550, 100, 100)}),
                  {"beyond the screen"}},
        CheckCase{"TextTooBig",
                  json::array({Label("Page/Title", 10, 10, 100, 20, false)}),
                  {"\"Page/Title\": \"words\" does not fit"}},
        CheckCase{"TextOffScreen",
                  json::array({Label("Strip/Number", 780, 10, 100, 20, true)}),
                  {"runs off the screen"}},
        // A badge inside its own tile is one control.
        CheckCase{
            "ButtonInsideItsParent",
            json::array({Button("Tile", 10, 10, 200, 200), Button("Tile/Badge", 20, 20, 50, 50)}),
            {}},
        CheckCase{"HiddenUnderAnother",
                  json::array({Button("A", 10, 10, 100, 50),
                               CoveredBy(Button("B", 10, 10, 100, 50), "A/Label")}),
                  {"button \"B\" is hidden under button \"A\""}},
        // Under a modal page's veil the page's own buttons are what counts.
        CheckCase{"UnderAVeil",
                  json::array({Button("Hud/Pause", 10, 10, 100, 100), Veil(),
                               Button("Page/Ok", 50, 50, 100, 100)}),
                  {}},
        CheckCase{"AboveTheVeilStillChecked",
                  json::array({Veil(), Button("Page/Ok", 50, 50, 100, 100),
                               Button("Page/No", 60, 60, 100, 100)}),
                  {"overlap"}}),
    [](const auto& i) { return std::string(i.param.name); });

// Words against what is drawn behind them: panels composed in drawing order, sprites read
// from the data folder, and the world (black or white, whichever is worse) wherever the
// panels let it through.
json Panel(const std::string& path, std::vector<float> color, const char* sprite = nullptr) {
    json p = {{"path", path},
              {"kind", "image"},
              {"rect", {0, 0, 400, 200}},
              {"touch", false},
              {"color", color}};
    if (sprite) p["sprite"] = sprite;
    return p;
}
json Words(std::vector<float> color, float x = 100, float y = 50) {
    return {{"path", "Panel/Words"}, {"kind", "text"},  {"rect", {x, y, 200, 100}},
            {"touch", false},        {"text", "Hello"}, {"fits", true},
            {"color", color}};
}

struct ContrastCase {
    const char* name;
    json layout;
    bool faulty;
};
void PrintTo(const ContrastCase& c, std::ostream* os) { *os << c.name; }

class ContrastRules : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastRules, WeighTheWordsAgainstWhatIsBehindThem) {
    const ContrastCase& c = GetParam();
    auto faults = ui::ContrastFaults(c.layout, SR_DATA_DIR);
    EXPECT_EQ(!faults.empty(), c.faulty) << (faults.empty() ? "no fault" : faults[0]);
    if (c.faulty && !faults.empty()) {
        EXPECT_NE(faults[0].find("Panel/Words"), std::string::npos);
    }
}

const std::vector<float> kWhite{1, 1, 1, 1}, kNavy{0.1f, 0.15f, 0.3f, 1},
    kOrange{0.98f, 0.7f, 0.1f, 1}, kInk{0.1f, 0.1f, 0.14f, 1};

INSTANTIATE_TEST_SUITE_P(
    Cases, ContrastRules,
    ::testing::Values(
        ContrastCase{"WhiteOnNavy", json::array({Panel("Panel", kNavy), Words(kWhite)}), false},
        ContrastCase{"WhiteOnOrange", json::array({Panel("Panel", kOrange), Words(kWhite)}), true},
        ContrastCase{"InkOnOrange", json::array({Panel("Panel", kOrange), Words(kInk)}), false},
        // Half see-through: over a white world the navy turns pale.
        ContrastCase{"WhiteOnAVeiledWorld",
                     json::array({Panel("Panel", {0.1f, 0.15f, 0.3f, 0.4f}), Words(kWhite)}), true},
        ContrastCase{"NothingBehind", json::array({Words(kWhite)}), true},
        // A see-through panel over an opaque one: the world does not show.
        ContrastCase{
            "OverTwoPanels",
            json::array({Panel("Back", kNavy), Panel("Panel", {0, 0, 0, 0.3f}), Words(kWhite)}),
            false},
        // Half the words over the panel, half over the world.
        ContrastCase{"HangingOffThePanel",
                     json::array({Panel("Panel", kNavy), Words(kWhite, 300, 50)}), true},
        ContrastCase{"FadedWords", json::array({Panel("Panel", kNavy), Words({1, 1, 1, 0.2f})}),
                     true},
        // The panel's own picture counts: a white tint on the dark page sprite is dark.
        ContrastCase{"TintTimesSprite",
                     json::array({Panel("Panel", kWhite, "ui/page"), Words(kWhite)}), false},
        // A picture made at run time cannot be read: the world's worst case.
        ContrastCase{"UnreadablePicture",
                     json::array({Panel("Panel", kWhite, "downloaded/ad"), Words(kWhite)}), true},
        // Under an opaque page the words are not on the screen at all.
        ContrastCase{"HiddenUnderAPage",
                     json::array({Panel("Panel", kOrange), Words(kWhite), Panel("Page", kNavy)}),
                     false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Contrast, RatioOfBlackAndWhiteAndOfEqualColours) {
    const float black[3] = {0, 0, 0}, white[3] = {1, 1, 1}, grey[3] = {0.5f, 0.5f, 0.5f};
    EXPECT_NEAR(ui::ContrastRatio(black, white), 21.0f, 0.01f);
    EXPECT_NEAR(ui::ContrastRatio(white, black), 21.0f, 0.01f);
    EXPECT_NEAR(ui::ContrastRatio(grey, grey), 1.0f, 1e-5f);
    EXPECT_NEAR(ui::ContrastRatio(grey, white), 3.95f, 0.05f);
}

// The dump lays out a real canvas: screen rectangles, touches, fit and what covers what.
TEST(LayoutDump, ReadsTheScreenAsDrawn) {
    Harness h;
    Screen::SetSize(1920, 1080);
    ASSERT_EQ(
        h.LoadScene(R"({"objects": [{"name": "C", "components": [{"type": "Canvas"}], "children": [
        {"name": "Ok", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [200, 100]},
            {"type": "Image", "raycastTarget": true}, {"type": "Button"}],
         "children": [{"name": "Label", "components": [
            {"type": "RectTransform", "sizeDelta": [200, 100]},
            {"type": "Text", "text": "OK", "fontSize": 40}]}]},
        {"name": "Long", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [100, 40]},
            {"type": "Text", "text": "Far too many words for this box", "fontSize": 40}]},
        {"name": "Cover", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [50, 50]},
            {"type": "Image", "raycastTarget": true}]},
        {"name": "Gone", "components": [
            {"type": "RectTransform", "anchoredPosition": [3000, 0], "sizeDelta": [50, 50]},
            {"type": "Image", "raycastTarget": true}]}]}]})"),
        "");
    h.Step();
    json layout = ui::DumpLayout(h.world());
    auto find = [&](const std::string& path) {
        for (const auto& e : layout)
            if (e["path"] == path) return e;
        return json();
    };
    json ok = find("C/Ok");
    ASSERT_FALSE(ok.is_null()) << layout.dump(1);
    EXPECT_EQ(ok["rect"], json({860, 490, 200, 100}));
    EXPECT_TRUE(ok["touch"]);
    EXPECT_TRUE(ok["button"]);
    EXPECT_EQ(ok["coveredBy"], "C/Cover");
    EXPECT_TRUE(find("C/Ok/Label")["fits"]);
    EXPECT_FALSE(find("C/Long")["fits"]);
    EXPECT_TRUE(find("C/Gone").is_null()) << "wholly off the screen: not on it";
    EXPECT_EQ(find("C/Ok/Label")["color"], json({1, 1, 1, 1}));
    EXPECT_EQ(ui::DumpUi(h.world())["screen"], json({1920, 1080}));
}

}  // namespace
}  // namespace sr::test
