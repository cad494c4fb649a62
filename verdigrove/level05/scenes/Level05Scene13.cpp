/*
 * Runs scene 13, a chase where the player drags the sun through a maze while a caterpillar head
 * walks node routes and tries to catch it. The markers n0… become `nodes`, each holding the node
 * before it and a flag for where a walk home splits into legs; `routes` picks the head's next leg
 * from its node, the last path and the sun's region. Clicking the sun starts per-frame dragging
 * and a wake countdown; when the caterpillar clip reaches HANDOVER the body parts take over, and
 * `decideNextPath` chains legs through each tween's completion. A touch of the head on the sun, or
 * a timed catch, flies the sun to the head, walks the head home along the links and resets;
 * reaching node 176 stores the sun and awards the card.
 */
#include "verdigrove/level05/scenes/Level05Scene13.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Linear.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"

namespace verdigrove::level05::scenes {

using core::MouseManager;
using platform::cat;
using platform::TweenMax;
using platform::TweenVars;

namespace {

using Cond = Level05Scene13::Condition;
using Last = Cond::Last;
using Reg = Cond::Region;
using Then = Level05Scene13::Then;

// All scene 13 trace output goes to the shared console, so route choices and walks home can be
// followed during play.
void scene13Write(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// The sun's scale as the display keeps it (a whole thousandth), so that steps of 0.1 and 0.05 land
// on 0.6 and stop the shrinking there.
double scene13Scale(double value) {
    return std::round(value * 1000) / 1000;
}

// Used as the last row for its node, it takes every case the rows before it leave, since the first
// holding row is chosen.
Cond scene13Always() {
    return {};
}
// Tests only the sun's region; the last-path test is Any, so the lastPath 0 given here is never
// compared.
Cond scene13Region(Reg test, int a, int b = 0) {
    return {Last::Any, 0, test, a, b};
}
// Tests the head's previous path and optionally the region too; with Reg::Any only the path
// decides, as in node 0's row for last path 1.
Cond scene13Last(Last test, int lastPath, Reg region = Reg::Any, int a = 0, int b = 0) {
    return {test, lastPath, region, a, b};
}

// Inclusive range: scene13Span(20, 24) gives 20, 21, 22, 23, 24; a first value above the last
// gives an empty list.
std::vector<int> scene13Span(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n)
        out.push_back(n);
    return out;
}

}  // namespace

// The last-path test runs first and can reject alone; then the region kind decides. Example:
// BelowOrHome with a = 6 and b = 33 holds for regions below 6 and for region 33, so region 7
// fails.
bool Level05Scene13::Condition::holds(int lastPathNow, int regionNow) const {
    if (last == Last::Is && lastPathNow != lastPath) return false;
    if (last == Last::IsNot && lastPathNow == lastPath) return false;
    switch (region) {
        case Reg::Any:
            return true;
        case Reg::Is:
            return regionNow == a;
        case Reg::Either:
            return regionNow == a || regionNow == b;
        case Reg::Within:
            return regionNow >= a && regionNow <= b;
        case Reg::Outside:
            return regionNow < a || regionNow > b;
        case Reg::Above:
            return regionNow > a;
        case Reg::BelowOrHome:
            return regionNow < a || regionNow == b;
    }
    return false;
}

// Pairs of (node, the node before it) that override the default i - 1 set in buildNodes; walks
// home follow these. Node 0 points to 65, then 65→66→67→68, and 68's -1 ends the walk.
const std::vector<std::pair<int, int>>& Level05Scene13::links() {
    static const std::vector<std::pair<int, int>> table{
        {0, 65},    {4, 69},    {5, 69},    {8, 2},     {13, 11},   {29, 27},   {49, 40},
        {54, 51},   {65, 66},   {66, 67},   {67, 68},   {68, -1},   {69, 3},    {70, 62},
        {73, 71},   {76, 74},   {77, 75},   {81, 79},   {84, 82},   {86, 84},   {94, 87},
        {98, 96},   {106, 101}, {109, 107}, {114, 94},  {123, 120}, {124, 120}, {133, 131},
        {136, 134}, {140, 136}, {149, 145}, {154, 145}, {162, 159}, {169, 167}, {171, 169}};
    return table;
}

// Nodes flagged `segment`: in cervBackPath leaving such a node closes the current leg home, so its
// predecessor is that leg's last point.
const std::vector<int>& Level05Scene13::segmentNodes() {
    static const std::vector<int> table{0,  2,  15, 19,  24,  27,  33,  40,  51,  58,  62,  71,  75,  79,
                                        82, 87, 94, 101, 107, 116, 120, 128, 131, 145, 159, 167, 173, 175};
    return table;
}

// Rows are read in order and the first whose node equals currentPath and whose condition holds is
// taken, so the specific rows of a node precede its catch-all. Each row gives the points to tween
// through, the lastPath to record and the node the head ends at. Example: at node 3 with lastPath
// 5 and the sun in region 1 the head walks 2, 1, 0; at node 0 lastPath is now 1, so it walks 65 to
// 68, and from 68 via 1, 2 to node 2.
const std::vector<Level05Scene13::Route>& Level05Scene13::routes() {
    static const std::vector<Route> table{
        {0, scene13Last(Last::Is, 1), {65, 66, 67, 68}, 67, 68},
        {0, scene13Region(Reg::Is, 33), {65, 66, 67, 68}, 67, 68, 1, 0, Then::CatchSoon},
        {0, scene13Always(), {1, 2}, 1, 2, 1.4},
        {2, scene13Region(Reg::Above, 3), {8, 9, 10, 11}, 10, 11},
        {2, scene13Region(Reg::Either, 2, 3), {3}, 2, 3},
        {3, scene13Last(Last::Is, 5, Reg::Either, 1, 33), {2, 1, 0}, 1, 0},
        {3, scene13Last(Last::Is, 5), {2, 8, 9, 10, 11}, 10, 11},
        {3, scene13Last(Last::IsNot, 5, Reg::Is, 3), {69, 4}, 69, 4},
        {3, scene13Last(Last::IsNot, 5), {5, 6, 7, 15}, 6, 7},
        {5, scene13Region(Reg::Is, 3), {69, 4}, 69, 4},
        {5, scene13Always(), {3}, 5, 3},
        {7, scene13Region(Reg::BelowOrHome, 6, 33), {14, 13, 11}, 13, 11},
        {7, scene13Always(), {16, 17, 18, 19}, 18, 19},
        {8, scene13Region(Reg::Either, 1, 33), {2, 1, 0}, 1, 0},
        {8, scene13Always(), {2, 3}, 2, 3},
        {11, scene13Region(Reg::Is, 5), {12}, 11, 12},
        {11, scene13Last(Last::Is, 10), {13, 14, 15}, 13, 14},
        {11, scene13Always(), {10, 9, 8}, 9, 8},
        {14, scene13Region(Reg::BelowOrHome, 6, 33), {7, 6, 5}, 6, 5},
        {14, scene13Always(), {16, 17, 18, 19}, 18, 19},
        {19, scene13Always(), scene13Span(20, 24), 23, 24},
        {24, scene13Always(), {25, 26, 27}, 26, 27},
        {27, scene13Region(Reg::Is, 6), {28}, 27, 28},
        {27, scene13Always(), scene13Span(29, 33), 32, 33},
        {33, scene13Always(), scene13Span(34, 40), 39, 40},
        {40, scene13Region(Reg::Is, 8), scene13Span(41, 48), 47, 48},
        {40, scene13Always(), {49, 50, 51}, 50, 51},
        {51, scene13Region(Reg::Is, 10), {52, 53}, 52, 53},
        {51, scene13Always(), scene13Span(54, 58), 57, 58},
        {58, scene13Always(), scene13Span(59, 62), 61, 62},
        {62, scene13Region(Reg::Is, 12), {63, 64}, 63, 64},
        {62, scene13Always(), {70, 71}, 70, 71},
        {68, scene13Always(), {1, 2}, 1, 2},
        {71, scene13Region(Reg::Is, 13), {72}, 71, 72},
        {71, scene13Always(), {73, 74, 75}, 74, 75},
        {75, scene13Region(Reg::Is, 14), {76}, 75, 76},
        {75, scene13Always(), {77, 78, 79}, 78, 79},
        {79, scene13Region(Reg::Is, 15), {80}, 79, 80},
        {79, scene13Always(), {81, 82}, 81, 82},
        {82, scene13Region(Reg::Is, 16), {83}, 82, 83},
        {82, scene13Always(), {84}, 82, 84},
        {84, scene13Region(Reg::Is, 17), {85}, 84, 85},
        {84, scene13Always(), {86, 87}, 86, 87},
        {87, scene13Region(Reg::Is, 18), scene13Span(88, 93), 92, 93},
        {87, scene13Always(), {94}, 87, 94},
        {94, scene13Region(Reg::Outside, 19, 22), {114, 115, 116}, 115, 116},
        {94, scene13Region(Reg::Within, 19, 22), {95, 96}, 95, 96},
        {96, scene13Region(Reg::Is, 20), {97}, 96, 97},
        {96, scene13Always(), scene13Span(98, 101), 100, 101},
        {101, scene13Region(Reg::Is, 21), scene13Span(102, 105), 104, 105},
        {101, scene13Always(), {106, 107}, 106, 107},
        {107, scene13Region(Reg::Is, 22), {108}, 107, 108},
        {107, scene13Always(), scene13Span(109, 113), 112, 113},
        {116, scene13Always(), scene13Span(117, 120), 119, 120},
        {120, scene13Region(Reg::Is, 23), {121, 122}, 121, 122},
        {120, scene13Region(Reg::Is, 24), {123}, 120, 123},
        {120, scene13Always(), scene13Span(124, 128), 127, 128},
        {128, scene13Always(), {129, 130, 131}, 130, 131},
        {131, scene13Region(Reg::Is, 25), {132}, 131, 132},
        {131, scene13Always(), {133, 134}, 133, 134},
        {134, scene13Region(Reg::Is, 26), {135}, 134, 135},
        {134, scene13Always(), {136}, 134, 136},
        {136, scene13Region(Reg::Is, 27), {137, 138, 139}, 138, 139},
        {136, scene13Always(), scene13Span(140, 145), 144, 145},
        {145, scene13Region(Reg::Is, 28), {146, 147, 148}, 147, 148},
        {145, scene13Region(Reg::Is, 29), scene13Span(149, 153), 152, 153},
        {145, scene13Always(), scene13Span(154, 159), 158, 159},
        {159, scene13Region(Reg::Is, 30), {160, 161}, 160, 161},
        {159, scene13Always(), scene13Span(162, 167), 166, 167},
        {167, scene13Region(Reg::Is, 32), {168}, 167, 168},
        {167, scene13Always(), {169}, 167, 169},
        {169, scene13Region(Reg::Is, 31), {170}, 169, 170},
        {169, scene13Always(), scene13Span(171, 175), 174, 175},
        {175, scene13Always(), {176}, 175, 176, 1, 0.5, Then::MazeEnd}};
    return table;
}

Level05Scene13::Level05Scene13() = default;

Level05Scene13::~Level05Scene13() = default;

// With moveToNextFrame only the base handler runs. Otherwise the caterpillar clip is stopped with
// its body parts hidden until a chase wakes it, the node table is built, and a sun record of 0
// arms the sun click while any other value hides the sun.
void Level05Scene13::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button10")}, true);
    decorate({.lanterns = LANTERNS});
    disableMouse(findClip<platform::Sprite>("foreground"));
    clip("cerv")->stop();
    hideCerv();
    buildNodes();
    // This multiplier scales every leg whose row has no fixed time.
    goTimeMultiplier = FORWARD_TIME;
    if (sceneRecord(SCENE_ID)["slunce"].toNumber() == 0)
        armSlunce();
    else
        clip("slunce")->setVisible(false);
    auto mizeni = clip("slunceMizeni");
    mizeni->gotoAndStop(1);
    mizeni->setVisible(false);
    // Re-entering this scene resumes at the crossroads frame; arriving from scene 10 plays the
    // walk in with footsteps; any other scene leaves the timeline where the base handler put it.
    const double previous = sceneRecord()["previousSceneId"].toNumber();
    if (previous == SCENE_ID) {
        gotoFrameStop(labelFrame("blud-krizovatka"));
    } else if (previous == 10) {
        gotoF("blud-z-nador-do-blud", true);
        footsteps(0, 0);
        footsteps(3, 10);
    }
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene13::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene13::enterFrameHandler);
}

