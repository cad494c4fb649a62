/*
 * Maps app: URLs and relative paths to slash-separated paths under the application directory and,
 * for paths under data, to files in a configurable data directory on disk. Paths are normalised on
 * construction and resolution so they never climb above the application root. candidate turns a
 * data path into a filesystem path, preferring a registered movie file over a requested .swf, and
 * inside checks after canonicalising that the result lies within the data directory; exists,
 * isDirectory and fileForReading combine the two.
 */
#include "platform/files/File.h"

#include <cctype>
#include <system_error>

#include "platform/core/Error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path& dataDir() {
    static fs::path dir = "data";
    return dir;
}

std::vector<std::string>& extensions() {
    // Tried in this order for a requested .swf; addMovieExtension appends to it.
    static std::vector<std::string> list{".movie.json"};
    return list;
}

std::string decodeUrl(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Only a % followed by two hex digits is decoded; %4 at the end or %zz is copied
        // unchanged.
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string encodeUrl(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        // Every byte outside letters, digits and / . - _ ~ is escaped on its own, so a space
        // becomes %20 and each UTF-8 byte gets its own escape.
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

File::File(const std::string& urlOrPath) : valid_(true) {
    std::string rest = urlOrPath;
    // app:/data/a%20b.txt gives rest /data/a b.txt, whose leading empty part normalise drops,
    // leaving data/a b.txt.
    if (rest.rfind("app:", 0) == 0) {
        rest = decodeUrl(rest.substr(4));
    } else if (rest.find(':') != std::string::npos || (!rest.empty() && rest[0] == '/')) {
        throw ArgumentError("Error #2004: One of the parameters is invalid: \"" + urlOrPath +
                                "\" is not a path of the application directory",
                            2004);
    }
    path_ = normalise("", rest);
}

File File::applicationDirectory() {
    File f;
    f.valid_ = true;
    return f;
}

void File::setDataDirectory(const fs::path& directory) {
    dataDir() = directory;
}

const fs::path& File::dataDirectory() {
    return dataDir();
}

std::string File::normalise(const std::string& base, const std::string& relative) {
    std::vector<std::string> parts;
    auto add = [&](const std::string& text, const std::string& whole) {
        size_t start = 0;
        // Using <= runs once more after the last separator and once for empty text; the empty
        // parts this yields are skipped.
        while (start <= text.size()) {
            size_t end = text.find_first_of("/\\", start);
            if (end == std::string::npos) end = text.size();
            const std::string part = text.substr(start, end - start);
            if (part == "..") {
                // A .. at the root throws rather than being ignored, naming the text being split:
                // normalise("data/a", "../b.txt") gives data/b.txt, while normalise("", "../x")
                // throws.
                if (parts.empty())
                    throw ArgumentError("Error #2004: One of the parameters is invalid: \"" + whole +
                                            "\" leaves the application directory",
                                        2004);
                parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            start = end + 1;
        }
    };
    add(base, base);
    add(relative, relative);
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

File File::resolvePath(const std::string& path) const {
    // A leading slash or app: is handed to the constructor, which accepts only the app: form;
    // other paths are joined onto this one and normalised.
    if (!path.empty() && (path[0] == '/' || path.rfind("app:", 0) == 0)) return File(path);
    File f;
    f.valid_ = true;
    f.path_ = normalise(path_, path);
    return f;
}

std::string File::url() const {
    // The application directory itself, with an empty path, gives app:/.
    return "app:/" + encodeUrl(path_);
}

std::string File::name() const {
    const size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::string File::extension() const {
    const std::string n = name();
    const size_t dot = n.rfind('.');
    // Only the last dot counts: a.movie.json gives json, and a name without a dot gives an empty
    // string.
    return dot == std::string::npos ? "" : n.substr(dot + 1);
}

File File::parent() const {
    File f;
    f.valid_ = valid_;
    const size_t slash = path_.rfind('/');
    // The parent of a top-level name is the application directory, with an empty path.
    f.path_ = slash == std::string::npos ? "" : path_.substr(0, slash);
    return f;
}

fs::path File::candidate() const {
    if (!valid_) return {};
    // Only data and paths below it map to disk; anything else yields an empty path.
    if (path_ != "data" && path_.rfind("data/", 0) != 0) return {};
    // Drops the five characters of "data/".
    const std::string rest = path_.size() > 5 ? path_.substr(5) : "";
    const fs::path literal = rest.empty() ? dataDir() : dataDir() / rest;
    // For data/level1.swf with extension .movie.json, dataDir()/level1.movie.json is returned if
    // it is a regular file inside the data directory; otherwise the literal path is.
    if (endsWith(rest, ".swf")) {
        const std::string stem = rest.substr(0, rest.size() - 4);
        for (const std::string& ext : extensions()) {
            const fs::path movie = dataDir() / (stem + ext);
            std::error_code ec;
            if (fs::is_regular_file(movie, ec) && inside(movie)) return movie;
        }
    }
    return literal;
}

bool File::inside(const fs::path& file) {
    std::error_code ec;
    // weakly_canonical resolves symlinks and .. in the existing part of each path, so a link
    // leading out of the data directory fails the prefix test; any error counts as outside.
    const fs::path root = fs::weakly_canonical(dataDir(), ec);
    if (ec) return false;
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return false;
    auto r = root.begin(), f = real.begin();
    // Component-wise prefix test: root /x/data accepts /x/data/a but not /x/database.
    for (; r != root.end(); ++r, ++f) {
        if (f == real.end() || *r != *f) return false;
    }
    return true;
}

bool File::exists() const {
    const fs::path p = candidate();
    // Paths outside data have no candidate; of them only the application directory itself is
    // reported to exist.
    if (p.empty()) return path_.empty() && valid_;  // the application directory itself
    std::error_code ec;
    return fs::exists(p, ec) && inside(p);
}

bool File::isDirectory() const {
    const fs::path p = candidate();
    if (p.empty()) return path_.empty() && valid_;
    std::error_code ec;
    return fs::is_directory(p, ec) && inside(p);
}

std::string File::nativePath() const {
    const fs::path p = candidate();
    return p.empty() ? std::string() : p.string();
}

fs::path File::fileForReading() const {
    const fs::path p = candidate();
    std::error_code ec;
    if (p.empty() || !fs::is_regular_file(p, ec) || !inside(p)) {
        // The message names the path, or the URL for the application directory, and where the file
        // was looked for.
        std::string where = p.empty() ? "outside the packaged data" : "looked for " + p.string();
        throw IOError("Error #3003: File or directory does not exist: " + (path_.empty() ? url() : path_) +
                          " (" + where + ")",
                      3003);
    }
    return p;
}

const std::vector<std::string>& File::movieExtensions() {
    return extensions();
}

void File::addMovieExtension(const std::string& extension) {
    // A repeated extension is ignored, so the search order stays that of first registration.
    for (const auto& e : extensions())
        if (e == extension) return;
    extensions().push_back(extension);
}

}  // namespace platform
