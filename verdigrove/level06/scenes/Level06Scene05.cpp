/*
 * Runs the four-snake knot puzzle. pos names the current knot, starting at "1". Each snake tap
 * takes the first knots() row for that snake whose from list holds pos, plays its animation, moves
 * pos to the row's knot, and sets the hot spots, knot sound and shown snakes. A seed tap plays the
 * lunge listed for pos, or the final when pos is "vyhra". The timeline labels do the rest:
 * partyFrameHandler matches the current label against reactions(), and react() starts the next
 * run, unties, restarts at the idle frame or changes stage. exitId in the scene record holds the
 * stage, which picks the entry frame and the music on a later entry.
 */
#include "verdigrove/level06/scenes/Level06Scene05.h"

#include <algorithm>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"

namespace verdigrove::level06::scenes {

using platform::cat;
using KnotsMove = Level06Scene05::Move;
using KnotsReaction = Level06Scene05::Reaction;
using KnotsShow = Level06Scene05::SnakeShow;

namespace {

void knotsWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// Snake 1 … 4: top left, top right, bottom left, bottom right.
constexpr std::array<const char*, 4> kKnotsTapSounds = {"05had_vlevo_nahore", "05had_vpravo_nahore",
                                                        "05had_vlevo_dole", "05had_vpravo_dole"};
// The hot spots in the order of a set's flags.
constexpr std::array<const char*, 5> kKnotsSpots = {"hb1", "hb2", "hb3", "hb4", "sb"};

// Show flags for hVis in snake order 1–4: 1 shows a snake, 0 hides it.
constexpr KnotsShow kKnotsAll = {1, 1, 1, 1};
constexpr KnotsShow kKnotsNone = {0, 0, 0, 0};

// A run's end that puts the puzzle back at the idle frame, with all taps withdrawn first.
KnotsReaction knotsRestart(const std::string& label) {
    return {label, KnotsMove::RESTART, "", true};
}

// The triples of snakes 3 and 4 withdraw their taps at their "click" label already.
KnotsReaction knotsRestartKept(const std::string& label) {
    return {label, KnotsMove::RESTART, "", false};
}

// A run's end that starts the next run, with no withdraw, no still party and no untie sound.
KnotsReaction knotsPlay(const std::string& label, const std::string& next,
                        KnotsShow snakes = Level06Scene05::KEEP_SNAKES) {
    return {label, KnotsMove::PLAY, next, false, false, false, snakes};
}

// A tug's end: the taps go and the knot unties (with its sound, or without as for the pairs of snake 1).
KnotsReaction knotsTugOver(const std::string& tug, const std::string& untie, bool sound, KnotsShow snakes) {
    // Example: tug "had01+03" reacts at "had01+03-pretahovaniend" and plays "had01-03".
    return {tug + "-pretahovaniend", KnotsMove::PLAY, untie, true, false, sound, snakes};
}

// A lunge's end: the still party is back and the knot unties with its sound.
KnotsReaction knotsLungeOver(const std::string& lunge, const std::string& untie, bool withdraw,
                             KnotsShow snakes) {
    // Example: "had02+04" reacts at "had02+04-vypadend", shows the still party, plays the untie
    // sound and runs "had02-04".
    return {lunge + "-vypadend", KnotsMove::PLAY, untie, withdraw, true, true, snakes};
}

}  // namespace

// ---- Tables ----

const std::vector<Level06Scene05::Knot>& Level06Scene05::knots() {
    // Row fields in order: the knots it starts from, the snake tapped, the run played, the knot
    // reached, the hot-spot flags (hb1–hb4, sb; empty adds none), the knot sound (0 for none) and
    // the snakes shown. Example: pos "1" with snake 1 gives "had01" and pos "h1", adds hb2–hb4 and
    // hides snake 1. Snakes 4 then 3 reach the same knot "h3+4" as 3 then 4.
    static const std::vector<Knot> table = {
        {{"1"}, 1, "had01", "h1", {0, 1, 1, 1}, 0, {0, 1, 1, 1}},
        {{"1"}, 2, "had02", "h2", {1, 0, 1, 1}, 0, {1, 0, 1, 1}},
        {{"1"}, 3, "had03", "h3", {1, 1, 0, 1}, 0, {1, 1, 0, 1}},
        {{"1"}, 4, "had04", "h4", {1, 1, 1, 0}, 0, {1, 1, 1, 0}},
        {{"h1"}, 2, "had01+02", "h1+2", {}, 0, {0, 0, 1, 1}},
        {{"h1"}, 3, "had01+03", "h1+3", {0, 1, 0, 1, 1}, 2, {0, 1, 0, 1}},
        {{"h1"}, 4, "had01+04", "h1+4", {0, 1, 1, 0, 1}, 2, {0, 1, 1, 0}},
        {{"h2"}, 1, "had02+01", "h2+1", {}, 0, {0, 0, 1, 1}},
        {{"h2"}, 3, "had02+03", "h2+3", {}, 2, {1, 0, 0, 1}},
        {{"h2"}, 4, "had02+04", "h2+4", {1, 0, 1, 0, 1}, 2, {1, 0, 1, 0}},
        {{"h3"}, 1, "had03+01", "h3+1", {0, 1, 0, 1, 1}, 2, {0, 1, 0, 1}},
        {{"h3"}, 2, "had03+02", "h3+2", {}, 2, {1, 0, 0, 1}},
        {{"h3"}, 4, "had03+04", "h3+4", {1, 1, 0, 0, 1}, 2, {1, 1, 0, 0}},
        {{"h4"}, 1, "had04+01", "h4+1", {0, 1, 1, 0, 1}, 2, {0, 1, 1, 0}},
        {{"h4"}, 2, "had04+02", "h4+2", {1, 0, 1, 0, 1}, 2, {1, 0, 1, 0}},
        {{"h4"}, 3, "had04+03", "h3+4", {1, 1, 0, 0, 1}, 2, {1, 1, 0, 0}},
        {{"h1+3", "h3+1"}, 2, "had01+03+02", "h1+3+2", {0, 0, 0, 1}, 3, {0, 0, 0, 1}},
        {{"h1+3", "h3+1"}, 4, "had01+03+04", "h1+3+4", {0, 1}, 3, {0, 1, 0, 0}},
        {{"h1+4", "h4+1"}, 2, "had01+04+02", "h1+4+2", {0, 0, 1, 0, 1}, 3, {0, 0, 1, 0}},
        {{"h1+4", "h4+1"}, 3, "had01+04+03", "h1+4+3", {0, 1, 0, 0, 1}, 3, {0, 1, 0, 0}},
        {{"h2+4", "h4+2"}, 1, "had02+04+01", "h2+4+1", {0, 0, 1, 0, 1}, 3, {0, 0, 1, 0}},
        {{"h2+4", "h4+2"}, 3, "had02+04+03", "h2+4+3", {1}, 3, {1, 0, 0, 0}},
        {{"h3+4"}, 1, "had03+04+01", "h3+4+1", {0, 1}, 3, {0, 1, 0, 0}},
        {{"h3+4"}, 2, "had03+04+02", "h3+4+2", {1}, 3, {1, 0, 0, 0}},
        {{"h1+3+2"}, 4, "had01+03+02+04", "h2+4", {1, 0, 1}, 4, kKnotsNone},
        {{"h1+3+4"}, 2, "had01+03+04+02", "h4+2", {1, 0, 1}, 0, kKnotsNone},
        {{"h1+4+2"}, 3, "had01+04+02+03", "h1+4+2+3", {0, 0, 0, 0, 1}, 4, kKnotsNone},
        {{"h1+4+3"}, 2, "had01+04+03+02", "h1+4+3+2", {0, 0, 0, 0, 1}, 4, kKnotsNone},
        {{"h2+4+1"}, 3, "had02+04+01+03", "h1+3", {0, 1, 0, 1, 1}, 2, kKnotsNone},
        {{"h2+4+3"}, 1, "had02+04+03+01", "h3+1", {0, 1, 0, 1, 1}, 2, kKnotsNone},
        {{"h3+4+1"}, 2, "had03+04+01+02", "h3+4+1+2", {}, 3, kKnotsNone},
        {{"h3+4+2"}, 1, "had03+04+02+01", "h3+4+2+1", {}, 3, kKnotsNone},
    };
    return table;
}

const std::vector<Level06Scene05::Lunge>& Level06Scene05::lunges() {
    // sbHandler plays the first row whose from list holds pos. pos itself is left unchanged, and
    // the run's "-vypadend" reaction decides what follows, e.g. "h1+3" → "had01+03-vypad" → untie
    // "had01-03". A knot missing from this table has no lunge.
    static const std::vector<Lunge> table = {
        {{"1"}, "S04-hadi-vypad", KEEP_SNAKES},
        {{"h1+3", "h3+1"}, "had01+03-vypad", {0, 1, 0, 1}},
        {{"h1+4", "h4+1"}, "had01+04-vypad", {0, 1, 1, 0}},
        {{"h2+4", "h4+2"}, "had02+04-vypad", {1, 0, 1, 0}},
        {{"h1+4+3"}, "had01+04+03-vypad", {0, 1, 0, 0}},
        {{"h1+4+2"}, "had01+04+02-vypad", {0, 0, 1, 0}},
        {{"h1+4+3+2", "h1+4+2+3"}, "had01+04+03+02-vypad", kKnotsNone},
        {{"h3+4"}, "had03+04-vypad", {1, 1, 0, 0}},
    };
    return table;
}

const std::vector<KnotsReaction>& Level06Scene05::reactions() {
    // Built once, on the first call. partyFrameHandler acts only on the first row whose label is
    // current, so table order decides.
    static const std::vector<Reaction> table = [] {
        // Each pair or triple hides the snakes of that knot, e.g. pair13 hides snakes 1 and 3 and
        // keeps 2 and 4 shown.
        constexpr SnakeShow pair13 = {0, 1, 0, 1};
        constexpr SnakeShow pair14 = {0, 1, 1, 0};
        constexpr SnakeShow pair24 = {1, 0, 1, 0};
        constexpr SnakeShow pair34 = {1, 1, 0, 0};
        constexpr SnakeShow triple143 = {0, 1, 0, 0};
        constexpr SnakeShow triple142 = {0, 0, 1, 0};
        std::vector<Reaction> out = {
            {"S04-krizovatka01", Move::PUZZLE},
            {"S04-odchod01end", Move::LEAVE},
            {"S04-finalend", Move::SOLVED},
            {"S04-hadi-vypadend", Move::RESTART, "", false, true},
            knotsRestart("had01end"),
            knotsPlay("had01+03end", "had01+03-pretahovani", pair13),
            // Snakes 3 then 1 tie the knot of 1 then 3, and tug as it does.
            knotsPlay("had03+01end", "had01+03-pretahovani", pair13),
            knotsTugOver("had01+03", "had01-03", false, pair13),
            knotsLungeOver("had01+03", "had01-03", true, pair13),
            knotsRestart("had01-03end"),
            knotsRestart("had01+03+02end"),
            knotsPlay("had01+03+02+04end", "had02+04-pretahovani", pair24),
            knotsRestart("had01+03+04end"),
            knotsPlay("had01+03+04+02end", "had02+04-pretahovani", pair24),
            knotsRestart("had01+02end"),
            knotsRestart("had02+01end"),
            knotsPlay("had01+04end", "had01+04-pretahovani", pair14),
            // Snakes 4 then 1 likewise.
            knotsPlay("had04+01end", "had01+04-pretahovani", pair14),
            knotsTugOver("had01+04", "had01-04", false, pair14),
            knotsLungeOver("had01+04", "had01-04", false, pair14),
            knotsPlay("had01+04+02end", "had01+04+02-pretahovani", triple142),
            knotsPlay("had01+04+03end", "had01+04+03-pretahovani", triple143),
            knotsTugOver("had01+04+03", "had01-04-03", true, triple143),
            knotsLungeOver("had01+04+03", "had01-04-03", false, triple143),
            knotsTugOver("had01+04+02", "had01-04-02", true, triple142),
            knotsLungeOver("had01+04+02", "had01-04-02", false, triple142),
            knotsRestart("had01-04-02end"),
            knotsRestart("had01-04-03end"),
            knotsPlay("had01+04+02+03end", "had01+04+03+02-pretahovani"),
            knotsPlay("had01+04+03+02end", "had01+04+03+02-pretahovani"),
            knotsTugOver("had01+04+03+02", "had01-02-03-04", false, kKnotsNone),
            {"had01+04+03+02-vypadend", Move::TANGLE, "hadi-spletenec", false, true, false, kKnotsNone},
            knotsRestart("had01-02-03-04end"),
            knotsRestart("had01-04end"),
            knotsRestart("had02end"),
            knotsRestart("had02+03end"),
            knotsPlay("had02+04end", "had02+04-pretahovani"),
            knotsPlay("had04+02end", "had02+04-pretahovani"),
            knotsTugOver("had02+04", "had02-04", true, pair24),
            knotsLungeOver("had02+04", "had02-04", false, pair24),
            knotsRestart("had02+04+01end"),
            knotsPlay("had02+04+01+03end", "had01+03-pretahovani", pair13),
            knotsRestart("had02+04+03end"),
            knotsPlay("had02+04+03+01end", "had01+03-pretahovani", pair13),
            knotsRestart("had02-04end"),
            knotsRestart("had03end"),
            knotsRestart("had03+02end"),
            knotsPlay("had03+04end", "had03+04-pretahovani", pair34),
            knotsPlay("had04+03end", "had03+04-pretahovani", pair34),
            knotsTugOver("had03+04", "had03-04", true, pair34),
            knotsLungeOver("had03+04", "had03-04", false, pair34),
            knotsRestart("had03-04end"),
            knotsRestart("had04end"),
            {"had03+04+01click", Move::WITHDRAW},
            {"had03+04+02click", Move::WITHDRAW},
            knotsRestartKept("had03+04+02end"),
            knotsRestartKept("had03+04+01end"),
            knotsRestartKept("had03+04+01+02end"),
            knotsRestartKept("had03+04+02+01end"),
            {"S04-krizovatka02", Move::SEED},
            {"exit", Move::EXIT},
            {"cerpadloOut", Move::POLLEN_OUT},
            {"v1", Move::ATTACK, "", false, false, false, {-1, -1, 0, -1}},
            {"v2", Move::ATTACK},
            {"v3", Move::ATTACK},
            {"v4", Move::ATTACK, "", false, false, false, kKnotsNone},
            {"v5", Move::ATTACK, "", false, false, false, kKnotsNone},
            {"v6", Move::ATTACK},
            {"v7", Move::ATTACK},
            {"v8", Move::ATTACK},
            {"lSvetloPlus", Move::LIGHT_UP},
            {"o1_1", Move::SNAKES_ONLY, "", false, false, false, {0, -1, -1, -1}},
            {"o2_1", Move::SNAKES_ONLY, "", false, false, false, {-1, 0, -1, -1}},
            {"o4_1", Move::SNAKES_ONLY, "", false, false, false, {-1, -1, -1, 0}},
            {"o124_1", Move::SNAKES_ONLY, "", false, false, false, {0, 0, -1, 0}},
        };
        // Appends "o1234_1" … "o1234_3", each hiding all four snakes.
        for (int n = 1; n <= 3; ++n)
            out.push_back({cat("o1234_", n), Move::SNAKES_ONLY, "", false, false, false, kKnotsNone});
        return out;
    }();
    return table;
}

// ---- Entry ----

void Level06Scene05::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame set, none of this scene's setup runs.
    if (moveToNextFrame) return;

