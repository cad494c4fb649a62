/*
 * Runs level 4 on top of core::Level. It picks the scene class from a static id table and the menu
 * border from the saved scene id, and counts chickens and coins from the Level04Model records. It
 * also drives the objectives bar and the town map. Scenes write a record first and then call
 * animateObjectives: a nonzero delay queues the target until the next ENTER_FRAME, then animateNow
 * shows or hides the icon and createSpace slides the row to a new centred layout. Hover state
 * lives in nine int flags that the over/out handlers set and animateHandler advances each frame
 * through stepHover. destroyObjectives and destroy drop queued targets, listeners, tweens and
 * delayed calls so nothing fires after teardown.
 */
#include "verdigrove/level04/Level04.h"

#include <utility>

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
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene01.h"
#include "verdigrove/level04/scenes/Level04Scene02.h"
#include "verdigrove/level04/scenes/Level04Scene03.h"
#include "verdigrove/level04/scenes/Level04Scene04.h"
#include "verdigrove/level04/scenes/Level04Scene05.h"
#include "verdigrove/level04/scenes/Level04Scene06.h"
#include "verdigrove/level04/scenes/Level04Scene07.h"
#include "verdigrove/level04/scenes/Level04Scene08.h"
#include "verdigrove/level04/scenes/Level04Scene09.h"
#include "verdigrove/level04/scenes/Level04Scene10.h"
#include "verdigrove/level04/scenes/Level04Scene11.h"
#include "verdigrove/level04/scenes/Level04Scene12.h"
#include "verdigrove/level04/scenes/Level04Scene13.h"
#include "verdigrove/level04/scenes/Level04Scene14.h"
#include "verdigrove/level04/scenes/Level04Scene15.h"
#include "verdigrove/level04/scenes/Level04Scene16.h"
#include "verdigrove/level04/scenes/Level04Scene17.h"
#include "verdigrove/level04/scenes/Level04Scene18.h"
#include "verdigrove/level04/scenes/Level04Scene19.h"
#include "verdigrove/level04/scenes/Level04Scene20.h"
#include "verdigrove/level04/scenes/Level04Scene21.h"
#include "verdigrove/level04/scenes/Level04Scene22.h"
#include "verdigrove/level04/scenes/Level04Scene23.h"

