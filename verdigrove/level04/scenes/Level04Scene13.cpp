/*
 * Runs house 13's room in two areas, the hilltop with the sledge and the igloo below. Each pass
 * `partyFrameHandler` steps `snezidlo`, polls the igloo, coin and chicken clips for rest frames,
 * then reacts to timeline labels. The house record holds `tucnaci` (igloo taps, the drag at 12,
 * then FREED), `sanky` (first ride), `mince` (coin), and record 1 holds `kure08` (chicken 8);
 * `enterSceneHandler` rebuilds the room from them. Tap handlers start clips; the matching `watch…`
 * method stops each at its next rest frame, saves the state and re-arms the tap, so it must be
 * polled every pass.
 */
#include "verdigrove/level04/scenes/Level04Scene13.h"

#include <algorithm>
#include <array>

#include "platform/display/Sprite.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/entities/Scene13Snezidlo.h"

namespace verdigrove::level04::scenes {

using core::MouseManager;

namespace {

// The penguins that can come out of the igloo ("t9" never does).
constexpr std::array<int, 10> kHouse13Penguins = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
// The penguin state from which each of them is out (penguin k is out above its threshold).
constexpr std::array<int, 10> kHouse13PenguinOutAbove = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The penguin clip's rest frames of the states the igloo taps lead to (1 … 11).
constexpr int kHouse13TappedStates = 11;
// Drag to igloo frames: 40 pixels of drag move 10 frames.
constexpr double kHouse13DragToFrame = 0.25;
// Seconds of the igloo's and the feather's spring-backs after a release.
constexpr double kHouse13SpringBack = 0.3;
constexpr double kHouse13FeatherBack = 0.3;
constexpr double kHouse13QuickFade = 0.2;
// The feather loop's volume when it fades in, and its level while the big penguin is pulled.
constexpr double kHouse13FeatherLoopVolume = 0.5;
constexpr double kHouse13FeatherPullVolume = 0.4;
// Fade-in seconds of the feather loop and the celebration loop.
constexpr double kHouse13FeatherFadeIn = 4;
constexpr double kHouse13CelebrationFadeIn = 3;
// The body's stretch: its height grows by half the stretch and a tenth of that, its width shrinks by
// 1/3600 of the stretch; at full stretch it shivers between 0.95 × 82 and 0.95 × 94.
constexpr double kHouse13Stretch = 0.5;
constexpr double kHouse13StretchHeight = 1.1;
constexpr double kHouse13NarrowBy = 3600;
constexpr double kHouse13ShiverRange = 12;
constexpr double kHouse13ShiverBase = 82;
constexpr double kHouse13ShiverScale = 0.95;
// `strainBand` splits the pull into bands of 30 pixels.
constexpr int kHouse13BandWidth = 30;
// `playTucnak` starts a penguin at a random frame from 1 to 100.
constexpr int kHouse13RandomFrames = 100;
// Number of small penguin loops, `mali.smycka1` … `mali.smycka5`, cycled by `maliHandler`.
constexpr int kHouse13Mali = 5;

// The views of the igloo states; reaching any of them arms the bottom area in `reactToLabel`.
const char* const kHouse13ViewLabels[] = {"tucnak2",  "tucnak3",  "tucnak4",  "tucnak5",
                                          "tucnak6",  "tucnak7",  "tucnak8",  "tucnak9",
                                          "tucnak10", "tucnak11", "tucnak12", "tucnak12tahani"};

// Clip name of penguin `index`: 10 gives "t10".
std::string house13Penguin(int index) {
    return platform::cat("t", index);
}

std::string house13Mali(int index) {
    return platform::cat("mali.smycka", index);
}

}  // namespace

// ---- Rules ----

std::string Level04Scene13::stateView(int tucnaci) {
    // 0 and FREED show the plain view, 1 … 10 give "tucnak2" … "tucnak11" (state 4 gives
    // "tucnak5"), and 11 and 12 share "tucnak12". Any other value gives an empty string, which
    // callers skip.
    if (tucnaci == 0 || tucnaci == FREED) return "D13-rozcesti03";
    if (tucnaci >= 1 && tucnaci <= 10) return platform::cat("tucnak", tucnaci + 1);
    if (tucnaci == 11 || tucnaci == 12) return "tucnak12";
    return "";
}

// Walks the two parallel arrays. State 5 beats thresholds 0, 2, 3 and 4 and lets out penguins 1 …
// 4. States 1 and 2 both give only penguin 1, and state 11 or above gives all ten.
std::vector<int> Level04Scene13::penguinsOut(int tucnaci) {
    std::vector<int> out;
    for (size_t i = 0; i < kHouse13Penguins.size(); ++i)
        if (tucnaci > kHouse13PenguinOutAbove[i]) out.push_back(kHouse13Penguins[i]);
    return out;
}

// Integer division, then clamp: 0 … 29 pixels give band 1, 75 gives 3, and 120 or more give 5.
int Level04Scene13::strainBand(int d) {
    return std::clamp(d / kHouse13BandWidth + 1, 1, 5);
}

Level04Scene13::Level04Scene13() : HouseScene(HOUSE) {}

Level04Scene13::~Level04Scene13() = default;

platform::Value& Level04Scene13::house() const {
    return sceneRecord(HOUSE);
}

platform::Value& Level04Scene13::chickens() const {
    return sceneRecord(1);
}

int Level04Scene13::state() const {
    return house()["tucnaci"].toInt();
}

std::string Level04Scene13::arrivalLabel() const {
    return house()["sanky"].toInt() == 0 ? "D13-prichod" : "D13-prichod02";
}

// Leaving from the hilltop rest frame walks out by one label, from anywhere else by the other.
std::string Level04Scene13::departureLabel() const {
    return currentFrame() == labelFrame("D13-rozcesti01") ? "D13-odchod" : "D13-odchod02";
}

// ---- Entry ----

void Level04Scene13::enterSceneHandler(bool moveToNextFrame) {
    // A call that only moves on a frame stops after the base handler.
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    setUpHouse();
    levelAs<Level04>()->checkMince();
    // The small penguins start off; `resumeInPlace` or `initTucnaci` turns them on again in the
    // freed state.
    disableMali();
    // From state 10 on, the celebration loop plays endlessly, as it does after the tenth tap.
    if (state() > 9)
        sounds()->fadeInSound(kHouse13CelebrationFadeIn, "13_10tucnak_lita", CELEBRATION_CHANNEL,
                              Level04SoundManager::ENDLESS, false, 1);
    clip("tucnaci")->stop();
    auto end = clip("tucnaciEnd");
    end->setMouseChildren(false);
    end->setMouseEnabled(false);
    // Hides every penguin, then `initEndTucnaci` shows those the state has out, each at a random
    // frame.
    for (int k : kHouse13Penguins) {
        auto penguin = clip(platform::cat("tucnaciEnd.", house13Penguin(k)));
        penguin->stop();
        penguin->setVisible(false);
    }
    initEndTucnaci();

    const int previous = sceneRecord()["previousSceneId"].toInt();
    // From the square the party walks in; coming back from this house resumes at the rest frame of
    // the saved state.
    if (previous == SQUARE) {
        arriveHouse();
        clip("tucnakVelkyStatik")->setVisible(false);
        clip("kure")->setVisible(false);
    } else if (previous == HOUSE) {
        resumeInPlace();
    }
    // These run after either branch so the chicken, coin and big penguin always follow the record.
    placeChicken();
    placeCoin();
    clip("tucnakVelkyStatik")->setVisible(state() == FREED);

    // Created on each entry, stepped in `partyFrameHandler` and ended in `removeListeners`.
    snezidlo = createEntity<entities::Scene13Snezidlo>();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene13::partyFrameHandler);
}

