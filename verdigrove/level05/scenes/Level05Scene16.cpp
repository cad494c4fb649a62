/*
 * Runs the centre's five jumpers from the frames of the member clips. enterSceneHandler hides and
 * stops the members, restores the jumpers' end state when record 16's skakavci is 2, walks the
 * party in and hooks two listeners. partyFrameHandler steps the party and calls fEnter on reaching
 * the rest label; fEnter arms the exits and, depending on skakavci, the jumpers or the call-back
 * taps. A jumper tap starts its member's clip, and enterFrameHandler then cues each member
 * whenever its frame changes, loops the laps while all five ride, and moves skakavci from 0 to 1
 * to 2. The shared state array and pirkoAnimation carry what the cues need between frames.
 */
#include "verdigrove/level05/scenes/Level05Scene16.h"

#include <algorithm>

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/level05/entities/PylLampion.h"

namespace verdigrove::level05::scenes {

namespace {

// The feather's own frames besides the common ones.
constexpr int kCentreFeatherWaits = 21;
// Frame numbers on the feather clip that featherCue and sendFeatherHome test; the two sound values
// are start positions passed as playSound's fourth argument instead of 0.
constexpr int kCentreFeatherShortJump = 22;
constexpr int kCentreFeatherSkip = 40;
constexpr int kCentreFeatherSkipTo = 57;
constexpr int kCentreFeatherLongJump = 42;
constexpr int kCentreFeatherHolds = 127;
constexpr int kCentreFeatherHome = 133;
constexpr int kCentreFeatherShortWay = 175;
constexpr int kCentreFeatherAgain = 192;
constexpr int kCentreFeatherAgainTo = 2;
constexpr int kCentreShortJumpSound = 1200;
constexpr int kCentreLongJumpSound = 1300;
// The poppy head's frame at which a waiting feather goes home (besides its rest).
constexpr int kCentrePoppyPassesFeather = 58;

// Linear search; the frame lists in members() hold one or two entries each.
bool centreHas(const std::vector<int>& frames, int frame) {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

}  // namespace

// One row per MemberId, in enum order, so members()[id] indexes by id. For example, the lantern's
// clip starts riding at frame 9, ends each lap at 20 and jumps off at 21. It shows its jumper and
// rests at 30, and its jumper clip stops at 158 once called back.
const std::array<Level05Scene16::Member, Level05Scene16::MEMBERS>& Level05Scene16::members() {
    static const std::array<Member, MEMBERS> table{{
        {"lampion",
         "mLampion",
         9,
         20,
         21,
         {30},
         {30},
         158,
         "16lampion_naskoci",
         6,
         "16lampion_seskoci",
         6,
         "16skakavec_lampion",
         7},
        {"houba",
         "mHouba",
         31,
         79,
         80,
         {87},
         {115},
         278,
         "16houbicka_naskoci",
         8,
         "16houbicka_seskoci",
         8,
         "16skakavec_houbicka",
         9},
        {"makovice",
         "mMakovice",
         21,
         44,
         45,
         {51},
         {63},
         278,
         "16makovice_naskoci",
         10,
         "16makovice_seskoci",
         10,
         "16skakavec_makovice",
         11},
        {"pirko",
         "mPirko",
         58,
         106,
         107,
         {114, 184},
         {150, 195},
         278,
         "16pirko_naskoci",
         14,
         "16pirko_seskoci",
         12,
         "16skakavec_pirko",
         13},
        {"vetev",
         "mVetev",
         26,
         49,
         50,
         {61},
         {76},
         301,
         "16vetev_naskoci",
         12,
         "16vetev_seskoci",
         14,
         "16skakavec_vetvicka",
         15},
    }};
    return table;
}

// Scene ids the party can come from, each with the walk label that arrive() plays, passed in this
// order.
const std::vector<Level05Scene16::EntryCase>& Level05Scene16::entries() {
    static const std::vector<EntryCase> table{{6, "centr-z-hrouda-do-centr"},
                                              {15, "centr-z-roz06-do-centr"},
                                              {17, "centr-z-kyklop-do-centr"},
                                              {20, "centr-z-strazce-do-centr"},
                                              {19, "centr-z-more-do-centr"}};
    return table;
}

// The button handlers below index this table by position, so reordering rows changes which button
// leads where.
const std::vector<Level05Scene16::ExitCase>& Level05Scene16::exits() {
    static const std::vector<ExitCase> table{{"button6", 6, "centr-z-centr-do-hrouda"},
                                             {"button15", 15, "centr-z-centr-do-roz06"},
                                             {"button17", 17, "centr-z-centr-do-kyklop"},
                                             {"button19", 19, "centr-z-centr-do-more"},
                                             {"button20", 20, "centr-z-centr-do-strazce"}};
    return table;
}

Level05Scene16::Level05Scene16() = default;

Level05Scene16::~Level05Scene16() = default;

// The group's progress on record 16, as set in enterFrameHandler: 0 before all five have ridden
// together, 1 while they ride on awaiting the call-back, 2 once called back.
int Level05Scene16::skakavci() const {
    return sceneRecord(SCENE_ID)["skakavci"].toInt();
}

void Level05Scene16::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame only the base call runs, and all of the set-up below is skipped.
    if (moveToNextFrame) return;
    ExitList buttons;
    for (const char* name : {"button6", "button15", "button17", "button20", "button19"})
        buttons.push_back(findClip<platform::Sprite>(name));
    initializeTravelButtons(buttons);
    populateRunArray();
    decorate({.signs = SIGNS});
    // Members start hidden and stopped; fEnter shows them for groups 0 and 2, and for group 1 it
    // restarts them at their onJumper frame.
    for (MemberId id : {LAMPION, HOUBA, MAKOVICE, VETEV, PIRKO}) {
        if (auto member = findClip(members()[id].clip)) {
            member->setVisible(false);
            member->stop();
        }
    }
    // After the call-back the jumpers stay at their end frames, and all five ride loops sound from
    // the start of the visit at QUIET_RIDE volume.
    if (skakavci() == 2) {
        for (MemberId id : {LAMPION, HOUBA, VETEV, PIRKO, MAKOVICE}) {
            if (auto jumper = findClip(members()[id].jumper)) jumper->gotoAndStop(members()[id].jumperEnd);
        }
        for (const auto& m : members())
            sounds()->playSound(m.ride, m.rideChannel, ENDLESS, 0);
        for (const auto& m : members())
            sounds()->setVolume(m.rideChannel, QUIET_RIDE);
    }
    std::vector<Arrival> arrivals;
    for (const auto& entry : entries())
        arrivals.push_back({entry.from, entry.walk});
    // A party come by no path of the centre (an old save) stands at the crossroads rather than on the
    // walk frame with nothing armed.
    if (!arrive(SCENE_ID, arrivals, REST_LABEL)) gotoFrameStop(labelFrame(REST_LABEL));
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    // enterFrameHandler drives the member cues, and partyFrameHandler drives the walk to the rest
    // label.
    listen(platform::Event::ENTER_FRAME, &Level05Scene16::enterFrameHandler);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene16::partyFrameHandler);
}

