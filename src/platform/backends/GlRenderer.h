#pragma once
// The GL backend: draws the loaded scenes through every enabled camera (rising depth),
// with one directional light's shadow map, fog and a sky gradient, then the interface
// on top. Objects that share a mesh and a texture go out in one instanced draw.
#include <epoxy/gl.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/backends/GlProgram.h"
#include "platform/backends/GlProgramCache.h"
#include "platform/backends/TextureCache.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/Light.h"
#include "platform/render/MeshData.h"
#include "platform/render/OcclusionCuller.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"

namespace sr {

class UiPainter;

class GlRenderer : public RenderBackend {
  public:
    GlRenderer(std::string dataDir, bool gles);
    ~GlRenderer() override;

    // Compiles the shaders and builds the meshes; false (logged) when GL refuses.
    bool Init();
    // Frees every GL object while the context still exists; draws nothing afterwards.
    // The world may keep the backend longer than the window lives.
    void Release();
    void DrawFrame(World& world) override;
    const RenderStats& stats() const override { return stats_; }

    // The look used when a scene has no RenderSettings (from settings.json "render").
    void setDefaultLook(const RenderLook& l) { defaultLook_ = l; }
    // Shadows and draw distance, applied from the next frame on.
    void setGraphics(const GraphicsSettings& g) { graphics_ = g; }
    // Called as a frame starts drawing, before it touches the window's buffers: the host
    // shows the frame before it there.
    void setBeforeFrame(std::function<void()> f) { beforeFrame_ = std::move(f); }
    const GraphicsSettings& graphics() const { return graphics_; }
    TextureCache& textures() { return *textures_; }
    const GlProgramCache& programCache() const { return programCache_; }

    // The light's box is an eighth wider than the shadow distance asks for on each side,
    // so it can stay put while the camera moves that far and the still casters' map be
    // reused; the map is as much larger, so a texel covers what it always did.
    static constexpr float kShadowSlack = 0.125f;
    static constexpr int kShadowMapSize = 1152;
    // Below this radius on screen (pixels) a round mesh's coarse form looks the same.
    static constexpr float kCoarseBelow = 24.0f;
    // Six steps around put a silhouette at most 0.13 of the radius off the round one,
    // about a pixel at this radius: no worse than the coarse form where it starts.
    static constexpr float kTinyBelow = 10.0f;

  private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    struct Instance {
        float model[16];
        float color[4];
        float emissive[4];
        float params[4];
    };
    struct Batch {
        int mesh;
        GLuint texture;
        bool mirrored;
        int variant;  // which lit program draws it
        size_t first, count;
    };
    enum class Pass { Shadow, Opaque, Transparent };
    // The moving casters are drawn over a copy of the still map, which differs from it
    // only in the blocks (kDirtyBlock texels square) they were drawn over: copyAll after
    // the still map changed. Two, used in turn: the rasterizer may still be reading the
    // last frame's while this frame's is drawn.
    static constexpr int kDirtyBlock = 32;
    static constexpr int kDirtyBlocks = kShadowMapSize / kDirtyBlock;
    static_assert(kShadowMapSize % kDirtyBlock == 0);
    struct MovingMap {
        GLuint fbo = 0, tex = 0;
        std::vector<uint8_t> drawnOver;
        bool copyAll = true;
    };
    // The lit program's variants: textured or not, times the shadow kind it samples.
    static constexpr int kLitVariants = 6;
    static int LitVariant(bool textured, LightShadows shadows) {
        return (textured ? 3 : 0) + static_cast<int>(shadows);
    }
    // What every lit program of one camera's view is given.
    struct LitUniforms {
        Matrix4 viewProj{1.0f}, lightViewProj{1.0f};
        Vector3 cameraPos{0}, cameraFwd{0, 0, 1}, lightDir{0, -1, 0}, lightColor{0};
        Color ambientSky, ambientGround, fogColor;
        Vector2 fog{0};     // depth scale and offset of the fog amount
        Vector2 shadow{0};  // strength, tap offset
        float shadowBias = 0;
        uint64_t stamp = 0;
    };

    void BuildMeshes();
    void BuildShadowMap();
    // Sorts the chosen items into batches and fills instances_ for them. `shadows` is
    // the kind the receiving items sample (None when the view has no shadow map).
    // Round meshes go out coarse where an object's radius is under kCoarseBelow pixels
    // (tiny under kTinyBelow)
    // of `view`, or of the shadow map at `texelsPerUnit` when there is no view.
    void MakeBatches(const std::vector<uint32_t>& chosen, Pass pass, const Vector3& eye,
                     LightShadows shadows, const CameraView* view, float texelsPerUnit = 0);
    void SubmitBatches(bool forShadow);
    // Binds the lit variant and hands it this view's uniforms (once per view); false
    // when it does not build.
    bool UseLit(int variant);

