/*
 * Runs level 5: it picks scene classes by id, keeps the inventory panel in step with the model's
 * scene records, and opens the map. Scenes write a record, then send a text command to
 * animateObjectives. Delayed commands wait in a queue for the next frame, and animateNow turns
 * each command into clip frames, tweens and entries in arriving_ and isAnimating, after which
 * createSpace slides the row. Each frame animateHandler steps the hover cycles and stepArrivals,
 * which settles clips that reached their last arrival frame. The seed rules read and write the
 * "pecka" key of the seed records, and destroy and destroyObjectives stop queued work, tweens and
 * hover handlers before the base teardown.
 */
#include "verdigrove/level05/Level05.h"

#include <algorithm>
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
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene01.h"
#include "verdigrove/level05/scenes/Level05Scene02.h"
#include "verdigrove/level05/scenes/Level05Scene03.h"
#include "verdigrove/level05/scenes/Level05Scene04.h"
#include "verdigrove/level05/scenes/Level05Scene05.h"
#include "verdigrove/level05/scenes/Level05Scene06.h"
#include "verdigrove/level05/scenes/Level05Scene07.h"
#include "verdigrove/level05/scenes/Level05Scene08.h"
#include "verdigrove/level05/scenes/Level05Scene09.h"
#include "verdigrove/level05/scenes/Level05Scene10.h"
#include "verdigrove/level05/scenes/Level05Scene11.h"
#include "verdigrove/level05/scenes/Level05Scene12.h"
#include "verdigrove/level05/scenes/Level05Scene13.h"
#include "verdigrove/level05/scenes/Level05Scene14.h"
#include "verdigrove/level05/scenes/Level05Scene15.h"
#include "verdigrove/level05/scenes/Level05Scene16.h"
#include "verdigrove/level05/scenes/Level05Scene17.h"
#include "verdigrove/level05/scenes/Level05Scene18.h"
#include "verdigrove/level05/scenes/Level05Scene19.h"
#include "verdigrove/level05/scenes/Level05Scene20.h"
#include "verdigrove/level05/scenes/Level05Scene21.h"
#include "verdigrove/level05/scenes/Level05Scene22.h"
#include "verdigrove/level05/scenes/Level05Scene23.h"
#include "verdigrove/level05/scenes/Level05Scene24.h"
#include "verdigrove/level05/scenes/Level05Scene26.h"
#include "verdigrove/level05/scenes/Level05Scene27.h"
#include "verdigrove/level05/scenes/Level05Scene28.h"
#include "verdigrove/level05/scenes/Level05Scene29.h"
#include "verdigrove/level05/scenes/Level05Scene30.h"
#include "verdigrove/level05/scenes/Level05Scene31.h"
#include "verdigrove/level05/scenes/Level05Scene32.h"
#include "verdigrove/level05/scenes/Level05Scene33.h"
#include "verdigrove/level05/scenes/Level05Scene34.h"
#include "verdigrove/level05/scenes/Level05Scene35.h"
#include "verdigrove/level05/scenes/Level05Scene36.h"
#include "verdigrove/level05/scenes/Level05Scene37.h"
#include "verdigrove/level05/scenes/Level05Scene38.h"
#include "verdigrove/level05/scenes/Level05Scene39.h"
#include "verdigrove/level05/scenes/Level05Scene40.h"
#include "verdigrove/level05/scenes/Level05Scene41.h"
#include "verdigrove/level05/scenes/Level05Scene42.h"

