#pragma once
// The screen the game draws to: the window when there is one, the --size of a headless
// run otherwise.
namespace sr {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static bool fullScreen() { return fullScreen_; }
    // Asks for full screen; the window backend applies it.
    static void setFullScreen(bool f) { fullScreen_ = f; }
    // The player chose window or full screen for this run (on the command line): the
    // game's own first-run switch to full screen leaves that choice alone.
    static bool modeChosen() { return modeChosen_; }
    static void setModeChosen(bool c) { modeChosen_ = c; }
    static void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    static void Reset() {
        width_ = 1280;
        height_ = 720;
        fullScreen_ = false;
        modeChosen_ = false;
    }

  private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline bool fullScreen_ = false;
    static inline bool modeChosen_ = false;
};

}  // namespace sr
