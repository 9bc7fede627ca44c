// A story frame headless on OpenGL ES (llvmpipe without a GPU) at the phone's 1080 x 1920: the
// camera picture over the whole screen and a skinned model of 10 000 triangles (a tube bent by
// a chain of 16 bones that sway every frame, lit and textured from a picture held in memory),
// as the app draws it: the model's object tree in a scene, the world draw list built from it
// and drawn by the renderer. Beside it the bare draw of the same: one program skinning on the
// GPU, the bone chain worked out with glm, one uniform upload, an opaque full-screen picture of
// the same size and one glDrawElements. Each frame is waited for with glFinish; the camera
// picture is uploaded once in both (a new camera frame costs both the same).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/BareGl.h"
#include "platform/desktop/render/EglSurfacelessContext.h"
#include "platform/desktop/render/GlRenderer.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/desktop/render/RenderTextures.h"
#include "platform/desktop/render/ShaderProgram.h"
#include "platform/engine/core/GlmMath.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/model/GltfModel.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/Light.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"
#include "platform/engine/world/WorldClasses.h"
#include "platform/engine/world/WorldDrawListBuilder.h"

namespace wl {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// The shader text in kBareVertex sizes uJoints with a literal 16, so a change of kBones has to be
// made there too.
constexpr int kBones = 16, kRows = 51, kColumns = 100;  // 50 x 100 quads: 10 000 triangles
constexpr float kLength = 3, kRadius = 0.35f;
// The rest distance from one bone to the next, 3 / 16 = 0.1875. The vertex weights, the bone nodes
// and the inverse bind matrices all rest on it and must agree.
constexpr float kSegment = kLength / kBones;

// A tube up y from 0 to kLength, normals outwards, each vertex on the two bones nearest it.
std::shared_ptr<Mesh> Tube() {
    auto m = std::make_shared<Mesh>();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c <= kColumns; ++c) {
            const float phi = 2 * float(M_PI) * c / kColumns, y = kLength * r / (kRows - 1);
            const glm::vec3 n(std::cos(phi), 0, std::sin(phi));
            m->positions.push_back(glm::vec3(n.x * kRadius, y, n.z * kRadius));
            m->normals.push_back(n);
            m->uvs.push_back({float(c) / kColumns, 1 - y / kLength});
            // Height counted in bones: row 5 has y = 0.3, so along is 1.6 and the vertex hangs 0.4
            // on bone 1 and 0.6 on bone 2. The clamp holds the stretch above the last bone at
            // 14.999, so bone stays at most 14 and the vertex follows bone 15 almost wholly.
            const float along = std::min(y / kSegment, kBones - 1.001f);
            const int bone = int(along);
            const float w = along - bone;
            m->joints.push_back(glm::u16vec4(bone, std::min(bone + 1, kBones - 1), 0, 0));
            m->weights.push_back(glm::vec4(1 - w, w, 0, 0));
        }
    const uint32_t stride = kColumns + 1;
    for (uint32_t r = 0; r + 1 < kRows; ++r)
        for (uint32_t c = 0; c < kColumns; ++c) {
            // a and b are neighbours on one ring, d and e the two above them. The first quad gives
            // 0, 101, 1 and 1, 101, 102. This order faces outwards once z is mirrored for GL,
            // where it turns clockwise; the bare draw's glFrontFace depends on it.
            const uint32_t a = r * stride + c, b = a + 1, d = a + stride, e = d + 1;
            for (uint32_t i : {a, d, b, b, d, e}) m->indices.push_back(i);
        }
    return m;
}

