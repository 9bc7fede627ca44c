#include "content/ManifestFile.h"

#include <tinyxml2.h>

#include <cctype>
#include <filesystem>
#include <locale>
#include <sstream>
#include <unordered_map>

#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace wl {

namespace {

std::string Trim(const std::string& s) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    size_t b = 0;
    while (b < s.size() && !notSpace(static_cast<unsigned char>(s[b]))) ++b;
    size_t e = s.size();
    while (e > b && !notSpace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Locale-independent: the manifest always uses a point.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    if (text.empty()) return false;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T v{};
    in >> v;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return false;
    out = v;
    return true;
}

bool ParseCrc(const std::string& text, uint64_t& out) {
    if (text.empty()) {
        out = 0;
        return true;
    }
    if (text[0] == '-' || text[0] == '+') return false;
    return ParseWhole(text, out);
}

std::string Attr(const tinyxml2::XMLElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? v : "";
}

bool ReadEntry(const tinyxml2::XMLElement* e, Content& c) {
    c.name = Attr(e, "Name");
    int downloadedValue = 0;
    if (!ParseWhole(Trim(Attr(e, "Version")), c.version)) return false;
    if (!ParseWhole(Trim(Attr(e, "Downloaded")), downloadedValue)) return false;
    c.downloaded = downloadedValue == 1;
    if (!ParseCrc(Trim(Attr(e, "Crc")), c.crc32)) return false;
    const std::string prize = Trim(Attr(e, "Prize"));
    c.prize = 1;
    if (!prize.empty() && !ParseWhole(prize, c.prize)) return false;
    c.url = Attr(e, "Url");
    c.progress = 0;
    return true;
}

void SetStatus(ManifestFile::ReadStatus* status, ManifestFile::ReadStatus s) {
    if (status) *status = s;
}

}  // namespace

std::string ManifestFile::FormatNumber(float v) { return fmt::format("{:.7g}", v); }

std::string ManifestFile::LowerAscii(const std::string& s) {
    std::string out = s;
    for (char& ch : out) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
}

float ManifestFile::LoadXML(const std::string& filePathName, ContentList& infos,
                            ReadStatus* status) {
    Log::Info("[LoadXML] filePath: {0}", filePathName);
    std::string text;
    if (!DataDirectory::ReadFile(filePathName, text)) {
        infos.reset();
        SetStatus(status, ReadStatus::Unreadable);
        return -1;
    }
    return ParseXML(text, infos, status);
}

float ManifestFile::ParseXML(const std::string& text, ContentList& infos, ReadStatus* status) {
    infos.reset();
    SetStatus(status, ReadStatus::Unreadable);
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return -1;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::string(root->Name()) != "Contents") return -1;
    const char* versionText = root->Attribute("Version");
    float version = 0;
    if (!versionText || !*versionText) return -1;
    if (!ParseWhole(Trim(versionText), version)) {
        Log::Error("[LoadXML] bad root version: {0}", versionText);
        return -1;
    }
    Log::Info("version: {0}", versionText);

    std::vector<Content> list;
    for (const tinyxml2::XMLNode* node = root->FirstChild(); node; node = node->NextSibling()) {
        const tinyxml2::XMLElement* e = node->ToElement();
        Content c;
        if (!e || !ReadEntry(e, c)) {
            Log::Error("[LoadXML] malformed entry #{0}, reading stopped", list.size());
            SetStatus(status, ReadStatus::BadEntry);
            return -1;
        }
        Log::Info("Name = {0}", c.name);
        Log::Info("Url = {0}", c.url);
        // The name becomes a file in the data directory: never let it point elsewhere.
        if (!DataDirectory::IsSafeName(c.name)) {
            Log::Error("[LoadXML] unsafe entry name skipped: \"{0}\"", c.name);
            continue;
        }
        list.push_back(std::move(c));
    }
    infos = std::move(list);
    SetStatus(status, ReadStatus::Ok);
    return version;
}

