/*
 * Drives the pile of sheep in scene 19 and the kastan under it. A first visit plays the burial
 * animation and later visits jump to "in"; reaching "in" binds the sheep, shows only those whose
 * record flag is set and arms touch on them. Each frame, a held sheep is judged by the finger's
 * vertical velocity. A flick in the hop range bounces it, and one below THROW_BELOW throws it out
 * unless a sheep lying on it is still in the pile; in that case it hops and its shakers shake.
 * Thrown sheep fall under gravity until past GONE_Y, and the parallel per-sheep vectors,
 * isDragging and the record carry this state.
 */
#include "verdigrove/level03/entities/Scene19Ovce.h"

#include <algorithm>
#include <charconv>

#include "pellvar/utils/Console.h"
#include "platform/core/Function.h"
#include "platform/tween/Sine.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level03/Level03.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/scenes/Level03Scene19.h"

namespace verdigrove::level03::entities {

using platform::cat;
using platform::TweenMax;
using platform::TweenVars;

namespace {

std::shared_ptr<Level03SoundManager> pileSounds() {
    return Level03SoundManager::instance();
}

// Index 0 names clip "o1"; sheepIndex is the inverse.
std::string sheepName(int index) {
    return cat("o", index + 1);
}

// Which sheep lie on which: per sheep, its blockers and the sheep that shake when it is tugged.
struct SheepRow19 {
    std::vector<int> blockers;
    std::vector<int> shakers;
};

// Indexed by sheep index. In row 7, sheep 1 and 8 block it, and tugging it while either is in
// shakes sheep 0, 1, 2, 3 and 8. Rows 0 and 6 have no blockers, so those sheep are always free.
const std::vector<SheepRow19>& pileRows() {
    static const std::vector<SheepRow19> rows{
        {{}, {}},                      // 0
        {{2}, {2}},                    // 1
        {{3}, {3}},                    // 2
        {{0}, {0}},                    // 3
        {{0}, {0}},                    // 4
        {{4}, {4}},                    // 5
        {{}, {}},                      // 6
        {{1, 8}, {0, 1, 2, 3, 8}},     // 7
        {{2, 3}, {0, 2, 3}},           // 8
        {{4, 5}, {0, 3, 4, 5}},        // 9
        {{11}, {5, 6, 11}},            // 10
        {{5, 6}, {5, 6}},              // 11
        {{8, 9}, {0, 3, 4, 5, 8, 9}},  // 12
    };
    return rows;
}

}  // namespace

Scene19Ovce::Scene19Ovce() = default;
Scene19Ovce::~Scene19Ovce() = default;

Scene19Ovce::Flick Scene19Ovce::flickOf(double vy) {
    // A hop needs vy strictly inside (HOP_TO, HOP_FROM), and a throw needs vy below THROW_BELOW;
    // the frame handler tests each on its own.
    return {vy > HOP_TO && vy < HOP_FROM, vy < THROW_BELOW};
}

int Scene19Ovce::sheepIndex(const std::string& name) {
    // "o7" gives 6; "o07", "o", "ox" and "kastanButton" give -1.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'o' || name[1] == '0') return -1;
    int number = 0;
    const char* end = name.data() + name.size();
    auto [rest, error] = std::from_chars(name.data() + 1, end, number);
    // from_chars must consume the whole rest, so "o1x" fails; numbers past SHEEP also give -1.
    if (error != std::errc{} || rest != end || number < 1 || number > SHEEP) return -1;
    return number - 1;
}

const std::vector<int>& Scene19Ovce::blockersOf(int index) {
    return pileRows().at(size_t(index)).blockers;
}

const std::vector<int>& Scene19Ovce::shakersOf(int index) {
    return pileRows().at(size_t(index)).shakers;
}

std::shared_ptr<scenes::Level03Scene19> Scene19Ovce::meadow() const {
    return sceneAs<scenes::Level03Scene19>();
}

platform::Value& Scene19Ovce::record() const {
    return model()->scenes.at(19);
}

void Scene19Ovce::enterSceneHandler() {
    setMovie(sceneClip("ovce"));
}

void Scene19Ovce::movieSetHandler() {
    removeButtons();
    // A visited scene skips the burial animation; the "in" label's frame pass then runs enter().
    if (record()["visited"].toBoolean()) {
        standAt("in");
    } else {
        // The flock buries the child.
        clipRef().play();
        pileSounds()->playSound("scene19animace_zasypani_ditete", BURY_CHANNEL, 0, 0);
        pileSounds()->setVolume(BURY_CHANNEL, BURY_VOLUME);
    }
    bindSheep();
    for (const auto& sheep : ovce)
        sheep->setVisible(false);
    clip<platform::DisplayObject>("kastan")->setVisible(false);
    movieFrameExecute = true;
}

void Scene19Ovce::bindSheep() {
    // Cleared first, because set-up and enter() both call this and each vector must hold one entry
    // per sheep.
    ovce.clear();
    ovceStartY.clear();
    ovce.reserve(SHEEP);
    for (int i = 0; i < SHEEP; ++i) {
        auto sheep = clip(sheepName(i));
        sheep->stop();
        // The touch names the sheep, not a part of its art.
        sheep->setMouseChildren(false);
        ovce.push_back(sheep);
        // The y at binding is the rest line that hop and shake return to.
        ovceStartY.push_back(sheep->y());
    }
    ovceVelocityX.assign(SHEEP, 0);
    ovceVelocityY.assign(SHEEP, 0);
    ovceRotation.assign(SHEEP, 0);
    ovceJustMoved.assign(SHEEP, IN_PILE);
}

void Scene19Ovce::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("in")) {
            enter();
            frameCheck = false;
        } else if (atLabel("kastanOut")) {
            clip<platform::DisplayObject>("kastan")->setVisible(false);
        } else if (atLabel("animationEnd")) {
            clipRef().stop();
            auto scene = meadow();
            scene->allowTravel = true;
            scene->fEnter();
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene19Ovce::enter() {
    clipRef().stop();
    auto kastan = clip<platform::DisplayObject>("kastan");
    if (record()["kastanState"].toInt() == 1) {
        kastan->setVisible(false);
    } else {
        kastan->setVisible(true);
        // The kastan's click is armed only when the child sheep's record flag is not set.
        if (!record()[cat("ovce", CHILD_SHEEP)].toBoolean()) armChild();
    }
    bindSheep();
    for (int i = 0; i < SHEEP; ++i) {
        if (record()[cat("ovce", i)].toBoolean()) {
            ovce[size_t(i)]->setVisible(true);
        } else {
            // Thrown sheep are parked at GONE_Y and marked GONE, so the flying loop skips them and
            // checkOnTop treats them as not blocking.
            ovce[size_t(i)]->setY(GONE_Y);
            ovce[size_t(i)]->setVisible(false);
            ovceJustMoved[size_t(i)] = GONE;
        }
    }
    addListenersOnSheep();
    enterFrameExecute = true;
}

void Scene19Ovce::addListenersOnSheep() {
    auto mouse = core::MouseManager::instance();
    for (const auto& sheep : ovce) {
        // Once each, also when the pile is made ready again.
        mouse->rDown(sheep);
        mouse->aDown(sheep, platform::callback(this, &Scene19Ovce::ovceMouseDownHandler), 1);
    }
}

void Scene19Ovce::armChild() {
    aClick("kastanButton", &Scene19Ovce::kastanButtonHandler, 1);
}

void Scene19Ovce::addButtons() {
    if (auto button = findClip<platform::DisplayObject>("kastanButton")) button->setVisible(true);
}

void Scene19Ovce::removeButtons() {
    if (auto button = findClip<platform::DisplayObject>("kastanButton")) button->setVisible(false);
}

void Scene19Ovce::ovceMouseDownHandler() {
    // With setMouseChildren(false), the touched name is the sheep's own "oN", never a part of its
    // art.
    const int index = sheepIndex(core::MouseManager::name);
    // Only a sheep of the pile is taken.
    if (index < 0) return;
    meadow()->setTravelButtonsAllowed(false);
    isDragging = index;
    auto mouse = core::MouseManager::instance();
    mouse->aEnd(platform::callback(this, &Scene19Ovce::mouseUpHandler));
    // Its down listener is dropped while it is held, so a second touch cannot start another drag.
    mouse->rDown(ovce[size_t(index)]);
    pellvar::utils::Console::getInstance()->write(cat("isDragging:", index));
}

void Scene19Ovce::mouseUpHandler() {
    auto mouse = core::MouseManager::instance();
    mouse->rEnd(platform::callback(this, &Scene19Ovce::mouseUpHandler));
    // After a throw, isDragging is already -1 and the thrown sheep stays without a down listener.
    if (isDragging == -1) return;
    meadow()->setTravelButtonsAllowed(true);
    mouse->aDown(ovce[size_t(isDragging)], platform::callback(this, &Scene19Ovce::ovceMouseDownHandler), 1);
    isDragging = -1;
}

std::vector<int> Scene19Ovce::checkOnTop() const {
    if (isDragging < 0 || isDragging >= SHEEP || ovceJustMoved.size() != size_t(SHEEP)) return {};
    for (int blocker : blockersOf(isDragging)) {
        // One blocker still IN_PILE is enough; FLYING or GONE blockers no longer hold it.
        if (ovceJustMoved[size_t(blocker)] == IN_PILE) return shakersOf(isDragging);
    }
    return {};
}

void Scene19Ovce::enterFrameHandler(platform::Event*) {
    if (isDragging != -1) {
        const double vy = core::MouseManager::mVelY;
        const Flick flick = flickOf(vy);
        if (flick.hop) {
            const auto shaking = checkOnTop();
            hop(isDragging, HOP_VOLUME);
            for (int other : shaking)
                shake(other);
        }
        if (flick.throwIfFree) {
            const auto shaking = checkOnTop();
            // A free sheep is thrown; a blocked one hops instead and shakes those lying on it.
            if (shaking.empty()) {
                throwOut(vy);
            } else {
                hop(isDragging, HOP_VOLUME);
                for (int other : shaking)
                    shake(other);
            }
        }
    }
    for (size_t i = 0; i < ovce.size(); ++i) {
        // Only FLYING sheep move: each frame adds their velocity, and GRAVITY adds to vy, so a
        // throw rises, slows and falls.
        if (ovceJustMoved[i] != FLYING) continue;
        auto& sheep = ovce[i];
        // A hop or shake still running is cut, so its tween cannot pull the sheep back.
        if (TweenMax::isTweening(sheep)) TweenMax::killTweensOf(sheep);
        sheep->setX(sheep->x() + ovceVelocityX[i]);
        sheep->setY(sheep->y() + ovceVelocityY[i]);
        sheep->setRotation(sheep->rotation() + ovceRotation[i]);
        ovceVelocityY[i] += GRAVITY;
        if (sheep->y() > GONE_Y) {
            ovceJustMoved[i] = GONE;
            sheep->setVisible(false);
        }
    }
}

void Scene19Ovce::hop(int index, double volume) {
    auto& sheep = ovce[size_t(index)];
    // A sheep that is still tweening ignores further hops, so repeated flicks do not stack tweens.
    if (TweenMax::isTweening(sheep)) return;
    const double rest = ovceStartY[size_t(index)];
    tweenTo(sheep, HOP_TIME, TweenVars().y(rest - HOP_HEIGHT).ease(platform::Sine::easeOut));
    tweenTo(sheep, HOP_TIME, TweenVars().y(rest).delay(HOP_RETURN_DELAY).ease(platform::Sine::easeIn));
    bleat(volume);
}

void Scene19Ovce::shake(int index) {
    auto& sheep = ovce[size_t(index)];
    if (TweenMax::isTweening(sheep)) return;
    const double r = platform::Random::random();
    // One draw sets both: r 0.4 gives 0.12 s and a turn of 0.4 × SHAKE_TURN; the lift is a
    // separate draw of 10 to 15 units.
    const double time = r * 0.05 + 0.1;
    const double angle = sheep->rotation() + r * SHAKE_TURN;
    const double rest = ovceStartY[size_t(index)];
    const double lift = platform::Random::random() * 5 + 10;
    tweenTo(sheep, time, TweenVars().shortRotation(angle).y(rest - lift).ease(platform::Sine::easeOut));
    tweenTo(sheep, time, TweenVars().shortRotation(angle).y(rest).delay(time).ease(platform::Sine::easeIn));
}

void Scene19Ovce::bleat(double volume) {
    // k 0-2 picks bleat 1-3, each on its own channel, and the volume is set on that channel after
    // play.
    const int k = int(platform::Random::random() * 3);
    auto manager = pileSounds();
    manager->playSound(cat("scene19beceni", k + 1), FIRST_BLEAT_CHANNEL + k, 0, 0);
    manager->setVolume(FIRST_BLEAT_CHANNEL + k, volume);
}

void Scene19Ovce::throwOut(double vy) {
    const int index = isDragging;
    const auto i = size_t(index);
    // Sideways speed is clamped to ±MAX_SIDEWAYS. Vertical speed is clamped to the throw range and
    // halved, and its integer part is the spin per frame: vy -30 inside the range gives -15 units
    // and -15 degrees a frame.
    ovceVelocityX[i] = std::clamp(core::MouseManager::mVelX, -MAX_SIDEWAYS, MAX_SIDEWAYS);
    ovceVelocityY[i] = std::clamp(vy, FASTEST_THROW, SLOWEST_THROW) / 2;
    ovceRotation[i] = int(ovceVelocityY[i]);
    auto mouse = core::MouseManager::instance();
    // Both listeners go, so the thrown sheep can never be grabbed again.
    mouse->rEnd(platform::callback(this, &Scene19Ovce::mouseUpHandler));
    mouse->rDown(ovce[i]);
    ovceJustMoved[i] = FLYING;
    ovce[i]->play();
    // Cleared in the record before the check, so the last sheep thrown awards the card.
    record()[cat("ovce", index)] = false;
    checkAllOvceOut();
    meadow()->setTravelButtonsAllowed(true);
    // The kastan becomes clickable once the child sheep has left the pile and the kastan is not
    // yet taken.
    if (ovceJustMoved[CHILD_SHEEP] != IN_PILE && record()["kastanState"].toInt() != 1) armChild();
    isDragging = -1;
    bleat(THROW_VOLUME);
    pileSounds()->playSound("scene19vytahujeme_ovci", THROW_CHANNEL, 0, 0);
}

void Scene19Ovce::checkAllOvceOut() {
    for (int i = 0; i < SHEEP; ++i) {
        if (record()[cat("ovce", i)].toBoolean()) return;
    }
    awardCard("ovce");
}

void Scene19Ovce::kastanButtonHandler() {
    rClick("kastanButton", platform::Callback{}, false);
    clipRef().play();
    record()["kastanState"] = 1;
    auto scene = meadow();
    auto level = platform::as<Level03>(scene->level(), "level");
    level->animateObjectives("kastan", COUNTER_DELAY, Level03::OPEN_AND_CLOSE);
    auto manager = pileSounds();
    // Channels 0 to SILENCED_CHANNELS - 1 fade out under the celebration music.
    for (int channel = 0; channel < SILENCED_CHANNELS; ++channel)
        manager->fadeOutMusic(0.5, channel, true);
    manager->oslavaMusic = true;
    manager->playMusic("oslavna2", CELEBRATION_CHANNEL, 0, 0);
    manager->playSound("juu2", CHEER_CHANNEL, 0, 0);
    scene->setTravelButtonsAllowed(false);
    scene->gotoF("radost", true);
    scene->allowTravel = false;
    // On the level: the music must come back also when the party has left the scene by then.
    level->scheduleKillDelayedSounds(CELEBRATION_SECONDS);
}

void Scene19Ovce::exitSceneHandler() {
    rClick("kastanButton", platform::Callback{}, false);
    core::MouseManager::instance()->rEnd(platform::callback(this, &Scene19Ovce::mouseUpHandler));
    pileSounds()->fadeOutMusic(0.5, BURY_CHANNEL, true);
    // The scene is held weakly; travel buttons come back only if it still exists.
    if (auto scene = _scene.lock()) scene->setTravelButtonsAllowed(true);
}

}  // namespace verdigrove::level03::entities
