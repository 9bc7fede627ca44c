/*
 * Turns an archive into contents held in memory: the parsed document, the raw bytes of the media
 * entries and the models decoded from them. ReadFile opens the archive and passes it to Read,
 * which goes through the entries once and calls ReadModels last, because a model may name buffers
 * or pictures listed after it. Callers must look at problems, since partly filled contents are
 * returned even when some entries failed.
 */
#include "platform/engine/bundle/BundleReader.h"

#include <filesystem>

#include "platform/engine/bundle/BundleFormat.h"
#include "platform/engine/model/GltfLoader.h"
#include "platform/engine/model/GltfUri.h"

namespace wl {

BundleContents BundleReader::Read(Archive& archive, std::vector<std::string>& problems,
                                  const Progress& progress) {
    BundleContents out;
    // The caller's list may already hold problems, so only growth past this size means a bad
    // listing.
    const size_t before = problems.size();
    for (std::string& p : archive.ListingProblems()) problems.push_back(std::move(p));
    if (problems.size() > before) return out;

    uint64_t total = 0, done = 0;
    for (const Archive::Entry& e : archive.entries()) total += e.directory() ? 0 : e.size;
    bool haveDocument = false;
    for (size_t i = 0; i < archive.entries().size(); ++i) {
        const Archive::Entry& e = archive.entries()[i];
        if (e.directory()) continue;
        const bool document = e.name == BundleFormat::kDocumentName;
        // The document is matched by its exact name first, as its extension is no media kind;
        // "sub/bundle.json" is therefore refused.
        if (!document && BundleFormat::MediaOf(e.name) == BundleFormat::Media::None) {
            problems.push_back("entry '" + e.name + "': not a kind of media a bundle holds");
            continue;
        }
        auto bytes = archive.Read(i);
        if (!bytes) {
            // The others may read well; the archive's limits still hold for what is left.
            problems.push_back(bytes.error());
            continue;
        }
        done += e.size;
        // Entries of 300 and 100 bytes give 0.75 and then 1. Skipped entries add nothing to done,
        // and the test of total avoids dividing by zero when the listed files are all empty.
        if (progress && total) progress(static_cast<float>(static_cast<double>(done) / total));
        if (document) {
            // Set whatever the parse yields, so a malformed document is not also reported as
            // missing.
            haveDocument = true;
            out.document = BundleDocument::Parse(*bytes, problems);
        } else {
            // Must come before the next line, which moves the bytes away.
            out.mediaBytes += bytes->size();
            out.media[e.name] = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
        }
    }
    if (!haveDocument) problems.push_back("no " + std::string(BundleFormat::kDocumentName));
    ReadModels(out, problems);
    return out;
}

void BundleReader::ReadModels(BundleContents& contents, std::vector<std::string>& problems) {
    for (const auto& [name, bytes] : contents.media) {
        if (BundleFormat::MediaOf(name) != BundleFormat::Media::Model) continue;
        // What a model names (buffers, pictures) sits beside it in the bundle.
        const size_t slash = name.rfind('/');
        // The slash is kept: "media/shark.gltf" gives "media/", and a name without a folder gives
        // "", so the folder plus a relative path is a full entry name.
        const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
        const auto& media = contents.media;
        GltfResolver resolver = [&media, folder](const std::string& path,
                                                 size_t maxBytes) -> Result<std::vector<uint8_t>> {
            auto safe = GltfUri::SafeRelative(path);
            if (!safe) return safe.failure();
            auto it = media.find(folder + *safe);
            if (it == media.end()) return Failure("'" + path + "' is not in the bundle");
            if (it->second->size() > maxBytes)
                return Failure("'" + path + "' passes the size limit");
            // Returns a copy, since the stored bytes are shared and const and another model may
            // name the same entry.
            return *it->second;
        };
        // The model is parsed under its bare name, "shark" for "media/shark.gltf", while its key
        // in models stays the full entry name.
        auto model =
            GltfLoader::Parse(*bytes, std::filesystem::path(name).stem().string(), resolver);
        if (!model)
            problems.push_back("entry '" + name + "': " + model.error());
        else
            contents.models[name] = *model;
    }
}

BundleContents BundleReader::ReadFile(const ArchiveReader* reader, const std::string& path,
                                      std::vector<std::string>& problems,
                                      const Progress& progress) {
    if (!reader) {
        problems.push_back("no archive reader is installed");
        return {};
    }
    auto archive = reader->OpenFile(path, ArchiveLimits{});
    if (!archive) {
        problems.push_back(archive.error());
        return {};
    }
    return Read(**archive, problems, progress);
}

}  // namespace wl
