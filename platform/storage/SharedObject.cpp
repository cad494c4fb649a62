/*
 * Opens named persistent dictionaries and keeps one shared instance per pair of save directory and
 * name in a process-wide map, so repeated getLocal calls return the same object. On first open,
 * load removes a leftover temporary file, reads the save through SaveFile and parses it as a JSON
 * object. A save that cannot be read is moved aside, or flagged in unreadableInPlace_ when the
 * move fails. flush writes the whole data with SaveFile::writeAtomically, retrying a pending move
 * aside first, and turns an IOError into a log line, a "netStatus" event and Error #2130. The save
 * directory is resolved lazily and only affects objects opened after it changes, since each object
 * keeps its own path.
 */
#include "platform/storage/SharedObject.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/events/NetStatusEvent.h"
#include "platform/storage/SaveFile.h"

namespace platform {

namespace {

// Keeps the file name (with ".json" and the suffixes of temporary and moved-aside files) well under
// the usual 255-byte limit of one path component.
constexpr size_t kMaxFileNameBytes = 200;

using InstanceKey = std::pair<std::string, std::string>;  // save directory, object name

// Entries stay until forgetInstances, so the same name under two save directories gives two
// separate objects.
std::map<InstanceKey, std::shared_ptr<SharedObject>>& instances() {
    static std::map<InstanceKey, std::shared_ptr<SharedObject>> map;
    return map;
}

// Stays empty until setSaveDirectory sets it or saveDirectory fills in the default.
std::optional<std::filesystem::path>& configuredDirectory() {
    static std::optional<std::filesystem::path> directory;
    return directory;
}

// When std::filesystem::absolute reports an error, the path is kept as given. lexically_normal
// then folds "." and ".." segments textually, so "saves/../data" becomes "<cwd>/data".
std::filesystem::path normalized(const std::filesystem::path& directory) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(directory, ec);
    return (ec ? directory : absolute).lexically_normal();
}

}  // namespace

SharedObject::SharedObject(Token, std::string name, std::filesystem::path path)
    : name_(std::move(name)), path_(std::move(path)) {}

// Encodes byte by byte, so each byte of a multibyte UTF-8 character is escaped separately, and "."
// is escaped too. For example, "a b/c" becomes "a%20b%2Fc.json".
std::string SharedObject::fileNameFor(const std::string& name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // The high nibble comes first, then the low one: 0x2F gives "%2F".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out + ".json";
}

// Only absolute values are accepted, so a relative XDG_DATA_HOME or HOME is ignored. When HOME is
// unusable, the password entry is tried. The last resort is "verdigrove-data" under the current
// directory, made absolute.
std::filesystem::path SharedObject::defaultSaveDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "verdigrove";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (home && home[0] == '/') return std::filesystem::path(home) / ".local" / "share" / "verdigrove";
    return normalized("verdigrove-data");
}

void SharedObject::setSaveDirectory(const std::filesystem::path& directory) {
    // An empty path drops the setting, so the next saveDirectory call computes the default again.
    if (directory.empty()) {
        configuredDirectory().reset();
    } else {
        configuredDirectory() = normalized(directory);
    }
}

const std::filesystem::path& SharedObject::saveDirectory() {
    if (!configuredDirectory()) configuredDirectory() = defaultSaveDirectory();
    return *configuredDirectory();
}

void SharedObject::forgetInstances() {
    instances().clear();
}

void SharedObject::flushAll() {
    for (auto& [key, object] : instances()) {
        std::error_code ec;
        // Skips an object that is empty and has no file, so opening a name without writing to it
        // leaves no empty file behind. Errors are swallowed so that one failure does not stop the
        // rest.
        if (object->data_.size() == 0 && !std::filesystem::exists(object->path_, ec)) continue;
        try {
            object->flush();
        } catch (const Error&) {
            // Already on the log and sent as "netStatus".
        }
    }
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name, const std::string& localPath,
                                                     bool secure) {
    const std::string fileName = fileNameFor(name);
    // The limit applies to the encoded name: 195 plain characters plus ".json" is exactly 200, but
    // 67 escaped bytes make 201 + 5 = 206 and are refused.
    if (name.empty() || fileName.size() > kMaxFileNameBytes) {
        throw ArgumentError("Error #2134: Cannot create SharedObject.", 2134);
    }
    const std::filesystem::path& directory = saveDirectory();
    // operator[] inserts an empty slot first. The object is loaded before it is stored, so a
    // caller never receives a half-loaded instance.
    auto& slot = instances()[{directory.string(), name}];
    if (!slot) {
        auto object = std::make_shared<SharedObject>(Token{}, name, directory / fileName);
        object->load();
        slot = std::move(object);
    }
    return slot;
}

