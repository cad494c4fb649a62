/*
 * Runs house 8's room. On entry it sets up the house, arrives, and creates the machine and the
 * stork, each of which reads its own state from the house's record. Each constructed frame lets
 * both props step first, then reacts to the labels the movie reaches. The rests hand control to
 * the party, the ends of the walks in and of the cheers stand the party at a rest, and any
 * departure end changes the scene to the square. Taking the chicken marks `kure12` of scene 1
 * gone; leaving after the release with the chicken taken moves the machine to its gone stage.
 */
#include "verdigrove/level04/scenes/Level04Scene08.h"

#include "pellvar/utils/Console.h"
#include "platform/values/Text.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::scenes {

namespace {

// Tried in this order by currentRest(); the departure ends are matched in reactToLabel().
constexpr const char* HOUSE08_RESTS[] = {"D08", "D08-rozcesti02", "D08-rozcesti03"};
constexpr const char* HOUSE08_DEPARTURE_ENDS[] = {"D08-odchodend", "D08-odchodBend", "D08-odchodCend"};

void writeHouse08(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Level04Scene08::Level04Scene08() : HouseScene(HOUSE) {}

Level04Scene08::~Level04Scene08() = default;

int Level04Scene08::stage() const {
    // The machine's stage, read from house 8's record (`automat`); stages other than RELEASED and
    // GONE rest at "D08".
    return sceneRecord(HOUSE)["automat"].toInt();
}

int Level04Scene08::chicken() const {
    // Chicken 12's state is kept in scene 1's record: 1 means it can be shown and tapped, and
    // Level04Model::GONE means it has been taken.
    return sceneRecord(1)["kure12"].toInt();
}

std::string Level04Scene08::restLabel() const {
    if (stage() == entities::Scene08Automat::GONE) return "D08-rozcesti03";
    if (stage() == entities::Scene08Automat::RELEASED) return "D08-rozcesti02";
    return "D08";
}

std::string Level04Scene08::currentRest() const {
    // A label whose frame is 0 never matches, and a rest matches only on its exact frame, so every
    // frame of a walk or a cheer gives "".
    for (const char* rest : HOUSE08_RESTS) {
        const int frame = labelFrame(rest);
        if (frame != 0 && currentFrame() == frame) return rest;
    }
    return "";
}

std::string Level04Scene08::arrivalLabel() const {
    if (stage() == entities::Scene08Automat::GONE) return "D08-prichodC";
    if (stage() == entities::Scene08Automat::RELEASED) return "D08-prichodB";
    return "D08-prichod";
}

// Chosen from where the room stands, not from the stage. Anything other than the first two rests,
// "" included, walks out by "D08-odchodC".
std::string Level04Scene08::departureLabel() const {
    const auto rest = currentRest();
    if (rest == "D08") return "D08-odchod";
    if (rest == "D08-rozcesti02") return "D08-odchodB";
    return "D08-odchodC";
}

// ---- Entry ----

void Level04Scene08::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    // A move to the next frame only runs the base's entry, without setting up the house again.
    if (moveToNextFrame) return;
    writeHouse08(platform::cat("_model.scenes[8].automat:", stage()));
    setUpHouse();
    // Only logs a line, and only when the party comes from the square (22) while the machine is
    // gone.
    if (sceneRecord()["previousSceneId"].toInt() == SQUARE && stage() == entities::Scene08Automat::GONE)
        writeHouse08("goto D08-prichodC");
    arriveHouse();
    // After the arrival's frame: the machine, then the stork, each set up from the house's record.
    automat = createEntity<entities::Scene08Automat>();
    cap = createEntity<entities::Scene08Cap>();
    // A movie without the chicken's clip shows no chicken to take (nor fails for it).
    if (auto body = findClip("body")) {
        body->stop();
        // Stopped so the take does not play by itself; shown only while `kure12` is 1.
        body->setVisible(chicken() == 1);
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene08::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene08::enterFrameHandler);
}

// ---- Frames ----

void Level04Scene08::enterFrameHandler(platform::Event&) {
    // The local copy of the pointer keeps the stork alive for the call even if `cap` is reset
    // meanwhile.
    if (auto stork = cap) stork->enterFrameExecutor();
}

void Level04Scene08::partyFrameHandler(platform::Event& event) {
    // The props first: a jump they make shows this frame to the room's reactions inside the jump.
    if (auto machine = automat) machine->movieFrameExecutor();
    if (auto stork = cap) stork->movieFrameExecutor();
    // A departure end returns true: the scene is changing, so the chicken check and the base's
    // frame handler are skipped.
    if (frameStep() && reactToLabel()) return;
    // The take ends on BODY_END (35): the chicken is stopped there and hidden for good.
    if (auto body = findClip("body"); body && body->currentFrame() == BODY_END) {
        body->stop();
        body->setVisible(false);
    }
    sceneFrameHandler(&event);
}

bool Level04Scene08::reactToLabel() {
    if (atLabel("D08") || atLabel("D08-rozcesti02") || atLabel("D08-rozcesti03")) {
        fEnter();
        // Set after fEnter(), so the rest is handled once rather than on every following pass.
        frameCheck = false;
    } else if (atLabel("D08-prichodend")) {
        standAt("D08");
    } else if (atLabel("D08-prichodBend") || atLabel("radost1end")) {
        // The end of the cheer "radost1" that follows the take lands on the chicken-out rest, just
        // as the walk in by "D08-prichodB" does.
        standAt("D08-rozcesti02");
    } else if (atLabel("D08-prichodCend") || atLabel("radost2end")) {
        standAt("D08-rozcesti03");
    } else if (atLabel("radost1Sound") || atLabel("radost2Sound")) {
        sounds()->playSound("juchu4", Level04SoundManager::CHEER_CHANNEL, 0, 0);
    } else {
        for (const char* end : HOUSE08_DEPARTURE_ENDS) {
            if (atLabel(end)) {
                // Every one of the three departure ends goes back to the square the same way, and
                // the pass ends there.
                levelAs()->changeScene(SQUARE, HOUSE, true, true, 10000);
                return true;
            }
        }
    }
    return false;
}

// ---- The rest ----

void Level04Scene08::fEnter() {
    HouseScene::fEnter();
    // The chicken takes a tap only while it is still there, and only when the movie has its clip.
    if (chicken() == 1 && findClip("body")) aClick("body", &Level04Scene08::bodyHandler);
}

void Level04Scene08::allowDvere() {
    // Without a door in the movie the party stays.
    if (currentRest().empty() || !findChild(houseValues().door)) return;
    HouseScene::allowDvere();
}

void Level04Scene08::bodyVisible() {
    // Does not check `kure12`; the machine calls this once it has let the chicken out.
    auto body = findClip<platform::DisplayObject>("body");
    if (!body) return;
    body->setVisible(true);
    aClick("body", &Level04Scene08::bodyHandler);
}

void Level04Scene08::bodyHandler() {
    // The tap is dropped first so the chicken is taken once, and the door stays shut until the
    // cheer reaches a rest.
    rClick("body", platform::Callback{}, false);
    disallowDvere();
    sceneRecord(1)["kure12"] = Level04Model::GONE;
    levelAs<Level04>()->animateObjectives("kure", 25, 2);
    clip("body")->play();
    movie().gotoAndPlay(labelFrame("radost1"));
    sounds()->playSound("08_7kure", CHICKEN_CHANNEL, 0, 0);
}

// ---- Leaving ----

void Level04Scene08::dvereButtonHandler() {
    if (automat) automat->removeInventoryButtons();
    // The walk out takes the chicken's tap with it: a take on the way out would stop the walk.
    rClick("body", platform::Callback{}, false);
    // Read before leaveHouse(); only a leave after both the release and the take sets GONE, so
    // arrivalLabel() then gives "D08-prichodC".
    const bool taken = stage() == entities::Scene08Automat::RELEASED && chicken() == Level04Model::GONE;
    leaveHouse();
    if (taken) sceneRecord(HOUSE)["automat"] = entities::Scene08Automat::GONE;
}

void Level04Scene08::removeListeners() {
    // Each prop is told it leaves the scene and is then dropped, so the frame handlers' null
    // checks skip it.
    Level04SceneBase::removeListeners();
    rClick("body", platform::Callback{}, false);
    if (automat) {
        automat->exitSceneHandler();
        automat = nullptr;
    }
    if (cap) {
        cap->exitSceneHandler();
        cap = nullptr;
    }
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
