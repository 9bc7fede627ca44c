/*
 * Prints what a bundle file holds, in sections: its assets by kind, an object tree for each model,
 * and its media entries with sizes. Run opens the file twice, as an AssetBundle to instantiate the
 * models and as a plain archive to read the document and the entry sizes. PrintTree walks each
 * model's objects and hands any Animator to PrintAnimator, which lists parameters, states and
 * events. A bundle that does not load has its problems listed in standard error, with nothing on
 * standard output.
 */
#include "tools/BundleContentsVerb.h"

#include <fmt/format.h>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/bundle/ArchiveReader.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/BundleDocument.h"
#include "platform/engine/bundle/BundleFormat.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/runtime/Engine.h"
#include "tools/BundleTool.h"

namespace wl {

namespace {
// Shows the argument as in a call: ("jump") for text, (3) for an integer, () for any kind not
// named here. Quotes inside the text are not escaped.
std::string EventArg(const Arg& a) {
    switch (a.kind) {
        case Arg::Kind::Text: return "(\"" + a.text + "\")";
        case Arg::Kind::Int: return "(" + std::to_string(a.i) + ")";
        case Arg::Kind::Float: return fmt::format("({})", a.f);
        default: return "()";
    }
}

void PrintAnimator(std::ostream& out, const Animator& animator, const std::string& indent) {
    const auto& c = animator.controller();
    // An Animator may have no controller; its component line then stands alone.
    if (!c) return;
    for (const AnimatorParameter& p : c->parameters)
        out << indent << "parameter " << p.name << ": " << ParameterTypeName(p.type) << "\n";
    for (size_t i = 0; i < c->states.size(); ++i) {
        const AnimatorState& s = c->states[i];
        out << indent << "state " << s.name << (int(i) == c->defaultState ? " (default)" : "");
        // A state may have no clip. It has to be dealt with here, because the lines below read the
        // clip's name, length and events.
        if (!s.clip) {
            out << ": empty\n";
            continue;
        }
        // The state's own setting wins when it has one; otherwise the clip decides.
        const bool loop = s.loop.value_or(s.clip->loop);
        // Looping and speed are named only when they differ from the plain case, so a state played
        // once at speed 1 shows just its clip and length.
        out << fmt::format(": clip {} {} s{}{}\n", s.clip->name, s.clip->length,
                           loop ? ", loops" : "",
                           s.speed != 1 ? fmt::format(", speed {}", s.speed) : "");
        for (const AnimationEvent& e : s.clip->events)
            out << indent << fmt::format("  event at {} s: {}{}\n", e.time, e.function,
                                         EventArg(e.arg));
    }
}
}  // namespace

std::string BundleContentsVerb::Usage() const {
    return "usage: wordlark-content bundle inspect FILE\n"
           "Lists what the bundle FILE holds: its assets by kind, each model's objects with\n"
           "their components, animator parameters, states and animation events, and the media\n"
           "entries with their sizes. A bundle that does not load is listed with its problems\n"
           "(exit status 1).\n";
}

void BundleContentsVerb::PrintTree(std::ostream& out, const GameObject& go, int depth) {
    // Components stand two columns right of their object's name, level with the names of its
    // children: at depth 0 the name has 2 spaces, and components and children have 4.
    const std::string indent(size_t(depth) * 2 + 4, ' ');
    out << std::string(size_t(depth) * 2 + 2, ' ') << go.name
        << (go.activeSelf() ? "" : " (inactive)") << "\n";
    for (const auto& c : go.components()) {
        out << indent << "[" << c->TypeName() << "]\n";
        if (const auto* animator = dynamic_cast<const Animator*>(c.get()))
            PrintAnimator(out, *animator, indent + "  ");
    }
    for (const auto& child : go.children()) PrintTree(out, *child, depth + 1);
}

int BundleContentsVerb::Run(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err) {
    ArgList a;
    // Any result but kGoOn is the exit status to return at once. The first positional is read only
    // after that.
    if (int stop = ReadArgs(a, args, {}, out, err); stop != kGoOn) return stop;
    const std::string& file = a.Positionals()[0];
    BundleTool::Prepare();
    std::vector<std::string> problems;
    auto bundle = AssetBundle::LoadFromFile(file, &problems);
    if (!bundle) {
        BundleTool::PrintProblems(err, file, problems);
        return kFailed;
    }
    out << "bundle " << bundle->name() << "\n";
    // The loaded bundle gives objects; the document's text and the entry sizes are read from the
    // archive itself.
    auto archive = ArchiveReader::Installed()->OpenFile(file, ArchiveLimits{});
    if (!archive) {
        err << file << ": " << archive.error() << "\n";
        return kFailed;
    }
    out << "assets:\n";
    // Parse needs a list for problems, but the bundle has already loaded by now, so this one is
    // not printed.
    std::vector<std::string> ignored;
    if (auto text = (*archive)->Read(size_t((*archive)->Find(BundleFormat::kDocumentName))))
        for (const auto& asset : BundleDocument::Parse(*text, ignored).assets)
            out << "  " << asset.name << ": " << BundleDocument::KindName(asset.kind) << "\n";
    // Makes an empty scene the active one before any model is instantiated.
    Engine::Instance().scenes().Activate("Inspect", nlohmann::json::array());
    for (const std::string& name : bundle->GetAllAssetNames()) {
        auto model = bundle->LoadAsset(name);
        // An asset that gives no object here is passed over without a message; the list above has
        // already named it with its kind.
        if (!model) continue;
        GameObject* root = AssetBundle::Instantiate(model);
        if (!root) continue;
        out << "model " << name << ":\n";
        PrintTree(out, *root, 0);
    }
    out << "media:\n";
    for (const Archive::Entry& e : (*archive)->entries()) {
        const auto kind = BundleFormat::MediaOf(e.name);
        // Folders and entries that MediaOf does not count as media are left out.
        if (e.directory() || kind == BundleFormat::Media::None) continue;
        out << "  " << e.name << ": " << BundleFormat::MediaName(kind) << ", " << e.size
            << " bytes (" << e.compressedSize << " stored)\n";
    }
    // Comes last, once nothing more is read from the models instantiated above.
    bundle->Unload(true);
    return kOk;
}

}  // namespace wl
