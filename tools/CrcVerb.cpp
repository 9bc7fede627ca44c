/*
 * Prints the app's checksum of one file, after making sure that the file exists.
 */
#include "tools/CrcVerb.h"

#include <filesystem>

#include "app/ArgList.h"
#include "content/CRC32.h"

namespace wl {

std::string CrcVerb::Usage() const {
    return "usage: wordlark-content crc FILE\n"
           "Prints the checksum of FILE's last 1024 bytes as the app computes it, in unsigned\n"
           "decimal (18446744073709551615 for a file shorter than 1024 bytes).\n";
}

int CrcVerb::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ArgList a;
    if (int stop = ReadArgs(a, args, {}, out, err); stop != kGoOn) return stop;
    const std::string& file = a.Positionals()[0];
    std::error_code ec;
    // Tested here because a short file also yields a number, so the checksum alone could not tell
    // the caller that the path was wrong. Directories are refused too.
    if (!std::filesystem::is_regular_file(file, ec)) {
        err << "no such file: " << file << "\n";
        return kBadInput;
    }
    out << CRC32::CalcCRC32(file) << "\n";
    return kOk;
}

}  // namespace wl
