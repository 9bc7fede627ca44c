/*
 * Reads typed arrays out of a loaded glTF model and checks them against the model's buffers on the
 * way. Every reader starts with Locate, which resolves the accessor through ViewBytes to a
 * pointer, stride and count that are known to fit. Floats, Indices and Joints then check the
 * element type they accept and copy the values into a tightly packed vector. Errors come back as a
 * Failure with a message naming the accessor or view. Spans and located pointers refer to the
 * model's own memory, so they last only as long as its buffers are unchanged.
 */
#include "platform/engine/model/GltfAccessor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wl {

namespace {
constexpr size_t kMaxStride = 252;  // what glTF allows a buffer view
}  // namespace

// Returns the bytes of one buffer view without copying them.
Result<std::span<const uint8_t>> GltfAccessor::ViewBytes(const tinygltf::Model& m, int view) {
    const std::string name = "buffer view " + std::to_string(view);
    if (view < 0 || static_cast<size_t>(view) >= m.bufferViews.size())
        return Failure(name + " does not exist");
    const tinygltf::BufferView& v = m.bufferViews[static_cast<size_t>(view)];
    if (v.buffer < 0 || static_cast<size_t>(v.buffer) >= m.buffers.size())
        return Failure(name + ": buffer " + std::to_string(v.buffer) + " does not exist");
    const std::vector<unsigned char>& data = m.buffers[static_cast<size_t>(v.buffer)].data;
    // Written as a subtraction because offset plus length could wrap around. In a buffer of 100
    // bytes, a view of 40 may start at 60 but not at 61; the first test keeps the subtraction from
    // going below zero.
    if (v.byteLength > data.size() || v.byteOffset > data.size() - v.byteLength)
        return Failure(name + " passes the end of buffer " + std::to_string(v.buffer));
    return std::span<const uint8_t>(data.data() + v.byteOffset, v.byteLength);
}

// Does the checks the readers share, so that they can step through the elements without testing
// each one. The order matters: indices are checked before use, and the count before the size sum.
Result<GltfAccessor::Located> GltfAccessor::Locate(const tinygltf::Model& m, int accessor,
                                                   const GltfLimits& limits) {
    const std::string name = Name(accessor);
    if (accessor < 0 || static_cast<size_t>(accessor) >= m.accessors.size())
        return Failure(name + " does not exist");
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(accessor)];
    if (a.sparse.isSparse) return Failure(name + ": sparse accessors are not supported");
    if (a.bufferView < 0) return Failure(name + " has no buffer view");
    const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    // Unknown types give a size or component count that is not positive. Doubles are known to
    // tinygltf but have no conversion here.
    if (components <= 0 || size <= 0 || a.componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE)
        return Failure(name + ": unknown type or component type");
    // Also needed for the range check below, where count - 1 would wrap for 0.
    if (a.count == 0) return Failure(name + " has no elements");
    // Bounds the memory a reader allocates for one accessor.
    if (a.count > limits.maxAccessorCount)
        return Failure(name + ": " + std::to_string(a.count) + " elements pass the limit of " +
                       std::to_string(limits.maxAccessorCount));
    auto bytes = ViewBytes(m, a.bufferView);
    if (!bytes) return Failure(name + ": " + bytes.error());
    const size_t element = static_cast<size_t>(components) * static_cast<size_t>(size);
    // The view index can be used directly now, since ViewBytes has already checked it.
    const size_t viewStride = m.bufferViews[static_cast<size_t>(a.bufferView)].byteStride;
    // A view without a stride holds its elements one right after the other.
    const size_t stride = viewStride ? viewStride : element;
    // A stride below the element size would make neighbours overlap.
    if (stride < element || stride > std::max(kMaxStride, element))
        return Failure(name + ": byte stride " + std::to_string(stride) +
                       " does not fit its elements");
    // count ≤ the limit and stride ≤ 252 (or one element): no overflow.
    if (a.byteOffset > bytes->size() ||
        stride * (a.count - 1) + element > bytes->size() - a.byteOffset)
        return Failure(name + " passes the end of buffer view " + std::to_string(a.bufferView));
    Located l;
    l.data = bytes->data() + a.byteOffset;
    l.stride = stride;
    l.count = a.count;
    l.componentType = a.componentType;
    l.components = components;
    l.normalized = a.normalized;
    return l;
}

// Reads one component and widens it to 32 bits without sign extension, so a signed short of -1
// comes back as 65535. A caller that wants the sign casts the result back, as Floats does.
uint32_t GltfAccessor::UnsignedAt(const uint8_t* p, int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return p[0];
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            uint16_t v;
            // Copied with memcpy because p may not be aligned for the type.
            std::memcpy(&v, p, 2);
            return v;
        }
        default: {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
    }
}

