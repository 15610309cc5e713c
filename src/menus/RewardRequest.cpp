#include "menus/RewardRequest.h"

#include <fmt/format.h>

#include "gameplay/RewardedVideo.h"
#include "gameplay/Sharing.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace sr {

void RewardRequest::Describe(TypeInfo<RewardRequest>& t) {
    t.field("kind", &RewardRequest::kind)
        .field("purpose", &RewardRequest::purpose)
        .field("onSuccess", &RewardRequest::onSuccess)
        .method("Ask", &RewardRequest::Ask);
}

void RewardRequest::Ask() {
    if (pending_) return;
    // Set before the request goes out: the answer may come before Request returns, and a flag set
    // afterwards would undo Finish and block later presses.
    pending_ = true;
    // The kit may answer after this page is gone.
    ObjPtr<RewardRequest> self(this);
    auto done = [self](bool ok) {
        if (self) self->Finish(ok);
    };
    const std::string what = purpose.empty() ? gameObject()->name() : purpose;
    if (kind == RewardRequestKind::Share)
        Sharing::Request(what, done);
    else
        RewardedVideo::Request(what, done);
}

void RewardRequest::Finish(bool ok) {
    pending_ = false;
    if (!ok) return;
    // A call may replace this page; the list is copied first.
    std::vector<ButtonCall> calls = onSuccess;
    for (const ButtonCall& c : calls) c.Invoke();
}

// Reports the first failing call with its index, or an empty string when none fails.
std::string RewardRequest::ValidateLoaded() const {
    for (size_t i = 0; i < onSuccess.size(); ++i)
        if (auto e = onSuccess[i].Check(); !e.empty())
            return fmt::format("onSuccess[{}]: {}", i, e);
    return {};
}

}  // namespace sr
