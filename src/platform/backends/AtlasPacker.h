#pragma once
// Places rectangles on square pages. Pictures stay for good and are packed along a
// skyline (each goes as high up as it fits, then as far left); text lines come and go,
// so they sit in bands of their own, taken from the skyline, that are emptied together
// and reused for other lines. Pure bookkeeping: the textures behind the pages belong
// to the caller.
#include <optional>
#include <vector>

namespace sr {

struct AtlasSlot {
    int page = 0;
    int x = 0, y = 0;  // top-left of the content, inside its padding
    int w = 0, h = 0;
    int band = -1;  // a text line's band on its page
};

class AtlasPacker {
  public:
    // `padding` pixels are kept free on every side of each rectangle, so filtering
    // never reads a neighbour.
    AtlasPacker(int pageSize, int maxPages, int padding);

    // A place for a w x h rectangle (a text line when `transient`): on the first page
    // with room, else on a new page. None when it is larger than a page, is empty or
    // every page is full.
    std::optional<AtlasSlot> Insert(int w, int h, bool transient);
    // Empties the bands for which `keep(page, band)` is false; what stood in them must be
    // forgotten by the caller. Returns how many were emptied.
    template <class Keep>
    int ReleaseTransient(Keep keep);

    int pages() const { return static_cast<int>(pages_.size()); }
    int pageSize() const { return size_; }
    // Rows down to which a page is taken, for the benchmarks.
    int usedHeight(int page) const;

  private:
    struct Span {
        int x, y, w;  // from x, w wide, the page is free from row y down
    };
    struct Band {
        int x, y, w, h;
        int next = 0;  // next free column from x
        bool free = false;
    };
    struct Page {
        std::vector<Span> skyline;
        std::vector<Band> bands;
    };
    std::optional<AtlasSlot> TryPage(int page, int w, int h, bool transient);
    // The top-left of a free w x h place along the skyline, or none.
    std::optional<std::pair<int, int>> Find(const Page& pg, int w, int h) const;
    void Take(Page& pg, int x, int y, int w, int h);

    int size_, maxPages_, padding_;
    std::vector<Page> pages_;
};

template <class Keep>
int AtlasPacker::ReleaseTransient(Keep keep) {
    int n = 0;
    for (int p = 0; p < pages(); ++p) {
        auto& bands = pages_[static_cast<size_t>(p)].bands;
        for (int b = 0; b < static_cast<int>(bands.size()); ++b) {
            Band& band = bands[static_cast<size_t>(b)];
            if (band.free || keep(p, b)) continue;
            band.free = true;
            band.next = 0;
            ++n;
        }
    }
    return n;
}

}  // namespace sr
