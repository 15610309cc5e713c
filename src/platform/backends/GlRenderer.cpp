#include "platform/backends/GlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <string>

#include "platform/backends/GlShaders.h"
#include "platform/backends/UiPainter.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace sr {

namespace {

// Meshes are stored as detail * 8 + kind. BuildMeshes fills the table that way and MakeBatches
// picks from it the same way, so a new kind changes both through this number.
constexpr int kMeshKinds = 8;

// The window's depth clears take the stencil with them although nothing uses it: where a
// driver gives the window a stencil beside the depth in one word anyway, a depth-only
// clear must keep the stencil bits, which a software rasterizer does word by word
// instead of filling the buffer.
constexpr GLbitfield kDepthClear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

void SetColor3(GLint loc, const Color& c) { glUniform3f(loc, c.r, c.g, c.b); }

// The player's own view, as against a small inset (the map, the mirror): only it gets
// shadows, the draw distance and occlusion culling. The map's camera looks down from
// 140 m, so a shorter distance would leave it blank.
bool IsPlayerView(const Camera& cam) { return cam.rect.z * cam.rect.w >= 0.25f; }

// Zero means no limit. SortVisible and SetViewUniforms both ask here, so the distance at which
// objects are dropped and the one at which the fog closes stay the same.
float DrawDistanceOf(const GraphicsSettings& g, const Camera& cam) {
    return IsPlayerView(cam) ? g.drawDistance : 0.0f;
}

// Only these kinds are swapped for coarser meshes when small on screen or in the shadow map; the
// others keep detail 0 at every size.
bool IsRound(MeshKind k) {
    return k == MeshKind::Sphere || k == MeshKind::Capsule || k == MeshKind::Cylinder ||
           k == MeshKind::Cone;
}

// CPU time of this thread: what submitting costs, whatever else the machine runs.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

}  // namespace

// The parameter has been moved from by the time the body runs, so the texture cache is given the
// member.
GlRenderer::GlRenderer(std::string dataDir, bool gles) : dataDir_(std::move(dataDir)), gles_(gles) {
    textures_ = std::make_unique<TextureCache>(dataDir_);
}

// Does nothing if Release already ran. Otherwise the GL context must still be current here,
// because the deletes go to it.
GlRenderer::~GlRenderer() { Release(); }

void GlRenderer::Release() {
    if (released_) return;
    released_ = true;
    ui_.reset();
    textures_.reset();
    for (auto& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ibo) glDeleteBuffers(1, &m.ibo);
    }
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    for (GLuint fbo : {movingMaps_[0].fbo, movingMaps_[1].fbo, stillFbo_})
        if (fbo) glDeleteFramebuffers(1, &fbo);
    for (GLuint tex : {movingMaps_[0].tex, movingMaps_[1].tex, stillTex_})
        if (tex) glDeleteTextures(1, &tex);
    if (map_.fbo) glDeleteFramebuffers(1, &map_.fbo);
    if (map_.tex) glDeleteTextures(1, &map_.tex);
    if (map_.depth) glDeleteRenderbuffers(1, &map_.depth);
    map_ = {};
    meshes_ = {};
    movingMaps_ = {};
    instanceVbo_ = emptyVao_ = stillFbo_ = stillTex_ = 0;
}

// Needs a current GL context. The program cache is opened first because the builds below are
// handed a pointer to it. The final glGetError also turns a GL error left by an earlier step into
// a failure.
bool GlRenderer::Init() {
    programCache_.Open(GlProgramCache::DefaultFile());
    // The plainest lit variant is built now, so a driver that refuses the lit shader
    // fails here; the others are built when a frame first needs them.
    if (!UseLit(LitVariant(false, LightShadows::None)) ||
        !shadow_.Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, gles_, "",
                       &programCache_) ||
        !sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, gles_, "", &programCache_))
        return false;
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &emptyVao_);
    BuildMeshes();
    BuildShadowMap();
    ui_ = std::make_unique<UiPainter>(*textures_);
    if (!ui_->Init(gles_, &programCache_)) return false;
    return glGetError() == GL_NO_ERROR;
}

void GlRenderer::BuildMeshes() {
    // The index splits into kind and detail: k = 17 gives kind 17 % 8 = 1 at detail 17 / 8 = 2,
    // the slot MakeBatches reaches by adding 2 * kMeshKinds to kind 1.
    for (int k = 0; k < kMeshKinds * kMeshDetails; ++k) {
        MeshData d = BuildMesh(static_cast<MeshKind>(k % kMeshKinds),
                               static_cast<MeshDetail>(k / kMeshKinds));
        GpuMesh& g = meshes_[static_cast<size_t>(k)];
        glGenVertexArrays(1, &g.vao);
        // The vertex array must be bound before the index buffer, since it records that binding;
        // the draws later bind only the vertex array and pass a null index pointer.
        glBindVertexArray(g.vao);
        glGenBuffers(1, &g.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(d.vertices.size() * sizeof(MeshVertex)),
                     d.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &g.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(d.indices.size() * sizeof(uint32_t)), d.indices.data(),
                     GL_STATIC_DRAW);
        g.indexCount = static_cast<GLsizei>(d.indices.size());
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        // Attributes 3 to 9 advance once per instance: four columns of the model matrix, then
        // colour, emissive and params. They get no pointers here, because SubmitBatches sets those
        // for each batch.
        for (GLuint a = 3; a <= 9; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    }
    glBindVertexArray(0);
}

// Makes a depth texture and a framebuffer that renders into it. On failure fbo is 0 but the
// texture is still returned, so the caller owns it either way and Release deletes it. Leaves the
// default framebuffer bound.
GLuint GlRenderer::MakeShadowTarget(GLuint& fbo) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // 16 bits hold the light's depth range to a few millimetres, well inside the bias,
    // and a software rasterizer writes and filters them faster than 24.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison instead of a depth. With linear filtering
    // the results of neighbouring texels are blended, which softens the edge of a shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex, 0);
    // There is no colour attachment, so drawing and reading colour are both switched off; older GL
    // versions count the framebuffer as incomplete otherwise.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        glDeleteFramebuffers(1, &fbo);
        fbo = 0;
    }
    return tex;
}

