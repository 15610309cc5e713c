#include "gameplay/AI_Followrscript.h"

#include <algorithm>

#include "gameplay/LevelHud.h"
#include "gameplay/StaticVAriables.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/PathMover.h"
#include "platform/ui/RectTransform.h"

namespace sr {

void AI_Followrscript::Describe(TypeInfo<AI_Followrscript>& t) {
    t.field("T_targetAI", &AI_Followrscript::T_targetAI)
        .field("mfTotalDIstance", &AI_Followrscript::mfTotalDIstance)
        .field("mfTotalAngle", &AI_Followrscript::mfTotalAngle)
        .field("TotalMoveArea", &AI_Followrscript::TotalMoveArea)
        .field("NeedleX", &AI_Followrscript::NeedleX)
        .field("_goNeedleBar", &AI_Followrscript::_goNeedleBar)
        .field("Needle", &AI_Followrscript::Needle)
        .field("mvNeedlePOs", &AI_Followrscript::mvNeedlePOs)
        .field("mfMaxDistance", &AI_Followrscript::mfMaxDistance)
        .field("mfmydistace", &AI_Followrscript::mfmydistace)
        .field("_mvTarget", &AI_Followrscript::_mvTarget)
        .field("mbwarning", &AI_Followrscript::mbwarning)
        .method("InitializeItems", &AI_Followrscript::InitializeItems)
        .method("FindDistacetoAI", &AI_Followrscript::FindDistacetoAI)
        .method("FindAngle", &AI_Followrscript::FindAngle)
        .method("needleBarPositioning", &AI_Followrscript::needleBarPositioning);
}

void AI_Followrscript::Update() {
    if (StaticVAriables::mGameState != eGAME_STATE::GamePlay) return;
    if (!T_targetAI) {
        if (!mbwarning) {
            // Every level but a follow level has no car to follow, and a follow level has
            // none until its gauge is set up: no fault for the terminal. A follow level
            // that truly lacks its car says so when the gauge is set up.
            Log::Info("Assign One Target Object  for");
            mbwarning = true;
        }
        return;
    }
    FindDistacetoAI();
    needleBarPositioning();
}

void AI_Followrscript::InitializeItems() {
    T_targetAI = GameObject::Find("FollowAI/AiCar");
    if (!T_targetAI && !warnedNoTarget_) {
        warnedNoTarget_ = true;
        Log::Warning(
            "AI_Followrscript: no active object \"FollowAI/AiCar\" to follow; the gauge stays "
            "still");
    }
    _goNeedleBar = GameObject::FindWithTag("NeedleBar");
    if (!_goNeedleBar && !warnedNoBar_) {
        warnedNoBar_ = true;
        Log::Warning("AI_Followrscript: no active object tagged \"NeedleBar\"; no needle to move");
    }
    Needle = nullptr;
    if (_goNeedleBar && _goNeedleBar->transform()->childCount() > 0)
        Needle = _goNeedleBar->transform()->GetChild(0)->gameObject();
    if (RectTransform* bar = _goNeedleBar ? RectTransform::Of(_goNeedleBar) : nullptr)
        TotalMoveArea = bar->rect().width * 0.5f;
    if (RectTransform* needle = Needle ? RectTransform::Of(Needle) : nullptr)
        mvNeedlePOs = needle->anchoredPosition3D();
}

void AI_Followrscript::FindDistacetoAI() {
    if (!T_targetAI) return;
    const Vector3 bus = transform()->position();
    const Vector3 target = T_targetAI->transform()->position();
    _mvTarget = target - bus;
    mfTotalDIstance = V3::Distance(target, bus);
    mfTotalAngle = V3::Angle(_mvTarget, transform()->forward());
    // Off to the side the target reads nearer than it is, so the ideal distance shrinks.
    mfmydistace = mfTotalAngle > 45.0f ? mfMaxDistance - 5.0f : mfMaxDistance;
}

void AI_Followrscript::FindAngle() {
    mfmydistace = mfTotalAngle > 45.0f ? mfMaxDistance - 5.0f : mfMaxDistance;
}

void AI_Followrscript::needleBarPositioning() {
    if (!(mfmydistace > 0.0f)) {
        if (!warnedDistance_) {
            warnedDistance_ = true;
            Log::Warning(
                "AI_Followrscript on \"{}\": the ideal distance {} is not above 0 (mfMaxDistance "
                "{}); the gauge stays still",
                gameObject()->path(), mfmydistace, mfMaxDistance);
        }
        return;
    }
    const float v = Mathf::Clamp(mfTotalDIstance / mfmydistace - 1.0f, -1.0f, 1.0f);
    NeedleX = v * TotalMoveArea;
    mvNeedlePOs.x = Mathf::Lerp(mvNeedlePOs.x, NeedleX, 5.0f * Time::deltaTime());
    if (RectTransform* needle = Needle ? RectTransform::Of(Needle) : nullptr)
        needle->setAnchoredPosition3D(mvNeedlePOs);
    if (v < -0.99f || v > 0.99f) OfferAddLife();
}

bool AI_Followrscript::Restart() {
    if (!T_targetAI) InitializeItems();
    PathMover* mover = T_targetAI ? T_targetAI->GetComponent<PathMover>() : nullptr;
    if (!mover || mover->length() <= 0.0f) return false;
    Transform* bus = transform();
    const float along = mover->NearestDistance(bus->position());
    const Vector3 onPath = mover->PointAt(along);
    Vector3 off = onPath - bus->position();
    off.y = 0.0f;
    const float away = glm::length(off);
    float ahead = along + mfMaxDistance;
    if (along <= 0.0f) {
        // Still short of where the car set off: count the way to its first point.
        ahead = std::max(0.0f, mfMaxDistance - away);
    } else if (away > 0.5f * mfMaxDistance) {
        // Off the car's road (a wrong turn, a crash): back on it, facing its way.
        Vector3 facing = mover->PointAt(along + 1.0f) - onPath;
        facing.y = 0.0f;
        const Vector3 at(onPath.x, bus->position().y, onPath.z);
        const Quaternion rot =
            glm::dot(facing, facing) > 1e-6f ? Quat::LookRotation(facing) : bus->rotation();
        bus->setPosition(at);
        bus->setRotation(rot);
        if (auto* body = GetComponent<Rigidbody>()) {
            body->MovePosition(at);
            body->MoveRotation(rot);
        }
    }
    mover->SeekTo(ahead);
    // The needle starts from the middle, not from the end that called for the popup.
    NeedleX = 0.0f;
    mvNeedlePOs.x = 0.0f;
    if (RectTransform* needle = Needle ? RectTransform::Of(Needle) : nullptr)
        needle->setAnchoredPosition3D(mvNeedlePOs);
    return true;
}

void AI_Followrscript::OfferAddLife() {
    LevelHud* hud = LevelHud::Current.get();
    if (!hud || hud->addLifePending()) return;
    hud->Call_AddLife();
}

}  // namespace sr
