#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (loaded through libepoxy).
// It keeps Screen (size, full screen) and Application (quit) in step with the window.
#include <SDL2/SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/settings/PlayerSettings.h"

namespace sr {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
    bool hidden = false;  // tools and tests that only read pixels back
    // Where the window was last time: used when it still lies on a display.
    std::optional<WindowPlace> place;
    std::string title = "Schoolrun";
};

constexpr int kMinWindowSide = 64, kMaxWindowSide = 16384;

// Reads "WxH" (e.g. "1920x1080"), each side from kMinWindowSide to kMaxWindowSide;
// false for anything else.
bool ParseWindowSize(const std::string& text, int& width, int& height);

class Window {
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and its GL context. False (with the reason logged once) when
    // there is no display or no OpenGL 3.3: the host then exits with code 1.
    bool Open(const WindowOptions& opts);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Handles the window's events and hands each one to the event callback (input).
    // F11 toggles full screen; F12 asks for a screenshot. False once the window was
    // closed or Application::Quit() was called.
    bool PumpEvents();
    void SetEventCallback(std::function<void(const SDL_Event&)> cb) { onEvent_ = std::move(cb); }
    // Shows the frame drawn since the last call.
    void Present();
    // Frames shown by this window so far.
    long framesShown() const { return framesShown_; }

    // A screenshot asked for with F12 since the last call (and clears the request).
    bool TakeScreenshotRequest();
    int drawableWidth() const { return drawW_; }
    int drawableHeight() const { return drawH_; }
    bool isGles() const { return gles_; }
    SDL_Window* handle() const { return window_; }
    // Where the window is now, in the form a later Open can restore (the windowed
    // place is kept while full screen, so leaving full screen next time lands there).
    WindowPlace place() const;

  private:
    void SyncSize();
    void ApplyFullScreen(bool on);

    SDL_Window* window_ = nullptr;
    WindowPlace windowedPlace_;
    SDL_GLContext context_ = nullptr;
    std::function<void(const SDL_Event&)> onEvent_;
    bool fullScreen_ = false;
    bool screenshotAsked_ = false;
    bool gles_ = false;
    int drawW_ = 0, drawH_ = 0;
    long framesShown_ = 0;
};

}  // namespace sr