// Gives components one after another, without the stride gaps. Floats are taken as they are; 8 and
// 16-bit integers are accepted only if the caller allows it and the accessor is marked normalized,
// and are scaled to 0..1 or -1..1.
Result<std::vector<float>> GltfAccessor::Floats(const tinygltf::Model& m, int accessor, int type,
                                                bool normalizedAllowed, const GltfLimits& limits) {
    auto l = Locate(m, accessor, limits);
    if (!l) return l.failure();
    const std::string name = Name(accessor);
    // The type itself is compared, not the component count, because a VEC4 and a MAT2 both have
    // four components.
    if (m.accessors[static_cast<size_t>(accessor)].type != type)
        return Failure(name + " has the wrong type");
    const int ct = l->componentType;
    const bool isFloat = ct == TINYGLTF_COMPONENT_TYPE_FLOAT;
    const bool normalizedInt = normalizedAllowed && l->normalized &&
                               ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT &&
                               ct != TINYGLTF_COMPONENT_TYPE_INT;
    if (!isFloat && !normalizedInt) return Failure(name + " has the wrong component type");
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(ct));
    std::vector<float> out(l->count * static_cast<size_t>(l->components));
    for (size_t i = 0; i < l->count; ++i) {
        const uint8_t* e = l->data + i * l->stride;
        for (int c = 0; c < l->components; ++c) {
            const uint8_t* p = e + c * size;
            float v;
            if (isFloat) {
                std::memcpy(&v, p, 4);
                // Rejected here so that NaN and infinity don't spread into later calculations.
                if (!std::isfinite(v))
                    return Failure(name + ": element " + std::to_string(i) +
                                   " is not a finite number");
            } else if (ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
                // The full range maps to 0..1, so 255 gives exactly 1.
                v = static_cast<float>(p[0]) / 255.f;
            } else if (ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
                v = static_cast<float>(UnsignedAt(p, ct)) / 65535.f;
            } else if (ct == TINYGLTF_COMPONENT_TYPE_BYTE) {
                // Signed values have one more step below zero: -128 / 127 is about -1.008, which
                // the max brings back to -1.
                v = std::max(static_cast<float>(static_cast<int8_t>(p[0])) / 127.f, -1.f);
            } else {
                // Only signed shorts get here, as 32-bit integers were refused above. The cast to
                // int16_t restores the sign that UnsignedAt dropped.
                v = std::max(static_cast<float>(static_cast<int16_t>(UnsignedAt(p, ct))) / 32767.f,
                             -1.f);
            }
            // Element i starts at i * components: for a VEC3, component 1 of element 2 goes to
            // out[7].
            out[i * static_cast<size_t>(l->components) + static_cast<size_t>(c)] = v;
        }
    }
    return out;
}

// Widens indices of 8, 16 or 32 bits to one common type. Signed types are refused, since
// UnsignedAt would turn a negative value into a large index.
Result<std::vector<uint32_t>> GltfAccessor::Indices(const tinygltf::Model& m, int accessor,
                                                    const GltfLimits& limits) {
    auto l = Locate(m, accessor, limits);
    if (!l) return l.failure();
    const int ct = l->componentType;
    if (l->components != 1 || (ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                               ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
                               ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT))
        return Failure(Name(accessor) + ": indices must be unsigned scalars");
    std::vector<uint32_t> out(l->count);
    for (size_t i = 0; i < l->count; ++i) out[i] = UnsignedAt(l->data + i * l->stride, ct);
    return out;
}

// Reads the four joint numbers of each element. They are whole numbers used as stored, so the
// normalized flag has no effect here.
Result<std::vector<glm::u16vec4>> GltfAccessor::Joints(const tinygltf::Model& m, int accessor,
                                                       const GltfLimits& limits) {
    auto l = Locate(m, accessor, limits);
    if (!l) return l.failure();
    const int ct = l->componentType;
    if (m.accessors[static_cast<size_t>(accessor)].type != TINYGLTF_TYPE_VEC4 ||
        (ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
         ct != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT))
        return Failure(Name(accessor) + ": joints must be four unsigned bytes or shorts");
    // Distance between the four components inside one element; the stride separates whole
    // elements. With shorts, component 3 sits 6 bytes in.
    const size_t size = ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ? 1 : 2;
    std::vector<glm::u16vec4> out(l->count);
    for (size_t i = 0; i < l->count; ++i)
        for (size_t c = 0; c < 4; ++c)
            out[i][static_cast<int>(c)] =
                static_cast<uint16_t>(UnsignedAt(l->data + i * l->stride + c * size, ct));
    return out;
}

}  // namespace wl
