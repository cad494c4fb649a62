/*
 * Shared behaviour of scene 10's six planets, each driven by one Design from a static table
 * indexed 1 … 6. On binding, the planet's stored `planetkaN` in record 10 is looked up in the
 * design's parks to place the clip. The clip stays hidden while record 10's `nador` is below 2. A
 * tap disarms the buttons, plays the timeline and sounds the click chosen by the state at the tap.
 * The frame pass runs the first row whose label matches, either parking (storing the state,
 * re-arming taps, telling the scene) or jumping. Subclasses hook in through beforePark, parkLabel,
 * chase and afterLabels.
 */
#include "verdigrove/level05/entities/Scene10Planetka.h"

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene10.h"

namespace verdigrove::level05::entities {

namespace {

using PlanetkaAct = Scene10Planetka::Act;

// Each entry lists, in order: number, clip, wrapper ("" none), buttons, taps by stored state, the
// fallback tap, frame-pass rows and binding parks. Planet 3's rows are empty because
// Scene10Planetka3 replaces the frame pass. Example: planet 1 with stored 3 binds on frame 1,
// tappable, and its label-less row parks with state 3 and the card check.
const std::vector<Scene10Planetka::Design>& planetkaDesigns() {
    static const std::vector<Scene10Planetka::Design> designs{
        {1,
         "vesmir2.p1.pohyb",
         "",
         {"button"},
         {{0, "10zelena_klik1", 9, false}, {3, "10zelena_klik1", 9, false}, {1, "10zelena_klik2", 9, false}},
         {-1, "10zelena_klik3", 9, true},
         {{nullptr, PlanetkaAct::Park, 3, true, true},
          {"stop1", PlanetkaAct::Park, 1, false, true},
          {"stop2", PlanetkaAct::Park, 2, false, true},
          {"gotoStart", PlanetkaAct::BackTo}},
         {{0, nullptr}, {3, nullptr}, {1, "stop1"}, {2, "stop2"}}},
        {2,
         "vesmir2.p2.pohyb",
         "",
         {"button1", "button2"},
         {{0, "10modra2_klik1", 8, false}, {1, "10modra2_klik2", 8, false}},
         {-1, "10modra2_klik3", 8, true},
         {{"stop1", PlanetkaAct::Park, 1},
          {"stop2", PlanetkaAct::Park, 2, true, true},
          {"end", PlanetkaAct::BackTo, 0, false, false, "stop2"}},
         {{0, nullptr}, {1, "stop1"}, {2, "stop2"}}},
        {3,
         "vesmir2.p3.pohyb",
         "",
         {"button"},
         {{0, "10khaki_klik", 10, false}, {1, "10khaki_strom", 11, true}},
         {-1, nullptr, 0, false},
         {},
         {{0, nullptr}, {1, "stop1"}}},
        {4,
         "vesmir2.p4.pohyb",
         "",
         {"button"},
         {{0, "10fialova_klik1", 13, false}, {1, "10fialova_klik2", 13, false}},
         {-1, "10fialova_klik3", 13, true},
         {{"stop1", PlanetkaAct::Park, 1},
          {"stop2", PlanetkaAct::Park, 2, true, true},
          {"end", PlanetkaAct::BackTo, 0, false, false, "stop2"}},
         {{0, nullptr}, {1, "stop1"}, {2, "stop2"}}},
        {5,
         "vesmir2.p5.pohyb.planetka",
         "vesmir2.p5.pohyb",
         {"button"},
         {{0, "10cervena_klik1", 15, false}, {1, nullptr, 15, false}, {2, "10cervena_trpaslik", 15, true}},
         {-1, nullptr, 15, false},
         {{"stop1", PlanetkaAct::Park, 1},
          {"stop2", PlanetkaAct::Park, 2, true},
          {"pejsek", PlanetkaAct::Sound, 0, false, false, nullptr, "10cervena_pejsek", 7},
          {"raketa", PlanetkaAct::Sound, 0, false, false, nullptr, "10cervena_klik2", 15},
          {"end", PlanetkaAct::Chase}},
         {{0, nullptr}, {1, "stop1"}, {2, "stop2"}, {3, "end"}}},
        {6,
         "vesmir2.p6.pohyb",
         "",
         {"button1", "button2"},
         {{0, "10modra1_prvni_klik", 14, false}, {1, "10modra1_dalsi_klik", 14, false}},
         {-1, "10modra1_dalsi_klik", 14, false},
         {{"stop1", PlanetkaAct::Park, 1, false, true},
          {"stop2", PlanetkaAct::Park, 2, true, true},
          {"gotostop1", PlanetkaAct::ReplayInto, 0, false, false, "stop1"}},
         {{0, nullptr}, {1, "stop1"}, {2, "stop2"}}},
    };
    return designs;
}

}  // namespace

const Scene10Planetka::Design& Scene10Planetka::design(int number) {
    // Valid numbers are 1 … 6; any other, including 0 after the size_t wrap, makes `at` throw
    // std::out_of_range.
    return planetkaDesigns().at(size_t(number - 1));
}

// design_ is a value member, so each planet holds its own copy of its table entry.
Scene10Planetka::Scene10Planetka(const Design& design) : design_(design) {}

Scene10Planetka::~Scene10Planetka() = default;

platform::Value& Scene10Planetka::record(size_t index) const {
    return platform::deref(model(), "model").scenes.at(index);
}

std::string Scene10Planetka::key() const {
    // Example: planet 4 reads and writes record 10's "planetka4".
    return platform::cat("planetka", design_.number);
}

int Scene10Planetka::state() const {
    return record()[key()].toInt();
}

void Scene10Planetka::setState(int value) {
    record()[key()] = value;
}

std::shared_ptr<scenes::Level05Scene10> Scene10Planetka::scene10() const {
    return std::dynamic_pointer_cast<scenes::Level05Scene10>(_scene.lock());
}

void Scene10Planetka::enterSceneHandler() {
    setMovie(sceneClip(design_.clip));
}

// Reports through `known` whether the state has a park entry. A known state with a null label
// means frame 1 and tappable. Example: planet 2 with stored 2 gives "stop2"; stored 5 is unknown
// and gives nullptr.
const char* Scene10Planetka::parkLabel(int value, bool& known) const {
    for (const auto& p : design_.parks) {
        if (p.state != value) continue;
        known = true;
        return p.label;
    }
    known = false;
    return nullptr;
}

void Scene10Planetka::movieSetHandler() {
    const auto stored = record()[key()];
    pellvar::utils::Console::getInstance()->write(
        platform::cat("_scene.model.scenes[10].", key(), ":", stored.toString()));
    // Runs before the clip is placed, so planet 3's sheep and seed are set from the stored count
    // first.
    beforePark();
    bool known = false;
    // Only a whole number is looked up. A fractional value, or a state without a park entry,
    // leaves the clip untouched and unarmed.
    const char* label = stored.toNumber() == stored.toInt() ? parkLabel(stored.toInt(), known) : nullptr;
    // Frame 1 has no label for the frame pass to find, so the taps are armed here.
    if (known && !label) {
        clipRef().gotoAndStop(1);
        armButtons();
    } else if (known) {
        // Parked: the first frame pass finds the label and gives the taps back there.
        clipRef().gotoAndStop(labelFrame(label));
    }
    // Planet 5's wrapper is hidden with the clip; show() reveals both.
    if (record()["nador"].toNumber() < 2) {
        clipRef().setVisible(false);
        if (*design_.wrapper) sceneClip(design_.wrapper)->setVisible(false);
    }
    movieFrameExecute = true;
}

void Scene10Planetka::show() {
    clipRef().setVisible(true);
    if (*design_.wrapper) sceneClip(design_.wrapper)->setVisible(true);
}

// addButton and removeButton only toggle visibility; the listeners belong to armButtons and
// disarmButtons.
void Scene10Planetka::addButton() {
    for (const char* button : design_.buttons) {
        if (auto target = findChild(button)) target->setVisible(true);
    }
}

void Scene10Planetka::removeButton() {
    for (const char* button : design_.buttons) {
        if (auto target = findChild(button)) target->setVisible(false);
    }
}

void Scene10Planetka::armButtons() {
    for (const char* button : design_.buttons)
        aClick(button, &Scene10Planetka::buttonHandler);
}

void Scene10Planetka::disarmButtons() {
    for (const char* button : design_.buttons)
        rClick(button, &Scene10Planetka::buttonHandler);
}

void Scene10Planetka::melody() {
    // Counts every melody tap in record 10, then lets the scene react through clicks().
    auto& clicks = record()["musicClicks"];
    clicks = clicks.toNumber() + 1;
    if (auto scene = scene10()) scene->clicks();
}

void Scene10Planetka::tapSound(int stored) {
    TapSound tap = design_.otherTap;
    // The last matching entry wins; a stored state with no entry uses otherTap. Example: planet 1
    // with stored 2 plays "10zelena_klik3" and advances the melody.
    for (const auto& t : design_.taps) {
        if (t.state == stored) tap = t;
    }
    if (tap.sound) Level05SoundManager::instance()->playSound(tap.sound, tap.channel, 0, 0);
    if (tap.melody) melody();
}

void Scene10Planetka::buttonHandler() {
    // Read before play, so the click matches the state at the tap, not the one the next park
    // stores.
    const int stored = state();
    disarmButtons();
    clipRef().play();
    // isPlaying is set before travelCheck here and cleared before it in park.
    isPlaying = true;
    if (auto scene = scene10()) scene->travelCheck();
    tapSound(stored);
}

void Scene10Planetka::park(const Row& row) {
    clipRef().stop();
    armButtons();
    if (row.clearCheck) frameCheck = false;
    setState(row.state);
    auto scene = scene10();
    if (row.card && scene) scene->checkCard();
    isPlaying = false;
    if (scene) scene->travelCheck();
}

void Scene10Planetka::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        for (const auto& row : design_.rows) {
            // A labelled row matches at its label, a label-less row only on frame 1. The break
            // below lets only the first matching row act.
            if (row.label ? !atLabel(row.label) : currentFrame() != 1) continue;
            switch (row.act) {
                case PlanetkaAct::Park:
                    park(row);
                    break;
                case PlanetkaAct::BackTo:
                    if (row.target)
                        standAt(row.target);
                    else
                        standAt(1);
                    break;
                case PlanetkaAct::ReplayInto:
                    // Plays from the frame before the label, so the clip runs onto the label
                    // itself. Planet 6 uses this to reach "stop1" and park there.
                    clipRef().gotoAndPlay(labelFrame(row.target) - 1);
                    break;
                case PlanetkaAct::Sound:
                    Level05SoundManager::instance()->playSound(row.sound, row.channel, 0, 0);
                    break;
                case PlanetkaAct::Chase:
                    chase();
                    break;
            }
            break;
        }
    }
    // Runs on every pass, whether or not a label matched.
    afterLabels();
    Entity::movieFrameHandler(event);
}

void Scene10Planetka::exitSceneHandler() {
    movieFrameExecute = false;
    if (movie()) disarmButtons();
    endScheduled();
}

}  // namespace verdigrove::level05::entities
