/*
 * Obtains the story manifest, publishes its entries and verifies downloaded stories. Start either
 * asks SetContent for the remote file or reads the local copy; a remote fetch goes into a "_bk"
 * file, which DownloadXmlCompleted has merged before it notifies the listener. The static list and
 * Global::bDownloadXml outlive a single manager, so a later Start can skip the fetch. Story
 * downloads work on a copied entry, and DownloadEvent checks a finished file before
 * contentCallback hears of it.
 */
#include "content/ContentsManager.h"

#include <filesystem>

#include "content/CRC32.h"
#include "platform/engine/core/FailIf.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Services.h"
#include "shell/Global.h"

namespace wl {

// Null until a manifest has been read; SetContent takes a non-null list as its reason not to fetch
// again.
ContentList ContentsManager::contents;

namespace {

// The error_code overload reports failure as false instead of throwing. An empty path, which
// PathOf gives without a file service, counts as absent.
bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string ContentsManager::PathOf(const std::string& fileName) const {
    if (!Services::files) return {};
    return Services::files->PathOf(fileName);
}

ResourceServer* ContentsManager::Server() {
    if (!resourceServer) resourceServer = GetComponentInChildren<ResourceServer>(true);
    return resourceServer.Get();
}

void ContentsManager::Notify() {
    if (notifyCallback) notifyCallback(contents);
    else Log::Error("notifyCallback = null");
}

// bDownloadXml holds the result of the last manifest fetch, so after a failure the next Start goes
// through SetContent again.
void ContentsManager::Start() {
    if (!Global::bDownloadXml) {
        Log::Info("[ContentsManager] 下载配置文件");
        SetContent(xmlName);
        return;
    }
    Log::Info("[ContentsManager] 直接读取配置文件");
    const std::string local = PathOf(xmlName + ".xml");
    if (!Exists(local)) return;
    contents.reset();
    version = LoadXML(local, contents);
    Notify();
}

void ContentsManager::SetContent(const std::string& val) {
    if (val.empty()) return;
    if (contents) {
        Log::Info("ContentsManager::SetContent(当前xml已经下载)");
        // The listener is called later, not from inside this call, and xmlName keeps its old value
        // on this path.
        Invoke("DelayNotify", 1);
        return;
    }
    Log::Info("ContentsManager::SetContent(当前xml没有下载， 进行下载)");
    xmlName = val;
    ResourceServer* server = Server();
    if (!server) {
        Log::Error("ContentsManager: no ResourceServer on {0}", name());
        DownloadXmlCompleted(false);
        return;
    }
    // The request can outlast this component, so the callback holds a handle and does nothing once
    // the manager is gone.
    Handle<ContentsManager> self(this);
    server->DownloadXML(Global::host + "/android/" + val + ".xml", val + "_bk.xml", 1,
                        [self](bool ok) {
                            if (ContentsManager* m = self.Get()) m->DownloadXmlCompleted(ok);
                        });
}

void ContentsManager::DownloadXmlCompleted(bool v) {
    Log::Info("ContentsManager::DownLoadXmlCompleted({0})", v ? "True" : "False");
    Global::bDownloadXml = v;
    // The merge is attempted after a failed fetch too, and the listener is called whatever it
    // yields.
    MegreContent();
    if (notifyCallback) notifyCallback(contents);
}

void ContentsManager::DelayNotify() {
    if (notifyCallback) notifyCallback(contents);
}

float ContentsManager::LoadXML(const std::string& filePathName, ContentList& infos) {
    // Negative versions are malformed, so -1 can only mean that nothing was read.
    return ManifestFile::LoadXML(filePathName, infos).value_or(-1);
}

void ContentsManager::MegreContent() {
    WL_FAIL_IF(!Services::files, , "ContentsManager: no data directory");
    ManifestFile::MegreContent(PathOf(xmlName + ".xml"), PathOf(xmlName + "_bk.xml"), contents,
                               version);
}

bool ContentsManager::SaveXML(const std::string& filePathName) {
    return ManifestFile::SaveXML(filePathName, version, contents);
}

// Compares names with ASCII case folded, so "Tale.mp4" finds "tale.MP4". The first match wins, and
// -1 covers both no match and no list.
int ContentsManager::GetContentIndex(const std::string& name) const {
    if (!contents) return -1;
    const std::string key = ManifestFile::LowerAscii(name);
    for (size_t i = 0; i < contents->size(); ++i) {
        if (ManifestFile::LowerAscii((*contents)[i].name) == key) return static_cast<int>(i);
    }
    return -1;
}

void ContentsManager::SyncContent(StoryItemData& data) const {
    const int i = GetContentIndex(data.filename);
    if (i < 0) return;
    const Content& c = (*contents)[static_cast<size_t>(i)];
    data.version = c.version;
    data.downloaded = c.downloaded;
    data.prize = c.prize;
}

void ContentsManager::DownloadContent(StoryItemData& data, std::function<void(float)> callback) {
    const int i = GetContentIndex(data.filename);
    if (i < 0) return;
    contentCallback = std::move(callback);
    Content copy = (*contents)[static_cast<size_t>(i)];
    data.version = copy.version;
    data.prize = copy.prize;
    ResourceServer* server = Server();
    if (!server) {
        Log::Error("ContentsManager: no ResourceServer on {0}", name());
        copy.progress = -1;
        DownloadEvent(copy);
        return;
    }
    Handle<ContentsManager> self(this);
    server->DownloadFromUrl(copy, [self](Content info) {
        if (ContentsManager* m = self.Get()) m->DownloadEvent(std::move(info));
    });
}

void ContentsManager::DownloadEvent(Content info) {
    if (info.progress >= 1) {
        Log::Info("ContentsManager::DownloadEvent([{0}]下载完成)", name());
        // A name that fails IsSafeName leaves the path empty: computed is then 0, and nothing is
        // hashed or removed.
        const std::string path =
            DataDirectory::IsSafeName(info.name) ? PathOf(info.name) : std::string();
        const uint64_t computed = path.empty() ? 0 : CRC32::CalcCRC32(path);
        Log::Info("[CRC32] {0} = {1} - {2}]", info.name, computed, info.crc32);
        // A computed 0 means no file was found. With a manifest value of 5, a computed 5 passes
        // and a computed 7 is rejected; a manifest value of 0 lets both pass.
        const bool accepted = computed != 0 && (computed == CRC32::kTooShort ||
                                                computed == info.crc32 || info.crc32 == 0);
        if (accepted) {
            Log::Info("校验成功");
            // A mark that could not be stored would be lost at the next start: report it.
            if (!SaveDownloadedState(info.name, 1)) info.progress = -1;
        } else {
            Log::Error("校验失败");
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove(path, ec);
            info.progress = -1;
        }
    }
    if (contentCallback) contentCallback(info.progress);
}

// Writes the file before the list, so a failed write leaves the list unchanged. With no local file
// only the list is updated. Names must match exactly here, unlike in GetContentIndex;
// DownloadEvent passes the name copied from the entry itself.
bool ContentsManager::SaveDownloadedState(const std::string& name, int v) {
    Log::Info("{0} saved!", name);
    const std::string local = PathOf(xmlName + ".xml");
    if (Exists(local) && !ManifestFile::SaveDownloadedState(local, name, v)) {
        Log::Error("{0} save failed!", local);
        return false;
    }
    if (contents) {
        for (Content& c : *contents) {
            if (c.name == name) {
                c.downloaded = v > 0;
                break;
            }
        }
    }
    return true;
}

void ContentsManager::ResetClassState() { contents.reset(); }

// SetContent also names DelayNotify as a string in its Invoke call, so a rename has to cover both
// places.
void ContentsManager::Register(Registry& r) {
    r.Class<ContentsManager>()
        .Field("xmlName", &ContentsManager::xmlName)
        .Field("version", &ContentsManager::version)
        .Op("SetContent", &ContentsManager::SetContent)
        .Op("DelayNotify", &ContentsManager::DelayNotify);
}

}  // namespace wl
