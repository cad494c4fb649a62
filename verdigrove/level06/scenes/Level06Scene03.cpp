/*
 * Runs scene 3 as a timeline walk between stands, with a juggling game inside the monster clip
 * `zouzel2`. On each constructed frame, `partyFrameHandler` passes the current label to
 * `reactToLabel`. Depending on the label, it enters a stand (stops the movie, stores `exitId`,
 * adds hot spots), stops on a stand, plays a sound cue, crossfades music or returns to the hub.
 * Hot-spot handlers remove their buttons and play on from a label. `enterFrameHandler` sets
 * lantern-light frames, keeps the monster clips' markers and drives `zouzel2`'s frames. From frame
 * 32 of `zouzel2` it runs the juggling, which ends through a tween in `finishZ2` (loss) or
 * `finishVyhra` (win).
 */
#include "verdigrove/level06/scenes/Level06Scene03.h"

#include <array>
#include <cmath>

#include "platform/display/Sprite.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level06/entities/Scene03Pyl.h"

namespace verdigrove::level06::scenes {

using platform::cat;

namespace {

// Four jumpers `zouzel2.z1` … `z4`: the launch index wraps after 4, and both per-jumper vectors
// hold four entries.
constexpr int kJellyJumpers = 4;
constexpr int kJellyMonsters = 5;
// The scene index handed to every `changeScene` back to the hub; entering with `previousSceneId` 1
// is the walk-in case.
constexpr int kJellyBackToHub = 1;
constexpr int kJellyIdleDelay = 10000;
// The frames of `zouzel2`'s timeline the scene drives.
constexpr int kJellyGameStart = 32;
constexpr int kJellyGameFrame = 33;
constexpr int kJellyFinaleFrame = 34;
// When `zouzel2` reaches this frame, `zouzel2Upkeep` parks it on `kJellyRestFrame` and calls
// `fExit`.
constexpr int kJellyFinaleLast = 334;
constexpr int kJellyRestFrame = 335;
constexpr int kJellyWayOutFrame = 336;
// The way-out run 336 … 500 is held on frame 501 once it reaches its end.
constexpr int kJellyWayOutLast = 500;
constexpr int kJellyLeaveFrame = 505;
// The leave run 505 … 545 ends with one `changeScene` to the hub.
constexpr int kJellyLeaveLast = 545;
// The marker `z2st` is parked on frame 31 when it reaches 30, and `zouzel5`'s attack stops at
// frame 48.
constexpr int kJellyMarkerLast = 30;
constexpr int kJellyAttackLast = 48;
// Where the juggling's clips are put back.
constexpr double kJellyClipHomeX = 333;
constexpr double kJellyClipHomeY = 350;
constexpr double kJellyJumper1X = 10;
constexpr double kJellyJumper2X = 100;
constexpr double kJellyJumperHomeY = 360;
// The burst's and the win's flights.
constexpr double kJellyBurstX = -76;
constexpr double kJellyBurstY = 240;
constexpr double kJellyBurstDelay = 1;
// The burst flies for 1 s if it starts within 100 of x 240, else for 3 s: a start at x 200 gives
// |−40| < 100, so 1 s; x −100 gives 340, so 3 s.
constexpr double kJellyBurstNearX = 240;
constexpr double kJellyBurstNear = 100;
constexpr double kJellyBurstQuick = 1;
constexpr double kJellyBurstSlow = 3;
constexpr double kJellyWinX = -80;
constexpr double kJellyWinY = 130;
constexpr double kJellyWinTime = 0.4;
constexpr double kJellyWinDelay = 0.2;
constexpr double kJellySeedVolume = 0.4;
constexpr double kJellyStartRotation = 10;

// A label whose frame plays `sound` on `channel`; 8 and 10 are the header's `EFFECT_CHANNEL` and
// `PUFF_CHANNEL` numbers.
struct JellySound {
    const char* label;
    const char* sound;
    int channel;
};

// Scanned in order and only the first matching label sounds, because `reactToLabel` returns after
// it.
constexpr std::array<JellySound, 19> kJellySounds = {{
    {"objevi", "03objevi_se", 8},
    {"dotkneNohy", "03dotkne_nohy", 8},
    {"dotkneRuky", "03mavat_rukou_prilepi", 8},
    {"seminkoUtok", "03dotkne_nohy", 8},
    {"vybuchne", "03obluda_vybuchne", 8},
    {"doleva", "03rosol_uskoci_doleva", 8},
    {"doprava", "03rosol_uskoci_doprava", 8},
    {"rozpadne", "03rozpadne_se_na_5", 8},
    {"honicka", "03honicka_na_velkym_rosolu", 8},
    {"k1_1", "03prvni_zleva", 10},
    {"k2_1", "03druhy_zleva", 8},
    {"k2_2", "03druhy_zleva_pink_vlevo", 8},
    {"k2_3", "03druhy_zleva_pink_vpravo", 8},
    {"k2_4", "03druhy_zleva_prasknuti", 8},
    {"k3_1", "03uprostred", 8},
    {"k4_1", "03druhy_zprava", 8},
    {"k5_1", "03prvni_zprava", 8},
    {"blika", "03rozveci_se_blika", 8},
    {"pufSound", "03vypusti_cervenou_bublinu", 10},
}};

// An animation's end that stops the party on a stand.
struct JellyStandStop {
    const char* label;
    const char* stand;
};

// An end label here stops the movie on the paired stand's frame through `standAt`.
constexpr std::array<JellyStandStop, 9> kJellyStandStops = {{
    {"S02-vchodend", "S02-krizovatka01"},
    {"S02-vchod3end", "S02-krizovatka03"},
    {"S02-vchod4end", "S02-seminko3"},
    {"S02-krab-noha01end", "S02-krizovatka03"},
    {"S02-krab-ruka01end", "S02-krizovatka03"},
    {"S02-krab-seminko01end", "S02-krizovatka01"},
    {"S02-krab-telo01end", "S02-krizovatka01"},
    {"S02-hlen-seminko01end", "S02-krizovatka03"},
    {"S02-hlen-telo01end", "S02-seminko3"},
}};

// The seed stands' `exitId`s (stand 1 … 5) and the labels their seed leaves by.
constexpr std::array<int, 5> kJellySeedExits = {6, 4, 3, 5, 7};
// Indexed by stand − 1: stand 2 has `exitId` 4 (`JUGGLING_STAND_EXIT`) and leaves via
// "S02-seminko". `backRozcesti` jumps to the frame after the leave label.
constexpr std::array<const char*, 5> kJellySeedLeaves = {"s2out4", "S02-seminko", "s2out5", "s2out2",
                                                         "s2out1"};

// The walk in from the hub and the stand a resumed game stops on, by `exitId` 0 … 7.
constexpr std::array<const char*, 8> kJellyWalksIn = {"S02-vchod",  "S02-vchod",  "S02-vchod3", "S02-vchod4",
                                                      "S02-vchod4", "S02-vchod4", "S02-vchod4", "S02-vchod4"};
// Indexed by `exitId` 0 … 7; `exitId` 8 (`SOLVED_EXIT`) goes to `fExit` instead and never indexes
// this table.
constexpr std::array<const char*, 8> kJellyStands = {
    "S02-krizovatka01", "S02-krizovatka02", "S02-krizovatka03", "S02-seminko3",
    "S02-seminko2",     "S02-seminko4",     "S02-seminko1",     "S02-seminko5"};

// Truncates toward zero: (0,0)–(3,4) gives 5, (0,0)–(1,1) gives 1. Compared with `<=` or `<`, the
// reach is therefore slightly wider than the raw limit.
int jellyDistance(double x1, double y1, double x2, double y2) {
    return int(std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)));
}

}  // namespace