namespace verdigrove::level05 {

using pellvar::utils::Console;
using platform::cat;
using platform::TweenMax;
using platform::TweenVars;

namespace {

using Level05Classes = core::LevelClasses<5, Level05, Level05Model, Level05SoundManager>;

// All of this file's logging goes to the shared console as single lines.
void level05Write(const std::string& line) {
    Console::getInstance()->write(line);
}

// The places without a marker on the map.
bool level05HasMarker(int scene) {
    // True for every scene but 12, 25, 35 and 38; setMarkersVisible skips those four, so their
    // markers are neither shown nor hidden.
    return scene != 12 && scene != 25 && scene != 35 && scene != 38;
}

}  // namespace

const std::vector<Level05::Item>& Level05::items() {
    // Built once on first call and shared by every caller. This order is the panel's left-to-right
    // order in createSpace and the order in which every panel loop visits the items. The seeds'
    // entry reads record 6 under "peckaInventory" and uses SEED_CODE as its arrival code.
    static const std::vector<Item> row{
        {"slunce", 13, "slunce", 10, 21},   {"trubka", 17, "trubka", 20, 21},
        {"ponorka", 4, "ponorka", 30, 304}, {"prilba", 31, "prilba", 50, 8},
        {"mic", 9, "mic", 40, 18},          {"pecka", 6, "peckaInventory", SEED_CODE, 60}};
    return row;
}

const std::vector<Level05::Artefact>& Level05::artefacts() {
    // Built once. Each row gives the found clip, the slot outline, its key in record 20, the frame
    // where its arrival ends, its resting frame (45 and 46 for the star, 39 and 40 for sun and
    // leaf) and the word matched by "artefakt <word> in".
    static const std::vector<Artefact> slots{{"kHvezda", "sHvezda", "artefaktHvezda", 45, 46, "hvezda"},
                                             {"kVoda", "sVoda", "artefaktVoda", 30, 31, "voda"},
                                             {"kSlunce", "sSlunce", "artefaktSlunce", 39, 40, "slunce"},
                                             {"kList", "sList", "artefaktList", 39, 40, "list"}};
    return slots;
}

Level05::Level05() : Level("5"), Inventory(), Map05() {
    // A held item's home in the panel is where the first drag of a visit found it.
    barItemHome = core::BarItemDrag::Home::FirstDrag;
    // The table is a function-local static, so the reference handed to the base stays valid for
    // the rest of the program.
    setSceneTable(sceneTable());
}

Level05::~Level05() = default;

void Level05::registerLevel() {
    // Delegates to the shared LevelClasses helper bound to level 5, this class, its model and its
    // sound manager.
    Level05Classes::registerLevel();
}

Level05Model& Level05::levelModel() const {
    // The base holds a generic model; the helper returns it as Level05Model.
    return Level05Classes::model(model);
}

platform::Value& Level05::record(size_t index) const {
    // Returns a reference into the model, so the seed and panel code can assign into a scene's
    // record directly, as peckaDelete and animateNow do.
    return Level05Classes::record(levelModel(), index);
}

// ---- Scenes ----

const core::SceneTable& Level05::sceneTable() {
    // One row per scene; an id without a row (25, 0, past the last, a text id) goes back to the menu
    // with the saves kept.
    static const core::SceneTable table{
        {1, core::SceneTable::of<scenes::Level05Scene01>()},
        {2, core::SceneTable::of<scenes::Level05Scene02>()},
        {3, core::SceneTable::of<scenes::Level05Scene03>()},
        {4, core::SceneTable::of<scenes::Level05Scene04>()},
        {5, core::SceneTable::of<scenes::Level05Scene05>()},
        {6, core::SceneTable::of<scenes::Level05Scene06>()},
        {7, core::SceneTable::of<scenes::Level05Scene07>()},
        {8, core::SceneTable::of<scenes::Level05Scene08>()},
        {9, core::SceneTable::of<scenes::Level05Scene09>()},
        {10, core::SceneTable::of<scenes::Level05Scene10>()},
        {11, core::SceneTable::of<scenes::Level05Scene11>()},
        {12, core::SceneTable::of<scenes::Level05Scene12>()},
        {13, core::SceneTable::of<scenes::Level05Scene13>()},
        {14, core::SceneTable::of<scenes::Level05Scene14>()},
        {15, core::SceneTable::of<scenes::Level05Scene15>()},
        {16, core::SceneTable::of<scenes::Level05Scene16>()},
        {17, core::SceneTable::of<scenes::Level05Scene17>()},
        {18, core::SceneTable::of<scenes::Level05Scene18>()},
        {19, core::SceneTable::of<scenes::Level05Scene19>()},
        {20, core::SceneTable::of<scenes::Level05Scene20>()},
        {21, core::SceneTable::of<scenes::Level05Scene21>()},
        {22, core::SceneTable::of<scenes::Level05Scene22>()},
        {23, core::SceneTable::of<scenes::Level05Scene23>()},
        {24, core::SceneTable::of<scenes::Level05Scene24>()},
        {26, core::SceneTable::of<scenes::Level05Scene26>()},
        {27, core::SceneTable::of<scenes::Level05Scene27>()},
        {28, core::SceneTable::of<scenes::Level05Scene28>()},
        {29, core::SceneTable::of<scenes::Level05Scene29>()},
        {30, core::SceneTable::of<scenes::Level05Scene30>()},
        {31, core::SceneTable::of<scenes::Level05Scene31>()},
        {32, core::SceneTable::of<scenes::Level05Scene32>()},
        {33, core::SceneTable::of<scenes::Level05Scene33>()},
        {34, core::SceneTable::of<scenes::Level05Scene34>()},
        {35, core::SceneTable::of<scenes::Level05Scene35>()},
        {36, core::SceneTable::of<scenes::Level05Scene36>()},
        {37, core::SceneTable::of<scenes::Level05Scene37>()},
        {38, core::SceneTable::of<scenes::Level05Scene38>()},
        {39, core::SceneTable::of<scenes::Level05Scene39>()},
        {40, core::SceneTable::of<scenes::Level05Scene40>()},
        {41, core::SceneTable::of<scenes::Level05Scene41>()},
        {42, core::SceneTable::of<scenes::Level05Scene42>()},
    };
    return table;
}

void Level05::loadScene() {
    auto app = core::LevelLoader::instance()->rootApplication;
    // The menu border is set to 4 before the base loads the scene.
    platform::deref(platform::deref(app, "rootApplication").menuHandler, "menuHandler").setBorder(4);
    Level::loadScene();
}

// ---- The seeds ----

void Level05::peckaDelete() {
    // Counts each seed record whose value is HELD or higher, not only the ones at exactly HELD.
    int taken = 0;
    for (int place : Level05Model::SEED_RECORDS) {
        if (record(size_t(place))["pecka"].toNumber() >= Level05Model::HELD) {
            ++taken;
            level05Write(cat("pd", place, " in"));
        }
    }
    level05Write(cat("pecka peckaDelete number:", taken));
    // Only the eighth take withdraws: afterwards the withdrawn ones count as taken too.
    if (taken != SEEDS_NEEDED) return;
    // Records below HELD are set to WITHDRAWN. Example: with eight records at HELD or above, every
    // other seed record becomes WITHDRAWN; with seven, nothing changes.
    for (int place : Level05Model::SEED_RECORDS) {
        auto& seed = record(size_t(place))["pecka"];
        if (seed.toNumber() < Level05Model::HELD) {
            seed = Level05Model::WITHDRAWN;
            level05Write(cat(place, "r"));
        }
    }
}

void Level05::peckaMinus() {
    for (int place : Level05Model::SEED_RECORDS) {
        // The eaten seed record is skipped, so it keeps its value.
        if (place == Level05Model::EATEN_SEED_RECORD) continue;
        auto& seed = record(size_t(place))["pecka"];
        // Only exact HELD values move to USED; any other value, WITHDRAWN included, is left as it
        // is.
        if (seed.toNumber() == Level05Model::HELD) {
            seed = Level05Model::USED;
            level05Write(cat("p ", place, " minus"));
        }
    }
}

int Level05::getPeckaNumber(bool all, bool usedHrouda) const {
    // Counts exact matches only: HELD by default, USED when usedHrouda is set. The eaten seed
    // record counts only with all. Example: three records at HELD, one of them the eaten record,
    // give 2 by default and 3 with all.
    const double sought = usedHrouda ? Level05Model::USED : Level05Model::HELD;
    int count = 0;
    for (int place : Level05Model::SEED_RECORDS) {
        if (place == Level05Model::EATEN_SEED_RECORD && !all) continue;
        if (record(size_t(place))["pecka"].toNumber() == sought) ++count;
    }
    return count;
}

// ---- The inventory panel ----

bool Level05::carried(const Item& item) const {
    // An item counts as carried only when its record holds exactly HELD, not a higher value.
    return record(size_t(item.record))[item.key].toNumber() == Level05Model::HELD;
}

bool Level05::artefactsShown() const {
    // The slots show once record 20's search flag is exactly HELD, or once any artefact key is
    // HELD or higher.
    const auto& state = record(20);
    if (state["artefaktySearch"].toNumber() == Level05Model::HELD) return true;
    for (const auto& artefact : artefacts())
        if (state[artefact.key].toNumber() >= Level05Model::HELD) return true;
    return false;
}

void Level05::createObjectives(const std::string& target) {
    // The panel sprite is made from the Inventory asset and placed at y 0 before the base set-up
    // runs.
    objectivesSprite = Inventory.create();
    objectivesSprite->setY(0);
    Level::createObjectives(target);
}

void Level05::setCounter(int seeds) {
    // NO_SEEDS with none, else COUNTER_BASE minus the count capped at SEEDS_NEEDED. Example: 3
    // seeds give frame 6, 8 or more give frame 1, and 0 or a negative count gives frame 10.
    int frame = NO_SEEDS;
    if (seeds >= 1) frame = COUNTER_BASE - std::min(seeds, SEEDS_NEEDED);
    barClip("pecka.body.cisla")->gotoAndStop(frame);
}

void Level05::initObjectives(const std::string&) {
    // The target is ignored and the base always gets an empty one. Nothing is laid out when there
    // is no panel sprite.
    Level::initObjectives("");
    if (!objectivesSprite) return;
    // Every artefact starts hidden at frame 1 with its outline hidden; the block below shows only
    // what record 20 allows.
    for (const auto& artefact : artefacts()) {
        auto found = barClip(artefact.clip);
        found->setVisible(false);
        found->gotoAndStop(1);
        barClip(artefact.outline)->setVisible(false);
    }
    const auto& state = record(20);
    for (const auto& artefact : artefacts())
        level05Write(cat("model.scenes[20].", artefact.key, ":", state[artefact.key]));
    // With the slots shown, each found artefact (key HELD or higher) rests on its resting frame
    // and hides its outline, while the others leave their outline visible.
    if (artefactsShown()) {
        for (const auto& artefact : artefacts())
            barClip(artefact.outline)->setVisible(true);
        for (const auto& artefact : artefacts()) {
            if (state[artefact.key].toNumber() < Level05Model::HELD) continue;
            auto found = barClip(artefact.clip);
            found->gotoAndStop(artefact.resting);
            found->setVisible(true);
            barClip(artefact.outline)->setVisible(false);
        }
    }
    // Each item's clip and body follow carried(). A held item goes straight to RESTING and gets
    // its hover handlers, without replaying its arrival.
    for (const auto& item : items()) {
        auto clip = barClip(item.name);
        auto body = barClip(cat(item.name, ".body"));
        const bool held = carried(item);
        clip->setVisible(held);
        body->setVisible(held);
        if (item.code == SEED_CODE) {
            if (held) {
                clip->gotoAndStop(RESTING);
                body->stop();
                addHover(item.name);
                // The counter shows the carried seeds, leaving out the eaten seed record.
                setCounter(getPeckaNumber());
            } else {
                clip->gotoAndStop(1);
                body->gotoAndStop(1);
                setCounter(0);
            }
            // The seeds' inner picture and sparkle are rewound whether or not seeds are held, so
            // stepHover starts their cycle from frame 1.
            barClip("pecka.body.item")->gotoAndStop(1);
            barClip("pecka.body.item.jiskry")->gotoAndStop(1);
        } else if (held) {
            clip->gotoAndStop(RESTING);
            body->gotoAndStop(1);
            addHover(item.name);
        } else {
            clip->gotoAndStop(1);
            body->gotoAndStop(1);
        }
    }
    // Places the carried items in the row at once, without tweens.
    createSpace("create", "");
}

void Level05::createSpace(const std::string& type, const std::string& target) {
    level05Write(cat("createSpace type:", type, " target:", target));
    std::vector<std::shared_ptr<platform::MovieClip>> row;
    // Left-most x for a row of n places centred on ROW_CENTRE, which is 480 − 60·(n − 1). Example:
    // three items give 360, so they sit at 360, 480 and 600; one item sits at 480.
    const auto first = [](size_t places) { return ROW_CENTRE - ROW_SPACING / 2 * (double(places) - 1); };
    if (type == "create") {
        // In create mode the row is the carried items, in items() order.
        for (const auto& item : items())
            if (carried(item)) row.push_back(barClip(item.name));
        for (size_t i = 0; i < row.size(); ++i)
            row[i]->setX(first(row.size()) + ROW_SPACING * double(i));
        return;
    }
    // Any type other than create or animate does nothing.
    if (type != "animate") return;
    level05Write(cat("inv animate target:", target));
    std::shared_ptr<platform::MovieClip> arriving;
    for (const auto& item : items()) {
        auto clip = barClip(item.name);
        // A command "<name> in" marks that item's clip as the arriving one.
        if (target == cat(item.name, " in")) {
            // Only the first seed brings the seeds' place into the row.
            if (item.code != SEED_CODE || getPeckaNumber() == 1) arriving = clip;
        }
        // The row is every clip already visible, minus the one leaving with this command.
        // animateNow runs first and has already shown the arriving clip.
        if (clip->visible() && target != cat(item.name, " out")) row.push_back(clip);
    }
    level05Write(cat("animate:", row.size()));
    const double left = first(row.size());
    // The arriving clip jumps to the row's left end, then tweens to its place along with the
    // others.
    if (arriving) arriving->setX(left);
    for (size_t i = 0; i < row.size(); ++i)
        TweenMax::to(row[i], ROW_TIME, TweenVars().x(left + ROW_SPACING * double(i)));
}

void Level05::animateObjectives(const std::string& target, int delay, int open) {
    // open is stored before the delay check, so a queued command changes the slide state at once;
    // the queued run later sets it to 2.
    inventoryOpen = open;
    if (delay != 0) {
        level05Write("animateObjectives delayAnimate");
        // Every command asked for before the next frame runs then, in order: a lost "in" would hide
        // an item a later scene needs to drag.
        if (delayTargets.empty()) {
            // The listener is added only when the queue was empty, so one frame handler serves the
            // whole list.
            addEventListener(platform::Event::ENTER_FRAME,
                             platform::listener(this, &Level05::delayAnimateHandler), false, 0, true);
        }
        delayTargets.push_back(target);
        return;
    }
    level05Write("animateObjectives animate");
    // Without a panel sprite an immediate command is dropped.
    if (!objectivesSprite) return;
    animateNow(target);
}

void Level05::delayAnimateHandler(platform::Event&) {
    level05Write("delayAnimateHandler");
    // The listener removes itself, so it runs for one frame only.
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &Level05::delayAnimateHandler));
    // The list is swapped out before it runs, so a command queued while these run starts a new
    // listener instead of joining this loop.
    auto targets = std::exchange(delayTargets, {});
    for (const auto& target : targets)
        animateObjectives(target, 0, 2);
}

