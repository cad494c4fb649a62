#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace verdigrove::fuzz {

// For readers that take a path: each input is written to one file in a directory of this process,
// which is removed when the process ends.
class ScratchFile {
  public:
    // `relative`: the file's path inside the scratch directory ("data/input.mp3").
    explicit ScratchFile(const std::string& relative) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/verdigrove-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        directory_ = pattern;
        path_ = directory_ / relative;
        std::filesystem::create_directories(path_.parent_path());
    }
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove_all(directory_, ec);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& write(const uint8_t* data, size_t size) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
        return path_;
    }

    const std::filesystem::path& directory() const { return directory_; }

  private:
    std::filesystem::path directory_;
    std::filesystem::path path_;
};

}  // namespace verdigrove::fuzz
