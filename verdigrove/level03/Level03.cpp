/*
 * Runs the third level on top of the base `Level`: it registers the level with the loader, maps
 * scene ids to scene classes, and sets the menu border before a scene loads. It fades the
 * background music when the idle timer fires and ends celebrations on a shared delayed call. It
 * builds the two-half map with markers for visited scenes. It also drives the objectives bar:
 * `initObjectives` rebuilds the bar from the model, `animateObjectives` starts one animation, and
 * `animateHandler` moves each animation to rest frame by frame. `isAnimating` and the three hover
 * states tie these steps together, and `destroy` cancels every delayed call the level schedules.
 */
#include "verdigrove/level03/Level03.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelClasses.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneTable.h"
#include "verdigrove/level03/Level03Model.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/scenes/Level03Scene01.h"
#include "verdigrove/level03/scenes/Level03Scene02.h"
#include "verdigrove/level03/scenes/Level03Scene03.h"
#include "verdigrove/level03/scenes/Level03Scene04.h"
#include "verdigrove/level03/scenes/Level03Scene05.h"
#include "verdigrove/level03/scenes/Level03Scene06.h"
#include "verdigrove/level03/scenes/Level03Scene07.h"
#include "verdigrove/level03/scenes/Level03Scene08.h"
#include "verdigrove/level03/scenes/Level03Scene09.h"
#include "verdigrove/level03/scenes/Level03Scene10.h"
#include "verdigrove/level03/scenes/Level03Scene11.h"
#include "verdigrove/level03/scenes/Level03Scene12.h"
#include "verdigrove/level03/scenes/Level03Scene13.h"
#include "verdigrove/level03/scenes/Level03Scene14.h"
#include "verdigrove/level03/scenes/Level03Scene15.h"
#include "verdigrove/level03/scenes/Level03Scene16.h"
#include "verdigrove/level03/scenes/Level03Scene17.h"
#include "verdigrove/level03/scenes/Level03Scene18.h"
#include "verdigrove/level03/scenes/Level03Scene19.h"
#include "verdigrove/level03/scenes/Level03Scene20.h"
#include "verdigrove/level03/scenes/Level03Scene21.h"
#include "verdigrove/level03/scenes/Level03Scene22.h"
#include "verdigrove/level03/scenes/Level03Scene23.h"
#include "verdigrove/level03/scenes/Level03Scene24.h"
#include "verdigrove/level03/scenes/Level03Scene25.h"

