/*
 * Asks the current context for its renderer and version strings, putting "?" where the driver
 * returns none.
 */
#include "platform/desktop/render/GlContext.h"

#include <GLES3/gl3.h>

namespace wl {

std::string GlContext::Describe() {
    auto text = [](GLenum e) {
        const GLubyte* s = glGetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_RENDERER) + " | " + text(GL_VERSION);
}

}  // namespace wl
