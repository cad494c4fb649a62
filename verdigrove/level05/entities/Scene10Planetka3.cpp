/*
 * Planet 3 replaces the shared tap and frame pass. Until "stop2" a tap only plays the timeline
 * onward. From there each tap raises record 10's `planetka3`, the same value the planet stores as
 * its state. The shear table then picks which sheep is shorn, or that the seed appears. Binding
 * redraws the sheep and the seed from that count and from `pecka`. An offered seed can be tapped
 * into the inventory through record 6.
 */
#include "verdigrove/level05/entities/Scene10Planetka3.h"

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/scenes/Level05Scene10.h"

namespace verdigrove::level05::entities {

namespace {

// Record 6 holds the seed's `peckaInventory`.
constexpr size_t kPlanetka3SeedInventoryRecord = 6;

}  // namespace

// A row is used when its count equals the count just reached. Example: the first tap at "stop2"
// raises 2 to 3 and shears sheep 1.
const std::vector<Scene10Planetka3::Shear>& Scene10Planetka3::shears() {
    static const std::vector<Shear> table{
        {3, 1, "10khaki_ovecka1", 10, false},  {4, 2, "10khaki_ovecka2", 11, false},
        {5, 3, "10khaki_ovecka3", 10, false},  {6, 4, "10khaki_ovecka4", 11, false},
        {7, 5, "10khaki_ovecka5", 10, true},   {8, 6, "10khaki_ovecka1", 11, false},
        {9, 7, "10khaki_ovecka2", 10, false},  {10, 8, "10khaki_ovecka3", 11, false},
        {11, 0, "10khaki_diamant", 10, false}, {12, 9, "10khaki_ovecka4", 11, false},
        {13, 10, "10khaki_ovecka5", 10, true}};
    return table;
}

Scene10Planetka3::Scene10Planetka3() : Scene10Planetka(design(3)) {}

Scene10Planetka3::~Scene10Planetka3() = default;

bool Scene10Planetka3::seedWithdrawn() const {
    return record()["pecka"].toNumber() >= Level05Model::HELD;
}

// The shear count lives in the state's key and grows past 2, so every value above 1 parks at
// "stop2".
const char* Scene10Planetka3::parkLabel(int value, bool& known) const {
    if (value > 1) {
        known = true;
        return "stop2";
    }
    return Scene10Planetka::parkLabel(value, known);
}

void Scene10Planetka3::beforePark() {
    initAnimacie();
}

void Scene10Planetka3::initAnimacie() {
    auto console = pellvar::utils::Console::getInstance();
    console->write("initAnimacie");
    for (int k = 1; k <= SHEEP; ++k)
        clip(platform::cat("ovce", k))->gotoAndStop(1);
    auto seed = clip("pecka");
    seed->gotoAndStop(1);
    const double count = record()["planetka3"].toNumber();
    console->write(
        platform::cat("initAnimacie _scene.model.scenes[10].planetka3:", record()["planetka3"].toString()));
    for (int k = 1; k <= 8; ++k) {
        // Sheep k counts as shorn once the count exceeds k + 1. Example: count 3 shows sheep 1
        // shorn.
        if (count > k + 1) clip(platform::cat("ovce", k))->gotoAndStop(SHEARED);
    }
    if (count > SEED_TAP - 1) {
        const double pecka = record()["pecka"].toNumber();
        // `pecka` 0 replays the seed, 1 holds it offered, and any higher value hides it as taken.
        if (pecka == 0) {
            seed->gotoAndPlay(1);
            seed->setVisible(true);
        } else if (pecka == 1) {
            seed->gotoAndStop(SEED_OFFERED);
        } else {
            seed->stop();
            seed->setVisible(false);
        }
    } else {
        seed->setVisible(false);
    }
    // Sheep 9 and 10 follow the seed on the next two taps.
    if (count > SEED_TAP) clip("ovce9")->gotoAndStop(SHEARED);
    if (count > SEED_TAP + 1) clip("ovce10")->gotoAndStop(SHEARED);
}

void Scene10Planetka3::buttonHandler() {
    // Before "stop2" the tap just plays on with the click for the stored state. Planet 3 has the
    // single "button".
    if (currentFrame() != labelFrame("stop2")) {
        const int stored = state();
        rClick("button", &Scene10Planetka::buttonHandler);
        clipRef().play();
        tapSound(stored);
        return;
    }
    auto& count = record()["planetka3"];
    // The count rises before the lookup, so a count with no row still advances but shows nothing.
    count = count.toNumber() + 1;
    for (const auto& s : shears()) {
        if (s.count != count.toNumber()) continue;
        if (s.sheep > 0) {
            clip(platform::cat("ovce", s.sheep))->gotoAndPlay(SHEARING);
        } else {
            // The level may have withdrawn this seed (the eighth was taken elsewhere): none to show.
            if (seedWithdrawn()) break;
            auto seed = clip("pecka");
            seed->gotoAndPlay(SEED_REVEAL);
            seed->setVisible(true);
        }
        Level05SoundManager::instance()->playSound(s.sound, s.channel, 0, 0);
        if (s.melody) melody();
        // The last tap removes the tap for good and asks the scene to check its card. "stop2"
        // likewise stops re-arming once the state equals LAST_TAP.
        if (s.count == LAST_TAP) {
            rClick("button", &Scene10Planetka::buttonHandler);
            if (auto scene = scene10()) scene->checkCard();
        }
        break;
    }
}

void Scene10Planetka3::movieFrameHandler(platform::Event* event) {
    if (frameStep()) {
        if (atLabel("stop1")) {
            clipRef().stop();
            aClick("button", &Scene10Planetka::buttonHandler);
            setState(1);
            isPlaying = false;
            if (auto scene = scene10()) scene->travelCheck();
        } else if (atLabel("stop2")) {
            clipRef().stop();
            if (state() != LAST_TAP) aClick("button", &Scene10Planetka::buttonHandler);
            // Only 1 becomes 2, so a higher stored shear count is never lowered when the clip
            // passes "stop2" again.
            if (state() == 1) setState(2);
            isPlaying = false;
            if (auto scene = scene10()) scene->travelCheck();
        }
    }
    afterLabels();
    Entity::movieFrameHandler(event);
}

void Scene10Planetka3::afterLabels() {
    for (int k = 1; k <= SHEEP; ++k) {
        auto sheep = clip(platform::cat("ovce", k));
        // Shorn sheep are held on SHEARED; the seed below is edge-triggered on peckaFrame.
        if (sheep->currentFrame() == SHEARED) sheep->stop();
    }
    auto seed = clip("pecka");
    if (seed->currentFrame() != peckaFrame) {
        if (seed->currentFrame() == SEED_OFFERED) {
            seed->stop();
            auto& pecka = record()["pecka"];
            if (seedWithdrawn()) {
                seed->setVisible(false);
            } else {
                aClick("pecka.button", &Scene10Planetka3::peckaButtonHandler);
                // The seed's tap is armed every time it is offered, but `pecka` moves to 1 only
                // from 0, so a higher stored value is not lowered.
                if (pecka.toNumber() == 0) pecka = 1;
            }
        } else if (seed->currentFrame() == SEED_GONE) {
            seed->stop();
            seed->setVisible(false);
        }
    }
    peckaFrame = seed->currentFrame();
}

void Scene10Planetka3::peckaButtonHandler() {
    rClick("pecka.button", &Scene10Planetka3::peckaButtonHandler);
    // The seed is marked held both in record 6's inventory and in record 10's `pecka`. The seed
    // clip then plays on until afterLabels hides it at SEED_GONE.
    record(kPlanetka3SeedInventoryRecord)["peckaInventory"] = Level05Model::HELD;
    record()["pecka"] = Level05Model::HELD;
    if (auto scene = _scene.lock()) {
        auto level = platform::as<Level05>(scene->level(), "level");
        level->animateObjectives("pecka in", 25, 2);
        level->peckaDelete();
    }
    clip("pecka")->play();
    Level05SoundManager::instance()->playSound("10khaki_bereme", 12, 0, 0);
}

void Scene10Planetka3::exitSceneHandler() {
    // Removes planet 3's own seed listener, then the shared buttons and schedule.
    if (movie()) rClick("pecka.button", &Scene10Planetka3::peckaButtonHandler);
    Scene10Planetka::exitSceneHandler();
}

}  // namespace verdigrove::level05::entities