// Returned by reference, so writes such as `exitId`, `solved` and `zouzelN` persist in the scene's
// record.
platform::Value& Level06Scene03::place() const {
    return sceneRecord(RECORD);
}

int Level06Scene03::storedExit() const {
    return place()["exitId"].toInt();
}

// Linear search of `kJellySeedExits`: `exitId` 4 gives stand 2, and stage ids 0 … 2 or 8 give 0.
int Level06Scene03::seedStand(int exitId) {
    for (int stand = 1; stand <= kJellyMonsters; ++stand)
        if (kJellySeedExits[size_t(stand - 1)] == exitId) return stand;
    return 0;
}

void Level06Scene03::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // On a move to the next frame, only the base handler runs, with no resets or listeners.
    if (moveToNextFrame) return;

    initializeTravelButtons({clip<platform::Sprite>("button1")}, true);
    // A local copy of scene 1's lantern light: "svetloPlus" raises only this copy, and the finale
    // raises the record itself.
    lSvetlo = sceneRecord(1)["lampionSvetlo"].toInt();

    auto zouzel2 = clip("zouzel2");
    zouzel2->setVisible(false);
    zouzel2->gotoAndStop(1);
    // The juggling's clips are put back so a game abandoned mid-flight starts from its home
    // places.
    placeJugglingHome();
    clip<platform::DisplayObject>("zouzel2.lBublina")->setVisible(false);
    clip("zouzel2.lBublina2")->gotoAndStop(1);
    clip("zouzel2.lBublinaVyhra")->gotoAndStop(1);
    auto marker = clip("zouzel2.z2st");
    marker->gotoAndStop(1);
    marker->setVisible(false);

    const int exitId = storedExit();
    const int previous = sceneRecord()["previousSceneId"].toInt();
    // A solved place goes straight to its end state without a walk in.
    if (exitId == SOLVED_EXIT) {
        fExit();
    } else if (exitId >= 0 && exitId < SOLVED_EXIT) {
        // From the hub, play that stand's walk in. A resumed game (previous scene 3) stops on the
        // stand's label frame, which `reactToLabel` matches to the stand's entry routine. Any
        // other previous scene plays nothing here.
        if (previous == 1) {
            playFrom(kJellyWalksIn[size_t(exitId)]);
            sounds()->playSound("03prijdeme_do_sceny", EFFECT_CHANNEL, 0, 0);
        } else if (previous == RECORD) {
            movie().gotoAndStop(labelFrame(kJellyStands[size_t(exitId)]));
        }
    }

    enterMusicHandler();
    // Both listeners are removed as a pair in `removeListeners`.
    listen(platform::Event::FRAME_CONSTRUCTED, &Level06Scene03::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level06Scene03::enterFrameHandler);
}

