#pragma once
// Where each subsystem steps within the world's frame, in frame order. The world calls
// the systems of one hook (OnFrameStart, OnFixedStep, ...) in this order; a system that
// uses several hooks keeps one place for all of them.
//
// Frame: OnFrameStart systems -> pending Starts -> fixed steps (FixedUpdate, then
// OnFixedStep systems) -> Update -> routines -> delayed calls -> OnAfterInvokes systems
// -> LateUpdate -> destruction -> scene change -> OnFrameEnd systems.
namespace sr {

enum class FramePhase : int {
    // Two places before input reads the frame, for the host's own systems (the app puts
    // its autopilots there: they press and drive as a player would, never in the same
    // frame as each other).
    BeforeInputFirst,
    BeforeInputSecond,
    Input,        // turns the events that arrived into this frame's input
    DriverInput,  // keyboard, pad and script controls into the bus's driver input
    Events,       // pointer presses and releases on the interface
    Default,      // systems with no place of their own
    Physics,      // one Bullet step per fixed step, then trigger events
    Tweens,       // moves, scales and values after the delayed calls
    Animators,    // poses after the tweens moved their objects
    Audio,        // volumes and finished voices
    Notices,      // banners over every page (the not-saved notice), before the drawing
    Render,       // last: draws what the frame left
};

}  // namespace sr
