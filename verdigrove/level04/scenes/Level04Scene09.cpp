/*
 * Runs house 9's kitchen: a caged chicken (6), a cook, four diners, a sleeping eater (`jedlik`)
 * and the feather that sprinkles pepper. Entry sets up the house, rests every prop from the
 * house's record and creates the porter (`Scene09Nosic`). Each constructed frame steps the porter,
 * then the arrival, label and departure reactions, and steers the feather at most once a tick. The
 * enter-frame handler rewinds clips on their last frames and tests the falling pepper heaps
 * against the room. A tap on the cage starts a walk with a window for the take; a tap on the
 * pepper hands the feather to the mouse until the pepper wakes the eater or the player backs out.
 */
#include "verdigrove/level04/scenes/Level04Scene09.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Player.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenVars.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::scenes {

using core::MouseManager;
using platform::cat;

namespace {

constexpr double HOUSE09_CLIP_FADE = 0.2;
constexpr double HOUSE09_LONG_FADE = 0.5;
constexpr double HOUSE09_STEP_FADE = 0.7;
constexpr double HOUSE09_SHOUT_FADE = 0.3;
constexpr double HOUSE09_FLIGHT_FADE_WAKE = 2.0;
// Volume set on the cage's and the steps' channels right after their sounds start.
constexpr double HOUSE09_LOUD = 2.5;
// Loop counts handed to playSound for the sleeper's steps and for the cook's closing curses.
constexpr int HOUSE09_STEP_LOOPS = 1000;
constexpr int HOUSE09_CURSE_LOOPS = 2;

// The party's members in the room, and the four that cough together.
const char* const HOUSE09_PARTY[] = {"pirko", "vetev", "makovice", "lampion", "houba"};
// "lampionKaslani" leads: its frame decides when all four are rewound and whether they may start
// coughing again.
const char* const HOUSE09_COUGHS[] = {"lampionKaslani", "makoviceKaslani", "houbaKaslani", "vetevKaslani"};
// The take's clips, in the order they are played.
const char* const HOUSE09_TAKE[] = {"klecAnim",  "lampionAnim", "vetevAnim",
                                    "houbaAnim", "pirkoAnim",   "makoviceAnim"};

// A diner and the frame where his cough ends.
struct House09Rest {
    const char* clip;
    // The cough's last frame; enterFrameHandler rewinds the diner to 1 there, which peprCheck
    // reads as idle.
    int last;
};
const House09Rest HOUSE09_DINERS[] = {
    {"stravovnik01", 43}, {"stravovnik02", 27}, {"stravovnik03", 35}, {"stravovnik04", 29}};
// The last frames of the cook's curse, the party's cough and the caged chicken's cough.
constexpr int HOUSE09_COOK_END = 23;
constexpr int HOUSE09_COUGH_END = 17;
constexpr int HOUSE09_CAGE_COUGH_END = 12;

// Heaps are numbered from 1 to HEAPS, as in "peprSypani1".
std::string house09Heap(int index) {
    return cat("peprSypani", index);
}

}  // namespace

// ---- Rules of the feather ----

Level04Scene09::PirkoPoint Level04Scene09::pirkoStep(int ox, int oy, double mx, double my,
                                                     const std::function<bool(int, int)>& inside) {
    // The point eases 1/PIRKO_DIVISOR of the way toward the mouse, truncated toward zero: from x
    // 100 with the mouse at 180 it moves to 100 + 80/PIRKO_DIVISOR, cut to a whole number.
    const int nx = static_cast<int>(ox + (mx - ox) / PIRKO_DIVISOR);
    const int ny = static_cast<int>(oy + (my - oy) / PIRKO_DIVISOR);
    if (inside(nx, ny)) return {nx, ny};
    // Each axis alone from the old point, so the point slides along the edge.
    PirkoPoint p{ox, oy};
    // Each axis steps by the full distance to the mouse, capped at PIRKO_SLIDE, and is tested on
    // its own from the old point; an axis where the mouse is level does not move.
    if (mx > ox) {
        const int x = static_cast<int>(ox + std::min(mx - ox, PIRKO_SLIDE));
        if (inside(x, oy)) p.x = x;
    }
    if (mx < ox) {
        const int x = static_cast<int>(ox - std::min(ox - mx, PIRKO_SLIDE));
        if (inside(x, oy)) p.x = x;
    }
    if (my > oy) {
        const int y = static_cast<int>(oy + std::min(my - oy, PIRKO_SLIDE));
        if (inside(ox, y)) p.y = y;
    }
    if (my < oy) {
        const int y = static_cast<int>(oy - std::min(oy - my, PIRKO_SLIDE));
        if (inside(ox, y)) p.y = y;
    }
    // When neither axis passes, the point stays where it was.
    return p;
}