    initializeTravelButtons({clip<platform::Sprite>("button1")}, true);
    // The lantern level, read from the hub's record and raised in place at each lSvetloPlus label.
    lSvetlo = sceneRecord(1)["lampionSvetlo"].toInt();

    const auto& level = sceneRecord();
    const int stage = level["exitId"].toInt();
    const int previous = level["previousSceneId"].toInt();
    // In the puzzle stage: arriving from the hub plays the entrance with the still party hidden,
    // and re-entering from this scene goes to the idle frame. Any other previous scene calls no
    // gotoF here.
    if (stage == PUZZLE_STAGE) {
        if (previous == 1) {
            gotoF("S04-vchod", true);
            setStatikVisible(false);
        } else if (previous == 5) {
            // The idle frame's reaction on the next frame starts the puzzle.
            gotoF("S04-krizovatka01", false);
        }
    } else {
        // Past the puzzle: the seed frame from the hub, the exit frame otherwise. All snakes and
        // the still party are hidden, and off the hub the pollen is already faded out.
        gotoF(previous == 1 ? "S04-krizovatka02" : "exit", false);
        hVis(kKnotsNone);
        setStatikVisible(false);
        if (previous != 1) clip("kokon.pyl")->setAlpha(0);
    }

    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level06Scene05::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level06Scene05::enterFrameHandler);
}

