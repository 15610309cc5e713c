/*
 * Packs pictures into shared GL textures and remembers under a key where each one lies. Put gets a
 * place from the packer, uploads the pixels with their frame and stores the texture coordinates;
 * Find returns them later and stamps the entry with the current frame. That stamp decides which
 * transient entries may be dropped when the packer is full. Textures are made when a page is first
 * asked for, so Put, White and the destructor need the GL context current. VisibleBox and HalfSize
 * work on pixels alone and prepare pictures before they are put.
 */
#include "platform/backends/UiAtlas.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

namespace sr {

namespace {
constexpr int kPadding = 2;  // one pixel of edge copies, one of nothing
}

PixelBox VisibleBox(const RgbaView& px, int block) {
    // Starts inside out: with no visible pixel it stays empty, and the first visible one sets all
    // four sides.
    PixelBox b{px.width, px.height, 0, 0};
    for (int y = 0; y < px.height; ++y) {
        const uint8_t* row = px.pixels + static_cast<size_t>(y) * static_cast<size_t>(px.pitch);
        for (int x = 0; x < px.width; ++x)
            if (row[x * 4 + 3] != 0) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x + 1);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y + 1);
            }
    }
    if (b.empty()) return {};
    block = std::max(1, block);
    // Both step one pixel outwards before rounding to a block. With blocks of 4, a left side at 4
    // goes to 0 and one at 5 to 4; a right side at 7 goes to 8 and one at 8 to 12, or to the
    // picture's width if that is less.
    auto down = [&](int v) { return std::max(0, (v - 1) / block * block); };
    auto up = [&](int v, int limit) {
        return std::min(limit, (v + 1 + block - 1) / block * block);
    };
    return {down(b.x0), down(b.y0), up(b.x1, px.width), up(b.y1, px.height)};
}

std::vector<uint8_t> HalfSize(const RgbaView& px, int& w, int& h) {
    w = (px.width + 1) / 2;
    h = (px.height + 1) / 2;
    std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned sum[4] = {0, 0, 0, 0}, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // With an odd size the last column or row is read twice: at width 5, x = 2
                    // reads columns 4 and 4. So n always ends at 4.
                    const int sx = std::min(2 * x + dx, px.width - 1);
                    const int sy = std::min(2 * y + dy, px.height - 1);
                    const uint8_t* p = px.pixels +
                                       static_cast<size_t>(sy) * static_cast<size_t>(px.pitch) +
                                       static_cast<size_t>(sx) * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * unsigned{p[3]};
                    sum[3] += p[3];
                    ++n;
                }
            uint8_t* o =
                out.data() +
                (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            // Dividing by the summed alpha undoes the weighting, with half of it added to round.
            // One opaque red pixel among three clear ones stays red 255 and gets alpha (255 + 2) /
            // 4 = 64.
            for (int c = 0; c < 3; ++c)
                o[c] = static_cast<uint8_t>(sum[3] ? (sum[c] + sum[3] / 2) / sum[3] : 0);
            o[3] = static_cast<uint8_t>((sum[3] + n / 2) / n);
        }
    return out;
}

UiAtlas::UiAtlas(int pageSize, int maxPages) : packer_(pageSize, maxPages, kPadding) {}

UiAtlas::~UiAtlas() {
    if (!textures_.empty())
        glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
}

// Makes every page up to the one asked for, so a page number is also its index in textures_.
GLuint UiAtlas::PageTexture(int page) {
    while (static_cast<int>(textures_.size()) <= page) {
        const int s = packer_.pageSize();
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // Unpack settings are global GL state; another upload may have left a row length that
        // would misread these tightly packed rows.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s, s, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Cleared, so the padding between pictures reads as nothing; a strip at a time
        // keeps the cleared copy small.
        const int rows = std::min(s, 64);
        std::vector<uint8_t> zero(static_cast<size_t>(s) * static_cast<size_t>(rows) * 4, 0);
        for (int y = 0; y < s; y += rows)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, s, std::min(rows, s - y), GL_RGBA,
                            GL_UNSIGNED_BYTE, zero.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        textures_.push_back(id);
    }
    return textures_[static_cast<size_t>(page)];
}

