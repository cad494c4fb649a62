#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level04/scenes/HouseValues.h"
#include "verdigrove/level04/scenes/Level04SceneBase.h"

namespace verdigrove::level04::scenes {

// The pattern every house of the town follows: the party walks in from the square (scene 22) through
// the door, or stands in the house at once when a saved game resumes there; it rests at "Dnn" with the
// door open; a tap on the door walks it out ("Dnn-odchod" … "Dnn-odchodend") to the square, with the
// house number as exit id. A house whose rest carries another name ("D16-rozcesti01") or depends on its
// state (house 8's machine) overrides `restLabel()`; the pattern's arrival and rest follow it. What
// differs between houses (door name, music, door sound, fades) is the house's row of HouseValues.
//
// A house class keeps the five methods of the pattern and writes only its own puzzle between the
// helper calls (house 4 is the plainest):
//
//   void Level04Scene04::enterSceneHandler(bool moveToNextFrame) {
//       LevelScene::enterSceneHandler(moveToNextFrame);
//       if (moveToNextFrame) return;
//       setUpHouse();                                  // exit clip, `visited`, music
//       bonzaie = createEntity<entities::Scene04Bonzaie>();
//       arriveHouse();                                 // resumed: stand at D04; from 22: walk in
//       listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene04::partyFrameHandler);
//   }
//   void Level04Scene04::partyFrameHandler(platform::Event& event) {
//       if (bonzaie) bonzaie->movieFrameExecutor();
//       if (frameStep()) {
//           if (houseArrivalReaction()) {}             // D04 → fEnter; D04-prichodend → D04
//           else if (atLabel("04-own-label")) …        // the house's own labels
//           else houseDepartureReaction();             // D04-odchodend → changeScene(22, 4)
//       }
//       sceneFrameHandler(&event);
//   }
//   void Level04Scene04::fEnter() { allowDvere(); /* own hot spots */ }
//   void Level04Scene04::dvereButtonHandler() { /* rClick own hot spots */ leaveHouse(); }
//   void Level04Scene04::removeListeners() {
//       LevelScene::removeListeners();
//       if (bonzaie) { bonzaie->exitSceneHandler(); bonzaie = nullptr; }
//       closeHouse();                                  // door tap, stop and fade channels
//   }
//
// The rest label ("Dnn" by default) is handled twice when the walk in ends (at once inside the jump from
// "Dnn-prichodend", and again on the next frame through `frameCheck`): `fEnter` and `allowDvere` are
// written so that the second run changes nothing.
class HouseScene : public Level04SceneBase {
  public:
    explicit HouseScene(int house);
    ~HouseScene() override;

    // The door reacts to taps and the exits are allowed; running it again keeps one registration.
    virtual void allowDvere();
    // The door no longer reacts (it is hidden) and the exits are not allowed.
    virtual void disallowDvere();

    int houseNumber() const { return house_.house; }
    const HouseValues& houseValues() const { return house_; }
    // "D" + the house number in two digits + `suffix` ("D04", "D04-prichod").
    std::string houseLabel(const std::string& suffix = "") const;
    // Where the party rests with the door open: the label a resumed game stands at, where the walk in
    // ends and where `fEnter` runs. The default is "Dnn"; a house with another name for it, or with a
    // rest that depends on its state, overrides it.
    virtual std::string restLabel() const;

    // ---- The five methods of the pattern (each house may replace them) ----
    // The default set-up: setUpHouse, arriveHouse, then partyFrameHandler on every frame.
    void enterSceneHandler(bool moveToNextFrame = false) override;
    // The default teardown: the base's, then closeHouse.
    void removeListeners() override;

    std::string className() const override { return "HouseScene"; }

  protected:
    // The default frame reactions: the rest and the walk in, then the walk out.
    virtual void partyFrameHandler(platform::Event& event);
    // The party rests: the default opens the door (and marks the house visited where the house does
    // that at rest).
    virtual void fEnter();
    // The door was tapped: the default walks the party out.
    virtual void dvereButtonHandler();

    // ---- The pieces of the pattern ----
    // Set-up steps before the props: the door becomes the exit clip (not for house 6), `visited` is set
    // (not for the houses that set it at rest), the house music starts (unless it starts after the
    // arrival).
    void setUpHouse();
    // The arrival by `previousSceneId`: the house's own id (resumed) stands at `restLabel()`; 22 plays
    // `arrivalLabel()` with the door sound on channel 8 and fades the town music on channel 0 out over
    // 0.3 s; any other id leaves the scene where it is. Then the music of a house that starts it late.
    void arriveHouse();
    // `restLabel()`: `fEnter`, `frameCheck` off. "Dnn-prichodend": stop at `restLabel()`, `frameCheck`
    // on. True when one of them matched.
    bool houseArrivalReaction();
    // "Dnn-odchodend": the house's town music, then the level's `changeScene(22, house)`. True when it
    // matched.
    bool houseDepartureReaction();
    // The departure: `disallowDvere`, the door blinks, the scene plays `departureLabel()`, the house
    // music fades, the door sound plays on channel 9 and the house's channels fade.
    void leaveHouse();
    // The teardown's sounds and door: the door's tap removed, the house's channels stopped and faded.
    void closeHouse();
    // The house's music of the table, started now.
    void startHouseMusic();
    // `visited` of the house's record.
    void markVisited();
    // The town music "podklad_mesto" faded in on channel 0 over `fadeTime` seconds.
    void startTownMusic(double fadeTime);

    // The walks in and out; houses with several override them (by their resting frame, their state).
    virtual std::string arrivalLabel() const;
    virtual std::string departureLabel() const;

  private:
    const HouseValues& house_;
};

}  // namespace verdigrove::level04::scenes
