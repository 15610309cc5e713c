/*
 * Inverts 2D affine maps, bounds mapped rectangles and flattens 3D transforms into such maps.
 */
#include "platform/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace sr {

// On failure out is left untouched. Scale 2 with tx 10 inverts to scale 0.5 with tx -5. Pass a
// separate object as out, because the fields are read while it is written.
bool Affine2D::Invert(Affine2D& out) const {
    float det = determinant();
    if (!std::isfinite(det) || std::fabs(det) < 1e-9f) return false;
    float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

UiRect Affine2D::Bounds(const UiRect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme one.
    Vector2 p[4] = {Apply({r.xMin(), r.yMin()}), Apply({r.xMax(), r.yMin()}),
                    Apply({r.xMax(), r.yMax()}), Apply({r.xMin(), r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine2D Affine2D::FromTrs(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    // Dropping z after the rotation makes a tilted axis shorter on screen.
    Vector3 ex = rot * Vector3(scale.x, 0, 0);
    Vector3 ey = rot * Vector3(0, scale.y, 0);
    return {ex.x, ex.y, ey.x, ey.y, pos.x, pos.y};
}

Affine2D Affine2D::FromMatrix(const Matrix4& m) {
    return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

}  // namespace sr
