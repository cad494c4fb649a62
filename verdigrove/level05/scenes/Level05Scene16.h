#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace verdigrove::level05::scenes {

// The centre of the wood's upper part ("centr"): exits to the lump (6), "roz06" (15), the cyclops (17),
// the sea (19) and the guardian (20). Five jumpers wait here, one for each member of the party; a tap
// on one lets its member ride it a lap. Should all five ride at once the laps go on until a tap on any
// rider calls the group back (card "hopsaci"); from then on (record 16's "skakavci" 2) the jumpers
// stand at their end frames with their ride loops quiet, on every visit. While any member is busy the
// exits are closed.
//
// The rides follow the frames of the member clips (one table row a member, `members()`), read once a
// frame by `enterFrameHandler`: a cue runs when a member's frame has changed since the last call.
class Level05Scene16 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 16;
    static constexpr int SIGNS = 5;
    static constexpr int ENDLESS = 1000000;
    static constexpr double QUIET_RIDE = 0.6;
    static constexpr double RIDE_FADE = 0.5;
    static constexpr double GLOW_FADE = 0.7;
    static constexpr double REARM_POPPY = 0.6;
    static constexpr double EXITS_AFTER_CALL_BACK = 3;
    static constexpr double LEAVE_FADE = 0.5;
    static constexpr int FIRST_CHANNEL = 6;
    static constexpr int LAST_CHANNEL = 15;
    static constexpr const char* REST_LABEL = "centr-krizovatka";
    static constexpr const char* CARD = "hopsaci";

    enum MemberId { LAMPION, HOUBA, MAKOVICE, PIRKO, VETEV, MEMBERS };
    struct Member {
        const char* clip;
        const char* jumper;
        int onJumper;
        int lapEnd;
        int jumpOff;
        std::vector<int> jumperShown;
        std::vector<int> rest;
        int jumperEnd;
        const char* onSound;
        int onChannel;
        const char* offSound;
        int offChannel;
        const char* ride;
        int rideChannel;
    };
    // In the order the cues run: lantern, mushroom, poppy head, feather, twig.
    static const std::array<Member, MEMBERS>& members();

    struct EntryCase {
        int from;
        const char* walk;
    };
    static const std::vector<EntryCase>& entries();
    struct ExitCase {
        const char* button;
        int to;
        const char* walk;
    };
    static const std::vector<ExitCase>& exits();

    // What the scene knows of a member: the frame its clip showed at the last call, on its jumper,
    // busy from the tap until it rests again, called back with the group.
    struct MemberState {
        int frame = 0;
        bool skok = false;
        bool playing = false;
        bool back = false;
    };

    Level05Scene16();
    ~Level05Scene16() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    const MemberState& member(MemberId id) const { return state[id]; }
    // 0 idle; 1 the feather answers the poppy head's jump; 2 tapped meanwhile, it jumps on after.
    int pirkoAnimation = 0;

    std::string className() const override { return "Level05Scene16"; }

    // The rides, public for the benchmark.
    virtual void enterFrameHandler(platform::Event& event);

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void fEnter();

    void delayClick();
    void delayTravel();
    void removeSkokButtons();
    void lampionHandler();
    void houbaHandler();
    void makoviceHandler();
    void vetevHandler();
    void pirkoHandler();
    void skupinkaBackHandler();
    void button6Handler();
    void button15Handler();
    void button17Handler();
    void button19Handler();
    void button20Handler();

  private:
    int skakavci() const;
    using Handler = void (Level05Scene16::*)();
    static Handler tapHandler(MemberId id);
    void armJumper(MemberId id);
    void tapped(MemberId id);
    void cue(MemberId id, platform::MovieClip& clip, int frame);
    void featherCue(platform::MovieClip& clip, int frame);
    void sendFeatherHome();
    void jumpOff(MemberId id);
    void rest(MemberId id, platform::MovieClip& clip);
    void travelCheck();
    void pirkoOn(int from, int soundFrom);
    void leave(const ExitCase& exit);
    void removeExits() override;
    void leaving() override;

    std::array<MemberState, MEMBERS> state{};
};

}  // namespace verdigrove::level05::scenes