namespace verdigrove::level04 {

using pellvar::utils::Console;
using platform::cat;
using platform::TweenMax;
using platform::TweenVars;

namespace {

using Classes = core::LevelClasses<4, Level04, Level04Model, Level04SoundManager>;

void write(const std::string& line) {
    Console::getInstance()->write(line);
}

std::shared_ptr<Level04SoundManager> sounds() {
    return Level04SoundManager::instance();
}

// The places that show no marker on the map: the tunnel, the square and the end.
constexpr int LAST_MARKER = 20;

}  // namespace

// Built once, on first call. The order here is the bar's left-to-right order in createSpace. Each
// record number must hold the item's key in Level04Model::defaults (penizek 21, banka 12, vejce 3,
// bonzai 4, dyne 9, modla 15). Each name must also appear in hoverFlag, or hoverFlag throws when
// animateHandler steps it.
const std::vector<Level04::Item>& Level04::items() {
    static const std::vector<Item> row{{"penizek", 21, 11}, {"banka", 12, 25}, {"vejce", 3, 16},
                                       {"bonzai", 4, 21},   {"dyne", 9, 12},   {"modla", 15, 22}};
    return row;
}

// The scene table is installed here, so it is in place before any loadScene.
Level04::Level04() : Level("4"), Inventory(), Map04() {
    // The bar's row is laid out again whenever an item arrives or leaves, also between two drags of one
    // visit: a missed icon goes back to where its latest drag found it.
    barItemHome = core::BarItemDrag::Home::EveryDrag;
    setSceneTable(sceneTable());
}

Level04::~Level04() = default;

void Level04::registerLevel() {
    Classes::registerLevel();
}

Level04Model& Level04::levelModel() const {
    return Classes::model(model);
}

// Record 0 is level-wide and record n belongs to scene n; both go through LevelClasses typed for
// level 4.
platform::Value& Level04::record(size_t index) const {
    return Classes::record(levelModel(), index);
}

// ---- Scenes ----

const core::SceneTable& Level04::sceneTable() {
    // One row per scene in the order of the ids; an id without a row goes back to the menu like any
    // unknown id.
    static const core::SceneTable table{
        {1, core::SceneTable::of<scenes::Level04Scene01>()},
        {2, core::SceneTable::of<scenes::Level04Scene02>()},
        {3, core::SceneTable::of<scenes::Level04Scene03>()},
        {4, core::SceneTable::of<scenes::Level04Scene04>()},
        {5, core::SceneTable::of<scenes::Level04Scene05>()},
        {6, core::SceneTable::of<scenes::Level04Scene06>()},
        {7, core::SceneTable::of<scenes::Level04Scene07>()},
        {8, core::SceneTable::of<scenes::Level04Scene08>()},
        {9, core::SceneTable::of<scenes::Level04Scene09>()},
        {10, core::SceneTable::of<scenes::Level04Scene10>()},
        {11, core::SceneTable::of<scenes::Level04Scene11>()},
        {12, core::SceneTable::of<scenes::Level04Scene12>()},
        {13, core::SceneTable::of<scenes::Level04Scene13>()},
        {14, core::SceneTable::of<scenes::Level04Scene14>()},
        {15, core::SceneTable::of<scenes::Level04Scene15>()},
        {16, core::SceneTable::of<scenes::Level04Scene16>()},
        {17, core::SceneTable::of<scenes::Level04Scene17>()},
        {18, core::SceneTable::of<scenes::Level04Scene18>()},
        {19, core::SceneTable::of<scenes::Level04Scene19>()},
        {20, core::SceneTable::of<scenes::Level04Scene20>()},
        {21, core::SceneTable::of<scenes::Level04Scene21>()},
        {22, core::SceneTable::of<scenes::Level04Scene22>()},
        {23, core::SceneTable::of<scenes::Level04Scene23>()},
    };
    return table;
}

// Border 4 is set first and is only replaced for the listed ids, so a missing or unparsable saved
// id keeps 4. The border is set before Level::loadScene builds the scene. Example: a saved "21"
// reads as 21 and gives 5, 19 gives 1, and 7 keeps 4.
void Level04::loadScene() {
    auto app = core::LevelLoader::instance()->rootApplication;
    auto& menu = platform::deref(platform::deref(app, "rootApplication").menuHandler, "menuHandler");
    menu.setBorder(4);
    if (const auto n = core::SceneTable::parseId(savedSceneId())) {
        // The streets, the ant nest and the square have the outdoor border; the tunnel its own.
        if (*n == 18 || *n == 19 || *n == 20 || *n == 22) menu.setBorder(1);
        if (*n == 21) menu.setBorder(5);
    }
    Level::loadScene();
}

platform::Value Level04::savedSceneId() const {
    // The saved id counts as a number, also when it was stored as text ("21"): the scene's movie is
    // found by that number too.
    const auto& saved = record(0)["currentSceneId"];
    // A value of any other kind is returned unchanged, for parseId to judge.
    return saved.isString() ? platform::Value(saved.toNumber()) : saved;
}

// ---- Counters ----

int Level04::checkNumberFound() {
    // Chickens are counted only in record 1, keys kure01 … kure14. A chicken counts only when its
    // value is the number GONE (20), so a held 10 or a text value does not. Each found number is
    // logged, and chicken 5 is also logged with its value when it is not found.
    const auto& chickens = record(1);
    int found = 0;
    for (int n = 1; n <= Level04Model::CHICKEN_COUNT; ++n) {
        // Pads to two digits: 3 gives "03", 12 gives "12".
        const std::string number = cat(n < 10 ? "0" : "", n);
        const auto& value = chickens[cat("kure", number)];
        if (value.isNumber() && value.toNumber() == Level04Model::GONE) {
            ++found;
            write(number);
        } else if (n == 5) {
            write(cat("05 : ", value));
        }
    }
    return found;
}

// Counts only coins held in the bar (HELD, 10) across the five coin records; a spent 20 or an
// unfound 0 does not count. Example: records 2, 6, 8 at 10, 20, 10 give 2.
int Level04::getMinceNumber() const {
    int held = 0;
    for (int place : Level04Model::COIN_RECORDS) {
        const auto& coin = record(size_t(place))["mince"];
        if (coin.isNumber() && coin.toNumber() == Level04Model::HELD) ++held;
    }
    return held;
}

// A place counts as taken when its mince is above 0, so both held (10) and spent (20) coins count.
// Example: 2 = 10, 6 = 20, 8 = 10, 11 = 0, 13 = 0 gives 3, and then 11 and 13 are set to GONE.
// With only two taken, nothing changes.
void Level04::checkMince() {
    int found = 0;
    for (int place : Level04Model::COIN_RECORDS) {
        if (record(size_t(place))["mince"].toNumber() > 0) {
            ++found;
            write(cat("checkMince ", place));
        }
    }
    write(cat("checkMince minceFound:", found));
    if (found < 3) return;
    // The level hands out three coins of its five places: the others close.
    for (int place : Level04Model::COIN_RECORDS) {
        auto& coin = record(size_t(place))["mince"];
        // Only untouched places close; taken ones keep their 10 or 20, so getMinceNumber still
        // sees the held coins.
        if (coin.toNumber() == 0) {
            coin = Level04Model::GONE;
            write(cat("checkMince ", place, "r"));
        }
    }
}

// ---- The objectives bar ----

bool Level04::holds(const Item& item) const {
    // Only the exact number HELD shows the icon; 0, 20 or a non-number hides it.
    const auto& value = record(size_t(item.record))[item.name];
    return value.isNumber() && value.toNumber() == Level04Model::HELD;
}

void Level04::createObjectives(const std::string& target) {
    // initObjectives and animateObjectives return early while objectivesSprite is null, so this
    // assignment is what lets them act.
    objectivesSprite = Inventory.create();
    objectivesSprite->setY(0);
    Level::createObjectives(target);
}

// The target is ignored. Counter, icons and coins are set straight to the saved state with no
// tweens, then placed at once by createSpace("create").
void Level04::initObjectives(const std::string&) {
    Level::initObjectives("");
    if (!objectivesSprite) return;
    const auto objectives = record(0)["objectives"].toString();
    auto kurata = barClip("kurata");
    auto cisla = barClip("kurata.cisla");
    // Objectives other than "none" and "kure" leave the counter as the asset shows it.
    if (objectives == "none") {
        kurata->gotoAndStop(1);
        cisla->gotoAndStop(1);
        kurata->setVisible(false);
    } else if (objectives == "kure") {
        write("init kure");
        const int n = checkNumberFound();
        write("init kure 2");
        // Frame 1 shows zero, so the frame is the count plus one: 3 chickens home gives frame 4.
        cisla->gotoAndStop(n + 1);
        kurata->gotoAndStop(1);
        kurata->setVisible(true);
        cisla->setVisible(true);
        write("init kure 3");
    }

    for (const auto& item : items()) {
        auto icon = barClip(item.name);
        // Each body starts on frame 1, held or not; only held icons are shown and get hover
        // handlers.
        barClip(cat(item.name, ".body"))->gotoAndStop(1);
        icon->setVisible(holds(item));
        if (holds(item)) addHover(item.name);
    }

    const int coins = getMinceNumber();
    write(cat("init obj minceNumber A:", coins));
    // All coin icons are hidden first, then the first min(COIN_ICONS, coins) are shown. With 2
    // held, mince01 and mince02 show and mince03 stays hidden; with 4 or 5, only three show. The
    // group shows only if at least one coin does.
    barClip("mince")->setVisible(false);
    for (int n = 1; n <= COIN_ICONS; ++n) {
        barClip(cat("mince.mince0", n))->setVisible(false);
        barClip(cat("mince.mince0", n, ".body"))->gotoAndStop(1);
    }
    write(cat("init obj minceNumber B:", coins));
    for (int n = 1; n <= COIN_ICONS && n <= coins; ++n) {
        write(cat("minceNumber > ", n - 1));
        barClip("mince")->setVisible(true);
        barClip(cat("mince.mince0", n))->setVisible(true);
        addHover(cat("mince.mince0", n));
    }
    createSpace("create", "");
}

// first(places) is the leftmost slot that centres the row on ROW_CENTRE. For 3 places it is 480 −
// 30 × 2 = 420, giving 420, 480, 540; for 1 place it is 480.
void Level04::createSpace(const std::string& type, const std::string& target) {
    const int coins = getMinceNumber();
    write(cat("createSpace type:", type, " target:", target));
    std::vector<std::shared_ptr<platform::MovieClip>> row;
    const auto first = [](size_t places) { return ROW_CENTRE - ROW_SPACING / 2 * (double(places) - 1); };
    // create: held items in items() order, then the coin group if any coin is held, all placed at
    // once.
    if (type == "create") {
        for (const auto& item : items())
            if (holds(item)) row.push_back(barClip(item.name));
        if (coins > 0) row.push_back(barClip("mince"));
        for (size_t i = 0; i < row.size(); ++i)
            row[i]->setX(first(row.size()) + ROW_SPACING * double(i));
        return;
    }
    // Any type other than "create" and "animate" does nothing.
    if (type != "animate") return;
    // animate reads the row from icon visibility, so animateNow must set visibility before calling
    // here. An icon leaving ("<name> out") or the group leaving ("mince out") is left out of the
    // row. The arriving icon is in the row because animateNow has already made it visible.
    std::shared_ptr<platform::MovieClip> arriving;
    for (const auto& item : items()) {
        auto icon = barClip(item.name);
        if (target == cat(item.name, " in")) arriving = icon;
        if (icon->visible() && target != cat(item.name, " out")) row.push_back(icon);
    }
    auto group = barClip("mince");
    if (group->visible() && target != "mince out") row.push_back(group);
    write(cat("animate:", row.size()));
    const double left = first(row.size());
    // The arriving icon starts at the left edge and slides to its slot. The coin group does the
    // same only when its first coin arrives (coins == 1); otherwise it is already in place in the
    // row.
    if (arriving) arriving->setX(left);
    if (target == "mince in" && coins == 1) group->setX(left);
    // Every icon still in the row slides to its new slot over ROW_TIME; a leaving icon is already
    // hidden and keeps its old x.
    for (size_t i = 0; i < row.size(); ++i)
        TweenMax::to(row[i], ROW_TIME, TweenVars().x(left + ROW_SPACING * double(i)));
}

// open is stored before the delay check, so a deferred call changes the slide state now; the
// replay in delayAnimateHandler then sets it to 2.
void Level04::animateObjectives(const std::string& target, int delay, int open) {
    inventoryOpen = open;
    if (delay != 0) {
        write("animateObjectives delayAnimate");
        // Every target asked for before the next frame is shown then, in order.
        if (delayTargets.empty()) {
            // The listener is added only while the queue is empty, so it is registered once per
            // frame however many targets arrive.
            addEventListener(platform::Event::ENTER_FRAME,
                             platform::listener(this, &Level04::delayAnimateHandler), false, 0, true);
        }
        delayTargets.push_back(target);
        return;
    }
    write("animateObjectives animate");
    // The bar is gone (the menu took over): nothing to show.
    if (!objectivesSprite) return;
    animateNow(target);
}

// The listener is removed and the queue swapped out before the replay. A target queued during the
// replay therefore starts a fresh queue and registers the listener again for the following frame.
// Each target replays with delay 0 and open 2.
void Level04::delayAnimateHandler(platform::Event&) {
    write("delayAnimateHandler");
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &Level04::delayAnimateHandler));
    auto targets = std::exchange(delayTargets, {});
    for (const auto& target : targets)
        animateObjectives(target, 0, 2);
}

