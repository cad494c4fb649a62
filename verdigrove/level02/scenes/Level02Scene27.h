#pragma once

#include <array>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 27, the feather's wish: two caterpillars play a concert of seven loops that the player
// switches on and off. All seven on the first time sends the concert to its finale (card
// "housenky"); the triangle then ends it and the party goes back to the genie of scene 24. The
// seven loops run silently from the entry on, so a switched-on instrument is always in step.
class Level02Scene27 : public Level02SceneBase {
  public:
    // One instrument: its hot spot (also the field's name), the caterpillar holding it, the clips it
    // plays or stops inside that caterpillar, its loop and channel.
    struct Instrument {
        const char* name;
        const char* caterpillar;
        std::array<const char*, 4> clips;
        const char* loop;
        int channel;
    };
    static const std::array<Instrument, 7>& instruments();

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    bool playing(const std::string& instrument) const;
    bool allDone() const { return _allDone; }

    std::string className() const override { return "Level02Scene27"; }

  protected:
    void partyFrameHandler(platform::Event& event);

  private:
    void buttonHandler();
    void quietBedBack();
    void bubonHandler() { toggle(0); }
    void kytaraHandler() { toggle(1); }
    void pistalaHandler() { toggle(2); }
    void dudyHandler() { toggle(3); }
    void harmonikaHandler() { toggle(4); }
    void kuleHandler() { toggle(5); }
    void pusaHandler() { toggle(6); }
    void toggle(size_t index);
    void checkAll();
    void dvaHandler();
    // Stops one caterpillar and every part inside it, then arms the given instruments.
    void stopCaterpillar(const char* caterpillar, std::initializer_list<size_t> armed);
    void arm(size_t index);

    // bubon, kytara, pistala, dudy, harmonika, kule, pusa
    std::array<bool, 7> _on{};
    bool _allDone = false;
};

}  // namespace verdigrove::level02::scenes
