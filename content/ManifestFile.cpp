/*
 * Reads, writes and merges the XML manifest. Reading runs from LoadXML through ParseXML to
 * ReadEntry, where a bad root rejects the whole file but a bad entry costs only itself. A null
 * list means that nothing could be read, an empty one that the manifest has no usable entries, and
 * SaveXML relies on that difference. MegreContent loads both copies, lets MergeEntries update the
 * local list when the server version is higher, and saves the result. SaveDownloadedState works
 * apart from this path, editing one attribute in the parsed document.
 */
#include "content/ManifestFile.h"

#include <tinyxml2.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/NumberText.h"
#include "platform/services/DataDirectory.h"

namespace wl {

namespace {

// Returns a view into the caller's text, so that text must outlive the result. Text made of spaces
// alone becomes empty, which ReadEntry treats like a missing checksum or prize.
std::string_view Trim(std::string_view s) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The attributes of one entry, each read once from the element.
struct EntryText {
    // Null means that the attribute is absent. The pointers refer to text owned by the XML
    // document and are valid only while it exists.
    const char* name = nullptr;
    const char* version = nullptr;
    const char* downloaded = nullptr;
    const char* crc = nullptr;
    const char* prize = nullptr;
    const char* url = nullptr;

    explicit EntryText(const tinyxml2::XMLElement* e) {
        for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
            const std::string_view n = a->Name();
            const char** slot = n == "Name"         ? &name
                                : n == "Version"    ? &version
                                : n == "Downloaded" ? &downloaded
                                : n == "Crc"        ? &crc
                                : n == "Prize"      ? &prize
                                : n == "Url"        ? &url
                                                    : nullptr;
            // The first attribute of a given name wins; attributes with other names have no slot
            // and are ignored.
            if (slot && !*slot) *slot = a->Value();
        }
    }
};

// The value must not be null; ReadEntry calls this only after it has found the attribute present.
std::string Quoted(const char* attr, const char* value) {
    return fmt::format("\"{}\" \"{}\"", attr, value);
}

// Empty when the entry was read into c, else why not.
std::string ReadEntry(const tinyxml2::XMLElement* e, Content& c) {
    const EntryText t(e);
    // Read before anything can fail, so that ParseXML can name the entry in its error. A missing
    // name becomes empty and is left to the name check in ParseXML.
    c.name = t.name ? t.name : "";
    if (!t.version) return "no \"Version\"";
    const auto version = ManifestFile::ParseVersion(t.version);
    if (!version) return Quoted("Version", t.version) + " is not a version";
    c.version = *version;
    if (!t.downloaded) return "no \"Downloaded\"";
    const auto downloaded = NumberText::Parse<int>(Trim(t.downloaded));
    if (!downloaded) return Quoted("Downloaded", t.downloaded) + " is not a whole number";
    // Only 1 sets the mark. Other whole numbers, such as 0 or 2, are accepted and mean not
    // downloaded.
    c.downloaded = *downloaded == 1;
    c.crc32 = 0;  // blank: no comparison
    if (const std::string_view crc = Trim(t.crc ? t.crc : ""); !crc.empty()) {
        const auto v = NumberText::Parse<uint64_t>(crc);
        if (!v) return Quoted("Crc", t.crc) + " is not a 64-bit checksum";
        c.crc32 = *v;
    }
    // A missing or blank prize stays 1, the same default that ManifestBuilder gives to a file
    // without one.
    c.prize = 1;
    if (const std::string_view prize = Trim(t.prize ? t.prize : ""); !prize.empty()) {
        const auto v = NumberText::Parse<float>(prize);
        if (!v) return Quoted("Prize", t.prize) + " is not a number";
        c.prize = *v;
    }
    c.url = t.url ? t.url : "";
    c.progress = 0;
    return {};
}

// As printf's %.7g: every float the manifest holds, in at most seven significant digits.
void AppendNumber(std::string& out, float v) {
    // Seven digits with sign, point and exponent fit easily in 32 characters. to_chars writes no
    // terminator, so the returned end pointer bounds the append. 1.5 gives "1.5" and 10000000
    // gives "1e+07".
    char buf[32];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7).ptr);
}