namespace verdigrove::level03 {

using pellvar::utils::Console;
using platform::cat;
using platform::TweenMax;
using platform::TweenVars;

namespace {

using Classes = core::LevelClasses<3, Level03, Level03Model, Level03SoundManager>;

// Every diagnostic line of the level goes to the console singleton through here.
void write(const std::string& line) {
    Console::getInstance()->write(line);
}

// Fetched afresh on each use rather than held, so the level keeps no pointer of its own to the
// sound manager.
std::shared_ptr<Level03SoundManager> sounds() {
    return Level03SoundManager::instance();
}

// One counter slot per child; `childrenFound` returns 0 to 3, so slot n lights once n children are
// found.
constexpr int COUNTER_SLOTS = 3;
// The idle timer's fades of the background music, in seconds.
constexpr double IDLE_FADE = 10;
// Seconds the dandelion icon takes to scale up on hover or back down on leave.
constexpr double HOVER_TIME = 0.5;
// Frames after which a leaving icon lets the bar close.
constexpr int CLOSE_DELAY = 2;
// Delays of the second and third counter sounds after "pink1", passed with the same trailing
// `true` as `CLOSE_DELAY`, so they count in the same units.
constexpr int FIRST_SOUND_DELAY = 4;
constexpr int SECOND_SOUND_DELAY = 8;

// The three item icons with a timeline of their own: appearing from 1, at rest after `arrived`,
// leaving from `leaving`, hidden after `left`; their `body` wiggles from 1 to `loopEnd`; `animating` is
// the level's `isAnimating` while one of their animations runs.
struct ItemIcon {
    // The icon's clip name on the bar, and also the item key handed to `Level03Model::holds` and
    // to the hover setup.
    const char* name;
    // The frame a bar rebuilt from a save shows.
    int restored;
    int arrived;
    int leaving;
    int left;
    int loopEnd;
    // Each icon has its own value (10, 20, 30), and the counter and dandelion use 1, so a
    // finishing animation clears `isAnimating` only when it is the one still recorded there.
    int animating;
};
// The order matters: `animateHandler` reads `ICONS[0]`, `[1]` and `[2]` as zizala, rak and
// plasicka, and `createSpace` lays the row out left to right in this order.
constexpr ItemIcon ICONS[] = {
    {"zizala", 18, 18, 20, 27, 30, 10}, {"rak", 44, 43, 45, 62, 7, 20}, {"plasicka", 33, 32, 34, 56, 7, 30}};

// Accepts -1 through 6; for example, 7 or -2 makes `animateObjectives` use `OPEN_AND_CLOSE`
// instead.
bool knownOpenMode(int open) {
    return open >= -1 && open <= 6;
}

}  // namespace

// The scene table is installed here, so it is in place before any `loadScene`.
Level03::Level03() : Level("3"), Inventory(), Map03a(), Map03b() {
    defaultWakeDelay = 20000;
    setSceneTable(sceneTable());
}

Level03::~Level03() = default;

void Level03::registerLevel() {
    Classes::registerLevel();
}

// Casts the base's model to this level's model through `LevelClasses`.
Level03Model& Level03::levelModel() const {
    return Classes::model(model);
}

// Record 0 carries the keys read at level scope here (`currentSceneId`, `objectives`); record n
// carries scene n's keys, such as `visited`.
platform::Value& Level03::record(size_t index) const {
    return Classes::record(levelModel(), index);
}

// ---- Scenes ----

const core::SceneTable& Level03::sceneTable() {
    using core::SceneTable;
    // A function-local static, built once on the first call and shared by every instance of the
    // level.
    static const SceneTable table{
        // One row per scene, in the order of the ids (kept one to a line for merging).
        // clang-format off
        {1, SceneTable::of<scenes::Level03Scene01>()},
        {2, SceneTable::of<scenes::Level03Scene02>()},
        {3, SceneTable::of<scenes::Level03Scene03>()},
        {4, SceneTable::of<scenes::Level03Scene04>()},
        {5, SceneTable::of<scenes::Level03Scene05>()},
        {6, SceneTable::of<scenes::Level03Scene06>()},
        {7, SceneTable::of<scenes::Level03Scene07>()},
        {8, SceneTable::of<scenes::Level03Scene08>()},
        {9, SceneTable::of<scenes::Level03Scene09>()},
        {10, SceneTable::of<scenes::Level03Scene10>()},
        {11, SceneTable::of<scenes::Level03Scene11>()},
        {12, SceneTable::of<scenes::Level03Scene12>()},
        {13, SceneTable::of<scenes::Level03Scene13>()},
        {14, SceneTable::of<scenes::Level03Scene14>()},
        {15, SceneTable::of<scenes::Level03Scene15>()},
        {16, SceneTable::of<scenes::Level03Scene16>()},
        {17, SceneTable::of<scenes::Level03Scene17>()},
        {18, SceneTable::of<scenes::Level03Scene18>()},
        {19, SceneTable::of<scenes::Level03Scene19>()},
        {20, SceneTable::of<scenes::Level03Scene20>()},
        {21, SceneTable::of<scenes::Level03Scene21>()},
        {22, SceneTable::of<scenes::Level03Scene22>()},
        {23, SceneTable::of<scenes::Level03Scene23>()},
        {24, SceneTable::of<scenes::Level03Scene24>()},
        {25, SceneTable::of<scenes::Level03Scene25>()},
        // clang-format on
    };
    return table;
}

void Level03::loadScene() {
    // Only a parsed id of at most 25 changes the border: for example, 5 gives border 2 and 9 gives
    // 3. Without an id, the base `loadScene` below still runs and handles the bad id.
    const auto id = core::SceneTable::parseId(record(0)["currentSceneId"]);
    if (id && *id <= LAST_SCENE) {
        auto app = core::LevelLoader::instance()->rootApplication;
        // The border is set before the base loads the scene, so the new scene starts under the
        // right frame.
        platform::deref(platform::deref(app, "rootApplication").menuHandler, "menuHandler")
            .setBorder(*id <= FIRST_HALF_LAST_SCENE ? 2 : 3);
    }
    Level::loadScene();
}

// ---- Celebrations and the idle music ----

void Level03::killDelayedSounds() {
    // The flag is cleared first, so the scene's music hook sees the celebration as over; with no
    // current scene, only the flag changes.
    sounds()->oslavaMusic = false;
    if (currentScene) currentScene->enterMusicHandler();
}

void Level03::scheduleKillDelayedSounds(double seconds) {
    // The newest celebration's tune decides when the music comes back.
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level03::killDelayedSounds));
    TweenMax::delayedCall(seconds, platform::callback(this, &Level03::killDelayedSounds));
}

