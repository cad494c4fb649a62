/*
 * Runs the second cells maze from fixed tables, with nine rest points, eight bush kinds and two
 * pickups. Entry builds the bushes and picks the walk in from scene 11 or a saved rest point. Four
 * Scene12Malinovec4 and three Scene12Malinovec7 copies are each bound to their own clip. At each
 * rest, restAt arms bush buttons and then every arming row whose points and condition hold, so
 * several rows can add taps together. A tap goes to hop with the button from hopButton. The
 * artefact flag lives in another scene's record and is read through position, which lets an arming
 * condition test it like a bush key.
 */
#include "verdigrove/level05/scenes/Level05Scene12.h"

#include <algorithm>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/entities/Scene12Malinovec1.h"
#include "verdigrove/level05/entities/Scene12Malinovec2.h"
#include "verdigrove/level05/entities/Scene12Malinovec3.h"
#include "verdigrove/level05/entities/Scene12Malinovec4.h"
#include "verdigrove/level05/entities/Scene12Malinovec5.h"
#include "verdigrove/level05/entities/Scene12Malinovec6.h"
#include "verdigrove/level05/entities/Scene12Malinovec7.h"
#include "verdigrove/level05/entities/Scene12Malinovec8.h"

namespace verdigrove::level05::scenes {

using platform::cat;

namespace {

void scene12Write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// Positions 1 … 5 of m5: every m5 value the tables use except 0.
const std::vector<int> kScene12AnyBush5{1, 2, 3, 4, 5};

}  // namespace

Level05CellsMaze::Field Level05Scene12::driftField() {
    // 37 drifting clips inside 50 by 50 borders; nearClips 2 is the count preStep reads as the
    // clips that brighten near the finger.
    return {.entitiesLength = 37, .borderX = 50, .borderY = 50, .centreRadius = 229, .nearClips = 2};
}

const std::vector<Level05CellsMaze::Rest>& Level05Scene12::restTable() {
    // Cell 04 has four rest labels (A, B, C, E) and cell 02 two, so points 0 … 8 cover five cell
    // numbers.
    static const std::vector<Rest> rows{{"B02-bunka01", 0},  {"B02-bunka02A", 1}, {"B02-bunka02B", 2},
                                        {"B02-bunka03", 3},  {"B02-bunka04A", 4}, {"B02-bunka04B", 5},
                                        {"B02-bunka04C", 6}, {"B02-bunka04E", 7}, {"B02-bunka05", 8}};
    return rows;
}

const std::vector<Level05CellsMaze::Hop>& Level05Scene12::hopTable() {
    static const std::vector<Hop> rows = [] {
        // Rows are tried in order for the handler and rest point, and the first match wins.
        // Example, bunka3Handler at point 2: m3 at 0 takes the -mal walk toward 03. With m3 at 1
        // and m2 at 1, the walk toward 04 depends on m5: 0 gives the -mal walk, 1 … 5 the plain
        // one. With m3 at 1 and m2 at 0 the walk goes to 03.
        std::vector<Hop> out{
            {"bunkaAHandler", 0, {{{"m1", {0}}}}, "B02-z-bun01-do-bun02A"},
            {"bunkaAHandler", 0, {{{"m1", {1}}}}, "B02-z-bun01-do-bun02A-mal"},
            {"bunkaBHandler", 0, {{{"m1", {0}}}}, "B02-z-bun01-do-bun02B-mal"},
            {"bunkaBHandler", 0, {{{"m1", {1}}}}, "B02-z-bun01-do-bun02B"},
            {"button11Handler", 0, {}, "B02-z-B02-do-B01"},
            {"bunka1Handler", 1, {}, "B02-z-bun02A-do-bun01"},
            {"bunka3Handler", 2, {{{"m3", {0}}}}, "B02-z-bun02B-do-bun03-mal"},
            {"bunka3Handler", 2, {{{"m3", {1}}, {"m2", {1}}, {"m5", {0}}}}, "B02-z-bun02B-do-bun04-mal"},
            {"bunka3Handler",
             2,
             {{{"m3", {1}}, {"m2", {1}}, {"m5", kScene12AnyBush5}}},
             "B02-z-bun02B-do-bun04"},
            {"bunka3Handler", 2, {{{"m3", {1}}, {"m2", {0}}}}, "B02-z-bun02B-do-bun03"},
            {"bunka3backHandler", 3, {{{"m1", {0}}}}, "B02-z-bun03-do-bun02A"},
            {"bunka3backHandler", 3, {{{"m1", {1}}}}, "B02-z-bun03-do-bun02B"},
            {"button4A1to4CHandler", 4, {}, "B02-z-bun04A-do-bun04C"},
            {"button4A1Handler", 4, {{{"m5", {1, 5}}, {"m6", {0}}}}, "B02-z-bun04A-do-bun04A"},
            {"button4A1Handler", 4, {{{"m5", {1, 5}}, {"m6", {1}}}}, "B02-z-bun04A-do-bun04B2"},
            {"button4A2Handler", 4, {{{"m5", {2, 4}}, {"m6", {0}}}}, "B02-z-bun04A-do-bun04A-02"},
            {"button4A2Handler", 4, {{{"m5", {2, 4}}, {"m6", {1}}}}, "B02-z-bun04A-do-bun04B"},
            {"button4A2Handler", 4, {{{"m5", {3}}, {"m6", {1}}, {"m8", {0}}}}, "B02-z-bun04A-do-bun04D"},
            {"button4A2Handler", 4, {{{"m5", {3}}, {"m6", {1}}, {"m8", {1}}}}, "B02-z-bun04A-do-bun05"},
            {"button4BHandler", 5, {{{"m6", {1}}, {"m5", {2, 4}}}}, "B02-z-bun04B-do-bun04C"},
            {"button4BHandler", 5, {{{"m6", {1}}, {"m5", {3}}}}, "B02-z-bun04B-do-bun04B"},
            {"button4BHandler", 5, {{{"m6", {1}}, {"m5", {1, 5}}}}, "B02-z-bun04B-do-bun04A-03"},
            {"button4BHandler", 5, {{{"m6", {1}}, {"m5", {0}}}}, "B02-z-bun04B-do-bun04E"}};
        // Cells 04C and 04E share these hops.
        for (int from : {6, 7}) {
            // Five rows per point, appended after the fixed rows, so at point 7 they precede the
            // 04E-only rows added below.
            out.push_back({"button4CHandler", from, {{{"m5", kScene12AnyBush5}}}, "B02-z-bun04C-do-bun04A"});
            out.push_back(
                {"button4A2CHandler", from, {{{"m5", {2, 4}}, {"m6", {0}}}}, "B02-z-bun04C-do-bun04C"});
            out.push_back(
                {"button4A2CHandler", from, {{{"m5", {2, 4}}, {"m6", {1}}}}, "B02-z-bun04C-do-bun04B"});
            out.push_back({"button4A2CHandler",
                           from,
                           {{{"m5", {3}}, {"m6", {1}}, {"m8", {0}}}},
                           "B02-z-bun04C-do-bun04D"});
            out.push_back({"button4A2CHandler",
                           from,
                           {{{"m5", {3}}, {"m6", {1}}, {"m8", {1}}}},
                           "B02-z-bun04C-do-bun05"});
        }
        // Rows for points 7 and 8. Both of button5Handler's walks out to the first maze need m5 at
        // 3 and m6 and m8 at 1, plus m3 at 0 or m2 at 1. They are tried before the two walks that
        // stay inside.
        const std::vector<Hop> last{
            {"button4CEHandler", 7, {{{"m5", {0}}}}, "B02-z-bun04E-do-bun04E"},
            {"button4A2EHandler", 7, {{{"m6", {1}}}}, "B02-z-bun04E-do-bun04E02"},
            {"button4A2EHandler", 7, {{{"m6", {0}}}}, "B02-z-bun04E-do-bun0E-03"},
            {"button5Handler",
             8,
             {{{"m5", {3}}, {"m6", {1}}, {"m8", {1}}, {"m3", {0}}}},
             "B02-z-bun05-do-bunky01-01"},
            {"button5Handler",
             8,
             {{{"m5", {3}}, {"m6", {1}}, {"m8", {1}}, {"m2", {1}}}},
             "B02-z-bun05-do-bunky01-02"},
            {"button5Handler", 8, {{{"m6", {1}}, {"m8", {0}}}}, "B02-z-bun05-do-bun04B"},
            {"button5Handler", 8, {{{"m6", {0}}}}, "B02-z-bun05-do-bun05"}};
        out.insert(out.end(), last.begin(), last.end());
        return out;
    }();
    return rows;
}

const std::vector<Level05CellsMaze::End>& Level05Scene12::endTable() {
    // Rows with -1 leave the maze: 11 with 0 for the walk back by button11, and 11 with 8 or 9 for
    // the two exits from cell 05, the exit ids scene 11 tests. Some -mal walks end where they
    // began, e.g. bun01-do-bun02A-mal at point 0.
    static const std::vector<End> rows{{"B02-z-B01-do-B02end", 0},
                                       {"B02-z-bun01-do-bun02Aend", 1},
                                       {"B02-z-bun01-do-bun02A-malend", 0},
                                       {"B02-z-bun01-do-bun02Bend", 2},
                                       {"B02-z-bun01-do-bun02B-malend", 0},
                                       {"B02-z-bun02A-do-bun01end", 0},
                                       {"B-do-bun03-malend", 2},
                                       {"B02-z-bun02B-do-bun03end", 3},
                                       {"B02-z-bun03-do-bun02Bend", 2},
                                       {"B02-z-bun03-do-bun02Aend", 1},
                                       {"B02-z-bun02B-do-bun04-malend", 2},
                                       {"B02-z-bun02B-do-bun04end", 4},
                                       {"B02-z-bun04A-do-bun04Cend", 6},
                                       {"B02-z-bun04C-do-bun04Aend", 4},
                                       {"B02-z-bun04A-do-bun04Aend", 4},
                                       {"B02-z-bun04A-do-bun04A-02end", 4},
                                       {"B02-z-bun04A-do-bun04Bend", 5},
                                       {"B02-z-bun04A-do-bun04B2end", 5},
                                       {"B02-z-bun04A-do-bun04Dend", 5},
                                       {"B02-z-bun04A-do-bun05end", 8},
                                       {"B02-z-bun04B-do-bun04Cend", 6},
                                       {"B02-z-bun04B-do-bun04Bend", 5},
                                       {"B02-z-bun04B-do-bun04A-03end", 4},
                                       {"B02-z-bun04B-do-bun04Eend", 7},
                                       {"B02-z-bun04C-do-bun04Cend", 6},
                                       {"B02-z-bun04C-do-bun04Bend", 5},
                                       {"B02-z-bun04C-do-bun04Dend", 5},
                                       {"B02-z-bun04C-do-bun05end", 8},
                                       {"B02-z-bun04E-do-bun04Eend", 7},
                                       {"B02-z-bun04E-do-bun0E-03end", 7},
                                       {"B02-z-bun04E-do-bun04E02end", 5},
                                       {"B02-z-bun05-do-bunky01-01end", -1, 11, 8},
                                       {"B02-z-bun05-do-bunky01-02end", -1, 11, 9},
                                       {"B02-z-bun05-do-bun04Bend", 5},
                                       {"B02-z-bun05-do-bun05end", 8},
                                       {"B02-z-B02-do-B01end", -1, 11, 0}};
    return rows;
}

const std::vector<Level05CellsMaze::BushLabel>& Level05Scene12::bushLabelTable() {
    static const std::vector<BushLabel> rows = [] {
        std::vector<BushLabel> out;
        // upTo(n) yields 1 … n.
        const auto upTo = [](int last) {
            std::vector<int> numbers;
            for (int n = 1; n <= last; ++n)
                numbers.push_back(n);
            return numbers;
        };
        bushLabelRows(out, 1, upTo(10), {"m1"});
        bushLabelRows(out, 2, upTo(4), {"m2"});
        auto bush3 = upTo(7);
        bush3.push_back(20);
        // Bush 3 takes labels 1 … 7 plus 20.
        bushLabelRows(out, 3, bush3, {"m3"});
        bushLabelRows(out, 4, upTo(3), {"m4_1"});
        bushLabelRows(out, 5, upTo(12), {"m5"});
        bushLabelRows(out, 6, upTo(13), {"m6"});
        bushLabelRows(out, 7, upTo(7), {"m4_3"});
        // Bush 8 is split: its labels 1 and 2 go with keys m5 and m6, and 3 … 6 with m8.
        bushLabelRows(out, 8, {1, 2}, {"m5", "m6"});
        bushLabelRows(out, 8, {3, 4, 5, 6}, {"m8"});
        return out;
    }();
    return rows;
}

const std::vector<Level05Scene12::Arming>& Level05Scene12::arming() {
    // Every row whose points include the rest point and whose condition holds is applied. Each
    // pair gives a marker (skipped when empty), a button and a handler name. At point 4, m5 at 2
    // or 4 arms both 04A buttons, 1 or 5 only button4A1 with button4A1Handler, and 0 only
    // button4A1 toward 04C; at 3 it depends on m6 and m8. Point 5 with m6 at 0 arms nothing and
    // only logs.
    static const std::vector<Arming> rows{
        {{0},
         {},
         {{"bA", "buttonA", "bunkaAHandler"},
          {"bB", "buttonB", "bunkaBHandler"},
          {"", "button11", "button11Handler"}}},
        {{1}, {}, {{"bB", "buttonB", "bunka1Handler"}}},
        {{2}, {}, {{"bA", "buttonA", "bunka3Handler"}}},
        {{3}, {}, {{"b3back", "button3back", "bunka3backHandler"}}},
        {{4},
         CellsCondition::anyOf({{{"m5", {2, 4}}}, {{"m5", {3}}, {"m6", {1}}, {"m8", {0}}}}),
         {{"b4A1", "button4A1", "button4A1to4CHandler"}, {"b4A2", "button4A2", "button4A2Handler"}}},
        {{4}, {{{"m5", {1, 5}}}}, {{"b4A1", "button4A1", "button4A1Handler"}}},
        {{4},
         CellsCondition::anyOf({{{"m5", {0}}}, {{"m5", {3}}, {"m6", {0}}}, {{"m5", {3}}, {"m8", {1}}}}),
         {{"b4A1", "button4A1", "button4A1to4CHandler"}}},
        {{5}, {{{"m6", {1}}}}, {{"b4B", "button4B", "button4BHandler"}}},
        {{5}, {{{"m6", {0}}}}, {}, "4B no path"},
        {{6, 7}, {{{"m5", kScene12AnyBush5}}}, {{"b4C", "button4C", "button4CHandler"}}},
        {{6, 7},
         CellsCondition::anyOf({{{"m5", {2, 4}}}, {{"m5", {3}}, {"m6", {1}}}}),
         {{"b4A2", "button4A2", "button4A2CHandler"}}},
        {{7},
         {{{"m5", {0}}}},
         {{"b4C", "button4C", "button4CEHandler"}, {"b4A2", "button4A2", "button4A2EHandler"}}},
        {{8}, {{{"artefaktList", {ARTEFACT_TAKEN}}}}, {{"b5", "button5", "button5Handler"}}}};
    return rows;
}

std::string Level05Scene12::hopButton(const std::string& handler) {
    // Several handlers share a button, e.g. bunka3Handler blinks buttonA like bunkaAHandler.
    static const std::vector<std::pair<std::string, std::string>> buttons{
        {"bunkaAHandler", "buttonA"},         {"bunka3Handler", "buttonA"},
        {"bunkaBHandler", "buttonB"},         {"bunka1Handler", "buttonB"},
        {"bunka3backHandler", "button3back"}, {"button4A1to4CHandler", "button4A1"},
        {"button4A1Handler", "button4A1"},    {"button4A2Handler", "button4A2"},
        {"button4A2CHandler", "button4A2"},   {"button4A2EHandler", "button4A2"},
        {"button4BHandler", "button4B"},      {"button4CHandler", "button4C"},
        {"button4CEHandler", "button4C"},     {"button5Handler", "button5"},
        {"button11Handler", "button11"}};
    // Linear lookup; an unlisted handler yields an empty name.
    for (const auto& [name, button] : buttons) {
        if (name == handler) return button;
    }
    return "";
}

Level05Scene12::Level05Scene12() : Level05CellsMaze(driftField(), SCENE_ID) {}

Level05Scene12::~Level05Scene12() = default;

double Level05Scene12::position(const std::string& key) const {
    // The artefact flag is read from its own record rather than this scene's; every other key goes
    // to the base.
    if (key == "artefaktList") return sceneRecord(ARTEFACT_RECORD)[key].toNumber();
    return Level05CellsMaze::position(key);
}

void Level05Scene12::enterSceneHandler(bool moveToNextFrame) {
    // As in the first maze, a frame-only entry stops after the base handler.
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    ExitList exits;
    // "button3" is listed but the movie has none: the list skips it.
    for (const char* name : {"button11", "buttonA", "buttonB", "button3", "button3back", "button4A1",
                             "button4A2", "button4B", "button4C", "button5"})
        exits.push_back(findClip<platform::Sprite>(name));
    initializeTravelButtons(exits, true);
    setTravelVisible(true);
    malinovec1 = createEntity<entities::Scene12Malinovec1>();
    malinovec2 = createEntity<entities::Scene12Malinovec2>();
    malinovec3 = createEntity<entities::Scene12Malinovec3>();
    int n = 1;
    // Each of the four copies is bound to its own clip; n++ inside cat gives m4_1 … m4_4 in turn.
    for (auto* bush : {&malinovec4_1, &malinovec4_2, &malinovec4_3, &malinovec4_4}) {
        *bush = createEntity<entities::Scene12Malinovec4>();
        (*bush)->setMovie(clip(cat("m4_", n++)));
    }
    malinovec5 = createEntity<entities::Scene12Malinovec5>();
    malinovec6 = createEntity<entities::Scene12Malinovec6>();
    n = 1;
    // The three Scene12Malinovec7 copies get both a movie name and the clip m7_1 … m7_3.
    for (auto* bush : {&malinovec7_1, &malinovec7_2, &malinovec7_3}) {
        *bush = createEntity<entities::Scene12Malinovec7>();
        const std::string name = cat("m7_", n++);
        (*bush)->setMovieName(name);
        (*bush)->setMovie(clip(name));
    }
    malinovec8 = createEntity<entities::Scene12Malinovec8>();
    const double previous = sceneRecord()["previousSceneId"].toNumber();
    // A reload resumes at the saved rest point; from scene 11 the walk in plays with the walking
    // sound and ends at point 0 per endTable.
    if (previous == SCENE_ID) {
        standAtRestPoint(sceneRecord()["exitId"].toInt(), FIRST_CELL);
    } else if (previous == 11) {
        movie().gotoAndPlay(labelFrame("B02-z-B01-do-B02"));
        sounds()->playSound("11chozeni", WALK_CHANNEL, 0, 0);
    } else {
        // Come by no way of the maze: the party stands in its first cell rather than on no rest.
        standAtRestPoint(FIRST_CELL, FIRST_CELL);
    }
    // The artefact stays hidden once taken. The seed is clickable while this scene's flag is 0;
    // otherwise it is hidden.
    if (sceneRecord(ARTEFACT_RECORD)["artefaktList"].toNumber() == ARTEFACT_TAKEN) {
        if (auto artefact = findChild("artefakt")) artefact->setVisible(false);
    }
    if (sceneRecord(SCENE_ID)["pecka"].toNumber() == 0) {
        aClick("pecka.button", &Level05Scene12::peckaTakeHandler, 1);
    } else if (auto seed = findChild("pecka.pecka")) {
        seed->setVisible(false);
    }
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    // startMaze runs last, once the bushes exist and the entry walk or rest point is set.
    startMaze();
}

void Level05Scene12::enterMusicHandler() {
    startMazeMusic();
}

std::vector<std::shared_ptr<entities::CellsBush>> Level05Scene12::bushes() const {
    // The four Scene12Malinovec4 copies are left out and returned by ornaments(); loops that need
    // every bush walk both lists.
    return {malinovec1,   malinovec2,   malinovec3,   malinovec5, malinovec6,
            malinovec7_1, malinovec7_2, malinovec7_3, malinovec8};
}

std::vector<std::shared_ptr<entities::Scene12Malinovec4>> Level05Scene12::ornaments() const {
    return {malinovec4_1, malinovec4_2, malinovec4_3, malinovec4_4};
}

void Level05Scene12::preStep() {
    // "p1" and "p2" brighten as the finger comes near.
    for (int i = 0; i < std::min(field().nearClips, int(entities.size())); ++i) {
        const auto& clip = entities[size_t(i)];
        if (!clip) continue;
        const int d = std::clamp(int(core::MouseManager::getDistanceFromTarget(clip, 0, 0, false)), 1, 100);
        if (clip->currentFrame() != 101 - d || clip->isPlaying()) clip->gotoAndStop(101 - d);
    }
}

void Level05Scene12::driveBushes() {
    // Same order as bushes(), with the ornaments stepped between bush 3 and bush 5; no swarm is
    // driven in this maze.
    if (malinovec1) malinovec1->movieFrameExecutor();
    if (malinovec2) malinovec2->movieFrameExecutor();
    if (malinovec3) malinovec3->movieFrameExecutor();
    for (const auto& bush : ornaments()) {
        if (bush) bush->movieFrameExecutor();
    }
    for (const auto& bush : {std::static_pointer_cast<entities::CellsBush>(malinovec5),
                             std::static_pointer_cast<entities::CellsBush>(malinovec6),
                             std::static_pointer_cast<entities::CellsBush>(malinovec7_1),
                             std::static_pointer_cast<entities::CellsBush>(malinovec7_2),
                             std::static_pointer_cast<entities::CellsBush>(malinovec7_3),
                             std::static_pointer_cast<entities::CellsBush>(malinovec8)}) {
        if (bush) bush->movieFrameExecutor();
    }
}

bool Level05Scene12::reactOther() {
    // Labels o1 and o3 play the bounce sound and report the label handled.
    if (atLabel("o1") || atLabel("o3")) {
        odrazSound();
        return true;
    }
    return false;
}

void Level05Scene12::restAt(int point) {
    movie().stop();
    // Unlike the first maze, the mouse on "s" is disabled at every point; the exit id is saved for
    // reloads.
    disableMouse(findClip<platform::Sprite>("s"));
    sceneRecord()["exitId"] = point;
    addMalinovecButtons();
    addBunkyButtons();
    // Only at LAST_CELL: awardCard is called on every rest there, and the artefact button is armed
    // while the flag is still 0.
    if (point != LAST_CELL) return;
    awardCard("malinovec");
    if (sceneRecord(ARTEFACT_RECORD)["artefaktList"].toNumber() == 0)
        aClick("artefaktButton", &Level05Scene12::artefaktTakeHandler, 1);
}

void Level05Scene12::addMalinovecButtons() {
    const int point = restPoint();
    // Bush 1 gets no button at points 1 and 2, and bushes 2 and 3 none at point 3; the rest get
    // one here, and addBunkyButtons trims further by point.
    if (malinovec1 && point != 1 && point != 2) malinovec1->addButton();
    if (point != 3) {
        if (malinovec2) malinovec2->addButton();
        if (malinovec3) malinovec3->addButton();
    }
    for (const auto& bush : ornaments()) {
        if (bush) bush->addButton();
    }
    for (const auto& bush : {std::static_pointer_cast<entities::CellsBush>(malinovec5),
                             std::static_pointer_cast<entities::CellsBush>(malinovec6),
                             std::static_pointer_cast<entities::CellsBush>(malinovec7_1),
                             std::static_pointer_cast<entities::CellsBush>(malinovec7_2),
                             std::static_pointer_cast<entities::CellsBush>(malinovec7_3),
                             std::static_pointer_cast<entities::CellsBush>(malinovec8)}) {
        if (bush) bush->addButton();
    }
}

void Level05Scene12::removeMalinovecButtons() {
    if (malinovec1) malinovec1->removeButton();
    if (malinovec2) malinovec2->removeButton();
    if (malinovec3) malinovec3->removeButton();
    for (const auto& bush : ornaments()) {
        if (bush) bush->removeButton();
    }
    for (const auto& bush : {std::static_pointer_cast<entities::CellsBush>(malinovec5),
                             std::static_pointer_cast<entities::CellsBush>(malinovec6),
                             std::static_pointer_cast<entities::CellsBush>(malinovec7_1),
                             std::static_pointer_cast<entities::CellsBush>(malinovec7_2),
                             std::static_pointer_cast<entities::CellsBush>(malinovec7_3),
                             std::static_pointer_cast<entities::CellsBush>(malinovec8)}) {
        if (bush) bush->removeButton();
    }
}

void Level05Scene12::addBunkyButtons() {
    // Only bushes 1, 2, 3, 5, 6 and 8 hold back the cell taps while playing; the ornaments and the
    // three 7 copies do not.
    for (const auto& bush : {std::static_pointer_cast<entities::CellsBush>(malinovec1),
                             std::static_pointer_cast<entities::CellsBush>(malinovec2),
                             std::static_pointer_cast<entities::CellsBush>(malinovec3),
                             std::static_pointer_cast<entities::CellsBush>(malinovec5),
                             std::static_pointer_cast<entities::CellsBush>(malinovec6),
                             std::static_pointer_cast<entities::CellsBush>(malinovec8)}) {
        if (bush && bush->isPlaying) {
            scene12Write("addBunkyButtons playing");
            return;
        }
    }
    const int point = restPoint();
    // A negative rest point arms nothing.
    if (point < 0) return;
    // restAt calls this right after addMalinovecButtons, so these lines take back buttons just
    // added. Bushes 2 and 3 lose theirs from point 4 up to LAST_CELL, and at LAST_CELL bushes 5, 6
    // and 8 do too.
    if (point >= 4 && point <= LAST_CELL) {
        if (malinovec2) malinovec2->removeButton();
        if (malinovec3) malinovec3->removeButton();
    }
    if (point == LAST_CELL) {
        if (malinovec5) malinovec5->removeButton();
        if (malinovec6) malinovec6->removeButton();
        if (malinovec8) malinovec8->removeButton();
    }
    // Conditions read keys through position, so artefaktList comes from the artefact record.
    const auto lookup = [this](const std::string& key) { return position(key); };
    ExitList exits;
    for (const auto& row : arming()) {
        if (std::find(row.points.begin(), row.points.end(), point) == row.points.end()) continue;
        if (!row.when.holds(lookup)) continue;
        if (!row.log.empty()) scene12Write(row.log);
        for (const auto& pair : row.pairs) {
            // The handler name is bound into the callback, and the marker and button share it.
            const auto handler = platform::callback(this, &Level05Scene12::tapHandler, pair.handler);
            if (!pair.marker.empty()) aClick(pair.marker, handler, 1);
            aClick(pair.button, handler, 1);
            exits.push_back(findClip<platform::Sprite>(pair.button));
        }
    }
    // With no taps armed, e.g. point 5 with m6 at 0, the travel buttons are left as they were.
    if (exits.empty()) return;
    initializeTravelButtons(exits, true);
    setTravelButtonsAllowed(true);
}

void Level05Scene12::removeBunkyButtons() {
    setTravelButtonsAllowed(false);
    // Clears every marker and button name the arming rows use, whatever the current point.
    for (const char* name :
         {"bA", "bB", "b11", "b3back", "b4A1", "b4A2", "b4B", "b4C", "b5", "buttonA", "buttonB", "button11",
          "button3back", "button4A1", "button4A2", "button4B", "button4C", "button5"})
        rClick(name, {}, true);
}

void Level05Scene12::tapHandler(std::string handler) {
    if (handler == "button11Handler") return button11Handler();
    // The hop row is picked before hop runs. Only when button5Handler picks one of the two walks
    // beginning B02-z-bun05-do-bunky01, whose end rows lead to scene 11, are level buttons blocked
    // after the hop.
    const Hop* row = pickHop(handler);
    const bool leaves =
        handler == "button5Handler" && row && row->walk.rfind("B02-z-bun05-do-bunky01", 0) == 0;
    hop(handler, hopButton(handler));
    if (leaves) levelAs()->blockButtons();
}

void Level05Scene12::hopSound(const std::string& handler) {
    // The two hops between 04A and 04C are walks and get the walking sound; every other hop gets
    // the jump sound.
    if (handler == "button4A1to4CHandler" || handler == "button4CHandler") {
        sounds()->playSound("11chozeni", WALK_CHANNEL, 0, 0);
        return;
    }
    skokSound();
}

void Level05Scene12::button11Handler() {
    // Buttons come down and level buttons are blocked before the walk back. Its end row leads to
    // scene 11 with exit 0, where the walk in ends at cell 7.
    removeMalinovecButtons();
    removeBunkyButtons();
    if (auto button = findClip<platform::Sprite>("button11")) blinkTravelButton(button);
    levelAs()->blockButtons();
    movie().gotoAndPlay(labelFrame("B02-z-B02-do-B01"));
    sounds()->playSound("11chozeni", WALK_CHANNEL, 0, 0);
}

void Level05Scene12::peckaTakeHandler() {
    rClick("pecka.button", {}, true);
    // The seed is recorded twice: scene 6's record gets 10 under peckaInventory, and this scene's
    // flag becomes SEED_TAKEN, which hides the seed on later entries.
    sceneRecord(6)["peckaInventory"] = 10;
    sceneRecord(SCENE_ID)["pecka"] = SEED_TAKEN;
    auto level = level05();
    level->animateObjectives("pecka in", 25, 2);
    level->peckaDelete();
    // The seed fades over 0.5 s after a 1 s delay, and the pickup sound on channel 15 is delayed
    // by the same 1 s.
    if (auto seed = findClip<platform::DisplayObject>("pecka.pecka"))
        tweenTo(seed, 0.5, platform::TweenVars().alpha(0).delay(1));
    delayedCall(1, platform::callback(sounds().get(), &Level05SoundManager::playSound,
                                      std::string("00diamant"), 15, 0, 0));
}

void Level05Scene12::artefaktTakeHandler() {
    rClick("artefaktButton", {}, true);
    // Setting the flag makes the point-8 arming row hold. addBunkyButtons runs only from restAt,
    // so while the party stays in this cell, button5 and its marker are armed here by hand.
    sceneRecord(ARTEFACT_RECORD)["artefaktList"] = ARTEFACT_TAKEN;
    level05()->animateObjectives("artefakt list in", 25, 2);
    if (auto artefact = findClip<platform::DisplayObject>("artefakt"))
        tweenTo(artefact, 0.5, platform::TweenVars().alpha(0).delay(0.1));
    // The pickup sound is delayed 0.1 s, matching the fade's delay.
    delayedCall(0.1, platform::callback(sounds().get(), &Level05SoundManager::playSound,
                                        std::string("00ziskame_artefakt"), 13, 0, 0));
    const auto handler = platform::callback(this, &Level05Scene12::tapHandler, std::string("button5Handler"));
    aClick("b5", handler, 1);
    aClick("button5", handler, 1);
    initializeTravelButtons(ExitList{findClip<platform::Sprite>("button5")}, true);
    setTravelButtonsAllowed(true);
}

void Level05Scene12::removeListeners() {
    // Cell taps go first; then each bush and ornament gets exitSceneHandler before its pointer is
    // cleared, so later loops see only nulls.
    LevelScene::removeListeners();
    removeBunkyButtons();
    if (malinovec1) malinovec1->exitSceneHandler();
    malinovec1 = nullptr;
    if (malinovec2) malinovec2->exitSceneHandler();
    malinovec2 = nullptr;
    if (malinovec3) malinovec3->exitSceneHandler();
    malinovec3 = nullptr;
    for (auto* bush : {&malinovec4_1, &malinovec4_2, &malinovec4_3, &malinovec4_4}) {
        if (*bush) (*bush)->exitSceneHandler();
        *bush = nullptr;
    }
    if (malinovec5) malinovec5->exitSceneHandler();
    malinovec5 = nullptr;
    if (malinovec6) malinovec6->exitSceneHandler();
    malinovec6 = nullptr;
    for (auto* bush : {&malinovec7_1, &malinovec7_2, &malinovec7_3}) {
        if (*bush) (*bush)->exitSceneHandler();
        *bush = nullptr;
    }
    if (malinovec8) malinovec8->exitSceneHandler();
    malinovec8 = nullptr;
}

}  // namespace verdigrove::level05::scenes