// A file that cannot be opened gives an empty vector, with no error reported.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The camera picture: a gradient with a little of everything.
RgbaImage CameraPicture() {
    RgbaImage img{kWidth, kHeight, std::vector<uint8_t>(size_t(kWidth) * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = uint8_t(x * 255 / kWidth);
            p[1] = uint8_t(y * 255 / kHeight);
            // The exclusive or changes from pixel to pixel, so the picture has fine detail besides
            // the two smooth ramps.
            p[2] = uint8_t((x ^ y) & 255);
            p[3] = 255;
        }
    return img;
}

// The angle about z for one bone, between -8 and 8. Neighbours are 0.4 radians apart in phase, so
// bone 15 runs 6 radians behind bone 0's count, nearly a full wave along the tube. Both benchmarks
// take their pose from here and so bend the tube alike.
float Sway(int bone, float t) { return 8 * std::sin(t * 2 + 0.4f * float(bone)); }

// The scene the app would have: camera with the picture behind it, a light, the model.
struct Story {
    Engine engine;  // the current engine while it lives
    EglSurfacelessContext context;
    PngJpegDecoder decoder;
    RenderTextures pictures;
    // Members end in reverse order of declaration, so the renderer goes before the pictures,
    // decoder and context it was made with. Keep it below them.
    std::unique_ptr<GlRenderer> renderer;
    std::shared_ptr<GltfModel> model;
    Scene* scene = nullptr;
    // Pointers into the scene's object tree, bone i at index i; they hold only while the tube
    // stays in the scene.
    std::vector<Transform*> bones;
    WorldDrawList list;
    std::string error;

    // A failed step leaves its reason in error and returns early, with scene still null and bones
    // empty. Callers must check error before they use anything else.
    Story() {
        if (!context.Open(error)) return;
        Log::SetStdout(false);
        renderer = std::make_unique<GlRenderer>(context, decoder, &pictures, nullptr);
        const std::string root = WORDLARK_DEFAULT_ROOT;
        if (!renderer->Open(root + "/assets/shaders", kWidth, kHeight, error)) return;
        // The name must match the camera's backgroundTexture below.
        pictures.Set("camera", CameraPicture());
        Transform::Register(Registry::Instance());
        WorldClasses::Register(Registry::Instance());
        scene = engine.scenes().Activate("Story", nlohmann::json::array());

        // The model as the glTF loader leaves one: a mesh, a material with an in-memory
        // picture, a chain of bones and the skin over them.
        model = std::make_shared<GltfModel>();
        model->name = "Tube";
        auto material = std::make_shared<Material>();
        material->SetShader("Legacy Shaders/Diffuse");
        model->images.push_back(std::make_shared<const std::vector<uint8_t>>(
            FileBytes(root + "/assets/UI/Main/Hills.png")));
        material->set_mainTexture(TextureRef::Encoded(model->images[0], "Tube image 0"));
        model->materials.push_back(material);
        model->meshes.push_back({"Tube", {{Tube(), 0}}});
        GltfModel::Skin skin;
        // Nodes 0 to 15 are the bones, each the parent of the next, with its position relative to
        // that parent. The inverse bind matrix undoes the summed offsets: bone 4 rests at 4 x
        // 0.1875 = 0.75, so its matrix moves by -0.75 and the unbent chain leaves the vertices
        // where Tube put them.
        for (int i = 0; i < kBones; ++i) {
            GltfModel::Node bone;
            bone.name = "Bone" + std::to_string(i);
            bone.position = {0, i == 0 ? 0 : kSegment, 0};
            bone.parent = i - 1;
            bone.instantiated = true;
            if (i + 1 < kBones) bone.children.push_back(i + 1);
            model->nodes.push_back(bone);
            skin.joints.push_back(i);
            skin.inverseBindMatrices.push_back(
                glm::translate(glm::mat4(1), glm::vec3(0, -kSegment * float(i), 0)));
        }
        GltfModel::Node body;
        body.name = "Body";
        body.mesh = 0;
        body.skin = 0;
        body.instantiated = true;
        model->nodes.push_back(body);
        model->skins.push_back(skin);
        // Bone 0 and the body, which is node 16 because it was added after the 16 bones. The body
        // stands beside the chain, not under it, and bends only through the skin.
        model->roots = {0, kBones};
        GameObject* tube = scene->AddRoot(model->Instantiate());
        // Centres the tube on height 0, from -1.5 to 1.5. The bare draw repeats these numbers in
        // its place matrix.
        tube->transform()->localPosition = {0, -1.5f, 4};
        // Follows first children down from Bone0, which yields the bones in chain order, as Pose
        // needs for its phases.
        for (GameObject* at = tube->Find("Bone0"); at;
             at = at->children().empty() ? nullptr : at->children()[0].get())
            bones.push_back(at->transform());

        auto camera = std::make_unique<GameObject>("Main Camera");
        auto* cam = camera->AddComponent<Camera>();
        cam->backgroundTexture = "camera";
        scene->AddRoot(std::move(camera));
        auto sun = std::make_unique<GameObject>("Sun");
        sun->transform()->localRotation = Transform::Euler(30, 20, 0);
        auto* light = sun->AddComponent<Light>();
        light->type = Light::Type::Directional;
        scene->AddRoot(std::move(sun));
    }

    // Sets each rotation afresh from t, so nothing builds up from frame to frame. Since a bone
    // turns relative to its parent, the angles add up along the chain.
    void Pose(float t) {
        for (size_t i = 0; i < bones.size(); ++i)
            bones[i]->localRotation = Transform::Euler(0, 0, Sway(int(i), t));
    }
};

// Built at the first call and kept until the process ends. The library may call a benchmark
// function several times to settle its iteration count, and the setup is then paid once, outside
// the timed loops.
Story& TheStory() {
    static Story story;
    return story;
}

// kIsRate divides the count by the measured time, which is wall time here through UseRealTime: 120
// frames in 2 s give 60.
void Fps(benchmark::State& state) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SkinnedStoryFrame_Renderer(benchmark::State& state) {
    Story& s = TheStory();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const UiDrawList noInterface;
    float t = 0;
    for (auto _ : state) {
        // Time advances by a fixed step per iteration, not by the clock, so a slow machine draws
        // the same sequence of poses as a fast one.
        s.Pose(t += 1.f / 60);
        WorldDrawListBuilder::Build(s.scene, kWidth, kHeight, s.list);
        s.renderer->Draw(s.list, noInterface);
        glFinish();
    }
    state.counters["draw_calls"] = s.renderer->drawCalls();
    state.counters["triangles"] = double(s.model->meshes[0].primitives[0].mesh->indices.size() / 3);
    Fps(state);
}
// Wall time is what counts: a software rasteriser draws on threads of its own, which the calling
// thread's CPU time would leave out.
BENCHMARK(BM_SkinnedStoryFrame_Renderer)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// Only the first two joints and weights are read, because Tube fills no more; a mesh with four per
// vertex would need z and w as well. The normal can go through mat3(skin) because the bones only
// turn and move, never scale.
const char* kBareVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aJoints;
layout(location = 4) in vec4 aWeights;
uniform mat4 uViewProjection;
uniform mat4 uJoints[16];
out vec3 vNormal;
out vec2 vUv;
void main() {
    mat4 skin = aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)];
    vNormal = mat3(skin) * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * (skin * vec4(aPosition, 1.0));
})";
// uLightDirection points the way the light travels, hence the minus sign. A face turned away keeps
// 0.2 of its colour. The normal is normalised again because interpolation shortens it.
const char* kBareFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(uTexture, vUv);
    float facing = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    fragColor = vec4(albedo.rgb * (0.2 + facing), albedo.a);
})";
void BM_SkinnedStoryFrame_BareDraw(benchmark::State& state) {
    Story& s = TheStory();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    ShaderProgram model;
    bench::FullScreenQuad picture;
    std::string error;
    if (!model.Build("bare.vert", kBareVertex, "bare.frag", kBareFragment, true, error) ||
        !picture.Open(kWidth, kHeight, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const Mesh& mesh = *s.model->meshes[0].primitives[0].mesh;
    // One interleaved record of 56 bytes: 32 of position, normal and uv, 8 of joints, 16 of
    // weights. The attribute offsets below are taken from it.
    struct Vertex {
        float position[3], normal[3], uv[2];
        uint16_t joints[4];
        float weights[4];
    };
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        for (int k = 0; k < 3; ++k)
            v.position[k] = mesh.positions[i][k], v.normal[k] = mesh.normals[i][k];
        v.uv[0] = mesh.uvs[i].x, v.uv[1] = mesh.uvs[i].y;
        for (int k = 0; k < 4; ++k)
            v.joints[k] = mesh.joints[i][k], v.weights[k] = mesh.weights[i][k];
    }
    GLuint vao, buffers[2];
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, buffers);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be made while vao is bound; the draw
    // then needs only vao. The indices are 32-bit, matching GL_UNSIGNED_INT in glDrawElements.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * 4), mesh.indices.data(),
                 GL_STATIC_DRAW);
    auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        // The call ties the attribute to the buffer now bound to GL_ARRAY_BUFFER. GL_FALSE leaves
        // the joints unscaled, so bone 15 reaches the shader as 15.0 and can index uJoints.
        glVertexAttribPointer(index, size, type, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(3, 4, GL_UNSIGNED_SHORT, offsetof(Vertex, joints));
    attribute(4, 4, GL_FLOAT, offsetof(Vertex, weights));
    glBindVertexArray(0);
    // The model's picture, decoded and uploaded once.
    RgbaImage hills;
    s.decoder.Decode(*s.model->images[0], hills, error);
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, hills.width, hills.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, hills.pixels.data());
    // Only level 0 is uploaded; GL's default minifying filter expects mipmaps, and the texture
    // would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The scene looks along +z and GL along -z, so z is mirrored: the tube at 4 lands at -4, in
    // front of the eye. The mirror also reverses the triangles' winding.
    const glm::mat4 viewProjection =
        glm::perspective(glm::radians(60.f), float(kWidth) / kHeight, 0.3f, 1000.f) *
        glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    const glm::vec3 light = glm::normalize(glm::vec3(0.3f, -0.5f, 0.8f));
    const glm::mat4 place = glm::translate(glm::mat4(1), glm::vec3(0, -1.5f, 4));
    std::vector<glm::mat4> joints(kBones);
    s.renderer->Draw(WorldDrawList{}, UiDrawList{});  // the screen bound
    float t = 0;
    for (auto _ : state) {
        t += 1.f / 60;
        // Starts from the tube's place, so the joint matrices lead straight to world space and the
        // shader needs no model matrix. Each pass multiplies on the parent's result, so the bones
        // must be taken from the root up.
        glm::mat4 world = place;
        for (int i = 0; i < kBones; ++i) {
            world = world * glm::translate(glm::mat4(1), glm::vec3(0, i == 0 ? 0 : kSegment, 0)) *
                    glm::mat4_cast(GlmMath::ToGlm(Transform::Euler(0, 0, Sway(i, t))));
            joints[size_t(i)] =
                world * glm::translate(glm::mat4(1), glm::vec3(0, -kSegment * float(i), 0));
        }
        // The colour needs no clear, as the picture covers the whole screen. With the depth test
        // off the picture writes no depth either, so the model meets a clean depth buffer. These
        // states are set again each frame because the model's pass leaves depth test and culling
        // on.
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        // uTexture is never set and so keeps its default, unit 0; the tube's texture has to be
        // bound there.
        glActiveTexture(GL_TEXTURE0);
        picture.Draw(false);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        // Clockwise is the front because of the mirrored z in viewProjection; with GL's default
        // the tube would show its inside.
        glFrontFace(GL_CW);
        glUseProgram(model.id());
        glUniformMatrix4fv(model.Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        glUniformMatrix4fv(model.Uniform("uJoints"), kBones, GL_FALSE, glm::value_ptr(joints[0]));
        glUniform3fv(model.Uniform("uLightDirection"), 1, glm::value_ptr(light));
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindVertexArray(vao);
        glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        glFinish();
    }
    // The context outlives this run and is shared with the other benchmark, so the depth test and
    // culling switched on in the loop are switched off again.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(2, buffers);
    glDeleteTextures(1, &texture);
    Fps(state);
}
BENCHMARK(BM_SkinnedStoryFrame_BareDraw)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
