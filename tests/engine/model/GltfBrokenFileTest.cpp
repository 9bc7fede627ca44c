/*
 * Damages a working glTF model in one way at a time and checks that loading fails with a message
 * that names the damage. The first test edits the fixture's JSON or tightens one limit, then
 * parses it. The second cuts or patches the raw bytes of the text and binary forms, which fail
 * before there is a document to inspect. The third runs URIs straight through
 * GltfUri::SafeRelative, the rule that the URI cases of the first test meet inside a whole model.
 * Each test is a table with a loop, so a new fault usually needs only a new row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/engine/model/GltfLoader.h"
#include "platform/engine/model/GltfUri.h"
#include "tests/support/GltfFixture.h"

namespace wl {
namespace {

using nlohmann::json;
// The componentType codes that glTF gives these three element types.
constexpr int kFloat = 5126, kUbyte = 5121, kUshort = 5123;

// A PNG's signature and header chunk claiming a size, with nothing after.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    // After the 8 signature bytes come the chunk length, 13, and the name IHDR. Width and height
    // follow with the high byte first, so 5000 becomes 0, 0, 0x13, 0x88. This is enough to test
    // the size limit without making a picture of that size.
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
    return out;
}

json Nested(int depth) {
    json j = json::array();
    // Wraps the value once more on each turn, so a depth of 100 gives 101 arrays inside each
    // other, over the limit of 64. The explicit array() matters: a plain {j} may be taken as a
    // copy of j, and nothing would nest.
    for (int i = 0; i < depth; ++i) j = json::array({j});
    return j;
}

// Each broken variant of the fixture fails with a message naming what is wrong; none crashes,
// hangs or asks for much memory (the sanitizer build runs these too).
TEST(GltfBrokenFileTest, EachBrokenFileFailsWithAMessageNamingTheFault) {
    // A row either edits the document under default limits, or leaves it intact and lowers one
    // limit below what the fixture needs. The expected text is a part of the message, so wording
    // around it may change.
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        std::string expected;
        GltfLimits limits = {};
    };
    // The return type must be written out. Without it the lambda would return a copy, the edits
    // would be lost and the intact model would load.
    auto mesh0 = [](json& d) -> json& { return d["meshes"][0]["primitives"][0]; };
    const Case cases[] = {
        {"accessor past its view", [](json& d) { d["accessors"][0]["byteOffset"] = 1000; },
         "accessor 0 passes the end of buffer view 0"},
        {"accessor count past its view", [](json& d) { d["accessors"][1]["count"] = 7; },
         "accessor 1 passes the end of buffer view 1"},
        {"view past its buffer", [](json& d) { d["bufferViews"][2]["byteLength"] = 100000; },
         "buffer view 2 passes the end of buffer 0"},
        {"view on a missing buffer", [](json& d) { d["bufferViews"][0]["buffer"] = 9; },
         "buffer 9 does not exist"},
        {"stride narrower than an element", [](json& d) { d["bufferViews"][0]["byteStride"] = 4; },
         "byte stride 4 does not fit"},
        {"missing accessor", [&](json& d) { mesh0(d)["attributes"]["NORMAL"] = 99; },
         "accessor 99 does not exist"},
        {"index past the vertices",
         [&](json& d) {
             // The mesh has six vertices, 0 to 5, so 6 is the smallest index out of range. It
             // stands at place 2 of the list, which the message must also say.
             mesh0(d)["indices"] =
                 test::AddAccessor(d, test::Raw<uint16_t>({0, 1, 6}), kUshort, "SCALAR", 3);
         },
         "index 6 (at 2) is past the 6 vertices"},
        {"indices that are not whole triangles",
         [&](json& d) {
             // All four indices are in range; only the count is wrong, as 4 is not a multiple of
             // 3.
             mesh0(d)["indices"] =
                 test::AddAccessor(d, test::Raw<uint16_t>({0, 1, 2, 3}), kUshort, "SCALAR", 4);
         },
         "4 indices are not whole triangles"},
        {"a position that is not a number",
         [&](json& d) {
             // JSON has no way to write NaN, so it goes in through the binary data. It is float 7
             // of the list, the y of vertex 2, since 7 / 3 = 2 with 1 left over.
             const float nan = std::numeric_limits<float>::quiet_NaN();
             mesh0(d)["attributes"]["POSITION"] = test::AddAccessor(
                 d, test::Raw<float>({0, 0, 0, 1, 0, 0, 0, nan, 0, 0, 1, 0, 1, 1, 0, 2, 2, 0}),
                 kFloat, "VEC3", 6);
         },
         "element 2 is not a finite number"},
        {"joint past the skin",
         [&](json& d) {
             // Six vertices of four joints each make 24 bytes, every one naming joint 5 of a skin
             // that has two.
             mesh0(d)["attributes"]["JOINTS_0"] =
                 test::AddAccessor(d, std::vector<uint8_t>(24, 5), kUbyte, "VEC4", 6);
         },
         "names joint 5 of 2"},
        {"joints without weights", [&](json& d) { mesh0(d)["attributes"].erase("WEIGHTS_0"); },
         "JOINTS_0 and WEIGHTS_0 come together"},
        {"positions of the wrong type",
         [&](json& d) { mesh0(d)["attributes"]["POSITION"] = mesh0(d)["attributes"]["WEIGHTS_0"]; },
         "POSITION: accessor 4 has the wrong type"},
        {"sparse accessor",
         [](json& d) {
             d["accessors"][0]["sparse"] = {
                 {"count", 1},
                 {"indices", {{"bufferView", 0}, {"componentType", kUshort}}},
                 {"values", {{"bufferView", 0}}}};
         },
         "sparse accessors are not supported"},
        {"points", [&](json& d) { mesh0(d)["mode"] = 0; }, "(points or lines) is not supported"},
        {"missing material", [&](json& d) { mesh0(d)["material"] = 7; },
         "material 7 does not exist"},
        {"too many nodes", [](json&) {}, "8 nodes pass the limit of 3", {.maxNodes = 3}},
        {"nodes nested too deep", [](json&) {}, "nodes nest deeper than 2", {.maxNodeDepth = 2}},
        {"too many joints", [](json& d) { d["skins"][0]["joints"] = std::vector<int>(65, 1); },
         "65 joints pass the limit of 64"},
        {"too many vertices", [](json&) {}, "more than 8 vertices in all", {.maxVertices = 8}},
        {"an accessor of too many elements",
         [](json&) {},
         "12 elements pass the limit of 10",
         {.maxAccessorCount = 10}},
        {"too many keys", [](json&) {}, "more than 4 animation keys", {.maxAnimationKeys = 4}},
        {"a cycle of nodes",
         [](json& d) {
             // Node 0 gives up child 1 so that node 1 keeps a single parent, node 2, which is
             // itself below node 1. With two parents the file would fail on that simpler check,
             // and the search for cycles would go untested.
             d["nodes"][0]["children"] = {3};
             d["nodes"][2]["children"] = {1};
         },
         "is its own ancestor (a cycle)"},
        {"a node its own child", [](json& d) { d["nodes"][6]["children"] = {6}; },
         "node 6: child 6 has a parent already"},
        {"a node with two parents",
         [](json& d) {
             // Child 6 is kept and 2 is added, which already hangs elsewhere in the tree.
             d["nodes"][5]["children"] = {6, 2};
         },
         "child 2 has a parent already"},
        {"a child that does not exist", [](json& d) { d["nodes"][5]["children"] = {40}; },
         "node 5: child 40 does not exist"},
        {"a scene root with a parent",
         [](json& d) {
             // Node 0 is a proper root; node 2 lies below it and would be placed twice.
             d["scenes"][0]["nodes"] = {0, 2};
         },
         "node 2 has a parent, so is no root"},
        {"a joint outside the scene", [](json& d) { d["skins"][0]["joints"][1] = 7; },
         "joint node 7 is not in the scene"},
        {"a missing mesh", [](json& d) { d["nodes"][3]["mesh"] = 5; }, "mesh 5 does not exist"},
        {"a matrix of the wrong size",
         [](json& d) {
             d["nodes"][6]["matrix"] = {1, 0, 0};
         },
         "matrix is not 16 numbers"},
        {"a translation past every float",
         [](json& d) {
             // 1e300 is a good double but far beyond the largest float, about 3.4e38, so it turns
             // infinite when narrowed. The check has to look at the value as a float.
             d["nodes"][0]["translation"] = {1e300, 0, 0};
         },
         "translation is not finite"},
        {"a zero rotation",
         [](json& d) {
             // A quaternion of length zero cannot be normalized and stands for no rotation.
             d["nodes"][4]["rotation"] = {0, 0, 0, 0};
         },
         "rotation is no turn"},
        {"inverse bind matrices short of the joints",
         [](json& d) {
             // The three nodes are all in the scene, so the joints themselves pass; what fails is
             // the count, with matrices for only two.
             d["skins"][0]["joints"] = {1, 2, 0};
         },
         "not one inverse bind matrix per joint"},
        {"animation times that go back",
         [](json& d) {
             // Key times must rise strictly. Key 2, counted from 0, is 0.5 after 1.
             d["animations"][1]["samplers"][0]["input"] =
                 test::AddAccessor(d, test::Raw<float>({0, 1, 0.5f}), kFloat, "SCALAR", 3);
         },
         "times: key 2 does not come after the last"},
        {"fewer values than keys",
         [](json& d) { d["animations"][0]["samplers"][1]["output"] = 15; },  // Blink's 3 scales
         "values: not one per key"},
        {"an unknown interpolation",
         [](json& d) { d["animations"][1]["samplers"][0]["interpolation"] = "BOUNCE"; },
         "interpolation 'BOUNCE' is not known"},
        {"a channel on a missing node",
         [](json& d) { d["animations"][1]["channels"][0]["target"]["node"] = 30; },
         "node 30 does not exist"},
        {"a picture that is none",
         [](json& d) {
             // Valid base64 with an honest length, so decoding works and the failure comes from
             // the bytes themselves. The claimed type image/png must not be believed.
             d["images"][0]["uri"] = test::DataUri(test::Raw<char>({'h', 'i', '!'}), "image/png");
         },
         "image 0: neither PNG nor JPEG"},
        {"a picture too large",
         [](json& d) { d["images"][0]["uri"] = test::DataUri(PngHeader(5000, 16), "image/png"); },
         "5000 x 16 pixels pass the limit of 4096"},
        {"a picture of too many bytes",
         [](json&) {},
         "image 0 passes the size limit of a picture",
         {.maxImageBytes = 16}},
        {"a picture in a view past its buffer",
         [](json& d) {
             // Pushed before the image is changed, because the image takes its index from the new
             // size of the list. A megabyte from offset 8 runs well past the buffer.
             d["bufferViews"].push_back(
                 {{"buffer", 0}, {"byteOffset", 8}, {"byteLength", 1 << 20}});
             // The whole entry is replaced, so the old uri goes and the picture comes from the
             // view alone.
             d["images"][0] = {{"bufferView", d["bufferViews"].size() - 1},
                               {"mimeType", "image/png"}};
         },
         "passes the end of buffer 0"},
        {"a texture of a missing picture", [](json& d) { d["textures"][0]["source"] = 4; },
         "image 4 does not exist"},
        {"a required extension",
         [](json& d) { d["extensionsRequired"] = {"KHR_draco_mesh_compression"}; },
         "requires extension KHR_draco_mesh_compression"},
        {"too many buffers", [](json&) {}, "1 buffers pass the limit of 0", {.maxBuffers = 0}},
        {"JSON nested too deep", [](json& d) { d["extras"] = Nested(100); },
         "JSON nested deeper than 64"},
        {"too many JSON values",
         [](json& d) { d["extras"] = std::vector<int>(2000, 1); },
         "more than 1000 JSON values",
         {.maxJsonValues = 1000}},
        {"a file past the byte limit",
         [](json&) {},
         "the file passes the size limit",
         {.maxTotalBytes = 1000}},
        {"a buffer the resolver has not", [](json& d) { d["buffers"][0]["uri"] = "missing.bin"; },
         "no file 'missing.bin'"},
        {"a bad data URI",
         [](json& d) { d["buffers"][0]["uri"] = "data:application/octet-stream;base64,@@@@"; },
         "Failed to decode 'uri'"},
        {"an absolute URI", [](json& d) { d["buffers"][0]["uri"] = "/etc/passwd"; },
         "URI '/etc/passwd' is an absolute path"},
        {"a URI leaving its folder", [](json& d) { d["buffers"][0]["uri"] = "../secret.bin"; },
         "leaves its folder"},
        {"a picture URI leaving its folder",
         [](json& d) { d["images"][0]["uri"] = "textures/../../x.png"; },
         "image 0 ('textures/../../x.png'): URI 'textures/../../x.png' leaves its folder"},
        {"a URI with a backslash", [](json& d) { d["buffers"][0]["uri"] = "sub\\rig.bin"; },
         "has a backslash"},
        {"a URI with a scheme", [](json& d) { d["buffers"][0]["uri"] = "file:///etc/passwd"; },
         "has a scheme or drive"},
        {"no version", [](json& d) { d.erase("asset"); }, "asset"},
    };
    for (const Case& c : cases) {
        // A fresh document for each row, so one row's damage cannot cause the next row's failure.
        auto doc = test::RigJson();
        c.breakIt(doc);
        auto model = test::ParseGltf(doc, c.limits);
        // Stops the test here, since error() below has meaning only for a failed result.
        ASSERT_FALSE(model) << c.what;
        // Searching backwards from position 0 can match only at the start, so this asks that each
        // message begin with the model's name.
        EXPECT_EQ(model.error().rfind("rig: ", 0), 0u) << c.what << ": " << model.error();
        EXPECT_NE(model.error().find(c.expected), std::string::npos)
            << c.what << ": " << model.error();
    }
    // The untouched fixture loads under every default limit.
    EXPECT_TRUE(test::ParseGltf(test::RigJson()));
}

TEST(GltfBrokenFileTest, TruncatedAndDamagedFilesFail) {
    const auto doc = test::RigJson();
    const auto text = test::BytesOf(doc);
    const auto glb = test::Glb(doc);
    // Overwrites four bytes of a copy, low byte first as GLB stores its numbers; the good file
    // stays intact for the other rows.
    auto patched = [&glb](size_t at, uint32_t value) {
        auto copy = glb;
        for (int i = 0; i < 4; ++i) copy[at + size_t(i)] = uint8_t(value >> (8 * i));
        return copy;
    };
    // A GLB starts with a 12-byte header, then a JSON chunk with its length at 12, its type at 16
    // and its data at 20. Each byte is widened before the shift, as a high byte moved 24 places
    // would not fit a signed int.
    const uint32_t jsonLength = uint32_t(glb[12]) | uint32_t(glb[13]) << 8 |
                                uint32_t(glb[14]) << 16 | uint32_t(glb[15]) << 24;
    // The second chunk begins where the JSON data ends: its length is here and its type four bytes
    // on.
    const size_t binHeader = 20 + jsonLength;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string expected;
    };
    // The patched rows change one field each: the version at 4, the JSON length at 12, and the BIN
    // chunk's length and type. The cut rows keep the header's stated total length, so that no
    // longer agrees with the bytes present.
    const Case cases[] = {
        {"half a JSON file",
         {text.begin(), text.begin() + long(text.size() / 2)},
         "not valid JSON"},
        {"a JSON array", test::BytesOf(json::array({1, 2})), "the JSON is not an object"},
        {"nothing", {}, "not valid JSON"},
        {"half a binary file", {glb.begin(), glb.begin() + long(glb.size() / 2)}, "truncated"},
        {"a binary header alone", {glb.begin(), glb.begin() + 12}, "shorter than its header"},
        {"binary version 1", patched(4, 1), "version 1, not 2"},
        {"a JSON chunk past the end", patched(12, 1 << 30), "JSON chunk passes the end"},
        // The BIN chunk reaching 8 bytes past the file (its header not counted).
        {"a BIN chunk past the end", patched(binHeader, uint32_t(glb.size() - binHeader)),
         "BIN chunk passes the end"},
        {"a BIN chunk of another kind", patched(binHeader + 4, 0x12345678), "not BIN"},
    };
    for (const Case& c : cases) {
        // Bytes go straight to the parser, since test::ParseGltf takes a document and these are no
        // longer one.
        auto model = GltfLoader::Parse(c.bytes, "rig", test::NoFiles());
        ASSERT_FALSE(model) << c.what;
        EXPECT_NE(model.error().find(c.expected), std::string::npos)
            << c.what << ": " << model.error();
    }
}

TEST(GltfUriTest, OnlyPathsBelowTheModelsFolderPass) {
    struct Case {
        const char* uri;
        const char* result;  // the path, or part of the refusal
    };
    // Accepted paths come back tidied: "." parts are dropped and %20 becomes a space. A ".." is
    // judged by where it leads, so data/../../rig.bin fails because it climbs two levels from a
    // depth of one. C:rig.bin has no slash, yet its colon is enough to refuse it.
    const Case cases[] = {
        {"rig.bin", "rig.bin"},
        {"./data/./rig.bin", "data/rig.bin"},
        {"a b/c%20d.png", "a b/c%20d.png"},
        {"/etc/passwd", "is an absolute path"},
        {"../rig.bin", "leaves its folder"},
        {"data/../../rig.bin", "leaves its folder"},
        {"data\\rig.bin", "has a backslash"},
        {"C:rig.bin", "has a scheme or drive"},
        {"https://example.invalid/a.bin", "has a scheme or drive"},
        {"data//rig.bin", "has an empty part"},
        {"data/", "has an empty part"},
        {"", "is empty"},
        {".", "names no file"},
        {"a\nb", "has a control character"},
    };
    for (const Case& c : cases) {
        auto r = GltfUri::SafeRelative(c.uri);
        const std::string text = r ? *r : r.error();
        // An accepted path must match in full, while a refusal need only contain the given words.
        if (r)
            EXPECT_EQ(text, c.result) << c.uri;
        else
            EXPECT_NE(text.find(c.result), std::string::npos) << c.uri << ": " << text;
    }
}

}  // namespace
}  // namespace wl
