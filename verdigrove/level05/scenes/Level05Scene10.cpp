/*
 * Keeps the crossing's side in record 10's `nador`: NEAR 0, BANG 1, FAR 2. walkIn chooses the
 * entry from that side. partyFrameHandler dispatches on labels: NEAR_REST arms the drags
 * (fEnter1), FAR_REST arms the exits and planets (fEnter2), and the walk-in and bang end labels
 * stand the party at a rest. A drag runs dragStart, then moveHandler on each ENTER_FRAME, then
 * dragUpHandler/backPostavicky, then checkDamage after JUDGE_DELAY, which calls bigBang once the
 * hit points reach 0. isDragging holds the member being pulled and is empty otherwise.
 */
#include "verdigrove/level05/scenes/Level05Scene10.h"

#include <algorithm>
#include <climits>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Bounce.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Znacky.h"
#include "verdigrove/level05/entities/Scene10Planetka1.h"
#include "verdigrove/level05/entities/Scene10Planetka2.h"
#include "verdigrove/level05/entities/Scene10Planetka3.h"
#include "verdigrove/level05/entities/Scene10Planetka4.h"
#include "verdigrove/level05/entities/Scene10Planetka5.h"
#include "verdigrove/level05/entities/Scene10Planetka6.h"
#include "verdigrove/level05/entities/Scene10Vesmir1.h"
#include "verdigrove/level05/entities/Scene10Vesmir2.h"

namespace verdigrove::level05::scenes {

using platform::cat;

namespace {

// The four layers sit on channels 3 to 6 (kNador10FirstLayer plus 0 … 3). removeListeners fades
// these out over 0.5 seconds.
constexpr int kNador10Layers = 4;
constexpr int kNador10FirstLayer = 3;
constexpr int kNador10LayerLoops = 1000000;
// The time, in seconds, used when a single layer is raised to full volume.
constexpr double kNador10Fade = 2;
constexpr int kNador10StrainLoops = 10000;
constexpr double kNador10BeamBack = 1;
constexpr double kNador10SwingBack = 4;
constexpr double kNador10SwingDelay = 0.1;
constexpr double kNador10StartTween = 0.5;
constexpr double kNador10StrainFade = 0.5;

void nador10Log(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

const std::vector<Level05Scene10::Member>& Level05Scene10::members() {
    // Fields are name, lowest, highest, wrap, low, rest and damage. For lampion, 150 becomes 115,
    // 250 becomes -85, -100 becomes -85 and 0 stays 0. Makovice's INT_MIN lowest means only the
    // upper limits apply: 40 becomes 30 and 130 becomes -90.
    static const std::vector<Member> table{{"lampion", -85, 115, 210, -85, 8, 2},
                                           {"houba", -70, 135, 210, -70, 40, 2},
                                           {"pirko", -45, 155, 230, -45, 62, 1},
                                           {"vetev", -89, 65, 146, -89, -32, 2},
                                           {"makovice", INT_MIN, 30, 121, -90, -64, 3}};
    return table;
}

const std::vector<std::pair<int, std::vector<Level05Scene10::Fade>>>& Level05Scene10::melody() {
    // Rows are keyed by `musicClicks`; each Fade is {channel, volume, seconds}. Row -1 (set by
    // walkIn) raises channel 3 over 10 s and channel 4 over 20 s, and silences channels 5 and 6
    // over 2 s.
    static const std::vector<std::pair<int, std::vector<Fade>>> table{
        {-1, {{3, 1, 10}, {4, 1, 20}, {5, 0, 2}, {6, 0, 2}}},
        {1, {{5, 1, 2}, {3, 1, 2}, {4, 1, 2}}},
        {2, {{4, 0, 2}, {6, 1, 2}, {3, 1, 2}, {5, 1, 2}}},
        {3, {{3, 0, 2}, {6, 1, 2}, {5, 1, 2}}},
        {4, {{4, 1, 2}, {6, 1, 2}, {5, 1, 2}}},
        {5, {{5, 0, 2}, {4, 1, 2}, {6, 1, 2}}},
        {6, {{6, 0, 2}, {3, 1, 2}, {4, 1, 2}}},
        {7, {{6, 1, 2}, {3, 1, 2}, {4, 1, 2}}},
        {8, {{5, 1, 2}, {6, 1, 2}, {3, 1, 2}, {4, 1, 2}}},
        {9, {{4, 0, 2}, {5, 1, 2}, {6, 1, 2}, {3, 1, 2}}},
        {10, {{5, 0, 2}, {6, 0, 2}, {3, 1, 2}}},
        {11, {{4, 1, 2}, {3, 1, 2}}}};
    return table;
}

const std::vector<std::pair<std::string, int>>& Level05Scene10::pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 10},   {"p1_2", 205}, {"p1_3", 200},  {"p1_4", 250},  {"p2_5", 185},  {"p2_6", 133},
        {"p2_7", 200},  {"p2_8", 103}, {"p2_9", 32},   {"p3_10", 15},  {"p3_11", 180}, {"p3_12", 55},
        {"p3_13", 220}, {"p4_14", 50}, {"p4_15", 150}, {"p4_16", 195}, {"p4_17", 1},   {"p4_18", 8}};
    return pairs;
}

