/*
 * Plays the hemisphere creatures as a touch toy. Binding collects the creature clips in the order
 * of creatures(), stops each, and arms the four zones. Sliding onto a zone marks its slot in
 * overArray_ and starts that zone's group. Each frame, every clip found on its end frame is sent
 * back to frame 1 and stopped, which marks another slot. checkAll runs after each mark and calls
 * awardCard when slots 0 to 3 are all 1. Two loops start silent at binding and are faded out on
 * leaving.
 */
#include "verdigrove/level05/entities/Scene08Slahouny.h"

#include "pellvar/utils/Console.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/level05/Level05SoundManager.h"

namespace verdigrove::level05::entities {

namespace {

std::shared_ptr<Level05SoundManager> slahounySounds() {
    return Level05SoundManager::instance();
}

}  // namespace

const std::vector<Scene08Slahouny::Creature>& Scene08Slahouny::creatures() {
    // Row i pairs with entry i of _slahouny, so reordering rows changes which clip gets which zone
    // and end frame. The groups hold 5 clips for zone 0, 7 for zone 1, 13 for zone 2 and 3 for
    // zone 3.
    static const std::vector<Creature> table{
        {"s0", "s0.button", 0, 15},       {"s1", "s1.button", 0, 21},       {"s2", "s2.button", 0, 15},
        {"s3", "s3.button", 0, 15},       {"s4", "s4.button", 0, 15},       {"s5", "s5.button", 1, 19},
        {"s5.s2", "s5.s2", 1, 19},        {"s5.s3", "s5.s3", 1, 15},        {"s7", "s7.button", 1, 19},
        {"s8", "s8.button", 1, 21},       {"s9", "s9.button", 1, 15},       {"s10", "s10.button", 1, 15},
        {"s6", "s6.button", 2, 15},       {"s11", "s11.button", 2, 15},     {"s12", "s12.button", 2, 15},
        {"s13", "s13.button", 2, 15},     {"s14", "s14.button", 2, 19},     {"s2_2.s1", "s2_2.s1", 2, 21},
        {"s2_2.s2", "s2_2.s2", 2, 15},    {"s2_2.s3", "s2_2.s3", 2, 15},    {"s2_2.s4", "s2_2.s4", 2, 15},
        {"s18_2", "s18_2.button", 2, 19}, {"s18_1", "s18_1.button", 2, 19}, {"s18_1.s2", "s18_1.s2", 2, 19},
        {"s18_1.s3", "s18_1.s3", 2, 15},  {"s15", "s15.button", 3, 15},     {"s16", "s16.button", 3, 19},
        {"s17", "s17.button", 3, 15},
    };
    return table;
}

Scene08Slahouny::Scene08Slahouny() = default;

Scene08Slahouny::~Scene08Slahouny() = default;

void Scene08Slahouny::enterSceneHandler() {
    setMovie(sceneClip("slahouny"));
}

void Scene08Slahouny::movieSetHandler() {
    auto sounds = slahounySounds();
    sounds->playSound("08polokoule1", FIRST_LOOP_CHANNEL, LOOPS);
    sounds->playSound("08polokoule2", SECOND_LOOP_CHANNEL, LOOPS);
    // Both loops run from binding at volume 0; nothing in this entity raises them.
    sounds->setVolume(FIRST_LOOP_CHANNEL, 0);
    sounds->setVolume(SECOND_LOOP_CHANNEL, 0);
    movie()->stop();
    std::vector<std::pair<std::shared_ptr<platform::MovieClip>, std::string>> pairs;
    // Built in table order so _slahouny keeps the same indices as creatures().
    for (const auto& creature : creatures())
        pairs.emplace_back(clip(creature.path), creature.name);
    setSlahouny(pairs);
    // Cleared after the clips are taken, so each binding starts with every slot at 0.
    overArray_.fill(0);
    movieFrameExecute = true;
}

void Scene08Slahouny::setSlahouny(
    const std::vector<std::pair<std::shared_ptr<platform::MovieClip>, std::string>>& pairs) {
    _slahouny = pairs;
    auto console = pellvar::utils::Console::getInstance();
    for (const auto& [creature, name] : _slahouny) {
        console->write(platform::cat("_slahouny[i][1]:", name));
        // Each clip rests stopped until its zone is touched.
        platform::deref(creature, "slahouny clip").stop();
    }
    aOver("b1", &Scene08Slahouny::b1Handler, true);
    aOver("b2", &Scene08Slahouny::b2Handler, true);
    aOver("b3", &Scene08Slahouny::b3Handler, true);
    aOver("b4", &Scene08Slahouny::b4Handler, true);
}

void Scene08Slahouny::b1Handler() {
    zoneHandler(0);
}
void Scene08Slahouny::b2Handler() {
    zoneHandler(1);
}
void Scene08Slahouny::b3Handler() {
    zoneHandler(2);
}
void Scene08Slahouny::b4Handler() {
    zoneHandler(3);
}

void Scene08Slahouny::zoneHandler(int zone) {
    // Touching zone 2 sets slot 2 and then plays its 13 clips. The card test runs before they
    // play, so the touch that completes slots 0 to 3 awards the card at once.
    overArray_[size_t(zone)] = 1;
    checkAll();
    const auto& table = creatures();
    // Bounded by both sizes: a shorter list given to setSlahouny only plays its matching prefix.
    for (size_t i = 0; i < table.size() && i < _slahouny.size(); ++i) {
        if (table[i].zone == zone) _slahouny[i].first->play();
    }
}

void Scene08Slahouny::checkAll() {
    for (int slot = 0; slot < ZONES; ++slot) {
        // Only slots 0 to 3 are read; slot 4 is never tested here.
        if (overArray_[size_t(slot)] != 1) return;
    }
    awardCard("slahouny");
}

void Scene08Slahouny::movieFrameHandler(platform::Event* event) {
    const auto& table = creatures();
    for (size_t i = 0; i < table.size() && i < _slahouny.size(); ++i) {
        auto& creature = *_slahouny[i].first;
        // This runs every frame, not only on frame steps. A clip resting on frame 1 never matches,
        // since every end frame is 15 or more.
        if (creature.currentFrame() != table[i].end) continue;
        creature.gotoAndStop(1);
        // Marks the slot after the clip's zone. A zone 0 clip ending at frame 15 sets slot 1, the
        // same slot a touch of "b2" sets. A zone 3 clip sets slot 4.
        overArray_[size_t(table[i].zone + 1)] = 1;
        checkAll();
    }
    Entity::movieFrameHandler(event);
}

void Scene08Slahouny::exitSceneHandler() {
    movieFrameExecute = false;
    // The zones are bound to the movie's clips, so they are unbound only while it exists.
    if (movie()) {
        rOver("b1", &Scene08Slahouny::b1Handler);
        rOver("b2", &Scene08Slahouny::b2Handler);
        rOver("b3", &Scene08Slahouny::b3Handler);
        rOver("b4", &Scene08Slahouny::b4Handler);
    }
    auto sounds = slahounySounds();
    sounds->fadeOutMusic(LEAVE_FADE, FIRST_LOOP_CHANNEL, true);
    sounds->fadeOutMusic(LEAVE_FADE, SECOND_LOOP_CHANNEL, true);
}

}  // namespace verdigrove::level05::entities