void Level05Scene16::enterMusicHandler() {
    sounds()->setPodkladId(1, 2, 3);
}

void Level05Scene16::partyFrameHandler(platform::Event& event) {
    const bool moved = frameStep();
    driveSwarm();
    // fEnter runs only when frameStep reports a move onto REST_LABEL, so it arms once per arrival.
    if (moved && atLabel(REST_LABEL)) {
        fEnter();
        frameCheck = false;
    }
    sceneFrameHandler(&event);
}

// Maps a member to the handler its jumper tap calls. armJumper adds and removeSkokButtons removes
// through this map, so both name the same handler. VETEV and any other value fall to the default.
Level05Scene16::Handler Level05Scene16::tapHandler(MemberId id) {
    switch (id) {
        case LAMPION:
            return &Level05Scene16::lampionHandler;
        case HOUBA:
            return &Level05Scene16::houbaHandler;
        case MAKOVICE:
            return &Level05Scene16::makoviceHandler;
        case PIRKO:
            return &Level05Scene16::pirkoHandler;
        default:
            return &Level05Scene16::vetevHandler;
    }
}

void Level05Scene16::armJumper(MemberId id) {
    aClick(members()[id].jumper, tapHandler(id));
}

// Arms the crossroads once the party stands there; the record's skakavci picks which set-up runs.
void Level05Scene16::fEnter() {
    movie().stop();
    const int group = skakavci();
    if (group == 1) {
        // The five ride on where the last visit left them: each from its lap's start, a frame later.
        delayedCall(
            1,
            [this] {
                for (MemberId id : {LAMPION, HOUBA, MAKOVICE, VETEV, PIRKO}) {
                    if (auto member = findClip(members()[id].clip))
                        member->gotoAndPlay(members()[id].onJumper);
                }
            },
            true);
        // The riders hide their jumpers, and every state is set on and busy, so enterFrameHandler
        // keeps looping the laps until the call-back.
        for (MemberId id : {LAMPION, HOUBA, VETEV, PIRKO, MAKOVICE}) {
            if (auto jumper = findChild(members()[id].jumper)) jumper->setVisible(false);
        }
        for (auto& s : state) {
            s.skok = true;
            s.playing = true;
        }
        // A tap on any rider calls the whole group back.
        for (MemberId id : {LAMPION, HOUBA, VETEV, MAKOVICE, PIRKO})
            aClick(members()[id].clip, &Level05Scene16::skupinkaBackHandler);
        // The lantern is riding, so its swarm and glow stay off.
        if (auto swarmClip = findClip("pylLampion")) {
            swarmClip->stop();
            swarmClip->setVisible(false);
        }
        if (auto glow = findChild("zare")) glow->setAlpha(0);
        aClick("button6", &Level05Scene16::button6Handler);
        aClick("button15", &Level05Scene16::button15Handler);
        aClick("button17", &Level05Scene16::button17Handler);
        aClick("button19", &Level05Scene16::button19Handler);
        aClick("button20", &Level05Scene16::button20Handler);
        // Exits are armed but stay closed until the riders are back, when rest's travelCheck or
        // delayTravel opens them.
        setTravelButtonsAllowed(false);
        return;
    }
    aClick("button6", &Level05Scene16::button6Handler);
    aClick("button15", &Level05Scene16::button15Handler);
    aClick("button17", &Level05Scene16::button17Handler);
    aClick("button19", &Level05Scene16::button19Handler);
    aClick("button20", &Level05Scene16::button20Handler);
    setTravelButtonsAllowed(true);
    // Only group 0 gets jumper taps; in group 2 the members stand visible but cannot ride again.
    if (group == 0) {
        for (MemberId id : {LAMPION, HOUBA, VETEV, MAKOVICE, PIRKO})
            armJumper(id);
    }
    if (group == 0 || group == 2) {
        for (const auto& m : members()) {
            if (auto member = findClip(m.clip)) {
                member->stop();
                member->setVisible(true);
            }
        }
    }
    // In groups 0 and 2 the lantern stands at rest, so its swarm starts.
    startSwarm();
}

