/*
 * Runs the entrance scene. The set-up registers three exits and the decorations. On a first visit
 * it saves the slots and plays the opening; otherwise it places the party by the previous scene
 * and the stored exit id. The frame-constructed handler steps the timeline and reacts to labels:
 * rest labels open either the ordinary or the exploration exits, footstep and light labels play
 * sounds, and the exploration ends change the scene. The villain tap plays "zlo" with the exits
 * off, and the handler gives the exits back when that clip reaches `ZLO_BACK`.
 */
#include "verdigrove/level05/scenes/Level05Scene01.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/level05/Level05.h"

namespace verdigrove::level05::scenes {

using platform::cat;

Level05Scene01::Level05Scene01() = default;

Level05Scene01::~Level05Scene01() = default;

void Level05Scene01::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // When moving to the next frame, only the base set-up runs and none of this scene's listeners
    // are added.
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button2"), findClip<platform::Sprite>("button3"),
                             findClip<platform::Sprite>("buttonZlo")});
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS});
    clip("zlo")->stop();
    auto& level = sceneRecord();
    // `visited` is set only in `fEnterUvod`, so every entry until the opening reaches
    // "vchod-uvodend" replays the opening and saves again.
    if (!sceneRecord(1)["visited"].toBoolean()) {
        // The slots hold the level before its opening: a game resumed from them plays it again.
        auto saver = core::DataSaver::instance();
        saver->setCurrentSlotNumber(CHAPTER_SLOT);
        saver->saveSlot();
        saver->saveAutoSlot();
        movie().play();
        awardCard("zloBoss");
        awardCard("mesto");
        sounds()->playSound("01spadnou_vypravi", SOUND_CHANNEL, 0, 0);
    } else {
        const double previous = level["previousSceneId"].toNumber();
        // Previous id 1 means a resumed game. Without `pruzkum` the party stands at the opening's
        // end; otherwise exit id 0 stands at "vchod02-krizovatka" and any other value at
        // "vchod01-krizovatka".
        if (previous == 1) {
            if (!sceneRecord(1)["pruzkum"].toBoolean())
                gotoFrameStop(labelFrame("vchod-uvodend"));
            else if (level["exitId"].toNumber() == 0)
                gotoFrameStop(labelFrame("vchod02-krizovatka"));
            else
                gotoFrameStop(labelFrame("vchod01-krizovatka"));
        } else if (previous == 2) {
            level["exitId"] = 0;
            walkIn("vchod-z-roz01-do-vchod02", "vchod02-krizovatka", 1);
        } else if (previous == 3) {
            level["exitId"] = 1;
            walkIn("vchod-z-roz02-do-vchod01", "vchod01-krizovatka", 1);
        }
    }
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene01::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene01::enterFrameHandler);
}

void Level05Scene01::enterMusicHandler() {
    sounds()->setPodkladId(BED, 2, 3);
}

void Level05Scene01::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    driveSwarm();
    if (moved) {
        // Both rest labels open the ordinary exits; the exploration exits are opened only at
        // "vchod-uvodend".
        if (atLabel("vchod01-krizovatka") || atLabel("vchod02-krizovatka")) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("vchod-uvodend")) {
            fEnterUvod();
            frameCheck = false;
        } else if (atLabel("chozeniSound1") || atLabel("chozeniSound2")) {
            footsteps(0, 0);
        } else if (atLabel("rozsviti1") || atLabel("rozsviti2")) {
            sounds()->playSound("01rozsviti2", SOUND_CHANNEL, 0, 0);
        } else if (atLabel("vchod-pruzkum01end") || atLabel("vchod-pruzkum02end")) {
            // The pass goes on to record the frame: the change is asked for once, however long the
            // next scene's movie takes to come.
            sceneRecord(1)["pruzkum"] = true;
            // The 01 exploration end leads to scene 2 and the 02 end to scene 3.
            levelAs()->changeScene(atLabel("vchod-pruzkum01end") ? 2 : 3, 0, true, true, 10000);
        }
    }
    auto zlo = findClip("zlo");
    // Rewinding "zlo" to frame 1 makes this check fire once per replay, re-adding the villain tap
    // and allowing the exits again.
    if (zlo && zlo->currentFrame() == ZLO_BACK) {
        aClick("buttonZlo", &Level05Scene01::buttonZloHandler);
        zlo->gotoAndStop(1);
        setTravelButtonsAllowed(true);
    }
    sceneFrameHandler(&event);
}

void Level05Scene01::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

void Level05Scene01::fEnterUvod() {
    movie().stop();
    setTravelButtonsAllowed(true);
    sceneRecord(1)["visited"] = true;
    aClick("button2", &Level05Scene01::button2PruzkumHandler);
    aClick("button3", &Level05Scene01::button3PruzkumHandler);
    aClick("buttonZlo", &Level05Scene01::buttonZloHandler);
}

void Level05Scene01::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button2", &Level05Scene01::button2Handler);
    aClick("button3", &Level05Scene01::button3Handler);
    aClick("buttonZlo", &Level05Scene01::buttonZloHandler);
    startSwarm();
}

void Level05Scene01::removeExits() {
    rClick("button2");
    rClick("button3");
    rClick("buttonZlo");
}

void Level05Scene01::button2Handler() {
    leave("button2", 2);
}

void Level05Scene01::button3Handler() {
    leave("button3", 3);
}

void Level05Scene01::leave(const std::string& button, int sceneId) {
    // The walk starts from whichever of the two standing places the party is at.
    const bool atFirst = currentFrame() == labelFrame("vchod01-krizovatka");
    const std::string target = sceneId == 2 ? "roz01" : "roz02";
    Level05Scene::leave(button, cat("vchod-z-vchod", atFirst ? "01" : "02", "-do-", target), sceneId);
}

void Level05Scene01::button2PruzkumHandler() {
    explore("button2", "vchod-pruzkum01", 15);
}

void Level05Scene01::button3PruzkumHandler() {
    explore("button3", "vchod-pruzkum02", 12);
}

// Unlike `leave`, this ends no swarm and blocks no level buttons; it calls `footsteps` twice, with
// 0 and then with `stopFrames` (15 or 12).
void Level05Scene01::explore(const std::string& button, const std::string& walk, int stopFrames) {
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    gotoF(walk, true);
    footsteps(0, 0);
    footsteps(3, stopFrames);
}

void Level05Scene01::buttonZloHandler() {
    // Only the villain tap is removed here; the two exit taps stay while the travel buttons are
    // disallowed.
    rClick("buttonZlo");
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("buttonZlo"));
    sounds()->playSound("01zlo", SOUND_CHANNEL, 0, 0);
    clip("zlo")->gotoAndPlay(1);
}

void Level05Scene01::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    sounds()->fadeOutMusic(LEAVE_FADE, SOUND_CHANNEL, true);
}

}  // namespace verdigrove::level05::scenes
