/*
 * Runs scene 11 of level 1. On entry it hands the leaves and strands to their managers, builds the
 * party picker whose five members call the pan* handlers, restores the list from the scene's
 * record, and picks an arrival animation from the previous scene. A frame listener then watches
 * the main movie's labels: some play sounds, "pirkoObjectives" records the feather and awards the
 * card, and each end label either returns to the rest frame "11-pirko02" through goToRest or
 * starts the celebration. Reaching the rest label runs fEnter, which arms the hot spots; every
 * member's attempt and the feather walk disarm them all first. Scene 6's "pirko01Found" flag
 * decides whether the feather button is armed, whether the twig wins, and whether the feather clip
 * shows.
 */
#include "verdigrove/level01/scenes/Level01Scene11.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level01/ChloupkyManager.h"
#include "verdigrove/level01/Level01.h"
#include "verdigrove/level01/Level01SoundManager.h"

namespace verdigrove::level01::scenes {

using platform::cat;
using platform::MovieClip;

namespace {

// The list clip's last frame. A list clicked on an earlier visit is shown stopped here, and the
// frame handler stops a playing list when it reaches this frame.
constexpr int LIST_END = 174;
// Last frames of the two pears' squeaks. The frame handler rewinds a pear to frame 1 when it gets
// there, so each click, which plays from frame 2, squeaks once.
constexpr int SMALL_PEAR_END = 10;
constexpr int BIG_PEAR_END = 20;
// Seconds from the start of the celebration until the level's killDelayedSounds runs.
constexpr double CELEBRATION_SECONDS = 15;

}  // namespace

Level01Scene11::Level01Scene11() = default;

void Level01Scene11::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame set, only the base handler's work runs; none of this scene's set-up
    // below happens.
    if (moveToNextFrame) return;

    // The cast yields null for any other root application, and then no video fade is asked for.
    if (auto root =
            std::dynamic_pointer_cast<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication))
        root->fadeOutVideoFade(2);
    disableGraphics({findChild("vetev.bunky")});
    // Five clips "leaf01" … "leaf05" go to the leaf manager, and ten strands "ch1" … "ch10" go to
    // ChloupkyManager; removeListeners destroys the latter when the scene is left.
    std::vector<std::shared_ptr<MovieClip>> leaves;
    for (int i = 1; i <= 5; ++i)
        leaves.push_back(clip(cat("leaf0", i)));
    core::LeafManager::instance()->setLeaves(leaves);
    std::vector<ChloupkyManager::Strand> strands;
    for (int i = 1; i <= 10; ++i)
        strands.push_back(clip(cat("ch", i)));
    ChloupkyManager::instance()->setChloupky(strands);

    // Weak: the picker keeps the object after the scene is gone, and must not keep the scene.
    groupSelectObject = std::make_shared<core::GroupSelectObject>();
    groupSelectObject->x = 480;
    groupSelectObject->y = -200;
    groupSelectObject->scale = 0.33;
    // Each letter field gets one member's handler, so choosing that member in the picker starts
    // that member's attempt.
    groupSelectObject->lFunction =
        platform::listener(this, &Level01Scene11::panLampionClickHandler).weakened();
    groupSelectObject->vFunction = platform::listener(this, &Level01Scene11::panVetevClickHandler).weakened();
    groupSelectObject->hFunction = platform::listener(this, &Level01Scene11::panHoubaClickHandler).weakened();
    groupSelectObject->mFunction =
        platform::listener(this, &Level01Scene11::panMakoviceClickHandler).weakened();
    groupSelectObject->pFunction = platform::listener(this, &Level01Scene11::panPirkoClickHandler).weakened();

    initializeTravelButtons({clip<platform::Sprite>("button10"), clip<platform::Sprite>("gotoPirkoButton")},
                            false);

    // This scene's own record keeps "listClicked" and "enterRoomFirstTime" between visits.
    auto& state = sceneRecord(11);
    // A list that was already clicked is shown at its end with no button. Otherwise it starts at
    // frame 1 and its button is armed.
    if (state["listClicked"].toBoolean()) {
        clip("list")->gotoAndStop(LIST_END);
    } else {
        clip("list")->gotoAndStop(1);
        aClick("listButton", &Level01Scene11::listButtonHandler);
    }

    const auto& record = sceneRecord();
    if (record["partyTraveling"].toBoolean()) {
        auto sounds = Level01SoundManager::instance();
        const int previous = record["previousSceneId"].toInt();
        // Coming from scene 10 for the first time plays "11-prvni-prichod" and clears the flag, so
        // later arrivals from 10 take the walk "11-z-10-do-11". A previous id of 11 jumps straight
        // to the rest frame.
        if (previous == 10 && state["enterRoomFirstTime"].toBoolean()) {
            levelAs()->setPartyFastTraveling(0);
            movie().gotoAndPlay(labelFrame("11-prvni-prichod"));
            state["enterRoomFirstTime"] = false;
            sounds->chozeni(3, 25);
        } else if (previous == 10) {
            gotoF("11-z-10-do-11", true);
            sounds->chozeni(3, 12);
        } else if (previous == 11) {
            movie().gotoAndStop(labelFrame("11-pirko02"));
        }
        // The frame listener is added only for a travelling party. Without it the rest label is
        // never seen, so fEnter never arms the hot spots.
        listen(platform::Event::FRAME_CONSTRUCTED, &Level01Scene11::partyFrameHandler);
    }
    enterMusicHandler();
    // A feather found on an earlier visit hides its clip on every entry.
    if (sceneRecord(6)["pirko01Found"].toBoolean()) clip("pirko")->setVisible(false);
}

