#pragma once

#include <memory>
#include <string>

#include "verdigrove/level02/SwayManager.h"

namespace verdigrove::level02 {

// Swings the bushes of level 2 slowly (six seconds a swing) when a finger sweeps across them, each by
// at most `maxRotation` degrees either way. A scene hands its bush clips to `setAnimations` on entry
// and calls `destroy` when it is left.
class BezManager : public SwayManager {
    struct SingletonLock {
        explicit SingletonLock() = default;
    };

  public:
    // Frames a bush rests after it started a swing (counted down to below 0).
    static constexpr int PAUSE_FRAMES = 75;
    static constexpr double STEP_SECONDS = 1.0;

    explicit BezManager(SingletonLock lock);

    static std::shared_ptr<BezManager> instance();
    // Tests: drops the manager and its frame listener.
    static void resetInstance();

    std::string className() const override { return "BezManager"; }

    // The largest swing in degrees; kept from scene to scene, 0 until a scene sets it (scene 7), so
    // bushes handed over before that stay still.
    int maxRotation = 0;

  protected:
    void animate(int index) override;

  private:
    static inline const SingletonLock SINGLETON_LOCK{};
    static inline std::shared_ptr<BezManager> _instance;
};

}  // namespace verdigrove::level02