void Level06Scene03::placeJugglingHome() {
    auto bubble = clip<platform::DisplayObject>("zouzel2.lBublina");
    bubble->setX(BUBBLE_START_X);
    bubble->setY(BUBBLE_START_Y);
    // The burst and the win clip share one home, (333, 350).
    for (const char* name : {"zouzel2.lBublina2", "zouzel2.lBublinaVyhra"}) {
        auto flight = clip<platform::DisplayObject>(name);
        flight->setX(kJellyClipHomeX);
        flight->setY(kJellyClipHomeY);
    }
    auto first = clip<platform::DisplayObject>("zouzel2.z1");
    first->setX(kJellyJumper1X);
    first->setY(kJellyJumperHomeY);
    auto second = clip<platform::DisplayObject>("zouzel2.z2");
    second->setX(kJellyJumper2X);
    second->setY(kJellyJumperHomeY);
}

void Level06Scene03::enterMusicHandler() {
    auto manager = sounds();
    const double exitId = place()["exitId"].toNumber();
    // Read as a number: stages 0 … 2 play the first loop, seed stands 3 … 7 the small monsters'
    // loop, and anything from 8 up the last part plus the seed loop.
    if (exitId < 3) {
        manager->playMusic("03podklad_prvni", FIRST_MUSIC_CHANNEL, Level06SoundManager::ENDLESS, 0);
    } else if (exitId < SOLVED_EXIT) {
        manager->playMusic("03podklad_vic_malych", SMALL_MONSTERS_CHANNEL, Level06SoundManager::ENDLESS, 0);
    } else {
        manager->playMusic("03podklad_posledni_cast", LAST_PART_CHANNEL, Level06SoundManager::ENDLESS, 0);
        manager->fadeInMusic(2, "03podklad_ziskame_seminko", SEED_MUSIC_CHANNEL, Level06SoundManager::ENDLESS,
                             false, 0, 1);
    }
}

void Level06Scene03::playFrom(const std::string& label) {
    movie().gotoAndPlay(labelFrame(label));
}

void Level06Scene03::initPyl() {
    // Only a flag; the "finishZ2" label clears it again.
    if (!pylInited) pylInited = true;
}

// ---- Labels ----

void Level06Scene03::partyFrameHandler(platform::Event& event) {
    // Labels are handled only when `frameStep()` allows, but the base frame handler runs on every
    // event.
    if (frameStep()) reactToLabel();
    sceneFrameHandler(&event);
}

// The first matching group wins and returns, so the order of the checks decides which reaction a
// label gets.
void Level06Scene03::reactToLabel() {
    using Entry = void (Level06Scene03::*)();
    static constexpr std::array<std::pair<const char*, Entry>, 8> stands = {{
        {"S02-krizovatka01", &Level06Scene03::fEnter1},
        {"S02-krizovatka02", &Level06Scene03::fEnter2},
        {"S02-krizovatka03", &Level06Scene03::fEnter3},
        {"S02-seminko1", &Level06Scene03::fEnter4_1},
        {"S02-seminko2", &Level06Scene03::fEnter4_2},
        {"S02-seminko3", &Level06Scene03::fEnter4_3},
        {"S02-seminko4", &Level06Scene03::fEnter4_4},
        {"S02-seminko5", &Level06Scene03::fEnter4_5},
    }};
    for (const auto& [label, entry] : stands) {
        if (atLabel(label)) {
            (this->*entry)();
            // Stand entries clear `frameCheck`, and `backRozcesti` sets it.
            frameCheck = false;
            return;
        }
    }
    for (const auto& stop : kJellyStandStops) {
        if (atLabel(stop.label)) {
            standAt(stop.stand);
            return;
        }
    }
    if (atLabel("S02-seminkoend")) {
        // The seed loops by jumping back to its start label.
        playFrom("S02-seminko");
        return;
    }
    for (int monster = 1; monster <= kJellyMonsters; ++monster) {
        if (atLabel(cat("S02-kousek0", monster, "Aend"))) {
            // Records `zouzelN` = 1 for monsters 1, 3, 4 and 5 only; monster 2's record is not
            // written here.
            if (monster != 2) place()[cat("zouzel", monster)] = 1;
            backRozcesti(monster);
            return;
        }
    }
    if (atLabel("svetloPlus")) {
        ++lSvetlo;
        return;
    }
    if (atLabel("finishZ2")) {
        // The clips "s" and `z2tykadlo`'s parts are hidden only when the party is not at the
        // juggling stand.
        if (storedExit() != JUGGLING_STAND_EXIT) {
            for (const char* name : {"s", "z2tykadlo.s", "z2tykadlo.t"})
                clip<platform::DisplayObject>(name)->setVisible(false);
        }
        pylInited = false;
        auto zouzel2 = clip("zouzel2");
        zouzel2->setVisible(false);
        // `zouzel2` and its burst, win and marker clips are sent back to frame 1 before the home
        // places are restored.
        gas(zouzel2, 1);
        gas(clip("zouzel2.lBublina2"), 1);
        gas(clip("zouzel2.lBublinaVyhra"), 1);
        gas(clip("zouzel2.z2st"), 1);
        placeJugglingHome();
        return;
    }
    for (const auto& cue : kJellySounds) {
        if (atLabel(cue.label)) {
            sounds()->playSound(cue.sound, cue.channel, 0, 0);
            return;
        }
    }
    auto manager = sounds();
    const int endless = Level06SoundManager::ENDLESS;
    // Crossfades: "podklad2" swaps the first loop for channel 2. "podklad3" brings in channels 3
    // and 4 and fades channel 2 out.
    if (atLabel("podklad2")) {
        manager->fadeInMusic(2, "03podklad_vic_malych", SMALL_MONSTERS_CHANNEL, endless, false, 0, 1);
        manager->fadeOutMusic(3, FIRST_MUSIC_CHANNEL, true);
        return;
    }
    if (atLabel("podklad3")) {
        manager->fadeInMusic(2, "03podklad_posledni_cast", LAST_PART_CHANNEL, endless, false, 0, 1);
        manager->fadeInMusic(2, "03podklad_ziskame_seminko", SEED_MUSIC_CHANNEL, endless, false, 0, 1);
        manager->fadeOutMusic(3, SMALL_MONSTERS_CHANNEL, true);
        return;
    }
    for (const char* walkOut : {"S02-odchodend", "S02-odchod2end", "S02-odchod3end", "S02-odchod4end"}) {
        if (atLabel(walkOut)) {
            // Each walk-out end returns to the hub with the same arguments as the finale and the
            // seed-stand leave.
            levelAs()->changeScene(kJellyBackToHub, 0, true, true, kJellyIdleDelay);
            return;
        }
    }
    if (atLabel("S02-finaleend")) {
        // The light is not capped: the lantern's clips show their last step beyond it.
        auto& light = sceneRecord(1)["lampionSvetlo"];
        // Scene 1's light is raised by 1 in the record; `lSvetlo` is not changed here.
        light = light.toInt() + 1;
        place()["solved"] = 1;
        levelAs()->changeScene(kJellyBackToHub, 0, true, true, kJellyIdleDelay);
        return;
    }
}