void Level05::animateObjectivesAfter(double delay, const std::string& target, bool useFrames) {
    // The delayed call carries the target and is held by TweenMax rather than by a scene.
    TweenMax::delayedCall(delay, platform::callback(this, &Level05::delayedObjectivesHandler, target),
                          useFrames);
}

void Level05::delayedObjectivesHandler(std::string target) {
    // Runs the command with the default delay, so it still waits for the next frame.
    animateObjectives(target);
}

void Level05::animateNow(const std::string& target) {
    // A command is checked against every branch below independently, and the row is laid out at
    // the end in every case.
    if (target == "artefakty in") fadeInArtefakty();
    if (target == "artefakty out") fadeOutArtefakty();
    for (const auto& artefact : artefacts()) {
        if (target != cat("artefakt ", artefact.word, " in")) continue;
        auto& search = record(20)["artefaktySearch"];
        // The first artefact found sets the search flag to HELD and fades in all four outlines;
        // later artefacts find the flag already set.
        if (search.toNumber() == 0) {
            search = Level05Model::HELD;
            fadeInArtefakty();
        }
        auto found = barClip(artefact.clip);
        found->setVisible(true);
        // The arrival plays from frame 2, and stepArrivals stops it when it reaches the artefact's
        // arrived frame.
        found->gotoAndPlay(2);
        arriving_.insert(artefact.clip);
        isAnimating = ARTEFACT_CODE;
    }
    for (const auto& item : items()) {
        auto clip = barClip(item.name);
        auto body = barClip(cat(item.name, ".body"));
        if (item.code != SEED_CODE) {
            // An arriving item plays from frame 1 while its body stays stopped; stepArrivals shows
            // the body once the clip reaches ARRIVED.
            if (target == cat(item.name, " in")) {
                clip->setVisible(true);
                clip->gotoAndPlay(1);
                body->stop();
                arriving_.insert(item.name);
                isAnimating = item.code;
            } else if (target == cat(item.name, " out")) {
                clip->setVisible(true);
                body->setVisible(false);
                removeHover(item.name);
                TweenMax::to(clip, ITEM_FADE,
                             TweenVars().alpha(0).onComplete(
                                 platform::callback(this, &Level05::hideFaded, std::string(item.name))));
                TweenMax::delayedCall(CLOSE_DELAY, platform::callback(this, &Level05::invCloseDelayHandler),
                                      true);
            }
            continue;
        }
        if (target == "pecka in") {
            clip->setVisible(true);
            body->stop();
            // Counted from the records, which the scene has already written, so the first seed
            // gives 1.
            const int seeds = getPeckaNumber();
            // Only the first seed replays the arrival; the others only count.
            if (seeds == 1) {
                clip->gotoAndPlay(1);
                arriving_.insert(item.name);
            }
            setCounter(seeds);
            isAnimating = SEED_CODE;
        } else if (target == "pecka minus") {
            // Feeding moves carried seeds to USED and clears the seeds' own entry in record 6, so
            // carried() is false for them afterwards.
            peckaMinus();
            record(6)["peckaInventory"] = 0;
            clip->setVisible(false);
            body->setVisible(false);
            // The consumption plays on hidden from the resting frame; the frame step resets it.
            clip->play();
            arriving_.insert(item.name);
            isAnimating = SEED_CODE;
            removeHover(item.name);
            TweenMax::delayedCall(CLOSE_DELAY, platform::callback(this, &Level05::invCloseDelayHandler),
                                  true);
        } else if (target == "pecka out") {
            clip->setVisible(false);
            body->setVisible(false);
            removeHover(item.name);
            TweenMax::delayedCall(CLOSE_DELAY, platform::callback(this, &Level05::invCloseDelayHandler),
                                  true);
        }
    }
    createSpace("animate", target);
}

