#pragma once
// Plays the whole game from its first scene (--autopilot without --scene): through the
// start scene and either menu front end it picks the highest open level and the best
// bus it owns, lets the level autopilot drive, and on the level-complete page presses
// "Next" (on the level-failed page "Retry"), level after level, until every level is
// complete or the asked number of levels is played; then it ends a headless run. It
// presses only buttons a player sees, through the level autopilot's presses.
#include <optional>

#include "gameplay/LevelManagerScript.h"
#include "platform/core/Object.h"
#include "platform/core/WorldSystem.h"

namespace sr {

class Autopilot;
class GameObject;
class LevelManagerScript;

class MenuAutopilot : public WorldSystem {
  public:
    FramePhase phase() const override { return FramePhase::BeforeInputSecond; }
    void OnFrameStart() override;

    // Levels to play before the run ends; none: until every level is complete.
    void setLevelLimit(std::optional<int> n) { limit_ = n; }
    void setQuitWhenDone(bool q) { quitWhenDone_ = q; }

    int levelsWon() const { return won_; }
    bool done() const { return done_; }

  private:
    // The kit's pages, answered as a player would; true while one needs the pilot.
    bool AnswerKitPages(Autopilot& pilot);
    void OnResultPage(Autopilot& pilot, LevelManagerScript* lm);
    void OnPageListMenu();
    void OnStateDrivenMenu();
    void End(const char* why);

    std::optional<int> limit_;
    bool quitWhenDone_ = false;
    int won_ = 0;
    int retries_ = 0;
    bool done_ = false;
    bool ratedLater_ = false;  // the first rate prompt was put off
    float doneTime_ = 0.0f;
    float resultTime_ = 0.0f;
    // The level whose result was counted last.
    ObjPtr<LevelManagerScript> counted_;
};

}  // namespace sr
