#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::entities {
class Scene13Snezidlo;
}

namespace verdigrove::level04::scenes {

// House 13, the penguins' hillside. The party comes in at the top of the hill ("D13-rozcesti01"),
// where the door, the sledge and the snow maker (Scene13Snezidlo) answer. The sledge rides by the snow
// level: at 0 and 1 it comes back to the top, at 2 it goes down into the lower area (the card
// "snehulak"; `sanky` 1 from then on, and every later arrival walks straight down, "D13-prichod02").
//
// Below, the pumpkin lets chicken 8 out (`kure08` 1); from then on the chicken can be taken home
// wherever it stands (places 1, 2, 3) and each tap on the igloo brings the next penguin out
// (`tucnaci` 1 … 12; the second tap rolls the coin out). In state 12 the igloo is dragged 185 to the
// left: the big penguin comes out and sits down on the party; the player taps it and pulls the feather
// up, holding it at full stretch for 26 moves in a row (13 during the first grab, whose move handler
// runs twice), which frees the party (card "tucnak", `tucnaci` 13). Then small penguins answer the
// igloo.
//
// The rest views: V(t) of the penguin state t is "D13-rozcesti03" for 0 and 13, "tucnak<t+1>" for
// 1 … 10 and "tucnak12" for 11 and 12.
class Level04Scene13 : public HouseScene {
  public:
    static constexpr int HOUSE = 13;
    static constexpr int SQUARE = 22;
    // Channels: the chicken and the small penguins, the snow maker, the igloo, the penguins'
    // celebration, the pulls, the feather.
    static constexpr int CHICKEN_CHANNEL = 9;
    static constexpr int SNOW_CHANNEL = 10;
    static constexpr int IGLOO_CHANNEL = 11;
    static constexpr int CELEBRATION_CHANNEL = 12;
    static constexpr int PULL_CHANNEL = 14;
    static constexpr int FEATHER_CHANNEL = 15;
    // The last penguin state; the big penguin is free.
    static constexpr int FREED = 13;
    // The igloo drag: finished at this many units to the left; the frames it shows until then.
    static constexpr int DRAG_DONE = 185;
    static constexpr int DRAG_FIRST_FRAME = 552;
    static constexpr int DRAG_SPRING_BACK = 553;
    static constexpr int BIG_PENGUIN_OUT = 599;
    static constexpr int AVALANCHE_FRAME = 1055;
    // The pull: the finger's height above this line; full stretch from FULL_STRETCH on; released on
    // the move that makes the count pass RELEASE_COUNT.
    static constexpr int PULL_LINE = 450;
    static constexpr int FULL_STRETCH = 150;
    static constexpr int RELEASE_COUNT = 25;
    static constexpr double PIRKO_REST_Y = 157;
    static constexpr double BODY_REST = 86;
    // Penguin clip frames: the rest of each state 0 … 13 (12: the drag's first frame).
    static constexpr int TUCNACI_REST[14] = {1,   44,  89,  179, 230, 283, 309,
                                             348, 402, 454, 497, 545, 552, 868};
    static constexpr int TUCNAK12_CALL = 551;
    static constexpr int TUCNACI_EXIT_END = 687;
    // Chicken clip rests, coin rest, the pick-up ends.
    static constexpr int KURE_REST[3] = {1, 45, 96};
    static constexpr int KURE_BODY_END = 36;
    static constexpr int MINCE_REST = 44;
    static constexpr int MINCE_BODY_END = 25;
    static constexpr int SMYCKA_END = 75;
    // The stop of "13_1tucnak" when the first igloo tap leaves no chicken to walk (seconds).
    static constexpr double FIRST_PENGUIN_SOUND = 1;
    static constexpr double CARRY_OFF_DELAY = 1.3;

    // The rest view of a penguin state ("" for a state without one).
    static std::string stateView(int tucnaci);
    // The penguins ("t1" … "t11", no "t9") out in a penguin state, in order.
    static std::vector<int> penguinsOut(int tucnaci);
    // The strain band 1 … 5 of a finger `d` units above the pull line (d from 0 to 149).
    static int strainBand(int d);

    Level04Scene13();
    ~Level04Scene13() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    // The top of the hill, where the walk in from the square ends and `fEnter` runs. A resumed game
    // stands at the rest of its state instead (`resumeInPlace`).
    std::string restLabel() const override { return "D13-rozcesti01"; }

    // Called by the snow maker by name.
    void enableSanky();
    void disableSanky();
    void enableMali();
    void disableMali();

    // What tests look at.
    const std::shared_ptr<entities::Scene13Snezidlo>& snowMaker() const { return snezidlo; }
    int maliCounterValue() const { return maliCounter; }
    int pullCount() const { return pirkoTahaniCounter; }

    std::string className() const override { return "Level04Scene13"; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;
    void dvereButtonHandler() override;
    std::string arrivalLabel() const override;
    std::string departureLabel() const override;

  private:
    platform::Value& house() const;
    platform::Value& chickens() const;
    int state() const;
    void resumeInPlace();
    void placeChicken();
    void placeCoin();
    bool reactToLabel();
    void standAtView();
    void fEnter2();
    void disarmHotSpots();
    void removeDrags();
    void award(const std::string& card);

    // The penguins and the igloo.
    void playTucnak(int index, int type);
    void initEndTucnaci();
    void initTucnaci();
    void watchTucnaci();
    void igluHandler();
    void stopFirstPenguinSound();
    void igluDragStartHandler();
    void igluMoveHandler();
    void igluUpHandler();
    // The avalanche.
    void zavaleniBuried();
    void zavaleni();
    void zavaleniStartHandler();
    void zavaleniMoveHandler();
    void zavaleniEndHandler();
    void velkyTucnakHandler();
    void zavaleniFree();
    void carryOffSound();
    // The sledge, the chicken, the coin, the small penguins.
    void sankyHandler();
    void kureVytahneHandler();
    void kureOut();
    void watchKure();
    void kureTakeHandler();
    void watchMince();
    void minceTakeHandler();
    void maliHandler();
    void resetMali();

    std::shared_ptr<entities::Scene13Snezidlo> snezidlo;
    int minceFrame = 0;
    int kureFrame = 0;
    int tucnaciFrame = 0;
    bool inited = false;
    std::optional<platform::Point> startDragPoint;
    bool clickToFinish = false;
    int pirkoTahaniCounter = 0;
    int pirkoTahaniSound = 0;
    int pirkoTahaniLastSound = 0;
    int maliCounter = 0;
    bool maliEnabled = false;
};

}  // namespace verdigrove::level04::scenes
