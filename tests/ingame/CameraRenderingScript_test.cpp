// The main camera's per-layer culling distances, and the smoothed look-at camera.
#include "ingame/camera/CameraRenderingScript.h"

#include <gtest/gtest.h>

#include "gameplay/FixtureScenes.h"
#include "ingame/camera/SmooothFollowCamera.h"
#include "platform/render/Camera.h"

namespace sr::test {
namespace {

using CameraRendering = GameplayTest;

// The wanted table covers layers 24 to 31 and is indexed by layer minus 24, so layer 27 takes
// far[3], which is 80. Layers 0 to 23 must stay at 0.
TEST_F(CameraRendering, DetailLayersGetShortDistancesOnTheMainCamera) {
    ASSERT_EQ(h->LoadSceneByName("CameraRig"), "");
    h->Step();
    Camera* cam = h->Get<Camera>("CamaraParent/Pivot/Main Camera");
    ASSERT_EQ(cam, Camera::main());
    const float far[8] = {200, 150, 100, 80, 50, 80, 50, 50};
    for (int layer = 0; layer < 32; ++layer) {
        const float want = layer >= 24 ? far[layer - 24] : 0.0f;
        EXPECT_EQ(cam->layerCullDistances[layer], want) << "layer " << layer;
        // 0 stands for the far plane.
        EXPECT_EQ(cam->CullDistanceFor(layer), layer >= 24 ? want : cam->farClipPlane);
    }
}

// The only camera here has no MainCamera tag. The script has to warn once and leave the untagged
// camera's table alone, even though that camera sits on the same object.
TEST_F(CameraRendering, WithoutMainCameraOneWarning) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
        {"name": "Side", "components": [{"type": "Camera"}, {"type": "CameraRenderingScript"}]}]})"),
              "");
    h->Step();
    EXPECT_EQ(h->CountLogged(LogLevel::Warning), 1);
    EXPECT_EQ(h->Get<Camera>("Side")->layerCullDistances[24], 0.0f);
}

TEST_F(CameraRendering, SmoothCameraEasesToItsPointAndLooksAtTheTarget) {
    ASSERT_EQ(h->LoadScene(R"({"objects": [
        {"name": "Target", "position": [0, 0, 20]},
        {"name": "Back", "position": [10, 5, 0]},
        {"name": "Cam", "components": [{"type": "SmooothFollowCamera",
          "target": {"ref": "Target"}, "MoveBackPos": {"ref": "Back"}}]}]})"),
              "");
    auto* cam = h->Get<SmooothFollowCamera>("Cam");
    // At 60 frames a second the first step covers 5/60 of the way, so x goes from 0 to about 0.833
    // of its 10 units.
    h->Step();
    // One frame moves it 5 x frame time of the way.
    EXPECT_NEAR(cam->transform()->position().x, 10.0f * 5.0f / 60.0f, 1e-3f);
    EXPECT_TRUE(cam->isSideView);
    // Each frame leaves 11/12 of the remaining distance. After 240 frames that is far below the
    // tolerance, although the easing never lands exactly on the point.
    h->StepSeconds(4);
    EXPECT_NEAR(V3::Distance(cam->transform()->position(), {10, 5, 0}), 0.0f, 1e-3f);
    const Vector3 toTarget = V3::Normalized(Vector3(0, 0, 20) - cam->transform()->position());
    EXPECT_NEAR(glm::dot(cam->transform()->forward(), toTarget), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace sr::test
