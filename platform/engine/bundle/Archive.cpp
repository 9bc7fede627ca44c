/*
 * Checks an archive's listing and reads its entries under size limits, whatever the format.
 * ListingProblems judges names and claimed sizes before anything is inflated; Read then holds the
 * real bytes to the same limits, through the implementation's Inflate. Read does not consult the
 * listing problems, so callers ask for those first. bytesRead_ carries the running total from one
 * Read to the next.
 */
#include "platform/engine/bundle/Archive.h"

#include <algorithm>
#include <set>

namespace wl {

namespace {
// Well-formed UTF-8 with no control character: what a name shown in a message may hold.
bool PrintableUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return false;
        // The top bits of the first byte give the sequence length: 0xC3 >> 5 is 6, so two bytes. A
        // stray continuation byte such as 0x80 fits no case and gives 0.
        size_t n = c < 0x80           ? 1
                   : (c >> 5) == 0x6  ? 2
                   : (c >> 4) == 0xE  ? 3
                   : (c >> 3) == 0x1E ? 4
                                      : 0;
        // The length test comes before the loop, which would otherwise read past a sequence cut
        // off by the end of the name.
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// A name as messages show it: control characters and bytes outside UTF-8 as \xNN.
std::string Shown(std::string_view s) {
    std::string out;
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F) {
            static const char* kHex = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    // The text is plain ASCII by now, so the cut cannot split a UTF-8 sequence.
    return out.size() > 120 ? out.substr(0, 120) + "..." : out;
}

bool ClaimsBomb(uint64_t size, uint64_t compressed, const ArchiveLimits& l) {
    // Whole-number division: with a maxRatio of 100, 2,000,000 bytes from 20,000 count as a bomb,
    // while from 20,001 the ratio is 99 and passes. Zero compressed bytes are caught before the
    // division.
    if (size < l.ratioFloorBytes) return false;
    return compressed == 0 || size / compressed >= l.maxRatio;
}
}  // namespace

int64_t Archive::Find(std::string_view name) const {
    // A linear scan that skips directories; if a name appears twice, the first entry wins.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].directory() && entries_[i].name == name) return static_cast<int64_t>(i);
    return -1;
}

std::string Archive::NameProblem(std::string_view name, const ArchiveLimits& limits) {
    // Built from the escaped name, since the name has passed no test yet.
    const std::string shown = "entry '" + Shown(name) + "'";
    if (name.empty()) return "an entry has an empty name";
    if (name.size() > limits.maxNameBytes)
        return shown + ": name longer than " + std::to_string(limits.maxNameBytes) + " bytes";
    if (!PrintableUtf8(name)) return shown + ": name is not printable UTF-8";
    if (name.find('\\') != std::string_view::npos) return shown + ": name holds a backslash";
    // The colon test catches drive letters, as in "C:x".
    if (name.front() == '/' || (name.size() > 1 && name[1] == ':'))
        return shown + ": name is an absolute path";
    // Matches anywhere, so a harmless-looking "a..b" is refused too.
    if (name.find("..") != std::string_view::npos) return shown + ": name holds \"..\"";
    // Each part a plain name: no "a//b", no "./a".
    size_t start = 0;
    // One trailing slash passes, as directories need: for "a/" start becomes 2, the name's size,
    // and the loop ends before an empty part is seen.
    while (start < name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == ".") return shown + ": name has an empty or \".\" part";
        start = end + 1;
    }
    return {};
}