// Before the first ride the party rests at the hilltop. While chicken 8 is still in the pumpkin
// (`kure08` 0) it rests at the second crossing with the pumpkin chicken, and otherwise at the
// igloo state's view.
void Level04Scene13::resumeInPlace() {
    clip("tucnakVelkyStatik")->setVisible(false);
    clip("kure")->setVisible(false);
    if (house()["sanky"].toInt() == 0) {
        movie().gotoAndStop(labelFrame("D13-rozcesti01"));
    } else if (chickens()["kure08"].toInt() == 0) {
        movie().gotoAndStop(labelFrame("D13-rozcesti02"));
        clip("kure")->setVisible(true);
    } else {
        const std::string view = stateView(state());
        if (!view.empty()) movie().gotoAndStop(labelFrame(view));
        if (state() == FREED) enableMali();
    }
}

// `kure08` 0 (in the pumpkin) and GONE both hide the igloo chicken; 1 shows it out and tappable. 2
// and 3 rest it at `KURE_REST[1]` and `KURE_REST[2]`, and other values only show it.
void Level04Scene13::placeChicken() {
    auto chicken = clip("kureTucnaci");
    const int kure08 = chickens()["kure08"].toInt();
    if (kure08 == 0 || kure08 == Level04Model::GONE) {
        chicken->setVisible(false);
        chicken->stop();
        // The pumpkin chicken shows only once the sledge has gone down.
        if (kure08 == 0 && house()["sanky"].toInt() != 0) clip("kure")->setVisible(true);
    } else if (kure08 == 1) {
        chicken->setVisible(true);
        chicken->stop();
        clip("kureTucnaci.body")->stop();
        aClick("kureTucnaci.body", &Level04Scene13::kureTakeHandler);
    } else if (kure08 == 2 || kure08 == 3) {
        chicken->setVisible(true);
        chicken->gotoAndStop(KURE_REST[kure08 - 1]);
    } else {
        chicken->setVisible(true);
    }
}

