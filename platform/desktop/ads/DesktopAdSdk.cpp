/*
 * Answers starts and loads of ads: the files are read on a worker thread, and the answers come
 * back on the UI thread, where the SDK's own members are used. Init publishes the catalogue; each
 * Load draws its outcomes, takes a shared hold on the catalogue as it stands and lets Resolve turn
 * both into a result. Tasks that come back hold the SDK weakly and do nothing once it is gone.
 * Init has to finish before a Load can succeed, since a load made earlier carries no catalogue.
 */
#include "platform/desktop/ads/DesktopAdSdk.h"

#include <algorithm>
#include <cctype>

#include "platform/desktop/ads/AppDownloadSimulation.h"
#include "platform/desktop/ads/DesktopAdNative.h"
#include "platform/desktop/ads/DesktopExpressAd.h"
#include "platform/desktop/ads/DesktopSplashAd.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/WorkerThread.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/services/JavaBridge.h"
#include "platform/services/ads/AdInteraction.h"

namespace wl {

// The bridge is held by reference here and in the timers, and by plain pointer in the worker's
// tasks, so it must outlive the SDK.
DesktopAdSdk::DesktopAdSdk(JavaBridge& ui, Options options)
    : ui_(ui),
      options_(std::move(options)),
      timers_([&ui](std::function<void()> fn) { ui.RunOnUiThread(std::move(fn)); },
              [] { return Time::time(); }),
      worker_(std::make_unique<WorkerThread>("ad-sdk")) {}

// Members are destroyed only after this body, so the worker goes while everything else still
// exists.
DesktopAdSdk::~DesktopAdSdk() { worker_.reset(); }

// Needs the SDK to be owned by a shared_ptr: before that, as in the constructor, weak_from_this is
// empty and fn would never run.
void DesktopAdSdk::Post(std::function<void()> fn) {
    std::weak_ptr<DesktopAdSdk> self = weak_from_this();
    ui_.RunOnUiThread([self, fn = std::move(fn)] {
        if (self.lock()) fn();
    });
}

// A language counts as Chinese if its name contains the word in any case: "ChineseSimplified" is
// lowered to "chinesesimplified" and picks the first label. The unsigned char parameter matters
// because tolower is undefined for negative values.
std::string DesktopAdSdk::Label(const char* chinese, const char* english) const {
    std::string lang = options_.systemLanguage;
    std::transform(lang.begin(), lang.end(), lang.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lang.find("chinese") != std::string::npos ? chinese : english;
}

void DesktopAdSdk::Init(InitDone done) {
    // A repeated start succeeds without drawing an "init" outcome. Its answer is still posted, so
    // done does not run inside the call.
    if (catalog_) {
        Post([done] {
            if (done) done(true, "ok");
        });
        return;
    }
    // Taken before the worker is involved, because outcomes_ belongs to the SDK and the worker
    // must not touch it.
    const bool toldToFail = outcomes_.Take("init") == "error";
    std::weak_ptr<DesktopAdSdk> self = weak_from_this();
    JavaBridge* ui = &ui_;
    // The worker never touches the SDK: what it reads goes to the UI thread, which checks that
    // the SDK is still there.
    worker_->Post([folder = options_.folder, toldToFail, self, ui, done] {
        auto read = toldToFail ? Result<AdCatalog>(Failure("the desktop ad SDK was told not to start"))
                               : AdCatalog::Read(folder);
        // Null stands for a failed start from here on. catalog_ then stays as it was, so a later
        // Init reads the folder again.
        std::shared_ptr<const AdCatalog> catalog =
            read ? std::make_shared<const AdCatalog>(std::move(read).value()) : nullptr;
        std::string message = read ? "ok" : read.error();
        ui->RunOnUiThread([self, catalog, message, done] {
            auto sdk = self.lock();
            if (!sdk) return;
            if (catalog) {
                sdk->catalog_ = catalog;
                Log::Info("[AdSdk] started with {0} house ads", catalog->entries().size());
            } else {
                Log::Warning("[AdSdk] cannot start: {0}", message);
            }
            if (done) done(catalog != nullptr, message);
        });
    });
}

void DesktopAdSdk::RequestPermissionIfNecessary() {
    // The desktop holds every permission the SDK would ask for.
    if (permissionRequests_++ == 0) Log::Info("[AdSdk] permissions: nothing to ask on the desktop");
}

std::shared_ptr<AdNative> DesktopAdSdk::CreateAdNative() {
    return std::make_shared<DesktopAdNative>(weak_from_this());
}

// The cast gives null for a null ad or one of another class, and both are ignored.
void DesktopAdSdk::DestroyExpressAd(const std::shared_ptr<ExpressAd>& ad) {
    if (auto express = std::dynamic_pointer_cast<DesktopExpressAd>(ad)) express->Destroy();
}

void DesktopAdSdk::Load(const std::string& call, const std::string& kind, const AdSlot& slot,
                        std::function<void(const AdLoadResult&)> deliver) {
    // Recorded before anything can fail, so refused loads are in the list too.
    requests_.push_back({call, slot});
    Log::Info("[AdSdk] {0} slot \"{1}\" image {2}x{3} express {4}x{5}", call, slot.codeId,
              slot.imageAcceptedWidth, slot.imageAcceptedHeight, slot.expressViewAcceptedWidth,
              slot.expressViewAcceptedHeight);
    // Drawn here, in the order of the calls, so a script's outcomes meet the loads it means.
    std::vector<std::string> drawn = {outcomes_.Take("load"), outcomes_.Take("type"),
                                      outcomes_.Take("download"), outcomes_.Take("reward")};
    std::weak_ptr<DesktopAdSdk> self = weak_from_this();
    JavaBridge* ui = &ui_;
    // The catalogue is captured at the call, not when the worker gets to it: a load made while
    // Init is still reading answers kNotStarted even if the start succeeds meanwhile.
    worker_->Post([catalog = catalog_, slot, kind, drawn, self, ui, deliver = std::move(deliver)] {
        AdLoadResult result = Resolve(catalog.get(), slot, kind, drawn);
        ui->RunOnUiThread([self, result = std::move(result), deliver] {
            if (self.lock() && deliver) deliver(result);
        });
    });
}

// Runs on the worker, so it is static and works from its arguments alone. drawn holds the outcomes
// for load, type, download and reward, in that order. The order of the checks decides the answer:
// "error" hides an unknown slot, while "empty" on a slot of the wrong kind still gives kWrongKind.
AdLoadResult DesktopAdSdk::Resolve(const AdCatalog* catalog, const AdSlot& slot,
                                   const std::string& kind, const std::vector<std::string>& drawn) {
    AdLoadResult r;
    auto fail = [&r](int code, std::string message) {
        r.code = code;
        r.message = std::move(message);
        return r;
    };
    if (!catalog) return fail(kNotStarted, "the ad SDK has not started");
    if (drawn[0] == "error") return fail(kToldToFail, "ad request failed (the desktop SDK was told to fail)");
    const AdCatalog::Entry* entry = catalog->Find(slot.codeId);
    if (!entry) return fail(kUnknownSlot, "unknown ad slot \"" + slot.codeId + "\"");
    if (entry->kind != kind)
        return fail(kWrongKind, "ad slot \"" + slot.codeId + "\" serves " + entry->kind +
                                    " ads, not " + kind + " ads");
    // An empty answer is a success with no entry filled in, so ok alone does not mean there is an
    // ad to show.
    if (drawn[0] == "empty") {
        r.ok = true;
        return r;
    }
    r.picture = Sprite::FromFile(entry->picture);
    if (!r.picture)
        return fail(kNoPicture, "the picture of ad slot \"" + slot.codeId + "\" cannot be read");
    r.ok = true;
    r.entry = *entry;
    r.app = catalog->app();
    // Only the exact words switch these on; with any other outcome the ad opens a page, its
    // download does not fail and its reward is refused.
    r.interactionType = drawn[1] == "download" ? AdInteraction::kDownload : AdInteraction::kBrowser;
    r.downloadFails = drawn[2] == "failed";
    r.rewardVerified = drawn[3] == "verified";
    return r;
}

std::shared_ptr<AppDownloadSimulation> DesktopAdSdk::StartDownload(const AdCatalog::App& app,
                                                                   bool fails,
                                                                   AdDownloadListener listener) {
    // Ended downloads go; the running ones stay, whatever happens to the ad that began them.
    std::erase_if(downloads_, [](const auto& d) { return d->ended(); });
    // The simulation gets the SDK weakly while downloads_ owns it, which avoids an ownership
    // cycle. It is listed before its first click sets it going.
    auto download = std::make_shared<AppDownloadSimulation>(weak_from_this(), app, fails,
                                                           std::move(listener));
    downloads_.push_back(download);
    download->Click();
    return download;
}

}  // namespace wl
