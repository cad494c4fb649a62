/*
 * Runs the bed gnome. While it sleeps, a touch leaving `buttonOut` wakes it once. While it is
 * awake, it rests on four poses in turn; a touch on `buttonOver` plays the pose's sound and moves
 * the gnome on to the next pose, where the frame handler arms the touch again.
 */
#include "verdigrove/level04/entities/Scene11SkritekPostel.h"

namespace verdigrove::level04::entities {

namespace {

// The bounce from each waiting pose, in the order the poses are tested.
struct PostelBounce {
    const char* pose;
    const char* sound;
};
// The first entry whose pose label sits at the current frame picks the sound.
constexpr PostelBounce POSTEL_BOUNCES[] = {
    {"Skrit03", "11skok_dolni"},
    {"stop1", "11skok_prostredni"},
    {"stop2", "11skok_horni"},
    {"stop3", "11skok_prostredni"},
};

}  // namespace

Scene11SkritekPostel::Scene11SkritekPostel() : Scene11Prop("skritekPostel") {}

void Scene11SkritekPostel::movieSetHandler() {
    movieFrameExecute = true;
    if (kitchenValue("skritekPostel") == 1) {
        // Awake already; the next pass arms the bounce at "Skrit03".
        clipRef().gotoAndStop(labelFrame("Skrit03"));
    } else {
        clipRef().stop();
        aOut("buttonOut", &Scene11SkritekPostel::buttonOutHandler);
    }
}

void Scene11SkritekPostel::buttonOutHandler() {
    rOut("buttonOut", &Scene11SkritekPostel::buttonOutHandler);
    kitchen("skritekPostel") = 1;
    clipRef().play();
    checkSkritek();
}

void Scene11SkritekPostel::buttonOverHandler() {
    // Both touches are removed before the clip plays, so each pose gives one bounce; armBounce at
    // the next pose restores them.
    rOver("buttonOver", &Scene11SkritekPostel::buttonOverHandler);
    rClick("buttonOver", platform::Callback{});
    const int f = currentFrame();
    for (const auto& bounce : POSTEL_BOUNCES) {
        if (f == labelFrame(bounce.pose)) {
            playSound(bounce.sound, SOUND_CHANNEL);
            break;
        }
    }
    // A frame that matches no pose plays no sound but still moves on.
    clipRef().play();
}

void Scene11SkritekPostel::armBounce() {
    aOver("buttonOver", &Scene11SkritekPostel::buttonOverHandler);
    aClick("buttonOver", &Scene11SkritekPostel::buttonOverHandler);
    clipRef().stop();
}

void Scene11SkritekPostel::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("Skrit03")) {
            armBounce();
            frameCheck = false;
        } else if (atLabel("stop1") || atLabel("stop2") || atLabel("stop3")) {
            armBounce();
        } else if (atLabel("gotoSkrit03")) {
            // The loop returns to "Skrit03" rather than frame 1, so the waking part is not
            // replayed.
            standAt("Skrit03");
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene11SkritekPostel::removeButton() {
    rOut("buttonOut", &Scene11SkritekPostel::buttonOutHandler);
    rOver("buttonOver", &Scene11SkritekPostel::buttonOverHandler);
    rClick("buttonOver", platform::Callback{});
}

}  // namespace verdigrove::level04::entities