// `mince` 0 keeps the coin in the igloo and 1 lays it out at `MINCE_REST`. Any other value hides
// it.
void Level04Scene13::placeCoin() {
    auto coin = clip("minceTucnaci");
    const int mince = house()["mince"].toInt();
    if (mince == 0) {
        coin->stop();
    } else if (mince == 1) {
        coin->gotoAndStop(MINCE_REST);
    } else {
        coin->stop();
        coin->setVisible(false);
    }
}

// ---- Frames ----

void Level04Scene13::partyFrameHandler(platform::Event& event) {
    // The watchers run before the labels, so a label reads the states saved on the same pass.
    if (snezidlo) snezidlo->movieFrameExecutor();
    watchTucnaci();
    watchMince();
    watchKure();
    // The walk out ends in the square: the pass stops there.
    if (frameStep() && reactToLabel()) return;
    // The small loops are reset only while the scene stays.
    resetMali();
    sceneFrameHandler(&event);
}

// The label reactions in their fixed order; true when the scene is left.
bool Level04Scene13::reactToLabel() {
    // The first matching label wins; only the walk-out labels return true.
    if (houseArrivalReaction()) {
        // The top of the hill: `fEnter`; the walk in from the square stops there.
    } else if (atLabel("D13-rozcesti02")) {
        // The first arrival at the second crossing marks the sledge used, so later entries arrive
        // by "D13-prichod02".
        house()["sanky"] = 1;
        fEnter2();
        frameCheck = false;
    } else if (atLabel("D13-rozcesti03")) {
        fEnter2();
        frameCheck = false;
    } else if (atLabel("radostSound")) {
        sounds()->playSound("juchu4", Level04SoundManager::CHEER_CHANNEL, 0, 0);
    } else if (atLabel("radostend")) {
        // After the joy of a take the party rests at the state's view and, below state 12, the
        // igloo tap is re-armed.
        standAtView();
        if (state() < 12) aClick("igluButton", &Level04Scene13::igluHandler);
        frameCheck = true;
    } else if (atLabel("snezidloEnable1") || atLabel("snezidloEnable2")) {
        if (snezidlo) snezidlo->enableButton();
    } else if (std::any_of(std::begin(kHouse13ViewLabels), std::end(kHouse13ViewLabels),
                           [this](const char* label) { return atLabel(label); })) {
        fEnter2();
        frameCheck = false;
    } else if (atLabel("zavaleni1end")) {
        zavaleniBuried();
    } else if (atLabel("tahaniPirkem")) {
        zavaleni();
    } else if (atLabel("uvolneniEnd")) {
        zavaleniFree();
    } else if (atLabel("D13-prichod02")) {
        initTucnaci();
        movie().play();
    } else if (atLabel("D13-prichod02end")) {
        // Rests at the second crossing while chicken 8 is in the pumpkin, else at the igloo view.
        if (chickens()["kure08"].toInt() == 0)
            standAt("D13-rozcesti02");
        else
            standAtView();
        frameCheck = true;
    } else if (atLabel("D13-sanky01end") || atLabel("D13-sanky02end")) {
        // The first two rides end back at the hilltop; the third gives the card.
        standAt("D13-rozcesti01");
    } else if (atLabel("D13-sanky03end")) {
        awardCard("snehulak");
    } else if (atLabel("D13-kure")) {
        auto kure = clip("kure");
        kure->setVisible(false);
        kure->stop();
    } else if (atLabel("D13-kureend")) {
        kureOut();
    } else if (atLabel("fadePirkoSound")) {
        sounds()->fadeOutMusic(kHouse13QuickFade, FEATHER_CHANNEL, true);
    } else if (atLabel("D13-odchodend") || atLabel("D13-odchod02end")) {
        levelAs()->changeScene(SQUARE, HOUSE);
        return true;
    }
    return false;
}

// An empty view leaves the party where it stands.
void Level04Scene13::standAtView() {
    const std::string view = stateView(state());
    if (!view.empty()) standAt(view);
}

// ---- The two areas ----

void Level04Scene13::fEnter() {
    // Hilltop: the door stays off while `snezidlo` has it locked; the sledge tap is armed and the
    // igloo tap removed.
    movie().stop();
    if (!snezidlo || !snezidlo->lockedDoor) allowDvere();
    aClick("sankyButton", &Level04Scene13::sankyHandler);
    rClick("igluButton", platform::Callback{}, true);
}

// The bottom area: door, igloo and chicken taps, plus the coin button while the coin lies out.
void Level04Scene13::fEnter2() {
    movie().stop();
    allowDvere();
    initTucnaci();
    const int kure08 = chickens()["kure08"].toInt();
    if (kure08 == 0) {
        aClick("kureButton", &Level04Scene13::kureVytahneHandler);
    } else {
        auto kure = clip("kure");
        kure->setVisible(false);
        kure->stop();
    }
    // The take tap needs `kure08` 1 … 3 and both chicken clips found.
    if (kure08 >= 1 && kure08 <= 3 && findClip("kureTucnaci") && findClip("kureTucnaci.body"))
        aClick("kureTucnaci.body", &Level04Scene13::kureTakeHandler);
    if (house()["mince"].toInt() == 1) clip<platform::DisplayObject>("minceTucnaci.button")->setVisible(true);
}