// Example: with `exitId` 4 (stand 2), monster 2's end stops on "S02-seminko2". Monster 3's end
// plays from the frame after "S02-seminko". At a stage (stand 0) there is no jump, and only
// `frameCheck` is set.
void Level06Scene03::backRozcesti(int index) {
    const int stand = seedStand(storedExit());
    if (stand == index) {
        standAt(cat("S02-seminko", stand));
        return;
    }
    if (stand != 0) movie().gotoAndPlay(labelFrame(kJellySeedLeaves[size_t(stand - 1)]) + 1);
    frameCheck = true;
}

// ---- Stands ----

void Level06Scene03::enterStand(int exitId) {
    // Stopping the movie holds the stand. The stored `exitId` is what a resumed game, the music
    // and the markers read.
    movie().stop();
    setTravelButtonsAllowed(true);
    place()["exitId"] = exitId;
}

void Level06Scene03::fEnter1() {
    enterStand(0);
    // Only the first stage records `visited`.
    place()["visited"] = true;
    addButtons1();
}

void Level06Scene03::fEnter2() {
    enterStand(1);
    addButtons2();
}

void Level06Scene03::fEnter3() {
    enterStand(2);
    addButtons3();
}

void Level06Scene03::enterSeedStand(int stand, int exitId) {
    enterStand(exitId);
    addButtons4(stand);
}

void Level06Scene03::fEnter4_1() {
    enterSeedStand(1, kJellySeedExits[0]);
}
void Level06Scene03::fEnter4_2() {
    enterSeedStand(2, kJellySeedExits[1]);
}
void Level06Scene03::fEnter4_3() {
    enterSeedStand(3, kJellySeedExits[2]);
}
void Level06Scene03::fEnter4_4() {
    enterSeedStand(4, kJellySeedExits[3]);
}
void Level06Scene03::fEnter4_5() {
    enterSeedStand(5, kJellySeedExits[4]);
}

void Level06Scene03::fExit() {
    // The end state: the movie on frame 3282 and `zouzel2` resting on frame 335.
    movie().gotoAndStop(END_STATE_FRAME);
    auto zouzel2 = clip("zouzel2");
    zouzel2->gotoAndStop(kJellyRestFrame);
    zouzel2->setVisible(true);
    setTravelButtonsAllowed(true);
    place()["exitId"] = SOLVED_EXIT;
    // `exitHandler` runs after `EXIT_DELAY` or on a click of "button1", whichever comes first.
    delayedCall(EXIT_DELAY, &Level06Scene03::exitHandler);
    aClick("button1", &Level06Scene03::exitHandler);
}

void Level06Scene03::exitHandler() {
    // Cancels whichever trigger did not fire.
    killDelayedCallsTo(platform::callback(this, &Level06Scene03::exitHandler));
    rClick("button1", &Level06Scene03::exitHandler, true);
    // Plays the way-out run, which `zouzel2Upkeep` holds on frame 501.
    clip("zouzel2")->gotoAndPlay(kJellyWayOutFrame);
    movie().play();
    awardCard("krab6");
}

