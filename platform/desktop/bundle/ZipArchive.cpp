/*
 * Opens zip data from a path or from memory, lists its directory into entries_, and inflates
 * single entries on request. Both open methods refuse empty input, use the same libzip flags and
 * end in Take, which puts the handle under the object's ownership. An encrypted entry or another
 * compression method does not fail the open: it is noted in problems_ and the entry is still
 * listed. Entries are stored in libzip's order, so one index serves both entries_ and Inflate.
 */
#include "platform/desktop/bundle/ZipArchive.h"

#include <zip.h>

#include <filesystem>

namespace wl {

namespace {
std::string ZipErrorText(int code) {
    // libzip's words for the failures a damaged download shows, made plainer.
    switch (code) {
        case ZIP_ER_NOZIP:
            return "no zip directory: not a zip archive, or cut short";
        case ZIP_ER_INCONS:
            return "its headers contradict each other";
        case ZIP_ER_EXISTS:
            return "two entries share a name";
        default:
            break;
    }
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// ZIP_CHECKCONS asks libzip for its stricter consistency checks, so contradictory headers fail the
// open rather than a later read.
constexpr int kZipOpenFlags = ZIP_RDONLY | ZIP_CHECKCONS;
}  // namespace

ZipArchive::ZipArchive(zip* archive, std::unique_ptr<std::string> bytes,
                       const ArchiveLimits& limits)
    : Archive(limits), zip_(archive), bytes_(std::move(bytes)) {}

ZipArchive::~ZipArchive() {
    // zip_discard closes without writing anything back. It runs before the members are destroyed,
    // which matters because the handle may still point into bytes_.
    if (zip_) zip_discard(zip_);
}

Result<std::unique_ptr<Archive>> ZipArchive::OpenFile(const std::string& path,
                                                      const ArchiveLimits& limits) {
    std::error_code ec;
    // Tested before libzip is called, so that a folder and a missing path each get a plain
    // message.
    if (!std::filesystem::is_regular_file(path, ec))
        return Failure(std::filesystem::exists(path, ec) ? "not a file" : "no such file");
    if (std::filesystem::file_size(path, ec) == 0) return Failure("empty file");
    int code = 0;
    zip* archive = zip_open(path.c_str(), kZipOpenFlags, &code);
    if (!archive) return Failure("not a readable zip archive (" + ZipErrorText(code) + ")");
    return Take(archive, nullptr, limits);
}

Result<std::unique_ptr<Archive>> ZipArchive::OpenBytes(std::string bytes,
                                                       const ArchiveLimits& limits) {
    // libzip reads nothing as an archive with no entries.
    if (bytes.empty()) return Failure("empty file");
    // libzip keeps the pointer, not a copy. Holding the string on the heap keeps its characters at
    // one address while ownership moves on to the archive object; the 0 below tells libzip not to
    // free them.
    auto owned = std::make_unique<std::string>(std::move(bytes));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(owned->data(), owned->size(), 0, &error);
    if (!source) {
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return Failure(text);
    }
    // On success the archive takes over source; on failure it stays with the caller, which is why
    // only the failing branch frees it.
    zip* archive = zip_open_from_source(source, kZipOpenFlags, &error);
    if (!archive) {
        std::string text = ZipErrorText(zip_error_code_zip(&error));
        zip_error_fini(&error);
        zip_source_free(source);
        return Failure("not a readable zip archive (" + text + ")");
    }
    zip_error_fini(&error);
    return Take(archive, std::move(owned), limits);
}

Result<std::unique_ptr<Archive>> ZipArchive::Take(zip* archive, std::unique_ptr<std::string> bytes,
                                                  const ArchiveLimits& limits) {
    // Wrapped before anything can fail, so every early return below also closes the handle. The
    // constructor is private, which rules out make_unique.
    std::unique_ptr<ZipArchive> a(new ZipArchive(archive, std::move(bytes), limits));
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return Failure("cannot list the archive");
    // Listing a directory of a million entries costs before any check could refuse it.
    if (static_cast<uint64_t>(count) > limits.maxEntries)
        return Failure(std::to_string(count) + " entries, more than " +
                       std::to_string(limits.maxEntries));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The raw flag returns the name's bytes as stored, without libzip converting their
        // encoding.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0)
            return Failure("cannot read entry " + std::to_string(i) + ": " + zip_strerror(archive));
        Entry e;
        // libzip fills in a field only where its valid bit is set; otherwise the entry keeps its
        // default.
        if (st.valid & ZIP_STAT_NAME) e.name = st.name;
        if (st.valid & ZIP_STAT_SIZE) e.size = st.size;
        if (st.valid & ZIP_STAT_COMP_SIZE) e.compressedSize = st.comp_size;
        const std::string shown = "entry " + std::to_string(i);
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            a->problems_.push_back(shown + " is encrypted");
        if ((st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method != ZIP_CM_STORE &&
            st.comp_method != ZIP_CM_DEFLATE)
            a->problems_.push_back(shown + " uses compression method " +
                                   std::to_string(st.comp_method) +
                                   " (only stored and deflated entries are read)");
        a->entries_.push_back(std::move(e));
    }
    return std::unique_ptr<Archive>(std::move(a));
}

Result<void> ZipArchive::Inflate(size_t index, uint64_t budget, std::vector<uint8_t>& out) {
    zip_file_t* file = zip_fopen_index(zip_, index, 0);
    if (!file) return Failure(zip_strerror(zip_));
    uint8_t buffer[65536];
    std::string error;
    while (out.size() <= budget) {
        // Reads up to one byte past the budget, so that an oversized entry shows as out.size() >
        // budget without being inflated whole. With a budget of 100000 and full reads, the loop
        // asks for 65536 and then 34465 bytes, and stops at 100001.
        const uint64_t want = std::min<uint64_t>(sizeof(buffer), budget + 1 - out.size());
        const zip_int64_t n = zip_fread(file, buffer, want);
        if (n < 0) {
            error = zip_file_strerror(file);
            break;
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    const int closed = zip_fclose(file);
    if (!error.empty()) return Failure(error);
    // A close error counts only within the budget; past it, reading stopped on purpose before the
    // entry's end.
    if (closed != 0 && out.size() <= budget) return Failure(ZipErrorText(closed));
    return {};
}

}  // namespace wl
