#pragma once
// A linked GL shader program. Shader bodies are written in the subset that both GLSL
// 3.30 core and GLSL ES 3.00 accept; the version header is chosen at run time.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace sr {

class GlProgramCache;

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (with the compiler's log) when a stage fails to compile or link. `defines`
    // ("#define X 1\n" lines) go between the version header and both bodies. With a
    // `cache`, a binary kept for the same source is used instead of compiling, and a
    // freshly linked program is kept.
    bool Build(const char* name, const char* vertexBody, const char* fragmentBody, bool gles,
               const std::string& defines = "", GlProgramCache* cache = nullptr);
    void Use() const { glUseProgram(id_); }
    // Locations are looked up once per name (the names are string literals).
    GLint Uniform(const char* n) const {
        auto it = uniforms_.find(n);
        if (it != uniforms_.end()) return it->second;
        GLint loc = glGetUniformLocation(id_, n);
        uniforms_.emplace(n, loc);
        return loc;
    }
    GLuint id() const { return id_; }

  private:
    void Adopt(GLuint p);

    GLuint id_ = 0;
    mutable std::unordered_map<const char*, GLint> uniforms_;
};

}  // namespace sr
