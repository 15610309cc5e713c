/*
 * Finds room for rectangles on a list of pages, opening a new page when the existing ones are
 * full. Insert checks the size and asks TryPage for each page in turn; TryPage gets a place from
 * Find and claims it with Take. Pictures claim skyline space directly, while text lines claim a
 * whole band and then fill it from left to right. Skyline space is never given back, so an emptied
 * band is reused as a band. Sizes include the padding inside TryPage, and the slots returned do
 * not.
 */
#include "platform/backends/AtlasPacker.h"

#include <algorithm>
#include <utility>

namespace sr {

namespace {
constexpr int kBandWidth = 256;  // text bands are at least this wide, so lines share them
}

AtlasPacker::AtlasPacker(int pageSize, int maxPages, int padding)
    : size_(std::max(1, pageSize)),
      maxPages_(std::max(1, maxPages)),
      padding_(std::max(0, padding)) {}

int AtlasPacker::usedHeight(int page) const {
    int h = 0;
    for (const Span& s : pages_[static_cast<size_t>(page)].skyline) h = std::max(h, s.y);
    return h;
}

// Tries the left end of each span. The rectangle must start below the deepest span it covers: with
// the skyline at row 10 for x 0 to 99 and at row 0 from there to 255, a width of 120 gets row 10
// at x 0 and row 0 at x 100, so x 100 wins.
std::optional<std::pair<int, int>> AtlasPacker::Find(const Page& pg, int w, int h) const {
    std::optional<std::pair<int, int>> best;
    for (size_t i = 0; i < pg.skyline.size(); ++i) {
        const int x = pg.skyline[i].x;
        // Spans run from left to right, so the later ones stick out as well.
        if (x + w > size_) break;
        int y = 0;
        for (size_t j = i; j < pg.skyline.size() && pg.skyline[j].x < x + w; ++j)
            y = std::max(y, pg.skyline[j].y);
        if (y + h > size_) continue;
        // A strict comparison keeps the leftmost of equally high places.
        if (!best || y < best->second) best = std::pair{x, y};
    }
    return best;
}

// Raises the skyline to y + h across the rectangle's width. Taking 100 x 20 at the corner of an
// empty 256 page leaves a span of 100 at row 20 and one of 156 at row 0. Any gap between the old
// skyline and y is lost.
void AtlasPacker::Take(Page& pg, int x, int y, int w, int h) {
    std::vector<Span> out;
    out.reserve(pg.skyline.size() + 2);
    bool placed = false;
    for (const Span& s : pg.skyline) {
        const int end = s.x + s.w;
        if (end <= x || s.x >= x + w) {
            if (!placed && s.x >= x + w) {
                out.push_back({x, y + h, w});
                placed = true;
            }
            out.push_back(s);
            continue;
        }
        // The parts of the span left and right of the new rectangle stay.
        if (s.x < x) out.push_back({s.x, s.y, x - s.x});
        if (!placed) {
            out.push_back({x, y + h, w});
            placed = true;
        }
        if (end > x + w) out.push_back({x + w, s.y, end - (x + w)});
    }
    if (!placed) out.push_back({x, y + h, w});
    // Neighbours at the same height become one span.
    pg.skyline.clear();
    for (const Span& s : out)
        if (!pg.skyline.empty() && pg.skyline.back().y == s.y)
            pg.skyline.back().w += s.w;
        else
            pg.skyline.push_back(s);
}

std::optional<AtlasSlot> AtlasPacker::TryPage(int page, int w, int h, bool transient) {
    Page& pg = pages_[static_cast<size_t>(page)];
    const int pw = w + 2 * padding_, ph = h + 2 * padding_;
    if (!transient) {
        auto at = Find(pg, pw, ph);
        if (!at) return std::nullopt;
        Take(pg, at->first, at->second, pw, ph);
        return AtlasSlot{page, at->first + padding_, at->second + padding_, w, h, -1};
    }
    // Does not check for room; each caller has made sure that the line fits the band.
    auto place = [&](int b) {
        Band& band = pg.bands[static_cast<size_t>(b)];
        AtlasSlot slot{page, band.x + band.next + padding_, band.y + padding_, w, h, b};
        band.next += pw;
        return slot;
    };
    // A band with room, wasting as little height as it can; a line in a much taller
    // band would waste the rest of it. Then an emptied band, taken over whole.
    int best = -1;
    for (int b = 0; b < static_cast<int>(pg.bands.size()); ++b) {
        const Band& band = pg.bands[static_cast<size_t>(b)];
        // For a padded height of 20, bands from 20 to 34 high are accepted.
        if (band.free || band.h < ph || band.h > ph + ph / 2 + 4 || band.next + pw > band.w)
            continue;
        if (best < 0 || band.h < pg.bands[static_cast<size_t>(best)].h) best = b;
    }
    if (best >= 0) return place(best);
    for (int b = 0; b < static_cast<int>(pg.bands.size()); ++b) {
        Band& band = pg.bands[static_cast<size_t>(b)];
        // Height waste is not limited here, since the alternative is to claim new skyline space.
        // ReleaseTransient has already set the band's next column to 0.
        if (!band.free || band.h < ph || band.w < pw) continue;
        band.free = false;
        return place(b);
    }
    // The band is as high as this first line, and no wider than the page even when that is under
    // 256.
    const int bw = std::min(size_, std::max(pw, kBandWidth));
    auto at = Find(pg, bw, ph);
    if (!at) return std::nullopt;
    Take(pg, at->first, at->second, bw, ph);
    pg.bands.push_back({at->first, at->second, bw, ph});
    return place(static_cast<int>(pg.bands.size()) - 1);
}

std::optional<AtlasSlot> AtlasPacker::Insert(int w, int h, bool transient) {
    if (w <= 0 || h <= 0 || w + 2 * padding_ > size_ || h + 2 * padding_ > size_)
        return std::nullopt;
    for (int p = 0; p < pages(); ++p)
        if (auto slot = TryPage(p, w, h, transient)) return slot;
    if (pages() >= maxPages_) return std::nullopt;
    // A new page is one free span over its full width, so a rectangle that passed the size check
    // fits.
    pages_.push_back({{{0, 0, size_}}, {}});
    return TryPage(pages() - 1, w, h, transient);
}

}  // namespace sr
