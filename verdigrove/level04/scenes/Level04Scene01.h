#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::scenes {

// House 1, the chickens' home, where level 4 begins and ends. The first visit saves chapter slot 5
// and plays the level's introduction on the scene timeline (skippable; a skip lands on "skipTo",
// where the places of the chickens still missing flash, and "gotoD01" ends it at the rest). Later
// visits show the chickens that are home in the fourteen places of `soukoli`, with music that tells
// whether any is; with all fourteen home the visit ends the level: card "kure", the closing film and
// then level 5. The technician replays the part from "skipTo". The exit `button22` leads to the
// square; the square's closing sequence arrives with exit id 24 and plays "D01-zlo01".
class Level04Scene01 : public HouseScene {
  public:
    static constexpr int CHAPTER_SLOT = 5;
    static constexpr int CHICKEN_PLACES = 14;
    // The chickens' clips are animated over this many frames; each starts on a random one.
    static constexpr int CHICKEN_FRAMES = 210;
    // The square's closing sequence arrives by this exit id.
    static constexpr int CLOSING_EXIT = 24;
    static constexpr int MUSIC_CHANNEL = 6;
    static constexpr int TALK_CHANNEL = 8;
    static constexpr int INTRO_CHANNEL = 9;
    static constexpr int LIFT_CHANNEL = 10;
    static constexpr int FINAL_CHANNEL = 11;
    static constexpr int VILLAIN_CHANNEL = 13;
    // The first frame after the music of the closing arrival starts (ms into "01hudba1").
    static constexpr int CLOSING_MUSIC_START = 30000;
    // The flash of an empty place: in, held, out (seconds).
    static constexpr double FLASH_IN = 0.4;
    static constexpr double FLASH_OUT_DELAY = 2.1;
    static constexpr double FLASH_OUT = 0.4;

    Level04Scene01();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void skipButtonHandler() override;
    void removeListeners() override;

    // The chicken clip of place 1 … 14 (`soukoli.kureNN.kure`).
    std::shared_ptr<platform::MovieClip> chickenClip(int place) const;
    // The technician was tapped during this visit.
    bool skipFromTechnik = false;

    std::string className() const override { return "Level04Scene01"; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;
    void dvereButtonHandler() override;

  private:
    void button22ClickHandler();
    void technikButtonHandler();
    // The places of the chickens still missing fade in, stay and fade out.
    void displayMissing();
    void showChickens();
    void completeLevel();
    int chickensHome();
};

}  // namespace verdigrove::level04::scenes
