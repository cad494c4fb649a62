/*
 * Runs the house room's coin machine. Its stage lives in the house record's "automat" value and
 * its floor coin in that record's "mince" value. A coin comes from a tap on the floor coin or from
 * an icon dragged out of the objectives bar and dropped on the machine; either way the clip plays
 * on and the door shuts. At the next state label, reactToLabel writes the new stage, spends the
 * coin, opens the door and re-arms taps through initAutomat. After the last labels the chicken is
 * released and the room jumps on, while exitSceneHandler undoes taps, drags and sounds.
 */
#include "verdigrove/level04/entities/Scene08Automat.h"

#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MenuHandler.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/scenes/Level04Scene08.h"

namespace verdigrove::level04::entities {

using core::MouseManager;
using platform::cat;

namespace {

// The coin places whose carried coins the machine spends, in the order it spends them.
constexpr int AUTOMAT_SPEND_ORDER[] = {2, 6, 11, 13};
// Members of the room's party, hidden when the sequence reaches "skupinkaStart".
constexpr const char* AUTOMAT_PARTY[] = {"pirko", "makovice", "vetev", "houba", "lampion"};
// Indexed by the stage the machine is in when a coin goes in, so stage 0 plays the first sound.
constexpr const char* AUTOMAT_COIN_SOUNDS[] = {"08prvni_mince", "08druha_mince", "08treti_mince"};
constexpr double AUTOMAT_RAIN_FADE_IN = 1.0;
constexpr double AUTOMAT_FIRST_RAIN_FADE_OUT = 2.0;
constexpr double AUTOMAT_RAIN_FADE_OUT = 1.0;
constexpr double AUTOMAT_TEARDOWN_FADE = 0.2;
constexpr double AUTOMAT_COIN_HOME_TIME = 0.5;
// The released chicken's channel, faded with the machine's rains when the room is left.
constexpr int AUTOMAT_CHICKEN_CHANNEL = 10;
// The finger holds a dragged coin this far right of its left edge.
constexpr double AUTOMAT_COIN_GRIP = 55;
// The bar: in and held while a coin is dragged, in and out again after the drop.
constexpr int AUTOMAT_BAR_HELD = 4;
constexpr int AUTOMAT_BAR_OPEN_AND_CLOSE = 2;

void writeAutomat(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

std::shared_ptr<Level04SoundManager> automatSounds() {
    return Level04SoundManager::instance();
}

}  // namespace

Scene08Automat::Scene08Automat() = default;

Scene08Automat::~Scene08Automat() = default;

// Gives the name of the bar icon that ends a row of `held` coins: 3 gives "mince03". Outside 1 …
// COIN_ICONS it gives an empty name, which the caller skips.
std::string Scene08Automat::spentIcon(int held) {
    if (held < 1 || held > COIN_ICONS) return "";
    return cat("mince0", held);
}

// ---- Binding ----

std::shared_ptr<scenes::Level04Scene08> Scene08Automat::house() const {
    return sceneAs<scenes::Level04Scene08>();
}

std::shared_ptr<Level04> Scene08Automat::level04() const {
    return platform::as<Level04>(sceneAs()->level(), "level");
}

// at() throws on an index beyond the model's scenes.
platform::Value& Scene08Automat::record(int index) const {
    return model()->scenes.at(size_t(index));
}

int Scene08Automat::stage() const {
    return record(HOUSE)["automat"].toInt();
}

void Scene08Automat::enterSceneHandler() {
    setMovie(sceneClip("automat"));
}

void Scene08Automat::movieSetHandler() {
    writeAutomat("automat:");
    isDraggingMince = "";
    minceInventoryClicked = false;
    kureSchovaneOver = 0;
    minceZemClicked = false;
    initAutomat(true);
    movieFrameExecute = true;
}

// With gotoThere, puts the clip on the frame of the stored stage and starts its rain, for a
// visit's start. reactToLabel passes false, as the clip already stands there. Either way the floor
// coin and the bar icons are re-armed.
void Scene08Automat::initAutomat(bool gotoThere) {
    writeAutomat("initAutomat");
    auto& m = clipRef();
    auto manager = automatSounds();
    const int now = stage();
    if (gotoThere) {
        auto hidden = findClip("kureSchovane");
        // Stages 0 to 2 rest at a stop and arm the hidden chicken, RELEASED parks at "state3",
        // GONE hides the machine, and other values leave the clip as it is.
        switch (now) {
            case 0:
                m.stop();
                if (hidden) hidden->stop();
                armHiddenChicken();
                break;
            case 1:
                m.gotoAndStop(labelFrame("state1"));
                if (hidden) hidden->stop();
                manager->fadeInSound(AUTOMAT_RAIN_FADE_IN, "08prvni_destik", RAIN1_CHANNEL, RAIN_LOOPS, false,
                                     1.0);
                armHiddenChicken();
                break;
            case 2:
                m.gotoAndStop(labelFrame("state2"));
                if (hidden) hidden->stop();
                manager->fadeInSound(AUTOMAT_RAIN_FADE_IN, "08druhy_destik", RAIN2_CHANNEL, RAIN_LOOPS, false,
                                     1.0);
                armHiddenChicken();
                break;
            case RELEASED:
                m.gotoAndStop(labelFrame("state3"));
                break;
            case GONE:
                m.stop();
                if (hidden) hidden->stop();
                if (auto coin = findClip("minceZem")) coin->stop();
                m.setVisible(false);
                break;
            default:
                break;
        }
    }

    level04()->checkMince();
    auto& floorCoin = record(HOUSE)["mince"];
    auto coin = findClip("minceZem");
    const int lying = floorCoin.toInt();
    // 0 marks a coin not yet met, which is set to 1, lying. Any other value hides the floor coin
    // clip.
    if (lying == 0 || lying == 1) {
        if (lying == 0) floorCoin = 1;
        if (coin) coin->stop();
        // A machine that takes no more coins leaves the floor coin where it lies: a tap on it would
        // shut the door with nothing to open it again.
        if (now <= LAST_COIN_STAGE) aClick("minceButton", &Scene08Automat::minceZemHandler, 1);
    } else if (coin) {
        coin->stop();
        coin->setVisible(false);
    }

    if (auto inserted = findClip("minceInv")) inserted->stop();
    isDraggingMince = "";

    const int held = level04()->getMinceNumber();
    const bool ownHeld = record(HOUSE)["mince"].toInt() == Level04Model::HELD;
    // The bar is armed only with a coin to give: two carried coins are needed when this room's own
    // coin is carried, otherwise one.
    if ((held >= 1 && !ownHeld) || (held >= 2 && ownHeld)) {
        writeAutomat("initAutomat add mince buttons");
        armCoinIcons();
    }
}

void Scene08Automat::armCoinIcons() {
    // A machine past its last coin takes none: a coin dropped on it would play it on from its end,
    // round to its first stop, and spend the coin.
    if (stage() > LAST_COIN_STAGE) return;
    // Only visible icons are armed, so a hidden icon takes no tap.
    for (int n = 1; n <= COIN_ICONS; ++n) {
        const std::string name = cat("mince0", n);
        auto icon = coinIcon(name);
        if (icon && icon->visible())
            aObjectivesClick(cat("mince.", name), &Scene08Automat::minceDragStartHandler);
    }
}

void Scene08Automat::armHiddenChicken() {
    aOver("kureSchovane.button", &Scene08Automat::kureSchovaneOverHandler, true);
    aOut("kureSchovane.button", &Scene08Automat::kureSchovaneOutHandler);
}

void Scene08Automat::disarmHiddenChicken() {
    rOver("kureSchovane.button");
    rOut("kureSchovane.button");
}

std::shared_ptr<platform::DisplayObject> Scene08Automat::coinIcon(const std::string& name) const {
    // Null when the scene is gone, the level has no objectives sprite, or the "mince" group or the
    // icon is missing.
    auto scene = _scene.lock();
    auto level = scene ? scene->level() : nullptr;
    if (!level || !level->objectivesSprite) return nullptr;
    auto group = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        level->objectivesSprite->getChildByName("mince"));
    return group ? group->getChildByName(name) : nullptr;
}

// ---- The floor coin ----

void Scene08Automat::minceZemHandler() {
    writeAutomat("minceZemHandler");
    // The floor coin goes in once: its tap and the bar's drag come off, and minceZemClicked marks
    // it for settleFloorCoin at the next state label.
    rClick("minceButton");
    removeInventoryButtons();
    clip("minceZem")->play();
    minceZemClicked = true;
    const int now = stage();
    auto& m = clipRef();
    // Stage 0 plays on from frame 2, and the later stages from just past their stop labels, so the
    // clip runs to the next stop.
    if (now == 0) {
        automatSounds()->playSound(AUTOMAT_COIN_SOUNDS[0], COIN_CHANNEL, 0, 0);
        m.gotoAndPlay(2);
    } else if (now == 1) {
        automatSounds()->playSound(AUTOMAT_COIN_SOUNDS[1], COIN_CHANNEL, 0, 0);
        m.gotoAndPlay(labelFrame("state1") + 1);
    } else if (now == LAST_COIN_STAGE) {
        automatSounds()->playSound(AUTOMAT_COIN_SOUNDS[2], COIN_CHANNEL, 0, 0);
        m.gotoAndPlay(labelFrame("state2") + 1);
    }
    // The door stays shut until reactToLabel reaches the next stop.
    house()->disallowDvere();
}

// ---- A coin of the bar ----

void Scene08Automat::minceDragStartHandler() {
    // A second press while a coin is held is ignored.
    if (!isDraggingMince.empty()) return;
    auto icon = coinIcon(MouseManager::name);
    if (!icon) return;
    // During the drag neither the floor coin nor any icon takes a tap.
    rClick("minceButton");
    for (int n = 1; n <= COIN_ICONS; ++n)
        rObjectivesClick(cat("mince.mince0", n));
    isDraggingMince = MouseManager::name;
    // The icon's place in the bar, kept for sending it back.
    itemX = static_cast<int>(icon->x());
    itemY = static_cast<int>(icon->y());
    if (auto app = core::LevelLoader::instance()->rootApplication) {
        if (app->menuHandler) app->menuHandler->hidePanels(true, false);
    }
    level04()->inventoryOpen = AUTOMAT_BAR_HELD;
    auto mouse = MouseManager::instance();
    // One pair of drag handlers, however the drag began.
    mouse->rEnd(platform::callback(this, &Scene08Automat::minceUseHandler));
    mouse->rMove(platform::callback(this, &Scene08Automat::inventoryMinceMoveHandler));
    mouse->aEnd(platform::callback(this, &Scene08Automat::minceUseHandler));
    mouse->aMove(platform::callback(this, &Scene08Automat::inventoryMinceMoveHandler));
}

void Scene08Automat::inventoryMinceMoveHandler() {
    auto icon = coinIcon(isDraggingMince);
    auto level = level04();
    if (!icon || !level->objectivesSprite) return;
    auto group = level->objectivesSprite->getChildByName("mince");
    // Keeps the finger 55 right of the icon's left edge. The group's offsets, and the bar's for y,
    // take the stage point into the icon's parent.
    icon->setX(MouseManager::mMouseX - group->x() - AUTOMAT_COIN_GRIP);
    icon->setY(MouseManager::mMouseY - group->y() - level->objectivesSprite->y());
}

void Scene08Automat::minceUseHandler() {
    auto mouse = MouseManager::instance();
    // The move and end handlers come off before the drop is judged, so one drop ends the drag.
    mouse->rEnd(platform::callback(this, &Scene08Automat::minceUseHandler));
    mouse->rMove(platform::callback(this, &Scene08Automat::inventoryMinceMoveHandler));
    auto icon = coinIcon(isDraggingMince);
    auto target = findChild("automatButton");
    // A drop counts when the icon's bounds meet the machine's button.
    if (icon && target && icon->hitTestObject(*target)) {
        minceObjectiveHandler();
    } else if (icon) {
        // The entity's own tween: a visit that ends during the flight takes no taps from its end.
        tweenTo(icon, AUTOMAT_COIN_HOME_TIME,
                platform::TweenVars().x(itemX).y(itemY).onComplete(
                    platform::callback(this, &Scene08Automat::coinHome)));
    } else {
        // With no icon left to move, only the drag is cleared.
        isDraggingMince = "";
    }
    level04()->inventoryOpen = AUTOMAT_BAR_OPEN_AND_CLOSE;
}

// Runs after a missed drop's flight home. The icons take taps again, and so does a floor coin
// still lying (1) if the machine still takes coins.
void Scene08Automat::coinHome() {
    armCoinIcons();
    isDraggingMince = "";
    if (record(HOUSE)["mince"].toInt() == 1 && stage() <= LAST_COIN_STAGE) {
        if (auto coin = findClip("minceZem")) coin->stop();
        aClick("minceButton", &Scene08Automat::minceZemHandler, 1);
    }
}

void Scene08Automat::minceObjectiveHandler() {
    // Marks a carried coin for settleCoin, which spends it when the clip reaches its next state
    // label.
    minceInventoryClicked = true;
    const int now = stage();
    if (now >= 0 && now <= LAST_COIN_STAGE)
        automatSounds()->playSound(AUTOMAT_COIN_SOUNDS[now], COIN_CHANNEL, 0, 0);
    for (int place : AUTOMAT_SPEND_ORDER)
        writeAutomat(cat(place, ":", record(place)["mince"]));
    if (auto icon = coinIcon(isDraggingMince)) {
        // The dragged icon goes back to its place at once, before the row's last icon is animated
        // out.
        icon->setX(itemX);
        icon->setY(itemY);
    }
    // The coin spent is the first one carried, whichever icon was dragged: the icon that goes is the
    // one that ends the row, so every coin still carried keeps its icon.
    const auto spent = spentIcon(level04()->getMinceNumber());
    if (!spent.empty()) level04()->animateObjectives(cat(spent, " out"), 0, 0);
    auto inserted = clip("minceInv");
    inserted->setVisible(true);
    // minceInv plays the insertion, and watchChildren hides it at MINCE_INV_END.
    inserted->play();
    clipRef().play();
    house()->disallowDvere();
}

// ---- Frames ----

void Scene08Automat::movieFrameHandler(platform::Event* event) {
    // Labels are acted on only on a frame step, while children are watched on every pass.
    if (frameStep()) reactToLabel();
    watchChildren();
    Entity::movieFrameHandler(event);
}

// Returns whether the current frame carries one of the labels handled here.
bool Scene08Automat::reactToLabel() {
    auto manager = automatSounds();
    auto& m = clipRef();
    if (atLabel("state1") || atLabel("state2")) {
        const bool first = atLabel("state1");
        // The stage is written before initAutomat below, which reads it to decide what to arm.
        record(HOUSE)["automat"] = first ? 1 : 2;
        // settleCoin and settleFloorCoin act only if their own flag was set, so only the coin that
        // went in is spent.
        settleCoin();
        frameCheck = false;
        m.stop();
        house()->allowDvere();
        settleFloorCoin();
        initAutomat(false);
        if (first) {
            manager->fadeInSound(AUTOMAT_RAIN_FADE_IN, "08prvni_destik", RAIN1_CHANNEL, RAIN_LOOPS, false,
                                 1.0);
        } else {
            manager->fadeInSound(AUTOMAT_RAIN_FADE_IN, "08druhy_destik", RAIN2_CHANNEL, RAIN_LOOPS, false,
                                 1.0);
            // At stage 2 the second rain fades in over 1 s while the first fades out over 2 s.
            manager->fadeOutMusic(AUTOMAT_FIRST_RAIN_FADE_OUT, RAIN1_CHANNEL, true);
        }
    } else if (atLabel("skupinkaStart")) {
        hideParty();
    } else if (atLabel("d4")) {
        manager->playSound("08_4vyplave_nahoru", SEQUENCE_CHANNEL, 0, 0);
    } else if (atLabel("d5")) {
        manager->playSound("08_5vypusti_se_voda", SEQUENCE_CHANNEL, 0, 0);
    } else if (atLabel("d6")) {
        manager->playSound("08_6povyskoceni", SEQUENCE_CHANNEL, 0, 0);
    } else if (atLabel("scenegoto")) {
        // RELEASED is stored with the jump, so a later visit parks the clip at "state3".
        record(HOUSE)["automat"] = RELEASED;
        settleCoin();
        settleFloorCoin();
        releaseChicken();
        frameCheck = false;
    } else if (atLabel("state3")) {
        m.stop();
        house()->allowDvere();
        settleFloorCoin();
        frameCheck = false;
    } else if (atLabel("tretiDest")) {
        manager->fadeInSound(AUTOMAT_RAIN_FADE_IN, "08treti_dest", RAIN3_CHANNEL, RAIN_LOOPS, false, 1.0);
        manager->fadeOutMusic(AUTOMAT_RAIN_FADE_OUT, RAIN2_CHANNEL, true);
    } else if (atLabel("destEnd")) {
        manager->fadeOutMusic(AUTOMAT_RAIN_FADE_OUT, RAIN3_CHANNEL, true);
        // With the rains over, the hidden chicken no longer answers the finger.
        disarmHiddenChicken();
    } else {
        return false;
    }
    return true;
}

void Scene08Automat::releaseChicken() {
    auto room = house();
    // The entity's own one-frame jump: a room left before it is due is not sent anywhere.
    gas(room->scene(), room->labels()->frame("D08-rozcesti02"));
    room->bodyVisible();
    record(1)["kure12"] = 1;
}

void Scene08Automat::hideParty() {
    auto movie = house()->scene();
    for (const char* name : AUTOMAT_PARTY) {
        if (auto member = movie->getChildByName(name)) member->setVisible(false);
    }
}

void Scene08Automat::settleCoin() {
    if (!minceInventoryClicked) return;
    minceInventoryClicked = false;
    // Spends one coin per insertion, the first HELD one in the order 2, 6, 11, 13. With coins of
    // places 6 and 13 carried, place 6's coin goes.
    for (int place : AUTOMAT_SPEND_ORDER) {
        auto& coin = record(place)["mince"];
        if (coin.toInt() == Level04Model::HELD) {
            coin = Level04Model::GONE;
            return;
        }
    }
}

void Scene08Automat::settleFloorCoin() {
    if (!minceZemClicked) return;
    minceZemClicked = false;
    record(HOUSE)["mince"] = Level04Model::GONE;
}

void Scene08Automat::watchChildren() {
    // Child clips play freely and are stopped here at their last frames; minceZem and minceInv are
    // hidden as well.
    if (auto coin = findClip("minceZem"); coin && coin->currentFrame() == MINCE_ZEM_END) {
        coin->stop();
        coin->setVisible(false);
    }
    if (auto inserted = findClip("minceInv"); inserted && inserted->currentFrame() == MINCE_INV_END) {
        inserted->stop();
        inserted->setVisible(false);
    }
    if (auto rain = findClip("dest1"); rain && rain->currentFrame() == DEST1_END) rain->stop();
    if (auto rain = findClip("dest2")) {
        if (rain->currentFrame() == DEST2_END) rain->stop();
        // The heavy rain loops, jumping back to HUSTY_LOOP at HUSTY_END.
        if (auto heavy = findClip("dest2.husty"); heavy && heavy->currentFrame() == HUSTY_END)
            heavy->gotoAndPlay(HUSTY_LOOP);
    }
    // kureSchovaneOver is 1 while the finger is over the chicken, 2 once it leaves, and 0 at rest.
    // While the finger is over, the clip plays to KURE_OUT and holds. Once the finger leaves, the
    // clip plays on to KURE_BACK and rests at frame 1. A finger back over it at KURE_BACK starts
    // it again from frame 1.
    if (auto hidden = findClip("kureSchovane")) {
        if (kureSchovaneOver == 1 && hidden->currentFrame() == KURE_OUT) hidden->stop();
        if (hidden->currentFrame() == KURE_BACK) {
            if (kureSchovaneOver == 1) {
                hidden->gotoAndPlay(1);
            } else {
                hidden->gotoAndStop(1);
                kureSchovaneOver = 0;
            }
        }
    }
}

// ---- The hidden chicken ----

void Scene08Automat::kureSchovaneOverHandler() {
    kureSchovaneOver = 1;
    if (auto hidden = findClip("kureSchovane")) hidden->play();
}

void Scene08Automat::kureSchovaneOutHandler() {
    kureSchovaneOver = 2;
    // A clip not yet at KURE_OUT is still playing, and with the value 2 watchChildren lets it run
    // past KURE_OUT to KURE_BACK.
    if (auto hidden = findClip("kureSchovane"); hidden && hidden->currentFrame() == KURE_OUT) hidden->play();
}

// ---- Leaving ----

void Scene08Automat::removeInventoryButtons() {
    // Takes the bar's taps and the drag handlers off. The floor coin's tap is left to the caller.
    for (int n = 1; n <= COIN_ICONS; ++n)
        rObjectivesClick(cat("mince.mince0", n));
    auto mouse = MouseManager::instance();
    mouse->rEnd(platform::callback(this, &Scene08Automat::minceUseHandler));
    mouse->rMove(platform::callback(this, &Scene08Automat::inventoryMinceMoveHandler));
}

void Scene08Automat::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("minceButton");
    removeInventoryButtons();
    disarmHiddenChicken();
    // A coin left in flight or under the finger goes back to its place in the bar.
    if (!isDraggingMince.empty()) {
        if (auto icon = coinIcon(isDraggingMince)) {
            platform::TweenMax::killTweensOf(icon);
            icon->setX(itemX);
            icon->setY(itemY);
        }
    }
    // A coin put in during the walk-in does not keep the door shut: the walk-in's end opens it. Left
    // before the machine reached its stop, the coin was never spent and is still carried, but its icon
    // went with the drop: it comes back, so the machine can take it on the next visit.
    if (minceInventoryClicked) {
        minceInventoryClicked = false;
        auto scene = _scene.lock();
        if (auto level = scene ? std::dynamic_pointer_cast<Level04>(scene->level()) : nullptr)
            level->animateObjectives("mince in", 0, level->inventoryOpen);
    }
    auto manager = automatSounds();
    // Fades the chicken's channel and all three rain channels over 0.2 s.
    for (int channel : {AUTOMAT_CHICKEN_CHANNEL, RAIN1_CHANNEL, RAIN2_CHANNEL, RAIN3_CHANNEL})
        manager->fadeOutMusic(AUTOMAT_TEARDOWN_FADE, channel, true);
}

}  // namespace verdigrove::level04::entities
