#pragma once
// Flat geometry of the screen-space interface: rectangles and 2D affine maps. Screen
// coordinates are pixels with the origin at the bottom-left corner and y pointing up.
#include "platform/math/Math.h"

namespace sr {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    // Edges count as inside, as a touch exactly on a button's border should press it.
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const UiRect&) const = default;
};

// p' = (a*x + c*y + tx, b*x + d*y + ty): columns (a, b) and (c, d) are the images of the
// local x and y axes.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(const Vector2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float determinant() const { return a * d - b * c; }
    // False for a collapsed map (an element scaled to zero), which nothing can hit.
    bool Invert(Affine2D& out) const;
    // Bounding box of a local rectangle after the map.
    UiRect Bounds(const UiRect& r) const;

    // Position, rotation (projected onto the screen plane) and scale of a transform.
    static Affine2D FromTrs(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
    static Affine2D FromMatrix(const Matrix4& m);
};

}  // namespace sr
