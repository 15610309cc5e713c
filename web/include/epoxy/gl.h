#pragma once
// The browser's GL is OpenGL ES 3.0 (WebGL 2), reached directly: there is no loader to
// ask, so the two questions the window asks of one are answered here.
#include <GLES3/gl3.h>

inline int epoxy_gl_version() { return 30; }
inline bool epoxy_is_desktop_gl() { return false; }