// target is a copy: the coin branch can rewrite it to "mince out" before createSpace reads it.
void Level04::animateNow(std::string target) {
    if (target == "kureEnter") {
        auto kurata = barClip("kurata");
        kurata->setVisible(true);
        barClip("kurata.cisla")->setVisible(true);
        kurata->play();
        TweenMax::from(kurata, COUNTER_FADE, TweenVars().alpha(0));
        // isAnimating = 1 lets animateHandler stop the counter on frame 1 once it reaches
        // COUNTER_END.
        isAnimating = 1;
    } else if (target == "kure") {
        const int n = checkNumberFound();
        write(cat("numberFound:", n));
        barClip("kurata.cisla")->gotoAndStop(n + 1);
        barClip("kurata")->play();
        isAnimating = 1;
    }
    for (const auto& item : items()) {
        if (target == cat(item.name, " in")) {
            auto icon = barClip(item.name);
            icon->setVisible(true);
            TweenMax::from(icon, ICON_FADE, TweenVars().alpha(0));
            addHover(item.name);
        } else if (target == cat(item.name, " out")) {
            barClip(item.name)->setVisible(false);
            removeHover(item.name);
            TweenMax::delayedCall(CLOSE_DELAY, platform::callback(this, &Level04::invCloseDelayHandler),
                                  true);
        }
    }
    // Coins are counted after the scene wrote its record, so "mince in" shows the icon of the new
    // count: a second held coin shows mince02. With more than COIN_ICONS coins, no new icon
    // appears.
    const int coins = getMinceNumber();
    auto group = barClip("mince");
    if (target == "mince in") {
        group->setVisible(true);
        // After every coin was spent the group was faded out; a new coin must be seen to be dragged.
        TweenMax::killTweensOf(group);
        group->setAlpha(1);
        write(cat("mince in minceNumber:", coins));
        if (coins >= 1 && coins <= COIN_ICONS) {
            const std::string path = cat("mince.mince0", coins);
            auto icon = barClip(path);
            icon->setVisible(true);
            TweenMax::from(icon, ICON_FADE, TweenVars().alpha(0));
            addHover(path);
        }
        write(cat("mince in isAnimating:", isAnimating));
    }
    // Only "mince01 out" … "mince03 out" match, and the loop stops at that icon.
    for (int n = 1; n <= COIN_ICONS; ++n) {
        if (target != cat("mince0", n, " out")) continue;
        const std::string path = cat("mince.mince0", n);
        barClip(path)->setVisible(false);
        removeHover(path);
        // When that was the last held coin, the group fades and the target becomes "mince out", so
        // createSpace drops the group from the row.
        if (coins == 0) {
            TweenMax::to(group, ICON_FADE, TweenVars().alpha(0));
            target = "mince out";
        }
        TweenMax::delayedCall(CLOSE_DELAY, platform::callback(this, &Level04::invCloseDelayHandler), true);
        break;
    }
    createSpace("animate", target);
}

