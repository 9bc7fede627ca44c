#pragma once
#include <string>

namespace wl {

// A current OpenGL context the renderer draws with: OpenGL ES 3.0 (headless EGL, or a window
// whose driver offers ES), or desktop OpenGL 3.3 running the same shaders.
class GlContext {
public:
    virtual ~GlContext() = default;
    // GLSL ES 3.00 when true; the shaders' version line is swapped for desktop GLSL otherwise.
    virtual bool es() const = 0;
    // Shows a picture drawn into framebuffer `fbo` (width x height) on the context's own
    // surface; headless contexts have none and show nothing.
    virtual void Present(unsigned fbo, int width, int height) = 0;
    // The driver's renderer and version, for logs.
    static std::string Describe();
};

}  // namespace wl
