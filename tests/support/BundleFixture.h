#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/anim/AnimClasses.h"
#include "platform/engine/bundle/ArchiveReader.h"
#include "platform/engine/bundle/MemoryArchive.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/MediaClasses.h"
#include "platform/engine/world/WorldClasses.h"
#include "tests/support/MediaBytes.h"
#include "tests/support/TestComponents.h"

namespace wl::test {

// A mono 16-bit PCM WAV file of n samples at rate, a rising ramp.
inline std::string WavBytes(int samples, int rate = 8000) {
    std::string data;
    for (int i = 0; i < samples; ++i) data += Le(static_cast<uint16_t>(i * 7), 2);
    std::string fmt = Le(1, 2) + Le(1, 2) + Le(rate, 4) + Le(rate * 2, 4) + Le(2, 2) + Le(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", fmt) + Chunk("data", data));
}

// The files of a bundle: bundle.json as a document to change, and media by entry name.
// Story() is a small well-formed story "shark": a model with a probe that refers into its own
// tree, a cube drawn with the bundle's material, a sound from the bundle, and an animator whose
// clip moves the tail and calls the probe's Say("splash") at 0.1 s.
struct BundleFixture {
    nlohmann::json document;
    std::map<std::string, std::string> media;

    static BundleFixture Story(int wavSamples = 800) {
        BundleFixture f;
        f.document = nlohmann::json::parse(R"({
          "bundle": 1,
          "assets": {
            "SharkSkin": {"material": {"shader": "Unlit/Texture",
                                       "properties": {"_Color": {"color": [0.2, 0.4, 0.6, 1]}}}},
            "Swim": {"clip": {"length": 1, "loop": true,
              "curves": [{"path": "Body/Tail", "property": "position",
                          "times": [0, 1], "values": [[0, 0, -1], [0, 1, -1]]}],
              "events": [{"time": 0.1, "function": "Say", "text": "splash"}]}},
            "SharkAnim": {"controller": {"name": "SharkAnim",
              "parameters": [{"name": "Next", "type": "bool"}],
              "states": [{"name": "Swim", "clip": "Swim"}]}},
            "shark": {"model": {
              "name": "Shark",
              "components": [{"type": "Probe", "fields": {"tag": "root", "peer": "Body/Tail"}},
                             {"type": "AudioSource", "fields": {"clip": "media/roar.wav",
                                                                "playOnAwake": false}},
                             {"type": "Animator", "fields": {"controller": "SharkAnim"}}],
              "children": [{"name": "Body",
                "components": [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                               {"type": "MeshRenderer", "fields": {"sharedMaterial": "SharkSkin"}}],
                "children": [{"name": "Tail", "transform": {"localPosition": [0, 0, -1]},
                  "components": [{"type": "Probe", "fields": {"tag": "tail"}}]}]}]
            }}
          }
        })");
        f.media["media/roar.wav"] = WavBytes(wavSamples);
        return f;
    }

    // The model's object entry, to change in a case.
    nlohmann::json& Model() { return document["assets"]["shark"]["model"]; }

    std::map<std::string, std::string> Files() const {
        auto files = media;
        files["bundle.json"] = document.dump(1);
        return files;
    }

    // The classes a story fixture names.
    static void RegisterClasses() {
        auto& r = Registry::Instance();
        Probe::Register(r);
        Transform::Register(r);
        WorldClasses::Register(r);
        MediaClasses::Register(r);
        AnimClasses::Register(r);
    }
};

// Opens "files" from memory: the archive reader engine tests install in place of the
// platform's zip reader.
class MemoryArchiveReader : public ArchiveReader {
public:
    std::map<std::string, std::map<std::string, std::string>> files;

    Result<std::unique_ptr<Archive>> OpenFile(const std::string& path,
                                              const ArchiveLimits& limits) const override {
        auto it = files.find(path);
        if (it == files.end()) return Failure("no such file");
        return std::unique_ptr<Archive>(new MemoryArchive(it->second, limits));
    }
    Result<std::unique_ptr<Archive>> OpenBytes(std::string, const ArchiveLimits&) const override {
        return Failure("not used in tests");
    }
};

}  // namespace wl::test
