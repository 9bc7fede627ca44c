#pragma once
#include <memory>
#include <string>

namespace wl {

class DeviceProfile;
class DesktopDevice;
class DesktopPermissions;
class FileSettingsStore;
class DataDirectory;
class DesktopToast;
class DesktopNetworkProbe;
class CurlHttpClient;
class ArSimulation;
class DesktopMicrophone;
class VoiceScript;
class DesktopJavaBridge;
class DesktopAdSdk;
class ScriptedRecognition;
class TurboJpegEncoder;
class DesktopScreenRecorder;

// The device services of one simulated device, installed in Services while this lives.
class DesktopServices {
public:
    // dataDir must exist; root is the source tree, where scripts' relative files are found.
    // Throws std::runtime_error on a bad profile entry.
    DesktopServices(const DeviceProfile& profile, const std::string& dataDir,
                    const std::string& root);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    DesktopDevice& device() { return *device_; }
    DesktopPermissions& permissions() { return *permissions_; }
    CurlHttpClient& http() { return *http_; }
    ArSimulation& ar() { return *ar_; }
    DesktopMicrophone& microphone() { return *microphone_; }
    // Scripted answers of the voice recogniser.
    VoiceScript& voiceScript() { return *voiceScript_; }
    // Where desktop components are registered by Java class name (DesktopJavaClasses).
    DesktopJavaBridge& java() { return *java_; }
    // The ad SDK's stand-in, with the house ads of the sample content.
    DesktopAdSdk& ads() { return *ads_; }
    // The answers a run's script queues for the recognisers.
    ScriptedRecognition& recognition() { return *recognition_; }

private:
    std::unique_ptr<DesktopDevice> device_;
    std::unique_ptr<DesktopPermissions> permissions_;
    std::unique_ptr<FileSettingsStore> settings_;
    std::unique_ptr<DataDirectory> files_;
    std::unique_ptr<DesktopToast> toast_;
    std::unique_ptr<DesktopNetworkProbe> probe_;
    std::unique_ptr<CurlHttpClient> http_;
    std::shared_ptr<ScriptedRecognition> recognition_;
    std::unique_ptr<DesktopMicrophone> microphone_;
    std::unique_ptr<VoiceScript> voiceScript_;
    std::unique_ptr<DesktopJavaBridge> java_;
    std::shared_ptr<DesktopAdSdk> ads_;  // its ads hold it weakly
    std::unique_ptr<TurboJpegEncoder> jpeg_;
    std::unique_ptr<DesktopScreenRecorder> recorder_;
    std::unique_ptr<ArSimulation> ar_;
};

}  // namespace wl
