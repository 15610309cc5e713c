#include "platform/render/OcclusionCuller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace sr {

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

// The box faces by corner index (bit 0: +x, bit 1: +y, bit 2: +z), each in order around it.
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                              {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

// Half the extent of each built-in mesh in its own space.
Vector3 HalfExtent(MeshKind k) {
    return k == MeshKind::Capsule ? Vector3(0.5f, 1.0f, 0.5f) : Vector3(0.5f);
}

Vector3 Corner(const Vector3& half, int i) {
    return {(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
}

}  // namespace

bool OcclusionCuller::Project(const CameraView& view, const RenderItem& item,
                              ScreenCorner (&out)[8]) const {
    const float nearPlane = view.camera ? view.camera->nearClipPlane : 0.01f;
    const Matrix4 m = view.viewProjection * item.model;
    const Vector3 half = HalfExtent(item.renderer->mesh);
    for (int i = 0; i < 8; ++i) {
        Vector4 c = m * Vector4(Corner(half, i), 1.0f);
        // Behind or astride the near plane the picture is clipped, not projected.
        if (!(c.w >= nearPlane)) return false;
        out[i] = {(c.x / c.w * 0.5f + 0.5f) * kColumns, (c.y / c.w * 0.5f + 0.5f) * rows_, c.w};
    }
    return true;
}

void OcclusionCuller::DrawFace(const ScreenCorner& a, const ScreenCorner& b, const ScreenCorner& c,
                               const ScreenCorner& d) {
    const ScreenCorner* p[4] = {&a, &b, &c, &d};
    float area = 0;
    for (int k = 0; k < 4; ++k) {
        const ScreenCorner& u = *p[k];
        const ScreenCorner& v = *p[(k + 1) % 4];
        area += u.x * v.y - v.x * u.y;
    }
    if (std::abs(area) < 1e-3f) return;
    const float s = area > 0 ? 1.0f : -1.0f;
    // Inside where every edge function is >= 0; its least value over a cell is at the
    // centre less half its slopes.
    float ea[4], eb[4], ec[4], slack[4];
    for (int k = 0; k < 4; ++k) {
        const ScreenCorner& u = *p[k];
        const ScreenCorner& v = *p[(k + 1) % 4];
        ea[k] = -(v.y - u.y) * s;
        eb[k] = (v.x - u.x) * s;
        ec[k] = -(ea[k] * u.x + eb[k] * u.y);
        slack[k] = 0.5f * (std::abs(ea[k]) + std::abs(eb[k]));
    }
    // 1/w is affine across a flat face on screen; fit it through the three corners that
    // span the most area.
    const ScreenCorner& q = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) >=
                                    std::abs((c.x - a.x) * (d.y - a.y) - (d.x - a.x) * (c.y - a.y))
                                ? b
                                : d;
    const ScreenCorner& r = c;
    const float det = (q.x - a.x) * (r.y - a.y) - (r.x - a.x) * (q.y - a.y);
    if (std::abs(det) < 1e-6f) return;
    const float ia = 1.0f / a.w, iq = 1.0f / q.w, ir = 1.0f / r.w;
    const float P = ((iq - ia) * (r.y - a.y) - (ir - ia) * (q.y - a.y)) / det;
    const float Q = ((q.x - a.x) * (ir - ia) - (r.x - a.x) * (iq - ia)) / det;
    const float R = ia - P * a.x - Q * a.y;
    const float wSlack = 0.5f * (std::abs(P) + std::abs(Q));

    float minY = a.y, maxY = a.y;
    for (const ScreenCorner* v : p) {
        minY = std::min(minY, v->y);
        maxY = std::max(maxY, v->y);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(rows_ - 1, static_cast<int>(std::ceil(maxY)) - 1);
    for (int y = y0; y <= y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        // Along a row each edge keeps the cells on one side of a point: the cells wholly
        // inside are a run, found from the four edges at once.
        float lo = 0.0f, hi = static_cast<float>(kColumns - 1);
        for (int k = 0; k < 4 && lo <= hi; ++k) {
            const float rest = eb[k] * cy + ec[k] - slack[k];  // edge value at cx = 0
            if (ea[k] > 0.0f)
                lo = std::max(lo, -rest / ea[k] - 0.5f);
            else if (ea[k] < 0.0f)
                hi = std::min(hi, -rest / ea[k] - 0.5f);
            else if (rest < 0.0f)
                hi = -1.0f;
        }
        if (lo > hi) continue;
        const int x0 = static_cast<int>(std::ceil(lo)), x1 = static_cast<int>(std::floor(hi));
        float* row = &depth_[static_cast<size_t>(y) * kColumns];
        // The farthest the face gets inside a cell, a hair farther for rounding.
        float iw = P * (static_cast<float>(x0) + 0.5f) + Q * cy + R - wSlack;
        for (int x = x0; x <= x1; ++x, iw += P)
            if (iw > 0.0f) row[x] = std::min(row[x], 1.0001f / iw);
    }
}

void OcclusionCuller::DrawBox(const CameraView& view, const RenderItem& item,
                              const ScreenCorner (&c)[8]) {
    // Only the faces turned to the camera: the ones behind cover the same cells farther.
    Vector3 w[8];
    const Vector3 half = HalfExtent(item.renderer->mesh);
    for (int i = 0; i < 8; ++i) w[i] = Vector3(item.model * Vector4(Corner(half, i), 1.0f));
    const Vector3 centre(item.model[3]);
    for (const auto& f : kFaces) {
        const Vector3 mid = (w[f[0]] + w[f[1]] + w[f[2]] + w[f[3]]) * 0.25f;
        Vector3 n = glm::cross(w[f[1]] - w[f[0]], w[f[3]] - w[f[0]]);
        if (glm::dot(n, mid - centre) < 0) n = -n;
        if (glm::dot(n, view.position - mid) <= 0) continue;
        // Tops seen from above are mostly ground, roads and pavements: they cover much of
        // the picture and hide next to nothing that the sides do not.
        if (n.y > 0.5f * glm::length(n)) continue;
        DrawFace(c[f[0]], c[f[1]], c[f[2]], c[f[3]]);
    }
}

bool OcclusionCuller::Hidden(const ScreenCorner (&c)[8]) const {
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y, nearW = c[0].w;
    for (const ScreenCorner& v : c) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
        nearW = std::min(nearW, v.w);
    }
    if (maxX < 0 || maxY < 0 || minX >= kColumns || minY >= rows_) return false;
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(kColumns - 1, static_cast<int>(std::floor(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(rows_ - 1, static_cast<int>(std::floor(maxY)));
    for (int y = y0; y <= y1; ++y) {
        const float* row = &depth_[static_cast<size_t>(y) * kColumns];
        for (int x = x0; x <= x1; ++x)
            if (!(row[x] < nearW)) return false;
    }
    return true;
}

int OcclusionCuller::Cull(const CameraView& view, int width, int height,
                          const std::vector<RenderItem>& items, std::vector<uint32_t>& chosen) {
    if (width <= 0 || height <= 0) return 0;
    rows_ =
        std::clamp(static_cast<int>(std::lround(static_cast<double>(kColumns) * height / width)), 1,
                   4 * kColumns);
    depth_.assign(static_cast<size_t>(kColumns) * static_cast<size_t>(rows_), kFar);

    occluders_.clear();
    for (uint32_t idx : chosen) {
        const RenderItem& it = items[idx];
        const MeshRenderer& mr = *it.renderer;
        if (mr.mesh != MeshKind::Box || mr.material.color.a < 0.999f) continue;
        const float px = view.PixelRadius(it.center, it.radius);
        if (px >= kOccluderPixels) occluders_.emplace_back(px, idx);
    }
    if (occluders_.empty()) return 0;
    if (occluders_.size() > kMaxOccluders) {
        std::nth_element(occluders_.begin(), occluders_.begin() + kMaxOccluders, occluders_.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        occluders_.resize(kMaxOccluders);
    }
    ScreenCorner corners[8];
    for (const auto& [px, idx] : occluders_)
        if (Project(view, items[idx], corners)) DrawBox(view, items[idx], corners);

    const size_t before = chosen.size();
    std::erase_if(chosen, [&](uint32_t idx) {
        return Project(view, items[idx], corners) && Hidden(corners);
    });
    return static_cast<int>(before - chosen.size());
}

}  // namespace sr
