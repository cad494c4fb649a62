/*
 * Runs the poppy head's bubble game frame by frame. movieSetHandler starts the bed and a silent
 * running loop, hides the eight bubble clips and resets their speeds and states; at the label
 * "stop" init draws the first delay and starts the blower. Each frame enterFrameHandler watches
 * the blow clip (frame 17 fires the next bubble through fukVystrel, frame 28 rewinds it), then
 * pohyb walks the poppy after the finger, vystrel counts down to the next blow, and bubliny moves,
 * bounces, sticks and catches the bubbles. A bubble goes WAITING, FLYING, STUCK, CAUGHT, COUNTED;
 * GONE takes it out of play. The end labels write the result through finish.
 */
#include "verdigrove/level04/entities/Scene07MakoviceBublina.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::entities {

using core::MouseManager;

namespace {

// Clip names in shot order: groups at 0, 1 … 2 and 3 … 5, then "b4" is the chicken's (6) and "b5"
// the villain's (7).
constexpr const char* MAKOVICE_BUBBLES[] = {"b1", "b2_1", "b2_2", "b3_1", "b3_2", "b3_3", "b4", "b5"};
// For a draw r in [0, 1) the first shot comes after int(r × 25 + 15) frames, 15 … 39.
constexpr double MAKOVICE_FIRST_SHOT = 15;
constexpr double MAKOVICE_FIRST_SHOT_SPAN = 25;
constexpr double MAKOVICE_NEXT_SHOT = 20;
constexpr double MAKOVICE_NEXT_SHOT_SPAN = 25;
// Delays after a whole group is caught: one, pair, three.
constexpr int MAKOVICE_AFTER_FIRST = 25;
constexpr int MAKOVICE_AFTER_PAIR = 25;
constexpr int MAKOVICE_AFTER_THREE = 12;
// Set when a blow starts so it cannot restart before its frame 17 fires and fukVystrel sets the
// real delay.
constexpr int MAKOVICE_SHOT_ANIMATION = 1000;
// Turns the finger's stage x into the game clip's frame, whose origin is the stage middle.
constexpr double MAKOVICE_STAGE_MIDDLE = 480;
constexpr double MAKOVICE_WALK_FADE = 0.3;
constexpr double MAKOVICE_RUN_VOLUME = 1.5;
// The bed drops to 0.7 while the poppy runs.
constexpr double MAKOVICE_BED_WALKING = 0.7;
constexpr double MAKOVICE_BOUNCE_FADE = 0.1;
// Indices into the model's scene records: the chicken's and the house's.
constexpr int MAKOVICE_CHICKEN_RECORD = 1;
constexpr int MAKOVICE_HOUSE_RECORD = 7;

}  // namespace

Scene07MakoviceBublina::Scene07MakoviceBublina() : DreamBubble("makoviceBublina", "makovice") {}

void Scene07MakoviceBublina::movieSetHandler() {
    startBed();
    auto manager = sounds();
    manager->playSound("07t_behani_v_bubline", RUN_CHANNEL, Level04SoundManager::ENDLESS, 0);
    manager->setVolume(RUN_CHANNEL, 0);
    clip("makovice")->stop();
    clip("makovice.makoviceKrok")->setVisible(false);
    clip("bublifuk")->stop();
    clip("bublifuk.fuk")->stop();
    for (int i = 0; i < SHOTS; ++i) {
        b[size_t(i)] = clip(MAKOVICE_BUBBLES[i]);
        b[size_t(i)]->setVisible(false);
    }
    velX.fill(0);
    velY.fill(0);
    bState.fill(WAITING);
    bubScale = 1;
    clipRef().play();
    movieFrameExecute = true;
}

void Scene07MakoviceBublina::init() {
    enterFrameExecute = true;
    vystrelCounter = int(platform::Random::random() * MAKOVICE_FIRST_SHOT_SPAN + MAKOVICE_FIRST_SHOT);
    state = 0;
    kureFade = 1;
    // The blower moves, but its blow clip waits for vystrel.
    clip("bublifuk")->play();
    clip("bublifuk.fuk")->stop();
}

