// A pressed button dips to 95 % at once and comes back a quarter second later, with the
// click sound; the alpha mask lets touches through the transparent parts of its picture.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "menus/AlphaButtonClickMask.h"
#include "menus/ButtonClickAnimation.h"
#include "platform/render/SpritePixels.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace sr::test {
namespace {

using nlohmann::json;

// Drives buttons with simulated pointer events and checks three results: the element's scale, how
// often a clip was started and what was logged. A press enters through the event system, and each
// press or release is followed by one frame, so the checks see the state after that frame. The
// first half builds its scene from JSON and varies the flags that make a button dead. The second
// half checks the alpha mask from three sides: through real touches on a fixture scene, by asking
// the component for its verdict at a point, and through the static threshold and sampling
// functions. The finger number is arbitrary, but a press and its release must share it.
constexpr int kFinger = 3;

class ButtonPress : public MenusTest {
  protected:
    EventSystem& events() { return h->world().system<EventSystem>(); }
    Vector2 Centre(const std::string& path) { return RectTransform::Of(Get(path))->screenCenter(); }
    // A point of the element's screen rectangle, by fractions from its lower-left corner.
    Vector2 At(const std::string& path, float fx, float fy) {
        // The fractions run from the lower-left corner, so fy grows upwards: on a 200 x 200
        // element (0.1, 0.92) is 20 units in from the left and 184 up from the bottom.
        UiRect r = RectTransform::Of(Get(path))->screenRect();
        return {r.x + fx * r.width, r.y + fy * r.height};
    }
    void Down(const Vector2& p) {
        // The event is sent before the frame is stepped, so whatever the press starts is already
        // one frame old when the caller looks.
        events().PointerDown(kFinger, p);
        h->Step();
    }
    void Up(const Vector2& p) {
        events().PointerUp(kFinger, p);
        h->Step();
    }
};

// A button over the menu scene's sound player, with the given image and button settings.
json ClickScene(bool takesTouches, bool interactable, bool buttonEnabled = true) {
    // The order of the entries matters: the sound player is objects[0] and the canvas objects[1],
    // and the lines below as well as the test without a sound player address them by index.
    json doc = json::parse(R"({"objects": [
        {"name": "SoundManager", "components": [{"type": "SoundManager",
            "audio_btn": {"ref": "SoundManager/Click"}}],
         "children": [{"name": "Click", "components": [
            {"type": "AudioSource", "clip": "button_click.wav"}]}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Button", "components": [
                {"type": "RectTransform", "sizeDelta": [300, 100]},
                {"type": "Image"}, {"type": "Button"}, {"type": "ButtonClickAnimation"}]}]}]})");
    // Within the components 0 is the RectTransform, 1 the Image, 2 the Button and 3 the
    // ButtonClickAnimation; inserting one before these would make the flags land on the wrong
    // component.
    json& comps = doc["objects"][1]["children"][0]["components"];
    comps[1]["raycastTarget"] = takesTouches;
    comps[2]["interactable"] = interactable;
    comps[2]["enabled"] = buttonEnabled;
    return doc;
}

TEST_F(ButtonPress, DipsAtOnceAndComesBackAfterAQuarterSecond) {
    ASSERT_EQ(h->LoadSceneDoc(ClickScene(true, true)), "");
    h->Step();
    const Vector2 p = Centre("Canvas/Button");
    Down(p);
    EXPECT_EQ(Plays("button_click.wav"), 1);
    EXPECT_FLOAT_EQ(Scale("Canvas/Button").x, 0.95f);
    EXPECT_FLOAT_EQ(Scale("Canvas/Button").y, 0.95f);
    // Only x and y shrink; the depth scale has to stay untouched.
    EXPECT_FLOAT_EQ(Scale("Canvas/Button").z, 1.0f);
    Up(p);  // lifting the finger changes nothing
    EXPECT_FLOAT_EQ(Scale("Canvas/Button").x, 0.95f);
    // Press and release took a frame of 1/60 s each, so this ends about 0.233 s after the press,
    // just short of the quarter second. The next wait ends at about 0.433 s, well past it.
    h->StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Scale("Canvas/Button").x, 0.95f);
    h->StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Scale("Canvas/Button").x, 1.0f);
    EXPECT_FLOAT_EQ(Scale("Canvas/Button").y, 1.0f);
}