std::vector<std::string> Archive::ListingProblems() const {
    std::vector<std::string> problems = problems_;
    if (entries_.size() > limits_.maxEntries)
        problems.push_back(std::to_string(entries_.size()) + " entries, more than " +
                           std::to_string(limits_.maxEntries));
    std::set<std::string_view> seen;
    uint64_t total = 0;
    for (const Entry& e : entries_) {
        // Holds the problem text, not the name. An entry with a bad name gets this one report and
        // skips the duplicate and size checks; past this point e.name is printable and needs no
        // escaping.
        std::string name = NameProblem(e.name, limits_);
        if (!name.empty()) {
            problems.push_back(std::move(name));
            continue;
        }
        const std::string shown = "entry '" + e.name + "'";
        if (!seen.insert(e.name).second) problems.push_back(shown + ": name appears twice");
        if (e.directory()) continue;
        if (e.size > limits_.maxEntryBytes)
            problems.push_back(shown + ": " + std::to_string(e.size) + " bytes, more than " +
                               std::to_string(limits_.maxEntryBytes));
        else if (ClaimsBomb(e.size, e.compressedSize, limits_))
            problems.push_back(shown + ": inflates " + std::to_string(e.size) + " bytes from " +
                               std::to_string(e.compressedSize) + ", a zip bomb");
        // Capped so that a claimed size near the 64-bit maximum cannot wrap the sum; the + 1 keeps
        // an oversized entry counted as over its limit.
        total += std::min(e.size, limits_.maxEntryBytes + 1);
    }
    if (total > limits_.maxTotalBytes)
        problems.push_back("entries hold " + std::to_string(total) + " bytes, more than " +
                           std::to_string(limits_.maxTotalBytes));
    return problems;
}

Result<std::vector<uint8_t>> Archive::Read(size_t index) {
    if (index >= entries_.size()) return Failure("no entry " + std::to_string(index));
    const Entry& e = entries_[index];
    const std::string shown = "entry '" + Shown(e.name) + "'";
    if (e.directory()) return Failure(shown + " is a directory");
    // Never more than the entry claims, nor what the limits leave; the bomb ratio holds for
    // the real bytes too, not only for the claim.
    const uint64_t left = limits_.maxTotalBytes - std::min(bytesRead_, limits_.maxTotalBytes);
    uint64_t ratioCap = UINT64_MAX;
    // Dividing first keeps the product from overflowing; otherwise the ratio sets no cap. With the
    // default limits, 50,000 compressed bytes allow 5,000,000, while 1,000 would allow 100,000 and
    // are raised to the floor of 1,048,576.
    if (e.compressedSize < UINT64_MAX / limits_.maxRatio)
        ratioCap = std::max(limits_.ratioFloorBytes, e.compressedSize * limits_.maxRatio);
    const uint64_t budget = std::min<uint64_t>({e.size, limits_.maxEntryBytes, left, ratioCap});
    std::vector<uint8_t> out;
    // The budget may rest on a header's claim, so at most 64 MiB is reserved up front and larger
    // entries grow as bytes arrive.
    out.reserve(static_cast<size_t>(std::min<uint64_t>(budget, 64ull << 20)));
    auto inflated = Inflate(index, budget, out);
    // Counted before the failure checks, so failed and repeated reads use up the total as well.
    bytesRead_ += out.size();
    if (!inflated) return Failure(shown + ": " + inflated.error());
    if (out.size() > budget) {
        // Inflate stops just past the budget, so the tests find which limit set it; when several
        // are equal, the first one here names the error.
        if (budget == ratioCap)
            return Failure(shown + ": inflates past " + std::to_string(budget) + " bytes from " +
                           std::to_string(e.compressedSize) + ", a zip bomb");
        if (budget == limits_.maxEntryBytes)
            return Failure(shown + ": more than " + std::to_string(budget) + " bytes");
        if (budget == left)
            return Failure(shown + ": the entries pass " + std::to_string(limits_.maxTotalBytes) +
                           " bytes together");
        return Failure(shown + ": inflates past the " + std::to_string(e.size) +
                       " bytes its header claims");
    }
    // Reached when the data ended within the budget, so a difference here means the entry came out
    // short.
    if (out.size() != e.size)
        return Failure(shown + ": " + std::to_string(out.size()) + " bytes inflated, " +
                       std::to_string(e.size) + " claimed");
    return out;
}

}  // namespace wl
