#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// A packaged file of the application, as the runtime's File. Paths are relative to the application
// directory ("app:/"), in which only the folder "data" exists: it is the packaged data directory
// (the runner's --data, `setDataDirectory`). So "data/01/1_04.swf" names <data dir>/01/1_04.swf.
//
// Movies keep the game's own names: a path ending in ".swf" resolves to the file of the same stem in
// our movie format ("data/01/1_04.swf" → <data dir>/01/1_04.movie.json) when that exists.
//
// Paths come from outside input: "." and ".." are resolved as text, a path that climbs out of the
// application directory is ArgumentError, and a file whose real location (after links) is outside the
// data directory is not found.
class File {
  public:
    // No path: nothing exists there.
    File() = default;
    // "app:/data/x.swf" (as `url` gives) or a path relative to the application directory.
    explicit File(const std::string& urlOrPath);

    static File applicationDirectory();
    static void setDataDirectory(const std::filesystem::path& directory);
    static const std::filesystem::path& dataDirectory();

    File resolvePath(const std::string& path) const;

    // Relative to the application directory, "/"-separated, without "." or "..": "data/01/1_04.swf".
    const std::string& path() const { return path_; }
    std::string url() const;
    std::string name() const;
    // Without the dot: "swf"; empty when the name has none.
    std::string extension() const;
    File parent() const;

    bool exists() const;
    bool isDirectory() const;
    // The file that holds the content (after the movie mapping), or empty when the path is outside
    // the packaged data.
    std::string nativePath() const;
    // The file to open: throws IOError naming the path when it does not exist.
    std::filesystem::path fileForReading() const;

    // Extensions of our movie files, tried in order for a ".swf" path; another format adds its own.
    static const std::vector<std::string>& movieExtensions();
    static void addMovieExtension(const std::string& extension);

  private:
    static std::string normalise(const std::string& base, const std::string& relative);
    std::filesystem::path candidate() const;
    static bool inside(const std::filesystem::path& file);

    bool valid_ = false;
    std::string path_;
};

}  // namespace platform
