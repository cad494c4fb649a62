/*
 * Runs the kitchen cabinet's drawer as one tap with three outcomes, chosen by `skrinka` and
 * `mince` in the kitchen's record. The tap is dropped while the drawer moves, and the frame
 * handler arms it again at frame 1 or "stop".
 */
#include "verdigrove/level04/entities/Scene11Skrinka.h"

#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::entities {

namespace {

// `mince` of the coin seen in the open drawer.
constexpr int SKRINKA_COIN_SEEN = 1;

}  // namespace

Scene11Skrinka::Scene11Skrinka() : Scene11Prop("skrinka") {}

std::shared_ptr<platform::MovieClip> Scene11Skrinka::coin() const {
    return findClip("suplik.mince");
}

// Values 0 (never seen) and 1 (seen) both leave the coin in the drawer; the held value, or any
// other value, counts as gone.
bool Scene11Skrinka::coinInside() const {
    const int value = kitchenValue("mince");
    return value == 0 || value == SKRINKA_COIN_SEEN;
}

void Scene11Skrinka::movieSetHandler() {
    movieFrameExecute = true;
    if (kitchenValue("skrinka") == 0) {
        clipRef().stop();
        aClick("button", &Scene11Skrinka::buttonHandler);
    } else {
        // Open; the next pass arms the tap at "stop".
        clipRef().gotoAndStop(labelFrame("stop"));
    }
    // Three coins found elsewhere withdraw this one before it is shown.
    level()->checkMince();
    if (auto c = coin()) {
        c->setVisible(coinInside());
        c->stop();
    }
}

// Trace from a fresh record (skrinka 0, mince 0): the first tap opens the drawer (1, 1), the
// second finds the coin inside and sets mince to HELD, and the third finds it gone and shuts the
// drawer (skrinka 0).
void Scene11Skrinka::buttonHandler() {
    if (kitchenValue("skrinka") == 0) {
        // Only an unseen coin is marked seen, so opening the drawer again never overwrites a held
        // or withdrawn coin.
        if (kitchenValue("mince") == 0) kitchen("mince") = SKRINKA_COIN_SEEN;
        kitchen("skrinka") = 1;
        rClick("button", platform::Callback{});
        clipRef().play();
        playSound("11suplik", DRAWER_CHANNEL);
    } else if (coinInside()) {
        minceTakeHandler();
    } else {
        kitchen("skrinka") = 0;
        rClick("button", platform::Callback{});
        clipRef().play();
        playSound("11suplik", DRAWER_CHANNEL);
    }
}

// The drawer stays open and the tap stays armed; the coin's own clip plays its take.
void Scene11Skrinka::minceTakeHandler() {
    kitchen("mince") = Level04Model::HELD;
    level()->animateObjectives("mince in", 25, 2);
    if (auto c = coin()) c->play();
    playSound("11klikneme_na_minci", COIN_CHANNEL);
}

void Scene11Skrinka::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atFrame(1)) {
            aClick("button", &Scene11Skrinka::buttonHandler);
            clipRef().stop();
            frameCheck = false;
        } else if (atLabel("stop")) {
            aClick("button", &Scene11Skrinka::buttonHandler);
            clipRef().stop();
        } else if (atLabel("end")) {
            // From "end" the clip goes back to frame 1, whose row arms the tap on a later pass.
            standAt(1);
        }
    }
    // Every frame: the taken coin is put away at the end of its take.
    if (auto c = coin(); c && c->currentFrame() == COIN_TAKEN_FRAME) {
        c->stop();
        c->setVisible(false);
    }
    Entity::movieFrameHandler(event);
}

void Scene11Skrinka::removeButton() {
    rClick("button", platform::Callback{});
}

}  // namespace verdigrove::level04::entities
