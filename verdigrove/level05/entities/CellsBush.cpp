/*
 * Drives one bush clip from its `Rules`, keeping its position as a key in the scene's model record
 * so it survives leaving the scene. `movieSetHandler` restores the clip from that key. A tap asks
 * `decide` for the row that fits the current position, and `applyMove` writes the key and sets the
 * clip going. On each stepped frame, `movieFrameHandler` spots rests, which write the key, give
 * the button back and offer the hops. It also spots back labels and tweens the clip back to its
 * start.
 */
#include "verdigrove/level05/entities/CellsBush.h"

#include <utility>

#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05CellsMaze.h"

namespace verdigrove::level05::entities {

CellsBush::CellsBush(Rules rules) : rules_(std::move(rules)) {}

CellsBush::~CellsBush() = default;

std::shared_ptr<Level05SoundManager> CellsBush::sounds() {
    return Level05SoundManager::instance();
}

std::shared_ptr<scenes::Level05CellsMaze> CellsBush::maze() const {
    return sceneAs<scenes::Level05CellsMaze>();
}

double CellsBush::value(const std::string& key) const {
    // "exitId" lives in record 0, shared by the maze; every other key is read from this bush's
    // record.
    if (key == "exitId") return model()->scenes.at(0)["exitId"].toNumber();
    return model()->scenes.at(size_t(rules_.record))[key].toNumber();
}

void CellsBush::writeKey(int value) {
    // NO_KEY and rules without a key leave the record untouched.
    if (value == NO_KEY || rules_.key.empty()) return;
    model()->scenes.at(size_t(rules_.record))[rules_.key] = value;
}

void CellsBush::enterSceneHandler() {
    // With no clip name the movie is not set here.
    if (!rules_.clip.empty()) setMovie(sceneClip(rules_.clip));
}

void CellsBush::movieSetHandler() {
    const double key = value(rules_.key);
    // Key 0 means resting on frame 1 with the button live; key k stops on the k-th stop label,
    // e.g. 2 on `stops[1]`; no button is added here for a nonzero key.
    if (key == 0) {
        clipRef().stop();
        aClick("button", &CellsBush::buttonHandler, 1);
    } else {
        for (size_t k = 1; k <= rules_.stops.size(); ++k) {
            if (key == double(k)) clipRef().gotoAndStop(labelFrame(rules_.stops[k - 1]));
        }
    }
    movieFrameExecute = true;
}

int CellsBush::position() const {
    if (!_movie) return OTHER;
    const int frame = currentFrame();
    if (frame == 1) return 0;
    for (size_t k = 0; k < rules_.stops.size(); ++k) {
        if (frame == labelFrame(rules_.stops[k])) return int(k) + 1;
    }
    return OTHER;
}

const CellsBush::Move* CellsBush::decide() const {
    const int at = position();
    const auto lookup = [this](const std::string& key) { return value(key); };
    // Rows are tried in order and the first whose `from` holds the position and whose condition
    // holds wins.
    for (const auto& move : rules_.moves) {
        bool from = false;
        for (int f : move.from)
            from = from || f == at;
        if (from && move.when.holds(lookup)) return &move;
    }
    return nullptr;
}

void CellsBush::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (currentFrame() == 1) {
            restAtStart();
        } else if (atLabel("gotoStart")) {
            // A "gotoStart" label puts the clip back on frame 1.
            standAt(1);
        } else {
            bool rested = false;
            // Only the first stop label matching this frame rests the bush, as position k + 1.
            for (size_t k = 0; k < rules_.stops.size() && !rested; ++k) {
                if (!atLabel(rules_.stops[k])) continue;
                rest(int(k) + 1);
                rested = true;
            }
            for (const auto& back : rules_.backs) {
                // A back row applies only when no rest happened this frame and the key still
                // equals the row's key; the first such row wins.
                if (rested || !atLabel(back.label) || value(rules_.key) != back.key) continue;
                const int target = back.target.empty() ? 1 : labelFrame(back.target);
                // Tweens the frame itself over 15 frames, e.g. from a back label to frame 1 when
                // the target is empty.
                tweenTo(movie(), SPRING_FRAMES, platform::TweenVars().frame(target).useFrames(true));
                break;
            }
        }
    }
    // The base handler runs on every frame, stepped or not.
    core::entities::Entity::movieFrameHandler(event);
}

void CellsBush::restAtStart() {
    rest(0);
    frameCheck = false;
}

// The key is written only after the clip stops, and the button and hops come back only after that.
void CellsBush::rest(int key) {
    clipRef().stop();
    isPlaying = false;
    writeKey(key);
    addButton();
    cellsOn();
}

void CellsBush::cellsOn() {
    if (!rules_.leadsCells) return;
    if (auto scene = maze()) scene->addBunkyButtons();
}

void CellsBush::cellsOff() {
    if (!rules_.leadsCells) return;
    if (auto scene = maze()) scene->removeBunkyButtons();
}

void CellsBush::addButton() {
    aClick("button", &CellsBush::buttonHandler, 1);
    // Fades channel 6, the movement sound's channel, as the bush comes to rest.
    sounds()->fadeOutMusic(MOVE_FADE, MOVE_CHANNEL, true);
}

void CellsBush::removeButton() {
    rClick("button", &CellsBush::buttonHandler, false);
}

void CellsBush::exitSceneHandler() {
    movieFrameExecute = false;
    removeButton();
}

void CellsBush::show() {
    if (_movie) _movie->setVisible(true);
}

void CellsBush::hide() {
    if (_movie) _movie->setVisible(false);
}

void CellsBush::tapStart(bool playing) {
    removeButton();
    cellsOff();
    // Tweens are killed only under `AtRest` and only when the clip sits on a rest.
    if (rules_.kill == Kill::AtRest && position() != OTHER) platform::TweenMax::killTweensOf(movie());
    if (playing) isPlaying = true;
    sounds()->playSound(TAP_SOUND, rules_.tapChannel, 0, 0);
}

void CellsBush::buttonHandler() {
    // The move is chosen before the tap steps run; with no row the button and hops are still
    // withdrawn and the tap sound plays.
    const Move* move = decide();
    tapStart();
    if (move) applyMove(*move);
}

void CellsBush::applyMove(const Move& move) {
    const Move row = move;
    writeKey(row.key);
    // A frame number takes precedence over a label; with neither the clip plays on from where it
    // stands.
    if (row.jump.frame > 0) {
        clipRef().gotoAndPlay(row.jump.frame);
    } else if (!row.jump.after.empty()) {
        // Starts one frame after the label, so the label frame itself is not replayed.
        clipRef().gotoAndPlay(labelFrame(row.jump.after) + 1);
    } else {
        clipRef().play();
    }
    if (row.effect != 0) effect(row.effect);
    // Blocked rows and rows with sound 0 schedule no movement sound.
    if (!row.blocked && row.sound > 0) scheduleMoveSound(row.sound);
}

void CellsBush::scheduleMoveSound(int frames) {
    delayedCall(frames, &CellsBush::playMoveSound, true);
}

void CellsBush::playMoveSound() {
    sounds()->playSound(MOVE_SOUND, MOVE_CHANNEL);
}

}  // namespace verdigrove::level05::entities