// An attribute value between double quotes.
void AppendEscaped(std::string& out, std::string_view s) {
    // Start of the text not yet copied. Plain characters are copied in runs: for "a&b" the loop
    // appends "a" and the entity at index 1, sets done to 2, and the last append adds "b".
    size_t done = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char* entity;
        switch (s[i]) {
            case '&': entity = "&amp;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '"': entity = "&quot;"; break;
            case '\'': entity = "&apos;"; break;
            case '\n': entity = "&#10;"; break;
            case '\r': entity = "&#13;"; break;
            case '\t': entity = "&#9;"; break;
            // Continues the for loop, not the switch, so a plain character stays in the pending
            // run.
            default: continue;
        }
        out.append(s, done, i - done);
        out += entity;
        done = i + 1;
    }
    out.append(s, done);
}

const char* KindOf(const tinyxml2::XMLNode* node) {
    if (node->ToComment()) return "a comment";
    if (node->ToText()) return "text";
    if (node->ToDeclaration()) return "a declaration";
    return "an unknown node";
}

}  // namespace

std::optional<float> ManifestFile::ParseVersion(std::string_view text) {
    auto v = NumberText::Parse<float>(Trim(text));
    // The sign bit is tested because -0 < 0 is false, so a plain comparison would let -0 through.
    if (v && std::signbit(*v)) return std::nullopt;
    return v;
}

std::string ManifestFile::FormatNumber(float v) {
    std::string out;
    AppendNumber(out, v);
    return out;
}

// Folds only A to Z, independent of the locale. Bytes of multi-byte UTF-8 characters pass
// unchanged, so names that differ in the case of other letters remain different keys.
std::string ManifestFile::LowerAscii(const std::string& s) {
    std::string out = s;
    for (char& ch : out) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
}

std::optional<float> ManifestFile::LoadXML(const std::string& filePathName, ContentList& infos) {
    Log::Info("[LoadXML] filePath: {0}", filePathName);
    std::string text;
    // Cleared first so that an error left by an earlier call is not reported as the reason here.
    // It is copied right after the read, because the logging call could change it.
    errno = 0;
    if (!DataDirectory::ReadFile(filePathName, text)) {
        const int why = errno;
        Log::Error("[LoadXML] {0} cannot be read: {1}", filePathName,
                   why ? std::strerror(why) : "read failed");
        infos.reset();
        return std::nullopt;
    }
    return ParseXML(text, infos, filePathName);
}

std::optional<float> ManifestFile::ParseXML(std::string_view text, ContentList& infos,
                                            std::string_view source) {
    // Reset before the first check, so that each early return leaves the list null.
    infos.reset();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        Log::Error("[LoadXML] {0} is not well-formed XML: {1}", source, doc.ErrorStr());
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::string_view(root->Name()) != "Contents") {
        Log::Error("[LoadXML] {0} has no root \"Contents\"", source);
        return std::nullopt;
    }
    const char* versionText = root->Attribute("Version");
    if (!versionText || !*versionText) {
        Log::Error("[LoadXML] {0} has no root \"Version\"", source);
        return std::nullopt;
    }
    const auto version = ParseVersion(versionText);
    if (!version) {
        Log::Error("[LoadXML] {0}: root \"Version\" \"{1}\" is not a version", source, versionText);
        return std::nullopt;
    }
    Log::Info("version: {0}", versionText);

    std::vector<Content> list;
    // A first pass counts the children so that the list is allocated once. Comments and other
    // skipped nodes are included, which makes the count an upper bound.
    size_t children = 0;
    for (const tinyxml2::XMLNode* n = root->FirstChild(); n; n = n->NextSibling()) ++children;
    list.reserve(children);
    size_t position = 0;
    for (const tinyxml2::XMLNode* node = root->FirstChild(); node; node = node->NextSibling()) {
        // Counts every child from 1, skipped ones too, so the logged number matches the place in
        // the file. After a leading comment, the first element is entry 2.
        ++position;
        const tinyxml2::XMLElement* e = node->ToElement();
        if (!e) {
            Log::Error("[LoadXML] {0}: entry {1} skipped: {2}, not an element", source, position,
                       KindOf(node));
            continue;
        }
        Content c;
        if (const std::string why = ReadEntry(e, c); !why.empty()) {
            Log::Error("[LoadXML] {0}: entry {1} \"{2}\" skipped: {3}", source, position, c.name,
                       why);
            continue;
        }
        // Two lines per entry: plain text, no template to format.
        Log::Emit(LogLevel::Info, "Name = " + c.name);
        Log::Emit(LogLevel::Info, "Url = " + c.url);
        // The name becomes a file in the data directory: never let it point elsewhere.
        if (!DataDirectory::IsSafeName(c.name)) {
            Log::Error("[LoadXML] unsafe entry name skipped: \"{0}\"", c.name);
            continue;
        }
        list.push_back(std::move(c));
    }
    // Reached even when every entry was skipped; the list is then empty but not null, and the
    // version is still returned.
    infos = std::move(list);
    return version;
}