Level05Scene10::Level05Scene10() = default;

Level05Scene10::~Level05Scene10() = default;

// Record 10, the record that holds `nador`, `musicClicks`, `nadorHit` and the planets' values.
platform::Value& Level05Scene10::nadorRecord() const {
    return sceneRecord(SCENE_ID);
}

const Level05Scene10::Member* Level05Scene10::member(const std::string& name) const {
    for (const auto& m : members()) {
        // The pointer is into the static table, so it stays valid. An empty or unknown name gives
        // nullptr, which the drag handlers use to do nothing.
        if (name == m.name) return &m;
    }
    return nullptr;
}

void Level05Scene10::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button3"), findClip<platform::Sprite>("button13"),
                             findClip<platform::Sprite>("button14"), findClip<platform::Sprite>("button15")});
    // Only if the clip exists; the foreground layer then takes no mouse input.
    if (auto foreground = findClip<platform::Sprite>("foreground")) disableMouse(foreground);
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = pollen()});
    enterMusicHandler();
    vesmir1 = createEntity<entities::Scene10Vesmir1>();
    vesmir2 = createEntity<entities::Scene10Vesmir2>();
    // Starting empty leaves dragStart's one-at-a-time guard open on a fresh visit.
    isDragging.clear();
    walkIn();
    nadorRecord()["visited"] = true;
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene10::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene10::enterFrameHandler);
}

void Level05Scene10::walkIn() {
    // The previous scene's id comes from sceneRecord() with no argument, not from record 10.
    const double state = nadorRecord()["nador"].toNumber();
    const double previous = sceneRecord()["previousSceneId"].toNumber();
    if (state == NEAR) {
        const std::pair<int, const char*> walks[] = {
            {3, "nador-z-roz02-do-nador"}, {14, "nador-z-roz05-do-nador"}, {15, "nador-z-roz06-do-nador"}};
        for (const auto& [from, walk] : walks) {
            if (previous != from) continue;
            gotoF(walk, true);
            footsteps(3, 8);
            return;
        }
        // Resumed here, or come by no path of the near side: the party hangs in the beams at once.
        gotoFrameStop(labelFrame(NEAR_REST));
        return;
    }
    if (state == BANG) {
        // Resuming in the bang state replays it; its end label then stands the party at FAR_REST.
        gotoF(BANG_LABEL, true);
        vesmir1->hide();
        sounds()->playSound("10vybuch", BANG_CHANNEL);
        sounds()->fadeTo(kNador10Fade, 4, 1);
        return;
    }
    const bool arrived = arrive(SCENE_ID,
                                {{3, "nador-z-roz02-do-nadorB"},
                                 {13, "nador-z-bludiste-do-nador"},
                                 {14, "nador-z-roz05-do-nadorB"},
                                 {15, "nador-z-roz06-do-nadorB"}},
                                FAR_REST);
    // A party from no far-side path stands at FAR_REST at once.
    if (!arrived) gotoFrameStop(labelFrame(FAR_REST));
    // -1 makes fEnter2 skip its raise for 0 and lets clicks() play melody row -1.
    nadorRecord()["musicClicks"] = -1;
}