void Level06Scene05::enterMusicHandler() {
    // Before TAKEN_STAGE the endless puzzle music plays; from then on the seed music plays on its
    // own channel.
    if (sceneRecord()["exitId"].toInt() < TAKEN_STAGE) {
        sounds()->playMusic("05podklad", MUSIC_CHANNEL, Level06SoundManager::ENDLESS, 0);
    } else {
        sounds()->playMusic("05podklad_seminko", SEED_MUSIC_CHANNEL, 0, 0);
    }
}

// ---- Lanterns and idle snakes ----

void Level06Scene05::enterFrameHandler(platform::Event&) {
    // Rearms all five lantern flags, so partyFrameHandler sets each light at most once per
    // ENTER_FRAME.
    fl = fl2 = flv = flz = fls = 1;
}

void Level06Scene05::showLight(int& flag, const std::string& lanternPath, const std::string& lightPath) {
    // The flag clears even when the lantern is absent, so a missing lantern is not looked up again
    // until the next ENTER_FRAME.
    if (!flag) return;
    flag = 0;
    if (!findChild(lanternPath)) return;
    if (auto light = findClip(lightPath)) light->gotoAndStop(lSvetlo);
}

void Level06Scene05::setStatikVisible(bool visible) {
    clip("lStatik")->setVisible(visible);
}

