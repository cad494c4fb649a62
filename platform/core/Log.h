#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The platform's one text sink. The game's debug console writes every line here whether or not it
// shows them, and the platform reports errors it catches here, so tests and the runner's --console
// see every line even while the console is switched off.
class Log {
  public:
    using Observer = std::function<void(std::string_view line)>;

    static void write(std::string_view line);

    // Returns an id for removeObserver.
    static int addObserver(Observer observer);
    static void removeObserver(int id);

  private:
    struct Entry {
        int id;
        Observer observer;
    };
    static std::vector<Entry>& observers();
};

// Collects every log line while alive; tests read `lines()`.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

  private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace platform
