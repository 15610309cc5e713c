#pragma once
// The half every growing page shares: its elements shrink to nothing, its background
// panel goes clear and fades in, the elements grow back one after another with a spring,
// and the page's state is handed over once the last has started. The pages differ only
// in their waits and growth times, and in who takes the state.
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace sr {

class GameObject;

// Seconds; a wait of 0 is no wait at all (not even a frame).
struct PageSteps {
    bool stopTweens = false;  // stop what still moves the page before it grows
    bool recentre = false;    // put the page back at its home once the first wait is over
    float settle = 0;         // from the entry call until anything moves
    float panelFade = 0;      // the panel's fade-in
    float afterFade = 0;      // from the fade's start until the first element grows
    float grow = 0;           // each element's growth
    float between = 0;        // from one element's start to the next's
    float afterLast = 0;      // from the last element's wait until the hand-over
    float exit = 0;           // from the exit call until the page goes
};

class PageAnimation : public Behaviour {
  protected:
    // The caller owns the routine (it may run on another behaviour): it stops quietly if
    // this page goes away meanwhile, or once a later GrowIn or GoAway of this page has
    // started, so the latest one wins.
    Routine GrowIn(PageSteps steps, ObjPtr<GameObject> panel,
                   std::vector<ObjPtr<GameObject>> elements, std::function<void()> handOver);
    Routine GoAway(float seconds);
    // Each step of the panel's fade-in.
    static void FadePanel(const ObjPtr<GameObject>& panel, float alpha);

  private:
    // Counts the animations started on this page; only the latest may hide the page or
    // hand over a state, so a page reopened while it shrinks away stays up.
    int started_ = 0;
};

}  // namespace sr
