/*
 * Drives the shots of scene 3 and the key they carry. Scene 3's keyShotState in the model holds
 * the key's resting place (0 to 3, then 4 once taken), and keyFound marks it as taken.
 * playAnimation jumps to a shot's label. As the clip passes labels, reactToFrame starts the shot
 * sounds, lets checkKlicVisibility decide whether the key rides this shot and moves it on, and at
 * a shot's end calls shotEnd. shotEnd shows the key's new place and either hands taps back to the
 * scene or, at place 3, arms the key's own tap. The tap records the key, then takeKey plays the
 * finale a second later.
 */
#include "verdigrove/level02/entities/Scene03PlodAnimation.h"

#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/values/Text.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/scenes/Level02Scene03.h"

namespace verdigrove::level02::entities {

using platform::cat;
using scenes::Level02Scene03;

namespace {

constexpr int SCENE = 3;

std::shared_ptr<Level02SoundManager> shotSounds() {
    return Level02SoundManager::instance();
}

}  // namespace

Scene03PlodAnimation::Scene03PlodAnimation() = default;

int Scene03PlodAnimation::keyShotState() const {
    return model()->scenes[SCENE]["keyShotState"].toInt();
}

void Scene03PlodAnimation::setKeyShotState(int value) {
    model()->scenes[SCENE]["keyShotState"] = value;
}

bool Scene03PlodAnimation::klicVisible() const {
    return clip("klic")->visible();
}

void Scene03PlodAnimation::enterSceneHandler() {
    setMovie(sceneClip("plodAnimation"));
}

void Scene03PlodAnimation::exitSceneHandler() {
    movieFrameExecute = false;
    rClick("button", &Scene03PlodAnimation::klicButtonHandler, false);
}

void Scene03PlodAnimation::playAnimation(const std::string& animation, int) {
    clipRef().gotoAndPlay(labelFrame(animation));
}

void Scene03PlodAnimation::removeKlicListener() {
    rClick("button", &Scene03PlodAnimation::klicButtonHandler, false);
}

void Scene03PlodAnimation::showPlace(int place) {
    // showPlace(2) shows only klicPosition2. A place outside 0 to 3, such as the -1 that
    // hidePlaces passes, hides all four.
    for (int n = 0; n <= 3; ++n)
        clip(cat("klicPosition", n))->setVisible(n == place);
}

void Scene03PlodAnimation::hidePlaces() {
    showPlace(-1);
}

void Scene03PlodAnimation::movieSetHandler() {
    clipRef().stop();
    const int state = keyShotState();
    // States 0 to 3 show the resting key, and state 3 also arms its tap. Beyond those states, only
    // keyFound restores the final frame; otherwise the rest frame stays.
    if (state >= 0 && state <= 2) {
        showPlace(state);
    } else if (state == 3) {
        showPlace(3);
        aClick("button", &Scene03PlodAnimation::klicButtonHandler, 1);
    } else if (model()->scenes[SCENE]["keyFound"].toBoolean()) {
        clipRef().gotoAndStop(labelFrame("klic-finalend"));
        hidePlaces();
    }
    // The moving key is hidden at rest whatever the state.
    checkKlicVisibility("1");
    movieFrameExecute = true;
}

void Scene03PlodAnimation::checkKlicVisibility(const std::string& otvor) {
    const int state = keyShotState();
    auto klic = clip("klic");
    if (otvor == "1") {
        if (state >= 0 && state <= 3) showPlace(state);
        klic->setVisible(false);
        return;
    }
    // The shot that carries the key from the place it rests at, and the place it brings it to.
    struct Carry {
        const char* letter;
        int from, to;
    };
    // Trace: shot B with the key at 1 hides the places, shows the moving key, saves 2 and removes
    // the scene's listener. Shot C with the key at 2 shows the key but keeps both the place and
    // the listener. Shot A with the key at 1 hides the key. Letters without an entry here change
    // nothing.
    static constexpr Carry CARRIES[]{{"A", 0, 1}, {"B", 1, 2}, {"C", 2, 2}, {"D", 2, 3}};
    for (const Carry& carry : CARRIES) {
        if (otvor != carry.letter) continue;
        if (state != carry.from) {
            klic->setVisible(false);
            return;
        }
        hidePlaces();
        klic->setVisible(true);
        if (carry.to != carry.from) {
            setKeyShotState(carry.to);
            sceneAs<Level02Scene03>()->removeKlicButtonListener();
        }
        return;
    }
}

void Scene03PlodAnimation::movieFrameHandler(platform::Event* event) {
    try {
        // A reaction that throws is logged, and frame handling carries on.
        if (frameStep()) reactToFrame();
    } catch (const platform::Error& error) {
        // The reaction is not tried again: the frame is recorded below all the same.
        pellvar::utils::Console::getInstance()->write(error.getStackTrace());
    } catch (const std::exception& error) {
        pellvar::utils::Console::getInstance()->write(error.what());
    }
    Entity::movieFrameHandler(event);
}

void Scene03PlodAnimation::reactToFrame() {
    if (currentFrame() == 1) return checkKlicVisibility("1");
    if (atLabel("A01end")) return shotEnd(1);
    if (atLabel("B01end")) return shotEnd(2);
    // Shot C brings the key back to where it was, so the clip just rewinds without calling
    // shotEnd.
    if (atLabel("C01end")) return clipRef().gotoAndStop(1);
    if (atLabel("D04end")) return shotEnd(3);
    if (atLabel("E01end") || atLabel("F01end")) return clipRef().gotoAndStop(1);
    if (atLabel("G01end")) {
        _gotoFrameAndStop = 1;
        return;
    }
    if (atLabel("A01")) return shotStart('A', "scene03vystreleni4");
    if (atLabel("B01")) return shotStart('B', "scene03vystreleni5");
    if (atLabel("C01")) return shotStart('C', "scene03vystreleni6");
    if (atLabel("D04")) return shotStart('D', "scene03vystreleni7");
    if (atLabel("E01")) return shotStart('E', "scene03vystreleni8");
    if (atLabel("F01")) return shotStart('F', "scene03vystreleni9");
    if (atLabel("G01")) return shotStart('G', "scene03vystreleni4");
    for (int n = 1; n <= 10; ++n) {
        // Label 7 has always named a sound the lists do not bind; it stays silent, as it was.
        if (atLabel(cat("klicSound", n)))
            return keySound(n == 7 ? "scene03vystreleni1" : "scene03vystreleni3");
    }
    if (atLabel("praskSound")) return shotSounds()->playSound("scene03praskne_micek_o_trn", 11, 0, 0);
    if (atLabel("klic-finalend")) clipRef().stop();
}

void Scene03PlodAnimation::shotEnd(int place) {
    clipRef().gotoAndStop(1);
    // Example: A01end calls shotEnd(1). If shot A carried the key, the state is already 1, so
    // place 1 reappears and the scene listens again. Otherwise the clip only rewinds.
    if (keyShotState() != place) return;
    showPlace(place);
    if (place < 3) {
        sceneAs<Level02Scene03>()->addKlicButtonListener();
        return;
    }
    // At place 3 the key takes its own tap instead of the scene's listener, and reaching that
    // place gives the card.
    aClick("button", &Scene03PlodAnimation::klicButtonHandler, 1);
    awardCard("bunky");
}

void Scene03PlodAnimation::shotStart(char letter, const char* sound) {
    checkKlicVisibility(std::string(1, letter));
    shotSounds()->playSound(sound, 9, 0, 0);
}

void Scene03PlodAnimation::keySound(const char* sound) {
    if (klicVisible()) shotSounds()->playSound(sound, 10, 0, 0);
}

void Scene03PlodAnimation::klicButtonHandler() {
    rClick("button", &Scene03PlodAnimation::klicButtonHandler, false);
    // Places 0 to 2 are hidden here, while place 3 stays visible until takeKey hides it.
    for (int n = 0; n <= 2; ++n)
        clip(cat("klicPosition", n))->setVisible(false);
    auto& state = model()->scenes[SCENE];
    state["keyFound"] = true;
    // State 4 together with keyFound makes the next movieSetHandler stop on "klic-finalend".
    state["keyShotState"] = 4;
    auto scene = sceneAs<Level02Scene03>();
    platform::deref(scene->level(), "level").animateObjectives("key1", 25, 2);
    scene->removeTravel();
    shotSounds()->playSound("ziskaji_klic_tesne_pred_juchu", 12, 0, 0);
    // Ends with the scene, should it be left within the second.
    delayedCall(1, &Scene03PlodAnimation::takeKey);
}

void Scene03PlodAnimation::takeKey() {
    clip("klicPosition3")->setVisible(false);
    clipRef().gotoAndPlay(labelFrame("klic-final"));
    auto manager = shotSounds();
    manager->playSound("splnen_ukol_s_klicem", 12, 0, 0);
    manager->setVolume(12, 0.5);
    sceneAs<Level02Scene03>()->juchuHandler();
}

}  // namespace verdigrove::level02::entities
