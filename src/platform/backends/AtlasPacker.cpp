#include "platform/backends/AtlasPacker.h"

#include <algorithm>

namespace sr {

AtlasPacker::AtlasPacker(int pageSize, int maxPages, int padding)
    : size_(std::max(1, pageSize)),
      maxPages_(std::max(1, maxPages)),
      padding_(std::max(0, padding)) {}

std::optional<AtlasSlot> AtlasPacker::TryPage(int page, int w, int h, bool transient) {
    Page& pg = pages_[static_cast<size_t>(page)];
    const int pw = w + 2 * padding_, ph = h + 2 * padding_;
    auto place = [&](int s) {
        Shelf& sh = pg.shelves[static_cast<size_t>(s)];
        AtlasSlot slot{page, sh.x + padding_, sh.y + padding_, w, h, s};
        sh.x += pw;
        return slot;
    };
    // A shelf of the same kind with room, wasting as little height as it can; a text
    // line on a much taller shelf would waste the rest of its row.
    int best = -1;
    for (int s = 0; s < static_cast<int>(pg.shelves.size()); ++s) {
        const Shelf& sh = pg.shelves[static_cast<size_t>(s)];
        if (sh.free || sh.transient != transient || sh.h < ph || sh.x + pw > size_) continue;
        if (sh.h > ph + ph / 2 + 4) continue;
        if (best < 0 || sh.h < pg.shelves[static_cast<size_t>(best)].h) best = s;
    }
    if (best >= 0) return place(best);
    // An emptied row, taken over whole by the new kind.
    for (int s = 0; s < static_cast<int>(pg.shelves.size()); ++s) {
        Shelf& sh = pg.shelves[static_cast<size_t>(s)];
        if (!sh.free || sh.h < ph || pw > size_) continue;
        sh.free = false;
        sh.transient = transient;
        sh.x = 0;
        return place(s);
    }
    if (pg.nextY + ph > size_ || pw > size_) return std::nullopt;
    pg.shelves.push_back({pg.nextY, ph, 0, transient, false});
    pg.nextY += ph;
    return place(static_cast<int>(pg.shelves.size()) - 1);
}

std::optional<AtlasSlot> AtlasPacker::Insert(int w, int h, bool transient) {
    if (w <= 0 || h <= 0 || w + 2 * padding_ > size_ || h + 2 * padding_ > size_)
        return std::nullopt;
    for (int p = 0; p < pages(); ++p)
        if (auto slot = TryPage(p, w, h, transient)) return slot;
    if (pages() >= maxPages_) return std::nullopt;
    pages_.emplace_back();
    return TryPage(pages() - 1, w, h, transient);
}

}  // namespace sr