// After the base handler, and only while the bar exists, each of the nine hover loops is stepped.
// The chicken counter is also put back on frame 1 once its play reaches COUNTER_END.
void Level04::animateHandler(platform::Event& event) {
    Level::animateHandler(event);
    if (!objectivesSprite) return;
    for (const auto& item : items())
        stepHover(item.name, *hoverFlag(item.name), item.loopEnd);
    for (int n = 1; n <= COIN_ICONS; ++n) {
        const std::string path = cat("mince.mince0", n);
        stepHover(path, *hoverFlag(path), COIN_LOOP_END);
    }
    if (isAnimating == 1) {
        auto kurata = barClip("kurata");
        if (kurata->currentFrame() == COUNTER_END) {
            kurata->gotoAndStop(1);
            isAnimating = 0;
        }
    }
}

// flag 0 does nothing. While the body is short of loopEnd it keeps playing. At loopEnd, flag 2
// restarts from frame 1, while flag 1 stops on frame 1 and clears the flag, so an out never cuts a
// loop short. Example for a coin: over at frame 5 and out at frame 9 plays on to 21, then stops on
// 1.
void Level04::stepHover(const std::string& path, int& flag, int loopEnd) {
    if (flag == 0) return;
    auto body = barClip(cat(path, ".body"));
    if (body->currentFrame() != loopEnd) {
        body->play();
        return;
    }
    if (flag == 2) {
        body->gotoAndPlay(1);
    } else {
        body->gotoAndStop(1);
        flag = 0;
    }
}

