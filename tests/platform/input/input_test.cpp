// Keys, touches, axes and scripted input, frame by frame.
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "support/Harness.h"

namespace sr::test {
namespace {

using nlohmann::json;

// Events go in through the InputSystem and results are mostly read through the static Input
// functions. Nothing fed in is visible until h->Step() runs a frame, so the tests alternate
// between feeding, stepping and checking.
class InputTest : public EngineTest {
  protected:
    InputSystem& in() { return h->world().system<InputSystem>(); }
    // The three answers about a key in one frame, compared together so that a wrong flag cannot
    // hide behind a right one. The initialisers follow the order down, held, up.
    struct KeyState {
        bool down, held, up;
        // The defaulted comparison is what lets EXPECT_EQ take two KeyState values.
        bool operator==(const KeyState&) const = default;
    };
    KeyState Key(KeyCode k) { return {Input::GetKeyDown(k), Input::GetKey(k), Input::GetKeyUp(k)}; }
};

TEST_F(InputTest, KeyDownHeldAndUpOverFrames) {
    in().KeyDown(KeyCode::Space);
    EXPECT_EQ(Key(KeyCode::Space), (KeyState{false, false, false})) << "nothing before the frame";
    h->Step();
    EXPECT_EQ(Key(KeyCode::Space), (KeyState{true, true, false}));
    in().KeyDown(KeyCode::Space);  // a repeat while held is no new press
    h->Step();
    EXPECT_EQ(Key(KeyCode::Space), (KeyState{false, true, false}));
    in().KeyUp(KeyCode::Space);
    h->Step();
    // On the release frame the key already counts as not held; up is true for this one frame and
    // cleared by the next.
    EXPECT_EQ(Key(KeyCode::Space), (KeyState{false, false, true}));
    h->Step();
    EXPECT_EQ(Key(KeyCode::Space), (KeyState{false, false, false}));
}

// A tap shorter than a frame must not get lost. Down and up both show in the same frame while held
// is false, so code that polls only GetKey would miss it.
TEST_F(InputTest, PressAndReleaseInsideOneFrameStillShowDownAndUp) {
    in().KeyDown(KeyCode::Escape);
    in().KeyUp(KeyCode::Escape);
    h->Step();
    EXPECT_EQ(Key(KeyCode::Escape), (KeyState{true, false, true}));
    EXPECT_TRUE(Input::anyKeyDown());
    h->Step();
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, FocusLossLetsGoOfEverything) {
    in().KeyDown(KeyCode::W);
    in().TouchDown(5, {100, 100});
    h->Step();
    // Like the other events, the release takes effect at the next step: the key reports up, and
    // the touch stays for one frame as Canceled before it disappears.
    in().ReleaseAll();
    h->Step();
    EXPECT_EQ(Key(KeyCode::W), (KeyState{false, false, true}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    h->Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchPhasesFrameByFrame) {
    in().TouchDown(900, {100, 200});
    in().TouchMove(900, {110, 200});  // waits for the next frame: one phase change a frame
    h->Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // The platform's id 900 is replaced by 0, and 901 later becomes 1 while 0 is still in use.
    EXPECT_EQ(t.fingerId, 0) << "fingers get small ids";
    EXPECT_EQ(t.position, Vector2(100, 200));
    h->Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // The move queued behind the touch down arrives one frame later: 110 - 100 gives a delta of 10
    // in x.
    EXPECT_EQ(t.deltaPosition, Vector2(10, 0));
    h->Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    in().TouchDown(901, {500, 500});
    // The lift carries its own position, which the Ended touch must report even though no separate
    // move was sent.
    in().TouchUp(900, {120, 210});
    h->Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 210));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    h->Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The remaining touch moves down to index 0 but keeps finger id 1. Code that follows a finger
    // across frames has to match fingerId, not the index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Began) << "out of range: a default touch";
    // The one error comes from the out-of-range GetTouch(5) above; it returns a default touch
    // rather than failing.
    EXPECT_EQ(h->CountLogged(LogLevel::Error), 1);
}

TEST_F(InputTest, MousePositionButtonsAndMotionAxes) {
    // Settles a starting position in a frame of its own, so the next frame's motion is measured
    // from (100, 100).
    in().MouseMoveTo({100, 100});
    h->Step();
    in().MouseMoveTo({130, 80});
    in().MouseButton(0, true, {130, 80});
    in().MouseWheel(2);
    h->Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 80, 0));
    // Motion axes are pixels moved times 0.1: 130 - 100 = 30 gives 3, and 80 - 100 = -20 gives -2.
    // Two wheel steps give 0.2 by the same factor.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1) << "the left button acts as a touch";
    h->Step();
    // Motion lasts one frame: with no new move the axis falls back to 0, while the button stays
    // held.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, PointerFollowsTheFirstFinger) {
    in().TouchDown(3, {400, 300});
    h->Step();
    in().TouchMove(3, {420, 290});
    in().TouchDown(4, {900, 100});
    h->Step();
    // The second finger's landing at (900, 100) must not pull the pointer away. The motion is the
    // first finger's alone: 20 and -10 pixels, so 2 and -1 on the axes.
    EXPECT_EQ(Input::mousePosition(), Vector3(420, 290, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
}

TEST_F(InputTest, HorizontalAxisEasesTowardAHeldKeyAndBack) {
    // A fixed step makes the easing countable: the axis gains 0.3 in 0.1 s, that is 3 per second.
    h->setDt(0.1f);
    in().KeyDown(KeyCode::D);
    h->Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    h->Step(5);
    // Five more steps would add 1.5 to the 0.3, so this also checks that the value stops at 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    in().KeyUp(KeyCode::D);
    in().KeyDown(KeyCode::LeftArrow);
    h->Step();
    // Without the snap, one step from 1 would only reach 0.7. The axis drops to 0 first and then
    // moves 0.3 the other way.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f) << "reversing snaps through zero";
    in().KeyUp(KeyCode::LeftArrow);
    h->Step(10);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
    // The name is asked for twice, yet only the first request warns; otherwise a call made per
    // frame would flood the log.
    EXPECT_EQ(h->CountLogged(LogLevel::Warning), 1) << "an unknown axis is one warning";
}

TEST_F(InputTest, GamepadStickAndButtons) {
    in().GamepadAdded(7);
    in().GamepadAxisMoved(7, GamepadAxis::LeftX, -0.1f);  // inside the dead zone
    h->Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    in().GamepadAxisMoved(7, GamepadAxis::LeftX, -0.8f);
    in().GamepadAxisMoved(7, GamepadAxis::LeftY, -1.0f);  // pushed away: up
    in().GamepadButtonEvent(7, GamepadButton::A, true);
    h->Step();
    // Past the dead zone the stick's value arrives unchanged, not rescaled: -0.8 stays -0.8.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.8f);
    // The pad reports a stick pushed away as negative and the axis counts up as positive, so -1
    // turns into 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_TRUE(in().GetGamepadButtonDown(GamepadButton::A));
    in().GamepadRemoved(7);
    h->Step();
    EXPECT_EQ(in().gamepadCount(), 0);
    // The stick was never centred before the pad went, so removal itself has to drop its last
    // value, or the axis would stay at -0.8.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

// Pages that close on the back key close from the sofa too.
TEST_F(InputTest, AGamepadsBackButtonIsTheBackKey) {
    in().GamepadAdded(3);
    in().GamepadButtonEvent(3, GamepadButton::Back, true);
    h->Step();
    EXPECT_EQ(Key(KeyCode::Escape), (KeyState{true, true, false}));
    EXPECT_TRUE(in().GetGamepadButtonDown(GamepadButton::Back));
    in().GamepadButtonEvent(3, GamepadButton::Back, false);
    h->Step();
    EXPECT_EQ(Key(KeyCode::Escape), (KeyState{false, false, true}));
    // Start is pressed to show that the mapping belongs to Back alone and other menu buttons do
    // not reach Escape.
    in().GamepadButtonEvent(3, GamepadButton::Start, true);
    h->Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, ScriptHoldsKeysAndDrivingControlsOnItsTimeline) {
    // Frame and time entries share one list and need not be in order: the time 0.0 entry stands
    // after frame 3 but is due on the first frame.
    ASSERT_TRUE(in().LoadScriptJson(json::parse(R"({"events": [
        {"frame": 0, "key": "Escape"},
        {"frame": 1, "hold": "UpArrow"},
        {"frame": 3, "release": "UpArrow"},
        {"time": 0.0, "hold": "throttle", "value": 0.75},
        {"frame": 2, "hold": "steer", "value": -1},
        {"time": 0.1, "release": "throttle"}]})")));
    h->Step();  // frame 0
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::GetAxis("throttle"), 0.75f);
    // "steer" is not held until frame 2 and reads 0 before that, although its entry is already
    // loaded.
    EXPECT_FLOAT_EQ(Input::GetAxis("steer"), 0.0f);
    h->Step();  // frame 1
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape)) << "a tapped key is up on the next frame";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
    h->Step();  // frame 2
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_FLOAT_EQ(Input::GetAxis("steer"), -1.0f);
    h->Step();  // frame 3
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
    h->Step(4);  // past 0.1 s
    EXPECT_FLOAT_EQ(Input::GetAxis("throttle"), 0.0f);
    // Finished only once the entries of both kinds, by frame and by time, have been played.
    EXPECT_TRUE(in().script().finished());
}

