#pragma once
#include <nlohmann/json.hpp>

#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Result.h"
#include "platform/engine/core/SceneContext.h"

namespace wl {

// Reads one field value from its scene-file form. Specialised per field type; a value of the
// wrong shape is reported through the context and leaves the field as it was.
template <class V, class Enable = void>
struct FieldCodec;

namespace codec {
void BadValue(SceneContext& ctx, const std::string& field, const char* expected,
              const nlohmann::json& j);
bool ReadFloats(const nlohmann::json& j, float* out, size_t n);
// {"ref": "path"} or "path", resolved among the objects being built; null gives nullptr.
Result<GameObject*> ReadObjectRef(const nlohmann::json& j, const SceneContext& ctx,
                                  const std::string& field);
// The same, with a failure reported through the context as nullptr.
GameObject* ObjectRefOrNull(const nlohmann::json& j, SceneContext& ctx, const std::string& field);
}  // namespace codec

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static void Read(V& out, const nlohmann::json& j, SceneContext& ctx, const std::string& f) {
        if (!j.is_number()) return codec::BadValue(ctx, f, "a number", j);
        out = j.get<V>();
    }
};

template <>
struct FieldCodec<bool> {
    static void Read(bool& out, const nlohmann::json& j, SceneContext& ctx, const std::string& f) {
        if (j.is_boolean()) out = j.get<bool>();
        else if (j.is_number_integer()) out = j.get<int>() != 0;
        else codec::BadValue(ctx, f, "a boolean", j);
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void Read(V& out, const nlohmann::json& j, SceneContext& ctx, const std::string& f) {
        if (!j.is_number_integer()) return codec::BadValue(ctx, f, "an integer", j);
        out = static_cast<V>(j.get<int>());
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& out, const nlohmann::json& j, SceneContext& ctx,
                     const std::string& f) {
        if (!j.is_string()) return codec::BadValue(ctx, f, "a text", j);
        out = j.get<std::string>();
    }
};

#define WL_FLOAT_CODEC(Type, N, Expected)                                                   \
    template <>                                                                             \
    struct FieldCodec<Type> {                                                               \
        static void Read(Type& out, const nlohmann::json& j, SceneContext& ctx,             \
                         const std::string& f) {                                            \
            float v[N];                                                                     \
            if (!codec::ReadFloats(j, v, N)) return codec::BadValue(ctx, f, Expected, j);   \
            std::memcpy(&out, v, sizeof(v));                                                \
        }                                                                                   \
    };
}  // namespace wl

#include <cstring>

namespace wl {
WL_FLOAT_CODEC(Vector2, 2, "[x, y]")
WL_FLOAT_CODEC(Vector3, 3, "[x, y, z]")
WL_FLOAT_CODEC(Quaternion, 4, "[x, y, z, w]")
// Matrices as glTF stores them: 16 numbers, column by column.
WL_FLOAT_CODEC(glm::mat4, 16, "16 numbers, column by column")
#undef WL_FLOAT_CODEC

// Colours are [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void Read(Color& out, const nlohmann::json& j, SceneContext& ctx, const std::string& f);
};

template <>
struct FieldCodec<Handle<GameObject>> {
    static void Read(Handle<GameObject>& out, const nlohmann::json& j, SceneContext& ctx,
                     const std::string& f) {
        ctx.Defer([&out, j, &ctx, f] { out = Resolve(j, ctx, f); });
    }
    static GameObject* Resolve(const nlohmann::json& j, SceneContext& ctx, const std::string& f) {
        return codec::ObjectRefOrNull(j, ctx, f);
    }
};

// A component reference names its object; the component is the first of the field's type there.
template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(Handle<T>& out, const nlohmann::json& j, SceneContext& ctx,
                     const std::string& f) {
        ctx.Defer([&out, j, &ctx, f] { out = Resolve(j, ctx, f); });
    }
    static T* Resolve(const nlohmann::json& j, SceneContext& ctx, const std::string& f) {
        GameObject* go = codec::ObjectRefOrNull(j, ctx, f);
        if (!go) return nullptr;
        T* c = go->GetComponent<T>();
        if (!c) ctx.Error("field '" + f + "': object '" + go->Path() + "' has no " + T::kTypeName);
        return c;
    }
};

// References are resolved after every field is set; by then the list may have been set
// again, so each one finds its element by index instead of holding on to it.
template <class T>
struct FieldCodec<std::vector<Handle<T>>> {
    static void Read(std::vector<Handle<T>>& out, const nlohmann::json& j, SceneContext& ctx,
                     const std::string& f) {
        if (!j.is_array()) return codec::BadValue(ctx, f, "an array", j);
        out.assign(j.size(), nullptr);
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.Defer([&out, i, e = j[i], &ctx, name = f + "[" + std::to_string(i) + "]"] {
                T* resolved = FieldCodec<Handle<T>>::Resolve(e, ctx, name);
                if (i < out.size()) out[i] = resolved;
            });
        }
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(std::vector<V>& out, const nlohmann::json& j, SceneContext& ctx,
                     const std::string& f) {
        if (!j.is_array()) return codec::BadValue(ctx, f, "an array", j);
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            FieldCodec<V>::Read(out[i], j[i], ctx, f + "[" + std::to_string(i) + "]");
    }
};

// Resources (pictures, clips) are named by their path under assets/.
template <class R>
struct FieldCodec<std::shared_ptr<R>> {
    static void Read(std::shared_ptr<R>& out, const nlohmann::json& j, SceneContext& ctx,
                     const std::string& f) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) return codec::BadValue(ctx, f, "a resource path", j);
        out = R::LoadResource(j.get<std::string>());
        if (!out) ctx.Error("field '" + f + "': resource '" + j.get<std::string>() + "' not found");
    }
};

}  // namespace wl
