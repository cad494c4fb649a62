/*
 * Sets up scene 17 on each real entry: five leaves, the forest ambience, a ghost, two nests and
 * seven birds, then either a walk-in from 16 with three birds hidden or a direct stop on the
 * crossroads frame. Each constructed frame, partyFrameHandler first reacts to timeline labels and
 * then steps all ten entities. The crossroads label calls fEnter, which shows the hidden birds and
 * binds the only exit, back to 16. juchuHandler plays the cheer, and the juchuend label returns
 * the timeline to the crossroads. removeListeners ends every entity and leaves the ambience
 * playing.
 */
#include "verdigrove/level02/scenes/Level02Scene17.h"

#include <vector>

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/ForestAmbience.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/entities/ForestBird.h"
#include "verdigrove/level02/entities/Scene17Duch.h"
#include "verdigrove/level02/entities/Scene18Hnizdo.h"
#include "verdigrove/level02/entities/Scene18Ptak03.h"
#include "verdigrove/level02/entities/Scene18PtakLoop.h"

namespace verdigrove::level02::scenes {

namespace {

// These birds are hidden while the party walks in or out; fEnter shows them again at the
// crossroads.
constexpr const char* SCENE17_WALK_HIDDEN[] = {"ptak01", "ptak02", "ptak06"};
// The buzz is started and faded on this channel, so the fade stops the same sound.
constexpr int SCENE17_BUZZ_CHANNEL = 15;

// Calls exitSceneHandler on a set entity, then nulls the pointer; with a null pointer it only
// assigns null.
template <class E>
void endScene17Entity(std::shared_ptr<E>& entity) {
    if (entity) entity->exitSceneHandler();
    entity = nullptr;
}

}  // namespace

Level02Scene17::Level02Scene17() = default;

void Level02Scene17::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame set, only the base handler runs and the set-up below is skipped.
    if (moveToNextFrame) return;

    // No "leaf04" in this scene.
    core::LeafManager::instance()->setLeaves(std::vector<std::shared_ptr<platform::MovieClip>>{
        clip("leaf01"), clip("leaf02"), clip("leaf03"), clip("leaf05"), clip("leaf06")});
    disableGraphics({clip("foreground.bunky")});
    sounds()->loopMusic(false, true);
    ForestAmbience(*sounds()).start();
    for (const char* name : {"foreground", "hnizdo1", "hnizdo2", "leaf05"})
        disableMouse(clip<platform::Sprite>(name));
    initializeTravelButtons({clip<platform::Sprite>("button16")}, true);
    populateRunArray();
    sceneRecord(17)["visited"] = true;

    // The ghost sets the forest's mix for its progress.
    if (!duch) duch = createEntity<entities::Scene17Duch>();
    // The nest and bird classes of scene 18 are reused here, each bound to its clip by name;
    // ptak07 reuses the ptak03 class on another clip.
    if (!hnizdo01) hnizdo01 = createEntity<entities::Scene18Hnizdo>("hnizdo01", 150);
    if (!hnizdo02) hnizdo02 = createEntity<entities::Scene18Hnizdo>("hnizdo02", 228);
    if (!ptak01) ptak01 = createEntity<entities::Scene18PtakLoop>("ptak01", 13);
    if (!ptak02) ptak02 = createEntity<entities::Scene18PtakLoop>("ptak02", 13);
    if (!ptak06) ptak06 = createEntity<entities::Scene18PtakLoop>("ptak06", 13);
    if (!ptak04) ptak04 = createEntity<entities::Scene18PtakLoop>("ptak04", 13);
    if (!ptak05) ptak05 = createEntity<entities::Scene18PtakLoop>("ptak05", 124);
    if (!ptak03) ptak03 = createEntity<entities::Scene18Ptak03>();
    if (!ptak07) ptak07 = createEntity<entities::Scene18Ptak03>("ptak07");

    // From 16 the walk-in plays with the walk-hidden birds out of sight; 17 means the party is
    // already here; any other id makes no jump.
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 16) {
        walkIn("17-z-16-do-17", "17-rozcesti");
        showWalkHiddenBirds(false);
    } else if (previous == 17) {
        movie().gotoAndStop(labelFrame("17-rozcesti"));
    }

    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene17::partyFrameHandler);
}

