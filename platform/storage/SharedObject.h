#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.h"
#include "platform/values/Value.h"

namespace platform {

// A local persistent object: a dictionary opened by name and written whole by flush(), kept as JSON
// in "<save directory>/<encoded name>.json". There is one instance per name and save directory.
//
// Nothing is ever lost: a flush replaces the file atomically (see SaveFile); a file that cannot be
// read or parsed at opening is moved aside to "<file>.corrupt-<n>", reported on the log, and the
// object starts empty; a flush that cannot write reports the failure ("netStatus" with
// "SharedObject.Flush.Failed", a log line) and throws, leaving the previous save as it was.
class SharedObject : public EventDispatcher {
  public:
    static constexpr const char* FLUSHED = "flushed";
    static constexpr const char* PENDING = "pending";
    static constexpr const char* FLUSH_SUCCESS = "SharedObject.Flush.Success";
    static constexpr const char* FLUSH_FAILED = "SharedObject.Flush.Failed";

    // `localPath` and `secure` are accepted and not used: every object of the application lives in
    // the one save directory. An empty or overlong name is an ArgumentError.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name, const std::string& localPath = "",
                                                  bool secure = false);

    // Always a plain object.
    Value& data() { return data_; }
    const Value& data() const { return data_; }

    // Writes the whole object and answers "flushed"; this storage never asks for space, so it never
    // answers "pending". A failure dispatches "netStatus" with "SharedObject.Flush.Failed", then throws
    // Error #2130. `minDiskSpace` is not used.
    std::string flush(int minDiskSpace = 0);

    // Removes every key, here and on storage.
    void clear();

    // Bytes of the stored form of the current data.
    size_t size() const;

    const std::string& name() const { return name_; }
    const std::filesystem::path& filePath() const { return path_; }

    // A runner setting: where objects opened from now on are kept. Defaults to defaultSaveDirectory().
    static void setSaveDirectory(const std::filesystem::path& directory);
    static const std::filesystem::path& saveDirectory();
    // "$XDG_DATA_HOME/verdigrove", or "~/.local/share/verdigrove".
    static std::filesystem::path defaultSaveDirectory();

    // The file name an object name is kept under: letters, digits, "_" and "-" stay, every other byte
    // becomes "%XX", so no name can reach outside the save directory.
    static std::string fileNameFor(const std::string& name);

    // The data a save file holds. Throws ArgumentError saying why when the bytes are not a JSON object
    // (any fault of the text, a number beyond the range of a double, nesting deeper than
    // Value::kMaxJsonDepth).
    static Value dataFromBytes(std::string_view bytes);

    // Writes every open object that holds data or has a file, as the runtime does when the
    // application closes. A failure is reported as flush() reports it and the others are still written.
    static void flushAll();

    // Drops every open instance, as a restart of the application would; the next getLocal reads
    // storage again. For tests.
    static void forgetInstances();

  private:
    struct Token {};

  public:
    SharedObject(Token, std::string name, std::filesystem::path path);

  private:
    void load();
    void preserveUnreadable(const std::string& reason);
    void reportFailure(const std::string& reason);

    std::string name_;
    std::filesystem::path path_;
    Value data_ = Value::object();
    // An unreadable file could not be moved aside at opening; the next flush tries again first and
    // does not write over it.
    bool unreadableInPlace_ = false;
};

}  // namespace platform