// Win and loss only jump the timeline while it stands at "stop", so once one outcome plays the
// other cannot start too.
bool Scene07MakoviceBublina::standsAtStop() const {
    return currentFrame() == labelFrame("stop");
}

void Scene07MakoviceBublina::enterFrameHandler(platform::Event*) {
    // The blow clip may be missing; then nothing is fired this frame.
    if (auto fuk = findClip("bublifuk.fuk")) {
        if (fuk->currentFrame() == BLOW_LAST_FRAME) {
            fuk->gotoAndStop(1);
        } else if (fuk->currentFrame() == BLOW_SHOT_FRAME) {
            fukVystrel();
        }
    }
    pohyb();
    vystrel();
    bubliny();
}

void Scene07MakoviceBublina::pohyb() {
    auto& poppy = *clip("makovice");
    auto& bubble = *clip("makovice.bublina");
    const double target = MouseManager::mMouseX - MAKOVICE_STAGE_MIDDLE;
    // A bigger bubble walks slower: at scale 1.25 the step is 16 / 1.25 = 12.8.
    const double step = WALK_STEP / bubble.scaleX();
    const double half = bubble.width() * 0.5;
    bool walking = true;
    // Walks only when the finger is more than 20 away and the poppy's bubble still fits in ±440; a
    // bubble 200 wide stops at ±340.
    if (poppy.x() + WALK_DEAD_ZONE < target && poppy.x() < WALK_BAND - half) {
        poppy.setX(poppy.x() + step);
    } else if (target < poppy.x() - WALK_DEAD_ZONE && half - WALK_BAND < poppy.x()) {
        poppy.setX(poppy.x() - step);
    } else {
        walking = false;
    }
    clip("makovice.makoviceKrok")->setVisible(walking);
    clip("makovice.makovice")->setVisible(!walking);
    auto manager = sounds();
    manager->fadeTo(MAKOVICE_WALK_FADE, RUN_CHANNEL, walking ? MAKOVICE_RUN_VOLUME : 0, 0);
    manager->fadeTo(MAKOVICE_WALK_FADE, BED_CHANNEL, walking ? MAKOVICE_BED_WALKING : 1, 0);
}

void Scene07MakoviceBublina::vystrel() {
    // The counter falls each frame; below zero the blow plays.
    if (--vystrelCounter < 0) {
        vystrelCounter = MAKOVICE_SHOT_ANIMATION;
        clip("bublifuk.fuk")->play();
    }
    // A group's last catch sets the delay to the next group; COUNTED keeps that from happening
    // again every frame.
    if (bState[0] == CAUGHT) {
        vystrelCounter = MAKOVICE_AFTER_FIRST;
        bState[0] = COUNTED;
    }
    if (bState[1] == CAUGHT && bState[2] == CAUGHT) {
        vystrelCounter = MAKOVICE_AFTER_PAIR;
        bState[1] = bState[2] = COUNTED;
    }
    if (bState[3] == CAUGHT && bState[4] == CAUGHT && bState[5] == CAUGHT) {
        vystrelCounter = MAKOVICE_AFTER_THREE;
        bState[3] = bState[4] = bState[5] = COUNTED;
    }
}

