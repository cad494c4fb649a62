/*
 * Fans each log line out to registered observers in registration order. The observer list is a
 * function-local static, and LogCapture adds itself for its own lifetime.
 */
#include "platform/core/Log.h"

#include <algorithm>

namespace platform {

std::vector<Log::Entry>& Log::observers() {
    static std::vector<Entry> list;
    return list;
}

void Log::write(std::string_view line) {
    // With no observers, no snapshot is copied.
    if (observers().empty()) return;
    // Snapshot: an observer may remove itself while being told.
    auto snapshot = observers();
    for (auto& entry : snapshot)
        entry.observer(line);
}

int Log::addObserver(Observer observer) {
    static int nextId = 0;
    // Ids start at 1 and are never reused; removing an unknown id does nothing.
    observers().push_back({++nextId, std::move(observer)});
    return nextId;
}

void Log::removeObserver(int id) {
    auto& list = observers();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; }),
               list.end());
}

LogCapture::LogCapture()
    : id_(Log::addObserver([this](std::string_view line) { lines_.emplace_back(line); })) {}

LogCapture::~LogCapture() {
    Log::removeObserver(id_);
}

bool LogCapture::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace platform