    // Shadows are drawn for the player's own views, when the sun and the setting have them.
    bool WantsShadows(const Camera& cam, const Light* sun) const;
    // Draws a shadowed view's shadow map, sorts what it sees and batches the opaque part,
    // all without touching the window; returns the light's view-projection.
    Matrix4 PrepareView(const CameraView& view, const Light& sun);
    // One camera's picture, in the order it is drawn; `prepared` is the light's
    // view-projection when PrepareView did its first part already.
    void DrawCamera(World& world, const CameraView& view, const RenderLook& look, Light* sun,
                    bool withShadows, const Matrix4* prepared = nullptr);
    // Renders the casters the light's box holds into the shadow map; returns the light's
    // view-projection.
    Matrix4 DrawShadowMap(const CameraView& view, const Light& sun);
    // Copies back from the still map the blocks of `map` marked drawn over, and clears
    // the marks.
    static void RestoreDrawnOver(MovingMap& map);
    // Marks the blocks of `map` this frame's moving casters will be drawn over.
    void MarkDrawnOver(MovingMap& map, const Matrix4& lightVp, float half) const;
    // Sets the viewport and clears it; with skyFills (the sky drawn after the opaque
    // pass) only the depth.
    void BeginView(const Camera& cam, bool skyFills);
    // Splits what the camera sees into opaque (chosen_) and see-through (transparent_).
    void SortVisible(const CameraView& view);
    void SetViewUniforms(const CameraView& view, const RenderLook& look, const Light* sun,
                         bool shadows, const Matrix4& lightVp);
    void DrawOpaque(const CameraView& view, LightShadows shadows, bool batched);
    void DrawSky(const CameraView& view, const RenderLook& look);
    void DrawTransparent(const CameraView& view, LightShadows shadows);
    // The light's view-projection for the box centred at `center`, of half-size `half`.
    static Matrix4 ShadowMatrix(const Vector3& center, const Vector3& dir, float half);
    // Where the light's box stands this frame: it moves only when the camera's wanted
    // centre has left it by more than the slack, or the sun turned. True when it moved.
    bool PlaceShadowBox(const CameraView& view, const Light& sun);
    // Marks objects that have moved, changed their look or come back since they were
    // first seen. Moving casters are drawn every frame over the still casters' map,
    // which is drawn again only when it changes; what the map inset sees and none of
    // that happened to is drawn once into its still layer.
    void TrackMotion();
    // An inset looking straight down (the map): its still objects are drawn once from
    // above into a picture laid on the ground, and only the rest each frame.
    static bool IsMapView(const Camera& cam);
    // Works out what the map's still layer holds for `view` (marking those items in
    // inMapLayer_), draws it again when that changed; false when there is none to lay.
    bool PrepareMapLayer(const CameraView& view);
    void BakeMapLayer(const CameraView& view, float texelsPerUnit);
    void DrawMapLayer(const CameraView& view);
    GLuint MakeShadowTarget(GLuint& fbo);

    std::string dataDir_;
    bool gles_;
    std::unique_ptr<TextureCache> textures_;
    GlProgramCache programCache_;
    std::unique_ptr<UiPainter> ui_;
    std::array<GlProgram, kLitVariants> lit_;
    std::array<bool, kLitVariants> litFailed_{};
    std::array<uint64_t, kLitVariants> litStamp_{};
    LitUniforms view_;
    int currentLit_ = -1;
    GlProgram shadow_, sky_;
    std::array<GpuMesh, 8 * kMeshDetails> meshes_{};  // kinds, coarse kinds, tiny kinds
    GLuint instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
    GLuint emptyVao_ = 0;
    GLuint stillFbo_ = 0, stillTex_ = 0;  // the casters that do not move
    GLuint sampledShadow_ = 0;            // this frame's map
    // The moving casters' maps (see MovingMap), used in turn.
    std::array<MovingMap, 2> movingMaps_{};
    int movingTurn_ = 0;
    std::vector<CameraView> views_;  // this frame's cameras, kept to spare an allocation
    struct ShadowBox {
        Vector3 center{0}, dir{0};
        float half = 0;
        Matrix4 lightVp{1.0f};
        bool valid = false;
    } box_;
    uint64_t stillKey_ = 0;  // what the still map holds (0: nothing yet)
    struct Motion {
        Matrix4 model;
        Color color, emissive;
        std::string texture;
        uint64_t seen;
        uint64_t firstSeen;
        bool moves;
        bool restyled = false;  // its colour or picture changed (a traffic light)
        bool cameBack = false;  // it was gone a while (a blinking arrow)
    };
    std::unordered_map<const MeshRenderer*, Motion> motion_;
    // Objects that were once gone long enough to be forgotten: when one (or a new one at
    // its address) shows again it counts as having come back.
    std::unordered_set<const MeshRenderer*> vanished_;
    // The map inset's still layer: a picture of the level from straight above.
    struct MapLayer {
        GLuint fbo = 0, tex = 0, depth = 0;
        int width = 0, height = 0;
        Vector2 min{0}, max{0};     // the world x and z it covers
        float ground = 0;           // the height it is laid at: its objects' lowest centre
        float top = 0, bottom = 0;  // the heights it was drawn between
        uint64_t drawnAt = 0;       // the frame it was last drawn
        uint64_t key = 0;           // what it holds (0: nothing yet)
    } map_;
    std::vector<uint8_t> inMapLayer_;  // per item: drawn into the map's still layer
    std::vector<uint32_t> mapItems_;
    GlProgram mapLayer_;
    bool mapLayerFailed_ = false;
    // Each item's entry of motion_ by its place in items_, looked up again only where the
    // item there changed: the list keeps its order while the world's structure does.
    std::vector<std::pair<const MeshRenderer*, Motion*>> motionAt_;
    uint64_t frame_ = 0;
    std::vector<uint32_t> moving_;
    RenderLook defaultLook_;
    GraphicsSettings graphics_;
    std::function<void()> beforeFrame_;
    RenderStats stats_;
    OcclusionCuller occlusion_;
    bool released_ = false;

    std::vector<RenderItem> items_;
    std::vector<uint32_t> chosen_, transparent_;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    std::vector<std::tuple<uint64_t, float, uint32_t>> sortKeys_;
};

}  // namespace sr
