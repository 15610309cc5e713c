#pragma once
// Places rectangles on square pages in rows ("shelves"). Pictures stay for good; text
// lines come and go, so they get shelves of their own that can be emptied together and
// reused. Pure bookkeeping: the textures behind the pages belong to the caller.
#include <optional>
#include <vector>

namespace sr {

struct AtlasSlot {
    int page = 0;
    int x = 0, y = 0;  // top-left of the content, inside its padding
    int w = 0, h = 0;
    int shelf = 0;  // index of the shelf on its page
};

class AtlasPacker {
  public:
    // `padding` pixels are kept free on every side of each rectangle, so filtering
    // never reads a neighbour.
    AtlasPacker(int pageSize, int maxPages, int padding);

    // A place for a w x h rectangle: on a shelf of its kind (transient for text),
    // else on a new shelf, else on a new page. None when it is larger than a page, is
    // empty or every page is full.
    std::optional<AtlasSlot> Insert(int w, int h, bool transient);
    // Empties the transient shelves for which `keep(page, shelf)` is false; what stood
    // on them must be forgotten by the caller. Returns how many were emptied.
    template <class Keep>
    int ReleaseTransient(Keep keep);

    int pages() const { return static_cast<int>(pages_.size()); }
    int pageSize() const { return size_; }

  private:
    struct Shelf {
        int y = 0, h = 0;
        int x = 0;  // next free column
        bool transient = false;
        bool free = false;  // emptied, waiting for a new row of the same height or less
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    std::optional<AtlasSlot> TryPage(int page, int w, int h, bool transient);

    int size_, maxPages_, padding_;
    std::vector<Page> pages_;
};

template <class Keep>
int AtlasPacker::ReleaseTransient(Keep keep) {
    int n = 0;
    for (int p = 0; p < pages(); ++p) {
        auto& shelves = pages_[static_cast<size_t>(p)].shelves;
        for (int s = 0; s < static_cast<int>(shelves.size()); ++s) {
            Shelf& sh = shelves[static_cast<size_t>(s)];
            if (!sh.transient || sh.free || keep(p, s)) continue;
            sh.free = true;
            sh.x = 0;
            ++n;
        }
    }
    return n;
}

}  // namespace sr