// ---- Hot spots ----

void Level06Scene03::addButtons1() {
    // Each `addButtonsN` has a `removeButtonsN` that also switches the travel buttons off again.
    aClick("button1", &Level06Scene03::button1Handler);
    aClick("seminkoButton", &Level06Scene03::seminko1Handler);
}

void Level06Scene03::removeButtons1() {
    rClick("button1");
    rClick("seminkoButton");
    setTravelButtonsAllowed(false);
}

void Level06Scene03::addButtons2() {
    aClick("button1", &Level06Scene03::button1Handler);
    aClick("rukaButton1", &Level06Scene03::ruka2Handler);
    aClick("rukaButton2", &Level06Scene03::ruka2Handler);
    aClick("zloSeminkoButton", &Level06Scene03::zloSeminko2Handler);
    for (int n = 1; n <= 3; ++n)
        aClick(cat("nohaButton", n), &Level06Scene03::noha2Handler);
    aClick("teloButton", &Level06Scene03::telo2Handler);
}

void Level06Scene03::removeButtons2() {
    for (const char* name : {"button1", "rukaButton1", "rukaButton2", "zloSeminkoButton", "nohaButton1",
                             "nohaButton2", "nohaButton3", "teloButton"})
        rClick(name);
    setTravelButtonsAllowed(false);
}

void Level06Scene03::addButtons3() {
    aClick("button1", &Level06Scene03::button1Handler);
    aClick("seminkoButton3", &Level06Scene03::seminko3Handler);
    aClick("hlenButton3", &Level06Scene03::hlen3Handler);
}

void Level06Scene03::removeButtons3() {
    for (const char* name : {"button1", "seminkoButton3", "hlenButton3"})
        rClick(name);
    setTravelButtonsAllowed(false);
}

void Level06Scene03::addButtons4(int index) {
    using Tap = void (Level06Scene03::*)();
    static constexpr std::array<Tap, 5> monsters = {
        &Level06Scene03::zouzel1Handler, &Level06Scene03::zouzel2Handler, &Level06Scene03::zouzel3Handler,
        &Level06Scene03::zouzel4Handler, &Level06Scene03::zouzel5Handler};
    aClick("button1", &Level06Scene03::button1Handler);
    // Only the stand's own seed gets a hover, and only for stands 1 … 5; `removeButtons4` removes
    // all five hovers either way.
    if (index >= 1 && index <= kJellyMonsters)
        aOver(cat("seminkoOver", index), &Level06Scene03::seminkoOverHandler);
    // All five monsters are clickable at every seed stand, each through its own handler.
    for (int n = 1; n <= kJellyMonsters; ++n)
        aClick(cat("zouzelButton", n), platform::callback(this, monsters[size_t(n - 1)]));
}

void Level06Scene03::removeButtons4() {
    rClick("button1");
    for (int n = 1; n <= kJellyMonsters; ++n) {
        rOver(cat("seminkoOver", n));
        rClick(cat("zouzelButton", n));
    }
    setTravelButtonsAllowed(false);
}

void Level06Scene03::seminko1Handler() {
    removeButtons1();
    playFrom("S02-seminko01");
}

void Level06Scene03::ruka2Handler() {
    removeButtons2();
    playFrom("S02-krab-ruka01");
}

void Level06Scene03::zloSeminko2Handler() {
    removeButtons2();
    playFrom("S02-krab-seminko01");
}

void Level06Scene03::noha2Handler() {
    removeButtons2();
    playFrom("S02-krab-noha01");
}

void Level06Scene03::telo2Handler() {
    removeButtons2();
    playFrom("S02-krab-telo01");
}

void Level06Scene03::seminko3Handler() {
    removeButtons3();
    playFrom("S02-hlen-seminko01");
}

void Level06Scene03::hlen3Handler() {
    removeButtons3();
    playFrom("S02-hlen-telo01");
}

void Level06Scene03::monsterHandler(int index) {
    removeButtons4();
    // Plays "S02-kousek0NA"; its "…Aend" label leads to `backRozcesti(N)`.
    playFrom(cat("S02-kousek0", index, "A"));
}

void Level06Scene03::zouzel1Handler() {
    monsterHandler(1);
}

void Level06Scene03::zouzel2Handler() {
    monsterHandler(2);
    auto zouzel2 = clip("zouzel2");
    zouzel2->setVisible(true);
    // `zouzel2`'s timeline runs on from frame 2 until it reaches frame 32, where `zouzel2Upkeep`
    // starts the juggling.
    zouzel2->gotoAndPlay(2);
    auto marker = clip("zouzel2.z2st");
    // The marker shows only at the juggling stand, `exitId` 4.
    marker->setVisible(storedExit() == JUGGLING_STAND_EXIT);
    marker->gotoAndStop(1);
}

void Level06Scene03::zouzel3Handler() {
    monsterHandler(3);
}
void Level06Scene03::zouzel4Handler() {
    monsterHandler(4);
}
void Level06Scene03::zouzel5Handler() {
    monsterHandler(5);
}

