#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "platform/desktop/render/GlRenderer.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/desktop/render/RenderTextures.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/engine/world/Material.h"
#include "platform/engine/world/Mesh.h"
#include "platform/engine/world/WorldDrawList.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/MediaFiles.h"

namespace wl::test {

// Pictures drawn by the OpenGL renderer on the headless context (llvmpipe without a GPU):
// a small screen, a camera at the origin looking along +z, and pixel checks by engine
// coordinates (origin bottom-left).
class GlPictureTest : public ::testing::Test {
protected:
    using Pixel = std::array<int, 4>;
    static constexpr int kSize = 200;
    static constexpr float kFovDegrees = 60;

    void SetUp() override {
        std::string error;
        context_ = SharedGlContext(error);
        ASSERT_NE(context_, nullptr) << error;
        renderer_ = std::make_unique<GlRenderer>(*context_, decoder_, &pictures_, nullptr);
        ASSERT_TRUE(renderer_->Open(SourcePath("assets/shaders"), kSize, kSize, error)) << error;
        renderer_->set_background({1, 1, 1, 1});
    }

    // A view of the whole screen from the origin along +z, black behind everything.
    static WorldDrawList::View ScreenView(int width = kSize, int height = kSize) {
        WorldDrawList::View v;
        v.view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));  // engine +z is GL's -z
        v.projection = glm::perspective(glm::radians(kFovDegrees),
                                        static_cast<float>(width) / height, 0.1f, 100.f);
        v.background = {0, 0, 0, 1};
        v.width = width;
        v.height = height;
        v.main = true;
        return v;
    }
    // The view matrix of a camera at `eye` looking at `target` (engine coordinates).
    static glm::mat4 LookFrom(glm::vec3 eye, glm::vec3 target) {
        const glm::vec3 flip(1, 1, -1);
        return glm::lookAt(eye * flip, target * flip, glm::vec3(0, 1, 0)) *
               glm::scale(glm::mat4(1), flip);
    }
    static std::shared_ptr<Material> MaterialOf(const std::string& shader, Color color) {
        auto m = std::make_shared<Material>();
        m->SetShader(shader);
        m->set_color(color);
        return m;
    }
    static WorldDrawList::Item ItemOf(std::shared_ptr<const Mesh> mesh,
                                      std::shared_ptr<const Material> material,
                                      const glm::mat4& model) {
        WorldDrawList::Item item;
        item.mesh = std::move(mesh);
        item.material = std::move(material);
        item.model = model;
        item.viewDepth = model[3].z;
        return item;
    }
    static glm::mat4 At(float x, float y, float z, float yawDegrees = 0, float scale = 1) {
        glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(x, y, z));
        m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
        return glm::scale(m, glm::vec3(scale));
    }

    void Draw(const WorldDrawList& world, const UiDrawList& ui = UiDrawList{}) {
        renderer_->Draw(world, ui);
        ASSERT_TRUE(renderer_->ReadRgba(shot_));
    }
    void DrawView(const WorldDrawList::View& view) {
        WorldDrawList world;
        world.views.push_back(view);
        Draw(world);
    }
    Pixel At(int x, int y) const {
        const uint8_t* p = shot_.at(x, shot_.height - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }
    static Pixel Of(Color c) {
        return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                int(std::lround(c.b * 255)), int(std::lround(c.a * 255))};
    }
    // Every channel within `tolerance`.
    static ::testing::AssertionResult Near(Pixel a, Pixel b, int tolerance = 2) {
        for (int i = 0; i < 4; ++i)
            if (std::abs(a[i] - b[i]) > tolerance)
                return ::testing::AssertionFailure()
                       << "(" << a[0] << "," << a[1] << "," << a[2] << "," << a[3] << ") vs ("
                       << b[0] << "," << b[1] << "," << b[2] << "," << b[3] << ")";
        return ::testing::AssertionSuccess();
    }
    // Where a point in front of the camera lands on the screen, pixels.
    static float ScreenX(float x, float z) {
        return kSize / 2.f * (1 + x / (z * std::tan(glm::radians(kFovDegrees / 2))));
    }

    EglSurfacelessContext* context_ = nullptr;
    PngJpegDecoder decoder_;
    RenderTextures pictures_;
    std::unique_ptr<GlRenderer> renderer_;
    RgbaImage shot_;
};

}  // namespace wl::test
