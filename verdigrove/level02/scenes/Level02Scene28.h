#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/Scene28SoundManager.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 28, a wish place: the party climbs on a carousel and the player winds its crank by
// dragging the handle round. More than ten clockwise turns start it (card "kolotoc"); a tap then
// sends the party back to the genie of scene 24. While winding, the wound-up amount picks the
// crank frame (125 … 175) and the loudness of the running sound; winding backwards complains;
// a released crank swings out around its rest angle and the amount runs down until it starts.
class Level02Scene28 : public Level02SceneBase {
  public:
    static constexpr int CRANK_FIRST_FRAME = 125;
    static constexpr int FULL_WIND = 3600;
    static constexpr int MAX_MOMENTUM = 15;
    static constexpr int RUN_DOWN = 30;
    static constexpr int BACKWARD_STEP = 10;
    static constexpr int COMPLAINT_CHANNEL = 10;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    // The crank frame for a wound-up amount: `steps` is 50 for a forward drag step, 49 otherwise.
    static int crankFrame(int turnOn, int steps);
    // The next swing bound once the swing speed has come to 0.
    static int shrunkMaxMomentum(int maxMomentum);

    int lastKlikaRotation() const { return _lastKlikaRotation; }
    bool klikaMove() const { return _klikaMove; }
    int klikaMomentum() const { return _klikaMomentum; }
    int klikaMaxMomentum() const { return _klikaMaxMomentum; }
    int klikaTurnOn() const { return _klikaTurnOn; }
    bool kolotocTurnedOn() const { return _kolotocTurnedOn; }
    const std::shared_ptr<Scene28SoundManager>& kolotocSoundManager() const { return _kolotocSoundManager; }

    std::string className() const override { return "Level02Scene28"; }

  protected:
    void partyFrameHandler(platform::Event& event);
    void enterFrameHandler(platform::Event& event);

  private:
    void klikaDownHandler();
    void klikaMoveHandler();
    void klikaUpHandler();
    void buttonHandler();
    void fadeOutArrivalBed();
    // One drag step, forward or backward: `frame` gets the crank frame as soon as it is computed
    // (the error guard goes there), `tweenRunning` whether the step ends without the start test.
    void dragStep(std::optional<int>& frame, bool& tweenRunning);
    void startTest();
    void releaseMoveAndEnd();
    void setRate();
    void freeCrankStep(platform::MovieClip& crank);

    int _lastKlikaRotation = 0;
    bool _klikaMove = false;
    int _klikaMomentum = 0;
    int _klikaMaxMomentum = 0;
    int _klikaTurnOn = 0;
    bool _kolotocTurnedOn = false;
    std::shared_ptr<Scene28SoundManager> _kolotocSoundManager;
};

}  // namespace verdigrove::level02::scenes
