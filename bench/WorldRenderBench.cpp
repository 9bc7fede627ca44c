// The world pass headless on OpenGL ES (llvmpipe without a GPU) at the phone's 1080 x 1920:
// 200 lit, textured meshes of 500 triangles each (four materials sharing one texture) drawn
// by the renderer from a world draw list, beside the bare draw of the same meshes with the
// same shader: one program, one uniform update and one glDrawElements a mesh. Each frame is
// waited for with glFinish.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/render/EglSurfacelessContext.h"
#include "platform/desktop/render/GlMesh.h"
#include "platform/desktop/render/GlRenderer.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/engine/world/Material.h"
#include "platform/engine/world/Mesh.h"
#include "platform/engine/world/WorldDrawList.h"

namespace wl {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kMeshes = 200;

// A sphere of 10 rings of 25 quads: 500 triangles, normals outwards, clockwise from outside.
std::shared_ptr<Mesh> Sphere() {
    // Adjacent rings share vertices, but each ring has 26 of them for 25 slices: the first and
    // last sit at the same place with u 0 and 1, so the texture closes without running backwards
    // over the last quad.
    auto m = std::make_shared<Mesh>();
    const int rings = 10, slices = 25;
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= slices; ++s) {
            const float theta = float(M_PI) * r / rings, phi = 2 * float(M_PI) * s / slices;
            glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                        std::sin(theta) * std::sin(phi));
            // The unit direction serves as the normal and, halved, as the position, so the radius
            // is 0.5.
            m->positions.push_back(n * 0.5f);
            m->normals.push_back(n);
            m->uvs.push_back({float(s) / slices, float(r) / rings});
        }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < slices; ++s) {
            // With 26 vertices a ring, b lies directly below a. The first quad has a = 0 and b =
            // 26, giving triangles 0, 1, 27 and 0, 27, 26. At the poles one triangle of each quad
            // collapses to practically no area, yet still counts among the 500.
            const uint32_t a = r * (slices + 1) + s, b = a + slices + 1;
            for (uint32_t i : {a, a + 1, b + 1, a, b + 1, b}) m->indices.push_back(i);
        }
    return m;
}

// The renderer, its context and the frame: meshes on a 10 x 20 grid in front of the camera.
struct WorldScene {
    // Members are destroyed in reverse order, so the renderer goes before the decoder and the
    // context it was built with. Keep the context declared first.
    EglSurfacelessContext context;
    PngJpegDecoder decoder;
    std::unique_ptr<GlRenderer> renderer;
    WorldDrawList list;
    // Checked by both benchmarks before they use the renderer or the first view, because the
    // constructor returns early when a step of the setup fails.
    std::string error;

    WorldScene() {
        if (!context.Open(error)) return;
        renderer = std::make_unique<GlRenderer>(context, decoder, nullptr, nullptr);
        const std::string root = WORDLARK_DEFAULT_ROOT;
        if (!renderer->Open(root + "/assets/shaders", kWidth, kHeight, error)) return;
        auto mesh = Sphere();
        TextureRef texture = TextureRef::File(root + "/assets/UI/Main/Hills.png", nullptr);
        std::shared_ptr<Material> materials[4];
        for (int i = 0; i < 4; ++i) {
            materials[i] = std::make_shared<Material>();
            materials[i]->SetShader("Legacy Shaders/Diffuse");
            materials[i]->set_mainTexture(texture);
            // The materials differ only in green, 0.5 to 0.8 in steps of 0.1.
            materials[i]->set_color({1, 0.5f + 0.1f * i, 0.8f, 1});
        }
        list.lighting.direction = glm::normalize(glm::vec3(0.3f, -0.6f, 1));
        list.lighting.intensity = 1;
        WorldDrawList::View view;
        // The scene looks along +z while OpenGL's view space looks along -z, so z is negated. The
        // camera stays at the origin.
        view.view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
        view.projection =
            glm::perspective(glm::radians(60.f), float(kWidth) / kHeight, 0.3f, 100.f);
        view.width = kWidth;
        view.height = kHeight;
        view.main = true;
        for (int i = 0; i < kMeshes; ++i) {
            WorldDrawList::Item item;
            item.mesh = mesh;
            item.material = materials[i % 4];
            // The integer division i / 10 picks the row. Centres reach 2.475 sideways and 5.225 up
            // or down; at depth 10 the 60 degree view spans about 3.25 and 5.77 each way, so they
            // all fall inside the picture.
            const float x = (i % 10 - 4.5f) * 0.55f, y = (i / 10 - 9.5f) * 0.55f;
            item.model = glm::translate(glm::mat4(1), glm::vec3(x, y, 10 + (i % 3)));
            // Multiplied after the translation, the turn is about the mesh's own centre and leaves
            // the translation column alone, so that column's z (10, 11 or 12) is the depth from
            // the camera.
            item.model = glm::rotate(item.model, 0.1f * i, glm::vec3(0, 1, 0));
            item.viewDepth = item.model[3].z;
            view.items.push_back(item);
        }
        // Nearest first, so the depth test can reject covered pixels of later meshes. Meshes of
        // equal depth come in no guaranteed order.
        std::sort(view.items.begin(), view.items.end(),
                  [](const auto& a, const auto& b) { return a.viewDepth < b.viewDepth; });
        list.views.push_back(std::move(view));
    }
};

