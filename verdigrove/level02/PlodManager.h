#pragma once

#include <memory>
#include <string>

#include "verdigrove/level02/SwayManager.h"

namespace verdigrove::level02 {

// Jiggles fruits quickly (six tenths of a second, blurred sideways while moving) when a finger sweeps
// across them, by at most 20 degrees either way. Level 2's scenes 2 and 3 call its `destroy` when
// they are left; none hands it clips.
class PlodManager : public SwayManager {
    struct SingletonLock {
        explicit SingletonLock() = default;
    };

  public:
    static constexpr int PAUSE_FRAMES = 20;
    static constexpr double STEP_SECONDS = 0.1;
    static constexpr int MAX_ROTATION = 20;

    explicit PlodManager(SingletonLock lock);

    static std::shared_ptr<PlodManager> instance();
    // Tests: drops the manager and its frame listener.
    static void resetInstance();

    std::string className() const override { return "PlodManager"; }

  protected:
    void animate(int index) override;

  private:
    static inline const SingletonLock SINGLETON_LOCK{};
    static inline std::shared_ptr<PlodManager> _instance;
};

}  // namespace verdigrove::level02
