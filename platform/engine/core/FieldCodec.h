#pragma once
#include <nlohmann/json.hpp>

#include <glm/mat4x4.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/AssetSource.h"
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
void BadValue(SceneContext& ctx, const std::string& field, const std::string& expected,
              const nlohmann::json& j);
// The JSON number as V when it is one exactly: an integer type takes only whole numbers in
// its range, a floating type only finite numbers in its range. Nothing is truncated or wraps.
template <class V>
bool ReadNumber(const nlohmann::json& j, V& out);
// "a number" or "an integer from -2147483648 to 2147483647", for messages.
template <class V>
std::string NumberKind();
bool ReadFloats(const nlohmann::json& j, float* out, size_t n);
// {"ref": "path"} or "path", resolved among the objects being built; null gives nullptr.
Result<GameObject*> ReadObjectRef(const nlohmann::json& j, const SceneContext& ctx,
                                  const std::string& field);
// The same, with a failure reported through the context as nullptr.
GameObject* ObjectRefOrNull(const nlohmann::json& j, SceneContext& ctx, const std::string& field);

template <class V>
bool ReadNumber(const nlohmann::json& j, V& out) {
    static_assert(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>);
    if (!j.is_number()) return false;
    if constexpr (std::is_floating_point_v<V>) {
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<V>::max()))
            return false;
        out = static_cast<V>(d);
        return true;
    } else {
        if (j.is_number_unsigned()) {
            const uint64_t u = j.get<uint64_t>();
            if (!std::in_range<V>(u)) return false;
            out = static_cast<V>(u);
            return true;
        }
        if (j.is_number_integer()) {
            const int64_t i = j.get<int64_t>();
            if (!std::in_range<V>(i)) return false;
            out = static_cast<V>(i);
            return true;
        }
        // A float that is a whole number (2.0) is the integer it names; 2.5 is not one.
        const double d = j.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) return false;
        constexpr double kTwo63 = 9223372036854775808.0;
        if (d >= 0 && d < 2 * kTwo63 && std::is_unsigned_v<V>) {
            const auto u = static_cast<uint64_t>(d);
            if (!std::in_range<V>(u)) return false;
            out = static_cast<V>(u);
            return true;
        }
        if (d < -kTwo63 || d >= kTwo63) return false;
        const auto i = static_cast<int64_t>(d);
        if (!std::in_range<V>(i)) return false;
        out = static_cast<V>(i);
        return true;
    }
}

template <class V>
std::string NumberKind() {
    if constexpr (std::is_floating_point_v<V>) {
        return "a number";
    } else {
        using Wide = std::conditional_t<std::is_signed_v<V>, long long, unsigned long long>;
        return "an integer from " +
               std::to_string(static_cast<Wide>(std::numeric_limits<V>::min())) + " to " +
               std::to_string(static_cast<Wide>(std::numeric_limits<V>::max()));
    }
}

}  // namespace codec

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> && !std::is_same_v<V, bool>>> {
    static void Read(V& out, const nlohmann::json& j, SceneContext& ctx, const std::string& f) {
        V v{};
        if (!codec::ReadNumber(j, v)) return codec::BadValue(ctx, f, codec::NumberKind<V>(), j);
        out = v;
    }
};

// true or false; 0 and 1 stand for them (older scene files), no other number does.
template <>
struct FieldCodec<bool> {
    static void Read(bool& out, const nlohmann::json& j, SceneContext& ctx, const std::string& f) {
        int i = 0;
        if (j.is_boolean())
            out = j.get<bool>();
        else if (j.is_number() && codec::ReadNumber(j, i) && (i == 0 || i == 1))
            out = i == 1;
        else
            codec::BadValue(ctx, f, "a boolean", j);
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void Read(V& out, const nlohmann::json& j, SceneContext& ctx, const std::string& f) {
        using U = std::underlying_type_t<V>;
        U v{};
        if (!codec::ReadNumber(j, v)) return codec::BadValue(ctx, f, codec::NumberKind<U>(), j);
        out = static_cast<V>(v);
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

#define WL_FLOAT_CODEC(Type, N, Expected)                                                 \
    template <>                                                                           \
    struct FieldCodec<Type> {                                                             \
        static void Read(Type& out, const nlohmann::json& j, SceneContext& ctx,           \
                         const std::string& f) {                                          \
            float v[N];                                                                   \
            if (!codec::ReadFloats(j, v, N)) return codec::BadValue(ctx, f, Expected, j); \
            std::memcpy(&out, v, sizeof(v));                                              \
        }                                                                                 \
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

// Colours are [r, g, b, a] or [r, g, b] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA" with
// hexadecimal digits only.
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

// Resources (pictures, clips) are named by their path under assets/; while a bundle is built,
// by a name in the bundle first (its media entry or named asset), then under assets/.
template <class R>
struct FieldCodec<std::shared_ptr<R>> {
    static void Read(std::shared_ptr<R>& out, const nlohmann::json& j, SceneContext& ctx,
                     const std::string& f) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) return codec::BadValue(ctx, f, "a resource path", j);
        const std::string name = j.get<std::string>();
        if (AssetSource* assets = ctx.assets()) {
            std::string error;
            auto found = assets->Get(R::kResourceKind, name, Maker(), error);
            if (!error.empty()) return ctx.Error("field '" + f + "': " + error);
            if (found) {
                out = std::static_pointer_cast<R>(std::move(found));
                return;
            }
        }
        // Classes with no built-in resources come only from content.
        if constexpr (requires { R::LoadResource(name); }) out = R::LoadResource(name);
        else out = nullptr;
        if (!out) ctx.Error("field '" + f + "': resource '" + name + "' not found");
    }
    // Resource classes that can be made from bytes in memory say so with FromMemory.
    static AssetSource::Maker Maker() {
        if constexpr (requires(const std::string& n,
                               std::shared_ptr<const std::vector<uint8_t>> b) {
                          R::FromMemory(n, b);
                      }) {
            return [](const std::string& n,
                      std::shared_ptr<const std::vector<uint8_t>> b) -> std::shared_ptr<void> {
                return R::FromMemory(n, std::move(b));
            };
        } else {
            return nullptr;
        }
    }
};

}  // namespace wl