void Level05::hideFaded(std::string item) {
    // Does nothing once the panel sprite is gone.
    if (objectivesSprite) barClip(item)->setVisible(false);
}

void Level05::fadeInArtefakty() {
    // The outlines fade in one after another, each SLOT_STAGGER after the previous, with delays of
    // 0, 0.1, 0.2 and 0.3.
    double delay = 0;
    for (const auto& artefact : artefacts()) {
        auto outline = barClip(artefact.outline);
        outline->setVisible(true);
        outline->setAlpha(0);
        TweenMax::to(outline, SLOT_FADE, TweenVars().alpha(1).delay(delay));
        delay += SLOT_STAGGER;
    }
}

void Level05::fadeOutArtefakty() {
    for (const auto& artefact : artefacts()) {
        auto found = barClip(artefact.clip);
        // Each found clip brightens over FAREWELL_TIME while a second tween, starting after
        // FAREWELL_DELAY, fades it out; the outlines are left as they are.
        TweenMax::to(found, FAREWELL_TIME, TweenVars().brightness(2));
        TweenMax::to(found, FAREWELL_TIME, TweenVars().alpha(0).delay(FAREWELL_DELAY));
    }
}

void Level05::animateHandler(platform::Event& event) {
    // The base frame work runs first; the panel steps only while a panel sprite exists.
    Level::animateHandler(event);
    if (!objectivesSprite) return;
    for (const auto& item : items())
        stepHover(item);
    // Every clip still arriving is watched, not only the one of the last arrival: two arrivals may
    // overlap and the later may end first.
    if (isAnimating != 0 || !arriving_.empty()) stepArrivals();
}

