#pragma once
// The motions of this game's figures, by the names its animators give them: the
// children who board and leave the bus (Idle, Idle2, Idle3, Walk) and what the figures
// of the streets do (the flags of CharacterAnimSelector and CharacterAnimator: Drive,
// Dance, Dead, ...). Installed into the engine's PoseTable once at start, by
// RegisterGame; a state that names no pose breathes (Idle).
namespace sr {

class CharacterPoses {
  public:
    static void Install();
};

}  // namespace sr