bool Level04Scene09::isShake(int dx, int dy, int lastVelX, int lastVelY, int sypeCounter) {
    // A shake needs four things at once: this step moved more than SHAKE_MOVE on some axis, it
    // differs from the last step by more than SHAKE_CHANGE on some axis, it reverses direction on
    // some axis, and the cool-down has run below zero. Example: a last step of dx +10 and a new
    // one of -10 is reversed and has changed by 20.
    const bool moved = std::abs(dy) > SHAKE_MOVE || std::abs(dx) > SHAKE_MOVE;
    const bool changed = std::abs(dy - lastVelY) > SHAKE_CHANGE || std::abs(dx - lastVelX) > SHAKE_CHANGE;
    const bool reversed = (dy < 0 && lastVelY > 0) || (dy > 0 && lastVelY < 0) || (dx < 0 && lastVelX > 0) ||
                          (dx > 0 && lastVelX < 0);
    return moved && sypeCounter < 0 && changed && reversed;
}

Level04Scene09::Level04Scene09() : HouseScene(HOUSE) {}

Level04Scene09::~Level04Scene09() = default;

bool Level04Scene09::chickenTaken() const {
    // Chicken 6 counts as taken once scene 1's `kure06` is Level04Model::GONE.
    return sceneRecord(1)["kure06"].toInt() == Level04Model::GONE;
}

// ---- Entry ----

void Level04Scene09::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    // A move to the next frame runs only the base's entry.
    if (moveToNextFrame) return;
    setUpHouse();
    disableMouse(clip<platform::Sprite>("foreground"));
    arriveHouse();
    // The props are rested before the porter is created.
    restProps();
    nosic = createEntity<entities::Scene09Nosic>();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene09::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene09::enterFrameHandler);
}

void Level04Scene09::restProps() {
    // Every clip starts stopped; the feather and the heaps stay hidden until the pepper game.
    clip("kuchar")->stop();
    for (const auto& diner : HOUSE09_DINERS)
        clip(diner.clip)->stop();
    clip<platform::DisplayObject>("pirkoPepr")->setVisible(false);
    for (int i = 1; i <= HEAPS; ++i) {
        auto heap = clip(house09Heap(i));
        heap->stop();
        heap->setVisible(false);
    }
    // The next drop uses heap 1, and a shake can count after a single frame.
    sypaniIndex = 0;
    pirkoSypeCounter = 0;
    if (chickenTaken()) clip<platform::DisplayObject>("klec.kure")->setVisible(false);
    auto cough = clip("klec.kaslani");
    cough->stop();
    cough->setVisible(false);
    auto misky = clip("miskyAnim");
    // `jedlik` of the house's record: 0, the eater still asleep and the bowls hidden; 1, the bowls
    // have fallen and rest at MISKY_REST with m1 and m2 hidden. Other values change neither.
    const int woken = sceneRecord(HOUSE)["jedlik"].toInt();
    if (woken == 0) {
        misky->setVisible(false);
        misky->stop();
    } else if (woken == 1) {
        clip<platform::DisplayObject>("jedlik.telo.m1")->setVisible(false);
        clip<platform::DisplayObject>("jedlik.telo.m2")->setVisible(false);
        misky->gotoAndStop(MISKY_REST);
    }
    // The pepper's door button is shown only during the game, from "peprStart".
    clip<platform::DisplayObject>("peprDvereButton")->setVisible(false);
}

// ---- Frames ----

