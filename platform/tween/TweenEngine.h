#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/utils/TickerHook.h"

namespace platform {

class Object;
class Tween;

// Internal: the running tweens and delayed calls of the TweenMax kit, advanced once per tick at
// frame step 3 in the order they were made. Player::reset drops them all.
class TweenEngine {
  public:
    static TweenEngine& instance();

    // Registers a new tween; from() tweens and "all" overwrites take effect here.
    void add(const std::shared_ptr<Tween>& tween);
    // The living tweens of a target (not delayed calls), oldest first.
    std::vector<std::shared_ptr<Tween>> tweensOf(const Object* target) const;
    std::vector<std::shared_ptr<Tween>> all() const;
    // Some tween of the target is active.
    bool anyActive(const Object* target) const;
    // Called by a tween as it starts: applies its overwrite mode to the target's other tweens.
    void overwriteFrom(Tween& starting);

    size_t size() const { return tweens_.size(); }

  private:
    TweenEngine();
    void tick();
    void compact();
    void dropAll();

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::unordered_map<const Object*, std::vector<std::shared_ptr<Tween>>> byTarget_;
    double lastTime_ = 0;
    double lastFrame_ = 0;
    uint64_t nextSerial_ = 0;
    bool ticking_ = false;
    TickerHook hook_;
};

}  // namespace platform
