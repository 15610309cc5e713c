#pragma once
// A camera: where the world is seen from. The data exists in every run (the game reads
// and writes it headless too); only the windowed renderer draws through it.
#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumTable.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace sr {

SR_ENUM(CameraClearFlags, SolidColor = 1, Depth = 3, Nothing = 4)

class Camera : public Behaviour {
  public:
    static constexpr int kLayerCount = 32;

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color clearColor{0.53f, 0.74f, 0.93f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Cameras draw in rising depth order; the deepest is drawn last, on top.
    float depth = 0.0f;
    // Layers this camera sees, one bit per layer.
    int cullingMask = -1;
    // Where on the screen it draws, in fractions of the screen: x, y (from the bottom
    // left), width, height.
    Vector4 rect{0, 0, 1, 1};
    // Per-layer culling: an object of layer L whose centre lies farther than
    // layerCullDistances[L] along the view direction is not drawn; 0 means the far plane.
    std::array<float, kLayerCount> layerCullDistances{};

    static void Describe(TypeInfo<Camera>& t);

    // The distance beyond which an object of `layer` is culled.
    float CullDistanceFor(int layer) const;
    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < kLayerCount && (cullingMask & (1 << layer)) != 0;
    }

    // The enabled camera tagged "MainCamera" in an active object, or null.
    static Camera* main();
    // Every active, enabled camera of the current world, in drawing order (rising depth).
    static std::vector<Camera*> allCameras();

    // Width over height of the part of the screen this camera draws to.
    float aspect() const;
    // Projection into GL clip space (right-handed; worldToCameraMatrix flips Z).
    Matrix4 projectionMatrix() const;
    // World to view space, with the world's +Z forward turned into GL's -Z forward.
    Matrix4 worldToCameraMatrix() const;
    // A world point in screen pixels (x right, y up from the bottom left); z is the
    // distance in front of the camera (negative: behind it).
    Vector3 WorldToScreenPoint(const Vector3& p) const;
};

}  // namespace sr
