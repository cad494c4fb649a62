#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene15Vetesnictvi.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::scenes {

// House 15, the junk shop. The shop stays sealed until the cork (`spuntButton`) is pulled: the party's
// animation ("D15-veci01") starts the shop's clip at "vetesnictvi", and the shop shows its props step by
// step until it rests at its "end" (`vetesnictvi` of the house 1 from then on). The shop and its eight
// props are the container `vetesnictvi` (entities::Scene15Vetesnictvi); the house drives it every frame,
// the two balloons' drag on "enterFrame" too. The sunshade asks for the party's joy ("radost") once its
// chicken is taken. The door opens only while the party rests at "D15": a prop that releases it during
// an animation leaves it shut until the party is back at rest.
class Level04Scene15 : public HouseScene {
  public:
    static constexpr int HOUSE = 15;
    static constexpr int PIANO_CHANNEL = 5;
    static constexpr int CLOCK_CHANNEL = 7;
    static constexpr int CORK_CHANNEL = 12;
    static constexpr double CLOCK_FADE = 1;
    // `vetesnictvi` of the house: the shop sealed (the cork offered) or open.
    static constexpr int SEALED = 0;
    static constexpr int OPENED = 1;

    Level04Scene15();
    ~Level04Scene15() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    // Only while the party rests at "D15"; anywhere else the door stays as it is.
    void allowDvere() override;
    // The party's joy; the door is shut until the party is back at rest.
    void radost();

    std::string className() const override { return "Level04Scene15"; }

    // The junk shop while the house runs (null before the set-up and after the teardown).
    std::shared_ptr<entities::Scene15Vetesnictvi> vetesnictvi;

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;
    void dvereButtonHandler() override;

  private:
    void enterFrameHandler(platform::Event& event);
    void spuntButtonHandler();
    bool sealed() const;
};

}  // namespace verdigrove::level04::scenes