void Level03::timerhandler() {
    auto manager = sounds();
    // Fades only looping background music, down to volume 0 over `IDLE_FADE` seconds. Killing the
    // idle timer stops it firing again until the player wakes the level.
    if (manager->hasChannel(Level03SoundManager::BACKGROUND_CHANNEL) && manager->loopedMusic()) {
        manager->fadeTo(IDLE_FADE, Level03SoundManager::BACKGROUND_CHANNEL, 0, 0);
        if (idleTimer) idleTimer->kill();
    }
}

void Level03::timerWakeUp(bool hard, int delay) {
    // The base wakes first; the music then fades back to 1 if it was fully faded out, or on any
    // hard wake.
    Level::timerWakeUp(hard, delay);
    auto manager = sounds();
    if ((manager->hasChannelVolume(Level03SoundManager::BACKGROUND_CHANNEL, 0) || hard) &&
        manager->loopedMusic()) {
        manager->fadeTo(IDLE_FADE, Level03SoundManager::BACKGROUND_CHANNEL, 1, 0);
    }
}

// ---- The map ----

bool Level03::secondHalf() const {
    // Scene 9's `visited` flag switches the map, the markers and the marker range to the second
    // half.
    return record(9)["visited"].toBoolean();
}

void Level03::setMarkersVisible(bool shown) {
    if (!map) return;
    const bool second = secondHalf();
    // The first half covers markers m1 to m8 and the second m9 to m25. A missing marker clip is
    // skipped, and a marker shows only when `shown` is set and its scene was visited.
    const int first = second ? FIRST_HALF_LAST_SCENE + 1 : 1;
    const int last = second ? LAST_SCENE : FIRST_HALF_LAST_SCENE;
    for (int n = first; n <= last; ++n) {
        auto marker = map->getChildByName(cat("m", n));
        if (!marker) continue;
        marker->setVisible(shown && record(static_cast<size_t>(n))["visited"].toBoolean());
    }
}

void Level03::mapaHandler(platform::Event& event) {
    // The map button toggles: a press while the map is open hides the markers and closes it
    // instead of opening a new one.
    if (opened == "map") {
        setMarkersVisible(false);
        closeMap();
        return;
    }
    Level::mapaHandler(event);
    // A new map clip is made on each open, centred at 480,300 and stopped. Its markers stay hidden
    // until `initMap` runs three delayed units later, with the same `true` flag as the bar's frame
    // delays.
    map = secondHalf() ? Map03b.create() : Map03a.create();
    map->setX(480);
    map->setY(300);
    map->stop();
    platform::deref(mapSprite, "mapSprite").addChild(map);
    setMarkersVisible(false);
    TweenMax::delayedCall(3, platform::callback(this, &Level03::initMap), true);
    sounds()->playSound("mapa_rozvinuti", Level03SoundManager::HUD_CHANNEL);
}

void Level03::initMap() {
    if (!map) return;
    // The inner `list` clip is stopped only when it exists and is a `MovieClip`.
    if (auto list = platform::as<platform::MovieClip>(map->getChildByName("list"), "list")) list->stop();
    setMarkersVisible(true);
    // The map frame is the scene id plus one; for example, party in scene 5 shows frame 6.
    map->gotoAndStop(record(0)["currentSceneId"].toInt() + 1);
}

void Level03::closeMapaHandler(platform::Event& event) {
    setMarkersVisible(false);
    Level::closeMapaHandler(event);
}

// ---- The objectives bar ----

void Level03::createObjectives(const std::string& target) {
    // The level's own inventory asset is set before the base runs, so the base builds on this
    // sprite.
    objectivesSprite = Inventory.create();
    objectivesSprite->setY(0);
    Level::createObjectives(target);
}