void Level06Scene05::hVisOne(std::shared_ptr<platform::MovieClip> snake, bool visible) {
    snake->setVisible(visible);
    // A hidden snake waits at frame 1; hVis plays it again when it is next shown.
    if (!visible) snake->gotoAndStop(1);
}

void Level06Scene05::hVis(const SnakeShow& snakes) {
    for (int k = 1; k <= SNAKES; ++k) {
        const int v = snakes[size_t(k - 1)];
        // Values other than 0 and 1, such as the -1 entries of the v and o labels, leave that
        // snake as it is.
        if (v != 0 && v != 1) continue;
        auto snake = clip(cat("h", k));
        if (v == 1) {
            // Only a snake coming back from hidden is restarted; one already shown keeps its
            // frame.
            if (!snake->visible()) snake->play();
            snake->setVisible(true);
        } else {
            // The hide is deferred through delayedCall to hVisOne, which also rewinds the snake.
            delayedCall(1, platform::callback(this, &Level06Scene05::hVisOne, snake, false), true);
        }
    }
}

// ---- Resting frames ----

void Level06Scene05::fEnter1() {
    // Reached at S04-krizovatka01 and after each restart: the puzzle starts over at knot "1", with
    // every tap and all four snakes.
    movie().stop();
    setTravelButtonsAllowed(true);
    knotsWrite(cat("fEnter1 : ", pos));
    sceneRecord(5)["visited"] = true;
    sceneRecord()["exitId"] = PUZZLE_STAGE;
    setStatikVisible(true);
    pos = "1";
    knotsWrite(cat("fEnter1 pos after : ", pos));
    addButtons1();
    hVis(kKnotsAll);
}

