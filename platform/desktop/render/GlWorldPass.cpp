/*
 * Renders the world draw list one view after another. DrawView makes the shadow map first, then
 * binds and clears the target, and draws the backdrop, the items and the colour grading in that
 * order. Target registers off-screen results with the texture cache under their names, so a view
 * that samples another must come after it in the list. The shadow and item passes share ProgramFor
 * to choose between plain and skinned programs, and hasShadows_ carries the outcome of the first
 * to the second.
 */
#include "platform/desktop/render/GlWorldPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "platform/desktop/render/GlMeshCache.h"
#include "platform/desktop/render/GlTextureCache.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/world/Material.h"
#include "platform/engine/world/Mesh.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"

namespace wl {

namespace {

// A material with this shader makes Shadows build a map for its view, and its own items are left
// out of the casters.
constexpr const char* kCatcher = "Custom/ARShadow";

// Sets each piece of state both ways, on or off, so nothing from the previous material leaks into
// this one.
void SetState(const Material& m) {
    if (m.blend == Material::Blend::Opaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Alpha blending keeps an opaque target opaque. The other mode adds light and leaves the
        // target's alpha as it was.
        if (m.blend == Material::Blend::Alpha)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
    if (m.cull == Material::Cull::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(m.cull == Material::Cull::Back ? GL_BACK : GL_FRONT);
    }
    glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
    if (m.depthTest) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so the same geometry can be drawn again over itself with another
        // material.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    const GLboolean c = m.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(c, c, c, c);
}

// The program must be in use. `v` needs as many floats as the uniform has components; BindMaterial
// passes four, the most that is read. Uniforms of other sizes are left untouched.
void SetVector(const ShaderProgram::Active& u, const float* v) {
    switch (u.components()) {
        case 1:
            glUniform1fv(u.location, 1, v);
            break;
        case 2:
            glUniform2fv(u.location, 1, v);
            break;
        case 3:
            glUniform3fv(u.location, 1, v);
            break;
        case 4:
            glUniform4fv(u.location, 1, v);
            break;
        default:
            break;
    }
}

// Engine-set uniforms start with 'u'; material properties do not.
bool EngineUniform(const std::string& name) { return !name.empty() && name[0] == 'u'; }

// Widens lo and hi to take in the item's world-space box, so the caller must start them as an
// inside-out box. All eight corners are transformed because after a rotation any of them may be
// the outermost.
void Corners(const WorldDrawList::Item& item, glm::vec3& lo, glm::vec3& hi) {
    glm::vec3 a, b;
    SkinnedMeshRenderer::Bounds(*item.mesh, item.joints, a, b);
    const glm::mat4& model = item.model;
    // The bits of i pick the low or high side per axis: i = 5 takes b.x, a.y and b.z.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 p((i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z);
        glm::vec3 w = glm::vec3(model * glm::vec4(p, 1));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
}

// Joint matrices as the skinned vertex stage takes them: the three rows of each, which is all an
// affine matrix has.
void SetJoints(const ShaderProgram& p, const std::vector<glm::mat4>& joints,
               std::vector<float>& rows) {
    // Twelve floats per joint. glm indexes by column first, so [c][r] turns the columns into rows:
    // joint 2, row 1, column 3 (its y translation) lands at 2 * 12 + 4 + 3 = 31. The caller passes
    // the same vector each time to reuse its storage.
    rows.resize(joints.size() * 12);
    for (size_t j = 0; j < joints.size(); ++j)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) rows[j * 12 + r * 4 + c] = joints[j][c][r];
    glUniform4fv(p.Uniform("uJointRows"), static_cast<GLsizei>(joints.size() * 3), rows.data());
}

}  // namespace

// An item without joints takes the plain program. A skinned one needs a skinned program, a mesh
// with skin data and no more joints than kMaxBones; failing any of these gives null, and both
// callers then skip the item.
const ShaderProgram* GlWorldPass::ProgramFor(const ShaderLibrary::Shader& shader,
                                             const WorldDrawList::Item& item) {
    if (item.joints.empty()) return &shader.program;
    if (shader.skinned && meshes_.Get(item.mesh).skinned() &&
        item.joints.size() <= static_cast<size_t>(SkinnedMeshRenderer::kMaxBones))
        return shader.skinned.get();
    // insert reports true only for a new name, which keeps the warning from repeating every frame.
    if (unskinnable_.insert(shader.name).second)
        Log::Warning("Shader {0} cannot draw skinned meshes (they are not drawn)", shader.name);
    return nullptr;
}

void GlWorldPass::Draw(const WorldDrawList& list, GlFramebuffer& screen) {
    drawCalls_ = 0;
    glFrontFace(GL_CW);  // the engine's front faces wind clockwise
    for (const auto& view : list.views) DrawView(view, list.lighting, Target(view, screen));
    // Materials leave their own state behind. The masks matter most, since a later clear obeys
    // them: a last material without depth writes would keep depth from being cleared.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    screen.Bind();
}

// The first view without a named target decides; later screen views draw over it. A list with no
// screen view gives false.
bool GlWorldPass::PaintsScreen(const WorldDrawList& list) {
    for (const auto& view : list.views)
        if (view.target.empty()) return view.clearDepth && (view.clearColor || Covered(view));
    return false;
}

// Creates a named target on first use and again when the view's size changes. The texture cache is
// told only then, as the texture and its size stay the same in between. Sizes are raised to at
// least 1, because an empty texture cannot be rendered to.
GlFramebuffer& GlWorldPass::Target(const WorldDrawList::View& view, GlFramebuffer& screen) {
    if (view.target.empty()) return screen;
    auto& slot = targets_[view.target];
    if (!slot) slot = std::make_unique<GlFramebuffer>();
    const int w = std::max(1, view.width), h = std::max(1, view.height);
    if (slot->width() != w || slot->height() != h) {
        slot->Create(w, h);
        textures_.SetTarget(view.target, slot->texture(), w, h);
    }
    return *slot;
}

void GlWorldPass::DrawView(const WorldDrawList::View& view, const WorldDrawList::Lighting& lighting,
                           GlFramebuffer& into) {
    // Done before the target is bound, since shadow drawing needs a target and render state of its
    // own.
    hasShadows_ = Shadows(view, lighting);
    into.Bind();
    // Clearing obeys the scissor box and the write masks, so all of them are opened first.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearDepthf(1);
    glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
    // An opaque backdrop covers the whole view: clearing its colour first would be wasted.
    const bool backdrop = Covered(view);
    const GLbitfield clear = (view.clearColor && !backdrop ? GL_COLOR_BUFFER_BIT : 0) |
                             (view.clearDepth ? GL_DEPTH_BUFFER_BIT : 0);
    if (clear) glClear(clear);
    // Drawn with the depth test off, which also stops depth writes, so the cleared depth stays
    // intact for the items.
    if (backdrop) Backdrop(view);
    DrawItems(view, lighting);
    // A blend of zero or less skips the copy and the full-screen draw altogether.
    if (!view.grading.lut.empty() && view.grading.size > 1 && view.grading.blend > 0)
        Grade(view, into);
}

// Must agree with the early return in Backdrop. DrawView skips the colour clear on this answer, so
// a yes here without a picture drawn there would leave old pixels showing.
bool GlWorldPass::Covered(const WorldDrawList::View& view) {
    if (view.backdrop.empty() || !shaders_.Find("Hidden/Backdrop")) return false;
    const GlTextureCache::Resolved picture = textures_.Resolve(view.backdrop);
    return picture.id && picture.width > 0 && picture.height > 0;
}

void GlWorldPass::Backdrop(const WorldDrawList::View& view) {
    const ShaderLibrary::Shader* shader = shaders_.Find("Hidden/Backdrop");
    GlTextureCache::Resolved picture = textures_.Resolve(view.backdrop);
    if (!shader || !picture.id || picture.width <= 0 || picture.height <= 0) return;
    const ShaderProgram& p = shader->program;
    glUseProgram(p.id());
    // Cover the view: the picture's longer side (relative to the view) is cropped.
    const float viewAspect =
        static_cast<float>(std::max(1, view.width)) / static_cast<float>(std::max(1, view.height));
    const float pictureAspect = static_cast<float>(picture.width) / picture.height;
    // Shrinks the sampled range on one axis and leaves the other at 1. A 1600 by 900 view (1.78)
    // with a square picture gives scales of 1 and 0.5625: the full width and about 56% of the
    // height.
    glUniform2f(p.Uniform("uUvScale"), std::min(1.f, viewAspect / pictureAspect),
                std::min(1.f, pictureAspect / viewAspect));
    glUniform1i(p.Uniform("uFlipV"), picture.bottomUp);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.id);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

// Returns whether a map was drawn for this view. Without light, a catcher, the depth shader or a
// successful Begin there is none, and DrawItems passes that on to the shaders.
bool GlWorldPass::Shadows(const WorldDrawList::View& view,
                          const WorldDrawList::Lighting& lighting) {
    if (lighting.intensity <= 0) return false;
    bool catcher = false;
    // Starts inside out, so the first corner replaces both ends.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const auto& item : view.items) {
        if (!item.mesh || !item.material) continue;
        catcher = catcher || item.material->shader == kCatcher;
        // The box takes in the catchers too, although they cast nothing, so that it also spans the
        // surfaces shadows fall on.
        Corners(item, lo, hi);
    }
    const ShaderLibrary::Shader* depth = shaders_.Find("Hidden/ShadowDepth");
    if (!catcher || !depth || !shadowMap_.Begin(lighting.direction, lo, hi)) return false;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Both sides of a surface cast, so thin one-sided meshes throw a shadow whichever way they
    // face the light.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, more on steep slopes, so lit surfaces
    // do not shadow themselves through rounding.
    glPolygonOffset(2, 4);
    // What casts: everything drawn in colour and opaque, but the catchers themselves.
    const ShaderProgram* current = nullptr;
    for (const auto& item : view.items) {
        if (!item.mesh || !item.material) continue;
        const Material& m = *item.material;
        if (m.shader == kCatcher || !m.colorWrite || m.transparent()) continue;
        const ShaderProgram* p = ProgramFor(*depth, item);
        if (!p) continue;
        // Plain and skinned programs keep separate uniform values, so the light's matrix is set
        // again at each switch.
        if (p != current) {
            current = p;
            glUseProgram(p->id());
            glUniformMatrix4fv(p->Uniform("uViewProjection"), 1, GL_FALSE,
                               glm::value_ptr(shadowMap_.lightViewProjection()));
        }
        if (!item.joints.empty()) SetJoints(*p, item.joints, jointRows_);
        glUniformMatrix4fv(p->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
        meshes_.Get(item.mesh).Draw();
        ++drawCalls_;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

// Fills the uniforms of `program`, which must be in use. The value comes from the material, else
// from the shader's defaults, else it is zero. Shader and program are passed apart because a
// skinned program uses the same shader's defaults.
void GlWorldPass::BindMaterial(const ShaderLibrary::Shader& shader, const ShaderProgram& program,
                               const Material& material) {
    // Own render targets run bottom up: v is turned over through the main texture's tiling.
    const bool flipMain = textures_.Resolve(material.mainTexture()).bottomUp;
    for (const ShaderProgram::Active& u : program.uniforms()) {
        // DrawItems sets these; going on would overwrite them with defaults or zeros.
        if (EngineUniform(u.name)) continue;
        if (u.unit >= 0) {
            GlTextureCache::Resolved t = textures_.Resolve(material.GetTexture(u.name));
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
            // White takes the place of an unresolved texture, so the unit does not keep the
            // previous material's picture.
            glBindTexture(GL_TEXTURE_2D, t.id ? t.id : textures_.white());
            continue;
        }
        float value[4] = {0, 0, 0, 0};
        auto it = material.properties().find(u.name);
        if (it != material.properties().end()) {
            // A float fills only the first component; the others stay zero.
            if (auto* f = std::get_if<float>(&it->second)) {
                value[0] = *f;
            } else if (auto* v = std::get_if<glm::vec4>(&it->second)) {
                std::copy_n(glm::value_ptr(*v), 4, value);
            } else if (auto* c = std::get_if<Color>(&it->second)) {
                value[0] = c->r, value[1] = c->g, value[2] = c->b, value[3] = c->a;
            }
        } else {
            for (const auto& d : shader.defaults)
                if (d.name == u.name) std::copy(d.value.begin(), d.value.end(), value);
        }
        // With v' = v * y + w, turning over means 1 - v' = v * -y + (1 - w). Tiling 1 and offset 0
        // become -1 and 1, so v 0.25 samples 0.75.
        if (flipMain && u.name == "_MainTex_ST") {
            value[1] = -value[1];
            value[3] = 1 - value[3];
        }
        SetVector(u, value);
    }
}

// Draws the items in list order, which blending depends on. Program and material are remembered
// between items, so a run sharing them sets only its matrices and joints.
void GlWorldPass::DrawItems(const WorldDrawList::View& view,
                            const WorldDrawList::Lighting& lighting) {
    const glm::mat4 viewProjection = view.projection * view.view;
    const glm::vec3 light =
        glm::vec3(lighting.color.r, lighting.color.g, lighting.color.b) * lighting.intensity;
    const ShaderProgram* current = nullptr;
    const Material* bound = nullptr;
    for (const auto& item : view.items) {
        if (!item.mesh || !item.material || item.mesh->indices.empty()) continue;
        const Material& m = *item.material;
        const ShaderLibrary::Shader* shader = shaders_.Find(m.shader);
        if (!shader) {
            // Remembers the name so a missing shader is reported once, not every frame.
            if (missing_.insert(m.shader).second)
                Log::Warning("Shader not found: {0} (its meshes are not drawn)", m.shader);
            continue;
        }
        const ShaderProgram* program = ProgramFor(*shader, item);
        if (!program) continue;
        const ShaderProgram& p = *program;
        if (program != current) {
            current = program;
            // The new program has its own uniforms, so even an unchanged material must be bound
            // again.
            bound = nullptr;
            glUseProgram(p.id());
            glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE,
                               glm::value_ptr(viewProjection));
            glUniform3fv(p.Uniform("uLightDirection"), 1, glm::value_ptr(lighting.direction));
            glUniform3fv(p.Uniform("uLightColor"), 1, glm::value_ptr(light));
            glUniform3f(p.Uniform("uAmbient"), lighting.ambient.r, lighting.ambient.g,
                        lighting.ambient.b);
            // A location of -1 means the program takes no shadows.
            if (p.Uniform("uShadowMatrix") >= 0) {
                glUniformMatrix4fv(p.Uniform("uShadowMatrix"), 1, GL_FALSE,
                                   glm::value_ptr(shadowMap_.textureMatrix()));
                // Says whether the map belongs to this view; the texture is bound either way and
                // may hold an earlier view's depth.
                glUniform1i(p.Uniform("uHasShadowMap"), hasShadows_);
                glUniform2f(p.Uniform("uShadowTexel"), 1.f / GlShadowMap::kSize,
                            1.f / GlShadowMap::kSize);
                for (const auto& u : p.uniforms())
                    if (u.name == "uShadowMap") {
                        // The sampler's name starts with 'u', so BindMaterial leaves this unit
                        // alone and the binding lasts until the program changes.
                        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
                        glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
                    }
            }
        }
        // Compared by address: two equal but separate materials are still bound one after the
        // other.
        if (&m != bound) {
            BindMaterial(*shader, p, m);
            SetState(m);
            bound = &m;
        }
        if (!item.joints.empty()) SetJoints(p, item.joints, jointRows_);
        glUniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
        // Keeps normals perpendicular to the surface under uneven scaling: where x is stretched by
        // 2, the normal's x is multiplied by 0.5. A model matrix scaled to zero on an axis has no
        // inverse.
        const glm::mat3 normal = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix3fv(p.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normal));
        meshes_.Get(item.mesh).Draw();
        ++drawCalls_;
    }
}

void GlWorldPass::Grade(const WorldDrawList::View& view, GlFramebuffer& into) {
    const ShaderLibrary::Shader* shader = shaders_.Find("Hidden/ColorGrading");
    GlTextureCache::Resolved lut = textures_.Resolve(view.grading.lut);
    // Without the shader or the table the view simply stays ungraded.
    if (!shader || !lut.id) return;
    // One copy serves all views and is made anew whenever the size differs from the last graded
    // one.
    if (scratch_.width() != into.width() || scratch_.height() != into.height())
        scratch_.Create(into.width(), into.height());
    // Grading reads the view while writing it: through a copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, into.fbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch_.fbo());
    glBlitFramebuffer(0, 0, into.width(), into.height(), 0, 0, into.width(), into.height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The blit left the copy as the draw target, so the view has to be bound again before drawing.
    into.Bind();
    const ShaderProgram& p = shader->program;
    glUseProgram(p.id());
    for (const auto& u : p.uniforms()) {
        if (u.unit < 0) continue;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
        // Every sampler other than uLut reads the copy of the view.
        glBindTexture(GL_TEXTURE_2D, u.name == "uLut" ? lut.id : scratch_.texture());
    }
    glUniform1f(p.Uniform("uLutSize"), static_cast<float>(view.grading.size));
    glUniform1f(p.Uniform("uBlend"), std::clamp(view.grading.blend, 0.f, 1.f));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The last material may have turned colour writes off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

}  // namespace wl
