#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/render/GlFramebuffer.h"
#include "platform/desktop/render/GlShadowMap.h"
#include "platform/desktop/render/ShaderLibrary.h"
#include "platform/engine/world/WorldDrawList.h"

namespace wl {

class GlMeshCache;
class GlTextureCache;
class Material;

// Executes the world pass: each view into its target (a render target by name, which later
// views and the interface then sample, or the screen): clear, the backdrop picture, the items
// in their given order with their materials' shaders (skinned items through their skinned
// programs, bent on the GPU), properties and render state under the scene's light, then the
// view's colour grading. Shadow catchers get a shadow map of what stands in the light.
class GlWorldPass {
public:
    GlWorldPass(const ShaderLibrary& shaders, GlTextureCache& textures, GlMeshCache& meshes)
        : shaders_(shaders), textures_(textures), meshes_(meshes) {}

    // Screen views draw into `screen` (bound afterwards).
    void Draw(const WorldDrawList& list, GlFramebuffer& screen);
    // Whether the first view drawn on the screen paints all of it (clears or covers its colour
    // and clears its depth), so nothing needs clearing before the pass.
    bool PaintsScreen(const WorldDrawList& list);
    int drawCalls() const { return drawCalls_; }

private:
    void DrawView(const WorldDrawList::View& view, const WorldDrawList::Lighting& lighting,
                  GlFramebuffer& into);
    // Whether the view's backdrop picture is there to draw (and so covers the view).
    bool Covered(const WorldDrawList::View& view);
    void Backdrop(const WorldDrawList::View& view);
    bool Shadows(const WorldDrawList::View& view, const WorldDrawList::Lighting& lighting);
    void DrawItems(const WorldDrawList::View& view, const WorldDrawList::Lighting& lighting);
    void BindMaterial(const ShaderLibrary::Shader& shader, const ShaderProgram& program,
                      const Material& material);
    // The shader's program for the item: its skinned one for a skinned item; null (logged once
    // per shader) when the shader has none.
    const ShaderProgram* ProgramFor(const ShaderLibrary::Shader& shader,
                                    const WorldDrawList::Item& item);
    void Grade(const WorldDrawList::View& view, GlFramebuffer& into);
    GlFramebuffer& Target(const WorldDrawList::View& view, GlFramebuffer& screen);

    const ShaderLibrary& shaders_;
    GlTextureCache& textures_;
    GlMeshCache& meshes_;
    std::map<std::string, std::unique_ptr<GlFramebuffer>> targets_;
    GlFramebuffer scratch_;  // a copy of the view that grading reads
    GlShadowMap shadowMap_;
    bool hasShadows_ = false;
    std::set<std::string> missing_;      // shader names already reported
    std::set<std::string> unskinnable_;  // shaders without a skinned program, reported
    std::vector<float> jointRows_;
    int drawCalls_ = 0;
};

}  // namespace wl
