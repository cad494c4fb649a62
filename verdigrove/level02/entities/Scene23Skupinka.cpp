/*
 * Runs the scene 23 party clip and the choice of which member goes for the key. All five picker
 * callbacks go through member, which drops the party's tap area and plays that member's section.
 * Four sections end on labels that send the clip back to "skupinka01", where it stops and re-arms.
 * The twig's section leads to the branch puzzle, which is stepped from this entity's frame
 * handler. When the puzzle reaches the key, it plays this clip from "vetev01klic". The key is then
 * recorded and celebrated, and the scene changes at "animationEnd".
 */
#include "verdigrove/level02/entities/Scene23Skupinka.h"

#include "pellvar/utils/Console.h"
#include "platform/core/Function.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/scenes/Level02Scene23.h"

namespace verdigrove::level02::entities {

namespace {

void write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// End labels of the four members whose try fails; reaching any of them returns the party to
// "skupinka01".
const char* const FAILED_ENDS[] = {"skupinka01-lampionend", "skupinka01-houbaend", "skupinka01-makoviceend",
                                   "skupinka01-pirkoend"};

}  // namespace

void Scene23Skupinka::enterSceneHandler() {
    setMovie(sceneClip("skupinka.klip"));
}

void Scene23Skupinka::movieSetHandler() {
    // The picker's buttons reach the party weakly: the party owns this object.
    groupSelectObject = std::make_shared<core::GroupSelectObject>();
    groupSelectObject->x = 0;
    groupSelectObject->y = -200;
    groupSelectObject->scale = 0.33;
    groupSelectObject->lFunction =
        platform::listener(this, &Scene23Skupinka::lampionButtonHandler).weakened();
    groupSelectObject->vFunction = platform::listener(this, &Scene23Skupinka::vetevButtonHandler).weakened();
    groupSelectObject->hFunction = platform::listener(this, &Scene23Skupinka::houbaButtonHandler).weakened();
    groupSelectObject->mFunction =
        platform::listener(this, &Scene23Skupinka::makoviceButtonHandler).weakened();
    groupSelectObject->pFunction = platform::listener(this, &Scene23Skupinka::pirkoButtonHandler).weakened();

    clipRef().stop();
    auto puzzleClip = clip("vetevSbirani");
    puzzleClip->setVisible(false);
    puzzleClip->stop();
    // Kept across movieSetHandler calls; only exitSceneHandler drops it, so a new puzzle is made
    // on the next setup after leaving.
    if (!vetevSbirani) {
        vetevSbirani = std::make_shared<Scene23VetevSbirani>();
        vetevSbirani->setScene(sceneAs<core::LevelScene>());
    }
    addPartyListeners();
    movieFrameExecute = true;
}

void Scene23Skupinka::movieFrameHandler(platform::Event* event) {
    // Read before the puzzle is stepped, so the puzzle advances on every frame while the party's
    // labels are checked only when frameStep reports a step.
    const bool moved = frameStep();
    if (vetevSbirani) vetevSbirani->movieFrameExecutor();
    if (moved) {
        auto sounds = Level02SoundManager::instance();
        bool failed = false;
        // Stays true once any of the four end labels matches.
        for (const char* end : FAILED_ENDS)
            failed = failed || atLabel(end);
        // Checked first: arriving at "skupinka01" stops the clip and re-arms the party's tap area
        // and arrow.
        if (atLabel("skupinka01")) {
            clipRef().stop();
            addPartyListeners();
        } else if (failed) {
            // The target frame is handed to _gotoFrameAndStop rather than jumped to here.
            _gotoFrameAndStop = labelFrame("skupinka01");
        } else if (atLabel("skupinka01-vetevend")) {
            _gotoFrameAndStop = labelFrame("vetev01");
        } else if (atLabel("vetev01")) {
            fVetev();
        } else if (atLabel("vetev01klicend")) {
            // End of the key section that the puzzle's takeKey started playing.
            klicButtonHandler();
        } else if (atLabel("juchu")) {
            sounds->playSound("juchu2", 8);
            sounds->playSound("splnen_ukol_s_klicem", 13);
        } else if (atLabel("sbiraniEnd")) {
            clip("vetevSbirani")->setVisible(false);
        } else if (atLabel("animationEnd")) {
            clipRef().stop();
            sceneAs<scenes::Level02Scene23>()->changeSceneTo();
        } else if (atLabel("odjizdeji")) {
            sounds->playSound("scene23odjizdeji", 10);
        } else if (atLabel("pirko1")) {
            sounds->playSound("23pirko_med1", 10);
        } else if (atLabel("pirko2")) {
            sounds->playSound("23pirko_med2", 10);
        }
    }
    Entity::movieFrameHandler(event);
}

void Scene23Skupinka::addPartyListeners() {
    // Called from setup and from each return to "skupinka01"; removePartyListeners undoes both the
    // tap area and the arrow.
    aClick("skupinkaSelect", &Scene23Skupinka::skupinkaSelectHandler);
    sceneAs<scenes::Level02Scene23>()->addSipka();
}

void Scene23Skupinka::removePartyListeners() {
    rClick("skupinkaSelect", &Scene23Skupinka::skupinkaSelectHandler, false);
    sceneAs<scenes::Level02Scene23>()->removeSipka();
}

void Scene23Skupinka::skupinkaSelectHandler() {
    // Opens the level's party picker with the object built in movieSetHandler.
    platform::deref(sceneAs<core::LevelScene>()->level(), "level").displayGroupSelect(groupSelectObject);
}

void Scene23Skupinka::member(const char* label, const char* sound) {
    // Removing the listeners first keeps the party from being picked again while a member's
    // section plays; reaching "skupinka01" re-arms it.
    removePartyListeners();
    clipRef().gotoAndPlay(labelFrame(label));
    Level02SoundManager::instance()->playSound(sound, 8);
}

void Scene23Skupinka::lampionButtonHandler(platform::Event&) {
    member("skupinka01-lampion", "scene23lampion");
}

void Scene23Skupinka::vetevButtonHandler(platform::Event&) {
    member("skupinka01-vetev", "scene23vetvicka");
}

void Scene23Skupinka::houbaButtonHandler(platform::Event&) {
    member("skupinka01-houba", "scene23houbicka_plave");
}

void Scene23Skupinka::makoviceButtonHandler(platform::Event&) {
    member("skupinka01-makovice", "scene23tykev");
}

void Scene23Skupinka::pirkoButtonHandler(platform::Event&) {
    member("skupinka01-pirko", "scene23pirko");
}

void Scene23Skupinka::fVetev() {
    clip("vetevSbirani")->setVisible(true);
    sceneAs<scenes::Level02Scene23>()->removeKeyButtonListener();
}

void Scene23Skupinka::klicButtonHandler() {
    auto& record = model()->scenes.at(14);
    // A key held already is not announced again (a later visit replays the scene).
    const bool isNew = !record["keyFound"].toBoolean();
    record["keyFound"] = true;
    if (isNew)
        platform::deref(sceneAs<core::LevelScene>()->level(), "level").animateObjectives("key5", 25, 2);
    // The same sound starts here on channel 12 and again on channel 8 after KEY_PAUSE, when the
    // clip resumes toward "juchu".
    Level02SoundManager::instance()->playSound("ziskaji_klic_tesne_pred_juchu", 12);
    delayedCall(KEY_PAUSE, &Scene23Skupinka::afterKeyPause);
}

void Scene23Skupinka::afterKeyPause() {
    Level02SoundManager::instance()->playSound("ziskaji_klic_tesne_pred_juchu", 8);
    clipRef().play();
}

void Scene23Skupinka::exitSceneHandler() {
    write("skupinka exitSceneHandler");
    // Frame execution stops before the teardown, so the frame handler no longer steps the puzzle
    // that is being released.
    movieFrameExecute = false;
    removePartyListeners();
    if (vetevSbirani) vetevSbirani->exitSceneHandler();
    vetevSbirani = nullptr;
    write("skupinka exitSceneHandler after vetevSbirani");
    auto sounds = Level02SoundManager::instance();
    // Fades channels 8 and 10, where the member, celebration and label sounds of this clip play.
    sounds->fadeOutMusic(0.5, 8, true);
    sounds->fadeOutMusic(0.5, 10, true);
}

}  // namespace verdigrove::level02::entities
