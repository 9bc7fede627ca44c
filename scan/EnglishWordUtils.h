#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "content/CsvTable.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Registry;
class ResourceServer;

// The English word list with a translation per word ("EnWords.csv" in the data directory):
// fetched once from the content server, loaded on a worker thread. Until it is ready every
// word is accepted.
class EnglishWordUtils : public Component {
    WL_COMPONENT(EnglishWordUtils, Component)
public:
    ~EnglishWordUtils() override;

    std::string pathName;
    // The download service; found under this object when not set.
    Handle<ResourceServer> resourceServer;

    bool isReady() const { return ready_.load(std::memory_order_acquire); }
    // True when the word is in the list (any letter case) or checking is off; translate
    // receives the word's translation when it is found.
    bool isValid(const std::string& word, std::string& translate);
    void DownloadCompleted(bool ok);

    void Start() override;
    void OnDestroy() override;

    static void Register(Registry& r);

private:
    void StartLoader();
    void LoadCsvFile();
    void JoinLoader();

    // Written by the loader before ready_ turns true, read only after.
    std::optional<CsvTable> englishWordsTable_;
    std::atomic<bool> ready_{false};
    std::thread loader_;
};

}  // namespace wl