// ---- The sledge ----

void Level04Scene13::enableSanky() {
    if (auto button = findClip<platform::DisplayObject>("sankyButton")) button->setVisible(true);
}

void Level04Scene13::disableSanky() {
    if (auto button = findClip<platform::DisplayObject>("sankyButton")) button->setVisible(false);
}

// The ride follows the house record's `snezidlo`: 0 gives ride 1, 1 gives ride 2 and any other
// value ride 3. For 1 the label is "D13-sanky02" and the sound "13_2sanky".
void Level04Scene13::sankyHandler() {
    rClick("sankyButton", platform::Callback{}, true);
    disallowDvere();
    const int snow = house()["snezidlo"].toInt();
    const int ride = snow == 0 ? 1 : snow == 1 ? 2 : 3;
    movie().gotoAndPlay(labelFrame(platform::cat("D13-sanky0", ride)));
    sounds()->playSound(platform::cat("13_", ride, "sanky"), IGLOO_CHANNEL, 0, 0);
}

// ---- The penguins ----

void Level04Scene13::playTucnak(int index, int type) {
    auto penguin = clip(platform::cat("tucnaciEnd.", house13Penguin(index)));
    // Type 2 starts at a random frame (r = 0.37 gives frame 38). Type 1 plays on from the current
    // frame and type 0 stops and hides. Any other type does nothing.
    if (type == 2) {
        const double r = platform::Random::random();
        penguin->gotoAndPlay(static_cast<int>(r * kHouse13RandomFrames + 1));
        penguin->setVisible(true);
    } else if (type == 1) {
        penguin->play();
        penguin->setVisible(true);
    } else if (type == 0) {
        penguin->stop();
        penguin->setVisible(false);
    }
}

void Level04Scene13::initEndTucnaci() {
    for (int k : penguinsOut(state()))
        playTucnak(k, 2);
}

// The chicken part runs on every call. The igloo part runs once, until `kureOut` or `zavaleniFree`
// clears `inited`.
void Level04Scene13::initTucnaci() {
    if (state() == FREED) {
        rClick("sankyButton", platform::Callback{}, true);
        enableMali();
    } else {
        clip("tucnakVelkyStatik")->setVisible(false);
    }
    if (house()["mince"].toInt() == 0) clip("minceTucnaci")->stop();
    auto kure = clip("kure");
    auto chicken = clip("kureTucnaci");
    const int kure08 = chickens()["kure08"].toInt();
    if (kure08 == 0) {
        kure->setVisible(true);
        gas(kure, 1);
        chicken->setVisible(false);
        gas(chicken, 1);
        clip("tucnaci")->stop();
        // While the chicken is in the pumpkin the igloo stays asleep.
        return;
    }
    if (kure08 >= 1 && kure08 <= 3) {
        kure->setVisible(false);
        kure->stop();
        chicken->setVisible(true);
        gas(chicken, KURE_REST[kure08 - 1]);
    } else {
        kure->setVisible(false);
        gas(kure, 1);
        chicken->setVisible(false);
        gas(chicken, 1);
    }
    if (inited) return;
    inited = true;
    const int t = state();
    auto tucnaci = clip("tucnaci");
    // State 0 waits for the first tap. States 1 … 12 and FREED stop at their rest frame, and FREED
    // also shows the big penguin.
    if (t == 0) {
        tucnaci->stop();
        rClick("sankyButton", platform::Callback{}, true);
        aClick("igluButton", &Level04Scene13::igluHandler);
    } else if (t >= 1 && t <= 12) {
        tucnaci->gotoAndStop(TUCNACI_REST[t]);
    } else if (t == FREED) {
        tucnaci->gotoAndStop(TUCNACI_REST[FREED]);
        clip("tucnakVelkyStatik")->setVisible(true);
    }
}

// Runs only when the igloo clip changed frame or `frameCheck` is set.
void Level04Scene13::watchTucnaci() {
    auto tucnaci = findClip("tucnaci");
    if (!tucnaci) return;
    const int frame = tucnaci->currentFrame();
    // A rest frame of states 1 … 11 stops the clip, lets out that state's penguins, re-arms the
    // tap and saves the state.
    if (frame != tucnaciFrame || frameCheck) {
        int reached = 0;
        for (int s = 1; s <= kHouse13TappedStates; ++s)
            if (frame == TUCNACI_REST[s]) reached = s;
        if (reached != 0) {
            // State 2 brings no penguin out: the coin rolled.
            if (reached != 2) {
                for (int k : penguinsOut(reached))
                    playTucnak(k, 1);
            }
            tucnaci->stop();
            aClick("igluButton", &Level04Scene13::igluHandler);
            house()["tucnaci"] = reached;
        } else if (frame == TUCNAK12_CALL) {
            gas(scene(), labelFrame("tucnak12"));
            frameCheck = true;
        } else if (frame == DRAG_FIRST_FRAME) {
            tucnaci->stop();
            aDown("igluButton", &Level04Scene13::igluDragStartHandler);
            house()["tucnaci"] = 12;
        } else if (frame == TUCNACI_EXIT_END) {
            tucnaci->stop();
            rClick("igluButton", platform::Callback{}, true);
            rDown("igluButton");
        }
    }
    // Stored after the checks so the next pass acts only on a changed frame.
    tucnaciFrame = tucnaci->currentFrame();
}