void Scene07MakoviceBublina::fukVystrel() {
    auto& blower = *clip("bublifuk");
    // The bubble leaves 70 from the blower along its pointing (rotation + 90) and flies 10 per
    // frame that way; at rotation 0 it starts straight below and falls.
    const double a = (clip("bublifuk.fuk")->rotation() + 90) * SHOT_RADIANS;
    const double x = std::trunc(blower.x() + std::cos(a) * SHOT_REACH);
    const double y = std::trunc(blower.y() + std::sin(a) * SHOT_REACH);
    // With the chicken record at GONE, the chicken's shot is skipped and the villain's fires in
    // its place.
    if (state == CHICKEN &&
        model()->scenes.at(MAKOVICE_CHICKEN_RECORD)["kure14"].toInt() == Level04Model::GONE)
        state = VILLAIN;
    // After the eighth there is no bubble left to shoot.
    if (state >= SHOTS) return;
    // A bubble already out of play (the villain's once a win has started) stays out.
    if (bState[size_t(state)] == GONE) {
        // The skipped bubble also ends the blowing, as there is nothing to wait for.
        vystrelCounter = NEVER;
        ++state;
        return;
    }
    auto& bubble = *b[size_t(state)];
    bubble.setVisible(true);
    bubble.setX(x);
    bubble.setY(y);
    bState[size_t(state)] = FLYING;
    velX[size_t(state)] = std::cos(a) * SHOT_SPEED;
    velY[size_t(state)] = std::sin(a) * SHOT_SPEED;
    // The last bubble of each group and the villain wait for a catch; the others follow after 20 …
    // 44 frames.
    if (state == 0 || state == 2 || state == 5 || state == VILLAIN) {
        vystrelCounter = NEVER;
    } else {
        vystrelCounter = int(platform::Random::random() * MAKOVICE_NEXT_SHOT_SPAN + MAKOVICE_NEXT_SHOT);
    }
    ++state;
}

