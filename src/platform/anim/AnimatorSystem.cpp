/*
 * Keeps the list of animators and steps the active, enabled ones in each pass, choosing scaled or
 * real frame time by the animator's own flag. Entries are ObjPtr handles that can turn null, so
 * both Remove and the stepping pass drop dead ones.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

namespace sr {

void AnimatorSystem::Add(Animator* a) {
    for (auto& p : animators_)
        if (p.get() == a) return;
    animators_.emplace_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
    std::erase_if(animators_, [a](const ObjPtr<Animator>& p) { return !p || p.get() == a; });
}

void AnimatorSystem::OnAfterInvokes() {
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    bool gone = false;
    // Stepping calls no game code, so the list cannot change under us.
    for (auto& p : animators_) {
        Animator* a = p.get();
        if (!a) {
            gone = true;
            continue;
        }
        if (a->isActiveAndEnabled()) a->Step(a->unscaledTime ? real : scaled);
    }
    // Erasing waits until the loop is over, because it would invalidate the loop's iterators.
    if (gone) std::erase_if(animators_, [](const ObjPtr<Animator>& p) { return !p; });
}

}  // namespace sr