// ---- Hover ----

int* Level04::hoverFlag(const std::string& icon) {
    // Any path not listed throws ArgumentError, so a new entry in items() or a higher COIN_ICONS
    // needs a flag here.
    if (icon == "penizek") return &isAnimatingPenizek;
    if (icon == "banka") return &isAnimatingBanka;
    if (icon == "vejce") return &isAnimatingVejce;
    if (icon == "bonzai") return &isAnimatingBonzai;
    if (icon == "dyne") return &isAnimatingDyne;
    if (icon == "modla") return &isAnimatingModla;
    if (icon == "mince.mince01") return &isAnimatingMince01;
    if (icon == "mince.mince02") return &isAnimatingMince02;
    if (icon == "mince.mince03") return &isAnimatingMince03;
    throw platform::ArgumentError(cat("Level04 bar has no icon ", icon));
}

namespace {

// Ties a bar path to the over and out handlers that share its flag.
struct HoverPair {
    const char* icon;
    void (Level04::*over)();
    void (Level04::*out)();
};

}  // namespace

// An icon with no row in the table gets no handlers.
void Level04::addHover(const std::string& icon) {
    auto mouse = core::MouseManager::instance();
    const HoverPair pairs[] = {{"penizek", &Level04::penizekOverHandler, &Level04::penizekOutHandler},
                               {"banka", &Level04::bankaOverHandler, &Level04::bankaOutHandler},
                               {"vejce", &Level04::vejceOverHandler, &Level04::vejceOutHandler},
                               {"bonzai", &Level04::bonzaiOverHandler, &Level04::bonzaiOutHandler},
                               {"dyne", &Level04::dyneOverHandler, &Level04::dyneOutHandler},
                               {"modla", &Level04::modlaOverHandler, &Level04::modlaOutHandler},
                               {"mince.mince01", &Level04::mince01OverHandler, &Level04::mince01OutHandler},
                               {"mince.mince02", &Level04::mince02OverHandler, &Level04::mince02OutHandler},
                               {"mince.mince03", &Level04::mince03OverHandler, &Level04::mince03OutHandler}};
    for (const auto& pair : pairs) {
        if (icon != pair.icon) continue;
        auto clip = barClip(icon);
        // One pair of handlers per icon, however often the icon arrives.
        mouse->rOver2(clip, platform::callback(this, pair.over));
        mouse->rOut2(clip, platform::callback(this, pair.out));
        mouse->aOver2(clip, platform::callback(this, pair.over));
        mouse->aOut2(clip, platform::callback(this, pair.out));
    }
}

