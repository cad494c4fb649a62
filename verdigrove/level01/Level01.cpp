/*
 * Level 1 of the game. It registers its scenes by number, reads state from the level model's
 * per-scene records and awards the vetvicka card when the vetev states match. It also drives the
 * feather objectives bar and the level's music. The bar holds three slots and three ding clips
 * looked up by name: initObjectives sets them from record 0's objectives value, animateObjectives
 * animates them, optionally after a delay, and animateHandler hides each ding when it ends. The
 * idle timer fades the music down, and timerWakeUp brings it back unless all feathers are found.
 */
#include "verdigrove/level01/Level01.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/CardAward.h"
#include "verdigrove/core/LevelClasses.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/core/LevelScene.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/core/SceneTable.h"
#include "verdigrove/level01/Level01Model.h"
#include "verdigrove/level01/Level01SoundManager.h"
#include "verdigrove/level01/scenes/Level01Scene01.h"
#include "verdigrove/level01/scenes/Level01Scene03.h"
#include "verdigrove/level01/scenes/Level01Scene04.h"
#include "verdigrove/level01/scenes/Level01Scene05.h"
#include "verdigrove/level01/scenes/Level01Scene06.h"
#include "verdigrove/level01/scenes/Level01Scene07.h"
#include "verdigrove/level01/scenes/Level01Scene08.h"
#include "verdigrove/level01/scenes/Level01Scene09.h"
#include "verdigrove/level01/scenes/Level01Scene10.h"
#include "verdigrove/level01/scenes/Level01Scene11.h"

