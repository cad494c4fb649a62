/*
 * Drags, floats and bursts one balloon whose state sits under `key_` in the house record. A press
 * on `telo` hooks move and end handlers on the global mouse manager. After the first release,
 * enterFrameHandler lifts the balloon until the ceiling test hits, and the frame handler records
 * the burst at BURST_END.
 */
#include "verdigrove/level04/entities/Scene15Balon.h"

#include <cmath>
#include <utility>

#include "platform/tween/TweenMax.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/level04/Level04SoundManager.h"
#include "verdigrove/level04/entities/Scene15Mura.h"
#include "verdigrove/level04/entities/Scene15Vetesnictvi.h"
#include "verdigrove/level04/scenes/Level04Scene15.h"

namespace verdigrove::level04::entities {

using core::MouseManager;

Scene15Balon::Scene15Balon() : Scene15Balon("balon", "15modry_balonek") {}

Scene15Balon::Scene15Balon(std::string key, std::string burstSound)
    : key_(std::move(key)), burstSound_(std::move(burstSound)) {}

Scene15Balon::~Scene15Balon() = default;

// For example, finger (548, 308) maps to (65, 65), 57 from the anchor, so it is kept. Finger (748,
// 208) maps to (197, 0), about 194 away, and is pulled back along the same angle to about (106.6,
// 24.2).
platform::Point Scene15Balon::dragPosition(double fingerX, double fingerY) {
    // Both values are truncated to whole units before the distance test; only points inside the
    // string keep them.
    const int lx = static_cast<int>((fingerX - FINGER_X) * FINGER_SCALE);
    const int ly = static_cast<int>((fingerY - FINGER_Y) * FINGER_SCALE);
    const double dx = lx - ANCHOR_X;
    const double dy = ly - ANCHOR_Y;
    if (std::sqrt(dx * dx + dy * dy) < STRING) return {double(lx), double(ly)};
    const double a = std::atan2(dy, dx);
    return {ANCHOR_X + STRING * std::cos(a), ANCHOR_Y + STRING * std::sin(a)};
}

void Scene15Balon::movieSetHandler() {
    clipRef().stop();
    clip("telo")->stop();
    const int state = record()[key_].toInt();
    if (state == WHOLE) aDown("telo", &Scene15Balon::teloDownHandler);
    if (state == BURST) clipRef().setVisible(false);
    movieFrameExecute = true;
    enterFrameExecute = true;
}

// ---- The drag ----

void Scene15Balon::teloDownHandler() {
    house()->disallowDvere();
    // Any tween still moving the balloon is stopped so it does not fight the finger.
    platform::TweenMax::killTweensOf(movie());
    auto mouse = MouseManager::instance();
    mouse->aMove(platform::callback(this, &Scene15Balon::balonMoveHandler));
    mouse->aEnd(platform::callback(this, &Scene15Balon::balonUpHandler));
    isDragging = true;
    // firstDrag stays true from here on, so a balloon that was never touched does not rise.
    firstDrag = true;
}

void Scene15Balon::balonMoveHandler() {
    const auto at = dragPosition(MouseManager::mMouseX, MouseManager::mMouseY);
    clipRef().setX(at.x);
    clipRef().setY(at.y);
}

void Scene15Balon::balonUpHandler() {
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Scene15Balon::balonMoveHandler));
    mouse->rEnd(platform::callback(this, &Scene15Balon::balonUpHandler));
    house()->allowDvere();
    isDragging = false;
}

void Scene15Balon::enterFrameHandler(platform::Event*) {
    if (!firstDrag || isDragging) return;
    auto& balloon = clipRef();
    const int x = static_cast<int>(balloon.x());
    const int y = static_cast<int>(balloon.y());
    auto ceiling = sceneClip<platform::DisplayObject>("vetesnictvi.hit");
    // The stage point tested is the balloon's truncated position plus (448, 154); a balloon at
    // (10, 50) tests (458, 204). Each frame without a hit raises it one unit.
    if (!MouseManager::hitTestPoint2(ceiling, x + CEILING_X, y + CEILING_Y, true, true)) balloon.setY(y - 1);
}

// ---- The burst ----

void Scene15Balon::pruzinaCheck(int x, int y) {
    // pruzinaHit makes the check fire once per balloon; later calls return at once.
    if (pruzinaHit) return;
    auto& balloon = clipRef();
    // For example, a balloon at (10, 50) and a tip at (30, 60) are both under 25 apart, so the
    // balloon bursts.
    if (std::abs(balloon.x() - x) >= BURST_REACH || std::abs(balloon.y() - y) >= BURST_REACH) return;
    pruzinaHit = true;
    clip("telo")->play();
    // A burst releases the moth only while `mura` is still 0.
    if (record()["mura"].toInt() == 0) {
        if (auto vetesnictvi = shop(); vetesnictvi && vetesnictvi->mura)
            vetesnictvi->mura->triggerMoura(x, y);
    }
    sounds()->playSound(burstSound_, SOUND_CHANNEL, 0, 0);
}

void Scene15Balon::movieFrameHandler(platform::Event* event) {
    auto telo = clip("telo");
    if (telo->currentFrame() == BURST_END) {
        telo->stop();
        record()[key_] = BURST;
        clipRef().setVisible(false);
    }
    Entity::movieFrameHandler(event);
}

void Scene15Balon::exitSceneHandler() {
    rDown("telo");
    MouseManager::instance()->rEnd(platform::callback(this, &Scene15Balon::balonUpHandler));
    if (auto app = core::LevelLoader::instance()->rootApplication) app->setAllowMenu(true);
}

}  // namespace verdigrove::level04::entities
