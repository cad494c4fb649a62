#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::scenes {

// The cyclops ("kyklop"). One timeline, two standing places. The first, "kyklop-krizovatka01", is
// reached from "roz03" (scene 7), the centre (16) and "roz07" (18), whose exits lead back; "button24"
// and "buttonDown" (and the flute while the cyclops holds it) lead past the cyclops, which only
// scares the party back ("kyklop-kontakt02"). The second, "kyklop-krizovatka02", is reached from
// "roz09" (24): "button24" walks back, "buttonUp" scares the party off to 24 ("kyklop-kontakt03"), and
// the flute, while the cyclops holds it, is handed over ("kyklop-kontakt01", card "kyklop"; `trubka`
// of record 17 becomes 10 at its end, just before the change to 24). A game resumed here stands at the
// place the party last came to (the exit id 1 of scene 24 names the second).
class Level05Scene17 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 17;
    static constexpr int UPPER_ID = 24;
    static constexpr int LANTERNS = 8;
    static constexpr int SIGNS = 4;
    static constexpr int CYCLOPS_CHANNEL = 8;
    static constexpr int FLUTE_CHANNEL = 9;
    // Where the bark joins the cyclops's reaction (ms into the sound).
    static constexpr int BARK_FROM = 3700;
    static constexpr int FLUTE_HELD = 10;
    static constexpr double LEAVE_FADE = 0.2;
    static constexpr const char* PLACE1 = "kyklop-krizovatka01";
    static constexpr const char* PLACE2 = "kyklop-krizovatka02";
    static constexpr const char* CYCLOPS_SOUND = "17kyklop_akce_utek";
    static constexpr const char* FLUTE_SOUND = "17ziskaji_fletnu";
    static constexpr const char* CARD = "kyklop";

    // How the party comes in: by the scene it came from, the walk (none: resumed) and the place it ends
    // at; a resumed game's place comes from the exit id.
    struct EntryCase {
        int from;
        const char* walk;
        int place;
    };
    static const std::vector<EntryCase>& entries();
    // The place (1 or 2) a party from `previousSceneId` ends at; a resumed game and a scene not in the
    // table go by the exit id (0: the first place).
    static int placeFor(int previousSceneId, int exitId);
    // The walks out: the exit, the scene and the walk.
    struct ExitCase {
        const char* button;
        int to;
        const char* walk;
    };
    static const std::vector<ExitCase>& exits();
    static const std::vector<std::pair<std::string, int>>& pollen();

    Level05Scene17();
    ~Level05Scene17() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene17"; }

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter1();
    virtual void fEnter2();

    void trubkaTakeHandler();
    void button7Handler();
    void button16Handler();
    void button18Handler();
    void button24Handler();
    void buttonDownHandler();
    void buttonUpHandler();

  private:
    bool fluteWithCyclops() const;
    void removePlace1();
    void removePlace2();
    void walkAway(const ExitCase& exit);
    // Both places' taps: the one the party does not stand at has none left.
    void removeExits() override;
    void reactAtPlace1(const std::string& blinking);
};

}  // namespace verdigrove::level05::scenes