void Level05Scene10::enterMusicHandler() {
    sounds()->setPodkladId(-1, 8, 8);
    for (int layer = 0; layer < kNador10Layers; ++layer) {
        // Starts "10podklad1" … "10podklad4" together, each at volume 0, so the mix is made only
        // by later fadeTo calls.
        sounds()->playSound(cat("10podklad", layer + 1), kNador10FirstLayer + layer, kNador10LayerLoops, 0);
        sounds()->setVolume(kNador10FirstLayer + layer, 0);
    }
}

void Level05Scene10::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0) nador10Log(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    if (vesmir1) vesmir1->movieFrameExecutor();
    if (vesmir2) vesmir2->movieFrameExecutor();
    driveSwarm();
    // Labels are checked only on a frame the timeline actually moved to.
    if (moved) {
        if (atLabel(NEAR_REST)) {
            fEnter1();
            frameCheck = false;
        } else if (atLabel(FAR_REST)) {
            fEnter2();
            frameCheck = false;
        } else if (atLabel("nador-z-roz02-do-nadorend") || atLabel("nador-z-roz05-do-nadorend") ||
                   atLabel("nador-z-roz06-do-nadorend")) {
            standAt(NEAR_REST);
        } else if (atLabel("nador-velky-tresk01end")) {
            standAt(FAR_REST);
        } else if (atLabel("pylLampion")) {
            startSwarm();
        } else if (atLabel("zachytiSound1") || atLabel("zachytiSound2") || atLabel("zachytiSound3")) {
            // The catch sound plays only on a new arrival.
            if (newArrival()) sounds()->playSound("10zachyti_je_paprsky", FALL_CHANNEL);
        }
    }
    sceneFrameHandler(&event);
}

void Level05Scene10::enterFrameHandler(platform::Event&) {
    driveDecorations();
    if (vesmir1) vesmir1->enterFrameExecutor();
    if (vesmir2) vesmir2->enterFrameExecutor();
    for (const char* name : {"lampion", "pirko", "makovice", "vetev", "houba"}) {
        auto beam = findClip(cat(name, ".tahani.paprsek"));
        if (!beam) continue;
        // Cycles each beam through frames 1 … BEAM_FRAMES: 3 goes to 4, 5 goes back to 1.
        beam->gotoAndStop(beam->currentFrame() < BEAM_FRAMES ? beam->currentFrame() + 1 : 1);
    }
}

// The near side arms only the five drags: no exits or planets.
void Level05Scene10::fEnter1() {
    movie().stop();
    for (const char* name : {"lampion", "houba", "makovice", "vetev", "pirko"})
        clip(cat(name, ".tahani"))->stop();
    aDown("lampion.button", &Level05Scene10::lampionDragStartHandler);
    aDown("pirko.button", &Level05Scene10::pirkoDragStartHandler);
    aDown("houba.button", &Level05Scene10::houbaDragStartHandler);
    aDown("vetev.button", &Level05Scene10::vetevDragStartHandler);
    aDown("makovice.button", &Level05Scene10::makoviceDragStartHandler);
    // The hit layer stays hidden until a drag shows it.
    clip("hit")->setVisible(false);
    sounds()->fadeTo(kNador10Fade, 3, 1);
}

void Level05Scene10::fEnter2() {
    movie().stop();
    setTravelButtonsAllowed(true);
    nador10Log("fEnter2");
    // From now on walkIn treats the party as on the far side.
    nadorRecord()["nador"] = FAR;
    aClick("button3", &Level05Scene10::button3Handler, 1);
    aClick("button13", &Level05Scene10::button13Handler, 1);
    aClick("button14", &Level05Scene10::button14Handler, 1);
    aClick("button15", &Level05Scene10::button15Handler, 1);
    addPlanetkyButtons();
    // Only a count of 0 raises layers 3 and 4 here. clicks() then finds no row for 0 and raises
    // channel 3 again.
    if (nadorRecord()["musicClicks"].toNumber() == 0) {
        sounds()->fadeTo(kNador10Fade, 3, 1);
        sounds()->fadeTo(kNador10Fade, 4, 1);
    }
    clicks();
    startSwarm();
}

