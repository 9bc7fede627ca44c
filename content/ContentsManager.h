#pragma once
#include <functional>
#include <string>

#include "content/Content.h"
#include "content/ManifestFile.h"
#include "content/ResourceServer.h"
#include "content/StoryItemData.h"
#include "platform/engine/core/Component.h"

namespace wl {

class Registry;

// The content manifest in the running app: fetched once per run, merged into the local copy,
// announced to the selection scene; starts story downloads and checks what they saved.
class ContentsManager : public Component {
    WL_COMPONENT(ContentsManager, Component)
public:
    // Hears the entry list (null when no manifest could be read).
    std::function<void(const ContentList&)> notifyCallback;
    // The progress handler of the download started last.
    std::function<void(float)> contentCallback;
    float version = 0;
    Handle<ResourceServer> resourceServer;
    std::string xmlName = "Wordlark";

    // One list for the whole process, shared by every manager and kept across scenes.
    static ContentList contents;

    void Start() override;

    void SetContent(const std::string& val);
    void SyncContent(StoryItemData& data) const;
    void DownloadContent(StoryItemData& data, std::function<void(float)> callback);
    int GetContentIndex(const std::string& name) const;

    // The root version, or -1 when the file could not be read (infos is then null).
    float LoadXML(const std::string& filePathName, ContentList& infos);
    void MegreContent();
    bool SaveXML(const std::string& filePathName);
    // False only when the local copy exists but could not be rewritten.
    bool SaveDownloadedState(const std::string& name, int v);
    void DownloadXmlCompleted(bool v);
    void DownloadEvent(Content info);
    void DelayNotify();

    // The class-level state as a new process has it (tests).
    static void ResetClassState();
    static void Register(Registry& r);

private:
    ResourceServer* Server();
    void Notify();
    std::string PathOf(const std::string& fileName) const;
};

}  // namespace wl
