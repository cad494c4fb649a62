/*
 * Runs scene 13's vine puzzle. The go button reads the poses that the shoot entities store in the
 * scene-13 record, and chooseGrowth maps five of them to a growth. growTendril or growLift then
 * plays it with its splashes, marks the tendril or the lift as grown in the same record, and
 * schedules addGoClick to re-arm the puzzle. addGoClick and goUpDelayHandler call summonerCheck,
 * which starts the cocoon once everything has grown. movieSetHandler rebuilds the shoots and
 * restores the clips from the record; exitSceneHandler cancels the pending calls and drops the
 * shoots.
 */
#include "verdigrove/level03/entities/Scene13Vyhonky.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/scenes/Level03Scene13.h"

namespace verdigrove::level03::entities {

using platform::cat;
using platform::MovieClip;
using scenes::Level03Scene13;

namespace {

// Writes to the debug console; used for the tendril states, growth numbers and the cocoon's frame.
void write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

constexpr int TENDRIL_SOUNDS = 4;
// Frames before the cocoon moves: 1 after a re-arm, 10 when the party climbs on the lift's first
// growth.
constexpr int SUMMONER_DELAY = 1;
constexpr int SUMMONER_DELAY_CLIMBING = 10;

}  // namespace

// Row n - 2 holds growth n. For example, growth 2 grows tendril 6 and sounds it 50 frames on, so
// growTendril re-arms at 50 + 30 = 80 frames. Growth 1 is the lift and has no row, so it throws
// like any number outside 2-12; goHandler never passes it here.
Scene13Vyhonky::Growth Scene13Vyhonky::growth(int number) {
    // Growths 2 … 12.
    static constexpr std::array<Growth, GROWTHS - 1> table{{{6, 50},
                                                            {10, 35},
                                                            {11, 60},
                                                            {2, 52},
                                                            {4, 55},
                                                            {8, 64},
                                                            {3, 93},
                                                            {7, 79},
                                                            {9, 68},
                                                            {1, 61},
                                                            {5, 73}}};
    if (number < 2 || number > GROWTHS) throw platform::RangeError(cat("no growth ", number));
    return table[size_t(number - 2)];
}

// Rows are tried top down and the first match wins, so their order matters. All poses 0 match row
// one and give the lift. The poses p0 0, p1 2, p2 0, p5 0, p6 2 fail rows 1-9 and give 10. Shoots
// 3 and 4 never affect the result.
int Scene13Vyhonky::chooseGrowth(int p0, int p1, int p2, int p5, int p6) {
    if (p0 == 0 && p1 == 0 && p2 == 0 && p5 != 2) return 1;
    if (p0 != 0 && p6 != 0 && p5 != 0 && p1 != 1) return 2;
    if (p0 != 0 && p5 == 0) return 3;
    if (p0 != 0 && p1 == 1 && p2 == 0) return 4;
    if (p0 != 0 && p1 == 1 && p2 != 0) return 5;
    if (p0 != 0 && p6 == 0) return 6;
    if (p0 == 0 && p1 != 0 && p5 != 2 && p6 != 2) return 7;
    if (p0 == 0 && p5 == 2 && p6 == 2) return 8;
    if (p0 == 0 && p5 == 2) return 9;
    if (p0 == 0 && p1 == 2 && p6 == 2) return 10;
    if (p0 == 0 && p6 == 2) return 11;
    if (p0 == 0 && p1 == 0 && p2 != 0) return 12;
    // Every combination of the three poses matches a row above.
    throw platform::RangeError(cat("no growth for ", p0, p1, p2, p5, p6));
}

// Every growth opens with splash 1 at frame 20; growth 8, for example, plays splashes 1, 3 and 2
// at frames 20, 43 and 59.
std::vector<std::pair<int, int>> Scene13Vyhonky::splashes(int number) {
    switch (number) {
        case 1:
            return {{1, 20}, {2, 27}, {3, 40}, {2, 55}};
        case 2:
            return {{1, 20}};
        case 3:
            return {{1, 20}, {2, 30}};
        case 4:
            return {{1, 20}, {2, 30}, {3, 37}};
        case 5:
            return {{1, 20}, {3, 30}};
        case 6:
            return {{1, 20}, {2, 30}};
        case 7:
            return {{1, 20}, {3, 27}};
        case 8:
            return {{1, 20}, {3, 43}, {2, 59}};
        case 9:
            return {{1, 20}, {2, 27}, {3, 43}};
        case 10:
            return {{1, 20}, {2, 46}};
        case 11:
            return {{1, 20}, {3, 46}};
        case 12:
            return {{1, 20}, {3, 27}, {2, 44}};
        default:
            return {};
    }
}

Scene13Vyhonky::Scene13Vyhonky() = default;

platform::Value& Scene13Vyhonky::record() const {
    return model()->scenes.at(13);
}

std::shared_ptr<MovieClip> Scene13Vyhonky::growthClip(int number) const {
    return clip(cat("vyhonek01_", number));
}

std::shared_ptr<MovieClip> Scene13Vyhonky::tendrilClip(int number) const {
    return clip(cat("slahoun", number));
}

void Scene13Vyhonky::enterSceneHandler() {
    setMovie(sceneClip("vyhonky"));
}

void Scene13Vyhonky::movieSetHandler() {
    // Fresh shoot entities are built on every entry because exitSceneHandler drops them; shoot i
    // gets clip "vyhonek0<i + 2>", from "vyhonek02" to "vyhonek08".
    auto scene = _scene.lock();
    for (int i = 0; i < SHOOTS; ++i) {
        auto shoot = std::make_shared<Scene13VyhonokPohyblivy>();
        vyhonkyPohyblive[size_t(i)] = shoot;
        shoot->movieName = cat("vyhonek0", i + 2);
        shoot->index = i;
        shoot->setScene(scene);
    }
    for (int k = 1; k <= TENDRILS; ++k) {
        auto tendril = tendrilClip(k);
        // A grown tendril (state 1) is parked on its end frame so it shows full grown; the others
        // wait stopped.
        if (record()[cat("slahoun", k, "State")].toInt() == 1)
            tendril->gotoAndStop(TENDRIL_ENDS[size_t(k - 1)]);
        else
            tendril->stop();
    }
    for (int k = 1; k <= TENDRILS; ++k) {
        auto tendril = tendrilClip(k);
        tendril->setMouseChildren(false);
        tendril->setMouseEnabled(false);
    }
    // Every growth is stopped and hidden, and then the lift growth alone is shown again.
    for (int n = 1; n <= GROWTHS; ++n)
        growthClip(n)->stop();
    hideAllVyhonekAnimations();
    growthClip(LIFT_GROWTH)->setVisible(true);
    auto lift = clip("vyhonekVytah");
    // backTo12 is set by the lift's first growth, so later entries show the grown lift on
    // LIFT_SHOWN instead of leaving it stopped.
    if (record()["backTo12"].toBoolean())
        lift->gotoAndStop(LIFT_SHOWN);
    else
        lift->stop();
    disableMouse(lift);
    movieFrameExecute = true;
}

void Scene13Vyhonky::movieFrameHandler(platform::Event* event) {
    // Clips are played elsewhere and stopped here once they reach their end frames, for example
    // growth 1 at 184 and tendril 1 at 71.
    for (int n = 1; n <= GROWTHS; ++n) {
        auto growing = growthClip(n);
        if (growing->currentFrame() == GROWTH_ENDS[size_t(n - 1)]) growing->stop();
    }
    for (int k = 1; k <= TENDRILS; ++k) {
        auto tendril = tendrilClip(k);
        if (tendril->currentFrame() == TENDRIL_ENDS[size_t(k - 1)]) tendril->stop();
    }
    auto lift = clip("vyhonekVytah");
    if (lift->currentFrame() == LIFT_GROWN) lift->stop();
    // Each live shoot's frame logic is run from this handler.
    for (const auto& shoot : vyhonkyPohyblive)
        if (shoot) shoot->movieFrameExecutor();
    Entity::movieFrameHandler(event);
}

void Scene13Vyhonky::addVyhonkyButtons() {
    for (const auto& shoot : vyhonkyPohyblive)
        if (shoot) shoot->addButton();
    // The go button is only shown or hidden here; arming its click is left to addAllButtons and
    // addGoClick.
    if (auto go = findChild("goButton")) go->setVisible(true);
}

void Scene13Vyhonky::removeVyhonkyButtons() {
    for (const auto& shoot : vyhonkyPohyblive)
        if (shoot) shoot->removeButton();
    if (auto go = findChild("goButton")) go->setVisible(false);
}

void Scene13Vyhonky::addAllButtons() {
    addVyhonkyButtons();
    aClick("goButton", &Scene13Vyhonky::goHandler, 1);
}

void Scene13Vyhonky::removeAllButtons() {
    removeVyhonkyButtons();
    rClick("goButton", &Scene13Vyhonky::goHandler, false);
    // Also cancels a pending re-arm, so a growth still under way does not arm the disarmed puzzle
    // again.
    platform::TweenMax::killDelayedCallsTo(platform::callback(this, &Scene13Vyhonky::addGoClick));
}

void Scene13Vyhonky::addGoClick() {
    aClick("goButton", &Scene13Vyhonky::goHandler, 1);
    addVyhonkyButtons();
    sceneAs<Level03Scene13>()->setTravelButtonsAllowed(true);
    // Checked after each re-arm, so the growth that completes the set starts the cocoon one frame
    // after the puzzle is armed again.
    summonerCheck(SUMMONER_DELAY);
}

void Scene13Vyhonky::summonerCheck(int delay) {
    auto& state = record();
    // Acts at most once: svolavacState becomes 1 before the delayed call, so later checks return
    // at this line.
    if (state["vytahState"].toInt() != 1 || state["svolavacState"].toInt() != 0) return;
    for (int k = 1; k <= TENDRILS; ++k)
        if (state[cat("slahoun", k, "State")].toInt() != 1) return;
    state["svolavacState"] = 1;
    delayedCall(delay, &Scene13Vyhonky::bambuleDelayHandler, true);
}

void Scene13Vyhonky::goHandler() {
    // The go click is removed first so a second tap cannot start another growth; addGoClick
    // restores it.
    rClick("goButton", &Scene13Vyhonky::goHandler, false);
    auto& state = record();
    for (int k = 1; k <= TENDRILS; ++k)
        write(cat(k, " : ", state[cat("slahoun", k, "State")].toInt()));
    removeVyhonkyButtons();
    sceneAs<Level03Scene13>()->setTravelButtonsAllowed(false);
    auto pose = [&](int shoot) { return state[Scene13VyhonokPohyblivy::stateKey(shoot)].toInt(); };
    const int number = chooseGrowth(pose(0), pose(1), pose(2), pose(5), pose(6));
    // Growth 1 is the lift; every other number grows a tendril.
    if (number == LIFT_GROWTH)
        growLift();
    else
        growTendril(number);
}

void Scene13Vyhonky::growTendril(int number) {
    const Growth row = growth(number);
    // Only the chosen growth is visible while it plays.
    hideAllVyhonekAnimations();
    auto growing = growthClip(number);
    growing->setVisible(true);
    growing->play();
    playWaterSounds(number);
    // Pads one-digit numbers, so the log reads "v 7" but "v12".
    write(number < 10 ? cat("v ", number) : cat("v", number));
    auto& state = record();
    const std::string key = cat("slahoun", row.tendril, "State");
    // A tendril that has already grown is not replayed and makes no sound, but the re-arm below is
    // still scheduled.
    if (state[key].toInt() == 0) {
        state[key] = 1;
        tendrilClip(row.tendril)->play();
        delayedCall(row.soundDelay, &Scene13Vyhonky::playSlahounSound, true);
    }
    sceneAs<Level03Scene13>()->clicksHandler();
    // The re-arm time follows the tendril's sound: growth 4 (tendril 11, sound at 60) re-arms
    // after 90 frames.
    delayedCall(row.soundDelay + REARM_AFTER_SOUND, &Scene13Vyhonky::addGoClick, true);
}

void Scene13Vyhonky::growLift() {
    hideAllVyhonekAnimations();
    auto growing = growthClip(LIFT_GROWTH);
    growing->setVisible(true);
    growing->play();
    playWaterSounds(LIFT_GROWTH);
    auto scene = sceneAs<Level03Scene13>();
    auto& state = record();
    // Only the lift's first growth changes the record; later ones replay the growth and re-arm
    // after 111 frames.
    if (state["vytahState"].toInt() == 0) {
        scene->setTravelButtonsAllowed(false);
        state["vytahState"] = 1;
        state["backTo12"] = true;
        clip("vyhonekVytah")->play();
        delayedCall(LIFT_SOUND_DELAY, &Scene13Vyhonky::vytahSoundDelayHandler, true);
        // With scene 15's kastanState 1, this branch schedules no re-arm; goUpDelayHandler moves
        // the scene movie on at frame 75. Otherwise the puzzle re-arms at 111 frames and the way
        // to scene 12 opens at 185.
        if (model()->scenes.at(15)["kastanState"].toInt() == 1) {
            delayedCall(GO_UP_DELAY, &Scene13Vyhonky::goUpDelayHandler, true);
        } else {
            delayedCall(LIFT_REARM_DELAY, &Scene13Vyhonky::addGoClick, true);
            delayedCall(OPEN_12_DELAY,
                        platform::callback(scene.get(), &Level03Scene13::allowTo12WithoutKastan), true);
        }
    } else {
        delayedCall(LIFT_REARM_DELAY, &Scene13Vyhonky::addGoClick, true);
    }
    scene->clicksHandler();
}

void Scene13Vyhonky::hideAllVyhonekAnimations() {
    for (int n = 1; n <= GROWTHS; ++n)
        growthClip(n)->setVisible(false);
}

void Scene13Vyhonky::playSlahounSound() {
    // A random() of 0.3 gives int(1.2) + 1 = 2, so "13nespravny_slahoun2" plays.
    const int n = int(platform::Random::random() * TENDRIL_SOUNDS) + 1;
    Level03SoundManager::instance()->playSound(cat("13nespravny_slahoun", n), SOUND_CHANNEL);
}

void Scene13Vyhonky::playWaterSounds(int type) {
    // Each splash is scheduled on its own: growth 3 plays splash 1 at 20 frames and splash 2 at
    // 30.
    for (const auto& [index, delay] : splashes(type))
        playWaterSound(index, delay);
}

void Scene13Vyhonky::playWaterSound(int index, int delay) {
    auto manager = Level03SoundManager::instance();
    const std::string name = cat("13kratsi_vysplouchnuti", index);
    // A zero delay plays at once; every delay in the splash tables is at least 20.
    if (delay == 0) {
        manager->playSound(name, SOUND_CHANNEL);
        return;
    }
    // The splashes outlive the scene, so they belong to the sound manager (and die with it).
    platform::TweenMax::delayedCall(
        delay,
        platform::callback(manager.get(), &core::SoundManager::playSound, name, SOUND_CHANNEL, 0, 0)
            .weakened(),
        true);
}

void Scene13Vyhonky::vytahSoundDelayHandler() {
    Level03SoundManager::instance()->playSound("scene13vyroste_spravny_slahoun", LIFT_SOUND_CHANNEL);
}

void Scene13Vyhonky::goUpDelayHandler() {
    // The climb branch schedules no addGoClick, so the summoner check happens here, with the
    // 10-frame delay.
    summonerCheck(SUMMONER_DELAY_CLIMBING);
    Level03SoundManager::instance()->playSound("scene13skupinka_poprve_vyleze_nahoru", SOUND_CHANNEL);
    auto scene = sceneAs<Level03Scene13>();
    // Jumps the whole scene movie to the first climb from 13 to 12.
    platform::deref(scene->scene(), "scene movie")
        .gotoAndPlay(scene->labels()->frame("13-z-13-do-12-poprve"));
}

void Scene13Vyhonky::bambuleDelayHandler() {
    auto bambule = sceneClip("bambule");
    write(cat("_scene.scene.bambule.currentFrame scene.bambule.currentFrame:", bambule->currentFrame()));
    // The cocoon is started only from frame 1, so a repeated call leaves a moving or finished
    // cocoon alone.
    if (bambule->currentFrame() == 1) bambule->gotoAndPlay(2);
}

void Scene13Vyhonky::exitSceneHandler() {
    movieFrameExecute = false;
    // Also cancels the go button's pending re-arm; the loop below cancels every other delayed call
    // of this entity, and the next statement cancels the scene's opening of the exit.
    removeAllButtons();
    for (auto fn : {&Scene13Vyhonky::playSlahounSound, &Scene13Vyhonky::addGoClick,
                    &Scene13Vyhonky::bambuleDelayHandler, &Scene13Vyhonky::vytahSoundDelayHandler,
                    &Scene13Vyhonky::goUpDelayHandler})
        platform::TweenMax::killDelayedCallsTo(platform::callback(this, fn));
    if (auto scene = std::dynamic_pointer_cast<Level03Scene13>(_scene.lock()))
        platform::TweenMax::killDelayedCallsTo(
            platform::callback(scene.get(), &Level03Scene13::allowTo12WithoutKastan));
    // Each shoot gets its own exit and is then released; movieSetHandler builds new ones on the
    // next entry.
    for (auto& shoot : vyhonkyPohyblive) {
        if (shoot) shoot->exitSceneHandler();
        shoot = nullptr;
    }
}

}  // namespace verdigrove::level03::entities
