#pragma once
// The GL backend: draws the loaded scenes through every enabled camera (rising depth),
// with one directional light's shadow map, fog and a sky gradient, then the interface
// on top. Objects that share a mesh and a texture go out in one instanced draw.
#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backends/GlProgram.h"
#include "platform/backends/TextureCache.h"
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
    TextureCache& textures() { return *textures_; }

    static constexpr int kShadowMapSize = 1024;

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
        size_t first, count;
    };
    enum class Pass { Shadow, Opaque, Transparent };

    void BuildMeshes();
    void BuildShadowMap();
    // Sorts the chosen items into batches and fills instances_ for them.
    void MakeBatches(const std::vector<uint32_t>& chosen, Pass pass, const Vector3& eye);
    void SubmitBatches(bool forShadow);
    void DrawCamera(World& world, const CameraView& view, const RenderLook& look, Light* sun,
                    bool withShadows);
    Matrix4 ShadowMatrix(const CameraView& view, const Light& sun) const;

    std::string dataDir_;
    bool gles_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<UiPainter> ui_;
    GlProgram lit_, shadow_, sky_;
    std::array<GpuMesh, 8> meshes_{};
    GLuint instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
    GLuint emptyVao_ = 0;
    GLuint shadowFbo_ = 0, shadowTex_ = 0;
    RenderLook defaultLook_;
    RenderStats stats_;
    bool released_ = false;

    std::vector<RenderItem> items_;
    std::vector<uint32_t> chosen_, transparent_;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    std::vector<std::tuple<uint64_t, float, uint32_t>> sortKeys_;
};

}  // namespace sr