TEST_F(InputTest, ScriptTapTouchesTheScreen) {
    ASSERT_TRUE(in().LoadScriptJson(json::parse(R"([{"frame": 1, "touch": [300, 40]}])")));
    // Frames count from 0, so two steps are needed to reach the entry on frame 1.
    h->Step(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 40));
    h->Step();
    // One "touch" entry makes the whole tap: it begins on its own frame and lifts on the next
    // without a second entry.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, BadScriptEntriesAreLoggedAndSkipped) {
    // Loading still succeeds with five of the six entries skipped; false is kept for a file that
    // cannot be opened or a document without a list, as the end of this test shows.
    ASSERT_TRUE(in().LoadScriptJson(json::parse(R"([
        {"time": 1, "frame": 2, "key": "Space"},
        {"frame": 0, "key": "NoSuchKey"},
        {"frame": 0},
        {"frame": -3, "key": "Space"},
        {"frame": 0, "touch": [1]},
        {"frame": 0, "key": "Space"}])")));
    EXPECT_EQ(in().script().entries().size(), 1u);
    for (const char* piece : {"entry 0 skipped", "no key or driving control named \"NoSuchKey\"",
                              "entry 2 skipped: needs exactly one action", "entry 3 skipped",
                              "entry 4 skipped: \"touch\" needs a point"})
        EXPECT_TRUE(h->Logged(piece)) << piece;
    h->Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(in().LoadScript("/nonexistent/script.json"));
    EXPECT_TRUE(h->Logged("cannot open the file"));
    EXPECT_FALSE(in().LoadScriptJson(json::parse(R"({"steps": []})")));
}

}  // namespace
}  // namespace sr::test