void Level01Scene11::enterMusicHandler() {
    auto sounds = Level01SoundManager::instance();
    // celebrate sets oslavaMusic, and from then on this call is skipped, so the celebration's
    // music is not replaced.
    if (!sounds->oslavaMusic) sounds->loopMusic(false);
}

// The pear and list checks run on every tick. The pears are looked up with findClip and may be
// absent; the list is expected to exist.
void Level01Scene11::partyFrameHandler(platform::Event& event) {
    auto smallPear = findClip("hruska01");
    if (smallPear && smallPear->currentFrame() == SMALL_PEAR_END) smallPear->gotoAndStop(1);
    auto bigPear = findClip("hruska02");
    if (bigPear && bigPear->currentFrame() == BIG_PEAR_END) bigPear->gotoAndStop(1);
    auto list = clip("list");
    if (list->currentFrame() == LIST_END) list->stop();

    // Label checks run only when frameStep allows. At the rest label fEnter arms the hot spots and
    // frameCheck is cleared; goToRest sets it again before the next return to rest.
    if (frameStep()) {
        auto sounds = Level01SoundManager::instance();
        if (atLabel("11-z-10-do-11end")) {
            goToRest();
        } else if (atLabel("11-pirko02")) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("woof")) {
            sounds->playSound("scene11prichod1", 8, 0, 0);
        } else if (atLabel("narazSound")) {
            sounds->playSound("11narazi", 8, 0, 0);
        } else if (atLabel("skujek")) {
            sounds->playSound("skujek_hrusky", 18, 0, 0);
        } else if (atLabel("radostend") || atLabel("11-lampion-pirkoend")) {
            goToRest();
        } else if (atLabel("houba-zvuk")) {
            sounds->playSound("scene11houba", 9, 0, 0);
        } else if (atLabel("11-houba-pirkoend") || atLabel("11-makovice-pirkoend") ||
                   atLabel("11-pirko-pirkoend")) {
            goToRest();
        } else if (atLabel("pirkoObjectives")) {
            // The flag goes into scene 6's record. That is the record this scene reads at entry,
            // in addButtonListeners and in panVetevClickHandler.
            sceneRecord(6)["pirko01Found"] = true;
            auto level = levelAs();
            level->animateObjectives("feather01", 25, 2);
            awardCard("hrusky");
        } else if (atLabel("pirkoVisible")) {
            clip("pirko")->setVisible(false);
        } else if (atLabel("11-vetev-pirkoend")) {
            // Only the first twig attempt ends here, in the celebration; the second twig attempt
            // ends at "11-vetev-pirko2end" and returns to rest.
            celebrate();
        } else if (atLabel("11-vetev-pirko2end") || atLabel("11-pirko01end") || atLabel("11-pirko02end")) {
            goToRest();
        } else if (atLabel("11-z-11-do-10end")) {
            levelAs()->changeScene(10, 0, true, true, 10000);
            // Returns before sceneFrameHandler, so nothing more runs for this scene in the tick
            // that changes the scene.
            return;
        }
    }
    sceneFrameHandler(&event);
}

