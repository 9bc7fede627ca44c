#include "platform/engine/model/GltfParser.h"

#include <cstdint>
#include <fstream>  // tinygltf's writers use it even without a file system
#include <map>
#include <string>
#include <vector>

#include "platform/engine/model/GltfGlb.h"
#include "platform/engine/model/GltfJsonCheck.h"
#include "platform/engine/model/GltfUri.h"

// tinygltf's own code, compiled here once with the options of TinyGltf.h (its declarations are
// guarded, its definitions are not: a unity build that included it before reads only these).
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
#undef TINYGLTF_IMPLEMENTATION

namespace wl {

namespace {

// What tinygltf's callbacks share: the resolver, the bytes left and why reads failed.
struct Reads {
    const GltfResolver& resolver;
    const GltfLimits& limits;
    size_t left;
    std::map<std::string, std::string> failed;  // path -> why
};

bool Exists(const std::string&, void*) { return true; }  // reading says what is missing
std::string AsIs(const std::string& path, void*) { return path; }
bool NoWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err = "writing is not supported";
    return false;
}

bool ReadFile(std::vector<unsigned char>* out, std::string* err, const std::string& path,
              void* user) {
    auto& reads = *static_cast<Reads*>(user);
    Result<std::string> safe = GltfUri::SafeRelative(path);
    Result<std::vector<uint8_t>> bytes =
        safe ? reads.resolver(*safe, reads.left) : Result<std::vector<uint8_t>>(safe.failure());
    std::string why;
    if (!bytes)
        why = bytes.error();
    else if (bytes->size() > reads.left)
        why = "'" + path + "' passes the size limit of the model";
    if (!why.empty()) {
        reads.failed[path] = why;
        if (err) *err = why;
        return false;
    }
    reads.left -= bytes->size();
    *out = std::move(bytes).value();
    return true;
}

// Pictures stay as the file has them (PNG or JPEG bytes); those in buffer views are read later
// by GltfMaterialReader, which checks the view's range first.
bool KeepEncoded(tinygltf::Image* image, int index, std::string* err, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
    image->as_is = true;
    if (image->bufferView >= 0) return true;
    const auto& reads = *static_cast<Reads*>(user);
    if (size < 0 || static_cast<size_t>(size) > reads.limits.maxImageBytes) {
        if (err) *err += "image " + std::to_string(index) + " passes the size limit of a picture\n";
        return false;
    }
    image->image.assign(bytes, bytes + size);
    return true;
}

std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char& c : text)
        if (c == '\n') c = ';';
    return text.empty() ? "cannot be read" : text;
}

}  // namespace

Result<tinygltf::Model> GltfParser::Parse(std::span<const uint8_t> bytes,
                                          const GltfResolver& resolver, const GltfLimits& limits) {
    // tinygltf takes 32-bit lengths.
    if (bytes.size() > limits.maxTotalBytes || bytes.size() > UINT32_MAX)
        return Failure("the file passes the size limit");
    const bool binary = GltfGlb::IsGlb(bytes);
    std::span<const uint8_t> file = bytes;
    std::string_view json(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (binary) {
        auto chunks = GltfGlb::Split(bytes);
        if (!chunks) return chunks.failure();
        file = chunks->file;
        json = chunks->json;
    }
    if (auto checked = GltfJsonCheck::Check(json, limits); !checked) return checked.failure();

    Reads reads{resolver, limits, limits.maxTotalBytes - bytes.size(), {}};
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&Exists, &AsIs, &ReadFile, &NoWrite, &reads});
    loader.SetImageLoader(&KeepEncoded, &reads);
    tinygltf::Model model;
    std::string err, warn;
    bool ok = false;
    try {
        ok = binary ? loader.LoadBinaryFromMemory(&model, &err, &warn, file.data(),
                                                  static_cast<unsigned>(file.size()), "")
                    : loader.LoadASCIIFromString(&model, &err, &warn, json.data(),
                                                 static_cast<unsigned>(json.size()), "");
    } catch (const std::exception& e) {
        return Failure(std::string("cannot be read: ") + e.what());
    }
    if (!ok) return Failure(OneLine(err));
    // tinygltf only warns about an external picture it could not read.
    for (size_t i = 0; i < model.images.size(); ++i) {
        const tinygltf::Image& image = model.images[i];
        if (image.bufferView >= 0 || !image.image.empty()) continue;
        auto why = reads.failed.find(image.uri);
        return Failure("image " + std::to_string(i) + " ('" + image.uri +
                       "'): " + (why != reads.failed.end() ? why->second : "cannot be read"));
    }
    return model;
}

}  // namespace wl
