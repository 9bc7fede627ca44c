/*
 * Loads a word list on a worker thread and answers lookups from it. Start uses the file in the
 * data directory or downloads it first; both ways lead to StartLoader, whose thread fills the
 * table and then raises ready_. Lookups touch the table only after seeing that flag, so they need
 * no lock. The thread works on this object's members and is therefore joined before the object
 * goes.
 */
#include "scan/EnglishWordUtils.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "content/CSVFileHelper.h"
#include "content/ResourceServer.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Services.h"
#include "shell/Global.h"

namespace wl {

namespace {
constexpr const char* kFileName = "EnWords.csv";
}  // namespace

// Destroying a std::thread that is still joinable ends the program. After OnDestroy has joined it,
// this second call does nothing.
EnglishWordUtils::~EnglishWordUtils() { JoinLoader(); }

void EnglishWordUtils::Start() {
    Log::Info("EnglishWordUtils:Start");
    if (!Services::files) {
        Log::Error("EnglishWordUtils: no data directory");
        return;
    }
    pathName = Services::files->PathOf(kFileName);
    std::error_code ec;
    // With an error code the call does not throw. A missing file is not an error here: it just
    // gives false and leads to the download.
    const bool present = std::filesystem::exists(pathName, ec);
    if (ec) {
        Log::Error("EnglishWordUtils: {0}", ec.message());
        return;
    }
    if (present) {
        Log::Info("EnglishWordUtils::文件存在，直接加载");
        StartLoader();
        return;
    }
    Log::Info("EnglishWordUtils::文件不存在，从服务器下载");
    if (!resourceServer) resourceServer = GetComponentInChildren<ResourceServer>(true);
    ResourceServer* server = resourceServer.Get();
    if (!server) {
        Log::Error("EnglishWordUtils: no ResourceServer on {0}", name());
        return;
    }
    // The download can finish after this component is gone; the handle then gives null and the
    // answer is dropped.
    Handle<EnglishWordUtils> self(this);
    server->DownloadFile(Global::host + "/" + kFileName, kFileName, [self](bool ok) {
        if (EnglishWordUtils* me = self.Get()) me->DownloadCompleted(ok);
    });
}

void EnglishWordUtils::DownloadCompleted(bool ok) {
    if (ok) StartLoader();
}

// A load that failed leaves the thread joinable, so it is not tried again either.
void EnglishWordUtils::StartLoader() {
    // The list is loaded once per component life.
    if (loader_.joinable() || isReady()) return;
    loader_ = std::thread([this] { LoadCsvFile(); });
}

void EnglishWordUtils::LoadCsvFile() {
    Log::Info("EnglishWordUtils:LoadCsvFile");
    std::string error;
    std::optional<CsvTable> table = CSVFileHelper::OpenCSV(pathName, &error);
    if (!table) {
        Log::Error("EnglishWordUtils: cannot read {0}: {1}", pathName, error);
        return;
    }
    // Counted before the move, which empties the local table.
    const size_t rows = table->RowCount();
    const size_t columns = table->Columns().size();
    englishWordsTable_ = std::move(table);
    // Must follow the assignment: the release pairs with the acquire in isReady, so a thread that
    // reads true also sees the whole table.
    ready_.store(true, std::memory_order_release);
    Log::Info("EnglishWordUtils: Word Rows = {0}, Columns = {1}", rows, columns);
    std::string translate;
    isValid("pemmican", translate);
}

// When checking is off or the list is not ready, the word passes and translate keeps what the
// caller had in it.
bool EnglishWordUtils::isValid(const std::string& word, std::string& translate) {
    Log::Info("EnglishWordUtils:isValid({0})", word);
    if (!Global::bSpellCheck) {
        Log::Info("EnglishWordUtils:isValid({0}) = true", word);
        return true;
    }
    if (isReady()) {
        std::string key = word;
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The quote marks are part of the key: Apple is looked up as "apple", quotes included.
        key = "\"" + key + "\"";
        const std::optional<CsvTable::Row> row = englishWordsTable_->Find(key);
        if (!row) {
            Log::Info("EnglishWordUtils:isValid({0}  = false)", word);
            return false;
        }
        // A row without a second column still makes the word valid, but leaves translate alone.
        if (row->size() > 1) translate = std::string((*row)[1]);
    }
    Log::Info("EnglishWordUtils:isValid({0}  = true)", word);
    return true;
}

void EnglishWordUtils::OnDestroy() { JoinLoader(); }

void EnglishWordUtils::JoinLoader() {
    if (loader_.joinable()) loader_.join();
}

void EnglishWordUtils::Register(Registry& r) {
    r.Class<EnglishWordUtils>().Field("resourceServer", &EnglishWordUtils::resourceServer);
}

}  // namespace wl