// Applies the fades for the current `musicClicks` value.
void Level05Scene10::clicks() {
    auto& value = nadorRecord()["musicClicks"];
    // Wraps the count from 12 back to 1 in the record, so a value of 12 plays row 1: channels 5, 3
    // and 4 rise to 1 over 2 s.
    if (value.toNumber() == 12) value = 1;
    for (const auto& [step, fades] : melody()) {
        if (value.toNumber() != step) continue;
        for (const auto& f : fades)
            sounds()->fadeTo(f.time, f.channel, f.volume);
        return;
    }
    // A value without a row, such as 0, only raises channel 3.
    sounds()->fadeTo(kNador10Fade, 3, 1);
}

// Exits are refused while any of the six planets reports isPlaying. Null planets are skipped, and
// without vesmir2 the exits are allowed.
void Level05Scene10::travelCheck() {
    bool playing = false;
    if (vesmir2) {
        for (const auto& planet : {std::static_pointer_cast<entities::Scene10Planetka>(vesmir2->planetka1),
                                   std::static_pointer_cast<entities::Scene10Planetka>(vesmir2->planetka2),
                                   std::static_pointer_cast<entities::Scene10Planetka>(vesmir2->planetka3),
                                   std::static_pointer_cast<entities::Scene10Planetka>(vesmir2->planetka4),
                                   std::static_pointer_cast<entities::Scene10Planetka>(vesmir2->planetka5),
                                   std::static_pointer_cast<entities::Scene10Planetka>(vesmir2->planetka6)}) {
            if (planet && planet->isPlaying) {
                playing = true;
                break;
            }
        }
    }
    setTravelButtonsAllowed(!playing);
}

void Level05Scene10::checkCard() {
    auto& r = nadorRecord();
    // Planets 1, 2, 4 and 6 need any positive value; 3 must equal LAST_TAP and 5 must equal CHASE
    // exactly.
    const bool due =
        r["planetka1"].toNumber() > 0 && r["planetka2"].toNumber() > 0 &&
        r["planetka3"].toNumber() == entities::Scene10Planetka3::LAST_TAP && r["planetka4"].toNumber() > 0 &&
        r["planetka5"].toNumber() == entities::Scene10Planetka5::CHASE && r["planetka6"].toNumber() > 0;
    if (due) awardCard("vesmir");
}

void Level05Scene10::addPlanetkyButtons() {
    nador10Log("addPlanetkyButtons");
    // Without vesmir2 nothing is added; the same holds for removal below.
    if (!vesmir2) return;
    vesmir2->planetka1->addButton();
    vesmir2->planetka2->addButton();
    vesmir2->planetka3->addButton();
    vesmir2->planetka4->addButton();
    vesmir2->planetka5->addButton();
    vesmir2->planetka6->addButton();
}

void Level05Scene10::removePlanetkyButtons() {
    nador10Log("removePlanetkyButtons");
    if (!vesmir2) return;
    vesmir2->planetka1->removeButton();
    vesmir2->planetka2->removeButton();
    vesmir2->planetka3->removeButton();
    vesmir2->planetka4->removeButton();
    vesmir2->planetka5->removeButton();
    vesmir2->planetka6->removeButton();
}

// ---- The party members against the growth ----

void Level05Scene10::lampionDragStartHandler() {
    dragStart("lampion");
}

void Level05Scene10::pirkoDragStartHandler() {
    dragStart("pirko");
}

void Level05Scene10::houbaDragStartHandler() {
    dragStart("houba");
}

void Level05Scene10::vetevDragStartHandler() {
    dragStart("vetev");
}

void Level05Scene10::makoviceDragStartHandler() {
    dragStart("makovice");
}