// Common start of a ride: the member clip plays on from its current frame, its state turns busy,
// and the exits close until travelCheck finds no member busy.
void Level05Scene16::tapped(MemberId id) {
    const auto& m = members()[id];
    clip(m.clip)->play();
    state[id].playing = true;
    setTravelButtonsAllowed(false);
}

// Each tap handler first removes its own jumper's tap, so a second tap cannot restart the ride;
// rest arms it again.
void Level05Scene16::lampionHandler() {
    rClick("mLampion", &Level05Scene16::lampionHandler, false);
    tapped(LAMPION);
    // The lantern's swarm and glow go while it rides; rest brings both back when it returns.
    endSwarm();
    if (auto glow = findClip<platform::DisplayObject>("zare"))
        tweenTo(glow, GLOW_FADE, platform::TweenVars().set("alpha", 0));
    sounds()->playSound(members()[LAMPION].onSound, members()[LAMPION].onChannel, 0, 0);
}

void Level05Scene16::houbaHandler() {
    rClick("mHouba", &Level05Scene16::houbaHandler, false);
    tapped(HOUBA);
    sounds()->playSound(members()[HOUBA].onSound, members()[HOUBA].onChannel, 0, 0);
}

// Does tapped's work inline. If the feather is idle, it also starts the feather's clip from its
// rest frame 1 and sets pirkoAnimation to 1. The feather then plays on to kCentreFeatherWaits,
// where featherCue stops it.
void Level05Scene16::makoviceHandler() {
    rClick("mMakovice", &Level05Scene16::makoviceHandler, false);
    clip("makovice")->play();
    state[MAKOVICE].playing = true;
    if (!state[PIRKO].playing) {
        // The feather turns to watch the poppy head jump.
        clip("pirko")->play();
        pirkoAnimation = 1;
    }
    setTravelButtonsAllowed(false);
    sounds()->playSound(members()[MAKOVICE].onSound, members()[MAKOVICE].onChannel, 0, 0);
}

