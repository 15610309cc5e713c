#include "menus/ControlSettings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeInfo.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopupTurns.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/OnScreenDriveControls.h"

namespace sr {

void ControlSettings::Describe(TypeInfo<ControlSettings>& t) {
    t.field("Wheel", &ControlSettings::Wheel)
        .field("Arrows", &ControlSettings::Arrows)
        .field("UiScaleText", &ControlSettings::UiScaleText)
        .field("firstRunOnly", &ControlSettings::firstRunOnly)
        .field("chosenColor", &ControlSettings::chosenColor)
        .field("idleColor", &ControlSettings::idleColor)
        .field("Panel", &ControlSettings::Panel)
        .field("ShadowsAuto", &ControlSettings::ShadowsAuto)
        .field("ShadowsNone", &ControlSettings::ShadowsNone)
        .field("ShadowsHard", &ControlSettings::ShadowsHard)
        .field("ShadowsSoft", &ControlSettings::ShadowsSoft)
        .field("DrawNear", &ControlSettings::DrawNear)
        .field("DrawMiddle", &ControlSettings::DrawMiddle)
        .field("DrawFar", &ControlSettings::DrawFar)
        .method("ChooseControls", &ControlSettings::ChooseControls)
        .method("ChangeUiScale", &ControlSettings::ChangeUiScale)
        .method("ChooseShadows", &ControlSettings::ChooseShadows)
        .method("ChooseDrawDistance", &ControlSettings::ChooseDrawDistance);
}

namespace {
constexpr const char* kQuestionBox = "SteeringQuestion";
}

// Asked before any Start of the scene runs, so a box the menu's own start asks for (the
// games-service sign-in) waits behind the question.
void ControlSettings::Awake() {
    if (!firstRunOnly || PlayerSettings::Current().controlsChosen) return;
    question.Take(this);
    PopupTurns::Ask(kQuestionBox, [] {
        if (ControlSettings* q = question.get())
            q->OpenQuestion();
        else
            PopupTurns::Done(kQuestionBox);
    });
}

void ControlSettings::Start() {
    started_ = true;
    if (firstRunOnly && !asking()) {
        Hide();
        return;
    }
    // A question whose turn has not come yet waits hidden.
    if (firstRunOnly && !turnCame_) {
        Hide();
        return;
    }
    Show();
}

void ControlSettings::OpenQuestion() {
    turnCame_ = true;
    if (!started_) return;  // Start shows it
    (Panel ? Panel.get() : gameObject())->SetActive(true);
    Show();
}

void ControlSettings::OnDestroy() {
    if (!asking()) return;
    question.Clear();
    PopupTurns::Done(kQuestionBox);
}

void ControlSettings::ChooseControls(const std::string& which) {
    if (which != "wheel" && which != "arrows") {
        Log::Error("ControlSettings on \"{}\": no control \"{}\" (wheel or arrows)",
                   gameObject()->path(), which);
        return;
    }
    OnScreenDriveControls::KeepChoice(which == "arrows" ? DriveControlType::TouchButton
                                                        : DriveControlType::SteeringWheel);
    if (firstRunOnly) {
        const bool wasAsking = asking();
        question.Clear();
        Hide();
        if (wasAsking) PopupTurns::Done(kQuestionBox);
        return;
    }
    Show();
}

void ControlSettings::ChangeUiScale(int step) {
    PlayerSettings& s = PlayerSettings::Current();
    // The size nearest the current one, then the step from there.
    int at = 0;
    // The saved size need not be one of those offered: 0.9 is nearest to 0.85, index 1. The strict
    // comparison keeps the smaller size on a tie.
    for (int i = 0; i < static_cast<int>(std::size(kUiScales)); ++i)
        if (std::fabs(kUiScales[i] - s.uiScale) < std::fabs(kUiScales[at] - s.uiScale)) at = i;
    // Only the sign of step counts, so 3 moves one size just as 1 does. From 1.0 a positive step
    // gives 1.1; at 1.15 the clamp keeps it there. A step of 0 settles on the nearest size.
    int to = std::clamp(at + (step > 0   ? 1
                              : step < 0 ? -1
                                         : 0),
                        0, static_cast<int>(std::size(kUiScales)) - 1);
    s.uiScale = kUiScales[to];
    PlayerSettings::SaveCurrent();
    Show();
}

// Keeps `which` in the player's setting `field` when it is one of `kinds`; else one
// error naming what was asked for and what there is.
void ControlSettings::Choose(std::string& field, const std::string& which,
                             std::initializer_list<const char*> kinds, const char* what,
                             const char* listed) {
    // Compares text, not pointers, since which is a std::string. The check comes before the
    // assignment, so an unknown name leaves the setting as it was.
    if (std::find(kinds.begin(), kinds.end(), which) == kinds.end()) {
        Log::Error("ControlSettings on \"{}\": no {} \"{}\" ({})", gameObject()->path(), what,
                   which, listed);
        return;
    }
    // The field must belong to PlayerSettings::Current(), because that is what the next line
    // saves.
    field = which;
    PlayerSettings::SaveCurrent();
    Show();
}

void ControlSettings::ChooseShadows(const std::string& which) {
    Choose(PlayerSettings::Current().shadows, which, {"Auto", "None", "Hard", "Soft"}, "shadows",
           "Auto, None, Hard or Soft");
}

void ControlSettings::ChooseDrawDistance(const std::string& which) {
    Choose(PlayerSettings::Current().drawDistance, which, {"Near", "Middle", "Far"},
           "draw distance", "Near, Middle or Far");
}

// Without a Panel this switches off the component's own object.
void ControlSettings::Hide() { (Panel ? Panel.get() : gameObject())->SetActive(false); }

void ControlSettings::Show() {
    const PlayerSettings& s = PlayerSettings::Current();
    const bool arrows = s.onScreenControls == "arrows";
    auto mark = [this](const ObjPtr<GameObject>& button, bool chosen) {
        if (!button) return;
        if (Transform* tick = button->transform()->Find("Chosen"))
            tick->gameObject()->SetActive(chosen);
        if (auto* img = button->GetComponent<Image>())
            img->setColor(chosen ? chosenColor : idleColor);
    };
    // The first run's question has no answer yet to mark.
    mark(Wheel, !firstRunOnly && !arrows);
    mark(Arrows, !firstRunOnly && arrows);
    mark(ShadowsAuto, s.shadows == "Auto");
    mark(ShadowsNone, s.shadows == "None");
    mark(ShadowsHard, s.shadows == "Hard");
    mark(ShadowsSoft, s.shadows == "Soft");
    mark(DrawNear, s.drawDistance == "Near");
    mark(DrawMiddle, s.drawDistance == "Middle");
    mark(DrawFar, s.drawDistance == "Far");
    if (UiScaleText) {
        // The size in force, and the one chosen when this screen has no room for it.
        int chosen = static_cast<int>(std::lround(s.uiScale * 100.0f));
        int shown = static_cast<int>(
            std::lround(Canvas::EffectiveUiScale(Screen::width(), Screen::height()) * 100.0f));
        UiScaleText->setText(shown == chosen ? std::to_string(chosen) + "%"
                                             : std::to_string(shown) + "% (largest here)");
    }
}

}  // namespace sr