// Turns the finger position into the pull used by moveHandler and checkDamage.
void Level05Scene10::measure(const std::string& name) {
    auto m = clip(name);
    // The int cast truncates, so a finger 230 away gives 150.
    dragDistance = int(core::MouseManager::getDistanceFromTarget(m, 0, 0, false) - GRIP);
    // Adds 90 to the rotation read from the mouse manager.
    dragRotation = int(core::MouseManager::getRotationFromTarget(m, 0, 0) + 90);
    // A pull at 50 (50 − 80 = −30) becomes 1; one at 500 (420) becomes MAX_PULL, 300.
    dragDistance = std::clamp(dragDistance, 1, MAX_PULL);
}

void Level05Scene10::dragStart(const std::string& name) {
    // Only one member moves at a time; a second press is ignored until release.
    if (!isDragging.empty()) return;
    dragSound = 1;
    // dragSound is always at least 1, so the 0 here makes the first move play a strain sound.
    lastDragSound = 0;
    listen(platform::Event::ENTER_FRAME, &Level05Scene10::moveHandler);
    aEnd(&Level05Scene10::dragUpHandler);
    clip("hit")->setVisible(true);
    isDragging = name;
    auto m = clip(name);
    auto stretch = clip(name + ".tahani");
    platform::TweenMax::killTweensOf(m);
    platform::TweenMax::killTweensOf(stretch);
    measure(name);
    // Over 0.5 s the beam stretches to frame pull/6 + 1 (150 gives 26); moveHandler kills this
    // tween on the next frame.
    tweenTo(stretch, kNador10StartTween, platform::TweenVars().frame(int(dragDistance / 6) + 1));
    tweenTo(m, kNador10StartTween, platform::TweenVars().rotation(dragRotation));
    // The menu and the signs are off for the whole drag; backPostavicky and bigBang turn the menu
    // back on.
    allowMenu(false);
    if (znacky) znacky->disable();
}

void Level05Scene10::moveHandler(platform::Event&) {
    const auto* mm = member(isDragging);
    if (!mm) return;
    auto m = clip(isDragging);
    auto stretch = clip(isDragging + ".tahani");
    platform::TweenMax::killTweensOf(m);
    platform::TweenMax::killTweensOf(stretch);
    measure(isDragging);
    if (isDragging == "makovice" && core::MouseManager::mDown) nador10Log(cat("dragRotation:", dragRotation));
    // The raw angle is held to the member's window before it is applied.
    dragRotation = mm->window(dragRotation);
    // A pull of 1 would ask for frame 0: the beam's first frame.
    stretch->gotoAndStop(std::max(1, int(dragDistance / 1.5)));
    // The member turns a fifth of the remaining gap per frame: from 0 toward 100 it reaches 20,
    // then 36.
    m->setRotation(m->rotation() + (dragRotation - m->rotation()) / 5);
    // Strain tiers: a pull of 0–69 gives 1, 70–139 gives 2, and so on up to 5 for 280–300.
    dragSound = dragDistance / 70 + 1;
    // The sound restarts only when the tier changes; volume is 0.3·tier + 1.5, from 1.8 to 3.0.
    if (dragSound != lastDragSound) {
        sounds()->playSound(cat("10natahujeme", dragSound), STRAIN_CHANNEL, kNador10StrainLoops);
        sounds()->setVolume(STRAIN_CHANNEL, dragSound * 0.3 + 1.5);
    }
    lastDragSound = dragSound;
}

void Level05Scene10::dragUpHandler() {
    backPostavicky();
}

// Releases the held member; with nothing held it does nothing.
void Level05Scene10::backPostavicky() {
    const auto* mm = member(isDragging);
    if (!mm) return;
    auto m = clip(isDragging);
    tweenTo(clip(isDragging + ".tahani"), kNador10BeamBack,
            platform::TweenVars().frame(1).ease(platform::Bounce::easeOut));
    // isDragging is cleared below, so the judgement needs the name kept here.
    lastDrag = isDragging;
    // The scene's own: a party gone before the judgement takes it along.
    delayedCall(JUDGE_DELAY, &Level05Scene10::checkDamage);
    // After 0.1 s the member swings elastically to its rest angle over 4 s. The beam has already
    // bounced back to frame 1 over 1 s.
    tweenTo(
        m, kNador10SwingBack,
        platform::TweenVars().rotation(mm->rest).delay(kNador10SwingDelay).ease(platform::Elastic::easeOut));
    clip("hit")->setVisible(false);
    isDragging.clear();
    if (znacky) znacky->enable();
    sounds()->fadeOutMusic(kNador10StrainFade, STRAIN_CHANNEL, false);
    unlisten(platform::Event::ENTER_FRAME, &Level05Scene10::moveHandler);
    rEnd(&Level05Scene10::dragUpHandler);
    allowMenu(true);
}

