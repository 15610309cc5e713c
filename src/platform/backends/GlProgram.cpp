/*
 * Turns two shader bodies into a linked program, from a kept binary when there is one and by
 * compiling otherwise. Build puts the same header before both bodies, hashes the results into a
 * key and tries the cache; if that fails it compiles, links and stores the program. Both ways end
 * in Adopt, which is reached only with a usable program, so a failed Build leaves the previous one
 * in place. A current GL context is needed throughout, including for the destructor.
 */
#include "platform/backends/GlProgram.h"

#include <vector>

#include "platform/backends/GlProgramCache.h"
#include "platform/core/Log.h"

namespace sr {

namespace {

GLuint CompileStage(const char* name, GLenum stage, const std::string& src) {
    GLuint s = glCreateShader(stage);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so the log prints as an empty string when the driver gives
        // none.
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::Error("Shader {} ({}) does not compile: {}", name,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const char* vertexBody, const char* fragmentBody, bool gles,
                      const std::string& defines, GlProgramCache* cache) {
    const std::string header = (gles ? "#version 300 es\nprecision highp float;\n"
                                       "precision highp int;\n"
                                       "precision highp sampler2DShadow;\n"
                                     : "#version 330 core\n") +
                               defines;
    const std::string vertex = header + vertexBody, fragment = header + fragmentBody;
    if (!cache || !cache->enabled()) cache = nullptr;
    // The hash of the vertex source seeds that of the fragment source, so the key depends on both
    // bodies, the version header and the defines.
    const uint64_t key = GlProgramCache::Hash(fragment, GlProgramCache::Hash(vertex));
    if (cache) {
        GLuint kept = glCreateProgram();
        if (cache->Load(kept, key)) {
            Adopt(kept);
            return true;
        }
        glDeleteProgram(kept);
    }
    GLuint vs = CompileStage(name, GL_VERTEX_SHADER, vertex);
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    GLuint fs = CompileStage(name, GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // The hint takes effect at the next link, so it must come before glLinkProgram.
    if (cache) glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(p);
    // The shaders stay attached, and GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {0};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("Shader {} does not link: {}", name, log);
        glDeleteProgram(p);
        return false;
    }
    if (cache) cache->Store(p, key);
    Adopt(p);
    return true;
}

void GlProgram::Adopt(GLuint p) {
    if (id_) glDeleteProgram(id_);
    id_ = p;
    // Locations belong to one program, and those of the old one may be wrong for the new.
    uniforms_.clear();
}

}  // namespace sr
