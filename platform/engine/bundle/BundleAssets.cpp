/*
 * Turns the contents read from an archive into usable assets and answers lookups on them. Prepare
 * fills named_ with clips, controllers and materials, and models_ with the trees that passed a
 * trial build. That build has this object as its asset source, so Get can be called while Prepare
 * is still running; what it makes from media stays in made_. Clip and Texture resolve the names
 * that controllers and materials use. Clear empties all of these together.
 */
#include "platform/engine/bundle/BundleAssets.h"

#include <algorithm>

#include "platform/engine/anim/AnimationClipJson.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/AnimatorControllerJson.h"
#include "platform/engine/bundle/BundleEventCheck.h"
#include "platform/engine/bundle/BundleFormat.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SceneLoader.h"
#include "platform/engine/world/Material.h"
#include "platform/engine/world/MaterialFile.h"
#include "platform/engine/world/Mesh.h"

namespace wl {

namespace {
// Clips are named by controllers only, never by a field.
constexpr const char* kClipKind = "AnimationClip";
}  // namespace

BundleAssets::BundleAssets(std::string source, BundleContents contents)
    : source_(std::move(source)), contents_(std::move(contents)) {}

// A bad asset does not stop the pass. It is left out of named_, so an asset that names it may add
// a second problem for the same cause.
void BundleAssets::Prepare(std::vector<std::string>& problems) {
    using Kind = BundleDocument::Kind;
    // What others name comes first, whatever the order of the document: clips (controllers
    // name them), then controllers and materials (models name them), then the models.
    for (Kind pass : {Kind::Clip, Kind::Controller, Kind::Material, Kind::Model})
        for (const BundleDocument::Asset& a : contents_.document.assets)
            if (a.kind == pass) PrepareAsset(a, problems);
}

// Splits at the first '#': "a.gltf#x#y" gives "a.gltf" and "x#y". Callers test the first part for
// empty, so "#x" counts as a plain name.
std::pair<std::string, std::string> BundleAssets::SplitInside(const std::string& name) {
    const size_t hash = name.find('#');
    if (hash == std::string::npos) return {};
    return {name.substr(0, hash), name.substr(hash + 1)};
}

std::shared_ptr<const AnimationClip> BundleAssets::Clip(const std::string& name) const {
    // A name with a file part is looked up in the glTF models only and never falls back to named_.
    if (auto [file, inside] = SplitInside(name); !file.empty()) {
        auto model = contents_.models.find(file);
        return model == contents_.models.end() ? nullptr : model->second->FindAnimation(inside);
    }
    auto it = named_.find(name);
    // The kind has to be checked before the cast below: value is a shared_ptr<void>, and casting a
    // material to a clip would go unnoticed.
    if (it == named_.end() || it->second.kind != kClipKind) return nullptr;
    return std::static_pointer_cast<AnimationClip>(it->second.value);
}

// A clip written out, or a glTF model's animation ("base") with what the rest adds: events
// (a model file has none), curves, and "loop".
Result<AnimationClip> BundleAssets::ReadClip(const BundleDocument::Asset& a) const {
    // Only an object can have a "base". Any other value goes whole to AnimationClipJson, which
    // reports what is wrong with it.
    const auto base = a.value.is_object() ? a.value.find("base") : a.value.end();
    if (!a.value.is_object() || base == a.value.end()) return AnimationClipJson::Read(a.value, a.name);
    if (!base->is_string() || SplitInside(base->get<std::string>()).first.empty())
        return Failure("\"base\" must name a glTF model's animation (\"media/shark.gltf#Swim\")");
    const std::string baseName = base->get<std::string>();
    std::shared_ptr<const AnimationClip> from = Clip(baseName);
    if (!from) return Failure("no glTF animation '" + baseName.substr(0, 256) + "'");
    nlohmann::json rest = a.value;
    // "base" is handled here, so the clip reader gets only the additions.
    rest.erase("base");
    auto added = AnimationClipJson::Read(rest, a.name);
    if (!added) return added;
    // A copy, because the model's own clip is shared with whoever else names it and must not gain
    // these events.
    AnimationClip clip = *from;
    clip.name = a.name;
    // loop and length are taken only when the document writes them. Otherwise the defaults of the
    // added clip would overwrite the values of the base.
    if (rest.contains("loop")) clip.loop = added->loop;
    if (rest.contains("length")) clip.length = added->length;
    for (auto& c : added->curves) clip.curves.push_back(std::move(c));
    for (auto& e : added->events) clip.events.push_back(std::move(e));
    // Events may be written in any order: times 1.5 and 0.5 end up as 0.5, 1.5. The stable sort
    // keeps events with equal times in the order they were added.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
    return clip;
}

void BundleAssets::PrepareAsset(const BundleDocument::Asset& a,
                                std::vector<std::string>& problems) {
    using Kind = BundleDocument::Kind;
    const std::string what = "asset '" + a.name + "': ";
    switch (a.kind) {
        case Kind::Clip: {
            auto clip = ReadClip(a);
            if (!clip)
                problems.push_back(what + clip.error());
            else
                named_[a.name] = {kClipKind, std::make_shared<AnimationClip>(std::move(*clip))};
            break;
        }
        case Kind::Controller: {
            // Clip names resolve through Clip, so a controller can use both clip assets and glTF
            // animations. This is why Prepare runs the clips first.
            auto controller = AnimatorControllerJson::Read(
                a.value, [this](const std::string& n) { return Clip(n); });
            if (!controller)
                problems.push_back(what + controller.error());
            else
                named_[a.name] = {AnimatorController::kResourceKind, *controller};
            break;
        }
        case Kind::Material: {
            // Picture names resolve through Texture, which looks in the bundle's media and then
            // among the built-in pictures.
            auto m = MaterialFile::FromJson(
                a.value, [this](const std::string& n) { return Texture(n); }, true);
            if (!m)
                problems.push_back(what + m.error());
            else
                named_[a.name] = {Material::kResourceKind,
                                  std::make_shared<Material>(std::move(*m))};
            break;
        }
        case Kind::Model:
            PrepareModel(a, problems);
            break;
    }
}

void BundleAssets::PrepareModel(const BundleDocument::Asset& a,
                                std::vector<std::string>& problems) {
    const std::string what = "model '" + a.name + "'";
    if (!a.value.is_object()) {
        problems.push_back(what + ": must be one object entry");
        return;
    }
    // SceneLoader takes a list of objects, so the single entry is wrapped. This same list is
    // stored on success and is what Instantiate later builds from.
    nlohmann::json list = nlohmann::json::array({a.value});
    SceneLoader::Options options;
    // References in the tree resolve against this bundle, so a missing or unreadable resource
    // shows up now and not at the first Instantiate.
    options.assets = this;
    options.strict = true;
    options.quiet = true;  // the load reports them
    auto built = SceneLoader::Build(list, source_ + ": " + what, options);
    for (const std::string& e : built.errors) problems.push_back(what + ": " + e);
    // Taken after the build errors, which already have their prefix. With 3 older problems and 2
    // build errors it is 5, so the loop below prefixes only what the event check adds from index 5
    // on.
    const size_t before = problems.size();
    for (const auto& root : built.roots) BundleEventCheck::Check(*root, problems);
    for (size_t i = before; i < problems.size(); ++i) problems[i] = what + ": " + problems[i];
    // Both conditions are needed, since the build errors were added before the count was taken.
    // The trial objects are dropped on return; only the tree is kept.
    if (problems.size() == before && built.errors.empty()) models_[a.name] = std::move(list);
}

// Looks in named assets, then in resources already made, then for a mesh inside a model, then in
// the media. A named asset hides a media entry of the same name, even when its kind does not fit.
// If nothing has the name, the result is null with error untouched; the other failures set it.
std::shared_ptr<void> BundleAssets::Get(std::string_view kind, const std::string& name, Maker make,
                                        std::string& error) {
    if (auto n = named_.find(name); n != named_.end()) {
        if (n->second.kind == kind) return n->second.value;
        error = "bundle asset '" + name + "' is a " + n->second.kind + ", not of kind " +
                std::string(kind);
        return nullptr;
    }
    // The key includes the kind, so a resource made for one kind is never returned for another.
    if (auto m = made_.find(std::make_pair(std::string(kind), name)); m != made_.end())
        return m->second;
    if (kind == Mesh::kResourceKind && !SplitInside(name).first.empty()) return MeshOf(name, error);
    auto media = contents_.media.find(name);
    if (media == contents_.media.end()) return nullptr;
    // has comes from the entry's name and wants from the kind the field asks for. Comparing them
    // first gives a clear message before any decoding is tried.
    const BundleFormat::Media has = BundleFormat::MediaOf(name);
    const BundleFormat::Media wants = BundleFormat::MediaFor(kind);
    if (wants == BundleFormat::Media::None || !make) {
        error = "bundle media '" + name + "' cannot be a " + std::string(kind);
        return nullptr;
    }
    if (has != wants) {
        error = "bundle media '" + name + "' is " + BundleFormat::MediaName(has) + ", not " +
                BundleFormat::MediaName(wants);
        return nullptr;
    }
    auto made = make(name, media->second);
    if (!made) {
        error = "bundle media '" + name + "' is not readable as " + BundleFormat::MediaName(has);
        return nullptr;
    }
    // Only successes are kept, so later requests share one object, while a failed entry is tried
    // again each time it is asked for.
    made_[{std::string(kind), name}] = made;
    return made;
}

// A glTF mesh by "file#mesh": every triangle of it as one mesh (GltfModel::TrianglesOf).
std::shared_ptr<void> BundleAssets::MeshOf(const std::string& name, std::string& error) {
    const auto [file, inside] = SplitInside(name);
    auto model = contents_.models.find(file);
    if (model == contents_.models.end()) {
        error = "no glTF model '" + file + "' in the bundle";
        return nullptr;
    }
    std::shared_ptr<const Mesh> mesh = model->second->TrianglesOf(inside);
    if (!mesh) {
        error = "glTF model '" + file + "' has no mesh '" + inside + "'";
        return nullptr;
    }
    // Shared with the model as its own trees share it (whoever changes a mesh copies it first);
    // kept, so every field naming it holds the one mesh.
    auto shared = std::const_pointer_cast<Mesh>(mesh);
    // Stored under the same key Get searches, so the next request for this name is answered there
    // without coming here.
    made_[{std::string(Mesh::kResourceKind), name}] = shared;
    return shared;
}

std::unique_ptr<GameObject> BundleAssets::BuildModel(const std::string& name, std::string& error) {
    auto model = contents_.models.find(name);
    if (model == contents_.models.end()) {
        // Tells a name that exists as another kind of media from one that is not in the bundle at
        // all.
        error = contents_.media.count(name) ? "bundle media '" + name + "' is not a glTF model"
                                            : "no glTF model '" + name + "' in the bundle";
        return nullptr;
    }
    return model->second->Instantiate();
}

// The pointer leads into models_ and is valid until Clear. A model that failed Prepare is not
// there.
const nlohmann::json* BundleAssets::Model(const std::string& name) const {
    auto it = models_.find(name);
    return it == models_.end() ? nullptr : &it->second;
}

Result<TextureRef> BundleAssets::Texture(const std::string& name) const {
    auto it = contents_.media.find(name);
    // An entry that exists but is not a picture is treated like a missing one, so a built-in
    // picture of that name can still be used.
    if (it == contents_.media.end() ||
        BundleFormat::MediaOf(name) != BundleFormat::Media::Picture) {
        // Built-in pictures serve bundles too.
        TextureRef t = TextureRef::Picture(name);
        if (t.empty()) return Failure("no picture '" + name + "' in the bundle or built in");
        return t;
    }
    return TextureRef::Encoded(it->second, name);
}

std::vector<std::string> BundleAssets::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& a : contents_.document.assets) names.push_back(a.name);
    return names;
}

// Resetting contents_ also empties the document, so AssetNames returns nothing and mediaBytes is 0
// afterwards. A resource someone still holds by shared_ptr outlives this.
void BundleAssets::Clear() {
    named_.clear();
    models_.clear();
    made_.clear();
    contents_ = {};
}

}  // namespace wl
