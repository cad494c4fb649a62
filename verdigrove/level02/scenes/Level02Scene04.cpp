/*
 * Drives scene 4's timeline from the party's arrival to its exits. enterSceneHandler hands the
 * scene's leaves and travel buttons to the shared managers, then picks an opening from the scene
 * records: the first-visit walk, a walk in from scene 2 or 5, the finale, or a standstill at the
 * crossroads. It then subscribes partyFrameHandler, which reacts to labels as the clip reaches
 * them. The crossroads label arms the three exits, and each exit or the villain's button disarms
 * all three hot spots first, so none can fire twice. removeListeners undoes the subscriptions and
 * fades the finale bed.
 */
#include "verdigrove/level02/scenes/Level02Scene04.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/RootApplication.h"
#include "verdigrove/level02/Level02SoundManager.h"

namespace verdigrove::level02::scenes {

using platform::cat;

namespace {

// presentButtonHandler and removeListeners fade the bed by the same number it was started on, so
// these constants tie each sound to its later fades and volume changes.
constexpr int BED_CHANNEL = 3;
constexpr int FINALE_CHANNEL = 4;
constexpr int STORY_CHANNEL = 8;
constexpr int STORY_CHANNEL_2 = 9;
constexpr int SCARE_CHANNEL = 18;

}  // namespace

Level02Scene04::Level02Scene04() = default;

void Level02Scene04::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    // Leaves are named with two digits: i = 7 gives "leaf07", i = 12 gives "leaf12".
    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (int i = 1; i <= 12; ++i)
        leaves.push_back(clip(i < 10 ? cat("leaf0", i) : cat("leaf", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    disableGraphics({findChild("vetev.bunky")});
    initializeTravelButtons({clip<platform::Sprite>("button2"), clip<platform::Sprite>("button5"),
                             clip<platform::Sprite>("buttonZlo")},
                            true);
    populateRunArray();

    auto manager = sounds();
    const int previous = sceneRecord()["previousSceneId"].toInt();
    // With previous 24 the finale starts. With previous 4 (the scene re-entered from itself) it
    // starts only if scene 24 has been visited; otherwise the last branch stops at the crossroads.
    const bool finaleDue = previous == 24 || (previous == 4 && sceneRecord(24)["visited"].toBoolean());
    // The first-visit test comes before any previous-scene test, so the first arrival plays the
    // walk-through whatever scene came before. Buttons stay blocked because its end label sends
    // the party straight on to scene 5.
    if (!sceneRecord(4)["visited"].toBoolean()) {
        gotoF("04-z-02-do-04-A", true);
        levelAs()->blockButtons();
        manager->chozeni(0, 0);
        manager->chozeni(3, 40);
        manager->loopMusic(false, false);
    } else if (previous == 2) {
        walkIn("04-z-02-do-04", "04-rozcesti", 1.0);
        manager->loopMusic(false, false);
    } else if (previous == 5) {
        walkIn("04-z-05-do-04", "04-rozcesti", 0.5);
        manager->loopMusic(false, false);
    } else if (finaleDue) {
        gotoF("04-final01", true);
        manager->fadeInMusic(3.0, "scene24podklad", BED_CHANNEL, 100000, false, 0, 1.0);
        manager->playSound("04_1", STORY_CHANNEL);
    } else if (previous == 4) {
        movie().gotoAndStop(labelFrame("04-rozcesti"));
        manager->loopMusic(false, false);
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene04::partyFrameHandler);
}

void Level02Scene04::partyFrameHandler(platform::Event& event) {
    // Labels are checked only when frameStep() returns true. sceneFrameHandler below still runs on
    // every pass, except the passes that return early.
    if (frameStep()) {
        auto manager = sounds();
        if (atLabel("04-rozcesti")) {
            fEnter();
        } else if (atLabel("04-zlo01end")) {
            // The villain's scene ends by requesting a jump back to the crossroads through
            // _gotoFrameAndStop rather than jumping here; the crossroads label then re-arms the
            // exits.
            _gotoFrameAndStop = labelFrame("04-rozcesti");
        } else if (atLabel("04-final01stop")) {
            // The finale halts here until the present is tapped; presentButtonHandler resumes it
            // with play().
            movie().stop();
            aClick("presentButton", &Level02Scene04::presentButtonHandler);
        } else if (atLabel("vylekaniPrichod")) {
            manager->playSound("scene19vylekani", SCARE_CHANNEL);
            manager->setVolume(SCARE_CHANNEL, 2.5);
        } else if (atLabel("e1")) {
            manager->playSound("04skupinka_prichazi", STORY_CHANNEL);
            manager->playSound("04zloun_vysava_list", STORY_CHANNEL_2);
        } else if (atLabel("e2")) {
            manager->playSound("04schovat_listek", STORY_CHANNEL);
            manager->playSound("04utika_a_krici", STORY_CHANNEL_2);
        } else if (atLabel("e3")) {
            manager->playSound("04vsimne", STORY_CHANNEL);
        } else if (atLabel("e4")) {
            manager->playSound("04zloun_k_listku", STORY_CHANNEL);
        } else if (atLabel("e5")) {
            manager->playSound("04zloun_utrhne_listek", STORY_CHANNEL);
        } else if (atLabel("e6")) {
            manager->playSound("04skupinka_vyskoci_utece", STORY_CHANNEL);
        } else if (atLabel("f3")) {
            manager->playSound("04_3", STORY_CHANNEL);
        } else if (atLabel("f4")) {
            manager->playSound("04_4", STORY_CHANNEL);
        } else if (atLabel("f5")) {
            manager->playSound("04_5", STORY_CHANNEL);
        } else if (atLabel("f6")) {
            manager->playSound("04_6", STORY_CHANNEL);
        } else if (atLabel("zloKarta")) {
            awardCard("zlo");
        } else if (atLabel("animationEnd")) {
            // The frame stays unrecorded; the level ignores a second change while one is pending.
            return levelAs()->changeScene(19, 0, true, true, 10000);
        } else if (atLabel("04-z-02-do-04-Aend")) {
            // Until this label is reached, the next entry still plays the first-visit walk.
            sceneRecord(4)["visited"] = true;
            // The return skips sceneFrameHandler on this pass, just as for "animationEnd".
            return levelAs()->changeScene(5, 0, true, true, 10000);
        }
    }
    sceneFrameHandler(&event);
}

// Arms the exits each time the party stands at the crossroads. hideTravelButtons is attached with
// aEnd, and leave detaches it again with rEnd.
void Level02Scene04::fEnter() {
    setTravelButtonsAllowed(true);
    aClick("button2", &Level02Scene04::button2ClickHandler);
    aClick("button5", &Level02Scene04::button5ClickHandler);
    aClick("buttonZlo", &Level02Scene04::buttonZloClickHandler);
    aEnd(&Level02Scene04::hideTravelButtons);
}

void Level02Scene04::removeHotSpots() {
    // Called by each exit, by the villain's button and by removeListeners, so after any of them
    // none of the three travel buttons reacts.
    for (const char* name : {"button2", "button5", "buttonZlo"})
        rClick(name, platform::Callback(), true);
}

void Level02Scene04::leave(const char* tapped, const std::string& walk, int sceneId) {
    // The buttons are switched off and the hot spots removed before walkOut starts, so a second
    // tap during the walk finds no handler.
    setTravelButtonsAllowed(false);
    removeHotSpots();
    blinkTravelButton(clip<platform::Sprite>(tapped));
    levelAs()->blockButtons();
    rEnd(&Level02Scene04::hideTravelButtons);
    walkOut(walk, sceneId);
}

void Level02Scene04::button2ClickHandler() {
    leave("button2", "04-z-04-do-02", 2);
}

void Level02Scene04::button5ClickHandler() {
    leave("button5", "04-z-04-do-05", 5);
    sounds()->chozeni(2, 25);
}

// A tap on the villain neither blocks buttons nor walks out: "04-zlo01" plays to its end label,
// which returns to the crossroads, where fEnter re-arms the exits.
void Level02Scene04::buttonZloClickHandler() {
    removeHotSpots();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("buttonZlo"));
    gotoF("04-zlo01", true);
    // The counter cycles the sounds 5, 4, 3, 2, 5, and so on. After "vystraseni2" the decrement
    // gives 1, which resets it to 5, so "vystraseni1" is never played.
    sounds()->playSound(cat("vystraseni", vystraseniCounter), SCARE_CHANNEL);
    if (--vystraseniCounter == 1) vystraseniCounter = 5;
}

void Level02Scene04::presentButtonHandler() {
    // The handler removes itself first, so a second tap during the finale does nothing.
    rClick("presentButton", &Level02Scene04::presentButtonHandler, true);
    levelAs()->blockButtons();
    movie().play();
    auto manager = sounds();
    // Crossfade: the bed fades out over 3 s while the finale track fades in over 1 s on its own
    // channel.
    manager->fadeOutMusic(3.0, BED_CHANNEL, true);
    manager->fadeInMusic(1.0, "scene04finale", FINALE_CHANNEL, 0, false, 0, 1.0);
    manager->playSound("04_2", STORY_CHANNEL);
    // The menu stays off for the rest of the finale, which ends in changeScene(19) at
    // "animationEnd".
    allowMenu(false);
}

void Level02Scene04::removeListeners() {
    LevelScene::removeListeners();
    removeHotSpots();
    // presentButton is removed here as well, because the scene can be left while the finale waits
    // at its stop frame with the button armed.
    rClick("presentButton", &Level02Scene04::presentButtonHandler, true);
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level02Scene04::partyFrameHandler);
    // The bed fades out over 2 s.
    sounds()->fadeOutMusic(2.0, BED_CHANNEL, true);
}

}  // namespace verdigrove::level02::scenes
