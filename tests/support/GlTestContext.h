#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/desktop/render/EglSurfacelessContext.h"

namespace wl::test {

// The headless OpenGL ES context of a test process, made on first use, kept to the end (every
// test runs on the main thread) and made current again for each test that asks, since others
// make contexts of their own. Null, with the reason in `error`, when EGL cannot give one.
inline EglSurfacelessContext* SharedGlContext(std::string& error) {
    static std::string failure;
    static std::unique_ptr<EglSurfacelessContext> context = [] {
        auto c = std::make_unique<EglSurfacelessContext>();
        if (!c->Open(failure)) c.reset();
        return c;
    }();
    error = failure;
    if (context && !context->MakeCurrent()) {
        error = "the shared context cannot be made current";
        return nullptr;
    }
    return context.get();
}

}  // namespace wl::test