std::string ManifestFile::ToXml(float version, const std::vector<Content>& contents) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"utf-8\""));
    tinyxml2::XMLElement* root = doc.NewElement("Contents");
    root->SetAttribute("Version", FormatNumber(version).c_str());
    doc.InsertEndChild(root);
    for (const Content& c : contents) {
        tinyxml2::XMLElement* e = doc.NewElement("Content");
        e->SetAttribute("Name", c.name.c_str());
        e->SetAttribute("Downloaded", c.downloaded ? "1" : "0");
        e->SetAttribute("Crc", std::to_string(c.crc32).c_str());
        e->SetAttribute("Version", FormatNumber(c.version).c_str());
        e->SetAttribute("Prize", FormatNumber(c.prize).c_str());
        e->SetAttribute("Url", c.url.c_str());
        root->InsertEndChild(e);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

bool ManifestFile::SaveXML(const std::string& filePathName, float version,
                           const ContentList& contents) {
    if (!contents) {
        Log::Error("{0} save failed!", filePathName);
        return false;
    }
    if (!DataDirectory::WriteFileAtomic(filePathName, ToXml(version, *contents))) {
        Log::Error("{0} save failed!", filePathName);
        return false;
    }
    return true;
}

void ManifestFile::MergeEntries(std::vector<Content>& local, const std::vector<Content>& server) {
    // First local index per case-folded name; entries appended below join the index only when
    // their name is new, so later duplicates still find the first match.
    std::unordered_map<std::string, size_t> index;
    index.reserve(local.size() + server.size());
    for (size_t i = 0; i < local.size(); ++i) index.emplace(LowerAscii(local[i].name), i);
    for (const Content& s : server) {
        auto [it, inserted] = index.emplace(LowerAscii(s.name), local.size());
        if (inserted) {
            local.push_back(s);
            continue;
        }
        Content& c = local[it->second];
        const bool stillDownloaded = s.version > c.version ? false : c.downloaded;
        c.version = s.version;
        c.url = s.url;
        c.crc32 = s.crc32;
        c.prize = s.prize;
        c.downloaded = stillDownloaded;
    }
}

bool ManifestFile::MegreContent(const std::string& localPath, const std::string& serverPath,
                                ContentList& contents, float& version) {
    ReadStatus status = ReadStatus::Ok;
    std::error_code ec;
    if (std::filesystem::exists(localPath, ec)) {
        ContentList server;
        const float sv = LoadXML(serverPath, server, &status);
        if (status == ReadStatus::BadEntry) return false;
        const float lv = LoadXML(localPath, contents, &status);
        if (status == ReadStatus::BadEntry) return false;
        version = lv;
        if (!server || !contents) {
            SaveXML(localPath, version, contents);
            return true;
        }
        if (lv >= sv) return true;
        MergeEntries(*contents, *server);
        version = sv;
        SaveXML(localPath, version, contents);
        return true;
    }
    const float v = LoadXML(serverPath, contents, &status);
    if (status == ReadStatus::BadEntry) return false;
    if (v != -1) version = v;
    SaveXML(localPath, version, contents);
    return true;
}

bool ManifestFile::SaveDownloadedState(const std::string& filePathName, const std::string& name,
                                       int v) {
    std::string text;
    if (!DataDirectory::ReadFile(filePathName, text)) return false;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        Log::Error("{0} save failed!", filePathName);
        return false;
    }
    tinyxml2::XMLElement* root = doc.FirstChildElement("Contents");
    if (!root) return false;
    for (tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* n = e->Attribute("Name");
        if (n && name == n) {
            e->SetAttribute("Downloaded", std::to_string(v).c_str());
            break;
        }
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    const std::string out(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
    if (!DataDirectory::WriteFileAtomic(filePathName, out)) {
        Log::Error("{0} save failed!", filePathName);
        return false;
    }
    return true;
}

}  // namespace wl