// All three targets must work or shadows are off. A zero movingMaps_[0].fbo is the sign for that,
// which DrawFrame and DrawCamera test before touching a shadow map.
void GlRenderer::BuildShadowMap() {
    stillTex_ = MakeShadowTarget(stillFbo_);
    for (MovingMap& m : movingMaps_) m.tex = MakeShadowTarget(m.fbo);
    if (!stillFbo_ || !movingMaps_[0].fbo || !movingMaps_[1].fbo) {
        Log::Warning("Shadow map framebuffer is not complete; drawing without shadows");
        for (MovingMap& m : movingMaps_)
            if (m.fbo) glDeleteFramebuffers(1, &m.fbo);
        movingMaps_[0].fbo = movingMaps_[1].fbo = 0;
    }
}

// Makes a lit variant current, building it on first use, and brings its view uniforms up to date.
// The number packs two choices: variant 4 is textured (4 >= 3) with shadow kind 4 % 3 = 1. False
// means the variant cannot be built, and the caller must not draw with it.
bool GlRenderer::UseLit(int variant) {
    auto v = static_cast<size_t>(variant);
    GlProgram& p = lit_[v];
    if (!p.id()) {
        // A failed build is remembered, so a variant the driver refuses is not compiled again for
        // every batch that wants it.
        if (litFailed_[v]) return false;
        const bool textured = variant >= 3;
        const int shadows = variant % 3;
        std::string defines = "#define TEXTURED " + std::to_string(textured ? 1 : 0) +
                              "\n#define SHADOWS " + std::to_string(shadows) + "\n";
        if (!p.Build("lit", shaders::kLitVertex, shaders::kLitFragment, gles_, defines,
                     &programCache_)) {
            litFailed_[v] = true;
            return false;
        }
        // Sampler units belong to the program and never change, so they are set once, right after
        // the build. glUniform writes to the program in use, hence the Use first.
        p.Use();
        if (textured) glUniform1i(p.Uniform("uTex"), 0);
        if (shadows) glUniform1i(p.Uniform("uShadowMap"), 1);
        litStamp_[v] = 0;
    }
    // currentLit_ mirrors what GL has bound. Code that binds another program must set it to -1, or
    // this test would skip a bind that is needed.
    if (currentLit_ != variant) {
        p.Use();
        currentLit_ = variant;
    }
    // Uniforms are kept per program, so switching variants does not carry them over. Each variant
    // uploads the view's values the first time it is used after SetViewUniforms has raised the
    // stamp, and later batches of the same view skip the work.
    if (litStamp_[v] == view_.stamp) return true;
    litStamp_[v] = view_.stamp;
    const LitUniforms& u = view_;
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(u.viewProj));
    glUniform3fv(p.Uniform("uCameraPos"), 1, glm::value_ptr(u.cameraPos));
    glUniform3fv(p.Uniform("uCameraFwd"), 1, glm::value_ptr(u.cameraFwd));
    glUniform3fv(p.Uniform("uLightDir"), 1, glm::value_ptr(u.lightDir));
    glUniform3fv(p.Uniform("uLightColor"), 1, glm::value_ptr(u.lightColor));
    SetColor3(p.Uniform("uAmbientSky"), u.ambientSky);
    SetColor3(p.Uniform("uAmbientGround"), u.ambientGround);
    SetColor3(p.Uniform("uFogColor"), u.fogColor);
    glUniform2fv(p.Uniform("uFog"), 1, glm::value_ptr(u.fog));
    // Variants without shadows are not given these values; the same test as at build time decides
    // it.
    if (variant % 3) {
        glUniformMatrix4fv(p.Uniform("uLightViewProj"), 1, GL_FALSE,
                           glm::value_ptr(u.lightViewProj));
        glUniform2fv(p.Uniform("uShadow"), 1, glm::value_ptr(u.shadow));
        glUniform1f(p.Uniform("uShadowBias"), u.shadowBias);
    }
    return true;
}