void Level03::initObjectives(const std::string& target) {
    // The base gets no target; `target` is used only by the final layout call.
    Level::initObjectives("");
    if (!objectivesSprite) return;
    const auto objectives = record(0)["objectives"].toString();
    write("L3 initObjectives");
    write(cat("L3 initObjectives objectives:", objectives));
    const std::string counter[] = {"kastan", "kastan.kastanIn", "kastan.k1", "kastan.k2", "kastan.k3"};
    // "none" hides the counter and rewinds its sub-clips, "kastan" shows it at rest, and any other
    // value leaves the counter as it is.
    if (objectives == "none") {
        for (const auto& path : counter) {
            auto clip = barClip(path);
            clip->setVisible(false);
            if (path != "kastan") clip->gotoAndStop(1);
        }
    } else if (objectives == "kastan") {
        for (const auto& path : counter)
            barClip(path)->setVisible(true);
        barClip("kastan.kastanIn")->gotoAndStop(KASTAN_IN_REST);
        const int n = levelModel().childrenFound();
        write(cat("numberFound:", n));
        // Found slots show at rest and the others at frame 1; for example, 2 found puts k1 and k2
        // on 16 and k3 on 1.
        for (int slot = 1; slot <= COUNTER_SLOTS; ++slot)
            barClip(cat("kastan.k", slot))->gotoAndStop(slot <= n ? SLOT_REST : 1);
    }

    auto pampeliska = barClip("pampeliska");
    auto in = barClip("pampeliska.pampeliskaIn");
    auto out = barClip("pampeliska.pampeliskaOut");
    // A held dandelion shows its arrival clip on its rest frame with hover on; the leaving clip is
    // rewound and hidden either way.
    if (levelModel().holds("pampeliska")) {
        write("mame pam");
        pampeliska->setVisible(true);
        in->gotoAndStop(PAMPELISKA_IN_REST);
        out->gotoAndStop(1);
        out->setVisible(false);
        addPampeliskaHover();
    } else {
        write("nemame pam");
        pampeliska->setVisible(false);
        for (const auto& clip : {in, out}) {
            clip->gotoAndStop(1);
            clip->setVisible(false);
        }
    }

    // Each held icon is restored still, with its body at frame 1 and its hover on. An icon not
    // held is hidden and rewound, so a later "in" starts clean.
    for (const auto& icon : ICONS) {
        auto clip = barClip(icon.name);
        auto body = barClip(cat(icon.name, ".body"));
        if (levelModel().holds(icon.name)) {
            clip->setVisible(true);
            body->setVisible(true);
            clip->gotoAndStop(icon.restored);
            body->gotoAndStop(1);
            addBodyHover(icon.name);
        } else {
            clip->setVisible(false);
            body->setVisible(false);
            clip->gotoAndStop(1);
            body->gotoAndStop(1);
        }
    }
    // Lays the icons that are now held out at once, without tweens.
    createSpace("create", target);
}

void Level03::createSpace(const std::string& type, const std::string& target) {
    write(cat("createSpace type:", type, " target:", target));
    std::vector<std::shared_ptr<platform::MovieClip>> row;
    if (type == "create") {
        for (const auto& icon : ICONS)
            if (levelModel().holds(icon.name)) row.push_back(barClip(icon.name));
        // For example, 3 icons give a start of 480 - 40 * 2 = 400, so x = 400, 480, 560; 1 icon
        // sits at 480; with 0 icons the loop never runs.
        const double start = ITEM_CENTRE - ITEM_SPACING / 2 * (double(row.size()) - 1);
        for (size_t i = 0; i < row.size(); ++i)
            row[i]->setX(start + ITEM_SPACING * double(i));
        return;
    }
    // Any type other than "create" and "animate" lays nothing out.
    if (type != "animate") return;
    std::shared_ptr<platform::MovieClip> arriving;
    for (const auto& icon : ICONS) {
        auto clip = barClip(icon.name);
        // The arriving icon jumps to the row's left end and then tweens to its slot. The leaving
        // icon and hidden icons drop out, and the rest close up. For example, with zizala held and
        // rak arriving, start is 440: rak jumps to 440 and slides to 520, and zizala slides to
        // 440.
        if (target == cat(icon.name, " in")) arriving = clip;
        if (!clip->visible() || target == cat(icon.name, " out")) continue;
        row.push_back(clip);
    }
    write(cat("animate:", row.size()));
    const double start = ITEM_CENTRE - ITEM_SPACING / 2 * (double(row.size()) - 1);
    if (arriving) arriving->setX(start);
    for (size_t i = 0; i < row.size(); ++i)
        TweenMax::to(row[i], SPACE_TIME, TweenVars().x(start + ITEM_SPACING * double(i)));
}