void Level06Scene05::fEnter2() {
    movie().stop();
    // button1 stays off in the seed stage, so the seed is the only tap, and sbHandler plays the
    // final for pos "vyhra".
    setTravelButtonsAllowed(false);
    knotsWrite("fEnter2");
    auto manager = sounds();
    // The tangle loop starts only if its channel is idle, so repeated rests here start no second
    // loop.
    if (!manager->hasChannel(TANGLE_CHANNEL))
        manager->playSound("05priskrcene_se_hejbaji", TANGLE_CHANNEL, Level06SoundManager::ENDLESS, 0);
    sceneRecord()["exitId"] = SEED_STAGE;
    pos = "vyhra";
    setStatikVisible(false);
    aClick("sb", &Level06Scene05::sbHandler);
}

void Level06Scene05::fExit() {
    movie().stop();
    setTravelButtonsAllowed(true);
    // TAKEN_STAGE makes a later entry start at the exit frame, with the seed music.
    sceneRecord()["exitId"] = TAKEN_STAGE;
    auto manager = sounds();
    if (!manager->hasChannel(TANGLE_CHANNEL))
        manager->playSound("05priskrcene_se_hejbaji", TANGLE_CHANNEL, Level06SoundManager::ENDLESS, 0);
    aClick("button1", &Level06Scene05::exitHandler);
    // One wait, however often the party comes to rest here.
    killDelayedCallsTo(platform::callback(this, &Level06Scene05::exitHandler));
    // The card comes from the button1 tap or from this wait, whichever comes first; exitHandler
    // cancels the wait either way.
    delayedCall(EXIT_WAIT, &Level06Scene05::exitHandler);
}

