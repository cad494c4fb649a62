#pragma once

#include <array>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: the side pocket below 38 that holds one of the level's seeds. No creature loops
// and no arm; the bed of the submarine alone. Three small water insects "plostice1" … "plostice3"
// flinch under the finger (`MazeInsectFlinch`, as in scene 40, with no puzzle and no card); each
// time the finger leaves one, and at every touch end, its key of record 42 becomes 1. The seed
// "pecka" offers its "button" while `pecka` of record 42 is 0: a tap takes it into the level's seed
// count, fades its art "pecka.pecka" and rings "00diamant"; taken or withdrawn, the art is hidden.
class Level05Scene42 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 42;
    static constexpr int INSECTS = 3;
    static constexpr int SEED_INVENTORY_RECORD = 6;
    static constexpr int SEED_CHANNEL = 15;
    static constexpr double SEED_DELAY = 0.1;
    static constexpr double SEED_FADE = 0.5;
    static constexpr const char* SEED_SOUND = "00diamant";

    Level05Scene42();
    ~Level05Scene42() override;

    // The finger state of each insect (`MazeInsectFlinch`: 0 idle, 1 over it, 2 left it).
    int p1Over = 0;
    int p2Over = 0;
    int p3Over = 0;

    std::string className() const override { return "Level05Scene42"; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void ownSetUp() override;
    void removeOwnListeners() override;

    void plostice1OverHandler();
    void plostice2OverHandler();
    void plostice3OverHandler();
    void plostice1OutHandler();
    void plostice2OutHandler();
    void plostice3OutHandler();
    void peckaTakeHandler();

  private:
    // An insect: its number n (the clip "plostice<n>" and its "button"), its finger state and its
    // handlers (members, so that a registration made again replaces itself).
    struct Insect {
        int number;
        int Level05Scene42::*finger;
        void (Level05Scene42::*over)();
        void (Level05Scene42::*out)();
    };
    static const std::array<Insect, INSECTS>& insects();

    void plosticeOver(const Insect& insect);
    void plosticeOut(const Insect& insect);
    void seedSound();
};

}  // namespace verdigrove::level05::scenes
