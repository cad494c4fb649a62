/*
 * Runs the scene 9 garden. On binding, record 9 decides the start: a lit garden jumps to its "end"
 * label, and a dark one holds still while a Lucerny drives the lantern clips "l1" … "l65". Binding
 * also builds the sun's drag onto "hitUse", creates the second bean and restores the rabbits and
 * the deer. Each frame pass first runs the second bean's frame executor, then the garden's labels,
 * and then watches the first bean, the rabbits and the deer for frames they have just reached.
 * exitSceneHandler undoes the listeners and passes the exit on to the second bean.
 */
#include "verdigrove/level05/entities/Scene09Pomelin.h"

#include <string>
#include <vector>

#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/core/LevelModel.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05SoundManager.h"
#include "verdigrove/level05/Lucerny.h"
#include "verdigrove/level05/entities/Scene09Fazolek2.h"

namespace verdigrove::level05::entities {

namespace {

// Record 9 holds the garden's `pomelin`, `kralici` and `jelen` values; record 13 holds the sun's
// `slunce`, compared with SUN_HELD and set to SUN_USED.
constexpr size_t kPomelinRecord = 9;
constexpr size_t kPomelinSunRecord = 13;
constexpr int kPomelinLitLoops = 10000000;
constexpr double kPomelinLitFade = 2;
// The fade used on a creature's channel when it comes to rest.
constexpr double kPomelinCreatureFade = 0.2;

std::shared_ptr<Level05SoundManager> pomelinSounds() {
    return Level05SoundManager::instance();
}

}  // namespace

Scene09Pomelin::Scene09Pomelin() = default;

Scene09Pomelin::~Scene09Pomelin() = default;

// Returns a reference into the model's per-scene values, so assignments through it are stored in
// the model.
platform::Value& Scene09Pomelin::record(size_t index) const {
    return platform::deref(model(), "model").scenes.at(index);
}

// When the scene is gone the lock fails and the exits are left as they are.
void Scene09Pomelin::setExits(bool allowed) {
    if (auto scene = _scene.lock()) scene->setTravelButtonsAllowed(allowed);
}

void Scene09Pomelin::enterSceneHandler() {
    setMovie(sceneClip("pomelin"));
}

// Called from two places: when the garden is bound already lit, and on the arrival at "state2".
// This is how the lit music also returns after the scene is entered again.
void Scene09Pomelin::light() {
    pomelinSounds()->setPodkladId(-1, 2, 3);
    pomelinSounds()->fadeInMusic(kPomelinLitFade, "09podklad_rozsviti", LIT_CHANNEL, kPomelinLitLoops, false,
                                 0, 1);
}

void Scene09Pomelin::movieSetHandler() {
    auto& garden = clipRef();
    // A nonzero `pomelin` was stored on an earlier visit's "state2": skip the lanterns and park on
    // the last label.
    if (record(kPomelinRecord)["pomelin"].toNumber() != 0) {
        garden.gotoAndStop(labelFrame("end"));
        light();
    } else {
        // Dark: the garden and the first bean hold still; the first bean waits for its tap.
        garden.stop();
        std::vector<std::shared_ptr<platform::MovieClip>> clips;
        for (int n = 1; n <= LANTERNS; ++n)
            clips.push_back(clip(platform::cat("l", n)));
        lucerny = std::make_shared<Lucerny>();
        lucerny->setLucernas(clips);
        clip("fazolek1")->stop();
    }
    auto scene = _scene.lock();
    // The drag is built in both branches, but only armDrag arms it, and only while the sun is
    // held. A garden lit with the sun used therefore never arms it.
    hvezdaDrag = core::InventoryItemDrag::of(
        *this, scene,
        {.item = "slunce",
         .targets = [this] { return core::InventoryItemDrag::Targets{findChild("hitUse")}; },
         .onHit = [this] { hvezdaObjectiveHandler(); },
         .onStart = [this] { setExits(false); },
         // The exits come back when the sun is home again.
         .onHome = [this] { setExits(true); }});
    // Guarded by fazolek2Inited, so the bean is created only once.
    initFazolek2();
    auto& r = record(kPomelinRecord);
    auto kralici = clip("kralici");
    // `kralici` 0 waits for the finger on frame 1; any other value parks the rabbits on their
    // second rest.
    if (r["kralici"].toNumber() == 0) {
        kralici->stop();
        aOver("kralici.button", &Scene09Pomelin::kraliciOverHandler, true);
    } else {
        kralici->gotoAndStop(KRALICI_REST2);
    }
    auto jelen = clip("jelen");
    const double deer = r["jelen"].toNumber();
    // `jelen` 0 waits on frame 1, 1 parks on JELEN_REST2, and any other value parks on
    // JELEN_REST3.
    if (deer == 0) {
        jelen->stop();
        aOver("jelen.button", &Scene09Pomelin::jelenOverHandler, true);
    } else {
        jelen->gotoAndStop(deer == 1 ? JELEN_REST2 : JELEN_REST3);
    }
    // Turned on after every clip is placed; exitSceneHandler turns it off before anything else.
    movieFrameExecute = true;
}

void Scene09Pomelin::initFazolek2() {
    if (fazolek2Inited) return;
    fazolek2Inited = true;
    // The second bean gets the same scene as the garden.
    fazolek2 = std::make_shared<Scene09Fazolek2>();
    fazolek2->setScene(_scene.lock());
}

void Scene09Pomelin::playMaska() {
    sceneClip("maska")->gotoAndPlay(2);
}

void Scene09Pomelin::armDrag() {
    // Both the first bean's return to rest and addFazolekButton call this. With `slunce` at
    // SUN_USED (20) it does nothing.
    if (record(kPomelinSunRecord)["slunce"].toNumber() == SUN_HELD && hvezdaDrag) hvezdaDrag->arm();
}

void Scene09Pomelin::addFazolekButton() {
    aClick("fazolek1.button", &Scene09Pomelin::fazolek1Handler, 1);
    armDrag();
}

void Scene09Pomelin::removeFazolekButton() {
    rClick("fazolek1.button", &Scene09Pomelin::fazolek1Handler);
    if (hvezdaDrag) hvezdaDrag->disarm();
}

void Scene09Pomelin::kraliciOverHandler() {
    // Removes itself first, so one slide plays one step; creatureRest adds it back when the
    // rabbits reach a rest frame.
    rOver("kralici.button", &Scene09Pomelin::kraliciOverHandler);
    clip("kralici")->play();
    pomelinSounds()->playSound("09kralici_delsi", KRALICI_CHANNEL);
}

void Scene09Pomelin::jelenOverHandler() {
    rOver("jelen.button", &Scene09Pomelin::jelenOverHandler);
    clip("jelen")->play();
    pomelinSounds()->playSound("09jelen_delsi", JELEN_CHANNEL);
}

void Scene09Pomelin::fazolek1Handler() {
    // While the story plays, the bean's tap, the sun's drag and the exits are all off. The frame
    // pass restores all three when the bean reaches STORY_END. The voice starts STORY_SOUND_DELAY
    // (0.7) seconds after the tap.
    rClick("fazolek1.button", &Scene09Pomelin::fazolek1Handler);
    if (hvezdaDrag) hvezdaDrag->disarm();
    setExits(false);
    clip("fazolek1")->play();
    delayedCall(STORY_SOUND_DELAY, [] { pomelinSounds()->playSound("09vypraveni", STORY_CHANNEL); });
}

// This is the drag's onHit. It starts the garden's timeline, whose labels the frame pass then
// handles.
void Scene09Pomelin::hvezdaObjectiveHandler() {
    rClick("fazolek1.button", &Scene09Pomelin::fazolek1Handler);
    setExits(false);
    if (auto scene = _scene.lock())
        platform::as<Level05>(scene->level(), "level")->animateObjectives("slunce out", 25, 2);
    clipRef().play();
    pomelinSounds()->playSound("09umistime_hvezdu", 14);
    pomelinSounds()->playSound("09umistime_hvezdu2", 15);
}

// Shared rest step. A creature name other than "kralici" re-arms the deer's slide. The state is
// stored under the creature's own key in record 9. Example: rabbits reaching frame 51 store
// `kralici` = 1.
void Scene09Pomelin::creatureRest(const char* creature, int state, int channel) {
    clip(creature)->stop();
    if (std::string(creature) == "kralici")
        aOver("kralici.button", &Scene09Pomelin::kraliciOverHandler, true);
    else
        aOver("jelen.button", &Scene09Pomelin::jelenOverHandler, true);
    record(kPomelinRecord)[creature] = state;
    pomelinSounds()->fadeOutMusic(kPomelinCreatureFade, channel, true);
}

void Scene09Pomelin::movieFrameHandler(platform::Event* event) {
    // Runs on every pass, before the garden's labels, whether the garden is dark or lit.
    if (fazolek2) fazolek2->movieFrameExecutor();
    if (frameStep()) {
        if (atLabel("playMaska")) {
            // A second after the label, the scene's "maska" clip plays from frame 2.
            delayedCall(1, &Scene09Pomelin::playMaska, true);
        } else if (atLabel("lucernyEnd")) {
            if (lucerny) lucerny->destroy();
            lucerny = nullptr;
        } else if (atLabel("state2")) {
            // Only when newArrival() holds: `pomelin` becomes 1, so later bindings take the lit
            // branch. The sun is marked used, so armDrag will not arm it again. The second bean is
            // shown and starts hopping with its sound on the bean's HOP_CHANNEL.
            if (newArrival()) {
                record(kPomelinRecord)["pomelin"] = 1;
                record(kPomelinSunRecord)["slunce"] = SUN_USED;
                light();
                if (fazolek2 && fazolek2->movie()) {
                    fazolek2->movie()->setVisible(true);
                    fazolek2->movie()->play();
                }
                pomelinSounds()->playSound("09pohopsavani", Scene09Fazolek2::HOP_CHANNEL);
            }
        } else if (atLabel("end")) {
            clipRef().stop();
        }
    }
    if (auto bean = findClip("fazolek1")) {
        // Edge-triggered: it acts on the frame the bean arrives at STORY_END (210), not while it
        // sits there. It rewinds the bean and gives back the tap, the drag (sun held) and the
        // exits.
        if (bean->currentFrame() != fazolekFrame && bean->currentFrame() == STORY_END) {
            bean->gotoAndStop(1);
            aClick("fazolek1.button", &Scene09Pomelin::fazolek1Handler, 1);
            armDrag();
            setExits(true);
        }
        fazolekFrame = bean->currentFrame();
    }
    if (auto kralici = findClip("kralici")) {
        const int f = kralici->currentFrame();
        // After the jump from KRALICI_BACK to frame 1, kraliciFrame already records 1.
        // frameCheckKralici forces the next pass to run the frame-1 rest anyway, storing 0 and
        // re-arming the slide.
        if (f != kraliciFrame || frameCheckKralici) {
            if (f == 1) {
                creatureRest("kralici", 0, KRALICI_CHANNEL);
                frameCheckKralici = false;
            } else if (f == KRALICI_REST2) {
                creatureRest("kralici", 1, KRALICI_CHANNEL);
            } else if (f == KRALICI_BACK) {
                kralici->gotoAndStop(1);
                frameCheckKralici = true;
            }
        }
        kraliciFrame = kralici->currentFrame();
    }
    if (auto jelen = findClip("jelen")) {
        const int f = jelen->currentFrame();
        if (f != jelenFrame || frameCheckJelen) {
            if (f == 1) {
                creatureRest("jelen", 0, JELEN_CHANNEL);
                frameCheckJelen = false;
            } else if (f == JELEN_REST2) {
                creatureRest("jelen", 1, JELEN_CHANNEL);
            } else if (f == JELEN_REST3) {
                creatureRest("jelen", 2, JELEN_CHANNEL);
            } else if (f == JELEN_BACK) {
                // At JELEN_BACK (87) the deer gives the card and jumps to frame 1. The next pass,
                // forced by frameCheckJelen, stores `jelen` = 0.
                awardCard("srnovec");
                jelen->gotoAndStop(1);
                frameCheckJelen = true;
            }
        }
        jelenFrame = jelen->currentFrame();
    }
    Entity::movieFrameHandler(event);
}

void Scene09Pomelin::exitSceneHandler() {
    // The frame pass stops first. The listener removals further down are skipped when no movie is
    // bound.
    movieFrameExecute = false;
    if (lucerny) lucerny->destroy();
    lucerny = nullptr;
    if (fazolek2) fazolek2->exitSceneHandler();
    fazolek2 = nullptr;
    if (hvezdaDrag) hvezdaDrag->disarm();
    if (!movie()) return;
    rClick("fazolek1.button", &Scene09Pomelin::fazolek1Handler);
    rOver("kralici.button", &Scene09Pomelin::kraliciOverHandler);
    rOver("jelen.button", &Scene09Pomelin::jelenOverHandler);
    // The story's sound and the sun's way home end with the entity's schedule.
    endScheduled();
}

}  // namespace verdigrove::level05::entities