void Level06Scene05::exitHandler() {
    killDelayedCallsTo(platform::callback(this, &Level06Scene05::exitHandler));
    rClick("button1");
    // Resumes the timeline past the exit frame.
    movie().play();
    awardCard("had6");
}

void Level06Scene05::button1Handler() {
    removeButtons1();
    // Leaving plays the exit run only in the puzzle stage; its end label, S04-odchod01end, changes
    // the scene.
    if (sceneRecord()["exitId"].toInt() == PUZZLE_STAGE) gotoF("S04-odchod01", true);
}

// ---- Hot spots ----

void Level06Scene05::addButtons1() {
    // Every hot spot at once, as at the puzzle's start; after a snake tap, addButtonsH adds only
    // the row's spots.
    aClick("button1", &Level06Scene05::button1Handler);
    aClick("sb", &Level06Scene05::sbHandler);
    aClick("hb1", &Level06Scene05::h1Handler);
    aClick("hb2", &Level06Scene05::h2Handler);
    aClick("hb3", &Level06Scene05::h3Handler);
    aClick("hb4", &Level06Scene05::h4Handler);
}

void Level06Scene05::removeButtons1() {
    rClick("button1");
    setTravelButtonsAllowed(false);
    // Withdraws button1 and all five knot spots, the seed included.
    removeButtonsH();
}

void Level06Scene05::addButtonsH(const Spots& flags) {
    using S = Level06Scene05;
    static constexpr std::array<void (S::*)(), 5> taps = {&S::h1Handler, &S::h2Handler, &S::h3Handler,
                                                          &S::h4Handler, &S::sbHandler};
    // Flags past the fifth are ignored, and a shorter list covers only its own spots: {0, 1} adds
    // hb2 only, and {0, 1, 0, 1, 1} adds hb2, hb4 and sb.
    const size_t count = std::min(flags.size(), kKnotsSpots.size());
    for (size_t i = 0; i < count; ++i)
        if (flags[i] == 1) aClick(kKnotsSpots[i], platform::callback(this, taps[i]));
}

void Level06Scene05::removeButtonsH() {
    for (const char* spot : kKnotsSpots)
        rClick(spot);
}

void Level06Scene05::uzolSound(int n) {
    // 2 and 3 pick their own sounds, and any other value picks the four-snake sound; snakeHandler
    // never calls this with 0.
    const char* sound = n == 2   ? "05zauzlujou_se_dva"
                        : n == 3 ? "05zauzlujou_se_tri"
                                 : "05zauzlujou_se_ctyri";
    sounds()->playSound(sound, KNOT_CHANNEL, 0, 0);
}