// Turns chosen item indices into instances_ and batches_, replacing what was there. Each item gets
// a sort key made of all the state a draw call depends on, so neighbours with equal keys can share
// one instanced draw. A null view means the shadow pass, where size is measured in shadow-map
// texels instead of screen pixels.
void GlRenderer::MakeBatches(const std::vector<uint32_t>& chosen, Pass pass, const Vector3& eye,
                             LightShadows shadows, const CameraView* view, float texelsPerUnit) {
    const bool forShadow = pass == Pass::Shadow;
    const GLuint white = textures_->Get("").id;
    sortKeys_.clear();
    for (uint32_t idx : chosen) {
        const MeshRenderer& mr = *items_[idx].renderer;
        // Depth alone is drawn for shadows, so textures are left out of the key and casters with
        // different materials fall into the same batch.
        GLuint tex = forShadow ? 0 : textures_->Get(mr.material.texture).id;
        uint64_t variant =
            forShadow ? 0
                      : static_cast<uint64_t>(LitVariant(
                            tex != white, mr.receiveShadows ? shadows : LightShadows::None));
        const RenderItem& it = items_[idx];
        int mesh = static_cast<int>(mr.mesh);
        // The mesh index moves one table row for small objects and two for tiny ones. Tiny must be
        // tested first, since a tiny size also passes the coarse test.
        if (IsRound(mr.mesh)) {
            float size = view ? view->PixelRadius(it.center, it.radius) : it.radius * texelsPerUnit;
            if (size < kTinyBelow)
                mesh += 2 * kMeshKinds;
            else if (size < kCoarseBelow)
                mesh += kMeshKinds;
        }
        // Bits 0-31 hold the texture, 32-39 the mesh, 40 the mirrored flag and 41 up the variant.
        // Variant 4, mirrored, mesh 9 and texture 7 come back out of the shifts and masks below
        // unchanged. The mirrored flag is dropped for shadows, where face culling is off and
        // winding does not matter.
        uint64_t key = (variant << 41) | (static_cast<uint64_t>(it.mirrored && !forShadow) << 40) |
                       (static_cast<uint64_t>(mesh) << 32) | tex;
        // The squared distance orders items just as the distance would, without a square root.
        Vector3 d = items_[idx].center - eye;
        sortKeys_.emplace_back(key, glm::dot(d, d), idx);
    }
    if (pass == Pass::Transparent) {
        // See-through objects blend over what lies behind them: far ones first.
        std::sort(sortKeys_.begin(), sortKeys_.end(),
                  [](const auto& a, const auto& b) { return std::get<1>(a) > std::get<1>(b); });
    } else {
        // Near objects first inside each batch, so hidden pixels fail the depth test
        // before they are shaded.
        std::sort(sortKeys_.begin(), sortKeys_.end());
    }
    instances_.resize(sortKeys_.size());
    batches_.clear();
    for (size_t i = 0; i < sortKeys_.size(); ++i) {
        const RenderItem& item = items_[std::get<2>(sortKeys_[i])];
        const Material& m = item.renderer->material;
        Instance& inst = instances_[i];
        // Copies the matrix column by column as it lies in memory, the layout that SubmitBatches
        // describes to attributes 3 to 6.
        std::memcpy(inst.model, glm::value_ptr(item.model), sizeof inst.model);
        inst.color[0] = m.color.r;
        inst.color[1] = m.color.g;
        inst.color[2] = m.color.b;
        inst.color[3] = m.color.a;
        inst.emissive[0] = m.emissive.r;
        inst.emissive[1] = m.emissive.g;
        inst.emissive[2] = m.emissive.b;
        inst.emissive[3] = 0;
        inst.params[0] = m.tiling.x;
        inst.params[1] = m.tiling.y;
        inst.params[2] = item.renderer->receiveShadows ? 1.0f : 0.0f;
        inst.params[3] = 0;
        uint64_t key = std::get<0>(sortKeys_[i]);
        // A new batch starts wherever the key differs from the previous item's. See-through items
        // are sorted by distance alone, so one key may return in several batches: keys A, A, B, A
        // give three batches with counts 2, 1 and 1.
        if (batches_.empty() || i == 0 || std::get<0>(sortKeys_[i - 1]) != key)
            batches_.push_back({static_cast<int>((key >> 32) & 0xff),
                                static_cast<GLuint>(key & 0xffffffffu), ((key >> 40) & 1) != 0,
                                static_cast<int>((key >> 41) & 0x7), i, 0});
        batches_.back().count++;
    }
    if (pass == Pass::Opaque) {
        // Batches too go out nearest first (by their nearest object), so the depth test
        // throws away what lies behind before it is shaded.
        std::stable_sort(batches_.begin(), batches_.end(), [&](const Batch& a, const Batch& b) {
            // The first item of a batch is its nearest, as the keys were sorted by distance within
            // equal state. Only the batch list is reordered; the instances stay put, so each
            // batch's first index remains right.
            return std::get<1>(sortKeys_[a.first]) < std::get<1>(sortKeys_[b.first]);
        });
    }
}

// Uploads instances_ and issues one instanced draw per batch. For shadows the caller has already
// bound the program and target; otherwise each batch selects its own lit variant. It must follow
// the MakeBatches whose lists it is meant to draw.
void GlRenderer::SubmitBatches(bool forShadow) {
    if (instances_.empty()) return;
    // glVertexAttribPointer records the buffer bound at the time of the call, so the instance
    // buffer has to be bound before the loop. Binding another vertex array does not change this
    // binding.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    size_t bytes = instances_.size() * sizeof(Instance);
    // Capacity at least doubles when it is outgrown, and never shrinks: with room for 1000 bytes,
    // a need of 1200 gives 2000 and a need of 5000 gives 5000.
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    // Orphan the old storage so the driver need not wait for the last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    GLuint boundTex = 0;
    for (const Batch& b : batches_) {
        // If a variant could not be built, its batches are left out and the rest are still drawn.
        if (!forShadow && !UseLit(b.variant)) continue;
        const GpuMesh& g = meshes_[static_cast<size_t>(b.mesh)];
        glBindVertexArray(g.vao);
        // An instanced draw starts reading at instance 0, so the batch's place in the buffer is
        // given through the attribute offsets. A batch with first = 10 begins 10 *
        // sizeof(Instance) bytes in.
        size_t base = b.first * sizeof(Instance);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + c * 16));
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(Instance, color)));
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(Instance, emissive)));
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(Instance, params)));
        // The view matrix flips Z, which turns outward-facing triangles clockwise on
        // screen; a mirrored object's turn the other way.
        if (!forShadow) glFrontFace(b.mirrored ? GL_CCW : GL_CW);
        // Skips the bind when the previous batch used the same texture. The record is local to
        // this call, so other code may bind unit 0 between calls.
        if (!forShadow && b.texture != boundTex) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, b.texture);
            boundTex = b.texture;
        }
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
        stats_.drawCalls++;
    }
    glBindVertexArray(0);
}

// Builds the sun's orthographic view: a square 2 * half wide, seen from 3 * half behind its
// centre, with a depth range of 6 * half that puts the centre about midway. When the light is
// nearly vertical, Y cannot serve as the up direction because it is almost parallel to the view,
// so Z takes its place.
Matrix4 GlRenderer::ShadowMatrix(const Vector3& center, const Vector3& dir, float half) {
    Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Matrix4 lv = glm::lookAt(center - dir * (half * 3.0f), center, up);
    Matrix4 lp = glm::ortho(-half, half, -half, half, 0.1f, half * 6.0f);
    // Snap to whole shadow-map texels so shadows do not crawl as the box moves.
    Vector4 o = lp * lv * Vector4(0, 0, 0, 1);
    // Clip coordinates run from -1 to 1, so half the map's size converts them to texels. If the
    // world origin falls on texel 12.3, it is rounded to 12 and the projection shifts by -0.3
    // texel. The origin is a fixed point, so the texel grid keeps its place in the world as the
    // box moves.
    float texels = kShadowMapSize * 0.5f;
    Vector2 texel(o.x * texels, o.y * texels);
    Vector2 snapped(std::round(texel.x), std::round(texel.y));
    lp[3][0] += (snapped.x - texel.x) / texels;
    lp[3][1] += (snapped.y - texel.y) / texels;
    return lp * lv;
}