void Level05::stepArrivals() {
    // An artefact settles when its clip sits on its arrived frame. isAnimating is cleared only if
    // it still holds ARTEFACT_CODE, so an arrival of another kind keeps its code.
    for (const auto& artefact : artefacts()) {
        auto found = barClip(artefact.clip);
        if (found->currentFrame() != artefact.arrived) continue;
        found->gotoAndStop(artefact.resting);
        barClip(artefact.outline)->setVisible(false);
        arriving_.erase(artefact.clip);
        if (isAnimating == ARTEFACT_CODE) isAnimating = 0;
    }
    for (const auto& item : items()) {
        auto clip = barClip(item.name);
        // An item settles on ARRIVED: it moves to RESTING, its body shows and its hover starts.
        if (clip->currentFrame() == ARRIVED) {
            clip->gotoAndStop(RESTING);
            barClip(cat(item.name, ".body"))->setVisible(true);
            addHover(item.name);
            arriving_.erase(item.name);
            if (isAnimating == item.code) isAnimating = 0;
        }
        // After feeding, the seeds' clip ends on EATEN; it is then rewound to frame 1 and hidden.
        if (item.code == SEED_CODE && clip->currentFrame() == EATEN) {
            clip->gotoAndStop(1);
            clip->setVisible(false);
            arriving_.erase(item.name);
            if (isAnimating == SEED_CODE) isAnimating = 0;
        }
    }
}