void Level01Scene11::goToRest() {
    // Stops on the rest label itself. The next checked tick sees "11-pirko02" and calls fEnter.
    movie().gotoAndStop(labelFrame("11-pirko02"));
    frameCheck = true;
}

void Level01Scene11::celebrate() {
    // Plays from "radost"; its end label "radostend" sends the movie back to rest. The celebration
    // sound goes to channel 3 and "juchu" to channel 18.
    movie().gotoAndPlay(labelFrame("radost"));
    auto sounds = Level01SoundManager::instance();
    sounds->fadeOutMusic(3, 2, true);
    sounds->setLoopedMusic(false);
    sounds->oslavaMusic = true;
    sounds->playSound("scene11oslava_najiti_pirka_3", 3, 0, 0);
    // The end of the celebration belongs to the level, which outlives this scene (and drops the
    // call when it is destroyed itself).
    auto level = levelAs<Level01>();
    platform::TweenMax::delayedCall(CELEBRATION_SECONDS,
                                    platform::callback(level.get(), &Level01::killDelayedSounds));
    sounds->playSound("juchu", 18, 0, 0);
}

void Level01Scene11::fEnter() {
    // Stops the movie and any pear still squeaking, then arms the hot spots for the rest frame.
    movie().stop();
    if (auto pear = findClip("hruska01")) pear->stop();
    if (auto pear = findClip("hruska02")) pear->stop();
    addButtonListeners();
}

void Level01Scene11::addButtonListeners() {
    // Once per arrival at rest: the exits' set-up hides an exit the finger is fading in.
    if (newArrival()) {
        initializeTravelButtons(
            {clip<platform::Sprite>("button10"), clip<platform::Sprite>("gotoPirkoButton")}, false);
    }
    // The feather button is armed only until the feather is found. After that the picker opens
    // only from "skupinkaSelect".
    aClick("skupinkaSelect", &Level01Scene11::skupinkaSelectHandler, 0);
    aClick("gotoPirkoButton", &Level01Scene11::gotoPirkoClickHandler, 0);
    if (!sceneRecord(6)["pirko01Found"].toBoolean())
        aClick("pirkoButton", &Level01Scene11::pirkoClickHandler);
    setTravelButtonsAllowed(true);
    aClick("button10", &Level01Scene11::button10ClickHandler, 0);
    aClick("hruska01button", &Level01Scene11::hruska01ClickHandler);
    aClick("hruska02button", &Level01Scene11::hruska02ClickHandler);
    aClick("hruska02", &Level01Scene11::hruska02ClickHandler);
    // hideTravelButtons is registered here and removed by rEnd in removeButtonListeners.
    aEnd(&Level01Scene11::hideTravelButtons);
}

void Level01Scene11::removeButtonListeners() {
    // Removes every hot spot addButtonListeners may have armed, pirkoButton included whether or
    // not it was armed, and turns the travel buttons off.
    rClick("button10", &Level01Scene11::button10ClickHandler, true);
    rClick("skupinkaSelect", &Level01Scene11::skupinkaSelectHandler, true);
    rClick("hruska01button", &Level01Scene11::hruska01ClickHandler, true);
    rClick("hruska02button", &Level01Scene11::hruska02ClickHandler, true);
    rClick("hruska02", &Level01Scene11::hruska02ClickHandler, true);
    rClick("gotoPirkoButton", &Level01Scene11::gotoPirkoClickHandler, true);
    rClick("pirkoButton", &Level01Scene11::pirkoClickHandler, true);
    setTravelButtonsAllowed(false);
    rEnd(&Level01Scene11::hideTravelButtons);
}

void Level01Scene11::skupinkaSelectHandler() {
    levelAs()->displayGroupSelect(groupSelectObject);
}

void Level01Scene11::pirkoClickHandler() {
    levelAs()->displayGroupSelect(groupSelectObject);
}