void Level06Scene03::seminkoOverHandler() {
    removeButtons4();
    // The hover resumes the movie stopped on the seed stand.
    movie().play();
    sounds()->playSound("03vystrceni_seminka", SEED_CHANNEL, 0, 0);
}

void Level06Scene03::button1Handler() {
    removeButtons1();
    removeButtons2();
    removeButtons3();
    const int exitId = storedExit();
    // Stages 0 … 2 each have a walk out. Any other `exitId` leaves through `zouzel2`'s frames 505
    // … 545, and the upkeep then changes scene.
    if (exitId == 0) {
        playFrom("S02-odchod");
    } else if (exitId == 1) {
        playFrom("S02-odchod2");
    } else if (exitId == 2) {
        playFrom("S02-odchod3");
    } else {
        // The monsters stay still while the party leaves a seed stand.
        removeButtons4();
        auto zouzel2 = clip("zouzel2");
        zouzel2->setVisible(true);
        zouzel2->gotoAndPlay(kJellyLeaveFrame);
        clip<platform::DisplayObject>("l")->setVisible(false);
    }
}

// ---- Per frame ----

void Level06Scene03::showLight(const std::string& path) {
    // Light 0 shows the first frame, a light past the last step the last one.
    if (auto light = findClip(path)) light->gotoAndStop(lSvetlo);
}

void Level06Scene03::enterFrameHandler(platform::Event&) {
    // Physics runs while the game is on (1) and after it ended (2). Otherwise the win clip is kept
    // stopped and hidden.
    if (pinkaniInited >= 1) {
        pinkFrameHandler();
    } else if (auto win = findClip("zouzel2.lBublinaVyhra")) {
        win->stop();
        win->setVisible(false);
    }
    showLight("l.telo.svetlo");
    showLight("l2.svetlo");
    const int exitId = storedExit();

    if (findClip("zouzel1")) {
        showLight("zouzel1.l.telo.svetlo");
        // Markers follow the seed exits: `zouzel1` at 6, `zouzel3` at 3 and `zouzel4` at 5.
        if (auto marker = findChild("zouzel1.z1st")) marker->setVisible(exitId == 6);
    }
    // At the leave's last frame, the remaining monsters are not updated that frame.
    if (zouzel2Upkeep()) return;
    if (findClip("zouzel3")) {
        showLight("zouzel3.l.telo.svetlo");
        if (auto marker = findChild("zouzel3.z3st")) marker->setVisible(exitId == 3);
    }
    if (findClip("zouzel4")) {
        showLight("zouzel4.l.telo.svetlo");
        if (auto marker = findChild("zouzel4.z4st")) marker->setVisible(exitId == 5);
    }
    if (findClip("zouzel5")) {
        showLight("zouzel5.l.telo.svetlo");
        // At `zouzel5`'s own stand (7), its marker and attack are left alone.
        if (exitId == 7) return;
        if (auto marker = findChild("zouzel5.z5st")) marker->setVisible(false);
        auto attack = findClip("zouzel5.utok.telo");
        auto whole = findClip("zouzel5.utok.telo.celek");
        if (attack && whole) {
            // The attack holds on frame 48.
            if (attack->currentFrame() == kJellyAttackLast) {
                attack->stop();
                whole->stop();
            }
            for (const char* part : {"zouzel5.utok.telo.celek.s", "zouzel5.utok.telo.celek.t"})
                if (auto bit = findChild(part)) bit->setVisible(false);
        }
    }
}

bool Level06Scene03::zouzel2Upkeep() {
    auto zouzel2 = findClip("zouzel2");
    if (!zouzel2) return false;
    showLight("zouzel2.l.telo.svetlo");
    showLight("zouzel2.l2.svetlo");
    showLight("zouzel2.lBublina.telo.svetlo");
    for (const char* name : {"zouzel2.lBublina2", "zouzel2.lBublinaVyhra"}) {
        if (auto flight = findClip(name)) {
            if (flight->currentFrame() == 1) flight->stop();
            showLight(cat(name, ".telo.svetlo"));
        }
    }
    const int frame = zouzel2->currentFrame();
    // Before the game's frame, the bubble is kept hidden.
    if (frame < kJellyGameStart) {
        if (auto bubble = findChild("zouzel2.lBublina")) bubble->setVisible(false);
    } else if (frame == kJellyGameStart) {
        // On frame 32 the game starts; `initPinkani` then moves `zouzel2` to frame 33.
        initPinkani();
        initPyl();
    } else if (frame == kJellyFinaleLast) {
        zouzel2->gotoAndStop(kJellyRestFrame);
        fExit();
    } else if (frame == kJellyWayOutLast) {
        zouzel2->gotoAndStop(kJellyWayOutLast + 1);
    } else if (frame == kJellyLeaveLast) {
        zouzel2->stop();
        // Once: the monster rests on its last frame until the hub's movie is in.
        if (!leaving) {
            leaving = true;
            levelAs()->changeScene(kJellyBackToHub, 0, true, true, kJellyIdleDelay);
        }
        return true;
    }
    if (auto marker = findClip("zouzel2.z2st"); marker && marker->currentFrame() == kJellyMarkerLast)
        marker->gotoAndStop(kJellyMarkerLast + 1);
    return false;
}

