/*
 * Builds the services of one simulated device from its profile and publishes them through the
 * global pointers in Services. The helpers turn profile entries into objects and throw on a bad
 * one, which happens while members are still being built and so before anything is published. The
 * constructor body then registers the Java classes, fills in Services and sets the screen size.
 * The pointers do not own what they point to, so the destructor clears them before the members go.
 * Being global, they can stand for one instance at a time.
 */
#include "platform/desktop/device/DesktopServices.h"

#include <stdexcept>

#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/desktop/ar/ArSimulation.h"
#include "platform/desktop/bundle/ZipArchiveReader.h"
#include "platform/desktop/net/CurlHttpClient.h"
#include "platform/desktop/device/DesktopDevice.h"
#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaClasses.h"
#include "platform/desktop/device/DesktopScreenRecorder.h"
#include "platform/desktop/device/ScriptedRecognition.h"
#include "platform/desktop/render/TurboJpegEncoder.h"
#include "platform/desktop/net/DesktopNetworkProbe.h"
#include "platform/desktop/device/DesktopPermissions.h"
#include "platform/desktop/device/DesktopToast.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "platform/desktop/device/FileSettingsStore.h"
#include "platform/desktop/device/VoiceScript.h"
#include "platform/desktop/media/DesktopMicrophone.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Time.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Services.h"

namespace wl {

namespace {

// The profile's "microphone": "none" (also when absent), "device" or a WAV file's path.
MicrophoneSource MicrophoneOf(const DeviceProfile& profile) {
    auto it = profile.Raw().find("microphone");
    if (it == profile.Raw().end()) return MicrophoneSource::None();
    MicrophoneSource source;
    std::string error;
    // The type is tested first because get<std::string>() throws a JSON error of its own on
    // another type. In that case Parse has not run and error is still empty, which is how the
    // message below tells the two failures apart.
    if (!it->is_string() || !MicrophoneSource::Parse(it->get<std::string>(), profile.Folder(),
                                                     source, error))
        throw std::runtime_error("device profile " + profile.Name() + ": " +
                                 (error.empty() ? "\"microphone\" must be a string" : error));
    return source;
}

// The ad SDK with the sample content's house ads, answering as the profile's "ads" says.
std::shared_ptr<DesktopAdSdk> AdsOf(const DeviceProfile& profile, JavaBridge& ui,
                                    const std::string& root) {
    auto ads = std::make_shared<DesktopAdSdk>(
        ui, DesktopAdSdk::Options{root + "/samples/ads", profile.SystemLanguage()});
    auto it = profile.Raw().find("ads");
    std::string error;
    // Without an "ads" entry the SDK keeps the outcomes it was built with.
    if (it != profile.Raw().end() && !ads->outcomes().SetAll(*it, error))
        throw std::runtime_error("device profile " + profile.Name() + ": " + error);
    return ads;
}

}  // namespace

// Members are built in the order the header declares them, whatever the order of this list. ads_
// uses *java_ and ar_ uses permissions_, so java_ and permissions_ must stay declared before them.
// When an initialiser throws, the members built so far are destroyed and Services is left as it
// was.
DesktopServices::DesktopServices(const DeviceProfile& profile, const std::string& dataDir,
                                 const std::string& root)
    : device_(std::make_unique<DesktopDevice>(profile)),
      permissions_(std::make_unique<DesktopPermissions>(profile)),
      settings_(std::make_unique<FileSettingsStore>(dataDir)),
      files_(std::make_unique<DataDirectory>(dataDir)),
      // Toasts come and go on the frame clock, so runs on virtual time see the same.
      toast_(std::make_unique<DesktopToast>([] { return Time::time(); })),
      probe_(std::make_unique<DesktopNetworkProbe>()),
      http_(std::make_unique<CurlHttpClient>()),
      recognition_(std::make_shared<ScriptedRecognition>()),
      microphone_(std::make_unique<DesktopMicrophone>(MicrophoneOf(profile))),
      voiceScript_(std::make_unique<VoiceScript>()),
      java_(std::make_unique<DesktopJavaBridge>()),
      ads_(AdsOf(profile, *java_, root)),
      jpeg_(std::make_unique<TurboJpegEncoder>()),
      recorder_(std::make_unique<DesktopScreenRecorder>()),
      ar_(std::make_unique<ArSimulation>(profile.Ar(),
                                         ArSimulation::Options{root, permissions_.get(), {},
                                                               profile.Folder()})) {
    // The registered classes reach the toast, microphone and script through pointers this object
    // owns. java_ is declared after those members, so the bridge is destroyed before them.
    DesktopJavaClasses::Context javaContext;
    javaContext.toast = toast_.get();
    javaContext.recognition = recognition_;
    javaContext.microphone = microphone_.get();
    javaContext.voiceScript = voiceScript_.get();
    DesktopJavaClasses::Register(*java_, javaContext);
    Services::device = device_.get();
    Services::permissions = permissions_.get();
    Services::settings = settings_.get();
    Services::files = files_.get();
    Services::toast = toast_.get();
    Services::network = probe_.get();
    Services::http = http_.get();
    // One simulation stands behind all three AR entries, so they have to be set and cleared
    // together.
    Services::arLayer = &ar_->layer();
    Services::makerAr = &ar_->maker();
    Services::arCamera = ar_.get();
    // The reader is not a member: Install receives the sole reference made here, and the
    // destructor takes the reader out by installing null.
    ArchiveReader::Install(std::make_shared<ZipArchiveReader>());
    Services::microphone = microphone_.get();
    Services::java = java_.get();
    Services::ads = ads_.get();
    Services::jpeg = jpeg_.get();
    Services::recorder = recorder_.get();
    // What a killed or crashed run was writing; another running instance keeps its own.
    files_->RemoveLeftovers();
    Screen::SetSize(device_->ScreenWidth(), device_->ScreenHeight());
}

// The body runs before any member is destroyed, so the pointers are cleared while their targets
// still exist. Later users find null instead of a dangling pointer. A service added to the
// constructor needs its line here too. The size given to Screen stays as it was.
DesktopServices::~DesktopServices() {
    Services::device = nullptr;
    Services::permissions = nullptr;
    Services::settings = nullptr;
    Services::files = nullptr;
    Services::toast = nullptr;
    Services::network = nullptr;
    Services::http = nullptr;
    Services::arLayer = nullptr;
    Services::makerAr = nullptr;
    Services::arCamera = nullptr;
    ArchiveReader::Install(nullptr);
    Services::microphone = nullptr;
    Services::java = nullptr;
    Services::ads = nullptr;
    Services::jpeg = nullptr;
    Services::recorder = nullptr;
}

}  // namespace wl
