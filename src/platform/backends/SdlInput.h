#pragma once
// The SDL side of input: the window's event pump hands every event over and this turns
// it into the input system's raw events. Headless runs never make one.
#include <map>

union SDL_Event;

namespace sr {

class InputSystem;

class SdlInput {
  public:
    explicit SdlInput(InputSystem& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Opens the game-controller subsystem; the pads already plugged in arrive as
    // device-added events.
    void Start();
    void Handle(const SDL_Event& e);

  private:
    InputSystem& input_;
    bool started_ = false;
    std::map<int, void*> pads_;  // open controllers by joystick instance id
};

}  // namespace sr