void Level05::stepHover(const Item& item) {
    // hoverFlag throws for a name without a flag, so only the names in items() may reach here.
    int& flag = *hoverFlag(item.name);
    if (flag == 0) return;
    const bool seeds = item.code == SEED_CODE;
    // For the seeds the inner item picture and its sparkle cycle; for the other items the body
    // cycles.
    auto body = barClip(seeds ? "pecka.body.item" : cat(item.name, ".body"));
    auto sparkle = seeds ? barClip("pecka.body.item.jiskry") : nullptr;
    // The body keeps playing until it reaches the item's hoverEnd frame. There, flag 2 loops from
    // frame 1, while flag 1 stops at frame 1 and resets to 0. Example: the finger leaves the ball
    // at frame 10, its flag goes to 1, it plays on to frame 18 and then stops at frame 1.
    if (body->currentFrame() != item.hoverEnd) {
        body->play();
        if (sparkle) sparkle->play();
        return;
    }
    if (flag == 2) {
        body->gotoAndPlay(1);
        if (sparkle) sparkle->gotoAndPlay(1);
    } else {
        body->gotoAndStop(1);
        if (sparkle) sparkle->gotoAndStop(1);
        flag = 0;
    }
}

// ---- Hover ----

int* Level05::hoverFlag(const std::string& item) {
    // Maps each panel item to its own hover field; any other name raises an ArgumentError.
    if (item == "slunce") return &isAnimatingSlunce;
    if (item == "trubka") return &isAnimatingTrubka;
    if (item == "ponorka") return &isAnimatingPonorka;
    if (item == "prilba") return &isAnimatingPrilba;
    if (item == "mic") return &isAnimatingMic;
    if (item == "pecka") return &isAnimatingPecka;
    throw platform::ArgumentError(cat("Level05 panel has no item ", item));
}

