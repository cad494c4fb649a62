#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The branch-growing puzzle of scene 23 (clip `skupinka.klip.vetevSbirani`): each tap on an armed
// area grows two segments and arms the areas above them. Four growth taps make an attempt: the
// fourth ends it and the branch retracts step by step; only "b00", "b0102", "b0202", "b0303" reach
// the key, after which the party takes it. A failed attempt builds the puzzle afresh. Everything the
// puzzle schedules is the entity's own, so it all ends when the scene is left.
class Scene23VetevSbirani : public core::entities::Entity {
  public:
    // A tap area: the two segments it grows, the step they belong to (0-3) and the areas it arms.
    struct Branch {
        const char* area;
        const char* segments[2];
        int step;
        const char* arms[2];
    };
    static constexpr int BRANCH_COUNT = 15;
    static const std::array<Branch, BRANCH_COUNT> TREE;
    static constexpr const char* KEY_AREA = "b0303";
    static constexpr int TAPS_PER_ATTEMPT = 4;
    static constexpr int STEPS = 4;
    // Frames from the last tap of an attempt: the top step starts retracting, each step takes this
    // long, and a failed puzzle is built again at REBUILD.
    static constexpr int RETRACT_START = 50;
    static constexpr int RETRACT_FRAMES = 6;
    static constexpr int REBUILD = 77;
    static constexpr int SEGMENT_GROWN = 6;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // Growth taps of the attempt under way, and the segments grown per step.
    int tries() const { return tries_; }
    const std::array<std::vector<std::shared_ptr<platform::MovieClip>>, STEPS>& vetevs() const {
        return vetevs_;
    }

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    static int indexOf(const std::string& area);
    void createPuzzle();
    void removeVetevListeners();
    void growHandler(int branch);
    void tryAgain();
    void animateBack(bool keyFound = false);
    void retract(int step, int delay, bool hideWhenDone);
    void hideVetev(int index);
    void takeKey();
    void failSound();
    void closingAnimation();

    std::array<std::vector<std::shared_ptr<platform::MovieClip>>, STEPS> vetevs_;
    int tries_ = 0;
};

}  // namespace verdigrove::level02::entities
