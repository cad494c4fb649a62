#pragma once

#include <string>

#include "platform/events/Event.h"
#include "verdigrove/level02/scenes/Level02SceneBase.h"

namespace verdigrove::level02::scenes {

// Scene 24, the genie's place and the hub of the level's end. The first arrival writes level 2's
// second chapter checkpoint; a tap on the lamp raises the genie (card "dzin" at his first
// crossroads). There the scene's own party picker (`vyber`) sends a member to its wish place (poppy
// head 25, twig 26, feather 27, mushroom 28), each once; the wish places send the party back here.
// The lantern is helpless until all four places are visited; then a question mark plays over it and
// its wish leads to the finale in scene 4.
class Level02Scene24 : public Level02SceneBase {
  public:
    static constexpr int CHAPTER_SLOT = 2;
    // A member with a wish: its picker button, the wish place that uses the wish up, its markers,
    // its bubble, the wish's labels and sound.
    struct Wish {
        const char* member;
        const char* pickerButton;
        int place;
        const char* marker;
        const char* pickerMarker;
        const char* bubble;
        const char* label;
        const char* sound;
        const char* vanish;
        const char* end;
    };
    static constexpr Wish WISHES[] = {
        {"makovice", "m", 25, "makoviceButton", "mB", "makoviceBublina", "makovice01", "scene24tykev_prani",
         "makoviceZmizeni", "makovice01end"},
        {"vetev", "v", 26, "vetevButton", "vB", "vetevBublina", "vetev01", "scene24vetvicka_prani",
         "vetevZmizeni", "vetev01end"},
        {"pirko", "p", 27, "pirkoButton", "pB", "pirkoBublina", "pirko01", "scene24pirko_prani",
         "pirkoZmizeni", "pirko01end"},
        {"houba", "h", 28, "houbaButton", "hB", "houbaBublina", "houba01", "scene24houba_prani",
         "houbaZmizeni", "houba01end"},
    };
    static constexpr int PICKER_OPEN = 7;
    static constexpr int PICKER_CLOSED = 9;
    static constexpr int QUESTION_END = 29;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    std::string className() const override { return "Level02Scene24"; }

  private:
    void partyFrameHandler(platform::Event& event);
    // The label reactions; false when the party is on its way out (the rest of the pass is skipped).
    bool labelReaction();
    void questionMarkWatch();

    void fEnter();
    void addPartyListeners();
    void removePartyListeners();
    void skupinkaSelectHandler();
    void skupinkaSelectOutHandler();
    void hideVyber();
    void dzinButtonHandler();
    void lampaButtonHandler();
    void makoviceButtonHandler();
    void vetevButtonHandler();
    void pirkoButtonHandler();
    void houbaButtonHandler();
    void wish(const Wish& wish, const char* handlerName);
    void lampionButtonHandler();
    void lampionFinalButtonHandler();
    void hideBubbles();

    bool visited(int place) const;
    bool allPlacesVisited() const;
    void setShown(const std::string& name, bool value);
    // The picker's five buttons, registered on the clips themselves.
    void armPicker(bool arm);
};

}  // namespace verdigrove::level02::scenes
