/*
 * Implements the helpers shared by level 5 scenes. `decorate` builds the lantern and sign drivers
 * from the movie's numbered clips and a pollen entity, and registers one teardown that ends them
 * and clears the pointers. `arrive` picks a rest frame or a walk-in from the record's
 * `previousSceneId`, and the swarm pair creates and ends the lantern bearer entity. `leave` runs
 * the exit steps in a fixed order. The drive methods pass each frame on to whichever entities
 * exist at that moment.
 */
#include "verdigrove/level05/scenes/Level05Scene.h"

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Lucerny.h"
#include "verdigrove/level05/Znacky.h"
#include "verdigrove/level05/entities/PylLampion.h"
#include "verdigrove/level05/entities/PylPohyb.h"

namespace verdigrove::level05::scenes {

using platform::cat;

Level05Scene::Level05Scene() = default;

Level05Scene::~Level05Scene() = default;

std::shared_ptr<Level05> Level05Scene::level05() const {
    return levelAs<Level05>();
}

// A count of zero or less skips that driver, so its pointer is left as it was; the teardown below
// is registered on every call.
void Level05Scene::decorate(const Decorations& decorations) {
    if (decorations.lanterns > 0) {
        std::vector<std::shared_ptr<platform::MovieClip>> clips;
        // With lanterns = 3 the clips are "l1", "l2", "l3", in that order.
        for (int n = 1; n <= decorations.lanterns; ++n)
            clips.push_back(findClip(cat("l", n)));
        lucerny = std::make_shared<Lucerny>();
        lucerny->setLucernas(clips);
    }
    if (decorations.signs > 0) {
        std::vector<std::shared_ptr<platform::MovieClip>> clips;
        for (int n = 1; n <= decorations.signs; ++n)
            clips.push_back(findClip(cat("z", n)));
        znacky = std::make_shared<Znacky>();
        znacky->setZnacky(clips);
    }
    if (!decorations.pollen.empty()) {
        pylPohyb = createEntity<entities::PylPohyb>();
        pylPohyb->pyl = decorations.pollen;
        pylPohyb->setMovie(clip("pyl"));
    }
    // The null checks let the teardown run when a count was zero or the pollen list was empty.
    onTeardown([this] {
        if (lucerny) lucerny->destroy();
        if (znacky) znacky->destroy();
        lucerny = nullptr;
        znacky = nullptr;
        if (pylPohyb) pylPohyb->exitSceneHandler();
        pylPohyb = nullptr;
    });
}

bool Level05Scene::arrive(int ownId, const std::vector<Arrival>& arrivals, const std::string& restLabel,
                          double out) {
    const auto previous = sceneRecord()["previousSceneId"];
    // The scene's own id is tested first, so a resumed game stands at rest even if an arrival
    // entry has the same id.
    if (previous.toNumber() == ownId) {
        gotoFrameStop(labelFrame(restLabel));
        return true;
    }
    // The first arrival whose `from` matches is used; later duplicates are never reached.
    for (const auto& arrival : arrivals) {
        if (previous.toNumber() != arrival.from) continue;
        walkIn(arrival.walk, restLabel, out);
        return true;
    }
    return false;
}

void Level05Scene::startSwarm() {
    if (!pylLampion) pylLampion = createEntity<entities::PylLampion>();
}

void Level05Scene::endSwarm() {
    if (pylLampion) pylLampion->exitSceneHandler();
    pylLampion = nullptr;
}

void Level05Scene::leave(const std::string& button, const std::string& walk, int sceneId) {
    // The swarm ends before the exits are removed, so it is gone before the walk out starts.
    endSwarm();
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(button));
    levelAs<Level05>()->blockButtons();
    leaving();
    walkOut(walk, sceneId);
}

void Level05Scene::driveSwarm() {
    if (pylLampion) pylLampion->movieFrameExecutor();
}

void Level05Scene::driveDecorations() {
    if (pylLampion) pylLampion->enterFrameExecutor();
    if (pylPohyb) pylPohyb->enterFrameExecutor();
}

}  // namespace verdigrove::level05::scenes
