/*
 * Drives one shoot of scene 13's vine puzzle through its swing labels. A tap disarms the shoot,
 * hides the puzzle's buttons, plays the clip and fades in its sound. The next pose label reached
 * calls rest, which stores the pose under vyhonek<index>State in the scene-13 record, stops the
 * clip, re-arms the shoot and shows the puzzle's buttons again. movieSetHandler restores the pose
 * from that key on entry, and the puzzle reads the same keys to choose a growth.
 */
#include "verdigrove/level03/entities/Scene13VyhonokPohyblivy.h"

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/entities/Scene13Vyhonky.h"
#include "verdigrove/level03/scenes/Level03Scene13.h"

namespace verdigrove::level03::entities {

using platform::cat;

namespace {
constexpr double TAP_FADE = 0.3;
}

std::string Scene13VyhonokPohyblivy::tapSound(int index) {
    return cat("scene13slahoun", index == 0 ? 5 : index);
}

std::string Scene13VyhonokPohyblivy::stateKey(int index) {
    return cat("vyhonek", index, "State");
}

void Scene13VyhonokPohyblivy::enterSceneHandler() {
    setMovie(sceneClip("vyhonky." + movieName));
}

void Scene13VyhonokPohyblivy::movieSetHandler() {
    auto& shoot = clipRef();
    pellvar::utils::Console::getInstance()->write(cat("_movie.currentFrame", shoot.currentFrame()));
    const int state = model()->scenes.at(13)[stateKey(index)].toInt();
    if (state == MIDDLE) {
        shoot.stop();
        aClick("button", &Scene13VyhonokPohyblivy::buttonHandler, 1);
    } else if (state == FIRST_SIDE) {
        // A side pose is shown on its label's frame; that label's reaction on the next frame step
        // stores the pose and arms the button.
        shoot.gotoAndStop(labelFrame("p2"));
    } else if (state == OTHER_SIDE) {
        shoot.gotoAndStop(labelFrame("p4"));
    }
    movieFrameExecute = true;
}

void Scene13VyhonokPohyblivy::movieFrameHandler(platform::Event* event) {
    // The labels come in swing order p1, p2, p3, p4, p4end; p1 and p3 are both the middle pose.
    if (frameStep()) {
        if (atLabel("p1")) {
            rest(MIDDLE);
            frameCheck = false;
        } else if (atLabel("p2")) {
            rest(FIRST_SIDE);
        } else if (atLabel("p3")) {
            rest(MIDDLE);
        } else if (atLabel("p4")) {
            rest(OTHER_SIDE);
        } else if (atLabel("p4end")) {
            // Frame 1 is the middle pose ("p1").
            standAt(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene13VyhonokPohyblivy::rest(int state) {
    model()->scenes.at(13)[stateKey(index)] = state;
    clipRef().stop();
    aClick("button", &Scene13VyhonokPohyblivy::buttonHandler, 1);
    // Shows every shoot's button and the go button again, undoing the hiding that buttonHandler
    // does on the tap.
    if (auto p = puzzle()) p->addVyhonkyButtons();
}

void Scene13VyhonokPohyblivy::buttonHandler() {
    rClick("button", &Scene13VyhonokPohyblivy::buttonHandler);
    // Hides every shoot's button and the go button until this shoot comes to rest.
    if (auto p = puzzle()) p->removeVyhonkyButtons();
    clipRef().play();
    Level03SoundManager::instance()->fadeInSound(TAP_FADE, tapSound(index), TAP_CHANNEL, 0, false, 1.0);
}

void Scene13VyhonokPohyblivy::addButton() {
    if (auto button = findChild("button")) button->setVisible(true);
}

void Scene13VyhonokPohyblivy::removeButton() {
    if (auto button = findChild("button")) button->setVisible(false);
}

void Scene13VyhonokPohyblivy::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene13VyhonokPohyblivy::buttonHandler);
}

std::shared_ptr<Scene13Vyhonky> Scene13VyhonokPohyblivy::puzzle() const {
    // Null when the scene holds no puzzle; both callers check for that.
    return sceneAs<scenes::Level03Scene13>()->vyhonky;
}

}  // namespace verdigrove::level03::entities