// Each tap plays the igloo on until `watchTucnaci` stops it at the next rest frame; some states
// add their own steps.
void Level04Scene13::igluHandler() {
    rClick("igluButton", platform::Callback{}, true);
    rClick("kureTucnaci.body", platform::Callback{}, false);
    disallowDvere();
    auto manager = sounds();
    auto tucnaci = clip("tucnaci");
    const int t = state();
    if (t == 0) {
        movie().gotoAndPlay(labelFrame("tucnak1"));
        tucnaci->play();
        manager->playSound("13_1tucnak", IGLOO_CHANNEL, 0, 0);
        // The first tap also moves a waiting chicken 8 on from 1 to 2.
        if (chickens()["kure08"].toInt() == 1) {
            chickens()["kure08"] = 2;
            clip("kureTucnaci")->play();
        } else {
            // The scene's own call: leaving within the second must not cut the next scene's sound.
            delayedCall(FIRST_PENGUIN_SOUND, &Level04Scene13::stopFirstPenguinSound);
        }
    } else if (t == 1 && house()["mince"].toInt() == 0) {
        clip("minceTucnaci")->play();
        clip<platform::DisplayObject>("minceTucnaci.button")->setVisible(true);
        manager->playSound("13mince_se_vykutali", IGLOO_CHANNEL, 0, 0);
        tucnaci->play();
        movie().play();
    } else if (t == 1) {
        house()["tucnaci"] = 2;
        tucnaci->gotoAndPlay(TUCNACI_REST[2] + 1);
        movie().gotoAndPlay(labelFrame("tucnak3"));
        manager->playSound("13_2tucnak", IGLOO_CHANNEL, 0, 0);
    } else if (t == 7) {
        tucnaci->play();
        movie().play();
        // Tap 7 moves chicken 8 from 2 to 3 and plays it on from just past the rest of place 2.
        if (chickens()["kure08"].toInt() == 2) {
            chickens()["kure08"] = 3;
            rClick("kureTucnaci.body", platform::Callback{}, false);
            clip("kureTucnaci")->gotoAndPlay(KURE_REST[1] + 1);
        }
        manager->playSound("13_7tucnak", IGLOO_CHANNEL, 0, 0);
    } else if (t == 10) {
        tucnaci->play();
        movie().stop();
        allowDvere();
        manager->playSound("13_10tucnak", IGLOO_CHANNEL, 0, 0);
        manager->fadeInSound(kHouse13CelebrationFadeIn, "13_10tucnak_lita", CELEBRATION_CHANNEL,
                             Level04SoundManager::ENDLESS, false, 1);
    } else if (t == 11) {
        tucnaci->play();
        movie().stop();
        allowDvere();
    } else {
        tucnaci->play();
        movie().play();
        manager->playSound(platform::cat("13_", t, "tucnak"), IGLOO_CHANNEL, 0, 0);
    }
}

// Cuts the first penguin's sound after `FIRST_PENGUIN_SOUND` seconds.
void Level04Scene13::stopFirstPenguinSound() {
    sounds()->stopChannel(IGLOO_CHANNEL);
}

// ---- The igloo drag (state 12) ----

void Level04Scene13::igluDragStartHandler() {
    // The grab swaps the touch for move and release handlers and stops scene and igloo tweens.
    auto mouse = MouseManager::instance();
    mouse->aEnd(platform::callback(this, &Level04Scene13::igluUpHandler));
    mouse->aMove(platform::callback(this, &Level04Scene13::igluMoveHandler));
    rDown("igluButton");
    startDragPoint = platform::Point{MouseManager::mMouseX, MouseManager::mMouseY};
    disallowDvere();
    platform::TweenMax::killTweensOf(scene());
    // The igloo may still spring back from the last try: a new grab takes it over.
    platform::TweenMax::killTweensOf(clip("tucnaci"));
}