// Each node takes its marker's position and previous = i - 1 (so node 0 starts at -1); links()
// then overrides some predecessors and segmentNodes() sets the leg-break flags. Markers n0 up to
// n(NODES - 1) must exist on the stage.
void Level05Scene13::buildNodes() {
    nodes.assign(NODES, Node{});
    for (int i = 0; i < NODES; ++i) {
        auto marker = clip<platform::DisplayObject>(cat("n", i));
        nodes[size_t(i)] = {marker->x(), marker->y(), i - 1, false};
    }
    for (const auto& [node, previous] : links())
        nodes[size_t(node)].previous = previous;
    for (int node : segmentNodes())
        nodes[size_t(node)].segment = true;
}

// Starts the sleeping bed and the snoring loop; beginPohyb puts the crawling music on the
// caterpillar channel once the head moves.
void Level05Scene13::enterMusicHandler() {
    auto manager = sounds();
    manager->setPodkladId(2, 2, 3);
    manager->playMusic("13podklad_spi", BED_CHANNEL, 1000000, 0);
    manager->setVolume(BED_CHANNEL, 2);
    manager->playSound("13chrapani_housenky", CATERPILLAR_CHANNEL, 1000000);
}

// Hit-tests the sun's whole-pixel centre against region clips p1 to pREGIONS. The loop doesn't
// stop at a hit, so with overlapping regions the highest number wins, and with no hit sluncePath
// keeps its last value.
void Level05Scene13::getSluncePath() {
    auto slunce = clip("slunce");
    const int x = int(slunce->x());
    const int y = int(slunce->y());
    auto regions = clip("path");
    for (int k = 1; k <= REGIONS; ++k) {
        if (MouseManager::hitTestPoint2(regions->getChildByName(cat("p", k)), x, y, true, true)) {
            scene13Write(cat("getSluncePath ", k));
            sluncePath = k;
        }
    }
}

