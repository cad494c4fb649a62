#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and crash-safe replacement of files under the save directory. A write goes to a
// temporary file beside the target, is synced, then renamed over the target and the directory is
// synced: a crash or a kill at any moment leaves either the old or the new file whole.
class SaveFile {
  public:
    enum class Step {
        CreateDirectory,
        OpenTemp,
        WriteTemp,
        SyncTemp,
        CloseTemp,
        Rename,
        SyncDirectory,
        MoveAside,
        Remove
    };

    // Called before each step with the path it works on. Returning an errno value makes the step fail
    // as if the system had answered it (ENOSPC: a full disk); throwing stops the write right there,
    // as a crash would. Tests use it; normally there is none.
    using StepHook = std::function<int(Step step, const std::filesystem::path& path)>;
    static void setStepHook(StepHook hook);
    static const char* stepName(Step step);

    enum class ReadStatus { Missing, Read, Unreadable };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;
        std::string error;  // why it was unreadable
    };
    // Anything but a regular file (a directory, a named pipe, a device) is Unreadable, found without
    // blocking.
    static ReadResult read(const std::filesystem::path& path);

    // Replaces `path` with `bytes`, creating its directory when needed. Throws IOError naming the step
    // that failed; the previous file is then untouched and the temporary file removed.
    static void writeAtomically(const std::filesystem::path& path, std::string_view bytes);

    // Renames `path` to the first free "<path><suffix>-<n>" and returns that name. Throws IOError.
    static std::filesystem::path moveAside(const std::filesystem::path& path, const std::string& suffix);

    // Removes `path` (nothing to do when it is missing) and syncs its directory. Throws IOError.
    static void remove(const std::filesystem::path& path);

    static std::filesystem::path tempPathFor(const std::filesystem::path& path);

  private:
    static void step(Step step, const std::filesystem::path& path);
    static void syncDirectory(const std::filesystem::path& directory);
    static StepHook& hook();
};

}  // namespace platform