void Level03::animateObjectives(const std::string& target, int delay, int open) {
    write(cat("animateObjectives:", target));
    // A mode the HUD does not know would leave the bar where it is and the state stuck.
    inventoryOpen = knownOpenMode(open) ? open : OPEN_AND_CLOSE;
    // A non-zero delay reschedules this same call with a delay of 0, so the body runs once, later.
    if (delay != 0) {
        TweenMax::delayedCall(delay, platform::callback(this, &Level03::animateObjectives, target, 0, open),
                              true);
        return;
    }
    // The HUD is gone (the menu took over): nothing to show.
    if (!objectivesSprite) return;
    if (target == "kastan") {
        const int n = levelModel().childrenFound();
        write(cat("animate kastan numberFound:", n));
        // A count outside 1 to 3 starts nothing; otherwise slot n plays and sound "pink" n goes
        // with it.
        if (n >= 1 && n <= COUNTER_SLOTS) {
            auto slot = barClip(cat("kastan.k", n));
            slot->setVisible(true);
            slot->play();
            isAnimating = 1;
            playCounterSound(cat("pink", n));
        }
    }
    // The counter's arrival plays "pink1" at once and "pink2" and "pink3" after the two delays.
    if (target == "kastanIn") {
        barClip("kastan")->setVisible(true);
        auto in = barClip("kastan.kastanIn");
        in->setVisible(true);
        in->gotoAndPlay(1);
        isAnimating = 1;
        playCounterSound("pink1");
        TweenMax::delayedCall(FIRST_SOUND_DELAY,
                              platform::callback(this, &Level03::playCounterSound, std::string("pink2")),
                              true);
        TweenMax::delayedCall(SECOND_SOUND_DELAY,
                              platform::callback(this, &Level03::playCounterSound, std::string("pink3")),
                              true);
    }
    if (target == "pampeliska in") {
        write("pampeliska in");
        barClip("pampeliska")->setVisible(true);
        auto in = barClip("pampeliska.pampeliskaIn");
        in->gotoAndPlay(1);
        in->setVisible(true);
        auto out = barClip("pampeliska.pampeliskaOut");
        out->stop();
        out->setVisible(false);
        isAnimating = 1;
    }
    // The dandelion loses its hover before its leaving clip plays, and the bar may close after
    // `CLOSE_DELAY`.
    if (target == "pampeliska out") {
        barClip("pampeliska")->setVisible(false);
        auto out = barClip("pampeliska.pampeliskaOut");
        out->gotoAndPlay(1);
        out->setVisible(true);
        auto in = barClip("pampeliska.pampeliskaIn");
        in->stop();
        in->setVisible(false);
        isAnimating = 1;
        removePampeliskaHover();
        TweenMax::delayedCall(CLOSE_DELAY, platform::callback(this, &Level03::invCloseDelayHandler), true);
    }
    // The lambdas look each clip up again on every use instead of holding it.
    for (const auto& icon : ICONS) {
        auto clip = [&] { return barClip(icon.name); };
        auto body = [&] { return barClip(cat(icon.name, ".body")); };
        if (target == cat(icon.name, " in")) {
            clip()->setVisible(true);
            body()->setVisible(false);
            clip()->gotoAndPlay(1);
            body()->stop();
            // The icon's own code goes into `isAnimating`, so only `stepItem` for this icon clears
            // it when the arrival ends.
            isAnimating = icon.animating;
            write(cat(" Object(objectivesSprite).", icon.name, " in.:", clip()->y()));
        } else if (target == cat(icon.name, " out")) {
            clip()->setVisible(false);
            body()->setVisible(false);
            clip()->gotoAndPlay(icon.leaving);
            body()->stop();
            isAnimating = icon.animating;
            // The hover goes as the icon leaves; `stepItem` hides the clip and closes the row when
            // it reaches `left`.
            removeBodyHover(icon.name);
            TweenMax::delayedCall(CLOSE_DELAY, platform::callback(this, &Level03::invCloseDelayHandler),
                                  true);
        }
    }
    // Runs for every target, so unknown text only lays the icons out again.
    createSpace("animate", target);
}

void Level03::playCounterSound(const std::string& name) {
    sounds()->playSound(name, Level03SoundManager::HUD_CHANNEL);
}