// Labels are checked only on a frame step, so each acts once as the timeline passes it. The
// crossroads label starts the idle state, the ends of the walk in and of the attack return there,
// and the end of the walk out changes to scene 10.
void Level05Scene13::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel("blud-krizovatka")) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("blud-z-nador-do-bludend") || atLabel("blud-cerv-utokend")) {
            standAt("blud-krizovatka");
        } else if (atLabel("cervHus")) {
            sounds()->playSound("13zazene", EFFECT_CHANNEL, 0);
        } else if (atLabel("zajede")) {
            zajede();
        } else if (atLabel("blud-z-blud-do-nadorend")) {
            levelAs()->changeScene(10, 0, true, true, 10000);
        }
    }
    sceneFrameHandler(&event);
}

// Polls the caterpillar clip. At HANDOVER the body part clips are shown and the head's walk
// begins; parking the clip on HANDOVER + 1 keeps this branch from firing again. At ASLEEP, reached
// after resetGame plays from SLEEP, the clip returns to frame 1, the sun is re-armed unless its
// record is set, and travel is allowed again.
void Level05Scene13::enterFrameHandler(platform::Event&) {
    auto cerv = clip("cerv");
    if (cerv->currentFrame() == HANDOVER) {
        showCerv();
        beginPohyb();
        cerv->gotoAndStop(HANDOVER + 1);
    } else if (cerv->currentFrame() == ASLEEP) {
        cerv->gotoAndStop(1);
        if (sceneRecord(SCENE_ID)["slunce"].toNumber() == 0) armSlunce();
        setTravelButtonsAllowed(true);
    }
    auto mizeni = findClip("slunceMizeni");
    if (mizeni && mizeni->currentFrame() == MIZENI_LAST) mizeni->gotoAndStop(MIZENI_LAST + 1);
    // Dragging and the caterpillar step run only between the sun click and resetGame.
    if (enterFrameTahani) {
        slunceTahani();
        cervPohyb();
    }
    driveDecorations();
}

