#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class Stage;

// Status events and log lines of native extensions on their way to the main thread. Any thread may
// push; the player drains the queue at the start of each tick (as an input source) and delivers
// the events in the order they were pushed, to contexts that are still live. One queue for every
// sender keeps that order whichever thread sent.
class StatusEventQueue {
  public:
    static StatusEventQueue& instance();

    void push(std::uint64_t contextID, std::string code, std::string level);
    // Writes the line to the platform log at once on the main thread (or before any context
    // exists), else queues it: the log and its observers belong to the main thread.
    void log(std::string line);
    // Main thread: makes sure the current player drains the queue (again after a player reset).
    void attach();
    std::size_t pending() const;

  private:
    StatusEventQueue() = default;

    struct Item {
        bool isLog;
        std::uint64_t contextID;
        std::string code;
        std::string level;
    };

    void drain();
    static void deliver(const Item& item);

    mutable std::mutex mutex_;
    std::deque<Item> items_;
    std::weak_ptr<Stage> attachedStage_;
    std::thread::id mainThread_;
    bool attached_ = false;
};

}  // namespace platform
