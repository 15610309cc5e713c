#pragma once
// Reads a stored progress count the menus rely on (an open-level count, a bus number, a
// video counter). A value outside its range (a damaged or hand-edited store) is read as
// the nearest valid one, with one warning per key and run; the store is not rewritten,
// so nothing that was open is ever locked again by the read.
#include <string>

namespace sr {

class StoredProgress {
  public:
    // The stored integer under `key` kept within lo..hi; `absent` when there is none.
    static int Read(const std::string& key, int lo, int hi, int absent);
    // Stores `value` under `key` when the key is absent; then reads it as above.
    static int ReadOrStore(const std::string& key, int lo, int hi, int value);

    // The page-list level page's open count ("LevelsUnlocked": 1 to one past the last
    // level, stored as 1 when absent). The state-driven page opens what it counts too.
    static int LevelsUnlocked();
};

}  // namespace sr