// Stops the timeline at the crossroads and waits for the exit button.
void Level05Scene13::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button10", &Level05Scene13::button10ClickHandler, 1);
}

// The click on the sun starts a chase; beginSlunceHandler removes it again.
void Level05Scene13::armSlunce() {
    aClick("hvezdaButton", &Level05Scene13::beginSlunceHandler, 1);
}

// Leaving mid-chase: both click handlers and any head or sun tweens are dropped before the walk
// out starts.
void Level05Scene13::button10ClickHandler() {
    rClick("button10", &Level05Scene13::button10ClickHandler);
    rClick("hvezdaButton", &Level05Scene13::beginSlunceHandler);
    TweenMax::killTweensOf(clip("hlava"));
    TweenMax::killTweensOf(clip("slunce"));
    // An attack or a catch still due would take the timeline from the walk out.
    killDelayedCallsTo(platform::callback(this, &Level05Scene13::mazeEndHandler));
    killDelayedCallsTo(platform::callback(this, &Level05Scene13::chytiHandler));
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button10"));
    gotoF("blud-z-blud-do-nador", true);
    footsteps(0, 0);
}

// The head and sun are looked up with findClip and checked before their tweens are killed;
// channels 11 to 15 are stopped outright besides the four faded ones.
void Level05Scene13::removeListeners() {
    LevelScene::removeListeners();
    rClick("button10");
    rClick("hvezdaButton");
    if (auto hlava = findClip("hlava")) TweenMax::killTweensOf(hlava);
    if (auto slunce = findClip("slunce")) TweenMax::killTweensOf(slunce);
    backTweens.clear();
    cervTween = nullptr;
    auto manager = sounds();
    for (int channel : {BED_CHANNEL, CATERPILLAR_CHANNEL, CATCH_CHANNEL, RESET_CHANNEL})
        manager->fadeOutMusic(0.2, channel, true);
    for (int channel = 11; channel <= 15; ++channel)
        manager->stopChannel(channel);
}

// ---- The caterpillar ----

void Level05Scene13::showCerv() {
    // Shows the head and five body parts playing from frame 1; hideCerv is its inverse and rewinds
    // them.
    for (const char* name : {"hlava", "c1", "c2", "c3", "c4", "c5"}) {
        auto part = clip(name);
        part->gotoAndPlay(1);
        part->setVisible(true);
    }
}

void Level05Scene13::hideCerv() {
    for (const char* name : {"hlava", "c1", "c2", "c3", "c4", "c5"}) {
        auto part = clip(name);
        part->gotoAndStop(1);
        part->setVisible(false);
    }
}

