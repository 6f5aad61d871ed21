/*
 * TempDir makes a unique directory under the system temp directory with mkdtemp and removes it,
 * with everything in it, when destroyed. fileBytes and putBytes read and write whole files as raw
 * bytes.
 */
#pragma once
// A fresh directory per test, removed afterwards: the file tests work on
// real files, never on mocks of the file system.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kv::testing {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvfiles-XXXXXX").string();
        // mkdtemp fills in the XXXXXX suffix in place, which needs the writable buffer that data()
        // gives since C++17.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The error_code overload keeps the destructor from throwing if removal fails.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Copying is deleted so that two objects never remove the same directory.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline std::vector<uint8_t> fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A missing file leaves the stream failed, so this returns an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void putBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    // trunc makes shorter contents fully replace a longer file, which the cut-short tests rely on.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

}  // namespace kv::testing