// ---- The juggling ----

void Level06Scene03::initPinkani() {
    // Sets 1 for a running game, 2 once it ended, and 0 when `finishZ2` clears it.
    pinkaniInited = 1;
    clip<platform::DisplayObject>("zouzel2.lBublina")->setVisible(true);
    clip<platform::DisplayObject>("zouzel2.lBublinaVyhra")->setVisible(false);
    gas(clip("zouzel2"), kJellyGameFrame);
    // The main movie waits while the game runs, and the mouse-down callback records clicks.
    movie().stop();
    core::MouseManager::instance()->aBegin(platform::callback(this, &Level06Scene03::pinkClickHandler));
    rotationSpeed = kJellyStartRotation;
    velX = START_VEL_X;
    velY = START_VEL_Y;
    zubatecIndex = 0;
    // Four zeroed vertical speeds and hit pauses, one per jumper; −1 in `zubatecClicked` means no
    // pending click.
    zubatecVelsY.assign(kJellyJumpers, 0);
    zubatecHits.assign(kJellyJumpers, 0);
    zubatecAllow = 0;
    zubatecClicked = -1;
}

void Level06Scene03::pinkClickHandler() {
    // Only the x is kept: a launch takes the mouse position again when it fires.
    zubatecClicked = int(core::MouseManager::mMouseX);
}

void Level06Scene03::pinkFrameHandler() {
    auto zouzel2 = findClip("zouzel2");
    if (!zouzel2) return;

    // During the 25-frame cooldown, a click stays pending and launches on the first frame after
    // the cooldown.
    if (zubatecAllow >= 1) {
        --zubatecAllow;
    } else if (zubatecClicked != -1) {
        zubatecAllow = LAUNCH_COOLDOWN;
        zubatecClicked = -1;
        ++zubatecIndex;
        // Jumpers cycle 1 → 4 and then back to 1, reusing the oldest.
        if (zubatecIndex == kJellyJumpers + 1) zubatecIndex = 1;
        auto jumper = clip<platform::DisplayObject>(cat("zouzel2.z", zubatecIndex));
        // Mouse x minus 480 turns stage coordinates into `zouzel2`'s.
        jumper->setX(core::MouseManager::mMouseX - STAGE_CENTRE_X);
        jumper->setY(LAUNCH_Y);
        zubatecVelsY[size_t(zubatecIndex - 1)] = LAUNCH_SPEED;
    }

    auto bubble = clip("zouzel2.lBublina");
    for (int i = 1; i <= kJellyJumpers; ++i) {
        auto jumper = clip<platform::DisplayObject>(cat("zouzel2.z", i));
        // Jumpers at rest (y ≥ 380) are skipped.
        if (jumper->y() >= JUMPER_REST_Y) continue;
        double& speed = zubatecVelsY[size_t(i - 1)];
        double& pause = zubatecHits[size_t(i - 1)];
        jumper->setY(jumper->y() + speed);
        // Gravity equals `pinkaniInited`, so it is 1 per frame while playing and 2 after the end.
        // A launch at y 320 with −31 moves to 289 and speed −30.
        speed += pinkaniInited;
        const int distance = jellyDistance(jumper->x(), jumper->y(), bubble->x(), bubble->y());
        // A hit needs a jumper within 74 that is rising (speed < 0), its pause over, and the
        // bubble not rising faster than −10.
        if (distance <= HIT_DISTANCE && velY > HIT_MAX_RISE && pause <= 0 && speed < 0) {
            // The bubble takes the damped speed (−20 × 0.45 = −9) and a sideways push of a tenth
            // of the offset (30 to the right gives 3). The jumper then waits 10 frames before it
            // can hit again.
            speed *= HIT_DAMPING;
            velY = speed;
            velX = (bubble->x() - jumper->x()) / HIT_PUSH;
            pause = HIT_PAUSE;
        }
        pause -= 1;
        if (jumper->y() > JUMPER_REST_Y) jumper->setY(JUMPER_REST_Y);
    }

    // After the end, or while the bubble is hidden, only the jumpers move.
    if (pinkaniInited == 2 || !bubble->visible()) return;
    double x = bubble->x() + velX;
    const double y = bubble->y() + velY;
    // Walls at ±440 reverse and damp `velX`: 5 becomes −4.5.
    if (x > WALL_X) {
        x = WALL_X;
        velX *= WALL_BOUNCE;
    }
    if (x < -WALL_X) {
        x = -WALL_X;
        velX *= WALL_BOUNCE;
    }
    bubble->setX(x);
    bubble->setY(y);
    auto finger = clip<platform::DisplayObject>("zouzel2.button");
    finger->setX(core::MouseManager::mMouseX - STAGE_CENTRE_X);
    finger->setY(core::MouseManager::mMouseY - STAGE_CENTRE_Y);
    // Loss is tested on the new y before gravity is added. Loss and win can't both fire, since y >
    // 260 lies at least 110 from the target's y of 150.
    if (y > LOSS_Y) loseBubble(*bubble);
    velY += BUBBLE_GRAVITY;
    // A win needs the bubble within 70 of (−80, 150), falling, and the party at stand 2 (`exitId`
    // 4).
    if (jellyDistance(x, y, TARGET_X, TARGET_Y) < TARGET_DISTANCE && velY > 0 &&
        storedExit() == JUGGLING_STAND_EXIT)
        winBubble(*bubble);
}

