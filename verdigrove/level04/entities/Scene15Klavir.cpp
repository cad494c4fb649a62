/*
 * Opens and shuts the shop piano with one tap handler. While the piano is open, over and out
 * handlers are registered on its twenty key clips. Taps are removed while the lid moves; the frame
 * handler arms them again at frame 1 and "stop" and writes `klavir` there.
 */
#include "verdigrove/level04/entities/Scene15Klavir.h"

#include "platform/values/Text.h"
#include "verdigrove/level04/Level04SoundManager.h"

namespace verdigrove::level04::entities {

namespace {

// Joins "k" and the number, so key 7 gives "k7".
std::string klavir15Key(int key) {
    return platform::cat("k", key);
}

}  // namespace

Scene15Klavir::Scene15Klavir() = default;
Scene15Klavir::~Scene15Klavir() = default;

void Scene15Klavir::movieSetHandler() {
    const int state = record()["klavir"].toInt();
    if (state == CLOSED) {
        clipRef().stop();
        aClick("button", &Scene15Klavir::buttonHandler);
    } else if (state == OPEN) {
        // The open piano's keys and lid are armed by the "stop" row on the next frame.
        clipRef().gotoAndStop(labelFrame("stop"));
    }
    movieFrameExecute = true;
}

void Scene15Klavir::buttonHandler() {
    rClick("button", &Scene15Klavir::buttonHandler);
    // The keys are removed both when opening and when closing; only the "stop" row puts them back,
    // so they work only while the lid rests open.
    removeKlavesy();
    clipRef().play();
    sounds()->playSound("15piano_otevre", LID_CHANNEL, 0, 0);
}

void Scene15Klavir::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (currentFrame() == 1) {
            aClick("button", &Scene15Klavir::buttonHandler);
            frameCheck = false;
            // The record turns CLOSED only when the closing reaches frame 1, not when the tap
            // lands.
            record()["klavir"] = CLOSED;
        } else if (atLabel("klavesy")) {
            clip("klavesy")->stop();
        } else if (atLabel("stop")) {
            clipRef().stop();
            clip("klavesy")->stop();
            record()["klavir"] = OPEN;
            aClick("button", &Scene15Klavir::buttonHandler);
            addKlavesy();
        } else if (atLabel("end")) {
            standAt(1);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene15Klavir::addKlavesy() {
    for (int key = 1; key <= KEYS; ++key) {
        aOver(klavir15Key(key), platform::callback(this, &Scene15Klavir::keyOverHandler, key), true);
        aOut(klavir15Key(key), platform::callback(this, &Scene15Klavir::keyOutHandler, key));
    }
}

void Scene15Klavir::removeKlavesy() {
    for (int key = 1; key <= KEYS; ++key) {
        rOver(klavir15Key(key));
        rOut(klavir15Key(key));
    }
}

// For example, key 1 shows frame 21 and key 20 shows frame 2; the tune rises and the music falls
// over KEY_FADE.
void Scene15Klavir::keyOverHandler(int key) {
    auto manager = sounds();
    manager->fadeTo(KEY_FADE, TUNE_CHANNEL, 1, 0);
    manager->fadeTo(KEY_FADE, MUSIC_CHANNEL, 0, 0);
    clip("klavesy")->gotoAndStop(pressedFrame(key));
}

// The key number is not used here: leaving any key resets the picture to frame 1 and brings the
// music back.
void Scene15Klavir::keyOutHandler(int) {
    auto manager = sounds();
    manager->fadeTo(KEY_FADE, TUNE_CHANNEL, 0, 0);
    manager->fadeTo(KEY_FADE, MUSIC_CHANNEL, 1, 0);
    clip("klavesy")->gotoAndStop(1);
}

void Scene15Klavir::exitSceneHandler() {
    Scene15Prop::exitSceneHandler();
    removeKlavesy();
}

}  // namespace verdigrove::level04::entities