void Level04Scene09::partyFrameHandler(platform::Event& event) {
    // The porter steps before the room's reactions on every pass.
    if (nosic) nosic->movieFrameExecutor();
    if (frameStep()) {
        // A label is tried only when the arrival reaction did not match, and the departure
        // reaction only when neither matched.
        if (!houseArrivalReaction() && !reactToLabel()) houseDepartureReaction();
    }
    if (isPirkoMoving) {
        // Once a tick: a heap's jump runs this pass again before the frame is over.
        const uint64_t tick = platform::Player::instance().frameCount();
        if (tick != steeredTick_) {
            steeredTick_ = tick;
            // The feather steers from the pass, not from the mouse's events, so it keeps easing
            // toward a resting mouse.
            pirkoMoveHandler();
        }
    }
    sceneFrameHandler(&event);
}

void Level04Scene09::backToIdle() {
    // Every ending, whether of the cage walk, the pepper's return or the wake, comes back to the
    // house's rest.
    standAt(houseLabel());
}

bool Level04Scene09::reactToLabel() {
    auto manager = sounds();
    if (atLabel("D09-kure01end")) {
        backToIdle();
    } else if (atLabel("kucharAnim1")) {
        // While the cook plays inside the movie, his own clip is hidden and his stirring fades
        // out; both come back at "kucharAnim1end".
        clip<platform::DisplayObject>("kuchar")->setVisible(false);
        manager->fadeTo(HOUSE09_CLIP_FADE, STIR_CHANNEL, 0);
    } else if (atLabel("kucharAnim1end")) {
        clip<platform::DisplayObject>("kuchar")->setVisible(true);
        manager->fadeTo(HOUSE09_CLIP_FADE, STIR_CHANNEL, 1);
    } else if (atLabel("kucharAnim2")) {
        clip<platform::DisplayObject>("kuchar")->setVisible(false);
        manager->fadeTo(HOUSE09_CLIP_FADE, STIR_CHANNEL, 0);
        manager->fadeTo(HOUSE09_CLIP_FADE, STEPS_CHANNEL, 0);
        manager->playSound("09nad_kotel", CAGE_CHANNEL, 0, 0);
        manager->setVolume(CAGE_CHANNEL, HOUSE09_LOUD);
        // The take's window opens.
        if (!chickenTaken()) aClick("kureButton", &Level04Scene09::kureTakeNowHandler);
    } else if (atLabel("peprStart")) {
        clip<platform::DisplayObject>("pirkoPepr")->setVisible(true);
        // The movie holds this frame for the whole game: the feather is steered from
        // partyFrameHandler until a back tap or the wake.
        movie().stop();
        initPirko();
        clip<platform::DisplayObject>("peprDvereButton")->setVisible(true);
        // Both the pepper button and the door button back out of the game.
        aClick("peprButton", &Level04Scene09::peprBackButtonHandler);
        aClick("peprDvereButton", &Level04Scene09::peprBackButtonHandler);
    } else if (atLabel("peprBackend")) {
        backToIdle();
    } else if (atLabel("jedlikSpi")) {
        auto jedlik = clip("jedlik");
        jedlik->setVisible(true);
        clip("jedlik.telo")->play();
        // The card is handed out whenever the movie plays through "jedlikSpi".
        awardCard("jedlik");
    } else if (atLabel("D09-peprend")) {
        backToIdle();
        clip<platform::DisplayObject>("kuchar")->setVisible(true);
        clip<platform::DisplayObject>("klec")->setVisible(true);
        if (chickenTaken()) clip<platform::DisplayObject>("klec.kure")->setVisible(false);
        manager->fadeTo(HOUSE09_LONG_FADE, STIR_CHANNEL, 1);
        // Cleared so a later pepper game can wake the eater again.
        jedlikTriggered = false;
    } else if (atLabel("takeKureStart")) {
        takeKureStart();
    } else if (atLabel("takeKureEnd")) {
        // The window closes.
        rClick("kureButton", &Level04Scene09::kureTakeNowHandler);
        // A tap still pending when the window closes is dropped.
        kureTakenProgress = false;
        manager->fadeTo(HOUSE09_LONG_FADE, SNORE_CHANNEL, 1);
    } else if (atLabel("miskyAnim")) {
        // A reference into the record, so setting it to 1 is kept: the bowls fall once, and later
        // entries rest them through restProps().
        auto& woken = sceneRecord(HOUSE)["jedlik"];
        if (woken.toInt() == 0) {
            auto misky = clip("miskyAnim");
            misky->setVisible(true);
            gap(misky, 1);
            clip<platform::DisplayObject>("jedlik.telo.m1")->setVisible(false);
            clip<platform::DisplayObject>("jedlik.telo.m2")->setVisible(false);
            woken = 1;
            manager->playSound("09spadne_slanka", CYMBAL_CHANNEL, 0, 0);
        }
    } else if (atLabel("krokySound")) {
        // The sleeper's steps loop on STEPS_CHANNEL until "kucharAnim2" fades it or "kotel2Sound"
        // replaces it.
        manager->playSound("09spac_jde", STEPS_CHANNEL, HOUSE09_STEP_LOOPS, 0);
    } else if (atLabel("kotel2Sound")) {
        manager->playSound("09nad_kotlem", STEPS_CHANNEL, 0, 0);
        manager->setVolume(STEPS_CHANNEL, HOUSE09_LOUD);
    } else if (atLabel("krikSound")) {
        manager->playSound("09nadavani_kratke", SHOUT_CHANNEL, 0, 0);
    } else if (atLabel("prekvapeniSound")) {
        manager->playSound("09prekvapeni_z_kuchare", FLIGHT_CHANNEL, 0, 0);
    } else if (atLabel("utekSound")) {
        manager->playSound("09zahani", SHOUT_CHANNEL, 0, 0);
        manager->playSound("09utek_kroky", HEAP_CHANNEL, 0, 0);
        manager->playSound("09utek_volani", COUGH_CHANNEL, 0, 0);
    } else if (atLabel("padaSound")) {
        manager->playSound("09spac_spadne", STEPS_CHANNEL, 0, 0);
        manager->fadeTo(HOUSE09_CLIP_FADE, HEAP_CHANNEL, 0);
        manager->fadeTo(HOUSE09_STEP_FADE, COUGH_CHANNEL, 0);
    } else if (atLabel("nadavaniKonecSound")) {
        manager->playSound("09nadavani_kuchare", SHOUT_CHANNEL, HOUSE09_CURSE_LOOPS, 0);
    } else if (atLabel("nadavaniKonecSoundEnd")) {
        manager->fadeOutMusic(HOUSE09_SHOUT_FADE, SHOUT_CHANNEL, true);
    } else {
        // Any other label is left to the departure reaction.
        return false;
    }
    return true;
}

