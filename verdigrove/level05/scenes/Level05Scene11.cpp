/*
 * Runs the first cells maze from fixed tables: the rest, hop, end and bush-label tables feed the
 * Level05CellsMaze base, and `arming` lists the taps and exits each rest point offers. On entry it
 * creates the five bushes, sets the creature from its saved flag, and picks a walk or rest point
 * from the previous scene and exit id. Only then does it call startMaze. Each time the party comes
 * to rest, restAt arms the bush buttons and then the cell taps for that point. A tap goes through
 * tapHandler either to hop or to leave for the two exits. The creature's release is kept in record
 * 11 under "schrumaz", so it holds across re-entries, and removeListeners takes down bushes, taps
 * and swarm.
 */
#include "verdigrove/level05/scenes/Level05Scene11.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/level05/entities/Scene11Malinovec1.h"
#include "verdigrove/level05/entities/Scene11Malinovec2.h"
#include "verdigrove/level05/entities/Scene11Malinovec3.h"
#include "verdigrove/level05/entities/Scene11Malinovec4.h"
#include "verdigrove/level05/entities/Scene11Malinovec5.h"

namespace verdigrove::level05::scenes {

using platform::cat;

namespace {

// Tracing only: writes a line to the shared console so the arming and entry order can be followed.
void scene11Write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Level05CellsMaze::Field Level05Scene11::driftField() {
    // hiddenFrom is the same EXTRAS_FROM that showExtras counts up from, so with 24 entities the
    // clips above 20 are the ones the creature's release reveals.
    return {.entitiesLength = 24, .borderX = 200, .borderY = 150, .hiddenFrom = EXTRAS_FROM};
}

const std::vector<Level05CellsMaze::Rest>& Level05Scene11::restTable() {
    // The entry label stands for point 0 and the seven cell labels for points 1 … 7.
    static const std::vector<Rest> rows{{ENTRY_LABEL, 0},   {"B01-bunka01", 1}, {"B01-bunka02", 2},
                                        {"B01-bunka03", 3}, {"B01-bunka04", 4}, {"B01-bunka05", 5},
                                        {"B01-bunka06", 6}, {"B01-bunka07", 7}};
    return rows;
}

const std::vector<Level05CellsMaze::Hop>& Level05Scene11::hopTable() {
    // Rows are tried in order for the tapped handler and current rest point, and the first match
    // wins. A row with an empty bush condition matches anything, so it must stay last in its
    // group. Example, bunka1Handler at point 0: m2 at 2 walks start-do-start; otherwise m1 at 0 or
    // 2 walks to cell 2; otherwise the third row walks to cell 1.
    static const std::vector<Hop> rows{
        {"bunka1Handler", 0, {{{"m2", {2}}}}, "B01-z-start-do-start"},
        {"bunka1Handler", 0, {{{"m1", {0, 2}}}}, "B01-z-start-do-bun02"},
        {"bunka1Handler", 0, {}, "B01-z-start-do-bun01"},
        {"bunka1Handler", 2, {{{"m2", {2}}, {"m3", {1, 3}}}}, "B01-z-bun02-do-bun03"},
        {"bunka1Handler", 2, {{{"m2", {2}}, {"m3", {0, 2}}}}, "B01-z-bun02-do-start"},
        {"bunka1Handler", 2, {{{"m1", {0, 2}}}}, "B01-z-bun02-do-bun02"},
        {"bunka1Handler", 2, {}, "B01-z-bun02-do-bun01"},
        {"bunka2Handler", 1, {}, "B01-z-bun01-do-bun02"},
        {"bunka2Handler", 3, {}, "B01-z-bun03-do-bun02"},
        {"bunka2Handler", 4, {}, "B01-z-bun04-do-bun02"},
        {"bunka3Handler", 5, {{{"m3", {0, 2}}}}, "B01-z-bun05-do-bun03-mal"},
        {"bunka3Handler", 5, {}, "B01-z-bun05-do-bun03"},
        {"bunka4Handler", 2, {}, "B01-z-bun02-do-bun04"},
        {"bunka5Handler", 3, {}, "B01-z-bun03-do-bun05"},
        {"bunka5Handler", 6, {}, "B01-z-bun06-do-bun05"},
        {"bunka5Handler", 7, {}, "B01-z-bun07-do-bun05"},
        {"bunka6Handler", 5, {{{"m4", {1}}, {"m3", {1, 3}}}}, "B01-z-bun05-do-bun06-mal"},
        {"bunka6Handler", 5, {{{"m5", {0}}, {"m4", {1}}, {"m3", {0, 2}}}}, "B01-z-bun05-do-bun07-mal"},
        {"bunka6Handler", 5, {{{"m5", {1}}, {"m4", {1}}, {"m3", {0, 2}}}}, "B01-z-bun05-do-bun07"},
        {"bunka6Handler", 5, {}, "B01-z-bun05-do-bun06"}};
    return rows;
}

const std::vector<Level05CellsMaze::End>& Level05Scene11::endTable() {
    // Maps each walk's end label to the rest point it reaches; a -mal walk can end elsewhere than
    // its name says, e.g. bun05-do-bun06-mal ends at 3. Rows with -1 leave the maze and carry two
    // more numbers: 7 with 0, and 12 with 0. The second maze's rows back here carry 8 or 9, the
    // exit ids enterSceneHandler tests.
    static const std::vector<End> rows{
        {"bunky01-z-roz03-do-bunky01end", 0}, {"B01-z-B02-do-B01end", 7},
        {"B01-z-start-do-bun02end", 2},       {"B01-z-start-do-bun01end", 1},
        {"B01-z-start-do-startend", 0},       {"B01-z-bun01-do-bun02end", 2},
        {"B01-z-bun02-do-bun02end", 2},       {"B01-z-bun02-do-startend", 0},
        {"B01-z-bun02-do-bun01end", 1},       {"B01-z-bun02-do-bun04end", 4},
        {"B01-z-bun02-do-bun03end", 3},       {"B01-z-bun03-do-bun02end", 2},
        {"B01-z-bun03-do-bun05end", 5},       {"B01-z-bun04-do-bun02end", 2},
        {"B01-z-bun05-do-bun03end", 3},       {"B01-z-bun05-do-bun03-malend", 5},
        {"B01-z-bun05-do-bun06end", 6},       {"B01-z-bun07-do-bun05end", 5},
        {"B01-z-bun06-do-bun05end", 5},       {"B01-z-bun05-do-bun06-malend", 3},
        {"B01-z-bun05-do-bun07-malend", 5},   {"B01-z-bun05-do-bun07end", 7},
        {"B01-z-B02-do-B01-02end", 4},        {"bunky01-z-bunky01-do-roz03end", -1, 7, 0},
        {"B01-z-B01-do-B02end", -1, 12, 0}};
    return rows;
}

const std::vector<Level05CellsMaze::BushLabel>& Level05Scene11::bushLabelTable() {
    // Built once by an immediately run lambda; each call adds rows for one bush number, its label
    // numbers and the record key given.
    static const std::vector<BushLabel> rows = [] {
        std::vector<BushLabel> out;
        bushLabelRows(out, 1, {1, 2}, {"m1"});
        bushLabelRows(out, 2, {1, 2, 3, 4}, {"m2"});
        bushLabelRows(out, 3, {1, 2, 3, 4}, {"m3"});
        bushLabelRows(out, 4, {1, 2, 3}, {"m4"});
        bushLabelRows(out, 5, {1}, {"m5"});
        return out;
    }();
    return rows;
}

const std::vector<Level05Scene11::Arming>& Level05Scene11::arming() {
    // One row per rest point. Each tap names the clip clicked and the handler name tapHandler
    // receives; the exits are the travel buttons set up there. Only points 0 and 7 offer a leaving
    // button, button7 and button12 respectively.
    static const std::vector<Arming> rows{
        {0,
         {{"b1", "bunka1Handler"}, {"buttonB1", "bunka1Handler"}, {"button7", "button7Handler"}},
         {"button7", "buttonB1"}},
        {1, {{"b2", "bunka2Handler"}, {"buttonB2", "bunka2Handler"}}, {"buttonB2"}},
        {2,
         {{"b1", "bunka1Handler"},
          {"b4", "bunka4Handler"},
          {"buttonB1", "bunka1Handler"},
          {"buttonB4", "bunka4Handler"}},
         {"buttonB1", "buttonB4"}},
        {3,
         {{"b2", "bunka2Handler"},
          {"b5", "bunka5Handler"},
          {"buttonB2", "bunka2Handler"},
          {"buttonB5", "bunka5Handler"}},
         {"buttonB2", "buttonB5"}},
        {4, {{"b2", "bunka2Handler"}, {"buttonB2", "bunka2Handler"}}, {"buttonB2"}},
        {5,
         {{"b3", "bunka3Handler"},
          {"b6", "bunka6Handler"},
          {"buttonB3", "bunka3Handler"},
          {"buttonB6", "bunka6Handler"}},
         {"buttonB3", "buttonB6"}},
        {6, {{"b5", "bunka5Handler"}, {"buttonB5", "bunka5Handler"}}, {"buttonB5"}},
        {7,
         {{"b5", "bunka5Handler"}, {"buttonB5", "bunka5Handler"}, {"button12", "button12Handler"}},
         {"button12", "buttonB5"}}};
    return rows;
}

std::string Level05Scene11::hopButton(const std::string& handler) {
    // "bunka<n>Handler" blinks "buttonB<n>".
    return cat("buttonB", handler.substr(5, 1));
}

Level05Scene11::Level05Scene11() : Level05CellsMaze(driftField(), SCENE_ID) {}

Level05Scene11::~Level05Scene11() = default;

void Level05Scene11::enterSceneHandler(bool moveToNextFrame) {
    // The base handler runs first; when the call only moves to the next frame, nothing else here
    // runs.
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    ExitList exits;
    // All eight travel buttons are set up and shown here; addBunkyButtons later narrows them to
    // the current point's exits.
    for (const char* name :
         {"button7", "button12", "buttonB1", "buttonB2", "buttonB3", "buttonB4", "buttonB5", "buttonB6"})
        exits.push_back(findClip<platform::Sprite>(name));
    initializeTravelButtons(exits, true);
    setTravelVisible(true);
    levelAs()->setPartyFastTraveling(0);
    decorate({.lanterns = LANTERNS});
    malinovec1 = createEntity<entities::Scene11Malinovec1>();
    malinovec2 = createEntity<entities::Scene11Malinovec2>();
    malinovec3 = createEntity<entities::Scene11Malinovec3>();
    malinovec4 = createEntity<entities::Scene11Malinovec4>();
    malinovec5 = createEntity<entities::Scene11Malinovec5>();
    // The saved flag picks the creature's state. At 0 it stays stopped with the extras hidden;
    // otherwise it jumps straight to rest frame 70, the frame where afterDispatch would have
    // stopped it.
    if (auto creature = findClip("schrumaz")) {
        if (sceneRecord(SCENE_ID)["schrumaz"].toNumber() == 0) {
            creature->stop();
            showExtras(false);
        } else {
            creature->gotoAndStop(CREATURE_STOP);
        }
    }
    // From this same scene, exit id 8 or 9 replays the walk that ends at cell 4, and any other id
    // resumes at that saved rest point. From scene 7 the walk from the crossroads plays. From
    // scene 12, exit 0 gives the walk ending at cell 7, and 8 or 9 the one ending at cell 4.
    const double previous = sceneRecord()["previousSceneId"].toNumber();
    const double exitId = sceneRecord()["exitId"].toNumber();
    if (previous == SCENE_ID && (exitId == 8 || exitId == 9)) {
        movie().gotoAndPlay(labelFrame("B01-z-B02-do-B01-02"));
    } else if (previous == SCENE_ID) {
        standAtRestPoint(sceneRecord()["exitId"].toInt(), ENTRY);
    } else if (previous == 7) {
        movie().gotoAndPlay(labelFrame("bunky01-z-roz03-do-bunky01"));
        footsteps(0, 0);
        footsteps(3, 10);
    } else if (previous == 12 && exitId == 0) {
        movie().gotoAndPlay(labelFrame("B01-z-B02-do-B01"));
        footsteps(3, 6);
    } else if (previous == 12 && (exitId == 8 || exitId == 9)) {
        movie().gotoAndPlay(labelFrame("B01-z-B02-do-B01-02"));
    } else {
        // Come by no way of the maze: the party stands at the entry point rather than on no rest.
        standAtRestPoint(ENTRY, ENTRY);
    }
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    // startMaze runs last, once the bushes exist and the entry walk or rest point is set.
    startMaze();
    scene11Write("enter end");
}

void Level05Scene11::enterMusicHandler() {
    startMazeMusic();
}

std::vector<std::shared_ptr<entities::CellsBush>> Level05Scene11::bushes() const {
    return {malinovec1, malinovec2, malinovec3, malinovec4, malinovec5};
}

void Level05Scene11::preStep() {
    driveDecorations();
}

void Level05Scene11::driveBushes() {
    // Bushes are stepped in order 1 … 5, skipping cleared ones, and the swarm after them.
    for (const auto& bush : bushes()) {
        if (bush) bush->movieFrameExecutor();
    }
    driveSwarm();
}

bool Level05Scene11::reactOther() {
    // The flag is set and the creature played only the first time. Even so, true is returned every
    // time the walk sits on one of these labels.
    for (const char* label : {"schrumaz1", "schrumaz2", "schrumaz3"}) {
        if (!atLabel(label)) continue;
        auto& released = sceneRecord(SCENE_ID)["schrumaz"];
        if (released.toNumber() == 0) {
            released = 1;
            if (auto creature = findClip("schrumaz")) creature->play();
        }
        return true;
    }
    return false;
}

void Level05Scene11::afterDispatch() {
    // Checked after each dispatch: once the playing creature reaches frame 70, it is stopped there
    // and the extras appear.
    auto creature = findClip("schrumaz");
    if (!creature || creature->currentFrame() != CREATURE_STOP) return;
    creature->stop();
    showExtras(true);
}

void Level05Scene11::showExtras(bool visible) {
    // With EXTRAS_FROM 20 and 24 entities this covers p21 … p24; a missing child is skipped.
    for (int n = EXTRAS_FROM + 1; n <= entitiesLength; ++n) {
        if (auto clip = findChild(cat("p", n))) clip->setVisible(visible);
    }
}

void Level05Scene11::restAt(int point) {
    // The walk has ended, so the movie halts, and the exit id is saved so a reload returns to this
    // point. The mouse on "s" is disabled at every point except the entry.
    movie().stop();
    if (point != ENTRY) disableMouse(findClip<platform::Sprite>("s"));
    sceneRecord()["exitId"] = point;
    // Bush buttons come before cell taps; addBunkyButtons arms nothing while a bush is still
    // playing.
    addMalinovecButtons();
    if (point == ENTRY) scene11Write("fe addBunkyButtons");
    if (point == 1) scene11Write("fe1 addBunkyButtons");
    addBunkyButtons();
    if (point == ENTRY) {
        // A new arrival (a bounce back to the entry point too) brings a new swarm; the old one ends first.
        if (newArrival()) endSwarm();
        startSwarm();
    }
}

void Level05Scene11::addMalinovecButtons() {
    scene11Write("addMalinovecButtons");
    for (const auto& bush : bushes()) {
        if (bush) bush->addButton();
    }
}

void Level05Scene11::removeMalinovecButtons() {
    for (const auto& bush : bushes()) {
        if (bush) bush->removeButton();
    }
}

void Level05Scene11::addBunkyButtons() {
    // Any bush still playing holds back all cell taps until a later call.
    for (const auto& bush : bushes()) {
        if (bush && bush->isPlaying) return;
    }
    scene11Write("addBunkyButtons");
    const int point = restPoint();
    // Only the first row for the point is used; a point with no row, such as -1, arms nothing.
    // Each tap binds its handler name into the callback.
    for (const auto& row : arming()) {
        if (row.point != point) continue;
        for (const auto& tap : row.taps)
            aClick(tap.child, platform::callback(this, &Level05Scene11::tapHandler, tap.handler), 1);
        ExitList exits;
        for (const auto& name : row.exits)
            exits.push_back(findClip<platform::Sprite>(name));
        initializeTravelButtons(exits, true);
        setTravelButtonsAllowed(true);
        return;
    }
}

void Level05Scene11::removeBunkyButtons() {
    scene11Write("removeBunkyButtons");
    setTravelButtonsAllowed(false);
    // Markers b1 … b6 and buttons buttonB1 … buttonB6 are cleared whatever the point, then the two
    // leaving buttons.
    for (int n = 1; n <= 6; ++n) {
        rClick(cat("buttonB", n), {}, false);
        rClick(cat("b", n), {}, false);
    }
    rClick("button7", {}, true);
    rClick("button12", {}, true);
}

void Level05Scene11::tapHandler(std::string handler) {
    // The two leaving buttons have their own handlers; every other name is a bunka<n>Handler,
    // which hops and blinks buttonB<n>.
    if (handler == "button7Handler") return button7Handler();
    if (handler == "button12Handler") return button12Handler();
    hop(handler, hopButton(handler));
}

void Level05Scene11::button7Handler() {
    leave("button7", "bunky01-z-bunky01-do-roz03");
}

void Level05Scene11::button12Handler() {
    leave("button12", "B01-z-B01-do-B02");
}

void Level05Scene11::leave(const std::string& button, const std::string& walk) {
    // Every bush button and cell tap is removed and level buttons are blocked before the walk
    // starts, so nothing can be tapped mid-walk; the swarm ends because the scene is being left.
    rClick(button, {}, true);
    removeMalinovecButtons();
    removeBunkyButtons();
    if (auto clip = findClip<platform::Sprite>(button)) blinkTravelButton(clip);
    levelAs()->blockButtons();
    endSwarm();
    movie().gotoAndPlay(labelFrame(walk));
    sounds()->playSound("11chozeni", WALK_CHANNEL, 0, 0);
}

void Level05Scene11::removeListeners() {
    // Each bush gets exitSceneHandler before its pointer is cleared, so bushes() then yields nulls
    // and every loop over it skips them.
    LevelScene::removeListeners();
    endSwarm();
    for (auto* bush : {&malinovec1, &malinovec2, &malinovec3, &malinovec4, &malinovec5}) {
        if (*bush) (*bush)->exitSceneHandler();
        *bush = nullptr;
    }
    rClick("button7", {}, true);
    rClick("button12", {}, true);
    removeBunkyButtons();
    // Music fades only when the next scene is 7; when heading to scene 12 it is left as is.
    if (sceneRecord()["currentSceneId"].toNumber() == 7)
        sounds()->fadeOutMusic(LEAVE_FADE, BED_CHANNEL, true);
}

}  // namespace verdigrove::level05::scenes
