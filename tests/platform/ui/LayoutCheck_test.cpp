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
    EXPECT_EQ(ui::DumpUi(h.world())["screen"], json({1920, 1080}));
}

}  // namespace
}  // namespace sr::test