void Level04Scene09::enterFrameHandler(platform::Event&) {
    // Counts the shake cool-down down once a frame; dropHeap() sets it back to SHAKE_COOL_DOWN, so
    // a new heap needs SHAKE_COOL_DOWN + 1 frames.
    --pirkoSypeCounter;
    for (int i = 1; i <= HEAPS; ++i) {
        auto heap = findClip(house09Heap(i));
        if (!heap) continue;
        const int frame = heap->currentFrame();
        // A heap is tested against the room only on its active frames; at HEAP_END it is rewound
        // and hidden until it is reused.
        if (frame >= HEAP_FIRST_ACTIVE && frame <= HEAP_LAST_ACTIVE) {
            peprCheck(i);
        } else if (frame == HEAP_END) {
            heap->gotoAndStop(1);
            heap->setVisible(false);
        }
    }
    for (const auto& diner : HOUSE09_DINERS) {
        auto clip = findClip(diner.clip);
        if (clip && clip->currentFrame() == diner.last) clip->gotoAndStop(1);
    }
    if (auto cook = findClip("kuchar"); cook && cook->currentFrame() == HOUSE09_COOK_END)
        cook->gotoAndStop(1);
    if (auto misky = findClip("miskyAnim"); misky && misky->currentFrame() == MISKY_REST) misky->stop();
    if (auto body = findClip("jedlik.telo"); body && body->currentFrame() == SNORE_FRAME)
        sounds()->playSound("09chrapani", SNORE_CHANNEL, 0, 0);
    // When the leading cough ends, all four members are rewound together.
    if (auto cough = findClip("lampionKaslani"); cough && cough->currentFrame() == HOUSE09_COUGH_END) {
        for (const char* name : HOUSE09_COUGHS)
            if (auto member = findClip(name)) member->gotoAndStop(1);
    }
    if (auto cough = findClip("klec.kaslani"); cough && cough->currentFrame() == HOUSE09_CAGE_COUGH_END) {
        cough->gotoAndStop(1);
        cough->setVisible(false);
        // The chicken, hidden while it coughed, shows again.
        if (auto chicken = findClip<platform::DisplayObject>("klec.kure")) chicken->setVisible(true);
    }
}

