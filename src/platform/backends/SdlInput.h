#pragma once
// The SDL side of input: the window's event pump hands every event over and this turns
// it into the input system's raw events. Headless runs never make one.
#include <map>

union SDL_Event;

namespace sr {

class InputSystem;
struct RumbleRequest;

class SdlInput {
  public:
    explicit SdlInput(InputSystem& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Opens the game-controller subsystem and becomes the motor of GamepadRumble.
    void Start();
    void Handle(const SDL_Event& e);
    // Asks every open pad to rumble; how many took it (0 with no pad, or none that can).
    int Rumble(const RumbleRequest& r);

  private:
    InputSystem& input_;
    bool started_ = false;
    std::map<int, void*> pads_;  // open controllers by joystick instance id
};

}  // namespace sr