// Shared by the five picker handlers. An empty sound plays nothing: the mushroom's sound comes
// later, at the "houba-zvuk" label.
void Level01Scene11::attempt(const std::string& label, const std::string& sound) {
    removeButtonListeners();
    movie().gotoAndPlay(labelFrame(label));
    if (!sound.empty()) Level01SoundManager::instance()->playSound(sound, 9, 0, 0);
}

void Level01Scene11::panLampionClickHandler(platform::Event&) {
    attempt("11-lampion-pirko", "scene11lampion");
    Level01SoundManager::instance()->fadeTo(5, 2, 0);
}

void Level01Scene11::panVetevClickHandler(platform::Event&) {
    auto sounds = Level01SoundManager::instance();
    // The first twig attempt plays "11-vetev-pirko", which leads to the feather and the
    // celebration. Once the feather is found, the twig plays "11-vetev-pirko2", whose end returns
    // to rest.
    if (!sceneRecord(6)["pirko01Found"].toBoolean()) {
        attempt("11-vetev-pirko", "scene11vetvicka");
        // The three fades run only while the music is looped.
        if (sounds->loopedMusic()) {
            sounds->fadeTo(3, 2, 0);
            sounds->fadeTo(3, 0, 0.3);
            sounds->fadeTo(3, 1, 0.3);
        }
    } else {
        attempt("11-vetev-pirko2", "11vetev_druhy_pokus");
    }
}

void Level01Scene11::panHoubaClickHandler(platform::Event&) {
    attempt("11-houba-pirko", "");
    Level01SoundManager::instance()->fadeTo(5, 2, 0);
}

void Level01Scene11::panMakoviceClickHandler(platform::Event&) {
    attempt("11-makovice-pirko", "scene11tykev");
    Level01SoundManager::instance()->fadeTo(5, 2, 0);
}

void Level01Scene11::panPirkoClickHandler(platform::Event&) {
    attempt("11-pirko-pirko", "scene11pirko");
    Level01SoundManager::instance()->fadeTo(5, 2, 0);
}

void Level01Scene11::gotoPirkoClickHandler() {
    // Disarms everything, then plays "11-pirko01". That animation's end label returns to rest,
    // where the hot spots are armed again.
    removeButtonListeners();
    blinkTravelButton(clip<platform::Sprite>("gotoPirkoButton"));
    movie().gotoAndPlay(labelFrame("11-pirko01"));
    Level01SoundManager::instance()->playSound("scene11prichod2", 9, 0, 0);
    levelAs()->timerWakeUp(true, 10000);
}

void Level01Scene11::listButtonHandler() {
    // Removes its own listener first, so the list plays only once. The record keeps it at its end
    // frame on later visits.
    rClick("listButton", &Level01Scene11::listButtonHandler, true);
    sceneRecord(11)["listClicked"] = true;
    clip("list")->gotoAndPlay(2);
}

void Level01Scene11::hruska01ClickHandler() {
    // Plays the squeak from frame 2; the frame handler rewinds it at frame 10. The other hot spots
    // stay armed.
    clip("hruska01")->gotoAndPlay(2);
    Level01SoundManager::instance()->playSound("scene11zastekani_mala_hruska2", 10, 0, 0);
    levelAs()->timerWakeUp(true, 10000);
}

void Level01Scene11::hruska02ClickHandler() {
    clip("hruska02")->gotoAndPlay(2);
    Level01SoundManager::instance()->playSound("scene11zastekani_velka_hruska", 10, 0, 0);
    levelAs()->timerWakeUp(true, 10000);
}

void Level01Scene11::button10ClickHandler() {
    // Only button10 is removed and the travel buttons turned off; the level's blockButtons covers
    // the rest. The walk "11-z-11-do-10" ends at "11-z-11-do-10end", where the scene changes to
    // 10.
    rClick("button10", &Level01Scene11::button10ClickHandler, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button10"));
    auto level = levelAs();
    level->blockButtons();
    gotoF("11-z-11-do-10", true);
    level->timerWakeUp(true, 10000);
    Level01SoundManager::instance()->chozeni(0, 0);
}

void Level01Scene11::removeListeners() {
    // After the base class, drops the frame listener, destroys the strand manager set up at entry
    // and removes every hot spot.
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level01Scene11::partyFrameHandler);
    ChloupkyManager::instance()->destroy();
    removeButtonListeners();
}

}  // namespace verdigrove::level01::scenes