// ---- The rest ----

void Level04Scene09::fEnter() {
    // Stopped before the base hands control to the party, so the room holds its rest.
    movie().stop();
    HouseScene::fEnter();
    // The members do not take the mouse, so the taps reach the cage and the pepper.
    for (const char* member : HOUSE09_PARTY)
        disableMouse(clip<platform::Sprite>(member));
    if (!chickenTaken()) aClick("kureButton", &Level04Scene09::kureButtonHandler);
    aClick("peprButton", &Level04Scene09::peprButtonHandler);
}

void Level04Scene09::dvereButtonHandler() {
    // Both taps go, so nothing can start during the walk out.
    rClick("kureButton", &Level04Scene09::kureButtonHandler);
    rClick("peprButton", &Level04Scene09::peprButtonHandler);
    leaveHouse();
}

void Level04Scene09::kureButtonHandler() {
    // Both taps are dropped and the door shut: the walk "D09-kure01" runs until its end returns to
    // the rest.
    rClick("kureButton", &Level04Scene09::kureButtonHandler);
    rClick("peprButton", &Level04Scene09::peprButtonHandler);
    disallowDvere();
    gotoF("D09-kure01");
    sounds()->playSound("09pokus_kure", CAGE_CHANNEL, 0, 0);
}

// ---- The take ----

void Level04Scene09::kureTakeNowHandler() {
    rClick("kureButton", &Level04Scene09::kureTakeNowHandler);
    // A tap from "takeKureStart" on takes at once; an earlier one is only remembered and is taken
    // when that label comes.
    if (currentFrame() >= labelFrame("takeKureStart")) {
        kureTakeHandler();
    } else {
        kureTakenProgress = true;
    }
}

void Level04Scene09::takeKureStart() {
    // The take's clips hold still until the take, and a tap remembered from before then is taken
    // now.
    if (chickenTaken()) clip<platform::DisplayObject>("klecAnim.kure")->setVisible(false);
    clip<platform::DisplayObject>("klec")->setVisible(false);
    for (const char* name : HOUSE09_TAKE)
        clip(name)->stop();
    if (kureTakenProgress) kureTakeHandler();
}

void Level04Scene09::kureTakeHandler() {
    for (const char* name : HOUSE09_TAKE)
        clip(name)->play();
    // Marked gone before the delayed calls, so the take is already recorded if the house is left
    // before they run.
    sceneRecord(1)["kure06"] = Level04Model::GONE;
    // The house's own delayed calls: leaving the house ends them.
    delayedCall(COUNTER_DELAY, &Level04Scene09::kureCounterHandler);
    delayedCall(CHEER_FRAMES, &Level04Scene09::cheerHandler, true);
    sounds()->playSound("09ziskani_kurete", CAGE_CHANNEL, 0, 0);
}

void Level04Scene09::kureCounterHandler() {
    levelAs<Level04>()->animateObjectives("kure", 25, 2);
}

void Level04Scene09::cheerHandler() {
    sounds()->playSound("juchu", Level04SoundManager::CHEER_CHANNEL, 0, 0);
}

// ---- The pepper feather ----

void Level04Scene09::peprButtonHandler() {
    rClick("peprButton", &Level04Scene09::peprButtonHandler);
    rClick("kureButton", &Level04Scene09::kureButtonHandler);
    disallowDvere();
    // Lets peprCheck test the heaps.
    pirkoSype = true;
    gotoF("D09-pepr");
    // The flight sound loops on FLIGHT_CHANNEL until the wake or the back tap fades it out.
    sounds()->fadeInSound(HOUSE09_LONG_FADE, "09litani", FLIGHT_CHANNEL, Level04SoundManager::ENDLESS, false,
                          1);
}

