/*
 * Builds a zip wholly in memory and, for WriteAtomic, passes the finished bytes to DataDirectory.
 * Build opens an archive over a growing buffer, adds the files, closes it and reads the buffer
 * back through Contents. The target path is not touched until that has succeeded, so a failed
 * build leaves an older archive there as it was.
 */
#include "platform/desktop/bundle/ZipWriter.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/services/DataDirectory.h"

namespace wl {

namespace {
// 2020-01-01 00:00 UTC: any fixed time keeps packs reproducible.
constexpr time_t kStamp = 1577836800;

// Also releases the error, so the caller must not use it afterwards; the text is copied first
// because it belongs to the error.
std::string ErrorOf(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

// Reads the whole of a source that was written to.
Result<std::string> Contents(zip_source_t* source) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(source, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return Failure("cannot size the archive");
    if (zip_source_open(source) != 0) return Failure("cannot reopen the archive");
    std::string out(static_cast<size_t>(st.size), '\0');
    const zip_int64_t n = zip_source_read(source, out.data(), st.size);
    zip_source_close(source);
    // A short read counts as a failure, so a partial archive is not returned.
    if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) return Failure("cannot read the archive");
    return out;
}
}  // namespace

bool ZipWriter::StoredAsIs(const std::string& name) {
    static constexpr std::array<std::string_view, 9> kCompressed = {
        ".png", ".jpg", ".jpeg", ".mp4", ".m4v", ".mov", ".ogg", ".mp3", ".glb"};
    // Extensions match in any letter case: "Photo.JPG" is stored, "bundle.json" is deflated. The
    // unsigned char below matters because tolower is undefined for negative values.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(kCompressed.begin(), kCompressed.end(),
                       [&](std::string_view ext) { return lower.ends_with(ext); });
}

Result<std::string> ZipWriter::Build(const std::map<std::string, std::string>& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) return Failure(ErrorOf(&error));
    // The archive frees its source on close; this one must outlive it to be read back.
    zip_source_keep(target);
    // ZIP_TRUNCATE starts a new archive instead of trying to read one from the empty buffer.
    zip* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(target);
        return Failure(ErrorOf(&error));
    }
    zip_error_fini(&error);
    for (const auto& [name, bytes] : files) {
        // The bytes are not copied, so files must stay unchanged until zip_close has read them.
        // Once zip_file_add succeeds the archive owns data; after a failure it must be freed here.
        zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_int64_t index = data ? zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (data) zip_source_free(data);
            std::string why = "entry '" + name + "': " + zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(target);
            return Failure(why);
        }
        const auto i = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(archive, i, StoredAsIs(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(archive, i, kStamp, 0);
    }
    // Entries are compressed and written to target at this point, so trouble with their data can
    // first surface here. A failed zip_close leaves the archive open, hence the discard.
    if (zip_close(archive) != 0) {
        std::string why = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(target);
        return Failure("cannot finish the archive: " + why);
    }
    auto out = Contents(target);
    zip_source_free(target);
    return out;
}

Result<void> ZipWriter::WriteAtomic(const std::string& path,
                                    const std::map<std::string, std::string>& files) {
    auto bytes = Build(files);
    if (!bytes) return bytes.failure();
    if (!DataDirectory::WriteFileAtomic(path, *bytes)) return Failure("cannot write " + path);
    return {};
}

}  // namespace wl
