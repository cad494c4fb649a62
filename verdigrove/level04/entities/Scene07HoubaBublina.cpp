/*
 * Runs the mushroom-bubble game: `movieSetHandler` gathers the bubble clips and schedules `init`,
 * which builds a physics world of two tilted static planks, `BUBBLES` circles with random sizes
 * and drop points, and a circular mushroom. Until `init` runs, `space` is null and the frame
 * handler does nothing; afterwards each frame steps the world and copies each body's position onto
 * its clip. Tapping a bubble plays it and takes its body out of the world. Once the mushroom's
 * clip passes `FINALE_Y`, the finale plays, and its end label ends the game.
 */
#include "verdigrove/level04/entities/Scene07HoubaBublina.h"

#include <string>

#include "platform/utils/Random.h"
#include "verdigrove/core/MouseManager.h"

namespace verdigrove::level04::entities {

namespace {

constexpr double HOUBA_DEGREES = 57.29577951308232;

}  // namespace

Scene07HoubaBublina::Scene07HoubaBublina() : DreamBubble("houbaBublina", "houba") {}

void Scene07HoubaBublina::movieSetHandler() {
    startBed();
    clipRef().play();
    // Slot 0 stays empty, so clip "b`i`" sits at index `i`.
    bubbleClips_.assign(BUBBLES + 1, nullptr);
    for (int i = 1; i <= BUBBLES; ++i) {
        bubbleClips_[size_t(i)] = clip("b" + std::to_string(i));
        bubbleClips_[size_t(i)]->stop();
    }
    houba_ = clip("houba");
    pozadi_ = findChild("pozadi");
    movieFrameExecute = true;
    delayedCall(INIT_DELAY, &Scene07HoubaBublina::init, true);
}

std::shared_ptr<platform::Body> Scene07HoubaBublina::plank(double x, double angle) const {
    auto body = std::make_shared<platform::Body>(platform::BodyType::STATIC);
    body->addBox(PLANK_WIDTH, PLANK_HEIGHT);
    body->setRotation(angle);
    body->setxy(x, PLANK_Y);
    space->add(body);
    return body;
}

void Scene07HoubaBublina::init() {
    // `bodies` mirrors that numbering: 1 to `BUBBLES` are the bubbles, and slot `MUSHROOM` holds
    // the mushroom.
    bodies.assign(MUSHROOM + 1, nullptr);
    bodiesAnimating.assign(BUBBLES + 1, 0);
    sounds()->playSound("07h_dopadaji_bubliny", RELEASE_CHANNEL, 0, 0);
    enterFrameExecute = true;
    space = std::make_shared<platform::Space>(platform::Vec2{0, GRAVITY});
    floor1 = plank(PLANK1_X, PLANK_ANGLE);
    floor2 = plank(PLANK2_X, -PLANK_ANGLE);
    for (int i = 1; i <= BUBBLES; ++i) {
        const double r = platform::Random::random();
        // A random fraction of `RADIUS_SPAN`, plus `RADIUS_BASE`, scaled by `RADIUS_UNIT`.
        const double radius = (r * RADIUS_SPAN + RADIUS_BASE) * RADIUS_UNIT;
        auto body = std::make_shared<platform::Body>(platform::BodyType::DYNAMIC);
        body->addCircle(radius);
        const double x = platform::Random::random() * DROP_X_SPAN + DROP_X;
        const double y = platform::Random::random() * DROP_Y_SPAN + DROP_Y;
        body->setxy(x, y);
        space->add(body);
        bodies[size_t(i)] = body;
        auto& bubble = *bubbleClips_[size_t(i)];
        bubble.stop();
        // The clip is sized to the circle's diameter.
        bubble.setHeight(radius * 2);
        bubble.setWidth(radius * 2);
        aDown("b" + std::to_string(i), &Scene07HoubaBublina::bubbleHandler, BUBBLE_TOUCH_ICON);
    }
    auto mushroom = std::make_shared<platform::Body>(platform::BodyType::DYNAMIC);
    mushroom->addCircle(MUSHROOM_RADIUS);
    mushroom->setxy(MUSHROOM_X, MUSHROOM_Y);
    space->add(mushroom);
    bodies[MUSHROOM] = mushroom;
    houba_->setHeight(MUSHROOM_SIZE);
    houba_->setWidth(MUSHROOM_SIZE);
}

void Scene07HoubaBublina::enterFrameHandler(platform::Event*) {
    if (!space) return;
    space->step(STEP, ITERATIONS, ITERATIONS);
    // How far the background has moved from its rest; only the bubbles follow it, the mushroom's
    // clip gets no shift.
    const double shift = (pozadi_ ? pozadi_->y() : BACKGROUND_REST_Y) - BACKGROUND_REST_Y;
    for (int i = 1; i <= BUBBLES; ++i) {
        auto& bubble = *bubbleClips_[size_t(i)];
        const platform::Vec2 at = bodies[size_t(i)]->position();
        bubble.setX(at.x - ORIGIN_X);
        bubble.setY(at.y - ORIGIN_Y + shift);
        // A popped bubble's clip stops at `POPPED_FRAME`, and the flag is cleared so this runs
        // once.
        if (bodiesAnimating[size_t(i)] != 0 && bubble.currentFrame() == POPPED_FRAME) {
            bubble.stop();
            bodiesAnimating[size_t(i)] = 0;
        }
    }
    // The test reads where the clip was put on the previous frame, so the finale starts on the frame
    // after the mushroom's centre passed world y 460.
    if (houba_->y() > FINALE_Y && houba_->visible()) {
        houba_->setVisible(false);
        clipRef().gotoAndPlay(labelFrame("Houba-bublina-finale"));
        sounds()->playSound("07h_pada_do_zla", FALL_CHANNEL, 0, 0);
    } else {
        const auto& mushroom = *bodies[MUSHROOM];
        houba_->setX(mushroom.position().x - ORIGIN_X);
        houba_->setY(mushroom.position().y - ORIGIN_Y);
        // The body's rotation is scaled by `HOUBA_DEGREES` for the clip.
        houba_->setRotation(mushroom.rotation() * HOUBA_DEGREES);
    }
}

int Scene07HoubaBublina::bubbleIndex(const std::string& name) {
    // E.g. "b7" gives 7. Anything other than 'b' plus one or two digits, or a number above
    // `BUBBLES`, gives 0; "b0" gives 0 as well.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'b') return 0;
    int index = 0;
    for (size_t k = 1; k < name.size(); ++k) {
        if (name[k] < '0' || name[k] > '9') return 0;
        index = index * 10 + (name[k] - '0');
    }
    return index <= BUBBLES ? index : 0;
}

// A bubble already popped, or one touched after the teardown released the world, is left alone: its
// registration outlives it until the house clears the touch lists.
void Scene07HoubaBublina::bubbleHandler() {
    const int i = bubbleIndex(core::MouseManager::name);
    // A body no longer in the world means the bubble has already popped.
    if (i == 0 || !space || !space->contains(bodies[size_t(i)])) return;
    bubbleClips_[size_t(i)]->play();
    bodiesAnimating[size_t(i)] = 1;
    space->remove(bodies[size_t(i)]);
    auto manager = sounds();
    manager->playSound("07h_bublina", POP_CHANNEL, 0, 0);
    // `n` picks one of `VOICES` voice sounds, each on its own channel above `VOICE_CHANNEL_BASE`.
    const int n = int(platform::Random::random() * VOICES);
    manager->playSound("07houba_bublina" + std::to_string(n + 1), VOICE_CHANNEL_BASE + n + 1, 0, 0);
}

void Scene07HoubaBublina::movieFrameHandler(platform::Event* event) {
    // Frame 1 is skipped, so neither label check runs there.
    if (frameStep() && currentFrame() != 1) {
        if (atLabel("stop")) {
            clipRef().stop();
        } else if (atLabel("Houba-bublina-finaleend")) {
            endGame();
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene07HoubaBublina::exitSceneHandler() {
    DreamBubble::exitSceneHandler();
    auto manager = sounds();
    for (int channel : {10, 11, 12})
        manager->fadeOutMusic(EXIT_FADE, channel, true);
    if (space) space->clear();
    // Nulled, so the frame and tap handlers return early after teardown.
    space = nullptr;
}

}  // namespace verdigrove::level04::entities
