#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::scenes {

// House 12, the sleepers. While the jar stands in the wardrobe (`banka` of the house 0) a tap on the
// chicken or the duvet plays a shout that ends in the square. The wardrobe (`skrin`) opens and closes
// with taps; the open wardrobe's jar is dragged with the finger (turning as it goes) and, dropped on
// its target, starts the jar sequence: the party takes the jar into the bar, the sleeping chicken
// shows (the card "spac") and the room rests at "D12B" with walks of its own. A tap on the sleeping
// chicken takes it (`kure02`) and the take ends in the square.
class Level04Scene12 : public HouseScene {
  public:
    static constexpr int HOUSE = 12;
    static constexpr int SQUARE = 22;
    static constexpr int SHOUT_CHANNEL = 10;
    static constexpr int WARDROBE_CHANNEL = 11;
    static constexpr int JAR_CHANNEL = 12;
    static constexpr int SLEEP_CHANNEL = 13;
    static constexpr int DUVET_CHANNEL = 14;
    static constexpr int CHICKEN_CHANNEL = 15;
    // Wardrobe frames: closed, open, the first of the closing, the last of it.
    static constexpr int SKRIN_CLOSED = 1;
    static constexpr int SKRIN_OPEN = 10;
    static constexpr int SKRIN_CLOSING = 11;
    static constexpr int SKRIN_CLOSED_END = 16;
    // `kureStani`'s footsteps.
    static constexpr int STEP_FRAMES[3] = {13, 123, 180};
    // The jar's rest in the wardrobe's space and its turn after a glide home.
    static constexpr double JAR_REST_X = -19.5;
    static constexpr double JAR_REST_Y = 2.3;
    static constexpr double GLIDE_ROTATION = 77;
    // The take starts this long after the tap on the sleeping chicken (seconds).
    static constexpr double TAKE_DELAY = 1;

    // The jar at (x, y) of the wardrobe's space lies on its target.
    static bool isDrop(double x, double y);
    // A finger that moved (dx, dy) between touch and release only tapped the jar.
    static bool isTap(double dx, double dy);
    // The glide home after a release (dx, dy) from the touch: 0.2, 0.4 or 0.7 seconds.
    static double glideTime(double dx, double dy);
    // The jar's position in the wardrobe for a finger at `finger` (game units), and its turn there.
    static platform::Point jarPosition(platform::Point finger, platform::Point offset);
    static double jarRotation(double x, double y);

    Level04Scene12();
    ~Level04Scene12() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level04Scene12"; }

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;
    void dvereButtonHandler() override;
    // The door's tap goes with the departure, the door itself stays shown for its flash.
    void disallowDvere() override;
    std::string arrivalLabel() const override;
    std::string departureLabel() const override;

  private:
    bool jarTaken() const;
    bool chickenTaken() const;
    bool reactToLabel();
    void stepSounds();
    void watchSkrin();
    void setUpSkrin();
    void kureButtonHandler();
    void perinaButtonHandler();
    void shout(const std::string& label, const std::string& sound, bool hideTaps);
    void kureTakeButtonHandler();
    void startTake();
    void openButtonHandler();
    void closeButtonHandler();
    void armCloseButtons();
    void armRoomTaps();
    void removeJarDrag();
    void bankaDownHandler();
    void bankaMoveHandler();
    void bankaUpHandler();
    void checkBanka();
    void jarHome();

    bool addSkrinListener = false;
    platform::Point startDragPoint;
    platform::Point startDragOffset;
    // The door was tapped: the wardrobe's watch and the jar's glide arm nothing more.
    bool leaving_ = false;
    // The frame `kureStani` showed on the previous pass (0: not yet seen).
    int kureStaniFrame_ = 0;
};

}  // namespace verdigrove::level04::scenes