// Starts from node 0 with lastPath 0, so the first leg is picked by the sun's region alone. The
// moving and standing loops start muted; slunceTahani sets their volumes each frame.
void Level05Scene13::beginPohyb() {
    isMoving = true;
    cervChytil = false;
    currentPath = 0;
    lastPath = 0;
    decideNextPath();
    auto manager = sounds();
    manager->playMusic("13podklad_leze", CATERPILLAR_CHANNEL, 1000000);
    manager->playSound("13wak", MOVING_CHANNEL, 1000000);
    manager->playSound("13wak_nehejbeme", STANDING_CHANNEL, 1000000);
    manager->setVolume(MOVING_CHANNEL, 0);
    manager->setVolume(STANDING_CHANNEL, 0);
}

// Tweens the head linearly through the given nodes, turning it along the curve. Completing a leg
// calls decideNextPath, which chains the next leg; the points stay in bezierPoints so findSegment
// and the walk home work on the current leg.
void Level05Scene13::moveHead(double time, std::vector<Node> points) {
    bezierPoints = std::move(points);
    goTime = time;
    std::vector<platform::Point> through;
    for (const auto& node : bezierPoints)
        through.push_back({node.x, node.y});
    cervTween = tweenTo(clip("hlava"), goTime,
                        TweenVars()
                            .ease(platform::Linear::easeNone)
                            .bezierThrough(through)
                            .orientToBezier()
                            .onComplete(platform::callback(this, &Level05Scene13::decideNextPath))
                            .onReverseComplete(platform::callback(this, &Level05Scene13::cervBackPath)));
}

// Called as each forward leg completes. A caught head resets instead; otherwise the sun's region
// is read fresh before the row is chosen.
void Level05Scene13::decideNextPath() {
    if (cervChytil) {
        resetGame();
        return;
    }
    getSluncePath();
    scene13Write(cat("decideNextPath S:", sluncePath));
    scene13Write(cat("decideNextPath C:", currentPath));
    scene13Write(cat("decideNextPath L:", lastPath));
    // Node 4 ends the forward walk: no leg is started from it.
    if (currentPath == 4) return;
    const bool atFork120 = currentPath == 120;
    if (atFork120) {
        scene13Write("---120---");
        scene13Write(cat("sluncePath:", sluncePath));
    }
    const Route* taken = nullptr;
    for (const auto& route : routes()) {
        if (route.state == currentPath && route.when.holds(lastPath, sluncePath)) {
            taken = &route;
            break;
        }
    }
    // A miss at node 2 (its rows cover regions 2 and above) retraces the stored leg with its time;
    // at any other node the head stops where it is and the miss is logged.
    if (!taken) {
        if (currentPath == 2) {
            // Standing at node 2 with the sun behind it: the same leg again.
            moveHead(goTime, bezierPoints);
            return;
        }
        scene13Write(cat("NO PATH lastPath:", lastPath));
        scene13Write(cat(" / currentPath:", currentPath));
        return;
    }
    std::vector<Node> points;
    for (int n : taken->points)
        points.push_back(nodes[size_t(n)]);
    // A row's fixed time wins when positive; otherwise time grows with the leg, e.g. 5 points with
    // a timeFactor of 1.4 take 7 × goTimeMultiplier.
    const double time =
        taken->time > 0 ? taken->time : double(points.size()) * goTimeMultiplier * taken->timeFactor;
    lastPath = taken->lastPath;
    currentPath = taken->next;
    // The CatchSoon row, taken at node 0 with the sun in region 33, schedules a catch regardless
    // of contact; the MazeEnd row, from node 175 to 176, schedules the end animation.
    if (taken->then == Then::CatchSoon) delayedCall(CATCH_DELAY, &Level05Scene13::chytiHandler);
    if (taken->then == Then::MazeEnd) delayedCall(MAZE_END_DELAY, &Level05Scene13::mazeEndHandler);
    if (atFork120) scene13Write(cat("bezierPoints:", points.size()));
    moveHead(time, std::move(points));
}

