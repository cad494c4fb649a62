/*
 * Runs the cyclops place, where the party stands at one of two spots. enterSceneHandler picks the
 * spot from the previous scene, or from exitId when no entry matches, walks in to PLACE1 or PLACE2
 * and hooks two listeners. partyFrameHandler then arms each spot's buttons on arrival and reacts
 * to the end labels of the cyclops contacts. At PLACE1 the cyclops answers button24, buttonDown
 * and the flute with contact 02. At PLACE2, buttonUp and the flute take play contacts that end in
 * a change to UPPER_ID, and record 17's trubka says whether the flute is still with the cyclops.
 */
#include "verdigrove/level05/scenes/Level05Scene17.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/entities/PylLampion.h"

namespace verdigrove::level05::scenes {

using platform::cat;

// Each path in carries the spot (1 or 2) where its walk ends.
const std::vector<Level05Scene17::EntryCase>& Level05Scene17::entries() {
    static const std::vector<EntryCase> table{{7, "kyklop-z-roz03-do-kyklop", 1},
                                              {16, "kyklop-z-centrum-do-kyklop", 1},
                                              {18, "kyklop-z-roz07-do-kyklop", 1},
                                              {24, "kyklop-z-roz09-do-kyklop", 2}};
    return table;
}

// A matching entry's place wins; otherwise exitId 0 gives place 1 and any other value gives place
// 2, so a resume with exitId 3 stands at PLACE2.
int Level05Scene17::placeFor(int previousSceneId, int exitId) {
    for (const auto& entry : entries()) {
        if (entry.from == previousSceneId) return entry.place;
    }
    return exitId == 0 ? 1 : 2;
}

// The button handlers below index this table by position.
const std::vector<Level05Scene17::ExitCase>& Level05Scene17::exits() {
    static const std::vector<ExitCase> table{{"button7", 7, "kyklop-z-kyklop-do-roz03"},
                                             {"button16", 16, "kyklop-z-kyklop-do-centrum"},
                                             {"button18", 18, "kyklop-z-kyklop-do-roz07"},
                                             {"button24", UPPER_ID, "kyklop-z-kyklop-do-roz09"}};
    return table;
}

const std::vector<std::pair<std::string, int>>& Level05Scene17::pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 175}, {"p1_2", 51},   {"p1_3", 200}, {"p2_4", 225}, {"p2_5", 195},
        {"p2_6", 226}, {"p2_7", 128},  {"p2_8", 103}, {"p3_9", 15},  {"p3_10", 180},
        {"p3_11", 56}, {"p3_12", 141}, {"p4_13", 1},  {"p4_14", 250}};
    return pairs;
}

Level05Scene17::Level05Scene17() = default;

Level05Scene17::~Level05Scene17() = default;

// A trubka of 0 means the flute still lies here; the end label of contact 01 sets it to
// FLUTE_HELD.
bool Level05Scene17::fluteWithCyclops() const {
    return sceneRecord(SCENE_ID)["trubka"].toNumber() == 0;
}

void Level05Scene17::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    ExitList buttons;
    // All six buttons are registered here; fEnter1 and fEnter2 re-register only their own spot's
    // set.
    for (const char* name : {"button7", "button16", "button18", "button24", "buttonUp", "buttonDown"})
        buttons.push_back(findClip<platform::Sprite>(name));
    initializeTravelButtons(buttons);
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = pollen()});
    if (!fluteWithCyclops()) {
        if (auto flute = findChild("trubka")) flute->setVisible(false);
    }
    // previousSceneId and exitId come from sceneRecord() with no id, unlike the SCENE_ID lookups.
    const int previous = static_cast<int>(sceneRecord()["previousSceneId"].toNumber());
    const int exitId = static_cast<int>(sceneRecord()["exitId"].toNumber());
    const int place = placeFor(previous, exitId);
    const char* rest = place == 1 ? PLACE1 : PLACE2;
    bool walked = false;
    // Only the entry whose from matches walks in, and an arrival from UPPER_ID is also noted as
    // visitedFrom24.
    for (const auto& entry : entries()) {
        if (entry.from != previous) continue;
        walkIn(entry.walk, rest);
        walked = true;
        if (entry.from == UPPER_ID) sceneRecord(SCENE_ID)["visitedFrom24"] = true;
    }
    // Resumed here, or come by no path of this place (an old save): the party stands where it last
    // came to rather than on the walk frame with nothing armed.
    if (!walked) gotoFrameStop(labelFrame(rest));
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::ENTER_FRAME, &Level05Scene17::enterFrameHandler);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene17::partyFrameHandler);
}

void Level05Scene17::enterMusicHandler() {
    sounds()->setPodkladId(1, 2, 3);
}

void Level05Scene17::enterFrameHandler(platform::Event&) {
    driveDecorations();
}

void Level05Scene17::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    // Each label below acts only on the frame step that moved onto it.
    const bool moved = frameStep();
    driveSwarm();
    if (moved) {
        if (atLabel(PLACE1)) {
            pellvar::utils::Console::getInstance()->write(PLACE1);
            fEnter1();
        } else if (atLabel(PLACE2)) {
            fEnter2();
        } else if (atLabel("kyklop-kontakt02end")) {
            standAt(PLACE1);
        } else if (atLabel("brechani")) {
            sounds()->playSound(CYCLOPS_SOUND, CYCLOPS_CHANNEL, 0, BARK_FROM);
        } else if (atLabel("kyklop-kontakt01end")) {
            sceneRecord(SCENE_ID)["trubka"] = FLUTE_HELD;
            levelAs()->changeScene(UPPER_ID);
        } else if (atLabel("kyklop-kontakt03end")) {
            levelAs()->changeScene(UPPER_ID);
        }
    }
    sceneFrameHandler(&event);
}