// `d` is how far the finger moved left of the touch, at least 1. Below `DRAG_DONE` the igloo
// follows a quarter frame per pixel, so 40 pixels show DRAG_FIRST_FRAME + 10. Past it the big
// penguin comes out, the avalanche plays and igloo input stops.
void Level04Scene13::igluMoveHandler() {
    if (!startDragPoint) return;
    const int d = std::max(1, static_cast<int>(startDragPoint->x - MouseManager::mMouseX));
    auto tucnaci = clip("tucnaci");
    if (d < DRAG_DONE) {
        tucnaci->gotoAndStop(DRAG_FIRST_FRAME + static_cast<int>(d * kHouse13DragToFrame));
        return;
    }
    tucnaci->gotoAndPlay(BIG_PENGUIN_OUT);
    movie().gotoAndPlay(AVALANCHE_FRAME);
    removeDrags();
    rDown("igluButton");
    rClick("kureTucnaci.body", platform::Callback{}, false);
    disallowDvere();
    auto manager = sounds();
    manager->playSound("13vytahneme_zasedne", PULL_CHANNEL, 0, 0);
    manager->fadeInSound(kHouse13FeatherFadeIn, "13pirko_leti", FEATHER_CHANNEL, Level04SoundManager::ENDLESS,
                         false, kHouse13FeatherLoopVolume);
}

// A release before `DRAG_DONE` springs the igloo to `DRAG_SPRING_BACK` over 0.3 seconds and
// re-arms the grab.
void Level04Scene13::igluUpHandler() {
    removeDrags();
    aDown("igluButton", &Level04Scene13::igluDragStartHandler);
    allowDvere();
    tweenTo(clip("tucnaci"), kHouse13SpringBack, platform::TweenVars().frame(DRAG_SPRING_BACK));
    clickToFinish = false;
}

void Level04Scene13::removeDrags() {
    auto mouse = MouseManager::instance();
    mouse->rEnd(platform::callback(this, &Level04Scene13::igluUpHandler));
    mouse->rMove(platform::callback(this, &Level04Scene13::igluMoveHandler));
}

// ---- The avalanche ----

void Level04Scene13::zavaleniBuried() {
    // At "zavaleni1end" the feather loop goes silent and the scene waits for a tap on the buried
    // penguin.
    sounds()->fadeTo(kHouse13QuickFade, FEATHER_CHANNEL, 0);
    movie().stop();
    aClick("velkyTucnakButton", &Level04Scene13::velkyTucnakHandler);
}

void Level04Scene13::velkyTucnakHandler() {
    // The tap resumes the scene and raises the feather loop to 0.4.
    rClick("velkyTucnakButton", platform::Callback{}, true);
    movie().play();
    sounds()->fadeTo(kHouse13QuickFade, FEATHER_CHANNEL, kHouse13FeatherPullVolume);
}

// Start of the feather pull: the move and release handlers are added here as well as on each grab.
void Level04Scene13::zavaleni() {
    movie().stop();
    clip("tucnaci")->stop();
    pirkoTahaniCounter = 0;
    aDown("tucnakVelky.button", &Level04Scene13::zavaleniStartHandler);
    auto mouse = MouseManager::instance();
    mouse->aMove(platform::callback(this, &Level04Scene13::zavaleniMoveHandler));
    mouse->aEnd(platform::callback(this, &Level04Scene13::zavaleniEndHandler));
}

void Level04Scene13::zavaleniStartHandler() {
    rDown("tucnakVelky.button");
    // Added again, not replaced: during the first grab after the burial each move pulls twice.
    auto mouse = MouseManager::instance();
    mouse->aMove(platform::callback(this, &Level04Scene13::zavaleniMoveHandler));
    mouse->aEnd(platform::callback(this, &Level04Scene13::zavaleniEndHandler));
}

// Pull is how far the finger is above `PULL_LINE`, never below 0. Below `FULL_STRETCH` it picks a
// band and resets the count. At or above it counts moves, and more than `RELEASE_COUNT` in a row
// free the penguin and remove the pull's input.
void Level04Scene13::zavaleniMoveHandler() {
    auto pirko = clip<platform::DisplayObject>("tucnakVelky.pirko");
    auto body = clip<platform::DisplayObject>("tucnakVelky.tucnak");
    // A feather still springing back ignores moves.
    if (platform::TweenMax::isTweening(pirko)) return;
    const int d = std::max(0, static_cast<int>(PULL_LINE - MouseManager::mMouseY));
    int stretch = d;
    int band = 5;
    if (d < FULL_STRETCH) {
        pirkoTahaniCounter = 0;
        band = strainBand(d);
    } else {
        ++pirkoTahaniCounter;
        const double r = platform::Random::random();
        body->setWidth((r * kHouse13ShiverRange + kHouse13ShiverBase) * kHouse13ShiverScale);
        if (pirkoTahaniCounter > RELEASE_COUNT) {
            movie().gotoAndPlay(labelFrame("uvolneni"));
            auto mouse = MouseManager::instance();
            mouse->rMove(platform::callback(this, &Level04Scene13::zavaleniMoveHandler));
            mouse->rEnd(platform::callback(this, &Level04Scene13::zavaleniEndHandler));
            sounds()->playSound("13vytazen_skupinka_jasa", PULL_CHANNEL, 0, 0);
            delayedCall(CARRY_OFF_DELAY, &Level04Scene13::carryOffSound);
            return;
        }
        stretch = FULL_STRETCH;
    }
    // A band's sound plays only when the band changes: moving from 85 to 95 pixels crosses from
    // band 3 to 4.
    pirkoTahaniSound = band;
    if (pirkoTahaniSound != pirkoTahaniLastSound)
        sounds()->playSound(platform::cat("13taha", band), PULL_CHANNEL, 0, 0);
    pirkoTahaniLastSound = pirkoTahaniSound;
    // Stretch 60 raises the feather by 30, adds 33 to the body's height and narrows its width by
    // 1/60 of `BODY_REST`.
    pirko->setY(PIRKO_REST_Y - stretch * kHouse13Stretch);
    body->setHeight(stretch * kHouse13Stretch * kHouse13StretchHeight + BODY_REST);
    body->setWidth((1 - stretch / kHouse13NarrowBy) * BODY_REST);
}