TEST_F(ButtonPress, ASecondPressRestartsTheDip) {
    ASSERT_EQ(h->LoadSceneDoc(ClickScene(true, true)), "");
    h->Step();
    const Vector2 p = Centre("Canvas/Button");
    Down(p);
    Up(p);
    h->StepSeconds(0.2f);
    // This press comes about 0.233 s after the first, whose return is due at 0.25 s. A return left
    // over from the first press would therefore restore the size in the middle of the second dip.
    Down(p);
    Up(p);
    h->StepSeconds(0.2f);  // 0.4 s after the first press: the first return was removed
    EXPECT_FLOAT_EQ(Scale("Canvas/Button").x, 0.95f);
    EXPECT_EQ(Plays("button_click.wav"), 2);
    // The second press is now about 0.433 s old, so its own return has run.
    h->StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Scale("Canvas/Button").x, 1.0f);
}

// Each row of the table switches off exactly one of the three flags, so a failure points to the
// check that is missing.
struct DeadCase {
    const char* name;
    bool takesTouches, interactable, buttonEnabled;
};

// GoogleTest finds this function by argument lookup and prints the case's name in failure
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const DeadCase& c, std::ostream* os) { *os << c.name; }

class DeadButton : public ButtonPress, public ::testing::WithParamInterface<DeadCase> {};

TEST_P(DeadButton, NeitherDipsNorClicks) {
    const auto& c = GetParam();
    ASSERT_EQ(h->LoadSceneDoc(ClickScene(c.takesTouches, c.interactable, c.buttonEnabled)), "");
    h->Step();
    // Calling the handler directly skips the hit test, so the animation itself has to look at the
    // image and the button. The press through the event system then covers the normal route.
    auto* anim = h->Get<ButtonClickAnimation>("Canvas/Button");
    PointerEventData e;
    anim->OnPointerDown(e);  // even when the event reaches it directly
    Down(Centre("Canvas/Button"));
    h->Step();
    // An exact comparison is right here: the scale must never have been changed, so there is no
    // rounding to allow for.
    EXPECT_EQ(Scale("Canvas/Button"), Vector3(1.0f));
    EXPECT_EQ(Plays("button_click.wav"), 0);
}

// The last argument turns a case into its test name, which must be unique within the suite and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, DeadButton,
                         ::testing::Values(DeadCase{"ImageIgnoresTouches", false, true, true},
                                           DeadCase{"NotInteractable", true, false, true},
                                           DeadCase{"ButtonDisabled", true, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ButtonPress, AButtonHiddenMidDipIsBackAtFullSize) {
    ASSERT_EQ(h->LoadSceneDoc(ClickScene(true, true)), "");
    h->Step();
    Down(Centre("Canvas/Button"));
    // No frame is stepped between hiding the button and reading its scale, so the size has to be
    // restored while the object is being deactivated, not by a later update.
    Get("Canvas/Button")->SetActive(false);
    EXPECT_EQ(Scale("Canvas/Button"), Vector3(1.0f));
    Get("Canvas/Button")->SetActive(true);
    // Half a second is twice the length of the dip, so neither a resumed dip nor a late return
    // could go unnoticed.
    h->StepSeconds(0.5f);
    EXPECT_EQ(Scale("Canvas/Button"), Vector3(1.0f));
}

TEST_F(ButtonPress, WithoutASoundPlayerTheButtonStillDips) {
    json doc = ClickScene(true, true);
    // Erasing the sound player moves the canvas to index 0, so this has to come after ClickScene
    // has set its flags through index 1.
    doc["objects"].erase(0);
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    h->Step();
    Down(Centre("Canvas/Button"));
    EXPECT_FLOAT_EQ(Scale("Canvas/Button").x, 0.95f);
    // A missing sound player must not be reported as an error on the press.
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 0);
}

// ---- the alpha mask ----

