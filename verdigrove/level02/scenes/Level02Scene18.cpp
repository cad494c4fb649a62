/*
 * Sets up scene 18 on each real entry: six leaves, the forest ambience, five birds, the ghost and
 * two nests, then either the walk-in from 16 or a direct stop on the crossroads frame, and finally
 * the ambience mix for the ghost's progress. Each constructed frame, partyFrameHandler checks the
 * crossroads label first, then steps the birds, the ghost and the nests. fEnter adds the ghost's
 * button and binds the single exit to 16. removeListeners ends every entity and leaves the
 * ambience playing for scene 16.
 */
#include "verdigrove/level02/scenes/Level02Scene18.h"

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LeafManager.h"
#include "verdigrove/level02/ForestAmbience.h"
#include "verdigrove/level02/Level02SoundManager.h"
#include "verdigrove/level02/entities/Scene18Duch.h"
#include "verdigrove/level02/entities/Scene18Hnizdo.h"
#include "verdigrove/level02/entities/Scene18Ptak01.h"
#include "verdigrove/level02/entities/Scene18Ptak03.h"
#include "verdigrove/level02/entities/Scene18Ptak04.h"
#include "verdigrove/level02/entities/Scene18Ptak05.h"
#include "verdigrove/level02/entities/Scene18PtakLoop.h"

namespace verdigrove::level02::scenes {

namespace {

// Calls exitSceneHandler on a set entity and then nulls the pointer; a null pointer is only
// reassigned.
template <class E>
void endScene18Entity(std::shared_ptr<E>& entity) {
    if (entity) entity->exitSceneHandler();
    entity = nullptr;
}

}  // namespace

Level02Scene18::Level02Scene18() = default;

void Level02Scene18::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame set, only the base handler runs and the set-up below is skipped.
    if (moveToNextFrame) return;

    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (const char* name : {"leaf01", "leaf02", "leaf03", "leaf04", "leaf05", "leaf06"})
        leaves.push_back(clip(name));
    core::LeafManager::instance()->setLeaves(leaves);
    disableGraphics({clip("foreground.bunky")});
    sounds()->loopMusic(false, true);
    // One object is kept so the same ambience is started here and given its mix later, after the
    // entities and the walk-in are set.
    ForestAmbience forest(*sounds());
    forest.start();
    initializeTravelButtons({clip<platform::Sprite>("button16")}, true);
    sceneRecord(18)["visited"] = true;
    populateRunArray();

    if (!ptak01) ptak01 = createEntity<entities::Scene18Ptak01>();
    if (!ptak02) ptak02 = createEntity<entities::Scene18PtakLoop>("ptak02", 250);
    if (!ptak03) ptak03 = createEntity<entities::Scene18Ptak03>();
    if (!ptak04) ptak04 = createEntity<entities::Scene18Ptak04>();
    if (!ptak05) ptak05 = createEntity<entities::Scene18Ptak05>();
    if (!duch) duch = createEntity<entities::Scene18Duch>();
    // The first nest is bound to the "hnizdoOprava" clip, while the second uses "hnizdo02".
    if (!s18hnizdo01) s18hnizdo01 = createEntity<entities::Scene18Hnizdo>("hnizdoOprava", 228);
    if (!s18hnizdo02) s18hnizdo02 = createEntity<entities::Scene18Hnizdo>("hnizdo02", 168);
    disableMouse(clip<platform::Sprite>("foreground"));

    const int previous = sceneRecord()["previousSceneId"].toInt();
    // From 16 the walk-in plays; 18 means the party is already here; any other id leaves the
    // timeline without a jump.
    if (previous == 16) {
        walkIn("18-z-16-do-18", "18-rozcesti");
    } else if (previous == 18) {
        movie().gotoAndStop(labelFrame("18-rozcesti"));
    }
    // The mix is chosen from this scene's id and the ghost's duchState kept in scene 18's record.
    forest.apply(ForestAmbience::entryMix(18, sceneRecord(18)["duchState"].toInt()));

    listen(platform::Event::FRAME_CONSTRUCTED, &Level02Scene18::partyFrameHandler);
}

// Gathers the five birds as ForestBird pointers and drops the unset ones, so partyFrameHandler and
// removeEntityButtons loop without null checks.
std::vector<std::shared_ptr<entities::ForestBird>> Level02Scene18::birds() const {
    std::vector<std::shared_ptr<entities::ForestBird>> out{ptak01, ptak02, ptak03, ptak04, ptak05};
    std::erase(out, nullptr);
    return out;
}

void Level02Scene18::partyFrameHandler(platform::Event& event) {
    // The crossroads before the entities: a jump in an entity's step runs a nested pass, after which
    // this pass could no longer see its own label.
    if (frameStep() && atLabel("18-rozcesti")) fEnter();
    for (const auto& bird : birds())
        bird->movieFrameExecutor();
    if (duch) duch->movieFrameExecutor();
    for (const auto& nest : {s18hnizdo01, s18hnizdo02})
        if (nest) nest->movieFrameExecutor();
    sceneFrameHandler(&event);
}

// Runs at each arrival at the crossroads: it allows travel, gives the ghost its button and binds
// the exit to 16.
void Level02Scene18::fEnter() {
    setTravelButtonsAllowed(true);
    if (duch) duch->addButton();
    aClick("button16", &Level02Scene18::button16ClickHandler, 0);
    aEnd(&Level02Scene18::hideTravelButtons);
}

void Level02Scene18::button16ClickHandler() {
    // The ghost's own button goes first, then every entity's buttons and the exit click, before
    // the blink, the button block and the walk out to 16.
    if (duch) duch->removeButton();
    removeEntityButtons();
    rClick("button16", &Level02Scene18::button16ClickHandler, true);
    blinkTravelButton(clip<platform::Sprite>("button16"));
    levelAs()->blockButtons();
    rEnd(&Level02Scene18::hideTravelButtons);
    walkOut("18-z-18-do-16", 16);
}

void Level02Scene18::removeEntityButtons() {
    for (const auto& bird : birds())
        bird->removeButtons();
    if (duch) duch->removeButtons();
    for (const auto& nest : {s18hnizdo01, s18hnizdo02})
        if (nest) nest->removeButtons();
}

// Clearing every entity pointer lets the next entry create new ones.
void Level02Scene18::removeListeners() {
    LevelScene::removeListeners();
    rClick("button16", &Level02Scene18::button16ClickHandler, true);
    endScene18Entity(ptak01);
    endScene18Entity(ptak02);
    endScene18Entity(ptak03);
    endScene18Entity(ptak04);
    endScene18Entity(ptak05);
    endScene18Entity(duch);
    endScene18Entity(s18hnizdo01);
    endScene18Entity(s18hnizdo02);
    // The forest ambience plays on: scene 16 mixes it when the party arrives there.
}

}  // namespace verdigrove::level02::scenes