// ---- Taps ----

void Level06Scene05::snakeHandler(int snake) {
    removeButtons1();
    knotsWrite(cat(snake, " pos : ", pos));
    // Each snake's tap sound has its own channel, e.g. snake 3 → FIRST_SNAKE_CHANNEL + 2.
    sounds()->playSound(kKnotsTapSounds[size_t(snake - 1)], FIRST_SNAKE_CHANNEL + snake - 1, 0, 0);
    // With no matching row, the tap only plays its sound and leaves every tap withdrawn.
    for (const auto& knot : knots()) {
        // Example: pos "h1+3" and snake 2 match the row giving "had01+03+02" and pos "h1+3+2",
        // with only snake 4's spot and the three-snake knot sound.
        if (knot.snake != snake || std::find(knot.from.begin(), knot.from.end(), pos) == knot.from.end())
            continue;
        gotoF(knot.animation, true);
        pos = knot.to;
        // An empty list adds no taps, e.g. after "h1+2", and the run's end label then restarts the
        // puzzle.
        if (!knot.spots.empty()) addButtonsH(knot.spots);
        if (knot.knotSound != 0) uzolSound(knot.knotSound);
        hVis(knot.snakes);
        return;
    }
}

void Level06Scene05::h1Handler() {
    snakeHandler(1);
}
void Level06Scene05::h2Handler() {
    snakeHandler(2);
}
void Level06Scene05::h3Handler() {
    snakeHandler(3);
}
void Level06Scene05::h4Handler() {
    snakeHandler(4);
}

void Level06Scene05::sbHandler() {
    removeButtons1();
    knotsWrite(cat("sb pos : ", pos));
    // The seed stage's tap: the final run, fading in the seed music and fading out the puzzle
    // music.
    if (pos == "vyhra") {
        gotoF("S04-final", true);
        auto manager = sounds();
        manager->fadeInMusic(SEED_MUSIC_FADE_IN, "05podklad_seminko", SEED_MUSIC_CHANNEL, 0, false, 0, 1);
        manager->fadeOutMusic(MUSIC_FADE_OUT, MUSIC_CHANNEL, true);
        return;
    }
    // Otherwise the first lunge listed for the current knot plays; its end label then unties or
    // tangles.
    for (const auto& lunge : lunges()) {
        if (std::find(lunge.from.begin(), lunge.from.end(), pos) == lunge.from.end()) continue;
        gotoF(lunge.animation, true);
        hVis(lunge.snakes);
        return;
    }
    // Any other knot: the taps stay withdrawn until the running animation's end restarts the puzzle.
}

// ---- Frames ----

void Level06Scene05::restart(bool withdraw) {
    // withdraw is false where the taps were already withdrawn at an earlier label, as in
    // knotsRestartKept and "S04-hadi-vypadend".
    if (withdraw) removeButtons1();
    // The idle frame's reaction runs inside the jump and once more on the next frame.
    standAt("S04-krizovatka01");
    // All four snakes are shown again, as in fEnter1.
    hVis(kKnotsAll);
}