void Level05Scene16::vetevHandler() {
    rClick("mVetev", &Level05Scene16::vetevHandler, false);
    tapped(VETEV);
    sounds()->playSound(members()[VETEV].onSound, members()[VETEV].onChannel, 0, 0);
}

void Level05Scene16::pirkoHandler() {
    rClick("mPirko", &Level05Scene16::pirkoHandler, false);
    // A tap while the feather is still answering the poppy head is only recorded. At
    // kCentreFeatherWaits, featherCue turns pirkoAnimation 2 into the short jump.
    if (pirkoAnimation != 0) {
        pirkoAnimation = 2;
        return;
    }
    // With the poppy head busy, the feather takes the short jump from frame 22 with its sound
    // started at 1200; otherwise it takes the long jump from 42 with its sound from 1300.
    if (state[MAKOVICE].playing)
        pirkoOn(kCentreFeatherShortJump, kCentreShortJumpSound);
    else
        pirkoOn(kCentreFeatherLongJump, kCentreLongJumpSound);
}

// Starts the feather's ride at a chosen frame. Unlike tapped, it jumps the clip instead of playing
// on, and it starts the on-sound part-way.
void Level05Scene16::pirkoOn(int from, int soundFrom) {
    clip("pirko")->gotoAndPlay(from);
    sounds()->playSound(members()[PIRKO].onSound, members()[PIRKO].onChannel, 0, soundFrom);
    state[PIRKO].playing = true;
    setTravelButtonsAllowed(false);
}

void Level05Scene16::enterFrameHandler(platform::Event&) {
    for (int i = 0; i < MEMBERS; ++i) {
        const auto id = static_cast<MemberId>(i);
        auto member = findClip(members()[id].clip);
        if (!member) continue;
        const int frame = member->currentFrame();
        // The frame is read again after cue, because a cue may jump or stop the clip. A frame
        // reached by such a jump gets no cue itself: the feather jumping from 40 to 57 is next
        // cued at 58.
        if (frame != state[id].frame) cue(id, *member, frame);
        state[id].frame = member->currentFrame();
    }
    // skok marks a member as on its jumper, so allOn holds only while all five ride at once.
    const bool allOn = std::all_of(state.begin(), state.end(), [](const MemberState& s) { return s.skok; });
    for (int i = 0; i < MEMBERS; ++i) {
        const auto id = static_cast<MemberId>(i);
        auto member = findClip(members()[id].clip);
        // While all ride and the group is not called back, a member at lapEnd restarts its lap.
        // The lantern, for example, goes from 20 back to 9 and never reaches its jumpOff frame 21.
        // After the call-back the clip plays past lapEnd into jumpOff.
        if (member && allOn && !state[id].back && member->currentFrame() == members()[id].lapEnd)
            member->gotoAndPlay(members()[id].onJumper);
    }
    // The first time all five ride together, the record moves to 1 and each rider's clip takes the
    // call-back tap.
    if (allOn && skakavci() == 0) {
        sceneRecord(SCENE_ID)["skakavci"] = 1;
        for (MemberId id : {LAMPION, HOUBA, VETEV, MAKOVICE, PIRKO})
            aClick(members()[id].clip, &Level05Scene16::skupinkaBackHandler);
    }
    const bool allBack = std::all_of(state.begin(), state.end(), [](const MemberState& s) { return s.back; });
    // The skakavci check makes this run once: the record moves to 2, and the exits open
    // EXITS_AFTER_CALL_BACK later.
    if (allBack && skakavci() == 1) {
        sceneRecord(SCENE_ID)["skakavci"] = 2;
        delayedCall(EXITS_AFTER_CALL_BACK, &Level05Scene16::delayTravel);
    }
    if (pylLampion) pylLampion->enterFrameExecutor();
}