void Level04Scene09::initPirko() {
    for (const char* name : HOUSE09_COUGHS)
        clip(name)->stop();
    auto feather = clip<platform::DisplayObject>("pirkoPepr");
    // The steering point sits PIRKO_OFFSET to the right of the clip; pirkoMoveHandler subtracts it
    // again when placing the clip.
    pirkoPeprX = static_cast<int>(feather->x() + PIRKO_OFFSET);
    pirkoPeprY = static_cast<int>(feather->y());
    isPirkoMoving = true;
}

void Level04Scene09::pirkoMoveHandler() {
    auto feather = clip<platform::DisplayObject>("pirkoPepr");
    // The feather may only move within the `allowPirko` area.
    auto area = findChild("allowPirko");
    const int ox = pirkoPeprX;
    const int oy = pirkoPeprY;
    const auto next = pirkoStep(ox, oy, MouseManager::mMouseX, MouseManager::mMouseY, [&area](int x, int y) {
        return MouseManager::hitTestPoint2(area, x, y, true, true);
    });
    pirkoPeprX = next.x;
    pirkoPeprY = next.y;
    // The step actually taken after the area's rules; it is compared with the last step, then
    // stored as the last step.
    const int dx = pirkoPeprX - ox;
    const int dy = pirkoPeprY - oy;
    // The heap falls from where the clip stood before this step's move.
    if (isShake(dx, dy, lastVelX, lastVelY, pirkoSypeCounter)) dropHeap(feather->x(), feather->y());
    lastVelY = dy;
    lastVelX = dx;
    feather->setX(pirkoPeprX - PIRKO_OFFSET);
    feather->setY(pirkoPeprY);
}

void Level04Scene09::dropHeap(double x, double y) {
    pirkoSypeCounter = SHAKE_COOL_DOWN;
    // The heaps are used in turn: the drop after heap HEAPS reuses heap 1, restarting it from the
    // feather even if it is still falling.
    if (++sypaniIndex > HEAPS) sypaniIndex = 1;
    auto heap = clip(house09Heap(sypaniIndex));
    heap->setX(x);
    heap->setY(y);
    heap->setVisible(true);
    heap->gotoAndPlay(1);
    // Falls to HEAP_FLOOR over HEAP_FALL while its clip plays.
    tweenTo(heap, HEAP_FALL, platform::TweenVars().y(HEAP_FLOOR));
    sounds()->playSound("09sypani_pepre", HEAP_CHANNEL, 0, 0);
    pellvar::utils::Console::getInstance()->write(heap->y());
}

void Level04Scene09::peprCheck(int peprIndex) {
    pellvar::utils::Console::getInstance()->write(cat("peprCheck peprIndex:", peprIndex));
    // Once the eater has been triggered, or after a back tap, heaps are no longer tested.
    if (jedlikTriggered || !pirkoSype) return;
    auto heap = clip(house09Heap(peprIndex));
    const auto touches = [&heap](const std::shared_ptr<platform::DisplayObject>& target) {
        return target && heap->hitTestObject(*target);
    };
    auto manager = sounds();
    for (const auto& diner : HOUSE09_DINERS) {
        auto clip = findClip(diner.clip);
        // Only an idle diner, on frame 1, starts coughing, so a heap resting over a coughing diner
        // does not restart him.
        if (clip && touches(clip) && clip->currentFrame() == 1) {
            clip->play();
            manager->playSound("09kaslani", COUGH_CHANNEL, 0, 0);
        }
    }
    if (auto cook = findClip("kuchar"); cook && touches(cook) && cook->currentFrame() == 1) {
        cook->play();
        manager->playSound("09nadavani_kratke", CURSE_CHANNEL, 0, 0);
    }
    if (auto party = findChild("hitKaslani"); party && touches(party)) {
        std::shared_ptr<platform::MovieClip> coughs[std::size(HOUSE09_COUGHS)];
        bool all = true;
        for (size_t i = 0; i < std::size(HOUSE09_COUGHS); ++i)
            all = (coughs[i] = findClip(HOUSE09_COUGHS[i])) != nullptr && all;
        if (all && coughs[0]->currentFrame() == 1) {
            for (const auto& cough : coughs)
                cough->gotoAndPlay(2);
            manager->playSound("09kaslani", COUGH_CHANNEL, 0, 0);
        }
    }
    auto chicken = findChild("klec.kure");
    // Only a chicken still in the cage coughs; it is hidden while the cage's cough plays.
    if (chicken && !chickenTaken() && touches(chicken)) {
        auto cough = findClip("klec.kaslani");
        if (cough && cough->currentFrame() == 1) {
            cough->gotoAndPlay(2);
            cough->setVisible(true);
            chicken->setVisible(false);
            manager->playSound("09kaslani", COUGH_CHANNEL, 0, 0);
        }
    }
    // A null `jedlik.hit` does not touch. The wake happens once: the back taps are removed so the
    // player cannot back out while the wake is waiting.
    if (findChild("jedlik") && touches(findChild("jedlik.hit")) && !jedlikTriggered) {
        jedlikTriggered = true;
        rClick("peprButton", &Level04Scene09::peprBackButtonHandler);
        rClick("peprDvereButton", &Level04Scene09::peprBackButtonHandler);
        // The house's own delayed call: leaving the house ends it.
        delayedCall(WAKE_DELAY, &Level04Scene09::wakeJedlik);
    }
}