// Decides whether the last shadow box still serves, and returns true when it was replaced. The box
// is larger than needed by kShadowSlack, so the wanted square stays covered while its centre
// drifts less than that margin. A shadow distance of 40 gives r = 20, centred 20 units ahead of
// the camera.
bool GlRenderer::PlaceShadowBox(const CameraView& view, const Light& sun) {
    const float r = std::max(sun.shadowDistance, 5.0f) * 0.5f;
    const float half = r * (1.0f + kShadowSlack);
    Vector3 dir = sun.direction();
    // Normalizing a zero direction would give NaN, so a light without a usable direction shines
    // straight down.
    if (glm::length(dir) < 0.5f) dir = {0, -1, 0};
    dir = glm::normalize(dir);
    // The box the camera wants: the shadow distance square just ahead of it.
    const Vector3 wanted = view.position + view.forward * r;
    // Size is compared exactly, since equal settings give equal floats. The direction may turn by
    // about a quarter of a degree before the box is rebuilt.
    if (box_.valid && box_.half == half && glm::dot(box_.dir, dir) > 0.99999f) {
        // Distance across the light's view (along it the box is deep enough anyway).
        Vector3 d = wanted - box_.center;
        // Removes the part of the offset that runs along the light, leaving only the sideways
        // drift.
        d -= dir * glm::dot(d, dir);
        if (glm::length(d) <= r * kShadowSlack) return false;
    }
    box_ = {wanted, dir, half, ShadowMatrix(wanted, dir, half), true};
    return true;
}

void GlRenderer::TrackMotion() {
    ++frame_;
    motionAt_.resize(items_.size(), {nullptr, nullptr});
    for (size_t i = 0; i < items_.size(); ++i) {
        const RenderItem& it = items_[i];
        const Material& m = it.renderer->material;
        auto& [owner, mo] = motionAt_[i];
        if (owner != it.renderer) {
            owner = it.renderer;
            mo = &motion_
                      .try_emplace(it.renderer,
                                   Motion{it.model, m.color, m.emissive, m.texture, frame_, frame_,
                                          false, false, vanished_.count(it.renderer) > 0})
                      .first->second;
        }
        if (!mo->moves && mo->model != it.model) mo->moves = true;
        if (!mo->restyled &&
            (mo->color != m.color || mo->emissive != m.emissive || mo->texture != m.texture))
            mo->restyled = true;
        if (mo->seen + 1 < frame_) mo->cameBack = true;
        mo->model = it.model;
        mo->seen = frame_;
    }
    // Forget what is gone, so a new object at a freed address starts still (but not as
    // one that never came and went).
    if (frame_ % 64 == 0 && std::erase_if(motion_, [&](const auto& e) {
                                if (e.second.seen == frame_) return false;
                                vanished_.insert(e.first);
                                return true;
                            }) > 0)
        motionAt_.clear();
}

// The null test on the sun has to come before its shadow setting is read.
bool GlRenderer::WantsShadows(const Camera& cam, const Light* sun) const {
    return IsPlayerView(cam) && sun && graphics_.ShadowsFor(sun->shadows) != LightShadows::None;
}

// Does the part of a player view's work that leaves the window untouched. The shadow map must come
// first: it uses chosen_ and batches_ for casters, and SortVisible and MakeBatches then refill
// them with what the camera sees.
Matrix4 GlRenderer::PrepareView(const CameraView& view, const Light& sun) {
    const Matrix4 lightVp = DrawShadowMap(view, sun);
    SortVisible(view);
    MakeBatches(chosen_, Pass::Opaque, view.position, graphics_.ShadowsFor(sun.shadows), &view);
    return lightVp;
}

void GlRenderer::DrawCamera(World&, const CameraView& view, const RenderLook& look, Light* sun,
                            bool withShadows, const Matrix4* prepared) {
    const bool shadows = withShadows && movingMaps_[0].fbo && sun;
    const Matrix4 lightVp = prepared  ? *prepared
                            : shadows ? DrawShadowMap(view, *sun)
                                      : Matrix4(1.0f);
    const LightShadows kind = shadows ? graphics_.ShadowsFor(sun->shadows) : LightShadows::None;
    if (graphics_.mapStillLayer && !mapLayerFailed_ && IsMapView(*view.camera)) {
        // The still layer may be drawn again first, into its own picture.
        SortVisible(view);
        SetViewUniforms(view, look, sun, shadows, lightVp);
        const bool laid = PrepareMapLayer(view);
        BeginView(*view.camera, look.skyGradient);
        if (laid) {
            DrawMapLayer(view);
            stats_.instances -= static_cast<int>(
                std::erase_if(chosen_, [&](uint32_t i) { return inMapLayer_[i] != 0; }));
        }
    } else {
        // The sky is drawn over every pixel nothing else covers, so the colour needs no
        // clear.
        BeginView(*view.camera, look.skyGradient);
        if (!prepared) SortVisible(view);
        SetViewUniforms(view, look, sun, shadows, lightVp);
    }
    DrawOpaque(view, kind, prepared != nullptr);
    DrawSky(view, look);
    DrawTransparent(view, kind);
    glActiveTexture(GL_TEXTURE0);
    glFrontFace(GL_CW);
    glDisable(GL_SCISSOR_TEST);
}