// MaskedButton (200 x 200, a 16 x 16 picture with a transparent 4 x 4 block in each
// corner) lies over Below, which is larger. Each plays its own clip when clicked.
struct MaskCase {
    const char* name;
    float fx, fy;  // fractions of MaskedButton's rectangle
    // Name of the button whose clip has to play; the test compares it with the two names to work
    // out both expected counts.
    const char* clicked;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class AlphaMask : public ButtonPress, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(AlphaMask, TransparentPartsLetTheTouchThrough) {
    Load("UiAnims");
    h->Step();
    const Vector2 p = At("Canvas/MaskedButton", GetParam().fx, GetParam().fy);
    Down(p);
    Up(p);
    // Held as a string so that the comparisons below compare text and not pointers.
    const std::string want = GetParam().clicked;
    // Both counts are checked each time, so a touch that reached both buttons, or neither, fails
    // as well.
    EXPECT_EQ(Plays("level_win.wav"), want == "MaskedButton" ? 1 : 0);
    EXPECT_EQ(Plays("level_fail.wav"), want == "Below" ? 1 : 0);
    // Only a press that reached the masked button dips it.
    EXPECT_EQ(Scale("Canvas/MaskedButton").x < 1.0f, want == "MaskedButton");
}

INSTANTIATE_TEST_SUITE_P(Points, AlphaMask,
                         ::testing::Values(MaskCase{"Centre", 0.5f, 0.5f, "MaskedButton"},
                                           MaskCase{"LowerLeftCorner", 0.1f, 0.1f, "Below"},
                                           MaskCase{"UpperRightCorner", 0.9f, 0.9f, "Below"},
                                           MaskCase{"UpperLeftCorner", 0.1f, 0.92f, "Below"},
                                           MaskCase{"LeftEdgeMiddle", 0.05f, 0.5f, "MaskedButton"},
                                           MaskCase{"TopEdgeMiddle", 0.5f, 0.95f, "MaskedButton"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The mask's verdict at a point of a 100 x 100 button with the given picture and pivot.
struct PictureCase {
    const char* name;
    const char* sprite;
    // Varied because the verdict must depend only on where the point lies within the rectangle,
    // wherever the pivot places that rectangle.
    std::array<float, 2> pivot;
    float fx, fy;
    bool hits;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class MaskPicture : public MenusTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(MaskPicture, HitsOnlyWhereThePictureIsMoreOpaqueThanATenth) {
    const auto& c = GetParam();
    // In this notation a brace list whose entries are all pairs starting with a string becomes an
    // object, and other lists become arrays. The extra layer of braces around a single object
    // makes it an array of one, as for the children.
    json doc = {{"objects",
                 {{{"name", "Canvas"},
                   {"components", {{{"type", "Canvas"}}}},
                   {"children",
                    {{{"name", "B"},
                      {"components",
                       {{{"type", "RectTransform"},
                         {"sizeDelta", {100, 100}},
                         {"pivot", {c.pivot[0], c.pivot[1]}}},
                        {{"type", "Image"}, {"sprite", c.sprite}},
                        {{"type", "AlphaButtonClickMask"}}}}}}}}}}};
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    h->Step();
    UiRect r = RectTransform::Of(Get("Canvas/B"))->screenRect();
    auto* mask = h->Get<AlphaButtonClickMask>("Canvas/B");
    // The point is built from the screen rectangle, so (0.9, 0.1) means the lower right corner
    // whatever the pivot is.
    EXPECT_EQ(mask->IsRaycastLocationValid({r.x + c.fx * r.width, r.y + c.fy * r.height}), c.hits);
    // Needed for the cases that expect a hit: a mask that could not read its picture takes touches
    // too, and would pass them for the wrong reason.
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MaskPicture,
    ::testing::Values(
        PictureCase{"CentredCorner", "masked_button", {0.5f, 0.5f}, 0.1f, 0.1f, false},
        PictureCase{"CentredMiddle", "masked_button", {0.5f, 0.5f}, 0.5f, 0.5f, true},
        PictureCase{"TopRightPivotCorner", "masked_button", {1.0f, 1.0f}, 0.9f, 0.1f, false},
        PictureCase{"TopRightPivotMiddle", "masked_button", {1.0f, 1.0f}, 0.5f, 0.5f, true},
        PictureCase{"LowerLeftPivotCorner", "masked_button", {0.0f, 0.0f}, 0.1f, 0.9f, false},
        PictureCase{"AlphaJustUnderATenth", "faint25", {0.5f, 0.5f}, 0.5f, 0.5f, false},
        PictureCase{"AlphaJustOverATenth", "faint26.png", {0.5f, 0.5f}, 0.5f, 0.5f, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AlphaMaskThreshold, ExactlyATenthDoesNotHit) {
    EXPECT_FALSE(AlphaButtonClickMask::Hits(0.1f));
    // nextafter gives the smallest float above 0.1f, so together with the line before this pins
    // the comparison down to "greater than", not "greater or equal".
    EXPECT_TRUE(AlphaButtonClickMask::Hits(std::nextafter(0.1f, 1.0f)));
    EXPECT_FALSE(AlphaButtonClickMask::Hits(0.0f));
}

// With two pixels side by side the centres lie at 0.25 and 0.75. A sample on a centre gives that
// pixel's alpha alone, and 0.5, halfway between, gives (0 + 1) / 2 = 0.5.
TEST(AlphaMaskSampling, BlendsBetweenPixelCentres) {
    Pixels px;
    px.width = 2;
    px.height = 1;
    px.rgba = {255, 255, 255, 0, 255, 255, 255, 255};  // transparent left, opaque right
    EXPECT_FLOAT_EQ(SpritePixels::SampleAlpha(px, 0.25f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(SpritePixels::SampleAlpha(px, 0.5f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SpritePixels::SampleAlpha(px, 0.75f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(SpritePixels::SampleAlpha(px, -3.0f, 0.5f), 0.0f);  // clamped
    // Beyond the right edge the last pixel counts. Wrapping round would blend in the left pixel
    // instead.
    EXPECT_FLOAT_EQ(SpritePixels::SampleAlpha(px, 7.0f, 0.5f), 1.0f);
    px.width = 1;
    px.height = 2;
    // Rows are stored from the top down while the second coordinate grows upwards, so the first
    // row in memory is the one read at 0.75.
    px.rgba = {0, 0, 0, 255, 0, 0, 0, 0};  // opaque top row, transparent bottom row
    EXPECT_FLOAT_EQ(SpritePixels::SampleAlpha(px, 0.5f, 0.75f), 1.0f);
    EXPECT_FLOAT_EQ(SpritePixels::SampleAlpha(px, 0.5f, 0.25f), 0.0f);
}

struct BadPictureCase {
    const char* name;
    const char* sprite;
    // One error comes from the mask itself; a picture that is named but cannot be read adds a
    // second one from the loading.
    int errors;
    // Text the loading error must contain, or an empty string when no such error is expected.
    const char* firstError;
};

void PrintTo(const BadPictureCase& c, std::ostream* os) { *os << c.name; }

class MaskWithoutPicture : public MenusTest,
                           public ::testing::WithParamInterface<BadPictureCase> {};

TEST_P(MaskWithoutPicture, LogsWhyAndTakesTouchesLikeAPlainButton) {
    const auto& c = GetParam();
    json doc = json::parse(R"({"objects": [{"name": "Canvas",
        "components": [{"type": "Canvas"}], "children": [{"name": "B", "components": [
            {"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"},
            {"type": "AlphaButtonClickMask"}]}]}]})");
    doc["objects"][0]["children"][0]["components"][1]["sprite"] = c.sprite;
    // An unreadable picture does not make the scene fail to load: the result is still empty and
    // the trouble shows only in the log.
    ASSERT_EQ(h->LoadSceneDoc(doc), "");
    h->Step();
    EXPECT_EQ(h->CountLogged(LogLevel::Error), c.errors);
    EXPECT_TRUE(h->Logged("needs an Image whose sprite has a readable texture"));
    // Looks at the first character, not at the pointer, so the empty string skips the check.
    if (*c.firstError) {
        EXPECT_TRUE(h->Logged(c.firstError));
    }
    // The point lies 5 % in from the lower-left corner. It has to count as a hit because, with no
    // alpha to read, the mask falls back to accepting the touch.
    UiRect r = RectTransform::Of(Get("Canvas/B"))->screenRect();
    EXPECT_TRUE(h->Get<AlphaButtonClickMask>("Canvas/B")
                    ->IsRaycastLocationValid({r.x + 0.05f * r.width, r.y + 0.05f * r.height}));
}

// A missing file and a damaged one are expected to be reported alike; a sprite left empty is not a
// loading error at all.
INSTANTIATE_TEST_SUITE_P(
    Pictures, MaskWithoutPicture,
    ::testing::Values(BadPictureCase{"NoSprite", "", 1, ""},
                      BadPictureCase{"MissingFile", "no_such_picture", 2, "cannot read picture"},
                      BadPictureCase{"BrokenFile", "broken", 2, "cannot read picture"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sr::test