// Judges the last release by the pull measured on its final move.
void Level05Scene10::checkDamage() {
    auto& hit = nadorRecord()["nadorHit"];
    nador10Log(cat("checkDamage:", hit.toString()));
    // A pull under 200 neither sounds nor hits.
    if (dragDistance < HIT_DISTANCE) return;
    // The fall sound plays on every counted pull, even once the growth is spent.
    sounds()->playSound("10spadnou_zpet", FALL_CHANNEL);
    if (hit.toNumber() <= 0) return;
    // With nadorHit at 5, a makovice hit (3) leaves 2; the next full pull takes it to −1 and calls
    // bigBang.
    if (const auto* mm = member(lastDrag)) hit = hit.toNumber() - mm->damage;
    if (hit.toNumber() <= 0) bigBang();
}

// Sets BANG, swaps the space views and plays the bang. The bang label's end then stands the party
// at FAR_REST, where fEnter2 writes FAR.
void Level05Scene10::bigBang() {
    nadorRecord()["nador"] = BANG;
    if (vesmir1) vesmir1->hide();
    if (vesmir2) vesmir2->show();
    if (member(lastDrag)) {
        platform::TweenMax::killTweensOf(clip(lastDrag));
        platform::TweenMax::killTweensOf(clip(lastDrag + ".tahani"));
    }
    sounds()->playSound("10vybuch", BANG_CHANNEL);
    sounds()->fadeTo(kNador10Fade, 5, 1);
    clip("hit")->setVisible(false);
    gotoF(BANG_LABEL, true);
    lastDrag.clear();
    unlisten(platform::Event::ENTER_FRAME, &Level05Scene10::moveHandler);
    for (const auto& m : members())
        rDown(cat(m.name, ".button"));
    rEnd(&Level05Scene10::dragUpHandler);
    allowMenu(true);
}

// ---- Exits and teardown ----

void Level05Scene10::removeExits() {
    for (const char* button : {"button3", "button13", "button14", "button15"})
        rClick(button);
}

void Level05Scene10::button3Handler() {
    leave("button3", "nador-z-nador-do-roz02", 3);
}

void Level05Scene10::button13Handler() {
    leave("button13", "nador-z-nador-do-bludiste", 13);
}

void Level05Scene10::button14Handler() {
    leave("button14", "nador-z-nador-do-roz05", 14);
}

void Level05Scene10::button15Handler() {
    leave("button15", "nador-z-nador-do-roz06", 15);
}

void Level05Scene10::leaving() {
    // The planets stop taking taps once a walk out begins.
    removePlanetkyButtons();
}

void Level05Scene10::removeListeners() {
    LevelScene::removeListeners();
    if (vesmir1) vesmir1->exitSceneHandler();
    vesmir1 = nullptr;
    if (vesmir2) vesmir2->exitSceneHandler();
    vesmir2 = nullptr;
    endSwarm();
    removeExits();
    rEnd(&Level05Scene10::dragUpHandler);
    // dragStart turned the menu off, so a visit left mid-drag gives it back.
    if (!isDragging.empty()) allowMenu(true);
    for (int channel = 3; channel <= 6; ++channel)
        sounds()->fadeOutMusic(0.5, channel, true);
    // Channels 7 to 15, which include the strain, fall and bang channels, fade over 0.1 s.
    for (int channel = 7; channel <= 15; ++channel)
        sounds()->fadeOutMusic(0.1, channel, true);
}

}  // namespace verdigrove::level05::scenes