WorldScene& Scene() {
    // Built on the first call, ahead of the caller's timed loop, and then shared. A failed setup
    // is not tried again: its error stays for the second benchmark too.
    static WorldScene scene;
    return scene;
}

void Fps(benchmark::State& state) {
    // The rate divides the iterations by the measured time, which is wall time here: 200 frames in
    // 2 s give 100.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}

void BM_200LitMeshes_Renderer(benchmark::State& state) {
    WorldScene& s = Scene();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const UiDrawList noInterface;
    for (auto _ : state) {
        s.renderer->Draw(s.list, noInterface);
        glFinish();
    }
    state.counters["draw_calls"] = s.renderer->drawCalls();
    Fps(state);
}
// Wall time is used because rasterising done on the driver's threads would not appear in this
// thread's CPU time.
BENCHMARK(BM_200LitMeshes_Renderer)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_200LitMeshes_BareDraw(benchmark::State& state) {
    WorldScene& s = Scene();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const WorldDrawList::View& view = s.list.views[0];
    const ShaderProgram& p = s.renderer->shaders().Find("Legacy Shaders/Diffuse")->program;
    GlMesh mesh;
    // One upload serves the whole loop, since every item points to the same sphere.
    mesh.Upload(*view.items[0].mesh);
    const unsigned texture =
        s.renderer->textures().Resolve(view.items[0].material->mainTexture()).id;
    const glm::mat4 viewProjection = view.projection * view.view;
    // The loop below binds no framebuffer and sets no viewport, so it depends on what this call
    // leaves behind.
    s.renderer->Draw(WorldDrawList{}, UiDrawList{});  // the screen bound
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        // The sphere's outer faces appear clockwise on screen; with OpenGL's default
        // counter-clockwise front, culling would remove them and show the insides.
        glFrontFace(GL_CW);
        glUseProgram(p.id());
        glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        glUniform3fv(p.Uniform("uLightDirection"), 1, glm::value_ptr(s.list.lighting.direction));
        glUniform3f(p.Uniform("uLightColor"), 1, 1, 1);
        glUniform3f(p.Uniform("uAmbient"), 0.2f, 0.2f, 0.2f);
        glUniform4f(p.Uniform("_MainTex_ST"), 1, 1, 0, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Reset each frame, so the first item always sets its colour. After that the uniform keeps
        // its value until the material pointer changes.
        const Material* bound = nullptr;
        for (const auto& item : view.items) {
            if (item.material.get() != bound) {
                bound = item.material.get();
                const Color c = bound->color();
                glUniform4f(p.Uniform("_Color"), c.r, c.g, c.b, c.a);
            }
            glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
            // The general form, also right for uneven scaling. For these pure rotations it equals
            // the rotation itself, but its cost is part of the measured frame.
            const glm::mat3 normal = glm::inverseTranspose(glm::mat3(item.model));
            glUniformMatrix3fv(p.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
            mesh.Draw();
        }
        glFinish();
    }
    // These switches belong to the context shared with the renderer, so they are turned off once
    // the loop ends.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Fps(state);
}
BENCHMARK(BM_200LitMeshes_BareDraw)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
