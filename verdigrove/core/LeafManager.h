#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

namespace verdigrove::core {

// Sways the current scene's leaves when the finger sweeps fast past them: each leaf swings round its
// resting angle in a short damped oscillation sized and turned by the finger's speed and direction.
// A scene hands over its leaf clips in its set-up; the scene base calls `destroy` at every exit. At
// the loader's "low" quality the leaves are stopped and never swing.
class LeafManager final : public platform::Sprite {
    struct SingletonLock {
        explicit SingletonLock() = default;
    };

  public:
    using Leaves = std::vector<std::shared_ptr<platform::DisplayObject>>;

    explicit LeafManager(SingletonLock);

    static std::shared_ptr<LeafManager> instance();
    // Tests: drops the manager.
    static void resetInstance();

    // Stops every leaf where it is and the per-frame pass. Fails with the null-reference error at an
    // empty entry, and at a leaf that has no timeline.
    void destroy();
    // Starts on a new set of leaves (usually MovieClips). Fails with the null-reference error at an
    // empty entry, with the entries before it set up and no pass running.
    void setLeaves(const Leaves& value);
    template <class T>
    void setLeaves(const std::vector<std::shared_ptr<T>>& value) {
        setLeaves(Leaves(value.begin(), value.end()));
    }

    std::string className() const override { return "LeafManager"; }

  protected:
    void enterFramehandler(platform::Event& event);
    void animateLeaf(int index);

    Leaves _leaves;
    // Per leaf, index for index with _leaves: the cool-down (a swing may start below 0), the height
    // at set-up (at least 100), and the resting rotation at set-up.
    std::vector<int> _allowTweens;
    std::vector<int> targetDistances;
    std::vector<int> leafBaseRotations;

  private:
    static inline std::shared_ptr<LeafManager> _instance;
};

}  // namespace verdigrove::core
