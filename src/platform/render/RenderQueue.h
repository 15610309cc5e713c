#pragma once
// What a frame draws, worked out without GL: the drawable objects of the loaded scenes
// with their world matrices, and per camera the ones it sees. The GL backend submits
// these lists; tests check them headless.
#include <array>
#include <vector>

#include "platform/math/Math.h"

namespace sr {

class Camera;
class MeshRenderer;
class World;
struct RenderLook;
class Light;

struct RenderItem {
    const MeshRenderer* renderer = nullptr;
    Matrix4 model{1.0f};
    Vector3 center{0};
    float radius = 0;  // bounding sphere in world units
    int layer = 0;
    bool mirrored = false;  // a negative scale: the triangles wind the other way
};

struct CameraView {
    const Camera* camera = nullptr;
    Matrix4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    Vector3 position{0}, forward{0, 0, 1};
    std::array<Vector4, 6> planes{};  // frustum planes, inside where dot(p, x) + w >= 0
    // Screen pixels a world unit spans one unit in front of the camera.
    float pixelsPerUnit = 1.0f;

    static CameraView Of(const Camera& cam);
    bool SphereInFrustum(const Vector3& c, float r) const;
    // The radius on screen, in pixels, of a sphere at `c` (its distance along the view).
    float PixelRadius(const Vector3& c, float r) const;
};

// An object smaller than this on screen (radius in pixels) is not drawn: at that size
// it is a speck the fog has all but swallowed, and it still costs a whole mesh.
inline constexpr float kMinPixelRadius = 0.75f;

// Every active object of the loaded scenes with an enabled MeshRenderer, in hierarchy
// order. Inactive objects (or inactive parents) and disabled renderers are left out.
void GatherRenderItems(World& world, std::vector<RenderItem>& out);

// Whether `view` draws `item`: its layer is in the camera's mask, its centre is within
// the layer's culling distance along the view direction, it touches the frustum and it
// covers more than a speck of the screen.
bool CameraSees(const CameraView& view, const RenderItem& item);

// The items a camera draws, as indexes into `items`.
void CullForCamera(const CameraView& view, const std::vector<RenderItem>& items,
                   std::vector<uint32_t>& out);

// Active, enabled cameras of `world`, in drawing order (rising depth).
std::vector<Camera*> CamerasOf(World& world);
// The scene's sun: the first active, enabled light, or null.
Light* SunOf(World& world);
// The look of the frame: a RenderSettings component in a loaded scene, otherwise
// `fallback` (from settings.json).
RenderLook LookOf(World& world, const RenderLook& fallback);

}  // namespace sr