// The wake countdown set by the sun click reaches zero here and starts the caterpillar clip's wake
// animation, whose HANDOVER frame later calls beginPohyb.
void Level05Scene13::cervPohyb() {
    if (startCervCounter != 0) {
        --startCervCounter;
        if (startCervCounter == 0) {
            clip("cerv")->gotoAndPlay(1);
            sounds()->playSound("13housenka_se_probudi", CATERPILLAR_CHANNEL, 0);
            sounds()->fadeOutMusic(0.2, BED_CHANNEL, true);
        }
    }
    if (!isMoving) return;
    // Each part closes 1/k of its gap to the part ahead per frame: a 20 px gap shrinks by 5 px at
    // normal speed (k = 4) and by 10 px on the way home (k = 2). Parts update in order, so each
    // follows the part ahead at its new position.
    const double k = cervFast ? 2 : 4;
    auto hlava = clip("hlava");
    auto slunce = clip("slunce");
    // After a catch the sun rides on the head once its flight tween has ended, unless the chase
    // was won.
    if (cervChytil && !TweenMax::isTweening(slunce) && !vyhra) {
        slunce->setX(hlava->x());
        slunce->setY(hlava->y());
    }
    std::shared_ptr<platform::MovieClip> parts[6] = {hlava,      clip("c1"), clip("c2"),
                                                     clip("c3"), clip("c4"), clip("c5")};
    for (int n = 1; n <= 5; ++n) {
        auto& c = *parts[n];
        const auto& before = *parts[n - 1];
        c.setX(c.x() + (before.x() - c.x()) / k);
        c.setY(c.y() + (before.y() - c.y()) / k);
    }
    for (int n = 1; n <= 5; ++n) {
        auto& c = *parts[n];
        const auto& before = *parts[n - 1];
        // Each part faces the part ahead; 57.29577 turns atan2's radians into degrees, truncated
        // to whole degrees.
        c.setRotation(std::trunc(std::atan2(before.y() - c.y(), before.x() - c.x()) * 57.29577));
    }
    // No catch on the way home: the legs home are under way, a second way home would fight them.
    if (cervChytil || vyhra || cervFast) return;
    auto hit = clip<platform::DisplayObject>("hlava.hit");
    if (hit->hitTestObject(*clip("hvezdaButton"))) chytiHandler();
}

// Maps tween progress 0…1 to a point index by splitting it into equal parts, one per point: with 4
// points, progress 0.6 lies in 0.5…0.75 and gives 2. A boundary goes to the lower index (0.5 gives
// 1); an empty leg gives 0.
int Level05Scene13::findSegment(double progress) const {
    const int length = int(bezierPoints.size());
    const double segmentLength = 1.0 / length;
    scene13Write(cat("progress:", progress, ", length:", length, ", segmentLength:", segmentLength));
    double addedSegment = 0;
    for (int j = 0; j < length; ++j) {
        if (progress >= addedSegment && progress <= addedSegment + segmentLength) {
            scene13Write(cat("foundSegment:", j));
            return j;
        }
        addedSegment += segmentLength;
    }
    return 0;
}

// A catch freezes the parts and the head tween, records the point on the current leg where it
// happened, and flies the sun to the head; the walk home starts only when that flight completes.
void Level05Scene13::chytiHandler() {
    sounds()->playSound("13zvuk3", CATCH_CHANNEL, 0);
    cervChytil = true;
    for (const char* name : {"hlava", "c1", "c2", "c3", "c4", "c5"})
        clip(name)->stop();
    if (cervTween) cervTween->pause();
    // Without a head tween the catch counts from the leg's first point.
    foundSegment = findSegment(cervTween ? cervTween->currentProgress() : 0);
    auto hlava = clip("hlava");
    tweenTo(clip("slunce"), FLIGHT_TIME,
            TweenVars()
                .set("x", hlava->x())
                .set("y", hlava->y())
                .onComplete(platform::callback(this, &Level05Scene13::caughtHandler)));
}

// Resumes the body animations and starts the walk home from the recorded point.
void Level05Scene13::caughtHandler() {
    for (const char* name : {"hlava", "c1", "c2", "c3", "c4", "c5"})
        clip(name)->play();
    cervBackPath();
    sounds()->playSound("13zvuk1", CATCH_CHANNEL, 1000);
}

// Walks the links back from bezierPoints[foundSegment] one predecessor at a time, starting a new
// leg after leaving each segment node, and queues one tween per leg delayed by the earlier legs'
// total time, so they play in sequence. Example from node 3: legs [2, 1], [0, 65] and [66, 67,
// 68]. Only the last leg resets the game; an index out of range or a node with no predecessor
// resets at once.
void Level05Scene13::cervBackPath() {
    // Marks the walk home: the body follows faster and cervPohyb tests no new catch.
    cervFast = true;
    scene13Write(cat("cervBackPath currentPath:", currentPath));
    // A way home replaces one still under way, so that only one set of legs moves the head.
    for (const auto& tween : backTweens)
        tween->kill();
    backTweens.clear();
    std::vector<std::vector<Node>> legs;
    if (foundSegment >= 0 && size_t(foundSegment) < bezierPoints.size()) {
        size_t i = 0;
        Node node = bezierPoints[size_t(foundSegment)];
        while (node.previous != -1) {
            if (legs.size() <= i) legs.emplace_back();
            const Node& back = nodes[size_t(node.previous)];
            legs[i].push_back(back);
            scene13Write(cat("cervBackPath backArray:", back.previous));
            if (node.segment) ++i;
            node = back;
        }
    }
    scene13Write(cat("segments:", legs.size()));
    if (legs.empty()) {
        resetGame();
        return;
    }
    double delay = 0;
    auto hlava = clip("hlava");
    for (size_t p = 0; p < legs.size(); ++p) {
        bezierPoints = legs[p];
        scene13Write(cat("segment number:", p, " / length:", bezierPoints.size()));
        // Legs home move at HOME_TIME per point, so their duration grows with their length.
        goTime = double(bezierPoints.size()) * HOME_TIME;
        std::vector<platform::Point> through;
        for (const auto& node : bezierPoints)
            through.push_back({node.x, node.y});
        auto vars =
            TweenVars().ease(platform::Linear::easeNone).bezierThrough(through).orientToBezier().delay(delay);
        if (p + 1 == legs.size()) vars.onComplete(platform::callback(this, &Level05Scene13::resetGame));
        cervTween = tweenTo(hlava, goTime, vars);
        backTweens.push_back(cervTween);
        delay += goTime;
    }
}