void Level06Scene03::loseBubble(platform::MovieClip& bubble) {
    // Clicks stop, and state 2 leaves jumpers settling while the bubble freezes.
    core::MouseManager::instance()->rBegin(platform::callback(this, &Level06Scene03::pinkClickHandler));
    pinkaniInited = 2;
    bubble.setVisible(false);
    clip<platform::DisplayObject>("zouzel2.button")->setVisible(false);
    auto burst = clip("zouzel2.lBublina2");
    burst->setVisible(true);
    burst->gotoAndPlay(2);
    burst->setX(bubble.x());
    // The burst starts at the bubble's x on the loss line, waits 1 s, then flies to (−76, 240).
    burst->setY(LOSS_Y);
    const double time =
        std::abs(burst->x() - kJellyBurstNearX) < kJellyBurstNear ? kJellyBurstQuick : kJellyBurstSlow;
    // The scene's own tween: a burst still flying when the party leaves never reaches the scene.
    tweenTo(burst, time,
            platform::TweenVars()
                .x(kJellyBurstX)
                .y(kJellyBurstY)
                .delay(kJellyBurstDelay)
                .onComplete(platform::callback(this, &Level06Scene03::finishZ2)));
    sounds()->playSound("03bublina_praskne", EFFECT_CHANNEL, 0, 0);
}

void Level06Scene03::winBubble(platform::MovieClip& bubble) {
    core::MouseManager::instance()->rBegin(platform::callback(this, &Level06Scene03::pinkClickHandler));
    pinkaniInited = 2;
    bubble.setVisible(false);
    clip<platform::DisplayObject>("zouzel2.button")->setVisible(false);
    auto win = clip("zouzel2.lBublinaVyhra");
    win->setVisible(true);
    win->gotoAndPlay(2);
    win->setX(bubble.x());
    // The win starts where the bubble was and reaches (−80, 130) in 0.4 s after 0.2 s.
    win->setY(bubble.y());
    tweenTo(win, kJellyWinTime,
            platform::TweenVars()
                .x(kJellyWinX)
                .y(kJellyWinY)
                .delay(kJellyWinDelay)
                .onComplete(platform::callback(this, &Level06Scene03::finishVyhra)));
    sounds()->playSound("03bublina_praskne", EFFECT_CHANNEL, 0, 0);
}

void Level06Scene03::finishZ2() {
    // One frame before the label, so the movie plays onto "finishZ2" and `reactToLabel` resets the
    // juggling's clips.
    movie().gotoAndPlay(labelFrame("finishZ2") - 1);
    // Stops the physics in `enterFrameHandler`. The per-jumper vectors are refilled by
    // `initPinkani` on the next game.
    pinkaniInited = 0;
    rotationSpeed = kJellyStartRotation;
    velX = START_VEL_X;
    zubatecIndex = 0;
    velY = START_VEL_Y;
}

void Level06Scene03::finishVyhra() {
    // `pinkaniInited` stays 2. `zouzel2` plays its finale 34 … 334, where `zouzel2Upkeep` calls
    // `fExit`.
    clip("zouzel2")->gotoAndPlay(kJellyFinaleFrame);
    auto marker = clip("zouzel2.z2st");
    marker->setVisible(false);
    marker->gotoAndStop(1);
    playFrom("S02-finale");
    auto manager = sounds();
    manager->playSound("03ziskame_seminko", SEED_CHANNEL, 0, 0);
    // The seed's sound plays at 0.4 volume on its channel.
    manager->setVolume(SEED_CHANNEL, kJellySeedVolume);
}

// ---- Teardown ----

void Level06Scene03::removeListeners() {
    // The base teardown runs first, then the scene's listeners, hot spots, exit triggers and mouse
    // callback are removed.
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level06Scene03::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level06Scene03::enterFrameHandler);
    auto manager = sounds();
    manager->fadeOutMusic(2, FIRST_MUSIC_CHANNEL, true);
    removeButtons1();
    removeButtons2();
    removeButtons3();
    killDelayedCallsTo(platform::callback(this, &Level06Scene03::exitHandler));
    rClick("button1", &Level06Scene03::exitHandler, true);
    core::MouseManager::instance()->rBegin(platform::callback(this, &Level06Scene03::pinkClickHandler));
    // Music channels fade over 2 s, effect channels over 0.5 s.
    for (int channel : {FIRST_MUSIC_CHANNEL, SMALL_MONSTERS_CHANNEL, LAST_PART_CHANNEL, SEED_MUSIC_CHANNEL})
        manager->fadeOutMusic(2, channel, true);
    for (int channel : {EFFECT_CHANNEL, SEED_CHANNEL, PUFF_CHANNEL})
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level06::scenes