void Level04Scene13::zavaleniEndHandler() {
    // Release: feather and body spring back over 0.3 seconds, the pull sound fades, and the
    // handlers go back to waiting for a grab.
    tweenTo(clip<platform::DisplayObject>("tucnakVelky.pirko"), kHouse13FeatherBack,
            platform::TweenVars().y(PIRKO_REST_Y));
    tweenTo(clip<platform::DisplayObject>("tucnakVelky.tucnak"), kHouse13FeatherBack,
            platform::TweenVars().height(BODY_REST).width(BODY_REST));
    sounds()->fadeOutMusic(kHouse13QuickFade, PULL_CHANNEL, true);
    pirkoTahaniSound = 0;
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Level04Scene13::zavaleniMoveHandler));
    mouse->rEnd(platform::callback(this, &Level04Scene13::zavaleniEndHandler));
    aDown("tucnakVelky.button", &Level04Scene13::zavaleniStartHandler);
}

void Level04Scene13::carryOffSound() {
    sounds()->playSound("13odnese_tucnaka", FEATHER_CHANNEL, 0, 0);
}

// At "uvolneniEnd": saves FREED, gives the card and clears `inited`, so the `initTucnaci` of the
// next view sets the igloo at its freed rest.
void Level04Scene13::zavaleniFree() {
    house()["tucnaci"] = FREED;
    awardCard("tucnak");
    inited = false;
    clip("tucnakVelkyStatik")->setVisible(true);
    standAt("D13-rozcesti03");
}

// ---- Chicken 8 ----

void Level04Scene13::kureVytahneHandler() {
    // Plays "D13-kure", whose labels hide the pumpkin chicken and end in `kureOut`.
    rClick("kureButton", platform::Callback{}, false);
    rClick("igluButton", platform::Callback{}, true);
    disallowDvere();
    movie().gotoAndPlay(labelFrame("D13-kure"));
    sounds()->playSound("13tykev_vytahne_kure", CHICKEN_CHANNEL, 0, 0);
}

void Level04Scene13::kureOut() {
    auto chicken = clip("kureTucnaci");
    chicken->setVisible(true);
    chicken->stop();
    // Chicken 8 now stands outside; clearing `inited` lets the igloo be set up again at the next
    // view.
    chickens()["kure08"] = 1;
    inited = false;
    standAt("D13-rozcesti03");
}

// On reaching one of its three rest frames the chicken stops and the take is re-armed. The place
// is saved too, e.g. `KURE_REST[2]` as 3, while the first place leaves `kure08` as it is.
void Level04Scene13::watchKure() {
    auto chicken = findClip("kureTucnaci");
    if (!chicken) return;
    const int frame = chicken->currentFrame();
    auto body = findClip("kureTucnaci.body");
    if (frame != kureFrame) {
        for (int place = 0; place < 3; ++place) {
            if (frame != KURE_REST[place]) continue;
            chicken->stop();
            if (body) body->stop();
            aClick("kureTucnaci.body", &Level04Scene13::kureTakeHandler);
            if (place > 0) chickens()["kure08"] = place + 1;
        }
    }
    // The take's body animation stops on its last frame.
    if (body && body->currentFrame() == KURE_BODY_END) body->stop();
    kureFrame = chicken->currentFrame();
}

void Level04Scene13::kureTakeHandler() {
    // Taking chicken 8 disarms the igloo and the small penguins, saves GONE and plays "radost",
    // whose end re-arms the igloo.
    rClick("kureTucnaci.body", platform::Callback{}, false);
    removeDrags();
    rDown("igluButton");
    rClick("igluButton", platform::Callback{}, true);
    disableMali();
    disallowDvere();
    chickens()["kure08"] = Level04Model::GONE;
    levelAs<Level04>()->animateObjectives("kure");
    sounds()->playSound("00ziskame_kure", CHICKEN_CHANNEL, 0, 0);
    clip("kureTucnaci.body")->play();
    movie().gotoAndPlay(labelFrame("radost"));
}

