#include "platform/storage/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// A save bigger than this is not ours; reading it whole could exhaust memory.
constexpr off_t kMaxSaveBytes = 64 * 1024 * 1024;

std::string describe(SaveFile::Step step, const std::filesystem::path& path, int error) {
    return std::string(SaveFile::stepName(step)) + " " + path.string() + ": " + std::strerror(error);
}

[[noreturn]] void fail(SaveFile::Step step, const std::filesystem::path& path, int error) {
    throw IOError(describe(step, path, error));
}

// Closes on every path out, so a failed or interrupted write leaks no descriptor.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

}  // namespace

SaveFile::StepHook& SaveFile::hook() {
    static StepHook instance;
    return instance;
}

void SaveFile::setStepHook(StepHook h) {
    hook() = std::move(h);
}

const char* SaveFile::stepName(Step s) {
    switch (s) {
        case Step::CreateDirectory:
            return "creating directory";
        case Step::OpenTemp:
            return "creating";
        case Step::WriteTemp:
            return "writing";
        case Step::SyncTemp:
            return "syncing";
        case Step::CloseTemp:
            return "closing";
        case Step::Rename:
            return "replacing";
        case Step::SyncDirectory:
            return "syncing directory";
        case Step::MoveAside:
            return "moving aside";
        case Step::Remove:
            return "removing";
    }
    return "?";
}

void SaveFile::step(Step s, const std::filesystem::path& path) {
    if (!hook()) return;
    if (int error = hook()(s, path)) fail(s, path, error);
}

std::filesystem::path SaveFile::tempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

SaveFile::ReadResult SaveFile::read(const std::filesystem::path& path) {
    ReadResult result;
    // Without blocking: opening a named pipe for reading would otherwise wait for a writer, and the
    // kind of file is only known once it is open.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        // A missing file, or a directory on its way that is not one: either way there is no save.
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.status = ReadStatus::Unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.status = ReadStatus::Unreadable;
        result.error = std::strerror(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Unreadable;
        result.error = "not a regular file";
        return result;
    }
    if (info.st_size > kMaxSaveBytes) {
        result.status = ReadStatus::Unreadable;
        result.error = "too large";
        return result;
    }
    result.bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = ReadStatus::Unreadable;
            result.error = std::strerror(errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<size_t>(n));
        if (result.bytes.size() > static_cast<size_t>(kMaxSaveBytes)) {
            result.status = ReadStatus::Unreadable;
            result.error = "too large";
            result.bytes.clear();
            return result;
        }
    }
    result.status = ReadStatus::Read;
    return result;
}

void SaveFile::writeAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path directory = path.parent_path().empty() ? "." : path.parent_path();
    step(Step::CreateDirectory, directory);
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) fail(Step::CreateDirectory, directory, ec.value());
    if (!std::filesystem::is_directory(directory, ec)) fail(Step::CreateDirectory, directory, ENOTDIR);

    const std::filesystem::path temp = tempPathFor(path);
    bool tempExists = false;
    try {
        step(Step::OpenTemp, temp);
        FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) fail(Step::OpenTemp, temp, errno);
        tempExists = true;

        step(Step::WriteTemp, temp);
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail(Step::WriteTemp, temp, errno);
            if (n == 0) fail(Step::WriteTemp, temp, ENOSPC);
            done += static_cast<size_t>(n);
        }

        step(Step::SyncTemp, temp);
        if (::fsync(fd.get()) != 0) fail(Step::SyncTemp, temp, errno);

        step(Step::CloseTemp, temp);
        // A close can report a delayed write error (network file systems): that file is not whole.
        if (::close(fd.release()) != 0) fail(Step::CloseTemp, temp, errno);

        step(Step::Rename, path);
        if (::rename(temp.c_str(), path.c_str()) != 0) fail(Step::Rename, path, errno);
        tempExists = false;
    } catch (const IOError&) {
        // Only our own failures are tidied up; anything else stands for a crash and leaves the disk
        // as it is, which the next start copes with.
        if (tempExists) ::unlink(temp.c_str());
        throw;
    }
    syncDirectory(directory);
}

void SaveFile::syncDirectory(const std::filesystem::path& directory) {
    // The rename is done; a failed directory sync only means it may not be durable yet, and the
    // old or the new file is whole either way, so it is reported and not treated as a failure.
    try {
        step(Step::SyncDirectory, directory);
        FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() < 0 || ::fsync(fd.get()) != 0) fail(Step::SyncDirectory, directory, errno);
    } catch (const IOError& e) {
        Log::write(std::string("SaveFile: ") + e.what());
    }
}

std::filesystem::path SaveFile::moveAside(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path target;
    for (int n = 1;; ++n) {
        target = path;
        target += suffix + "-" + std::to_string(n);
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0) {
            if (errno == ENOENT) break;
            fail(Step::MoveAside, path, errno);
        }
        if (n >= 1000) fail(Step::MoveAside, path, EEXIST);
    }
    step(Step::MoveAside, path);
    if (::rename(path.c_str(), target.c_str()) != 0) fail(Step::MoveAside, path, errno);
    syncDirectory(path.parent_path().empty() ? "." : path.parent_path());
    return target;
}

void SaveFile::remove(const std::filesystem::path& path) {
    step(Step::Remove, path);
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return;
        fail(Step::Remove, path, errno);
    }
    syncDirectory(path.parent_path().empty() ? "." : path.parent_path());
}

}  // namespace platform
