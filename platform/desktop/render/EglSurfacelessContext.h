#pragma once
#include <string>

#include "platform/desktop/render/GlContext.h"

namespace wl {

// Headless OpenGL ES 3.0 through EGL on Mesa's surfaceless platform: no display and no
// surface, the renderer draws into its own framebuffer (llvmpipe on machines without a GPU).
class EglSurfacelessContext : public GlContext {
public:
    EglSurfacelessContext() = default;
    ~EglSurfacelessContext() override;
    EglSurfacelessContext(const EglSurfacelessContext&) = delete;
    EglSurfacelessContext& operator=(const EglSurfacelessContext&) = delete;

    enum class Api { Es3, DesktopGl33 };
    // Creates the context and makes it current on this thread. Desktop OpenGL 3.3 (core) is
    // what a window falls back to where the driver has no ES; it runs the same shaders.
    bool Open(std::string& error, Api api = Api::Es3);
    // Makes it current again (after another context was).
    bool MakeCurrent();
    bool es() const override { return api_ == Api::Es3; }
    void Present(unsigned, int, int) override {}

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
    Api api_ = Api::Es3;
};

}  // namespace wl