// Arms spot 1 with the four exits and buttonDown, leaving buttonUp out of the travel buttons; the
// flute tap here acts like buttonDown.
void Level05Scene17::fEnter1() {
    pellvar::utils::Console::getInstance()->write("fEnter1");
    movie().stop();
    ExitList buttons;
    for (const char* name : {"button7", "button16", "button18", "button24", "buttonDown"})
        buttons.push_back(findClip<platform::Sprite>(name));
    initializeTravelButtons(buttons);
    setTravelButtonsAllowed(true);
    aClick("button7", &Level05Scene17::button7Handler, 1);
    aClick("button16", &Level05Scene17::button16Handler, 1);
    aClick("button18", &Level05Scene17::button18Handler, 1);
    aClick("button24", &Level05Scene17::button24Handler, 1);
    aClick("buttonDown", &Level05Scene17::buttonDownHandler, 1);
    if (fluteWithCyclops()) aClick("buttonTrubka", &Level05Scene17::buttonDownHandler, 1);
    startSwarm();
}

// Arms spot 2 with only button24 and buttonUp, plus the flute take while trubka is 0.
void Level05Scene17::fEnter2() {
    movie().stop();
    initializeTravelButtons({findClip<platform::Sprite>("button24"), findClip<platform::Sprite>("buttonUp")});
    setTravelButtonsAllowed(true);
    aClick("button24", &Level05Scene17::button24Handler, 1);
    aClick("buttonUp", &Level05Scene17::buttonUpHandler, 1);
    pellvar::utils::Console::getInstance()->write(
        cat("_model.scenes[17].trubka:", sceneRecord(SCENE_ID)["trubka"].toNumber()));
    if (fluteWithCyclops()) aClick("buttonTrubka", &Level05Scene17::trubkaTakeHandler, 1);
    startSwarm();
}

void Level05Scene17::removePlace1() {
    rClick("button7", &Level05Scene17::button7Handler);
    rClick("button16", &Level05Scene17::button16Handler);
    rClick("button18", &Level05Scene17::button18Handler);
    rClick("button24", &Level05Scene17::button24Handler);
    rClick("buttonDown", &Level05Scene17::buttonDownHandler);
}

void Level05Scene17::removePlace2() {
    rClick("button24", &Level05Scene17::button24Handler);
    rClick("buttonUp", &Level05Scene17::buttonUpHandler);
}

void Level05Scene17::removeExits() {
    removePlace1();
    removePlace2();
}

void Level05Scene17::walkAway(const ExitCase& exit) {
    leave(exit.button, exit.walk, exit.to);
}

void Level05Scene17::button7Handler() {
    walkAway(exits()[0]);
}

void Level05Scene17::button16Handler() {
    walkAway(exits()[1]);
}

void Level05Scene17::button18Handler() {
    walkAway(exits()[2]);
}

// button24 is armed at both spots: at PLACE2 it leaves for UPPER_ID, while at PLACE1 the cyclops
// blocks it.
void Level05Scene17::button24Handler() {
    if (currentFrame() == labelFrame(PLACE2))
        walkAway(exits()[3]);
    else
        reactAtPlace1("button24");
}

void Level05Scene17::buttonDownHandler() {
    reactAtPlace1("buttonDown");
}

// The cyclops blocks the way: all spot-1 taps go, the pressed button blinks, the swarm ends, and
// contact 02 plays with its sound. The exits stay closed until fEnter1 opens them again.
void Level05Scene17::reactAtPlace1(const std::string& blinking) {
    removePlace1();
    rClick("buttonTrubka", &Level05Scene17::buttonDownHandler);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(blinking));
    endSwarm();
    gotoF("kyklop-kontakt02");
    sounds()->playSound(CYCLOPS_SOUND, CYCLOPS_CHANNEL, 0, 0);
}

// Also blocks the level's buttons, since contact 03 ends in the scene change.
void Level05Scene17::buttonUpHandler() {
    removePlace2();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("buttonUp"));
    levelAs()->blockButtons();
    endSwarm();
    gotoF("kyklop-kontakt03");
    sounds()->playSound(CYCLOPS_SOUND, CYCLOPS_CHANNEL, 0, 0);
}

// The card and the objectives animation come at the tap, while the record and the scene change
// wait for contact 01's end label.
void Level05Scene17::trubkaTakeHandler() {
    rClick("buttonTrubka", &Level05Scene17::trubkaTakeHandler);
    removePlace2();
    setTravelButtonsAllowed(false);
    levelAs()->blockButtons();
    gotoF("kyklop-kontakt01");
    level05()->animateObjectives("trubka in", 25, 2);
    sounds()->playSound(FLUTE_SOUND, FLUTE_CHANNEL, 0, 0);
    awardCard(CARD);
}

// removePlace1 also removes button24, so buttonUp is removed on its own; both flute handlers are
// removed because either one may be armed.
void Level05Scene17::removeListeners() {
    LevelScene::removeListeners();
    removePlace1();
    rClick("buttonTrubka", &Level05Scene17::buttonDownHandler);
    rClick("buttonUp", &Level05Scene17::buttonUpHandler);
    rClick("buttonTrubka", &Level05Scene17::trubkaTakeHandler);
    sounds()->fadeOutMusic(LEAVE_FADE, CYCLOPS_CHANNEL, true);
    // The hand-over keeps the swarm to its end: the scene change ends it here.
    endSwarm();
}

}  // namespace verdigrove::level05::scenes
