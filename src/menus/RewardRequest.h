#pragma once
// A button's way to the kit: asks for a rewarded video or a share and, only when the
// player watched or shared, runs the calls bound in the scene (the unlock or the
// payment). A failed request runs nothing. A second press while a request is open is
// ignored, so one video never pays twice.
//
//   {"type": "RewardRequest", "kind": "Video", "purpose": "bus 3",
//    "onSuccess": [{"target": {"ref": "CarPage"}, "component": "CarSelectionHandler",
//                   "method": "watchSuccess"}]}
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumTable.h"
#include "platform/ui/Button.h"

namespace sr {

SR_ENUM(RewardRequestKind, Video = 0, Share = 1)

class RewardRequest : public Behaviour {
  public:
    static void Describe(TypeInfo<RewardRequest>& t);

    RewardRequestKind kind = RewardRequestKind::Video;
    std::string purpose;
    std::vector<ButtonCall> onSuccess;

    void Ask();
    bool pending() const { return pending_; }

    std::string ValidateLoaded() const override;

  private:
    void Finish(bool ok);
    bool pending_ = false;
};

}  // namespace sr
