#pragma once
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/model/GltfLoader.h"
#include "tests/support/MediaFiles.h"

namespace wl::test {

// The committed glTF fixture (tests/fixtures/rig.gltf, see make-gltf-fixtures.py) as JSON to
// load as it is or to break on purpose, and the pieces to build variants from it.
inline nlohmann::json RigJson() {
    std::ifstream in(SourcePath("tests/fixtures/rig.gltf"));
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

inline std::vector<uint8_t> BytesOf(const nlohmann::json& doc) {
    const std::string text = doc.dump();
    return {text.begin(), text.end()};
}

inline std::string Base64(const std::vector<uint8_t>& bytes) {
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= bytes[i + 2];
        out += kDigits[v >> 18 & 63];
        out += kDigits[v >> 12 & 63];
        out += i + 1 < bytes.size() ? kDigits[v >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[v & 63] : '=';
    }
    return out;
}

inline std::vector<uint8_t> Unbase64(std::string_view text) {
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int have = 0;
    for (char c : text) {
        int v = c >= 'A' && c <= 'Z'   ? c - 'A'
                : c >= 'a' && c <= 'z' ? c - 'a' + 26
                : c >= '0' && c <= '9' ? c - '0' + 52
                : c == '+'             ? 62
                : c == '/'             ? 63
                                       : -1;
        if (v < 0) break;
        bits = bits << 6 | uint32_t(v);
        if ((have += 6) >= 8) out.push_back(uint8_t(bits >> (have -= 8)));
    }
    return out;
}

inline std::string DataUri(const std::vector<uint8_t>& bytes,
                           const std::string& mime = "application/octet-stream") {
    return "data:" + mime + ";base64," + Base64(bytes);
}

// The bytes of a buffer given as a data: URI.
inline std::vector<uint8_t> BufferBytes(const nlohmann::json& doc, size_t buffer = 0) {
    const std::string uri = doc["buffers"][buffer]["uri"];
    return Unbase64(std::string_view(uri).substr(uri.find(',') + 1));
}

// The same document as .glb: buffer 0 moved into the BIN chunk.
inline std::vector<uint8_t> Glb(nlohmann::json doc) {
    std::vector<uint8_t> bin = BufferBytes(doc);
    doc["buffers"][0].erase("uri");
    std::string json = doc.dump();
    while (json.size() % 4) json += ' ';
    while (bin.size() % 4) bin.push_back(0);
    std::vector<uint8_t> out = {'g', 'l', 'T', 'F'};
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    u32(2);
    u32(uint32_t(12 + 8 + json.size() + 8 + bin.size()));
    u32(uint32_t(json.size()));
    u32(0x4E4F534A);
    out.insert(out.end(), json.begin(), json.end());
    u32(uint32_t(bin.size()));
    u32(0x004E4942);
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
}

// Values as the little-endian bytes a buffer holds.
template <class T>
std::vector<uint8_t> Raw(std::initializer_list<T> values) {
    std::vector<uint8_t> out(values.size() * sizeof(T));
    std::memcpy(out.data(), values.begin(), out.size());
    return out;
}

// Appends the bytes as a buffer of their own with one view and one accessor over all of them;
// the accessor's index.
inline int AddAccessor(nlohmann::json& doc, const std::vector<uint8_t>& bytes, int componentType,
                       const std::string& type, size_t count) {
    doc["buffers"].push_back({{"byteLength", bytes.size()}, {"uri", DataUri(bytes)}});
    doc["bufferViews"].push_back(
        {{"buffer", doc["buffers"].size() - 1}, {"byteLength", bytes.size()}});
    doc["accessors"].push_back({{"bufferView", doc["bufferViews"].size() - 1},
                                {"componentType", componentType},
                                {"type", type},
                                {"count", count}});
    return int(doc["accessors"].size()) - 1;
}

// A resolver for a document that names no outside file.
inline GltfResolver NoFiles() {
    return [](const std::string& path, size_t) -> Result<std::vector<uint8_t>> {
        return Failure("no file '" + path + "'");
    };
}

inline Result<std::shared_ptr<const GltfModel>> ParseGltf(const nlohmann::json& doc,
                                                          const GltfLimits& limits = {},
                                                          const GltfResolver& files = NoFiles()) {
    return GltfLoader::Parse(BytesOf(doc), "rig", files, limits);
}

}  // namespace wl::test
