#pragma once
// Tells the player, on screen, when progress stops reaching the save file (a full disk,
// a read-only file, a store that could not be opened), and why. The banner shows once
// per spell of failures, for a few seconds, above every page and in every scene; the
// store's own log line says the same. While the file refuses writes, the values it
// holds in memory are offered to it again now and then, so they are saved as soon as
// it takes them.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/WorldSystem.h"

namespace sr {

class GameObject;

class SaveNotice : public WorldSystem {
  public:
    static constexpr float kShowSeconds = 8.0f;  // of real time
    static constexpr int kRetryFrames = 300;     // between offers of the unsaved values

    FramePhase phase() const override { return FramePhase::Notices; }
    void OnFrameEnd() override;

    // What the banner says ("" while none is up).
    const std::string& shown() const { return shown_; }
    static std::string Message(const std::string& reason);

  private:
    void Show(const std::string& reason);
    void Hide();

    std::string reason_;  // the spell being told about
    std::string shown_;
    ObjPtr<GameObject> banner_;
    float shownAt_ = 0.0f;
    int framesSinceRetry_ = 0;
};

}  // namespace sr