// Only the handlers are cleared. The icon's flag is left as it is, so a running loop still
// finishes in stepHover.
void Level04::removeHover(const std::string& icon) {
    auto mouse = core::MouseManager::instance();
    auto clip = barClip(icon);
    mouse->rOver2(clip, {});
    mouse->rOut2(clip, {});
}

// Over: the icon's body loops; out: it finishes its loop and stops.
void Level04::penizekOverHandler() {
    isAnimatingPenizek = 2;
}
// Each out handler only turns 2 into 1, so an out with no over before it leaves a still icon (0)
// still.
void Level04::penizekOutHandler() {
    if (isAnimatingPenizek == 2) isAnimatingPenizek = 1;
}
void Level04::bankaOverHandler() {
    isAnimatingBanka = 2;
}
void Level04::bankaOutHandler() {
    if (isAnimatingBanka == 2) isAnimatingBanka = 1;
}
void Level04::vejceOverHandler() {
    isAnimatingVejce = 2;
}
void Level04::vejceOutHandler() {
    if (isAnimatingVejce == 2) isAnimatingVejce = 1;
}
void Level04::bonzaiOverHandler() {
    isAnimatingBonzai = 2;
}
void Level04::bonzaiOutHandler() {
    if (isAnimatingBonzai == 2) isAnimatingBonzai = 1;
}
void Level04::dyneOverHandler() {
    isAnimatingDyne = 2;
}
void Level04::dyneOutHandler() {
    if (isAnimatingDyne == 2) isAnimatingDyne = 1;
}
void Level04::modlaOverHandler() {
    isAnimatingModla = 2;
}
void Level04::modlaOutHandler() {
    if (isAnimatingModla == 2) isAnimatingModla = 1;
}
void Level04::mince01OverHandler() {
    isAnimatingMince01 = 2;
}
void Level04::mince01OutHandler() {
    if (isAnimatingMince01 == 2) isAnimatingMince01 = 1;
}
void Level04::mince02OverHandler() {
    isAnimatingMince02 = 2;
}
void Level04::mince02OutHandler() {
    if (isAnimatingMince02 == 2) isAnimatingMince02 = 1;
}
void Level04::mince03OverHandler() {
    isAnimatingMince03 = 2;
}
void Level04::mince03OutHandler() {
    if (isAnimatingMince03 == 2) isAnimatingMince03 = 1;
}

