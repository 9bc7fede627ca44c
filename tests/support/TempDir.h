/*
 * Gives a test a scratch directory that lasts as long as the object does. The constructor creates
 * it and keeps its path, which the joining and listing methods build on. Put and Get are static
 * and take a full path, so a bare file name has to go through operator/ first.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

namespace wl::test {

// A fresh directory under the system temp folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X's in this buffer, so the string must be writable, and it
        // holds the real name only after the call succeeds.
        std::string tmpl = (std::filesystem::temp_directory_path() / "wl-test-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        // With an error_code, remove_all reports a failed deletion here instead of throwing out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Two copies would own one directory, and the first destroyed would delete it under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Names of the entries now in the directory.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(path_))
            names.insert(e.path().filename().string());
        return names;
    }

    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        // A failed open also leaves the stream in a failed state, so this check covers it too.
        if (!out) throw std::runtime_error("cannot write " + path);
    }
    static std::string Get(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string path_;
};

}  // namespace wl::test
