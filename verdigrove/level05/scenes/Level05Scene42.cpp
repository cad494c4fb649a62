/*
 * Drives scene 42's three water insects and its seed. A static table ties each insect's number to
 * its finger-state field and its handlers, so set-up, the per-frame step and teardown loop over
 * one list, while each fixed handler forwards its entry to the shared flinch helper. The seed's
 * tap records it as held, updates the level and fades the art.
 */
#include "verdigrove/level05/scenes/Level05Scene42.h"

#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/MazeInsectFlinch.h"

namespace verdigrove::level05::scenes {

namespace {

// Example: 2 gives the clip "plostice2"; the button name below gives "plostice2.button".
std::string scene42Insect(int number) {
    return platform::cat("plostice", number);
}

std::string scene42Button(int number) {
    return platform::cat("plostice", number, ".button");
}

}  // namespace

Level05Scene42::Level05Scene42() : Level05MazeScene(SCENE_ID) {}

Level05Scene42::~Level05Scene42() = default;

// Built once, on first use; entry i holds insect i + 1, which the numbered handlers below rely on.
const std::array<Level05Scene42::Insect, Level05Scene42::INSECTS>& Level05Scene42::insects() {
    static const std::array<Insect, INSECTS> all = {{
        {1, &Level05Scene42::p1Over, &Level05Scene42::plostice1OverHandler,
         &Level05Scene42::plostice1OutHandler},
        {2, &Level05Scene42::p2Over, &Level05Scene42::plostice2OverHandler,
         &Level05Scene42::plostice2OutHandler},
        {3, &Level05Scene42::p3Over, &Level05Scene42::plostice3OverHandler,
         &Level05Scene42::plostice3OutHandler},
    }};
    return all;
}

void Level05Scene42::ownSetUp() {
    for (const auto& insect : insects())
        clip(scene42Insect(insect.number))->stop();
    for (const auto& insect : insects())
        aOver(scene42Button(insect.number), insect.over, true);
    for (const auto& insect : insects())
        aOut(scene42Button(insect.number), insect.out);
    // A seed already taken (any nonzero value) is only hidden; otherwise its tap is offered.
    if (sceneRecord(SCENE_ID)["pecka"].toNumber() == 0)
        aClick("pecka.button", &Level05Scene42::peckaTakeHandler, 1);
    else
        clip("pecka.pecka")->setVisible(false);
}

void Level05Scene42::partyFrameHandler(platform::Event& event) {
    for (const auto& insect : insects())
        MazeInsectFlinch::step(*clip(scene42Insect(insect.number)), this->*insect.finger);
    Level05MazeScene::partyFrameHandler(event);
}

void Level05Scene42::plosticeOver(const Insect& insect) {
    MazeInsectFlinch::over(*clip(scene42Insect(insect.number)), this->*insect.finger);
}

void Level05Scene42::plosticeOut(const Insect& insect) {
    // Leaving passes the insect's own key of record 42, "plostice<n>", to the flinch helper.
    MazeInsectFlinch::out(this->*insect.finger, sceneRecord(SCENE_ID)[scene42Insect(insect.number)]);
}

void Level05Scene42::plostice1OverHandler() {
    plosticeOver(insects()[0]);
}
void Level05Scene42::plostice2OverHandler() {
    plosticeOver(insects()[1]);
}
void Level05Scene42::plostice3OverHandler() {
    plosticeOver(insects()[2]);
}
void Level05Scene42::plostice1OutHandler() {
    plosticeOut(insects()[0]);
}
void Level05Scene42::plostice2OutHandler() {
    plosticeOut(insects()[1]);
}
void Level05Scene42::plostice3OutHandler() {
    plosticeOut(insects()[2]);
}

void Level05Scene42::peckaTakeHandler() {
    // The tap is removed first, so the seed is taken once.
    rClick("pecka.button", &Level05Scene42::peckaTakeHandler, true);
    // Held in both records, so ownSetUp hides the art on a later visit.
    sceneRecord(SEED_INVENTORY_RECORD)["peckaInventory"] = Level05Model::HELD;
    sceneRecord(SCENE_ID)["pecka"] = Level05Model::HELD;
    auto level = level05();
    level->animateObjectives("pecka in", 25, 2);
    level->peckaDelete();
    // The fade and the sound are the scene's own: a scene left before them ends them.
    tweenTo(clip("pecka.pecka"), SEED_FADE, platform::TweenVars().alpha(0).delay(SEED_DELAY));
    delayedCall(SEED_DELAY, &Level05Scene42::seedSound);
}

void Level05Scene42::seedSound() {
    sounds()->playSound(SEED_SOUND, SEED_CHANNEL, 0, 0);
}

void Level05Scene42::removeOwnListeners() {
    // Same list as set-up, so every registered insect handler is removed.
    for (const auto& insect : insects())
        rOver(scene42Button(insect.number));
    for (const auto& insect : insects())
        rOut(scene42Button(insect.number));
    rClick("pecka.button", &Level05Scene42::peckaTakeHandler, true);
}

}  // namespace verdigrove::level05::scenes
