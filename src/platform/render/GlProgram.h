#pragma once
// A linked GL shader program. Shader bodies are written in the subset that both GLSL
// 3.30 core and GLSL ES 3.00 accept; the version header is chosen at run time.
#include <epoxy/gl.h>

#include <string>

namespace sr {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (with the compiler's log) when a stage fails to compile or link.
    bool Build(const char* name, const char* vertexBody, const char* fragmentBody, bool gles);
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* n) const { return glGetUniformLocation(id_, n); }
    GLuint id() const { return id_; }

  private:
    GLuint id_ = 0;
};

}  // namespace sr