namespace {

// An item's name with its over and out handlers, read only by addHover.
struct Level05HoverPair {
    const char* item;
    void (Level05::*over)();
    void (Level05::*out)();
};

}  // namespace

void Level05::addHover(const std::string& item) {
    auto mouse = core::MouseManager::instance();
    // A name outside this table gets no handlers.
    const Level05HoverPair pairs[] = {{"slunce", &Level05::slunceOverHandler, &Level05::slunceOutHandler},
                                      {"trubka", &Level05::trubkaOverHandler, &Level05::trubkaOutHandler},
                                      {"ponorka", &Level05::ponorkaOverHandler, &Level05::ponorkaOutHandler},
                                      {"prilba", &Level05::prilbaOverHandler, &Level05::prilbaOutHandler},
                                      {"mic", &Level05::micOverHandler, &Level05::micOutHandler},
                                      {"pecka", &Level05::peckaOverHandler, &Level05::peckaOutHandler}};
    for (const auto& pair : pairs) {
        if (item != pair.item) continue;
        auto clip = barClip(item);
        // One pair of handlers per item, however often it arrives.
        mouse->rOver2(clip, platform::callback(this, pair.over));
        mouse->rOut2(clip, platform::callback(this, pair.out));
        // The same two handlers are given to aOver2 and aOut2 as to rOver2 and rOut2.
        mouse->aOver2(clip, platform::callback(this, pair.over));
        mouse->aOut2(clip, platform::callback(this, pair.out));
    }
}

void Level05::removeHover(const std::string& item) {
    auto mouse = core::MouseManager::instance();
    auto clip = barClip(item);
    // Empty callbacks replace the item's rOver2 and rOut2 handlers.
    mouse->rOver2(clip, {});
    mouse->rOut2(clip, {});
}

// Over: the item's picture cycles; out: it finishes its cycle and stops.
void Level05::slunceOverHandler() {
    // Over always sets 2, so stepHover keeps the cycle looping.
    isAnimatingSlunce = 2;
}
void Level05::slunceOutHandler() {
    // Out only turns 2 into 1, so an out on its own never starts a cycle; the other items'
    // handlers below follow the same rule.
    if (isAnimatingSlunce == 2) isAnimatingSlunce = 1;
}
void Level05::trubkaOverHandler() {
    isAnimatingTrubka = 2;
}
void Level05::trubkaOutHandler() {
    if (isAnimatingTrubka == 2) isAnimatingTrubka = 1;
}
void Level05::ponorkaOverHandler() {
    isAnimatingPonorka = 2;
}
void Level05::ponorkaOutHandler() {
    if (isAnimatingPonorka == 2) isAnimatingPonorka = 1;
}
void Level05::prilbaOverHandler() {
    isAnimatingPrilba = 2;
}
void Level05::prilbaOutHandler() {
    if (isAnimatingPrilba == 2) isAnimatingPrilba = 1;
}
void Level05::micOverHandler() {
    isAnimatingMic = 2;
}
void Level05::micOutHandler() {
    if (isAnimatingMic == 2) isAnimatingMic = 1;
}
void Level05::peckaOverHandler() {
    isAnimatingPecka = 2;
}
void Level05::peckaOutHandler() {
    if (isAnimatingPecka == 2) isAnimatingPecka = 1;
}