std::string ManifestFile::ToXml(float version, const std::vector<Content>& contents) {
    // Written directly rather than through a document tree, in a fraction of the time: the
    // layout tinyxml2 prints, with line breaks and tabs as character references so that a
    // parser's attribute normalisation cannot change them.
    std::string out;
    // An estimate to save reallocations, not a limit: long names or URLs simply make the string
    // grow.
    out.reserve(96 + contents.size() * 128);
    out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Contents Version=\"";
    AppendNumber(out, version);
    if (contents.empty()) {
        out += "\"/>\n";
        return out;
    }
    out += "\">\n";
    for (const Content& c : contents) {
        out += "    <Content Name=\"";
        AppendEscaped(out, c.name);
        out += c.downloaded ? "\" Downloaded=\"1\" Crc=\"" : "\" Downloaded=\"0\" Crc=\"";
        // The largest unsigned 64-bit number has 20 digits, so 24 characters are enough.
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, c.crc32).ptr);
        out += "\" Version=\"";
        AppendNumber(out, c.version);
        out += "\" Prize=\"";
        AppendNumber(out, c.prize);
        out += "\" Url=\"";
        AppendEscaped(out, c.url);
        out += "\"/>\n";
    }
    out += "</Contents>\n";
    return out;
}

bool ManifestFile::SaveXML(const std::string& filePathName, float version,
                           const ContentList& contents) {
    // Refusing a null list keeps a failed load from overwriting the file on disk. An empty list is
    // valid and is written as a root without entries.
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
        // local.size() is the index that push_back is about to give a new entry: with three local
        // entries it is 3. For a known name emplace changes nothing and returns the existing
        // index.
        auto [it, inserted] = index.emplace(LowerAscii(s.name), local.size());
        if (inserted) {
            local.push_back(s);
            continue;
        }
        Content& c = local[it->second];
        // Must be worked out before the version below is overwritten. Local version 2 against
        // server version 3 clears the mark, while 2 against 2 keeps it. The entry's name is not
        // copied, so the local spelling stays.
        const bool stillDownloaded = s.version > c.version ? false : c.downloaded;
        c.version = s.version;
        c.url = s.url;
        c.crc32 = s.crc32;
        c.prize = s.prize;
        c.downloaded = stillDownloaded;
    }
}

void ManifestFile::MegreContent(const std::string& localPath, const std::string& serverPath,
                                ContentList& contents, float& version) {
    std::error_code ec;
    if (std::filesystem::exists(localPath, ec)) {
        ContentList server;
        const auto sv = LoadXML(serverPath, server);
        const auto lv = LoadXML(localPath, contents);
        version = lv.value_or(-1);  // no valid file has a negative version
        if (!sv || !lv) {
            SaveXML(localPath, version, contents);
            return;
        }
        // At equal versions the local copy stands, and nothing is written; contents and version
        // already hold the local values. With local 4 and server 5 the merge goes ahead. Both
        // lists are non-null here because both versions were read.
        if (*lv >= *sv) return;
        MergeEntries(*contents, *server);
        version = *sv;
        SaveXML(localPath, version, contents);
        return;
    }
    // On the first run the server list becomes the local file as it is. If it cannot be read,
    // version keeps the caller's value, and SaveXML writes nothing because the list is null.
    if (const auto v = LoadXML(serverPath, contents)) version = *v;
    SaveXML(localPath, version, contents);
}

bool ManifestFile::SaveDownloadedState(const std::string& filePathName, const std::string& name,
                                       int v) {
    std::string text;
    if (!DataDirectory::ReadFile(filePathName, text)) return false;
    // Edits the parsed document instead of going through Content, so attributes and nodes that
    // Content has no field for are kept.
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        Log::Error("{0} save failed!", filePathName);
        return false;
    }
    tinyxml2::XMLElement* root = doc.FirstChildElement("Contents");
    if (!root) return false;
    for (tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* n = e->Attribute("Name");
        // Compares case and all, unlike MergeEntries, so callers must pass the name as the
        // manifest spells it.
        if (n && name == n) {
            e->SetAttribute("Downloaded", std::to_string(v).c_str());
            break;
        }
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize counts the terminating null, which must not end up in the file.
    const std::string out(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
    if (!DataDirectory::WriteFileAtomic(filePathName, out)) {
        Log::Error("{0} save failed!", filePathName);
        return false;
    }
    return true;
}

}  // namespace wl