// Frame cues for every member but the feather, which has its own. Several cues can fire on one
// frame: for the lantern, frame 30 is both jumperShown and rest.
void Level05Scene16::cue(MemberId id, platform::MovieClip& member, int frame) {
    if (id == PIRKO) {
        featherCue(member, frame);
        return;
    }
    const auto& m = members()[id];
    // A poppy head passing frame 58, or reaching its rest, releases a feather held waiting for it.
    if (id == MAKOVICE && (frame == kCentrePoppyPassesFeather || centreHas(m.rest, frame))) sendFeatherHome();
    if (frame == m.onJumper) {
        state[id].skok = true;
        if (auto jumper = findChild(m.jumper)) jumper->setVisible(false);
        sounds()->playSound(m.ride, m.rideChannel, ENDLESS, 0);
    }
    if (frame == m.jumpOff) jumpOff(id);
    if (centreHas(m.jumperShown, frame)) {
        if (auto jumper = findChild(m.jumper)) jumper->setVisible(true);
    }
    if (centreHas(m.rest, frame)) rest(id, member);
}

// Only a feather waiting at 21 or holding at 127 is sent on to 133, and its jumper tap is removed
// so it cannot be ridden from there.
void Level05Scene16::sendFeatherHome() {
    auto feather = findClip("pirko");
    if (!feather) return;
    const int at = feather->currentFrame();
    if (at != kCentreFeatherWaits && at != kCentreFeatherHolds) return;
    feather->gotoAndPlay(kCentreFeatherHome);
    rClick("mPirko", &Level05Scene16::pirkoHandler, false);
}

// Unlike cue, these tests are exclusive and checked in order, so only the first match on a frame
// runs.
void Level05Scene16::featherCue(platform::MovieClip& feather, int frame) {
    const auto& m = members()[PIRKO];
    // Frame 21 ends the feather's turn to watch: a tap taken meanwhile becomes the short jump,
    // otherwise its jumper is armed again.
    if (frame == kCentreFeatherWaits) {
        feather.stop();
        if (pirkoAnimation == 2)
            pirkoOn(kCentreFeatherShortJump, kCentreShortJumpSound);
        else
            armJumper(PIRKO);
        pirkoAnimation = 0;
    } else if (frame == kCentreFeatherSkip) {
        feather.gotoAndPlay(kCentreFeatherSkipTo);
    } else if (frame == m.onJumper) {
        state[PIRKO].skok = true;
        if (auto jumper = findChild(m.jumper)) jumper->setVisible(false);
        sounds()->playSound(m.ride, m.rideChannel, ENDLESS, 0);
    } else if (frame == m.jumpOff) {
        jumpOff(PIRKO);
        if (state[PIRKO].back) {
            if (auto jumper = findChild(m.jumper)) jumper->setVisible(true);
        }
        if (!state[MAKOVICE].playing) feather.gotoAndPlay(kCentreFeatherShortWay);
    } else if (centreHas(m.jumperShown, frame)) {
        if (auto jumper = findChild(m.jumper)) jumper->setVisible(true);
    } else if (frame == kCentreFeatherHolds) {
        if (state[MAKOVICE].playing) feather.stop();
    } else if (frame == m.rest.front()) {
        rest(PIRKO, feather);
        pirkoAnimation = 0;
    } else if (frame == kCentreFeatherAgain) {
        if (state[MAKOVICE].playing) feather.gotoAndPlay(kCentreFeatherAgainTo);
    } else if (frame == m.rest.back()) {
        rest(PIRKO, feather);
    }
}

// Ends a ride. Before the call-back, the ride loop fades over RIDE_FADE and the off-sound plays.
// After it, the jumper is parked at its end frame and its ride loop plays on.
void Level05Scene16::jumpOff(MemberId id) {
    const auto& m = members()[id];
    state[id].skok = false;
    if (state[id].back) {
        if (auto jumper = findClip(m.jumper)) jumper->gotoAndStop(m.jumperEnd);
        sounds()->playSound(m.ride, m.rideChannel, ENDLESS, 0);
    } else {
        sounds()->fadeTo(RIDE_FADE, m.rideChannel, 0, 0);
        sounds()->playSound(m.offSound, m.offChannel, 0, 0);
    }
}