// The delay listener and queue are cleared first, so no queued target replays against a bar that
// is being removed. Hover removal and tween kills are wrapped so that a failing lookup is only
// logged and the base teardown still runs.
void Level04::destroyObjectives(const std::string& target) {
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &Level04::delayAnimateHandler));
    delayTargets.clear();
    if (objectivesSprite) {
        try {
            for (const auto& item : items()) {
                removeHover(item.name);
                TweenMax::killTweensOf(barClip(item.name));
            }
            for (int n = 1; n <= COIN_ICONS; ++n) {
                removeHover(cat("mince.mince0", n));
                TweenMax::killTweensOf(barClip(cat("mince.mince0", n)));
            }
            TweenMax::killTweensOf(barClip("mince"));
            TweenMax::killTweensOf(barClip("kurata"));
        } catch (const std::exception& e) {
            write(cat("Level04 destroyObjectives ERROR:", e.what()));
        }
    }
    Level::destroyObjectives(target);
}

// ---- The map ----

void Level04::setMarkersVisible(bool shown) {
    // Nothing to do while no map is open. Markers m1 … m20 read records 1 … 20. A marker shows
    // only when shown is true and its scene's visited flag is set, and a missing child is skipped.
    if (!map) return;
    for (int n = 1; n <= LAST_MARKER; ++n) {
        auto marker = map->getChildByName(cat("m", n));
        if (!marker) continue;
        marker->setVisible(shown && record(size_t(n))["visited"].toBoolean());
    }
}

// The map is built after the base handler, centred at (480, 300) and stopped. Its markers stay
// hidden until initMap runs MAP_DELAY frames later.
void Level04::mapaHandler(platform::Event& event) {
    Level::mapaHandler(event);
    map = Map04.create();
    map->setX(480);
    map->setY(300);
    map->stop();
    platform::deref(mapSprite, "mapSprite").addChild(map);
    setMarkersVisible(false);
    TweenMax::delayedCall(MAP_DELAY, platform::callback(this, &Level04::initMap), true);
    sounds()->playSound("mapa_rozvinuti", Level04SoundManager::HUD_CHANNEL, 0, 0);
}

// map is checked again because the delayed call can fire after the map is gone. The map's frame is
// the party's scene id plus one: scene 7 shows frame 8.
void Level04::initMap() {
    if (!map) return;
    if (auto list = platform::as<platform::MovieClip>(map->getChildByName("list"), "list")) list->stop();
    setMarkersVisible(true);
    map->gotoAndStop(record(0)["currentSceneId"].toInt() + 1);
}

// Markers are hidden before the base handler closes the map.
void Level04::closeMapaHandler(platform::Event& event) {
    setMarkersVisible(false);
    Level::closeMapaHandler(event);
}

// ---- Teardown ----

void Level04::destroy() {
    // Sounds fade over 0.5 and the bar is torn down before the delayed calls are cancelled, the
    // idle timer is killed and Level::destroy runs.
    write("Level04 destroy");
    sounds()->fadeOutAll(0.5);
    destroyObjectives("");
    // What the bar and the map scheduled must not reach a level that is gone.
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level04::invCloseDelayHandler));
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level04::initMap));
    if (idleTimer) idleTimer->kill();
    Level::destroy();
}

}  // namespace verdigrove::level04