void SharedObject::load() {
    // A temporary file is what an interrupted flush left; the save itself is whole without it.
    const std::filesystem::path temp = SaveFile::tempPathFor(path_);
    std::error_code ec;
    if (std::filesystem::remove(temp, ec)) {
        Log::write("SharedObject: removed the unfinished save " + temp.string());
    }

    SaveFile::ReadResult read = SaveFile::read(path_);
    if (read.status == SaveFile::ReadStatus::Missing) return;
    if (read.status == SaveFile::ReadStatus::Unreadable) return preserveUnreadable(read.error);
    try {
        data_ = dataFromBytes(read.bytes);
    } catch (const Error& e) {
        preserveUnreadable(e.message());
    }
}

// Valid JSON that is not an object, such as "[1,2]", parses and is then refused with "not a JSON
// object".
Value SharedObject::dataFromBytes(std::string_view bytes) {
    Value stored = Value::fromJson(bytes);
    if (!stored.isObject()) throw ArgumentError("not a JSON object");
    return stored;
}

// data_ keeps its empty object in both cases. When the move fails, the flag stops the next flush
// from writing over the unreadable file.
void SharedObject::preserveUnreadable(const std::string& reason) {
    const std::string what = "SharedObject: the save " + path_.string() + " cannot be read (" + reason + ")";
    try {
        std::filesystem::path aside = SaveFile::moveAside(path_, ".corrupt");
        Log::write(what + "; it was moved aside to " + aside.string() + " and the data starts empty");
    } catch (const IOError& e) {
        unreadableInPlace_ = true;
        Log::write(what + "; it could not be moved aside (" + e.message() +
                   "), so it stays and the data starts empty");
    }
}

std::string SharedObject::flush(int minDiskSpace) {
    try {
        // The move aside is retried first. If it throws, writeAtomically is never reached, so the
        // unreadable file is not overwritten.
        if (unreadableInPlace_) {
            std::filesystem::path aside = SaveFile::moveAside(path_, ".corrupt");
            unreadableInPlace_ = false;
            Log::write("SharedObject: the unreadable save " + path_.string() + " was moved aside to " +
                       aside.string());
        }
        SaveFile::writeAtomically(path_, data_.toJson(2));
    } catch (const IOError& e) {
        reportFailure(e.message());
        throw Error("Error #2130: Unable to flush SharedObject.", 2130);
    }
    return FLUSHED;
}

void SharedObject::reportFailure(const std::string& reason) {
    Log::write("SharedObject: could not save \"" + name_ + "\" (" + reason + "); the previous save is kept");
    // The event carries the code FLUSH_FAILED at level "error" and goes out through
    // dispatchCaught.
    auto event = NetStatusEvent::status(FLUSH_FAILED, "error");
    dispatchCaught(event);
}

void SharedObject::clear() {
    // The data is emptied even when the file stays or cannot be removed. A removal failure is only
    // logged, never thrown.
    data_ = Value::object();
    if (unreadableInPlace_) return;  // that file is kept for whoever wants to look at it
    try {
        SaveFile::remove(path_);
    } catch (const IOError& e) {
        Log::write("SharedObject: could not clear \"" + name_ + "\" (" + e.message() + ")");
    }
}

size_t SharedObject::size() const {
    // Serializes with the same indent of 2 that flush uses, so the result matches the byte count
    // the next flush writes.
    return data_.toJson(2).size();
}

}  // namespace platform