// Puts a member back at frame 1 and marks it idle; only while skakavci is 0 can it be ridden
// again.
void Level05Scene16::rest(MemberId id, platform::MovieClip& member) {
    if (skakavci() == 0) {
        // The poppy head's jumper answers again only a moment after it is back.
        if (id == MAKOVICE)
            delayedCall(REARM_POPPY, &Level05Scene16::delayClick);
        else
            armJumper(id);
    }
    member.gotoAndStop(1);
    state[id].playing = false;
    // The lantern's return brings back the swarm and glow that lampionHandler removed.
    if (id == LAMPION) {
        startSwarm();
        if (auto glow = findClip<platform::DisplayObject>("zare"))
            tweenTo(glow, GLOW_FADE, platform::TweenVars().set("alpha", 1));
    }
    travelCheck();
}

// Opens the exits only when no member's playing flag is set; any busy member keeps them closed.
void Level05Scene16::travelCheck() {
    if (std::none_of(state.begin(), state.end(), [](const MemberState& s) { return s.playing; }))
        setTravelButtonsAllowed(true);
}

// Runs REARM_POPPY after the poppy head rests.
void Level05Scene16::delayClick() {
    armJumper(MAKOVICE);
}

// Runs EXITS_AFTER_CALL_BACK after all members are marked back.
void Level05Scene16::delayTravel() {
    setTravelButtonsAllowed(true);
}

// The call-back: all five clips lose the tap, and every state is marked back, so the laps stop
// looping and each rider leaves its jumper at jumpOff. Then the card is awarded.
void Level05Scene16::skupinkaBackHandler() {
    for (MemberId id : {HOUBA, VETEV, PIRKO, LAMPION, MAKOVICE})
        rClick(members()[id].clip, &Level05Scene16::skupinkaBackHandler, false);
    for (auto& s : state)
        s.back = true;
    awardCard(CARD);
}

// Uses tapHandler so each removal names the same handler that armJumper added.
void Level05Scene16::removeSkokButtons() {
    for (MemberId id : {LAMPION, HOUBA, VETEV, MAKOVICE, PIRKO})
        rClick(members()[id].jumper, tapHandler(id), false);
}

void Level05Scene16::removeExits() {
    rClick("button6", &Level05Scene16::button6Handler);
    rClick("button15", &Level05Scene16::button15Handler);
    rClick("button17", &Level05Scene16::button17Handler);
    rClick("button19", &Level05Scene16::button19Handler);
    rClick("button20", &Level05Scene16::button20Handler);
}

// Hides the members before the shared leave walk.
void Level05Scene16::leave(const ExitCase& exit) {
    for (MemberId id : {LAMPION, HOUBA, MAKOVICE, VETEV, PIRKO}) {
        if (auto member = findChild(members()[id].clip)) member->setVisible(false);
    }
    Level05Scene::leave(exit.button, exit.walk, exit.to);
}

void Level05Scene16::leaving() {
    removeSkokButtons();
}

void Level05Scene16::button6Handler() {
    leave(exits()[0]);
}

void Level05Scene16::button15Handler() {
    leave(exits()[1]);
}

void Level05Scene16::button17Handler() {
    leave(exits()[2]);
}

void Level05Scene16::button19Handler() {
    leave(exits()[3]);
}

void Level05Scene16::button20Handler() {
    leave(exits()[4]);
}

void Level05Scene16::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    removeSkokButtons();
    // FIRST_CHANNEL to LAST_CHANNEL covers channels 6 to 15, which hold every member's on, off and
    // ride channel in members().
    for (int channel = FIRST_CHANNEL; channel <= LAST_CHANNEL; ++channel)
        sounds()->fadeOutMusic(LEAVE_FADE, channel, true);
    // Left other than by an exit (the game ended here): the swarm goes too.
    endSwarm();
}

}  // namespace verdigrove::level05::scenes
