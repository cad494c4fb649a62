#pragma once

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The ghost at the end of its chase, in scene 17 (clip `duch`), by `scenes[18].duchState`: from 2 it
// loops idly and takes a tap in three windows of its loop (3), flies to its eggs (4; 6 once its
// figure has gone), and an egg tapped hatches them (5): the key then lies in a nest (card
// `strasidylko`), and the key tapped is the level's fourth key, with the party's cheer a second later.
class Scene17Duch : public core::entities::Entity {
  public:
    // The windows of the idle loop in which a tap on the ghost counts.
    struct TapWindow {
        int first;
        int last;
        const char* approach;
    };
    static constexpr TapWindow TAP_WINDOWS[] = {
        {2, 25, "ptak04-A"}, {33, 60, "ptak04-B"}, {77, 105, "ptak04-C"}};
    // The key and the ghost figure inside the clip stop on these frames of theirs.
    static constexpr int KEY_REST_FRAME = 12;
    static constexpr int FIGURE_GONE_FRAME = 44;

    Scene17Duch();

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void removeButtons();

    // The ghost figure's opacity when the eggs come up: 0 when the scene was entered with them waiting.
    double duchAlpha = 1;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    int state() const;
    void setState(int value);
    // A tap in a window: the ghost flies off by that window's approach.
    void approach(const char* label);
    // Frames that open or close a tap window: true when the frame was one.
    bool tapWindowEdge(int frame);
    void eggsWaiting();
    void fKlic();
    // The key's and the figure's own steps, on every frame.
    void watchChildren();
    void buttonAHandler();
    void buttonBHandler();
    void buttonCHandler();
    void vejceHandler();
    void klicButtonHandler();
    void cheer();
};

}  // namespace verdigrove::level02::entities