Matrix4 GlRenderer::DrawShadowMap(const CameraView& view, const Light& sun) {
    const Camera& cam = *view.camera;
    const bool moved = PlaceShadowBox(view, sun);
    const Matrix4& lightVp = box_.lightVp;
    const float half = box_.half;
    // Only what lies inside the light's box can darken the map. The still casters' map
    // is keyed by every still caster in it, where it stands and how it is drawn.
    chosen_.clear();
    moving_.clear();
    // Word by word, each step a bijection of the key, so a single changed word always
    // changes it.
    uint64_t key = 1469598103934665603ull;
    auto mix = [&key](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; i += 8) {
            uint64_t w = 0;
            std::memcpy(&w, b + i, std::min<size_t>(8, n - i));
            key = (key ^ w) * 0x9e3779b97f4a7c15ull;
            key ^= key >> 29;
        }
    };
    mix(glm::value_ptr(lightVp), sizeof(Matrix4));
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const RenderItem& it = items_[i];
        if (!it.renderer->castShadows || !cam.SeesLayer(it.layer)) continue;
        Vector4 p = lightVp * Vector4(it.center, 1.0f);
        float rad = it.radius / half;
        if (std::abs(p.x) > 1.0f + rad || std::abs(p.y) > 1.0f + rad || p.z > 1.0f + rad) continue;
        if (motionAt_[i].second->moves) {
            moving_.push_back(i);
            continue;
        }
        chosen_.push_back(i);
        mix(&it.renderer, sizeof it.renderer);
        mix(glm::value_ptr(it.model), sizeof(Matrix4));
        mix(&it.renderer->mesh, sizeof it.renderer->mesh);
    }
    key |= 1;  // never the "nothing yet" key
    stats_.shadowCasters += static_cast<int>(chosen_.size() + moving_.size());
    stats_.movingCasters += static_cast<int>(moving_.size());
    const Vector3 eye = box_.center - box_.dir * (half * 3.0f);
    const float texelsPerUnit = kShadowMapSize / (2.0f * half);

    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    // Without the depth test nothing is written to the map (the first frame has not
    // turned it on yet).
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glPolygonOffset(1.5f, 3.0f);
    shadow_.Use();
    currentLit_ = -1;
    glUniformMatrix4fv(shadow_.Uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightVp));
    auto drawInto = [&](GLuint fbo, const std::vector<uint32_t>& casters, bool clear) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        if (clear) glClear(GL_DEPTH_BUFFER_BIT);
        MakeBatches(casters, Pass::Shadow, eye, LightShadows::None, nullptr, texelsPerUnit);
        glEnable(GL_POLYGON_OFFSET_FILL);
        SubmitBatches(true);
        glDisable(GL_POLYGON_OFFSET_FILL);
    };
    if (moved || key != stillKey_) {
        drawInto(stillFbo_, chosen_, true);
        stillKey_ = key;
        stats_.stillShadowsDrawn = true;
        for (MovingMap& m : movingMaps_) m.copyAll = true;
    }
    if (moving_.empty()) {
        sampledShadow_ = stillTex_;
    } else {
        // The moving casters go over a copy of the still ones: all of it after the still
        // map changed, else only the blocks moving casters were drawn over last time.
        MovingMap& map = movingMaps_[static_cast<size_t>(movingTurn_)];
        movingTurn_ ^= 1;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map.fbo);
        if (map.copyAll) {
            glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize,
                              kShadowMapSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            std::fill(map.drawnOver.begin(), map.drawnOver.end(), 0);
            map.copyAll = false;
        } else {
            RestoreDrawnOver(map);
        }
        MarkDrawnOver(map, lightVp, half);
        drawInto(map.fbo, moving_, false);
        sampledShadow_ = map.tex;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return lightVp;
}

bool GlRenderer::IsMapView(const Camera& cam) {
    return !IsPlayerView(cam) && cam.transform()->forward().y < -0.9999f;
}

bool GlRenderer::PrepareMapLayer(const CameraView& view) {
    const Camera& cam = *view.camera;
    // Keyed by which objects it holds: one that moves, changes its look or comes and goes
    // is drawn live from then on, and so is one new since the layer was drawn, so only a
    // set that loses one draws the layer again (taking in the new ones then).
    uint64_t key = 0;
    float ground = 0, top = 0, bottom = 0;
    auto gather = [&](uint64_t newerLive) {
        inMapLayer_.assign(items_.size(), 0);
        mapItems_.clear();
        key = 1469598103934665603ull;
        auto mix = [&key](uint64_t w) {
            key = (key ^ w) * 0x9e3779b97f4a7c15ull;
            key ^= key >> 29;
        };
        mix(static_cast<uint32_t>(cam.cullingMask));
        // What it looks like depends on the camera's height only through the fog.
        mix(static_cast<uint64_t>(std::llround(view.position.y * 2.0f)));
        ground = bottom = std::numeric_limits<float>::max();
        top = -ground;
        for (uint32_t i = 0; i < items_.size(); ++i) {
            const RenderItem& it = items_[i];
            if (!cam.SeesLayer(it.layer) || it.renderer->material.color.a < 0.999f) continue;
            const Motion& mo = *motionAt_[i].second;
            if (mo.moves || mo.restyled || mo.cameBack || mo.firstSeen > newerLive) continue;
            // What the camera would leave out wherever it stood over it: beyond its far
            // plane or its layer's distance, above it, or a speck.
            const float depth = glm::dot(it.center - view.position, view.forward);
            if (depth - it.radius > cam.farClipPlane || depth + it.radius < cam.nearClipPlane ||
                depth > cam.CullDistanceFor(it.layer) ||
                view.PixelRadius(it.center, it.radius) < kMinPixelRadius)
                continue;
            inMapLayer_[i] = 1;
            mapItems_.push_back(i);
            mix(reinterpret_cast<uintptr_t>(it.renderer));
            mix(static_cast<uint64_t>(it.renderer->mesh));
            ground = std::min(ground, it.center.y);
            top = std::max(top, it.center.y + it.radius);
            bottom = std::min(bottom, it.center.y - it.radius);
        }
        key |= 1;
    };
    gather(map_.key && map_.tex ? map_.drawnAt : frame_);
    if (key == map_.key && map_.tex && !mapItems_.empty()) return !mapLayerFailed_;
    // Drawn again: with everything that may be in it now.
    gather(frame_);
    constexpr float kFar = std::numeric_limits<float>::max();
    if (mapItems_.empty()) {
        map_.key = 0;
        return false;
    }
    // What the inset shows of the ground around its centre, corner to corner.
    const float height = std::max(view.position.y - ground, cam.nearClipPlane);
    const float reach =
        height * std::hypot(1.0f / view.projection[0][0], 1.0f / view.projection[1][1]);
    // The level's extent from its smaller objects (a ground plane may reach for miles),
    // and as far again as the inset sees from its edge; bigger ones are cut to that.
    Vector2 lo(kFar), hi(-kFar);
    for (uint32_t i : mapItems_) {
        const RenderItem& it = items_[i];
        if (it.radius > reach) continue;
        lo = glm::min(lo, Vector2(it.center.x - it.radius, it.center.z - it.radius));
        hi = glm::max(hi, Vector2(it.center.x + it.radius, it.center.z + it.radius));
    }
    if (lo.x > hi.x) lo = hi = Vector2(view.position.x, view.position.z);
    map_.min = lo - Vector2(reach);
    map_.max = hi + Vector2(reach);
    map_.ground = ground;
    map_.top = top + 1.0f;
    map_.bottom = bottom - 1.0f;
    // One and a half times the inset's pixels a metre on the ground: its turning picture
    // stays sharp, and the whole level's fits in a few megabytes.
    BakeMapLayer(view, view.pixelsPerUnit / height * 1.5f);
    map_.key = mapLayerFailed_ ? 0 : key;
    map_.drawnAt = frame_;
    return map_.tex != 0 && !mapLayerFailed_;
}

