#pragma once
// The saved progress in the browser: the preference store's file lives in a folder the
// page keeps in IndexedDB (mounted before the game starts, web/pre.js), which only
// reaches the browser's storage when it is copied there. It is copied after every write
// group the store commits, at the end of the frame that committed it (between frames no
// write is half done, so the copy never catches a file mid-change), not on a timer: a
// closed tab loses at most that frame's writes.
#include <cstdint>

namespace sr {

class WebStorage {
  public:
    // Wraps SQLite's file layer so that every commit's sync asks for a copy.
    static void Install();
    // Asks for a copy at the frame's end.
    static void RequestSave();
    // Called once a frame has run: copies the kept folder to IndexedDB when a commit
    // asked for it (one copy at a time; one asked for meanwhile follows when it ends).
    static void SaveIfAsked();
    // Copies asked for and copies finished, for the page's tests.
    static uint32_t savesRequested();
    static uint32_t savesDone();
};

}  // namespace sr