// Writes one pixel beyond the slot on each side, so the slot has to start at 1 or more and its
// padding must belong to no other picture.
void UiAtlas::Upload(const AtlasSlot& slot, const RgbaView& px) {
    // The picture with a one-pixel frame of copies of its edge, in one upload.
    const int w = px.width + 2, h = px.height + 2;
    scratch_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // A picture 4 rows high gives 6 rows here, taken from source rows 0, 0, 1, 2, 3, 3.
        const int sy = std::clamp(y - 1, 0, px.height - 1);
        const uint8_t* src = px.pixels + static_cast<size_t>(sy) * static_cast<size_t>(px.pitch);
        uint8_t* dst = scratch_.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
        std::memcpy(dst + 4, src, static_cast<size_t>(px.width) * 4);
        std::memcpy(dst, src, 4);
        std::memcpy(dst + static_cast<size_t>(w - 1) * 4,
                    src + static_cast<size_t>(px.width - 1) * 4, 4);
    }
    glBindTexture(GL_TEXTURE_2D, PageTexture(slot.page));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x - 1, slot.y - 1, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                    scratch_.data());
}

const AtlasImage* UiAtlas::Find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    // Being looked up counts as being drawn, which keeps a transient entry from eviction in this
    // frame and the next.
    it->second.lastUsed = frame_;
    return &it->second.image;
}

const AtlasImage* UiAtlas::Put(const std::string& key, const RgbaView& px, bool transient) {
    if (!px.pixels || px.width <= 0 || px.height <= 0 || px.pitch < px.width * 4) return nullptr;
    auto it = entries_.find(key);
    // Same size: the slot and texture coordinates stay valid, so only the pixels are replaced.
    if (it != entries_.end() && it->second.slot.w == px.width && it->second.slot.h == px.height) {
        Upload(it->second.slot, px);
        it->second.lastUsed = frame_;
        return &it->second.image;
    }
    // A picture that changed size leaves its old place empty for good; pictures made
    // at run time rarely do.
    if (it != entries_.end()) entries_.erase(it);
    auto slot = packer_.Insert(px.width, px.height, transient);
    if (!slot && transient) {
        // Room from the text lines no one drew this frame or the last.
        std::set<std::pair<int, int>> busy;
        // The packer frees whole bands, so one line in recent use keeps its entire band.
        for (const auto& [k, e] : entries_)
            if (e.transient && e.lastUsed >= frame_ - 1) busy.insert({e.slot.page, e.slot.band});
        if (packer_.ReleaseTransient([&](int p, int s) { return busy.count({p, s}) != 0; }) > 0) {
            // Entries in the freed bands must go before the next Insert, or their keys would point
            // at pixels that now belong to another picture.
            for (auto e = entries_.begin(); e != entries_.end();)
                if (e->second.transient && !busy.count({e->second.slot.page, e->second.slot.band}))
                    e = entries_.erase(e);
                else
                    ++e;
            slot = packer_.Insert(px.width, px.height, transient);
        }
    }
    if (!slot) return nullptr;
    Upload(*slot, px);
    const float s = static_cast<float>(packer_.pageSize());
    Entry e;
    e.slot = *slot;
    e.transient = transient;
    e.lastUsed = frame_;
    e.image.texture = PageTexture(slot->page);
    e.image.u0 = static_cast<float>(slot->x) / s;
    e.image.u1 = static_cast<float>(slot->x + slot->w) / s;
    e.image.v0 = static_cast<float>(slot->y + slot->h) / s;  // pages keep the top row first
    e.image.v1 = static_cast<float>(slot->y) / s;
    e.image.width = px.width;
    e.image.height = px.height;
    // Map elements do not move on a rehash, so the pointer holds until this entry is erased.
    return &entries_.insert_or_assign(key, e).first->second.image;
}

const AtlasImage& UiAtlas::White() {
    if (!white_.texture) {
        const uint8_t px[4 * 4 * 4] = {
            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        // Not transient, so it is never evicted. If there is no room, white_ keeps texture 0 and
        // the next call tries again.
        if (const AtlasImage* w = Put("\x01white", {px, 4, 4, 16}, false)) {
            // Every corner on the middle of the spot: the same white whatever the filter.
            white_ = *w;
            white_.u0 = white_.u1 = (w->u0 + w->u1) * 0.5f;
            white_.v0 = white_.v1 = (w->v0 + w->v1) * 0.5f;
        }
    }
    return white_;
}

}  // namespace sr