void Level04Scene09::wakeJedlik() {
    gotoF("peprJedlik");
    clip<platform::DisplayObject>("jedlik")->setVisible(false);
    clip("jedlik.telo")->gotoAndStop(1);
    clip<platform::DisplayObject>("miskyAnim")->setVisible(true);
    // The steering stops and the feather flies home over PIRKO_WAKE_FRAMES frames; only afterwards
    // is it hidden and the flight sound faded out.
    isPirkoMoving = false;
    tweenTo(clip<platform::DisplayObject>("pirkoPepr"), PIRKO_WAKE_FRAMES,
            platform::TweenVars()
                .x(PIRKO_HOME_X)
                .y(PIRKO_HOME_Y)
                .useFrames(true)
                .onComplete(platform::callback(this, &Level04Scene09::pirkoHomeAfterWake)));
    auto manager = sounds();
    manager->playSound("09spac_se_probudi", WAKE_CHANNEL, 0, 0);
    manager->playSound("09spac_se_probudi_cinel", CYMBAL_CHANNEL, 0, 0);
}

void Level04Scene09::pirkoHomeAfterWake() {
    clip<platform::DisplayObject>("pirkoPepr")->setVisible(false);
    sounds()->fadeOutMusic(HOUSE09_FLIGHT_FADE_WAKE, FLIGHT_CHANNEL, true);
}

void Level04Scene09::peprBackButtonHandler() {
    rClick("peprButton", &Level04Scene09::peprBackButtonHandler);
    rClick("peprDvereButton", &Level04Scene09::peprBackButtonHandler);
    // The heap tests and the steering stop at once, while the feather is tweened home.
    pirkoSype = false;
    isPirkoMoving = false;
    allowMenu(true);
    tweenTo(clip<platform::DisplayObject>("pirkoPepr"), PIRKO_BACK_TIME,
            platform::TweenVars()
                .x(PIRKO_HOME_X)
                .y(PIRKO_HOME_Y)
                .onComplete(platform::callback(this, &Level04Scene09::pirkoHomeAfterGame)));
}

void Level04Scene09::pirkoHomeAfterGame() {
    clip<platform::DisplayObject>("pirkoPepr")->setVisible(false);
    // The return walk "peprBack" ends at "peprBackend", which stands the party at the rest again.
    gotoF("peprBack");
    sounds()->fadeOutMusic(PIRKO_BACK_TIME, FLIGHT_CHANNEL, true);
}

// ---- Leaving ----

void Level04Scene09::removeListeners() {
    Level04SceneBase::removeListeners();
    // Every tap that may still be armed is removed, including the pepper button's two handlers and
    // the take's handler.
    rClick("kureButton", &Level04Scene09::kureButtonHandler);
    rClick("peprButton", &Level04Scene09::peprButtonHandler);
    rClick("peprButton", &Level04Scene09::peprBackButtonHandler);
    rClick("peprDvereButton", &Level04Scene09::peprBackButtonHandler);
    rClick("kureButton", &Level04Scene09::kureTakeNowHandler);
    // The porter leaves the scene and is dropped, so partyFrameHandler skips it.
    if (nosic) {
        nosic->exitSceneHandler();
        nosic = nullptr;
    }
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