// Reached after the MazeEnd row's delay: the tweened parts hide and the timeline plays the drawn
// caterpillar, with travel blocked and the crawl loops muted.
void Level05Scene13::mazeEndHandler() {
    hideCerv();
    gotoF("cervAnim", true);
    setTravelButtonsAllowed(false);
    sounds()->setVolume(MOVING_CHANNEL, 0);
    sounds()->setVolume(STANDING_CHANNEL, 0);
}

// Run at the timeline label "zajede": progress 0.5 picks the middle point of the current leg, the
// walk home starts from there at once, and the parts are shown again after a delay of 1.
void Level05Scene13::zajede() {
    sounds()->playSound("13housenka_se_lekne", EFFECT_CHANNEL, 0);
    sounds()->setVolume(MOVING_CHANNEL, 0);
    sounds()->fadeTo(1, STANDING_CHANNEL, 1, 0);
    foundSegment = findSegment(0.5);
    delayedCall(1, &Level05Scene13::showCerv, true);
    cervBackPath();
}

// Returns to the sleeping state: sun and button to SUN_X/SUN_Y, the parts to a fixed pose at -15
// degrees, the crawl loops faded out and the sleep loops faded in. The clip plays from SLEEP and
// its ASLEEP frame re-arms the sun in enterFrameHandler; clearing enterFrameTahani halts dragging
// and the caterpillar step until then.
void Level05Scene13::resetGame() {
    isMoving = false;
    cervChytil = false;
    cervFast = false;
    backTweens.clear();
    auto button = clip("hvezdaButton");
    auto slunce = clip("slunce");
    button->setX(SUN_X);
    button->setY(SUN_Y);
    slunce->setX(SUN_X);
    slunce->setY(SUN_Y);
    struct Pose {
        const char* name;
        double x, y;
    };
    static const Pose pose[] = {{"hlava", 259, 323}, {"c1", 250, 325}, {"c2", 242, 327},
                                {"c3", 233, 329},    {"c4", 226, 331}, {"c5", 218, 333}};
    for (const auto& p : pose) {
        auto part = clip(p.name);
        part->setX(p.x);
        part->setY(p.y);
        part->setRotation(-15);
    }
    clip("cerv")->gotoAndPlay(SLEEP);
    auto manager = sounds();
    for (int channel : {CATCH_CHANNEL, MOVING_CHANNEL, STANDING_CHANNEL})
        manager->fadeOutMusic(0.5, channel, true);
    manager->fadeInMusic(0.5, "13podklad_spi", BED_CHANNEL, 1000000, false, 0, 2);
    manager->fadeInSound(0.5, "13chrapani_housenky", CATERPILLAR_CHANNEL, 1000000, false, 1);
    manager->playSound("13zvuk1", RESET_CHANNEL, 0);
    hideCerv();
    enterFrameTahani = false;
}

// ---- The sun ----

void Level05Scene13::beginSlunceHandler() {
    rClick("hvezdaButton", &Level05Scene13::beginSlunceHandler);
    setTravelButtonsAllowed(false);
    enterFrameTahani = true;
    startCervCounter = WAKE_DELAY;
}

// Wall test: the whole-pixel point is hit-tested against the "hit" clip.
bool Level05Scene13::wall(double x, double y) const {
    return MouseManager::hitTestPoint2(findClip("hit"), int(x), int(y), true, true);
}

