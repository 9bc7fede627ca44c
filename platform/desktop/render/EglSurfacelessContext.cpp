/*
 * Sets up an OpenGL context that needs no window. Open checks for the platform extension,
 * initialises the display, picks the API, creates the context and makes it current, stopping with
 * a message at the first step that fails. Handles are stored as soon as they are valid, so the
 * destructor can clean up after a partial Open.
 */
#include "platform/desktop/render/EglSurfacelessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace wl {

namespace {

// eglGetError reports on the latest EGL call of this thread and resets the code, so this has to
// run before any other EGL call.
std::string EglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

// Matches whole names only: "EGL_KHR_image" is not found in a list that holds just
// "EGL_KHR_image_base".
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

}  // namespace

EglSurfacelessContext::~EglSurfacelessContext() {
    if (!display_) return;
    auto display = static_cast<EGLDisplay>(display_);
    // A context that is still current is not really destroyed until it is released, so it is
    // released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    // No eglTerminate: the surfaceless display is one per process, other contexts may use it.
}

bool EglSurfacelessContext::Open(std::string& error, Api api) {
    api_ = api;
    const bool es = api == Api::Es3;
    // Extensions of EGL itself are asked for without a display. The answer is null where EGL
    // cannot list them, which HasExtension takes as not found.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform (Mesa's libegl-mesa0 is needed)";
        return false;
    }
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) {
        error = "eglGetPlatformDisplayEXT is missing";
        return false;
    }
    EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = EglError("eglInitialize");
        return false;
    }
    // Stored only once initialised; the destructor takes a null display to mean there is nothing
    // to undo.
    display_ = display;
    // The bound API decides which kind of context eglCreateContext makes, so this must come before
    // it.
    if (!eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
        error = EglError("eglBindAPI");
        return false;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       es ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // No surface type is named, so EGL's default of window support applies. If no config matches,
    // count stays 0 and the context is created without a config.
    eglChooseConfig(display, configAttributes, &config, 1, &count);
    // For ES the list reads 3, 0 and then EGL_NONE, which ends it before the profile value. For
    // desktop OpenGL it reads 3, 3 and the core profile.
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        es ? 0 : 3,
                                        es ? EGL_NONE : EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR,
                                          EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = EglError(es ? "eglCreateContext (OpenGL ES 3.0)"
                            : "eglCreateContext (OpenGL 3.3 core)");
        return false;
    }
    // MakeCurrent reads this member, so it is set first.
    context_ = context;
    if (!MakeCurrent()) {
        error = EglError("eglMakeCurrent without a surface");
        return false;
    }
    return true;
}

bool EglSurfacelessContext::MakeCurrent() {
    return context_ && eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE,
                                      EGL_NO_SURFACE, static_cast<EGLContext>(context_));
}

}  // namespace wl