// ---- The coin ----

void Level04Scene13::watchMince() {
    auto coin = findClip("minceTucnaci");
    if (!coin) return;
    // On reaching `MINCE_REST` (or on each pass under `frameCheck`) the coin stops and its take is
    // armed. A first arrival there saves `mince` as 1.
    if ((coin->currentFrame() != minceFrame || frameCheck) && coin->currentFrame() == MINCE_REST) {
        aClick("minceTucnaci.button", &Level04Scene13::minceTakeHandler);
        if (house()["mince"].toInt() == 0)
            house()["mince"] = 1;
        else
            clip<platform::DisplayObject>("minceTucnaci.button")->setVisible(false);
        coin->stop();
        if (auto body = findClip("minceTucnaci.body")) body->stop();
    }
    auto body = findClip("minceTucnaci.body");
    // When the pick-up ends, the body stops just past it and the door, hidden meanwhile, shows
    // again.
    if (body && body->currentFrame() == MINCE_BODY_END) {
        body->gotoAndStop(MINCE_BODY_END + 1);
        clip<platform::DisplayObject>(houseValues().door)->setVisible(true);
    }
    minceFrame = coin->currentFrame();
}

void Level04Scene13::minceTakeHandler() {
    rClick("minceTucnaci.button", platform::Callback{}, true);
    clip<platform::DisplayObject>(houseValues().door)->setVisible(false);
    // HELD is saved at once; the door stays hidden until `watchMince` sees the pick-up end.
    house()["mince"] = Level04Model::HELD;
    levelAs<Level04>()->animateObjectives("mince in");
    clip("minceTucnaci.body")->play();
    sounds()->playSound("13ziskame_minci", IGLOO_CHANNEL, 0, 0);
}

// ---- The small penguins (state 13) ----

void Level04Scene13::enableMali() {
    // Turns the small penguins on only once; igloo taps now play them, starting with loop 1.
    if (maliEnabled) return;
    maliEnabled = true;
    clip("mali")->setVisible(true);
    for (int n = 1; n <= kHouse13Mali; ++n) {
        auto loop = clip(house13Mali(n));
        loop->setVisible(false);
        loop->gotoAndStop(1);
    }
    aClick("igluButton", &Level04Scene13::maliHandler);
    maliCounter = 1;
}

void Level04Scene13::disableMali() {
    // Runs fully even when already off, and removes the igloo tap.
    maliEnabled = false;
    clip("mali")->setVisible(false);
    for (int n = 1; n <= kHouse13Mali; ++n) {
        auto loop = clip(house13Mali(n));
        loop->setVisible(false);
        loop->stop();
    }
    rClick("igluButton", platform::Callback{}, true);
}

// Plays the next loop in turn; the counter runs 1 … 5, then back to 1 (5 % 5 + 1 = 1).
void Level04Scene13::maliHandler() {
    auto loop = clip(house13Mali(maliCounter));
    // A tap while that loop still plays does nothing.
    if (loop->currentFrame() != 1) return;
    loop->play();
    loop->setVisible(true);
    maliCounter = maliCounter % kHouse13Mali + 1;
    sounds()->playSound("13_10tucnak", CHICKEN_CHANNEL, 0, 0);
}

// A loop at `SMYCKA_END` goes back to frame 1 and hides, which `maliHandler` reads as free.
void Level04Scene13::resetMali() {
    if (!findClip("mali")) return;
    for (int n = 1; n <= kHouse13Mali; ++n) {
        auto loop = clip(house13Mali(n));
        if (loop->currentFrame() != SMYCKA_END) continue;
        gas(loop, 1);
        loop->setVisible(false);
    }
}

// ---- Leaving ----

void Level04Scene13::disarmHotSpots() {
    // Removes the room's hot spots; used by the door and on exit.
    rClick("sankyButton", platform::Callback{}, true);
    rClick("kureButton", platform::Callback{}, false);
    rClick("kureTucnaci.body", platform::Callback{}, false);
    rClick("minceTucnaci.button", platform::Callback{}, true);
    rClick("igluButton", platform::Callback{}, true);
    rDown("igluButton");
}

void Level04Scene13::dvereButtonHandler() {
    disarmHotSpots();
    leaveHouse();
}

void Level04Scene13::removeListeners() {
    Level04SceneBase::removeListeners();
    // Ends `snezidlo` first, then removes the taps and the handlers of the igloo drag and the
    // feather pull.
    if (snezidlo) {
        snezidlo->exitSceneHandler();
        snezidlo = nullptr;
    }
    disarmHotSpots();
    removeDrags();
    rDown("tucnakVelky.button");
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Level04Scene13::zavaleniMoveHandler));
    mouse->rEnd(platform::callback(this, &Level04Scene13::zavaleniEndHandler));
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