void Level05::destroyObjectives(const std::string& target) {
    // Queued commands and pending arrivals are dropped first, so no frame handler acts on a panel
    // that is being torn down.
    removeEventListener(platform::Event::ENTER_FRAME,
                        platform::listener(this, &Level05::delayAnimateHandler));
    delayTargets.clear();
    arriving_.clear();
    if (objectivesSprite) {
        // A failure while unhooking clips is logged and not rethrown, so the base teardown below
        // still runs.
        try {
            for (const auto& item : items()) {
                removeHover(item.name);
                TweenMax::killTweensOf(barClip(item.name));
            }
            for (const auto& artefact : artefacts()) {
                TweenMax::killTweensOf(barClip(artefact.clip));
                TweenMax::killTweensOf(barClip(artefact.outline));
            }
        } catch (const std::exception& e) {
            level05Write(cat("Level05 destroyObjectives ERROR:", e.what()));
        }
    }
    Level::destroyObjectives(target);
}

// ---- The map ----

void Level05::setMarkersVisible(bool shown) {
    // Nothing to do before the map is created.
    if (!map) return;
    for (int n = 1; n <= LAST_SCENE; ++n) {
        if (!level05HasMarker(n)) continue;
        auto marker = map->getChildByName(cat("m", n));
        if (!marker) continue;
        // Opening and closing hide them all; filling in only shows.
        if (!shown)
            marker->setVisible(false);
        else if (record(size_t(n))["visited"].toBoolean())
            marker->setVisible(true);
    }
    // m17b, if present, shows only when the map is being filled and record 17 holds visitedFrom24.
    // Unlike the numbered markers, it is also hidden when shown is true but that flag is false.
    if (auto seenFrom24 = map->getChildByName("m17b"))
        seenFrom24->setVisible(shown && record(17)["visitedFrom24"].toBoolean());
}

void Level05::mapaHandler(platform::Event& event) {
    Level::mapaHandler(event);
    // Each opening creates a new map clip from the Map05 asset, placed at 480, 300 and stopped.
    // Its markers stay hidden until initMap runs MAP_DELAY frames later.
    map = Map05.create();
    map->setX(480);
    map->setY(300);
    map->stop();
    platform::deref(mapSprite, "mapSprite").addChild(map);
    setMarkersVisible(false);
    TweenMax::delayedCall(MAP_DELAY, platform::callback(this, &Level05::initMap), true);
    // The unrolling sound plays on the HUD channel.
    Level05SoundManager::instance()->playSound("mapa_rozvinuti", Level05SoundManager::HUD_CHANNEL, 0, 0);
}

void Level05::initMap() {
    if (!map) return;
    // The "list" child may be missing; the steps that use it are then skipped.
    auto list = platform::as<platform::MovieClip>(map->getChildByName("list"), "list");
    if (list) list->stop();
    setMarkersVisible(true);
    // The list shows the party's current scene one frame up: scene id 7 gives frame 8, and id 0
    // gives frame 1.
    if (list) list->gotoAndStop(record(0)["currentSceneId"].toInt() + 1);
}

void Level05::closeMapaHandler(platform::Event& event) {
    // The markers are hidden before the base closes the map.
    setMarkersVisible(false);
    Level::closeMapaHandler(event);
}

// ---- Teardown ----

void Level05::destroy() {
    level05Write("Level05 destroy");
    // Sounds fade over 0.5 and the panel is torn down before the delayed calls are cancelled and
    // the base destroy runs.
    Level05SoundManager::instance()->fadeOutAll(0.5);
    destroyObjectives("");
    // What the panel and the map scheduled must not reach a level that is gone.
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level05::invCloseDelayHandler));
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level05::initMap));
    TweenMax::killDelayedCallsTo(platform::callback(this, &Level05::delayedObjectivesHandler, std::string()));
    // The idle timer is killed only if one exists.
    if (idleTimer) idleTimer->kill();
    Level::destroy();
}

}  // namespace verdigrove::level05