namespace verdigrove::level01 {

using pellvar::utils::Console;
using platform::cat;
using platform::TweenMax;
using platform::TweenVars;

namespace {

using Classes = core::LevelClasses<1, Level01, Level01Model, Level01SoundManager>;

void write(const std::string& line) {
    Console::getInstance()->write(line);
}

// The channel on which the looped level music is faded.
constexpr int MUSIC_CHANNEL = 2;
// The slots light up from the right: the first feather found lights pirko03, the last pirko01.
constexpr const char* SLOTS[] = {"pirko01", "pirko02", "pirko03"};
// Ding clips that match SLOTS by index.
constexpr const char* DINGS[] = {"cink01", "cink02", "cink03"};
// The ding clip's last frame before it is sent back.
constexpr int DING_END_FRAME = 9;
constexpr double SLOT_ALPHA = 0.7;
// Brightness values for the slot tweens: 2 whitens a slot and 1 gives it back its colours.
constexpr double WHITE = 2;
constexpr double NORMAL = 1;

std::shared_ptr<Level01SoundManager> sounds() {
    return Level01SoundManager::instance();
}

}  // namespace

Level01::Level01() : Level("1"), Inventory() {
    // The table is a function-local static, built once and shared by every Level01.
    setSceneTable(sceneTable());
}

Level01::~Level01() = default;

void Level01::registerLevel() {
    Classes::registerLevel();
}

platform::Value& Level01::record(size_t index) const {
    // Any level model will do: the level reads only its records, never its model's own members.
    return Classes::record(platform::deref(model, "Level01 model"), index);
}

std::shared_ptr<platform::MovieClip> Level01::barClip(const std::string& name) const {
    auto& bar = platform::deref(objectivesSprite, "objectivesSprite");
    // objectivesSprite is set only in createObjectives, so every bar method depends on that having
    // run first.
    return platform::as<platform::MovieClip>(bar.getChildByName(name), name.c_str());
}

int Level01::feathersFound() const {
    // Record 6 holds the three feather flags; the count runs from 0 to 3 and does not depend on
    // which feathers were found.
    const auto& feathers = record(6);
    int n = 0;
    for (const char* key : {"pirko01Found", "pirko02Found", "pirko03Found"})
        if (feathers[key].toBoolean()) ++n;
    return n;
}

bool Level01::allFeathersFound() const {
    const auto& feathers = record(6);
    return feathers["pirko01Found"].toBoolean() && feathers["pirko02Found"].toBoolean() &&
           feathers["pirko03Found"].toBoolean();
}

// ---- Scenes ----

const core::SceneTable& Level01::sceneTable() {
    using core::SceneTable;
    // The table covers scenes 1 and 3 to 11; it has no entry for 2.
    static const SceneTable table{
        {1, SceneTable::of<scenes::Level01Scene01>()},  {3, SceneTable::of<scenes::Level01Scene03>()},
        {4, SceneTable::of<scenes::Level01Scene04>()},  {5, SceneTable::of<scenes::Level01Scene05>()},
        {6, SceneTable::of<scenes::Level01Scene06>()},  {7, SceneTable::of<scenes::Level01Scene07>()},
        {8, SceneTable::of<scenes::Level01Scene08>()},  {9, SceneTable::of<scenes::Level01Scene09>()},
        {10, SceneTable::of<scenes::Level01Scene10>()}, {11, SceneTable::of<scenes::Level01Scene11>()}};
    return table;
}

void Level01::loadScene() {
    auto app = core::LevelLoader::instance()->rootApplication;
    platform::deref(platform::deref(app, "rootApplication").menuHandler, "menuHandler").setBorder(1);
    Level::loadScene();
}

bool Level01::vetevCheck() {
    const auto& scene10 = record(10);
    const auto& scene8 = record(8);
    // All six states must match: in scene 10, branches 1, 2 and 4 must be nonzero and branch 3
    // must equal 2; in scene 8, branches 1 and 2 must equal 2. Only then is the award tried, and
    // its result is returned.
    if (scene10["vetev01StateId"].toNumber() == 0) return false;
    if (scene10["vetev02StateId"].toNumber() == 0) return false;
    if (scene10["vetev03StateId"].toNumber() != 2) return false;
    if (scene10["vetev04StateId"].toNumber() == 0) return false;
    if (scene8["vetev01StateId"].toNumber() != 2) return false;
    if (scene8["vetev02StateId"].toNumber() != 2) return false;
    return core::CardAward::award(*this, "vetvicka");
}

// ---- The objectives bar ----

void Level01::createObjectives(const std::string& target) {
    // Inventory makes the bar sprite before the base class sets it up.
    objectivesSprite = Inventory.create();
    objectivesSprite->setY(0);
    Level::createObjectives(target);
}

// The target argument is ignored; the mode comes from record 0.
void Level01::initObjectives(const std::string&) {
    Level::initObjectives("");
    const auto objectives = record(0)["objectives"].toString();
    // "none" hides everything, "feathers" shows the slots partly faded, and any other value leaves
    // the bar as the base class set it.
    if (objectives == "none") {
        for (const char* ding : DINGS) {
            auto clip = barClip(ding);
            clip->setVisible(false);
            clip->stop();
        }
        for (const char* slot : SLOTS) {
            auto clip = barClip(slot);
            clip->setVisible(false);
            clip->setAlpha(0);
        }
    } else if (objectives == "feathers") {
        for (const char* ding : DINGS) {
            auto clip = barClip(ding);
            clip->setVisible(false);
            clip->stop();
        }
        for (const char* slot : SLOTS) {
            auto clip = barClip(slot);
            clip->setVisible(true);
            clip->setAlpha(SLOT_ALPHA);
        }
        // The slots not lit yet are white, lit ones keep their colours: lit from pirko03 leftwards.
        const int n = feathersFound();
        // With n feathers found, slots 2-n down to 0 are whitened. For n = 1, pirko02 and pirko01
        // turn white; for n = 3 the loop starts at -1 and whitens none.
        for (int slot = 2 - n; slot >= 0; --slot)
            TweenMax::to(barClip(SLOTS[slot]), 0.1, TweenVars().brightness(WHITE));
    }
}

void Level01::animateObjectives(const std::string& target, int delay, int open) {
    inventoryOpen = open;
    write(cat("IIII inventoryOpen:", open));
    // A nonzero delay reschedules this call with delay 0, keeping target and open, so
    // inventoryOpen is set and logged on both passes.
    if (delay != 0) {
        TweenMax::delayedCall(delay, platform::callback(this, &Level01::animateObjectives, target, 0, open),
                              true);
        return;
    }
    const auto objectives = record(0)["objectives"].toString();
    if (objectives == "feathers") {
        if (target == "feathers") {
            // The quest starts: the three slots appear white, one after the other.
            for (const char* slot : SLOTS) {
                auto clip = barClip(slot);
                clip->setVisible(true);
                clip->setAlpha(0);
                TweenMax::to(clip, 0, TweenVars().brightness(WHITE));
            }
            const double delays[] = {0.05, 0.2, 0.35};
            // The delays are 0.15 s apart, so pirko01 fades in first and pirko03 last.
            for (int slot = 0; slot < 3; ++slot)
                TweenMax::to(barClip(SLOTS[slot]), 0.15, TweenVars().alpha(SLOT_ALPHA).delay(delays[slot]));
        } else {
            const int n = feathersFound();
            if (n >= 1) {
                // The newest find lights slot 3-n: the first feather (n = 1) lights index 2,
                // pirko03, and the third lights pirko01.
                lightSlot(3 - n);
                // This flag makes animateHandler watch for the ding's last frame.
                isAnimating = 1;
            }
        }
    } else if (objectives == "none") {
        // The quest is over: the slots fade away from the right.
        TweenMax::to(barClip("pirko03"), 0.25, TweenVars().alpha(0));
        TweenMax::to(barClip("pirko02"), 0.25, TweenVars().alpha(0).delay(0.25));
        TweenMax::to(barClip("pirko01"), 0.25, TweenVars().alpha(0).delay(0.5));
    }
}

void Level01::lightSlot(int slot) {
    auto ding = barClip(DINGS[slot]);
    ding->setVisible(true);
    ding->play();
    TweenMax::to(barClip(SLOTS[slot]), 0.3, TweenVars().brightness(NORMAL));
}

void Level01::animateHandler(platform::Event& event) {
    Level::animateHandler(event);
    // The base handling runs every frame; the ding checks run only while a slot is lighting.
    if (isAnimating == 0) return;
    // Every ding is checked, even after an earlier one has ended the animation.
    for (const char* name : DINGS) {
        auto ding = barClip(name);
        if (ding->currentFrame() == DING_END_FRAME) {
            // Rewound and hidden so that it can play again from frame 1 on the next find.
            ding->gotoAndStop(1);
            ding->setVisible(false);
            isAnimating = 0;
        }
    }
}

// ---- Idle timer and celebrations ----

void Level01::timerhandler() {
    auto manager = sounds();
    // Fades only when the music channel exists and is looping, and then kills the idle timer.
    if (manager->hasChannel(MUSIC_CHANNEL) && manager->loopedMusic()) {
        manager->fadeTo(15, MUSIC_CHANNEL, 0, 0);
        if (idleTimer) idleTimer->kill();
    }
}

void Level01::timerWakeUp(bool hard, int delay) {
    Level::timerWakeUp(hard, delay);
    // Once every feather is found, the music is left as it is.
    if (allFeathersFound()) return;
    auto manager = sounds();
    // The music comes back only when hasChannelVolume reports 0 for the channel or a hard wake is
    // asked for, and only while looped music is on.
    if ((manager->hasChannelVolume(MUSIC_CHANNEL, 0) || hard) && manager->loopedMusic()) {
        manager->fadeTo(15, MUSIC_CHANNEL, 2, 0);
    }
}

void Level01::killDelayedSounds() {
    auto manager = sounds();
    // Clears oslavaMusic and goes back to looped music, then wakes the timer with delay 10000 and
    // lets the current scene restart its music.
    manager->oslavaMusic = false;
    manager->setLoopedMusic(true);
    timerWakeUp(false, 10000);
    if (currentScene) currentScene->enterMusicHandler();
}

void Level01::destroy() {
    write("L01 destroy");
    auto manager = sounds();
    manager->fadeOutAll(0.5);
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level01::killDelayedSounds));
    // A feather lit 25 frames after its finding must not reach a bar that is gone.
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level01::animateObjectives, std::string(), 0, 0));
    destroyObjectives("");
    if (idleTimer) idleTimer->kill();
    // The bed timer would otherwise go on crossfading sounds that are no longer loaded.
    manager->destroy();
    // The base teardown runs last, after the level's own delayed calls, timer and sounds have been
    // stopped.
    Level::destroy();
}

}  // namespace verdigrove::level01