void GlRenderer::BakeMapLayer(const CameraView& view, float texelsPerUnit) {
    constexpr int kMaxSize = 2048;
    const Vector2 span = glm::max(map_.max - map_.min, Vector2(1.0f));
    texelsPerUnit = std::min(texelsPerUnit, kMaxSize / std::max(span.x, span.y));
    const int w = std::clamp(static_cast<int>(std::ceil(span.x * texelsPerUnit)), 16, kMaxSize);
    const int h = std::clamp(static_cast<int>(std::ceil(span.y * texelsPerUnit)), 16, kMaxSize);
    if (!map_.fbo) {
        glGenFramebuffers(1, &map_.fbo);
        glGenTextures(1, &map_.tex);
    }
    if (w != map_.width || h != map_.height) {
        glBindTexture(GL_TEXTURE_2D, map_.tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB5_A1, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        map_.width = w;
        map_.height = h;
        Log::Debug(fmt::format("The map's still layer: {}x{} texels over {:.0f} x {:.0f} m", w, h,
                               span.x, span.y));
    }
    // The depth it is drawn with lives only while it is drawn: as much memory again as
    // the picture, which is drawn once a level or so.
    glGenRenderbuffers(1, &map_.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, map_.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, map_.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, map_.tex, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, map_.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Straight down over the covered rectangle: world x and z to the picture's x and
        // y, the highest point nearest. The lighting does not depend on where the eye is,
        // and the fog only on the height it is seen from, which stays the camera's.
        const float x0 = map_.min.x, z0 = map_.min.y, x1 = map_.max.x, z1 = map_.max.y;
        const float top = map_.top, bottom = map_.bottom;
        Matrix4 down(0.0f);
        down[0][0] = 2.0f / (x1 - x0);
        down[3][0] = -2.0f * x0 / (x1 - x0) - 1.0f;
        down[2][1] = 2.0f / (z1 - z0);
        down[3][1] = -2.0f * z0 / (z1 - z0) - 1.0f;
        down[1][2] = -2.0f / (top - bottom);
        down[3][2] = 2.0f * top / (top - bottom) - 1.0f;
        down[3][3] = 1.0f;
        view_.viewProj = down;
        view_.stamp++;
        glViewport(0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Seen from above through a projection without the cameras' flip, the faces turn
        // the other way; the depth test alone keeps what is on top.
        glDisable(GL_CULL_FACE);
        const Vector3 eye((x0 + x1) * 0.5f, top + 1.0f, (z0 + z1) * 0.5f);
        MakeBatches(mapItems_, Pass::Opaque, eye, LightShadows::None, nullptr, texelsPerUnit);
        SubmitBatches(false);
        glFrontFace(GL_CW);
        view_.viewProj = view.viewProjection;
        view_.stamp++;
        stats_.mapLayerDrawn = true;
    } else {
        Log::Warning("The map's still layer cannot be drawn into; drawing the map whole");
        mapLayerFailed_ = true;
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &map_.depth);
    map_.depth = 0;
}

void GlRenderer::DrawMapLayer(const CameraView& view) {
    if (!mapLayer_.id() &&
        !mapLayer_.Build("mapLayer", shaders::kMapLayerVertex, shaders::kMapLayerFragment, gles_,
                         "", &programCache_)) {
        mapLayerFailed_ = true;
        return;
    }
    mapLayer_.Use();
    currentLit_ = -1;
    glUniformMatrix4fv(mapLayer_.Uniform("uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection));
    glUniform4f(mapLayer_.Uniform("uArea"), map_.min.x, map_.min.y, map_.max.x, map_.max.y);
    glUniform1f(mapLayer_.Uniform("uGround"), map_.ground);
    glUniform1i(mapLayer_.Uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, map_.tex);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    stats_.drawCalls++;
}

// Marks each block of the map that a moving caster may touch, so that RestoreDrawnOver can put it
// back later. Too many marks only cost copying; a missed one would leave an old shadow behind.
void GlRenderer::MarkDrawnOver(MovingMap& map, const Matrix4& lightVp, float half) const {
    map.drawnOver.resize(kDirtyBlocks * kDirtyBlocks, 0);
    const float texels = kShadowMapSize * 0.5f;
    auto block = [](float t) {
        return std::clamp(static_cast<int>(std::floor(t / kDirtyBlock)), 0, kDirtyBlocks - 1);
    };
    for (uint32_t i : moving_) {
        const RenderItem& it = items_[i];
        Vector4 p = lightVp * Vector4(it.center, 1.0f);
        // In the light's square view a caster stays inside its sphere's outline; a texel
        // more on each side for the rasterizer's rounding.
        float r = it.radius / half * texels + 1.0f;
        // Maps clip coordinates from -1..1 to texels from 0 to the map's size. On a map of 1024
        // texels with half = 25, a caster of radius 1 at the centre has cx = 512 and r = 1 / 25 *
        // 512 + 1, about 21.5.
        float cx = (p.x + 1.0f) * texels, cy = (p.y + 1.0f) * texels;
        if (cx + r < 0 || cy + r < 0 || cx - r > kShadowMapSize || cy - r > kShadowMapSize)
            continue;
        for (int by = block(cy - r); by <= block(cy + r); ++by)
            for (int bx = block(cx - r); bx <= block(cx + r); ++bx)
                map.drawnOver[static_cast<size_t>(by * kDirtyBlocks + bx)] = 1;
    }
}

// Copies the marked blocks back from the still map and clears their marks. The caller must have
// bound the still framebuffer for reading and this map's for drawing.
void GlRenderer::RestoreDrawnOver(MovingMap& map) {
    if (map.drawnOver.empty()) return;
    auto at = [&](int x, int y) -> uint8_t& {
        return map.drawnOver[static_cast<size_t>(y * kDirtyBlocks + x)];
    };
    // Runs of marked blocks along a row, each taken down as far as the rows below have
    // all of it marked: a few copies instead of one per block.
    for (int by = 0; by < kDirtyBlocks; ++by) {
        // With blocks 2-3 marked in row 0 and 2-4 in row 1, the first copy takes 2-3 of both rows.
        // Clearing those marks leaves only block 4 for row 1, so no block is copied twice.
        for (int bx = 0; bx < kDirtyBlocks;) {
            if (!at(bx, by)) {
                ++bx;
                continue;
            }
            int x1 = bx;
            while (x1 + 1 < kDirtyBlocks && at(x1 + 1, by)) ++x1;
            int y1 = by;
            auto rowFull = [&](int y) {
                for (int x = bx; x <= x1; ++x)
                    if (!at(x, y)) return false;
                return true;
            };
            while (y1 + 1 < kDirtyBlocks && rowFull(y1 + 1)) ++y1;
            for (int y = by; y <= y1; ++y)
                for (int x = bx; x <= x1; ++x) at(x, y) = 0;
            const int X0 = bx * kDirtyBlock, Y0 = by * kDirtyBlock;
            const int X1 = (x1 + 1) * kDirtyBlock, Y1 = (y1 + 1) * kDirtyBlock;
            glBlitFramebuffer(X0, Y0, X1, Y1, X0, Y0, X1, Y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            bx = x1 + 1;
        }
    }
}

void GlRenderer::BeginView(const Camera& cam, bool skyFills) {
    const int sw = Screen::width(), sh = Screen::height();
    int vx = static_cast<int>(cam.rect.x * sw), vy = static_cast<int>(cam.rect.y * sh);
    int vw = std::max(1, static_cast<int>(cam.rect.z * sw)),
        vh = std::max(1, static_cast<int>(cam.rect.w * sh));
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    if (cam.clearFlags == CameraClearFlags::SolidColor && skyFills) {
        glClear(kDepthClear);
    } else if (cam.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | kDepthClear);
    } else if (cam.clearFlags == CameraClearFlags::Depth) {
        glClear(kDepthClear);
    }
}

// Fills chosen_ with the opaque items the camera sees and transparent_ with the see-through ones.
// Distance comes before occlusion, so the costlier test has fewer items to handle.
void GlRenderer::SortVisible(const CameraView& view) {
    CullForCamera(view, items_, chosen_);
    const Camera& cam = *view.camera;
    if (const float far = DrawDistanceOf(graphics_, cam); far > 0.0f)
        std::erase_if(chosen_, [&](uint32_t i) {
            const RenderItem& it = items_[i];
            // Measures depth along the view direction to the item's nearest point: with far = 100,
            // a centre at 103 and a radius of 5 give 98, so it stays.
            return glm::dot(it.center - view.position, view.forward) - it.radius > far;
        });
    if (graphics_.occlusionCulling && IsPlayerView(cam)) {
        const int vw = std::max(1, static_cast<int>(cam.rect.z * Screen::width()));
        const int vh = std::max(1, static_cast<int>(cam.rect.w * Screen::height()));
        stats_.occluded += occlusion_.Cull(view, vw, vh, items_, chosen_);
    }
    stats_.instances += static_cast<int>(chosen_.size());
    transparent_.clear();
    // The predicate also collects the see-through items. This relies on erase_if calling it
    // exactly once per element.
    std::erase_if(chosen_, [&](uint32_t i) {
        bool seeThrough = items_[i].renderer->material.color.a < 0.999f;
        if (seeThrough) transparent_.push_back(i);
        return seeThrough;
    });
}

// Fills view_ for the lit variants and raises its stamp, so each uploads the values when next
// used. It must run before the view's batches are submitted. Without a sun the light colour is
// black, and a fixed direction keeps the vector usable.
void GlRenderer::SetViewUniforms(const CameraView& view, const RenderLook& look, const Light* sun,
                                 bool shadows, const Matrix4& lightVp) {
    LitUniforms& u = view_;
    u.viewProj = view.viewProjection;
    u.lightViewProj = lightVp;
    u.cameraPos = view.position;
    u.cameraFwd = view.forward;
    u.lightDir = V3::Normalized(sun ? sun->direction() : Vector3(0.3f, -1.0f, 0.4f));
    Color lc = sun ? sun->color : Color(0, 0, 0);
    float li = sun ? sun->intensity : 0.0f;
    u.lightColor = {lc.r * li, lc.g * li, lc.b * li};
    u.ambientSky = look.ambientSky;
    u.ambientGround = look.ambientGround;
    u.fogColor = look.fogColor;
    // The fog amount (depth - start) / (end - start) as one multiply-add per pixel. A
    // short draw distance brings the fog in, so the world fades out instead of ending.
    float fogEnd = look.fogEnd, fogStart = look.fogStart;
    bool fog = look.fog;
    const float far = DrawDistanceOf(graphics_, *view.camera);
    // With fog from 20 to 100 and a draw distance of 60, the fog ends at 60 and still starts at
    // 20. With fog off, it runs from 30 to 60.
    if (far > 0.0f && (!fog || fogEnd > far)) {
        fogEnd = far;
        fogStart = fog ? std::min(fogStart, fogEnd * 0.5f) : fogEnd * 0.5f;
        fog = true;
    }
    // The floor avoids dividing by zero when start and end coincide. Fog from 20 to 100 gives
    // (0.0125, -0.25), so a depth of 60 yields 0.75 - 0.25 = 0.5, halfway.
    float span = std::max(fogEnd - fogStart, 1e-3f);
    u.fog = fog ? Vector2(1.0f / span, -fogStart / span) : Vector2(0.0f);
    float strength = sun ? Mathf::Clamp01(sun->shadowStrength) : 0.0f;
    // Converts a bias of 0.1 world units to a fraction of the box's depth: half = 25 gives a range
    // of 150 and a bias of about 0.00067.
    const float shadowRange = shadows ? box_.half * 6.0f : 1.0f;
    u.shadow = {strength, 0.75f / kShadowMapSize};
    u.shadowBias = 0.1f / shadowRange;
    u.stamp++;
    glActiveTexture(GL_TEXTURE1);
    // Unit 1 is the one UseLit assigns to uShadowMap. Without shadows it still gets a depth
    // texture of the right kind.
    glBindTexture(GL_TEXTURE_2D, shadows ? sampledShadow_ : stillTex_);
}

// When batched is true, batches_ and instances_ must still hold this view's opaque items, as
// PrepareView left them.
void GlRenderer::DrawOpaque(const CameraView& view, LightShadows shadows, bool batched) {
    if (!batched) MakeBatches(chosen_, Pass::Opaque, view.position, shadows, &view);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    SubmitBatches(false);
}

// Fills the pixels the opaque pass left open, so it has to come after that pass. Its condition
// must match the one in BeginView that skips the colour clear, or those pixels would keep old
// contents.
void GlRenderer::DrawSky(const CameraView& view, const RenderLook& look) {
    const Camera& cam = *view.camera;
    if (cam.clearFlags != CameraClearFlags::SolidColor || !look.skyGradient) return;
    // GL_LESS would refuse a fragment at the far plane, whose depth equals the cleared value.
    // Depth writes are off, so the sky leaves the buffer as the opaque pass made it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    currentLit_ = -1;
    Matrix4 inv = glm::inverse(view.viewProjection);
    glUniformMatrix4fv(sky_.Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    SetColor3(sky_.Uniform("uZenith"), cam.clearColor);
    SetColor3(sky_.Uniform("uHorizon"), look.horizonColor);
    // Three vertices are drawn without attributes, but a core profile still requires some vertex
    // array to be bound.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats_.drawCalls++;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// Comes last, so that objects blend over both opaque surfaces and the sky. Culling is turned on
// again because DrawSky switches it off.
void GlRenderer::DrawTransparent(const CameraView& view, LightShadows shadows) {
    if (transparent_.empty()) return;
    MakeBatches(transparent_, Pass::Transparent, view.position, shadows, &view);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: a source alpha of 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested but not written, so see-through objects hide behind opaque ones
    // without cutting each other out.
    glDepthMask(GL_FALSE);
    SubmitBatches(false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::DrawFrame(World& world) {
    if (released_) return;
    auto t0 = std::chrono::steady_clock::now();
    double cpu0 = ThreadCpuMs();
    stats_ = {};
    // Other programs (the interface's) ran since the last frame.
    currentLit_ = -1;
    const int sw = Screen::width(), sh = Screen::height();
    GatherRenderItems(world, items_);
    TrackMotion();
    RenderLook look = LookOf(world, defaultLook_);
    Light* sun = SunOf(world);
    std::vector<Camera*> cams = CamerasOf(world);
    stats_.cameras = static_cast<int>(cams.size());

    // The first player view's shadow map is drawn, and what it sees sorted into batches,
    // before the last frame goes on screen: none of it touches the window's picture, so
    // the rasterizer may go on with that frame meanwhile.
    views_.clear();
    int drawnFor = -1;
    Matrix4 drawnShadows(1.0f);
    for (Camera* cam : cams) {
        views_.push_back(CameraView::Of(*cam));
        if (drawnFor < 0 && WantsShadows(*cam, sun) && movingMaps_[0].fbo) {
            drawnFor = static_cast<int>(views_.size()) - 1;
            drawnShadows = PrepareView(views_.back(), *sun);
        }
    }
    if (beforeFrame_) {
        auto s0 = std::chrono::steady_clock::now();
        double sc0 = ThreadCpuMs();
        beforeFrame_();
        // Showing the last frame is not this one's drawing.
        t0 += std::chrono::steady_clock::now() - s0;
        cpu0 += ThreadCpuMs() - sc0;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, sw, sh);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // The first camera's own clear does it when it fills the screen.
    const bool firstClearsAll = !cams.empty() &&
                                cams[0]->clearFlags == CameraClearFlags::SolidColor &&
                                cams[0]->rect == Vector4(0, 0, 1, 1);
    if (!firstClearsAll) {
        glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | kDepthClear);
    }
    for (size_t i = 0; i < cams.size(); ++i) {
        Camera* cam = cams[i];
        DrawCamera(world, views_[i], look, sun, WantsShadows(*cam, sun),
                   static_cast<int>(i) == drawnFor ? &drawnShadows : nullptr);
        // The rasterizer's threads start on the big picture while the insets and the
        // interface are still being sent.
        if (IsPlayerView(*cam)) glFlush();
    }
    glViewport(0, 0, sw, sh);
    if (ui_) stats_.drawCalls += ui_->Draw(world, sw, sh);
    stats_.submitWallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    stats_.submitMs = ThreadCpuMs() - cpu0;
}

}  // namespace sr
