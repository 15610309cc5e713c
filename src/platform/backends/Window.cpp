#include "platform/backends/Window.h"

#include <epoxy/gl.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/backends/KeptLibraries.h"
#include "platform/backends/SdlSubsystem.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace sr {

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto side = [](const char* b, const char* e, int& out) {
        auto r = std::from_chars(b, e, out);
        return r.ec == std::errc() && r.ptr == e && b != e && out >= kMinWindowSide &&
               out <= kMaxWindowSide;
    };
    int w = 0, h = 0;
    const char* s = text.c_str();
    if (!side(s, s + x, w) || !side(s + x + 1, s + text.size(), h)) return false;
    width = w;
    height = h;
    return true;
}

namespace {

// A place saved on a display that is gone (a second monitor unplugged) would open the
// window out of sight; such a place is forgotten.
bool OnSomeDisplay(const WindowPlace& p) {
    SDL_Rect want{p.x, p.y, p.width, p.height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect d, overlap;
        if (SDL_GetDisplayBounds(i, &d) == 0 && SDL_IntersectRect(&want, &d, &overlap) &&
            overlap.w >= 64 && overlap.h >= 64)
            return true;
    }
    return false;
}

}  // namespace

Window::~Window() { Close(); }

WindowPlace Window::place() const {
    WindowPlace p = windowedPlace_;
    p.fullScreen = fullScreen_;
    if (window_ && !fullScreen_) {
        SDL_GetWindowPosition(window_, &p.x, &p.y);
        SDL_GetWindowSize(window_, &p.width, &p.height);
    }
    return p;
}

bool Window::Open(const WindowOptions& opts) {
    if (window_) return true;
    // Without a display SDL falls back to drivers that draw into nothing, and a player
    // would wait for a window that never comes. A chosen SDL_VIDEODRIVER is trusted.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    bool driverChosen = set("SDL_VIDEODRIVER");
    constexpr const char* kNoDisplay =
        "No display to open the game window on (DISPLAY and WAYLAND_DISPLAY are unset); "
        "--headless plays without one";
    if (!driverChosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        Log::Error(kNoDisplay);
        return false;
    }
    const std::vector<std::string> mappedBefore = MappedLibraries();
    if (!SdlSubsystem::Start(SDL_INIT_VIDEO)) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        return false;
    }
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        Log::Error(kNoDisplay);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
#ifdef __EMSCRIPTEN__
    // A browser offers OpenGL ES 3.0 (WebGL 2); the shaders are written for both.
    constexpr int kProfile = SDL_GL_CONTEXT_PROFILE_ES, kMajor = 3, kMinor = 0;
#else
    constexpr int kProfile = SDL_GL_CONTEXT_PROFILE_CORE, kMajor = 3, kMinor = 3;
#endif
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kProfile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kMinor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Nothing draws with a stencil; without one the depth clear fills whole words.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opts.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (opts.hidden) flags |= SDL_WINDOW_HIDDEN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (opts.place && OnSomeDisplay(*opts.place)) {
        x = opts.place->x;
        y = opts.place->y;
    }
    window_ = SDL_CreateWindow(opts.title.c_str(), x, y, opts.width, opts.height, flags);
    if (opts.place) windowedPlace_ = *opts.place;
    windowedPlace_.width = opts.width;
    windowedPlace_.height = opts.height;
    if (!window_) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || epoxy_gl_version() < kMajor * 10 + kMinor) {
        if (context_)
            Log::Error(
                "This game needs OpenGL 3.3, which this system does not provide (it has {}.{})",
                epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        else
            Log::Error("This game needs OpenGL 3.3, which this system does not provide ({})",
                       SDL_GetError());
        Close();
        return false;
    }
    KeepLibrariesLoadedSince(mappedBefore);
    gles_ = !epoxy_is_desktop_gl();
    SDL_GL_SetSwapInterval(opts.vsync ? 1 : 0);
    fullScreen_ = opts.fullScreen;
    Screen::setFullScreen(fullScreen_);
    Application::setHeadless(false);
    SyncSize();
    Log::Info("Window {}x{}, OpenGL {}", drawW_, drawH_,
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    window_ = nullptr;
}

void Window::SyncSize() {
    SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
    if (drawW_ > 0 && drawH_ > 0) Screen::SetSize(drawW_, drawH_);
}

void Window::ApplyFullScreen(bool on) {
    if (on == fullScreen_) return;
    if (on) windowedPlace_ = place();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot change full screen: {}", SDL_GetError());
        Screen::setFullScreen(fullScreen_);
        return;
    }
    fullScreen_ = on;
    SyncSize();
}

bool Window::PumpEvents() {
    if (!window_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED)
                    SyncSize();
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) Screen::setFullScreen(!Screen::fullScreen());
                if (e.key.keysym.sym == SDLK_F12) screenshotAsked_ = true;
                break;
            default:
                break;
        }
        if (onEvent_) onEvent_(e);
    }
    // The game may ask for full screen itself through Screen.
    if (Screen::fullScreen() != fullScreen_) ApplyFullScreen(Screen::fullScreen());
    return !Application::quitRequested();
}

void Window::Present() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    ++framesShown_;
}

bool Window::TakeScreenshotRequest() {
    bool r = screenshotAsked_;
    screenshotAsked_ = false;
    return r;
}

}  // namespace sr
