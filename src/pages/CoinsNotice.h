#pragma once
// Shows the player every payment as it lands: a "+N coins" badge with a coin pops up
// near the top of the screen, over every page and in every scene, and fades after a
// couple of seconds. Payments that land close together add up in one badge. It hears
// each payment from `Coins`, so a reward of any kind (a level, a video, the welcome
// gift, a share, a follow, a subscription) is seen however it was paid.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/WorldSystem.h"

namespace sr {

class GameObject;

class CoinsNotice : public WorldSystem {
  public:
    static constexpr float kShowSeconds = 2.5f;  // of real time
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.5f;

    CoinsNotice();
    ~CoinsNotice() override;

    FramePhase phase() const override { return FramePhase::Notices; }
    void OnFrameEnd() override;

    // The coins the badge shows now (0 while none is up).
    int shown() const { return shown_; }
    static std::string Message(int coins);

  private:
    void Show(int coins);
    void Hide();

    int pending_ = 0;  // paid since the last frame
    int shown_ = 0;
    float shownAt_ = 0.0f;
    ObjPtr<GameObject> badge_;
};

}  // namespace sr