void Level02Scene17::showWalkHiddenBirds(bool visible) {
    // findClip may return null, so a bird clip that is not present is skipped rather than touched.
    for (const char* name : SCENE17_WALK_HIDDEN)
        if (auto bird = findClip(name)) bird->setVisible(visible);
}

void Level02Scene17::partyFrameHandler(platform::Event& event) {
    // The timeline's reactions come before the entities: a jump in an entity's step runs a nested
    // pass, after which this pass could no longer see its own label.
    if (frameStep()) {
        if (atLabel("17-rozcesti")) {
            fEnter();
        } else if (atLabel("juchuend")) {
            movie().gotoAndStop(labelFrame("17-rozcesti"));
        } else if (atLabel("ptakSound1") || atLabel("ptakSound2")) {
            sounds()->playSound("17bzuknuti_vazka1", SCENE17_BUZZ_CHANNEL, 0, 0);
        } else if (atLabel("ptakSound1end") || atLabel("ptakSound2end")) {
            sounds()->fadeOutMusic(0.1, SCENE17_BUZZ_CHANNEL, true);
        }
    }
    // The list is rebuilt on each pass, so entities whose pointers were cleared are skipped.
    for (const auto& entity : std::vector<std::shared_ptr<core::entities::Entity>>{
             ptak01, ptak02, ptak03, ptak04, ptak05, ptak06, ptak07, duch, hnizdo01, hnizdo02})
        if (entity) entity->movieFrameExecutor();
    sceneFrameHandler(&event);
}

void Level02Scene17::fEnter() {
    setTravelButtonsAllowed(true);
    // Shows the birds hidden for the walk-in; button16ClickHandler hides them again on the way
    // out.
    showWalkHiddenBirds(true);
    aClick("button16", &Level02Scene17::button16ClickHandler, 0);
    aEnd(&Level02Scene17::hideTravelButtons);
}

// Hides the walk-hidden birds and, if present, the ghost's key button, and disallows travel before
// removing the buttons and the exit click, then walks out to 16.
void Level02Scene17::button16ClickHandler() {
    showWalkHiddenBirds(false);
    if (auto key = findClip<platform::DisplayObject>("duch.klicButton")) key->setVisible(false);
    setTravelButtonsAllowed(false);
    removeEntityButtons();
    rClick("button16", &Level02Scene17::button16ClickHandler, true);
    blinkTravelButton(clip<platform::Sprite>("button16"));
    levelAs()->blockButtons();
    rEnd(&Level02Scene17::hideTravelButtons);
    walkOut("17-z-17-do-16", 16);
}

void Level02Scene17::removeEntityButtons() {
    for (const auto& bird : birds())
        bird->removeButtons();
    if (duch) duch->removeButtons();
    for (const auto& nest : {hnizdo01, hnizdo02})
        if (nest) nest->removeButtons();
}

// Gathers the seven birds as ForestBird pointers; std::erase drops the unset ones, so callers loop
// without null checks.
std::vector<std::shared_ptr<entities::ForestBird>> Level02Scene17::birds() const {
    std::vector<std::shared_ptr<entities::ForestBird>> out{ptak01, ptak02, ptak03, ptak04,
                                                           ptak05, ptak06, ptak07};
    std::erase(out, nullptr);
    return out;
}

// Jumps to the juchu label and plays the cheer on channel 18 and the task sound on channel 13;
// partyFrameHandler returns to the crossroads at juchuend.
void Level02Scene17::juchuHandler() {
    movie().gotoAndPlay(labelFrame("juchu"));
    sounds()->playSound("juchu", 18, 0, 0);
    sounds()->playSound("splnen_ukol_s_klicem", 13, 0, 0);
}

// Clearing every entity pointer lets the next enterSceneHandler create new ones.
void Level02Scene17::removeListeners() {
    LevelScene::removeListeners();
    rClick("button16", &Level02Scene17::button16ClickHandler, true);
    endScene17Entity(duch);
    endScene17Entity(hnizdo01);
    endScene17Entity(hnizdo02);
    endScene17Entity(ptak01);
    endScene17Entity(ptak02);
    endScene17Entity(ptak03);
    endScene17Entity(ptak04);
    endScene17Entity(ptak05);
    endScene17Entity(ptak06);
    endScene17Entity(ptak07);
    // The forest ambience plays on: scene 16 mixes it when the party arrives there.
}

}  // namespace verdigrove::level02::scenes