void Level05Scene13::slunceTahani() {
    auto slunce = clip("slunce");
    // After a catch the sun regrows by 0.1 per frame to full size and does not follow the pointer.
    if (cervChytil) {
        if (slunce->scaleX() < 1) {
            slunce->setScaleY(scene13Scale(slunce->scaleX() + 0.1));
            slunce->setScaleX(slunce->scaleY());
        }
        return;
    }
    if (vyhra) return;
    const int sDistance = int(MouseManager::getDistanceFromTarget(slunce, 0, 0, false));
    double toX = std::nan("");
    double toY = std::nan("");
    // Beyond REACH the sun doesn't move and shrinks by 0.1 per frame down to MIN_SCALE.
    if (sDistance > REACH) {
        if (MIN_SCALE < slunce->scaleX()) {
            slunce->setScaleX(scene13Scale(slunce->scaleX() - 0.1));
            slunce->setScaleY(slunce->scaleX());
        }
    } else {
        // Two passes per frame, each stepping a fifth of the way to the pointer, capped at
        // MAX_MOVE per axis: a pointer 40 px to the right gives an 8 px step if MAX_MOVE allows
        // it. Pass two starts from where pass one left the sun.
        for (int i = 0; i < 2; ++i) {
            slunceX = int(slunce->x());
            slunceY = int(slunce->y());
            toX = std::clamp((MouseManager::mMouseX - slunceX) / 5, double(-MAX_MOVE), double(MAX_MOVE));
            toY = std::clamp((MouseManager::mMouseY - slunceY) / 5, double(-MAX_MOVE), double(MAX_MOVE));
            // When the diagonal step hits a wall, slide along one axis: keep x if the x-only step
            // is free, else keep y if the y-only step is free, else halve both.
            if (wall(slunceX + toX, slunceY + toY)) {
                if (wall(slunceX + toX, slunceY)) {
                    if (wall(slunceX, slunceY + toY)) {
                        toX /= 2;
                        toY /= 2;
                    } else {
                        toX = 0;
                    }
                } else {
                    toY = 0;
                }
            }
            // Still blocked: shorten to three quarters; if that fails too the sun stays and
            // shrinks by 0.05, while a free step moves it, spins it by toX + toY degrees and
            // regrows it by 0.05.
            if (wall(slunceX + toX, slunceY + toY)) {
                toX *= 0.75;
                toY *= 0.75;
            }
            if (wall(slunceX + toX, slunceY + toY)) {
                if (MIN_SCALE < slunce->scaleX()) {
                    slunce->setScaleX(scene13Scale(slunce->scaleX() - 0.05));
                    slunce->setScaleY(slunce->scaleX());
                }
            } else {
                slunce->setX(slunce->x() + toX);
                slunce->setY(slunce->y() + toY);
                slunce->setRotation(slunce->rotation() + toX + toY);
                if (slunce->scaleX() < 1) {
                    slunce->setScaleX(scene13Scale(slunce->scaleX() + 0.05));
                    slunce->setScaleY(slunce->scaleX());
                }
            }
        }
    }
    auto button = clip("hvezdaButton");
    button->setX(slunce->x());
    button->setY(slunce->y());
    // The crawl loop follows the sun's size: a scale 0.4 above MIN_SCALE gives full volume 1 and
    // the standing loop gets the rest; a sun stepping under 1 px, or a won chase, plays only the
    // standing loop.
    double volume = (slunce->scaleX() - MIN_SCALE) * 2.5;
    // Without a pass (the finger out of reach) the step is unset and the loop keeps its volume.
    if (std::abs(toX + toY) < 1 || vyhra) volume = 0;
    sounds()->setVolume(MOVING_CHANNEL, volume);
    sounds()->setVolume(STANDING_CHANNEL, 1 - volume);
    // Touching node 176's marker wins.
    if (button->hitTestObject(*clip<platform::DisplayObject>("n176"))) winSlunce();
}

// The sun flies to the vanish clip, the record stores HELD, the objective animates and the card is
// awarded; vyhra stops both the dragging and the catch tests.
void Level05Scene13::winSlunce() {
    sounds()->playSound("13vitezstvi", CATCH_CHANNEL, 0);
    vyhra = true;
    auto mizeni = clip("slunceMizeni");
    tweenTo(clip("slunce"), FLIGHT_TIME,
            TweenVars()
                .set("x", mizeni->x())
                .set("y", mizeni->y())
                .onComplete(platform::callback(this, &Level05Scene13::slunceStoredHandler)));
    sceneRecord(SCENE_ID)["slunce"] = Level05Model::HELD;
    level05()->animateObjectives("slunce in", 25, 2);
    awardCard("cervpac");
    sounds()->setVolume(MOVING_CHANNEL, 0);
    sounds()->setVolume(STANDING_CHANNEL, 1);
}

// When the sun arrives, the vanish animation plays in its place and travel is allowed again.
void Level05Scene13::slunceStoredHandler() {
    auto mizeni = clip("slunceMizeni");
    mizeni->gotoAndPlay(2);
    mizeni->setVisible(true);
    clip("slunce")->setVisible(false);
    setTravelButtonsAllowed(true);
    sounds()->playSound("13ziskame_hvezdu", EFFECT_CHANNEL, 0);
}

}  // namespace verdigrove::level05::scenes
