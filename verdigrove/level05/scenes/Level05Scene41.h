#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "verdigrove/level05/scenes/Level05MazeScene.h"

namespace verdigrove::level05::scenes {

// Underwater maze: the tongue creature's scene west of 29, whose tentacle becomes the submarine's
// tow arm. Its bottom band has no bottom-left: left of x 350 (inclusive) is bottom, without an exit;
// the glide in from 29 or 32 ends with `fEnter` (called at once otherwise). Before a steering touch
// leaves in a new direction the party's fast travel is reset and the arrow stands on its first frame.
//
// The creature: "jazylkaAnim" idles while the arm is not won; a touch on "button" grabs it, and while
// the finger is down the tentacle "tahadlo" (pivoting at its origin, 500 units along its +y at scale
// 1) reaches from its pivot to the finger, the stretched creature "jazylka" follows the pull on its
// frames 1 … 50 and a stretch loop rising with the length plays on channel 5; the menu and the
// steering rest meanwhile. When the tentacle's eye "tahadlo.oko" comes within 50 units of the mouth
// point (50 below the mouth, taken through the mouth's own transform) the tentacle is fastened:
// `tahani` of record 41 becomes 1, card "jazylka", and the template drives it as the tow arm from the
// next frame, its eye the scene's "oko". A finger lifted earlier lets the tentacle spring back in
// 0.5 s, after which the creature can be grabbed again.
class Level05Scene41 : public Level05MazeScene {
  public:
    static constexpr int SCENE_ID = 41;
    static constexpr int PULL_CHANNEL = 5;
    // The stretched creature's last frame, its pose once the arm is won.
    static constexpr int STRETCHED_FRAME = 50;
    // The tentacle at rest: shrunk, its eye stretched back to its own shape.
    static constexpr double REST_SCALE = 0.1;
    static constexpr double SPRING_BACK_TIME = 0.5;
    // The tip is fastened closer than this to the mouth point, taken this far below the mouth.
    static constexpr double FASTEN_DISTANCE = 50;
    static constexpr int FASTEN_MOUTH_OFFSET = 50;
    // The shortest pull: a finger on the pivot itself would shrink the tentacle to nothing and make
    // its eye's counter-scale infinite.
    static constexpr double SHORTEST_PULL = 1;

    // The stretched creature's frame for a pull `distance` long: 1 below 52, 50 from 100 on.
    static int creatureFrame(double distance);
    // The stretch loop's number for a pull `distance` long: 1 below 50, one more each 50 units, 5 at
    // most.
    static int stretchSound(double distance);

    Level05Scene41();
    ~Level05Scene41() override;

    // The tentacle's tip and the mouth point in the scene, as of the last pull frame.
    platform::Point okoLocal;
    platform::Point pusaLocal;

    std::string className() const override { return "Level05Scene41"; }

  protected:
    void beforeSetUpStep(int step) override;
    void fEnter() override;
    void towArmStep() override;
    void beforeDispatch() override;
    void removeOwnListeners() override;
    void killOwnTweens() override;

    void dragStartHandler();
    void dragUpHandler();
    void dragMoveHandler(platform::Event& event);
    // The end of a pull: fastened to the mouth (`chyceni`), or let go.
    void dragBack(bool chyceni = false);
    // The tentacle is back: the creature idles and can be grabbed again.
    void dragBackCompleteHandler();

  private:
    int tahani() const;
};

}  // namespace verdigrove::level05::scenes
