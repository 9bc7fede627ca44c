#pragma once
#include <string_view>

namespace wl {

class Material;

// The app's shaders and the state a material takes when it switches to one. Each name is a
// shader under assets/shaders (<name>.vert, <name>.frag); a name not in the table keeps the
// material's state.
//   "Unlit/Texture"          _MainTex × _Color, opaque                        queue 2000
//   "Unlit/Transparent"      _MainTex × _Color, alpha blended, no depth write queue 3000
//   "Legacy Shaders/Diffuse" _MainTex × _Color × (ambient + directional light) queue 2000
//   "DepthMask"              depth only, no colour: hides what is behind it   queue 1990
//   "Custom/ARShadow"        shadow catcher: _Color where light is blocked,
//                            alpha blended over the camera picture            queue 2450
//   "Custom/EmisOp"          _EmisMap unlit, alpha × _OpacityValue (fading out) queue 3000
//   "Legacy Shaders/Self-Illumin/Diffuse"  Diffuse, glowing by _Illum's alpha   queue 2000
//   "Hidden/ColorGrading"    the post pass (WorldDrawList::Grading)
class ShaderTable {
public:
    static constexpr std::string_view kPostPass = "Hidden/ColorGrading";

    // Applies the named shader's state to m; false when the table does not know it.
    static bool Apply(std::string_view shader, Material& m);
    // A relative path of plain names (letters, digits, space, '_', '-', '.') joined by '/',
    // no part empty, "." or "..": safe to look up under the shader folder.
    static bool IsSafeName(std::string_view shader);
};

}  // namespace wl
