#pragma once
#include <cstdint>
#include <string_view>

namespace wl {

// A story bundle is one zip file holding "bundle.json" and the media it names. The whole of
// bundle.json:
//
//   {"bundle": 1,
//    "assets": {
//      "shark":      {"model": {object}},         an object tree (below)
//      "SharkSkin":  {"material": {material}},    MaterialFile's form
//      "SharkAnim":  {"controller": {controller}}  (animator controllers)
//      "Swim":       {"clip": {clip}}              (animation clips)
//    }}
//
// Assets: each name (printable, no '/', at most 128 bytes) maps to an object with exactly one
// key, its kind. The model that the app places bears the bundle's file name.
//
// Object trees are the JSON of scene files (SceneLoader): {"name", "active", "transform" |
// "rect", "components": [{"type", "enabled", "fields"}], "children"}, one root per model.
// Fields that refer to objects name them by path inside the model's tree ("Body/Tail") or by a
// bare name found anywhere in it. An entry {"gltf": "media/shark.gltf", "name": ..., ...} places
// that glTF model's own tree (its nodes, meshes, materials, skins); its components go on the
// model's root, and a child entry that names one of the model's nodes adds to that node.
//
// Media are the zip's other file entries, named by their path ("media/skin.png"); the kind
// follows from the extension: .png .jpg .jpeg pictures, .wav sounds, .mp4 .m4v .mov videos,
// .gltf .glb glTF models and .bin their buffers. Any other entry is an error.
//
// A field that names a resource (a Material, Sprite, AudioClip, VideoClip, controller, ...)
// looks in the bundle first: a named asset of the field's kind, else a media entry of that path
// that is of a fitting kind (a picture for a Sprite); a name the bundle does not have is a
// built-in resource (assets/), and one found nowhere is an error. Material textures name
// pictures the same way. Inside a glTF model, "media/shark.gltf#Body" names its mesh "Body" (a
// MeshCollider's or MeshFilter's mesh, primitives joined) and "media/shark.gltf#Swim" its
// animation "Swim" (a controller state's clip). A clip asset {"base": "media/shark.gltf#Swim",
// "events": [...]} is that animation with the events (and curves, "loop", "length") it adds.
//
// Bundles are data, never code: every class, field and operation they name must be registered,
// keys the format does not know, duplicate keys and built-in prefabs are errors, and each of
// those fails the load with an error that names it.
class BundleFormat {
public:
    static constexpr std::string_view kDocumentName = "bundle.json";
    static constexpr int kVersion = 1;
    static constexpr uint64_t kMaxDocumentBytes = 8ull << 20;
    static constexpr int kMaxDocumentDepth = 64;
    static constexpr size_t kMaxAssetName = 128;

    enum class Media : uint8_t { None, Picture, Sound, Video, Model, Buffer };
    // What an entry is by its extension (case-insensitive); None for what a bundle cannot hold.
    static Media MediaOf(std::string_view entryName);
    static const char* MediaName(Media m);
    // The media kind that a resource class (its kResourceKind) takes; None when the class is
    // not made from media.
    static Media MediaFor(std::string_view resourceKind);
    // Empty when the asset name is fine, else why not.
    static const char* AssetNameProblem(std::string_view name);
};

}  // namespace wl