// Hover loops step on every frame, even with no bar animation running. The rest-frame checks below
// run only while `isAnimating` is not 0.
void Level03::animateHandler(platform::Event& event) {
    Level::animateHandler(event);
    if (!objectivesSprite) return;
    stepHover("zizala", isAnimatingZizala, ICONS[0].loopEnd);
    stepHover("rak", isAnimatingRak, ICONS[1].loopEnd);
    stepHover("plasicka", isAnimatingPlasicka, ICONS[2].loopEnd);
    if (isAnimating == 0) return;
    write(cat("p frame:", barClip("pampeliska.pampeliskaIn")->currentFrame()));

    // A counter or dandelion animation that reaches its end comes to rest.
    const auto rest = [this](const std::string& path, int end, int restFrame, const std::string& name) {
        auto clip = barClip(path);
        if (clip->currentFrame() != end) return false;
        clip->gotoAndStop(restFrame);
        if (isAnimating == 1) {
            write(cat(name, ".gotoAndStop"));
            isAnimating = 0;
        }
        return true;
    };
    for (int slot = 1; slot <= COUNTER_SLOTS; ++slot)
        rest(cat("kastan.k", slot), SLOT_END, SLOT_REST, cat("k", slot));
    rest("kastan.kastanIn", KASTAN_IN_END, KASTAN_IN_REST, "kastanIn");
    // The dandelion's hover is added once its arrival ends. After that the clip rests on 10, not
    // 9, so the hover is not added again on later frames.
    if (rest("pampeliska.pampeliskaIn", PAMPELISKA_IN_END, PAMPELISKA_IN_REST, "pampeliskaIn"))
        addPampeliskaHover();
    rest("pampeliska.pampeliskaOut", PAMPELISKA_OUT_END, PAMPELISKA_OUT_REST, "pampeliskaOut");

    // Each icon's arrival or leaving is finished when its clip reaches the matching frame.
    for (const auto& icon : ICONS)
        stepItem(icon.name, icon.arrived, icon.left, icon.animating);
}

// A state of 0 does nothing. Before `loopEnd` the body keeps playing; at `loopEnd` a state of 2
// (finger still over) loops from 1, and a state of 1 parks on 1 and drops to 0. For example, rak
// (`loopEnd` 7) left at frame 4 plays to 7, then rests.
void Level03::stepHover(const std::string& item, int& state, int loopEnd) {
    if (state == 0) return;
    auto body = barClip(cat(item, ".body"));
    if (body->currentFrame() != loopEnd) {
        body->play();
        return;
    }
    if (state == 2) {
        body->gotoAndPlay(1);
    } else {
        body->gotoAndStop(1);
        state = 0;
    }
}

// At `arrivedAt` the clip stops one frame on and its body shows with hover. At `leftAt` it stops
// one frame on, hides and the row closes up. Each clears `isAnimating` only when it still holds
// this icon's code.
void Level03::stepItem(const std::string& item, int arrivedAt, int leftAt, int animating) {
    auto clip = barClip(item);
    if (clip->currentFrame() == arrivedAt) {
        clip->gotoAndStop(arrivedAt + 1);
        auto body = barClip(cat(item, ".body"));
        body->gotoAndStop(1);
        body->setVisible(true);
        addBodyHover(item);
        if (isAnimating == animating) isAnimating = 0;
    } else if (clip->currentFrame() == leftAt) {
        clip->gotoAndStop(leftAt + 1);
        clip->setVisible(false);
        createSpace("animate", cat(item, " out"));
        if (isAnimating == animating) isAnimating = 0;
    }
}

// ---- Hover ----

void Level03::addPampeliskaHover() {
    // The same handlers are passed to `rOver2`/`rOut2` in `removePampeliskaHover`, which is what
    // pairs a removal with its registration.
    auto mouse = core::MouseManager::instance();
    auto icon = barClip("pampeliska");
    mouse->aOver2(icon, platform::callback(this, &Level03::pampeliskaOverHandler));
    mouse->aOut2(icon, platform::callback(this, &Level03::pampeliskaOutHandler));
}

void Level03::removePampeliskaHover() {
    auto mouse = core::MouseManager::instance();
    auto icon = barClip("pampeliska");
    mouse->rOver2(icon, platform::callback(this, &Level03::pampeliskaOverHandler));
    mouse->rOut2(icon, platform::callback(this, &Level03::pampeliskaOutHandler));
}

