#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "verdigrove/core/GroupSelectObject.h"
#include "verdigrove/level04/entities/DreamBubbleHost.h"
#include "verdigrove/level04/entities/Scene07HoubaBublina.h"
#include "verdigrove/level04/entities/Scene07LampionBublina.h"
#include "verdigrove/level04/entities/Scene07MakoviceBublina.h"
#include "verdigrove/level04/entities/Scene07PirkoBublina.h"
#include "verdigrove/level04/entities/Scene07VetevBublina.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace verdigrove::level04::scenes {

// House 7, the drunkards: two drunkards by a dripping pipe, and a dream bubble for each member of the
// party. A tap on the party opens the level's picker; the chosen member walks off ("D07-<member>-
// odchod"), plays its game at "D07-<member>-bublina" (`state` of the house's record names it meanwhile)
// and walks back drunk, waiting for a tap on the way. A won poppy-head game ends in the chicken's
// finale instead; all five games ended once give the card "opilci".
//
// A game running when the house is left (`state` kept) starts afresh on the next entry.
class Level04Scene07 : public HouseScene, public entities::DreamBubbleHost {
  public:
    static constexpr int HOUSE = 7;
    static constexpr int MEMBER_CHANNEL = 13;
    static constexpr int TRANSITION_CHANNEL = 4;
    static constexpr double TRANSITION_FADE = 3;
    static constexpr double ROOM_MUSIC_FADE_OUT = 3;
    static constexpr int LEFT_CHANNEL = 10;
    static constexpr int HICCUP_CHANNEL = 11;
    static constexpr int DRIP_CHANNEL = 12;
    static constexpr int SNORE_CHANNEL = 7;
    static constexpr double SNORE_FADE = 0.5;
    // The drunkards' clips: the idle loop ends at 50; the left one hops from 51 to 66, the right one
    // snores at 35 and hiccups from 51 to 75. The drip falls at 30.
    static constexpr int IDLE_END = 50;
    static constexpr int REACTION_FIRST = 51;
    static constexpr int LEFT_REACTION_END = 66;
    static constexpr int RIGHT_REACTION_END = 75;
    static constexpr int SNORE_FRAME = 35;
    static constexpr int DROP_FRAME = 30;
    // `makovice` of the house's record: the last poppy-head game was lost or abandoned, or won.
    static constexpr int MAKOVICE_ENDED = 1;
    static constexpr int MAKOVICE_WON = 2;

    // A member of the party and what belongs to it in this house.
    struct Member {
        const char* name;        // "lampion", … (also `state` and its flag in the house's record)
        const char* leaveSound;  // on channel 13 when it walks off
        const char* backSound;   // on channel 8 when it comes back
        const char* tapSound;    // on channel 13 when it is tapped on its way back
    };
    // In the order the house tests them: lantern, feather, twig, poppy head, mushroom.
    static const Member MEMBERS[5];

    Level04Scene07();
    ~Level04Scene07() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    // The member's game is over (or abandoned: `finished` false): the game is dropped and the member
    // walks back (the poppy head's won game plays the finale). A member without a running game walks
    // back all the same; a name of no member only clears `state` and restarts the room music.
    void back(const std::string& character, bool finished = true) override;

    void addPartyListeners();
    void removePartyListeners();

    std::string className() const override { return "Level04Scene07"; }

    std::shared_ptr<entities::Scene07LampionBublina> lampionBublina;
    std::shared_ptr<entities::Scene07PirkoBublina> pirkoBublina;
    std::shared_ptr<entities::Scene07VetevBublina> vetevBublina;
    std::shared_ptr<entities::Scene07MakoviceBublina> makoviceBublina;
    std::shared_ptr<entities::Scene07HoubaBublina> houbaBublina;
    std::shared_ptr<core::GroupSelectObject> groupSelectObject;

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void enterFrameHandler(platform::Event& event);
    void fEnter() override;
    void dvereButtonHandler() override;

  private:
    bool memberReaction();
    bool finaleReaction();
    void runGames();
    void watchDrunkards();
    void skupinkaSelectHandler();
    void initMember(const std::string& member);
    void initClose(bool visibility);
    void leaveFor(const std::string& member);
    void lampionButtonHandler(platform::Event& event);
    void vetevButtonHandler(platform::Event& event);
    void houbaButtonHandler(platform::Event& event);
    void makoviceButtonHandler(platform::Event& event);
    void pirkoButtonHandler(platform::Event& event);
    void opityLampionHandler();
    void opityPirkoHandler();
    void opitaVetevHandler();
    void opitaMakoviceHandler();
    void opitaHoubaHandler();
    void memberTapped(const std::string& member);
    void opilecVlevoHandler();
    void opilecVpravoHandler();
    void kureTakeHandler();
    void closeButtonHandler();
    void armDrunkards();
    void disarmDrunkards();
    // The member's running game (null when none), and the member's game dropped.
    std::shared_ptr<entities::DreamBubble> game(const std::string& member) const;
    void dropGame(const std::string& member);

    // The frames the drunkards' and the drip's clips showed on the previous pass (0: not yet seen).
    int leftFrame_ = 0;
    int rightFrame_ = 0;
    int dropFrame_ = 0;
};

}  // namespace verdigrove::level04::scenes