void Scene07MakoviceBublina::bubliny() {
    auto& poppy = *clip("makovice");
    auto& skin = *clip("makovice.bublina");
    auto manager = sounds();
    // Centre of the poppy's bubble in the game clip.
    const double px = poppy.x() + skin.x();
    const double py = poppy.y() + skin.y();
    const auto reach = [&](const platform::MovieClip& bubble) {
        return skin.width() * 0.5 + bubble.width() * 0.5;
    };
    const auto distance = [&](const platform::MovieClip& bubble) {
        const double dx = (poppy.x() - bubble.x()) + skin.x();
        const double dy = (poppy.y() - bubble.y()) + skin.y();
        // Distance between centres, truncated.
        return double(int(std::sqrt(dx * dx + dy * dy)));
    };
    for (int i = 0; i < SHOTS; ++i) {
        auto& bubble = *b[size_t(i)];
        const size_t k = size_t(i);
        if (bState[k] == FLYING) {
            bubble.setX(bubble.x() + velX[k]);
            bubble.setY(bubble.y() + velY[k]);
            // Walls at ±419 and ±239 flip the speed; a side bounce pans against the new direction,
            // a top or bottom bounce by x / 480.
            if (bubble.x() > WALL_X || bubble.x() < -WALL_X) {
                velX[k] = -velX[k];
                manager->playSound("07t_odrazeni_bubliny", BOUNCE_CHANNEL, 0, 0);
                manager->fadeTo(MAKOVICE_BOUNCE_FADE, BOUNCE_CHANNEL, 1, velX[k] > 0 ? -1 : 1);
            }
            if (bubble.y() > WALL_Y || bubble.y() < -WALL_Y) {
                velY[k] = -velY[k];
                manager->playSound("07t_odrazeni_bubliny", BOUNCE_CHANNEL, 0, 0);
                manager->fadeTo(MAKOVICE_BOUNCE_FADE, BOUNCE_CHANNEL, 1, bubble.x() / MAKOVICE_STAGE_MIDDLE);
            }
            if (distance(bubble) < reach(bubble)) {
                // The villain glides to (0, −80) in 4 frames; the chicken's bubble is taken out of
                // play and shrinks away.
                if (i == VILLAIN) {
                    tweenTo(b[k], VILLAIN_GLIDE_FRAMES,
                            platform::TweenVars().x(0).y(VILLAIN_REST_Y).useFrames());
                    bState[k] = COUNTED;
                    if (standsAtStop()) {
                        clipRef().gotoAndPlay(labelFrame("neuspech"));
                        manager->playSound("07makovice_sezrat_zlo", EATEN_CHANNEL, 0, 0);
                        manager->playSound("07t_zloun", VILLAIN_CHANNEL, 0, 0);
                    }
                    bState[CHICKEN] = GONE;
                    tweenTo(b[CHICKEN], VANISH_TIME, platform::TweenVars().scaleX(0).scaleY(0));
                } else {
                    // The chicken's bubble sticks like a plain one, and each stuck bubble grows
                    // the poppy's by 0.25 and lifts it: the first gives scale 1.25 at y 0.25 × −33
                    // = −8.25.
                    bState[k] = STUCK;
                    bubScale += GROW;
                    tweenTo(clip("makovice.bublina"), GROW_TIME,
                            platform::TweenVars()
                                .y((bubScale - 1) * GROW_LIFT)
                                .scaleX(bubScale)
                                .scaleY(bubScale));
                    manager->playSound("07t_splasknuti_bubliny", STICK_CHANNEL, 0, 0);
                }
            }
        } else if (bState[k] == STUCK) {
            // A stuck bubble keeps its angle on the poppy's skin and shrinks by 0.1 per frame; the
            // reach uses its own shrinking width, so it sinks inward as it goes.
            const double ang =
                std::atan2(bubble.y() - poppy.y() - skin.y(), bubble.x() - poppy.x() - skin.x());
            bubble.setScaleX(bubble.scaleX() - SHRINK);
            bubble.setScaleY(bubble.scaleY() - SHRINK);
            bubble.setX(px + std::cos(ang) * reach(bubble));
            bubble.setY(py + std::sin(ang) * reach(bubble));
            // The chicken is counter-scaled to keep its size; at skin scale 0.2 only the skin
            // vanishes and the chicken counts as caught.
            if (i == CHICKEN) {
                auto& kure = *clip("b4.kure");
                kure.setScaleX(1 / bubble.scaleX());
                kure.setScaleY(1 / bubble.scaleY());
                if (bubble.scaleY() <= SKIN_GONE) {
                    bState[k] = CAUGHT;
                    clip("b4.bublina")->setVisible(false);
                }
            }
            if (bubble.scaleY() <= 0) {
                bState[k] = CAUGHT;
                bubble.setVisible(false);
            }
        } else if (i == CHICKEN && (bState[k] == CAUGHT || bState[k] == COUNTED)) {
            const double ang =
                std::atan2(bubble.y() - poppy.y() - skin.y(), bubble.x() - poppy.x() - skin.x());
            // The win is only checked while kureFade is still 1, the first frame after the catch.
            if (kureFade == 1 && bState[k] == CAUGHT && standsAtStop()) {
                bState[k] = COUNTED;
                clipRef().gotoAndPlay(labelFrame("vyhra"));
                // The villain's bubble goes out of play so it cannot end the won game.
                bState[VILLAIN] = GONE;
                tweenTo(b[VILLAIN], VANISH_TIME, platform::TweenVars().scaleX(0).scaleY(0));
            }
            kureFade = std::max(kureFade - KURE_FADE_STEP, KURE_FADE_MIN);
            bubble.setX(px + kureFade * (std::cos(ang) * reach(bubble)));
            bubble.setY(py + kureFade * (std::sin(ang) * reach(bubble)));
        }
    }
}

void Scene07MakoviceBublina::finish(int result) {
    // Result 2 for won, 1 for lost, into the house's record.
    model()->scenes.at(MAKOVICE_HOUSE_RECORD)["makovice"] = result;
    endGame();
}

void Scene07MakoviceBublina::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("stop")) {
            clipRef().stop();
            init();
        } else if (atLabel("neuspechend")) {
            finish(LOST);
        } else if (atLabel("vyhraend")) {
            finish(WON);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene07MakoviceBublina::exitSceneHandler() {
    DreamBubble::exitSceneHandler();
    // The running loop is endless, so it is faded out here.
    sounds()->fadeOutMusic(EXIT_FADE, RUN_CHANNEL, true);
}

}  // namespace verdigrove::level04::entities