bool Level06Scene05::react(const Reaction& r) {
    auto manager = sounds();
    switch (r.move) {
        case Move::PUZZLE:
            fEnter1();
            frameCheck = false;
            return false;
        case Move::LEAVE:
        case Move::SOLVED:
            // Clearing the flags and dropping ENTER_FRAME stop the lantern lights from being set
            // again while the scene changes.
            fl = fl2 = flv = flz = fls = 0;
            unlisten(platform::Event::ENTER_FRAME, &Level06Scene05::enterFrameHandler);
            if (r.move == Move::SOLVED) {
                auto& hub = sceneRecord(1);
                // Solved: the hub lantern goes up a step and record 5 is marked solved before the
                // hub scene returns.
                hub["lampionSvetlo"] = hub["lampionSvetlo"].toInt() + 1;
                sceneRecord(5)["solved"] = 1;
            }
            levelAs()->changeScene(1, 0, true, true, 10000);
            // true tells partyFrameHandler the scene has been left, so it skips sceneFrameHandler.
            return true;
        case Move::RESTART:
            if (r.show) setStatikVisible(true);
            restart(r.withdraw);
            return false;
        case Move::PLAY:
            if (r.show) setStatikVisible(true);
            if (r.withdraw) removeButtons1();
            gotoF(r.next, true);
            // The untie sound plays only for rows built with it: knotsTugOver with sound true, and
            // every knotsLungeOver.
            if (r.untie) manager->playSound("05oduzlujou_se", UNTIE_CHANNEL, 0, 0);
            hVis(r.snakes);
            return false;
        // The four-snake lunge's end: the tangled run with its endless loop. fEnter2 and fExit
        // start the same loop only when its channel is idle.
        case Move::TANGLE:
            setStatikVisible(true);
            gotoF(r.next, true);
            manager->playSound("05priskrcene_se_hejbaji", TANGLE_CHANNEL, Level06SoundManager::ENDLESS, 0);
            hVis(r.snakes);
            return false;
        case Move::SEED:
            fEnter2();
            return false;
        case Move::EXIT:
            fExit();
            return false;
        case Move::POLLEN_OUT:
            tweenTo(clip("kokon.pyl"), POLLEN_FADE, platform::TweenVars().alpha(0));
            return false;
        case Move::ATTACK:
            // Every ATTACK plays the same sound, and its snakes row decides what is hidden, e.g.
            // v1 hides only snake 3.
            manager->playSound("05hadi_utoci", ATTACK_CHANNEL, 0, 0);
            hVis(r.snakes);
            return false;
        case Move::LIGHT_UP:
            ++lSvetlo;
            return false;
        case Move::SNAKES_ONLY:
            hVis(r.snakes);
            return false;
        case Move::WITHDRAW:
            removeButtons1();
            return false;
    }
    return false;
}

void Level06Scene05::partyFrameHandler(platform::Event& event) {
    showLight(fl, "l", "l.telo.svetlo");
    showLight(fl2, "l2", "l2.svetlo");
    showLight(flv, "lv", "lv.svetlo");
    showLight(flz, "lz", "lz.svetlo");
    showLight(fls, "lStatik", "lStatik.telo.svetlo");
    // Without labels, only the lantern lights are set, and sceneFrameHandler is skipped too.
    if (!_labels) return;

    if (frameStep()) {
        // Only the first row whose label is current acts; a true return ends this frame's handling
        // at once.
        for (const auto& reaction : reactions()) {
            if (!atLabel(reaction.label)) continue;
            if (react(reaction)) return;
            break;
        }
        // S04-final and lo1 … lo12 hide the still party; otherwise rb1 … rb10 withdraw the taps.
        bool hide = atLabel("S04-final");
        for (int n = 1; n <= 12 && !hide; ++n)
            hide = atLabel(cat("lo", n));
        if (hide) {
            setStatikVisible(false);
        } else {
            for (int n = 1; n <= 10; ++n) {
                if (!atLabel(cat("rb", n))) continue;
                removeButtons1();
                break;
            }
        }
    }
    sceneFrameHandler(&event);
}

// ---- Teardown ----

void Level06Scene05::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level06Scene05::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level06Scene05::enterFrameHandler);
    auto manager = sounds();
    manager->fadeOutMusic(2, MUSIC_CHANNEL, true);
    removeButtons1();
    // The pending card call is cancelled, so it does not run after teardown.
    killDelayedCallsTo(platform::callback(this, &Level06Scene05::exitHandler));
    rClick("button1");
    manager->fadeOutMusic(2, SEED_MUSIC_CHANNEL, true);
    // Fades out every channel numbered from FIRST_SNAKE_CHANNEL to TANGLE_CHANNEL, which takes in
    // the per-snake tap sounds and the tangle loop.
    for (int channel = FIRST_SNAKE_CHANNEL; channel <= TANGLE_CHANNEL; ++channel)
        manager->fadeOutMusic(0.5, channel, true);
}

}  // namespace verdigrove::level06::scenes