// Only the three icon names register handlers; any other name does nothing, and `removeBodyHover`
// follows the same rule.
void Level03::addBodyHover(const std::string& item) {
    auto mouse = core::MouseManager::instance();
    auto body = barClip(cat(item, ".body"));
    if (item == "zizala") {
        mouse->aOver2(body, platform::callback(this, &Level03::zizalaOverHandler));
        mouse->aOut2(body, platform::callback(this, &Level03::zizalaOutHandler));
    } else if (item == "rak") {
        mouse->aOver2(body, platform::callback(this, &Level03::rakOverHandler));
        mouse->aOut2(body, platform::callback(this, &Level03::rakOutHandler));
    } else if (item == "plasicka") {
        mouse->aOver2(body, platform::callback(this, &Level03::plasickaOverHandler));
        mouse->aOut2(body, platform::callback(this, &Level03::plasickaOutHandler));
    }
}

void Level03::removeBodyHover(const std::string& item) {
    auto mouse = core::MouseManager::instance();
    auto body = barClip(cat(item, ".body"));
    if (item == "zizala") {
        mouse->rOver2(body, platform::callback(this, &Level03::zizalaOverHandler));
        mouse->rOut2(body, platform::callback(this, &Level03::zizalaOutHandler));
    } else if (item == "rak") {
        mouse->rOver2(body, platform::callback(this, &Level03::rakOverHandler));
        mouse->rOut2(body, platform::callback(this, &Level03::rakOutHandler));
    } else if (item == "plasicka") {
        mouse->rOver2(body, platform::callback(this, &Level03::plasickaOverHandler));
        mouse->rOut2(body, platform::callback(this, &Level03::plasickaOutHandler));
    }
}

// Scales the dandelion to 1.15 over half a second; the leave handler tweens it back to 1.
void Level03::pampeliskaOverHandler() {
    TweenMax::to(barClip("pampeliska"), HOVER_TIME,
                 TweenVars().scaleX(PAMPELISKA_HOVER_SCALE).scaleY(PAMPELISKA_HOVER_SCALE));
}

void Level03::pampeliskaOutHandler() {
    TweenMax::to(barClip("pampeliska"), HOVER_TIME, TweenVars().scaleX(1).scaleY(1));
}

// The over handlers set 2 (loop). The out handlers demote only a 2 to 1, so the current wiggle
// finishes, and an out without an over changes nothing.
void Level03::zizalaOverHandler() {
    isAnimatingZizala = 2;
}

void Level03::zizalaOutHandler() {
    if (isAnimatingZizala == 2) isAnimatingZizala = 1;
}

void Level03::rakOverHandler() {
    isAnimatingRak = 2;
}

void Level03::rakOutHandler() {
    if (isAnimatingRak == 2) isAnimatingRak = 1;
}

void Level03::plasickaOverHandler() {
    isAnimatingPlasicka = 2;
}

void Level03::plasickaOutHandler() {
    if (isAnimatingPlasicka == 2) isAnimatingPlasicka = 1;
}

void Level03::removeAllHovers() {
    removePampeliskaHover();
    for (const auto& icon : ICONS)
        removeBodyHover(icon.name);
}

// A failure while unhooking hovers or tweens is logged, and the base teardown still runs.
void Level03::destroyObjectives(const std::string& target) {
    if (objectivesSprite) {
        try {
            removeAllHovers();
            TweenMax::killTweensOf(barClip("pampeliska"));
            for (const auto& icon : ICONS)
                TweenMax::killTweensOf(barClip(icon.name));
        } catch (const std::exception& e) {
            write(cat("Level03 destroyObjectives ERROR:", e.what()));
        }
    }
    Level::destroyObjectives(target);
}

// ---- Teardown ----

void Level03::destroy() {
    write("Level03 destroy");
    // All sounds fade out over half a second.
    sounds()->fadeOutAll(0.5);
    // The bar's hovers and tweens go before the delayed calls are cancelled.
    destroyObjectives("");
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level03::killDelayedSounds));
    // What the bar and the map scheduled must not reach a level that is gone.
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level03::animateObjectives, std::string(), 0, 0));
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level03::playCounterSound, std::string()));
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level03::invCloseDelayHandler));
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level03::initMap));
    // The idle timer is stopped last, just before the base teardown.
    if (idleTimer) idleTimer->kill();
    Level::destroy();
}

}  // namespace verdigrove::level03
