/*
 * Gives the loader a callback that reads files below one folder. In keeps the folder in the
 * callback, which resolves each requested path, compares it with the folder and checks the size
 * before ReadBytes allocates.
 */
#include "platform/engine/model/GltfFileResolver.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/engine/model/GltfUri.h"

namespace wl {

namespace fs = std::filesystem;

GltfResolver GltfFileResolver::In(std::string folder) {
    return [folder = std::move(folder)](const std::string& path,
                                        size_t maxBytes) -> Result<std::vector<uint8_t>> {
        auto safe = GltfUri::SafeRelative(path);
        if (!safe) return safe.failure();
        std::error_code ec;
        // An empty folder, as a bare file name gives, means the current directory.
        const fs::path root = fs::weakly_canonical(folder.empty() ? "." : folder, ec);
        const fs::path file = fs::weakly_canonical(root / *safe, ec);
        // Compares whole path components, not characters: "/a/cat2/x" does not count as inside
        // "/a/cat". A path equal to the folder itself is refused too.
        const auto [rootEnd, fileAt] =
            std::mismatch(root.begin(), root.end(), file.begin(), file.end());
        if (ec || rootEnd != root.end() || fileAt == file.end())
            return Failure("'" + path + "' is not inside " + root.string());
        if (!fs::is_regular_file(file, ec)) return Failure("'" + path + "': no such file");
        const auto size = fs::file_size(file, ec);
        if (ec) return Failure("'" + path + "': cannot be read");
        if (size > maxBytes) return Failure("'" + path + "' passes the size limit");
        std::vector<uint8_t> bytes;
        if (!ReadBytes(file.string(), size, bytes)) return Failure("'" + path + "': cannot be read");
        return bytes;
    };
}

bool GltfFileResolver::ReadBytes(const std::string& file, uint64_t size, std::vector<uint8_t>& out) {
    std::ifstream in(file, std::ios::binary);
    out.resize(static_cast<size_t>(size));
    // A read that ends before size bytes sets the stream's fail state, so a file that has shrunk
    // since it was measured gives false.
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size)));
}

}  // namespace wl
