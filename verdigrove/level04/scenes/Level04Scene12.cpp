/*
 * Runs house 12's room: a frame handler reacts to timeline labels, plays the footstep sounds and
 * watches the wardrobe clip. Tap, drag and release handlers change the house records, and the next
 * entry rebuilds the room from them alone. Those records are the wardrobe's `skrin` flag, the
 * jar's `banka` and, in record 1, the chicken's `kure02`. The jar has two clips: `skrin.b` rests
 * in the wardrobe and takes the touch, while `skrin.banka` shows and turns only while the finger
 * holds it. `leaving_` keeps late callbacks from arming anything once the door was tapped.
 */
#include "verdigrove/level04/scenes/Level04Scene12.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::scenes {

using core::MouseManager;

namespace {

// The wardrobe is drawn larger than its own space: the finger's way shrinks by this into it.
constexpr double SCENE12_FINGER_TO_JAR = 0.64935;
// Added after the scaled finger position and the grab offset, see `jarPosition`.
constexpr double SCENE12_JAR_ADD_X = 90;
constexpr double SCENE12_JAR_ADD_Y = 120;
// The drop target's centre in the wardrobe's space: `isDrop` accepts a jar within 60 of it on each
// axis, so x in (-5, 115) and y in (-165, -45), a square and not a circle.
constexpr double SCENE12_TARGET_X = 55;
constexpr double SCENE12_TARGET_Y = -105;
constexpr double SCENE12_TARGET_REACH = 60;
// A release less than 3 from the touch on both axes counts as a tap, not a drag.
constexpr double SCENE12_TAP_TOLERANCE = 3;
// The jar turns by its distance from this point of the wardrobe's space, held within 1 … 104.
constexpr double SCENE12_TURN_X = 60;
constexpr double SCENE12_TURN_Y = -70;
constexpr int SCENE12_TURN_MIN = 1;
constexpr int SCENE12_TURN_MAX = 104;
constexpr double SCENE12_DEGREES_PER_UNIT = 0.74;
// Release distances under which the glide home takes 0.2 or 0.4 seconds, see `glideTime`.
constexpr double SCENE12_SHORT_GLIDE = 40;
constexpr double SCENE12_MIDDLE_GLIDE = 80;
// Seconds for the fades of the looping channels when a shout or the take starts.
constexpr double SCENE12_FADE = 0.2;
// Indexed like `STEP_FRAMES`: the sound at index i plays when `kureStani` shows frame
// STEP_FRAMES[i].
const char* const SCENE12_STEP_SOUNDS[] = {"12preslapavani_kurete2", "12preslapavani_kurete3",
                                           "12preslapavani_kurete4"};

// Reaching any of these labels sends the party to the square.
const char* const SCENE12_ENDS[] = {"D12-kure-sebraniend", "D12-odchodBend", "D12-kastan-krikend",
                                    "D12-kure-krikend"};

}  // namespace

// ---- Rules of the jar ----

bool Level04Scene12::isDrop(double x, double y) {
    // Both bounds are strict: a jar at exactly x = 115 or y = -45 misses.
    return std::abs(x - SCENE12_TARGET_X) < SCENE12_TARGET_REACH &&
           std::abs(y - SCENE12_TARGET_Y) < SCENE12_TARGET_REACH;
}

bool Level04Scene12::isTap(double dx, double dy) {
    return std::abs(dy) < SCENE12_TAP_TOLERANCE && std::abs(dx) < SCENE12_TAP_TOLERANCE;
}

// Each test needs both axes under the bound. For dx 50 and dy 10 the 40 test fails but the 80 one
// passes, giving 0.4; either axis at 80 or more gives 0.7.
double Level04Scene12::glideTime(double dx, double dy) {
    if (std::abs(dy) < SCENE12_SHORT_GLIDE && std::abs(dx) < SCENE12_SHORT_GLIDE) return 0.2;
    if (std::abs(dy) < SCENE12_MIDDLE_GLIDE && std::abs(dx) < SCENE12_MIDDLE_GLIDE) return 0.4;
    return 0.7;
}

// Scales the finger, then adds the grab offset and the fixed shift. Finger (100, 200) with offset
// (-10, -20) gives (64.935 - 10 + 90, 129.87 - 20 + 120) = (144.935, 229.87).
platform::Point Level04Scene12::jarPosition(platform::Point finger, platform::Point offset) {
    return {finger.x * SCENE12_FINGER_TO_JAR + offset.x + SCENE12_JAR_ADD_X,
            finger.y * SCENE12_FINGER_TO_JAR + offset.y + SCENE12_JAR_ADD_Y};
}

// Each axis distance is truncated to an int before squaring, and the root is truncated again
// before the clamp. At (100, -40): dx 40 and dy 30 give a distance of 50 and a turn of 37 degrees.
// The clamp keeps every turn between 0.74 and 76.96 degrees.
double Level04Scene12::jarRotation(double x, double y) {
    const int dx = static_cast<int>(std::abs(x - SCENE12_TURN_X));
    const int dy = static_cast<int>(std::abs(y - SCENE12_TURN_Y));
    const int d = std::clamp(static_cast<int>(std::sqrt(double(dx * dx + dy * dy))), SCENE12_TURN_MIN,
                             SCENE12_TURN_MAX);
    return d * SCENE12_DEGREES_PER_UNIT;
}

Level04Scene12::Level04Scene12() : HouseScene(HOUSE) {}

Level04Scene12::~Level04Scene12() = default;

// Any non-zero `banka` counts, so HELD and every other non-zero value mean the jar has left the
// wardrobe.
bool Level04Scene12::jarTaken() const {
    return sceneRecord(HOUSE)["banka"].toInt() != 0;
}

// Only GONE in record 1's `kure02` counts; other values leave the chicken in the room.
bool Level04Scene12::chickenTaken() const {
    return sceneRecord(1)["kure02"].toInt() == Level04Model::GONE;
}

std::string Level04Scene12::arrivalLabel() const {
    return jarTaken() ? "D12-prichodB" : "D12-prichod";
}

// A party resting at "D12B" after the jar sequence walks out by its own label.
std::string Level04Scene12::departureLabel() const {
    return standsAt("D12B") ? "D12-odchodB" : "D12-odchod";
}

// ---- Entry ----

void Level04Scene12::enterSceneHandler(bool moveToNextFrame) {
    // A call that only moves on a frame stops after the base handler; the room is set up only on a
    // real entry.
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    setUpHouse();
    auto sleeper = clip("kureSpanek");
    // The sleeping chicken shows only between the jar sequence and the take, and only then does
    // its endless breath run on the chicken channel.
    if (chickenTaken() || !jarTaken()) {
        sleeper->setVisible(false);
        sleeper->stop();
    } else {
        sounds()->playSound("12kure_spi", CHICKEN_CHANNEL, Level04SoundManager::ENDLESS, 0);
    }
    setUpSkrin();
    // Coming back from this same house with the jar taken resumes at the rest frame "D12B" without
    // the walk in; every other entry plays the arrival.
    if (sceneRecord()["previousSceneId"].toInt() == HOUSE && jarTaken()) {
        movie().gotoAndStop(labelFrame("D12B"));
    } else {
        arriveHouse();
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene12::partyFrameHandler);
}

// Sets the wardrobe and its two jar clips from the saved `skrin` flag. With 0 it stays shut and
// only the open tap is armed. Any other value shows it open with the close taps and, while the jar
// is still there, the jar's touch.
void Level04Scene12::setUpSkrin() {
    auto skrin = clip("skrin");
    auto b = clip<platform::DisplayObject>("skrin.b");
    auto banka = clip<platform::DisplayObject>("skrin.banka");
    if (jarTaken()) {
        b->setVisible(false);
        banka->setVisible(false);
    }
    if (sceneRecord(HOUSE)["skrin"].toInt() == 0) {
        skrin->stop();
        // In a shut wardrobe `b` still shows an untaken jar; the drag clip `banka` stays hidden at
        // rest in every branch.
        b->setVisible(!jarTaken());
        banka->setVisible(false);
        aClick("skrin.openButton", &Level04Scene12::openButtonHandler);
    } else {
        skrin->gotoAndStop(SKRIN_OPEN);
        if (auto open = findClip<platform::DisplayObject>("skrin.openButton")) open->setVisible(false);
        b->setVisible(true);
        banka->setVisible(false);
        armCloseButtons();
        if (jarTaken()) {
            b->setVisible(false);
            banka->setVisible(false);
        } else {
            aDown("skrin.b", &Level04Scene12::bankaDownHandler);
        }
    }
}

// ---- Frames ----

void Level04Scene12::partyFrameHandler(platform::Event& event) {
    // `frameStep` gates the label reactions. They are tried as arrival, label, then departure, and
    // the first that matches stops the rest.
    if (frameStep()) {
        if (!houseArrivalReaction() && !reactToLabel()) houseDepartureReaction();
    }
    // Footsteps and the wardrobe watch run on every pass, not only on frame steps.
    stepSounds();
    // Set by the open and close taps, cleared by `watchSkrin` once the clip reaches its end frame.
    if (addSkrinListener) watchSkrin();
    sceneFrameHandler(&event);
}

// Returns true when the current label had a reaction, so `partyFrameHandler` skips the departure
// check.
bool Level04Scene12::reactToLabel() {
    auto manager = sounds();
    // The rest frame after the jar sequence: arm the room, then stop re-checking the same frame.
    if (atLabel("D12B")) {
        fEnter();
        frameCheck = false;
    } else if (atLabel("D12-prichodBend")) {
        standAt("D12B");
    } else if (atLabel("bodyBanka")) {
        // The party picks up the jar here, so the record marks it held before the sequence ends.
        sceneRecord(HOUSE)["banka"] = Level04Model::HELD;
        levelAs()->animateObjectives("banka in", 25, 62);
    } else if (atLabel("D12-odsaniend")) {
        auto sleeper = clip("kureSpanek");
        sleeper->setVisible(true);
        sleeper->play();
        armCloseButtons();
        standAt("D12B");
        awardCard("spac");
        manager->playSound("12kure_spi", CHICKEN_CHANNEL, Level04SoundManager::ENDLESS, 0);
    } else if (atLabel("krikRadost")) {
        manager->playSound("12zlobi_perina", SHOUT_CHANNEL, 0, 0);
        manager->fadeOutMusic(SCENE12_FADE, DUVET_CHANNEL, true);
    } else if (std::any_of(std::begin(SCENE12_ENDS), std::end(SCENE12_ENDS),
                           [this](const char* label) { return atLabel(label); })) {
        levelAs()->changeScene(SQUARE, HOUSE);
    } else {
        return false;
    }
    return true;
}

// Without a `kureStani` clip no footsteps play.
void Level04Scene12::stepSounds() {
    auto stani = findClip("kureStani");
    if (!stani) return;
    const int frame = stani->currentFrame();
    // Once per frame shown, also when a jump runs this pass twice.
    if (frame == kureStaniFrame_) return;
    kureStaniFrame_ = frame;
    // Frame 123, for example, matches index 1 and plays the second step sound.
    for (size_t i = 0; i < std::size(STEP_FRAMES); ++i)
        if (frame == STEP_FRAMES[i]) sounds()->playSound(SCENE12_STEP_SOUNDS[i], CHICKEN_CHANNEL, 0, 0);
}

// ---- The rest ----

void Level04Scene12::fEnter() {
    // Before the jar sequence the chicken and duvet taps start shouts. Afterwards the chicken tap
    // takes the sleeping chicken, unless it is already gone.
    HouseScene::fEnter();
    if (!jarTaken()) {
        aClick("kureButton", &Level04Scene12::kureButtonHandler);
        aClick("perinaButton", &Level04Scene12::perinaButtonHandler);
        return;
    }
    auto sleeper = clip("kureSpanek");
    if (chickenTaken()) {
        sleeper->setVisible(false);
        sleeper->stop();
        return;
    }
    aClick("kureButton", &Level04Scene12::kureTakeButtonHandler);
    sleeper->setVisible(true);
    sleeper->play();
    // The loop on the sleep channel starts only when `newArrival` holds.
    if (newArrival()) sounds()->playSound("12spi_kure", SLEEP_CHANNEL, Level04SoundManager::ENDLESS, 0);
}

// Re-arms the door, chicken and duvet taps after a jar release that missed the target.
void Level04Scene12::armRoomTaps() {
    aClick(houseValues().door, platform::callback(this, &Level04Scene12::dvereButtonHandler));
    aClick("kureButton", &Level04Scene12::kureButtonHandler);
    aClick("perinaButton", &Level04Scene12::perinaButtonHandler);
}

// ---- The shouts ----

void Level04Scene12::kureButtonHandler() {
    shout("D12-kure-krik", "12zlobi_kure", false);
}

void Level04Scene12::perinaButtonHandler() {
    shout("D12-kastan-krik", "12zlobi_perina", true);
}

// Disarms the room's taps and the jar drag before the shout runs, so nothing can start a second
// sequence. `hideTaps` goes only to the door, chicken and duvet removals, never to the wardrobe's.
void Level04Scene12::shout(const std::string& label, const std::string& sound, bool hideTaps) {
    rClick(houseValues().door, platform::Callback{}, hideTaps);
    rClick("kureButton", platform::Callback{}, hideTaps);
    rClick("perinaButton", platform::Callback{}, hideTaps);
    rClick("skrin.openButton", platform::Callback{}, false);
    rClick("skrin.closeButton1", platform::Callback{}, false);
    rClick("skrin.closeButton2", platform::Callback{}, false);
    removeJarDrag();
    levelAs()->blockButtons();
    movie().gotoAndPlay(labelFrame(label));
    sounds()->playSound(sound, SHOUT_CHANNEL, 0, 0);
    sounds()->fadeOutMusic(SCENE12_FADE, DUVET_CHANNEL, true);
}

// ---- The take ----

void Level04Scene12::kureTakeButtonHandler() {
    // The chicken is marked gone at once, before the take plays, so the record is set before the
    // delay starts.
    rClick(houseValues().door, platform::Callback{}, true);
    rClick("kureButton", platform::Callback{}, true);
    rClick("perinaButton", platform::Callback{}, true);
    sceneRecord(1)["kure02"] = Level04Model::GONE;
    levelAs()->animateObjectives("kure", 25, 75);
    levelAs()->blockButtons();
    // The scene's own delayed call: it ends with the scene.
    delayedCall(TAKE_DELAY, &Level04Scene12::startTake);
}

// Runs `TAKE_DELAY` seconds after the tap: hides the sleeper, plays the take and fades both of the
// sleeping chicken's loops.
void Level04Scene12::startTake() {
    auto sleeper = clip("kureSpanek");
    sleeper->setVisible(false);
    sleeper->stop();
    movie().gotoAndPlay(labelFrame("D12-kure-sebrani"));
    auto manager = sounds();
    manager->playSound("12klik_na_kure", SHOUT_CHANNEL, 0, 0);
    manager->fadeOutMusic(SCENE12_FADE, SLEEP_CHANNEL, true);
    manager->fadeOutMusic(SCENE12_FADE, CHICKEN_CHANNEL, true);
}

// ---- The wardrobe ----

void Level04Scene12::armCloseButtons() {
    aClick("skrin.closeButton1", &Level04Scene12::closeButtonHandler);
    aClick("skrin.closeButton2", &Level04Scene12::closeButtonHandler);
}

// The clip plays on from here; `watchSkrin` stops it at `SKRIN_OPEN` and arms the open wardrobe.
void Level04Scene12::openButtonHandler() {
    rClick("skrin.openButton", platform::Callback{}, false);
    addSkrinListener = true;
    clip("skrin")->play();
    sounds()->playSound("12vrznuti_skrine", WARDROBE_CHANNEL, 0, 0);
}

// Closing also drops the jar's touch and a pending release, so no jar can be grabbed in a wardrobe
// that is shutting.
void Level04Scene12::closeButtonHandler() {
    rClick("skrin.closeButton1", platform::Callback{}, false);
    rClick("skrin.closeButton2", platform::Callback{}, false);
    rDown("skrin.b");
    MouseManager::instance()->rEnd(platform::callback(this, &Level04Scene12::bankaUpHandler));
    addSkrinListener = true;
    clip("skrin")->gotoAndPlay(SKRIN_CLOSING);
    sounds()->playSound("12vrznuti_skrine", WARDROBE_CHANNEL, 0, 0);
}

// Polled while `addSkrinListener` is set. At `SKRIN_OPEN` (10) it stops the clip, saves 1 and arms
// the jar and close taps. At `SKRIN_CLOSED_END` (16) it rewinds to `SKRIN_CLOSED` (1), saves 0 and
// re-arms the open tap.
void Level04Scene12::watchSkrin() {
    auto skrin = clip("skrin");
    if (skrin->currentFrame() == SKRIN_OPEN) {
        addSkrinListener = false;
        skrin->stop();
        sceneRecord(HOUSE)["skrin"] = 1;
        if (auto open = findClip<platform::DisplayObject>("skrin.openButton")) open->setVisible(false);
        if (jarTaken()) {
            clip<platform::DisplayObject>("skrin.b")->setVisible(false);
            clip<platform::DisplayObject>("skrin.banka")->setVisible(false);
        }
        // The party on its way out takes no wardrobe taps.
        if (leaving_) return;
        if (!jarTaken()) aDown("skrin.b", &Level04Scene12::bankaDownHandler);
        armCloseButtons();
    } else if (skrin->currentFrame() == SKRIN_CLOSED_END) {
        addSkrinListener = false;
        skrin->gotoAndStop(SKRIN_CLOSED);
        sceneRecord(HOUSE)["skrin"] = 0;
        if (auto open = findClip<platform::DisplayObject>("skrin.openButton")) open->setVisible(true);
        if (!leaving_) aClick("skrin.openButton", &Level04Scene12::openButtonHandler);
    }
}

// ---- The jar ----

void Level04Scene12::removeJarDrag() {
    // Removes the jar's touch, move and release handlers; called before arming and when the drag
    // must end.
    rDown("skrin.b");
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Level04Scene12::bankaMoveHandler));
    mouse->rEnd(platform::callback(this, &Level04Scene12::bankaUpHandler));
}

// Grabbing the jar disarms the room and wardrobe taps and cuts any glide home still running. It
// then swaps the resting clip for the drag clip.
void Level04Scene12::bankaDownHandler() {
    rClick(houseValues().door, platform::Callback{}, true);
    rClick("kureButton", platform::Callback{}, true);
    rClick("perinaButton", platform::Callback{}, true);
    rClick("skrin.closeButton1", platform::Callback{}, false);
    rClick("skrin.closeButton2", platform::Callback{}, false);
    auto banka = clip<platform::DisplayObject>("skrin.banka");
    auto b = clip<platform::DisplayObject>("skrin.b");
    platform::TweenMax::killTweensOf(banka);
    platform::TweenMax::killTweensOf(b);
    b->setVisible(false);
    banka->setVisible(true);
    // Removing first keeps a repeated grab from adding the move and release handlers twice.
    removeJarDrag();
    auto mouse = MouseManager::instance();
    mouse->aMove(platform::callback(this, &Level04Scene12::bankaMoveHandler));
    mouse->aEnd(platform::callback(this, &Level04Scene12::bankaUpHandler));
    // The touch point feeds the tap and glide choices in `checkBanka`; the offset feeds
    // `jarPosition`.
    startDragPoint = {MouseManager::mMouseX, MouseManager::mMouseY};
    startDragOffset = {banka->x() - MouseManager::mMouseX, banka->y() - MouseManager::mMouseY};
    // Travel buttons stay off for the whole drag and come back in `checkBanka`.
    setTravelButtonsAllowed(false);
}

void Level04Scene12::bankaMoveHandler() {
    auto banka = clip<platform::DisplayObject>("skrin.banka");
    auto b = clip<platform::DisplayObject>("skrin.b");
    // Both clips follow the finger so the resting clip lies where the jar was let go; only the
    // drag clip turns.
    const auto at = jarPosition({MouseManager::mMouseX, MouseManager::mMouseY}, startDragOffset);
    banka->setX(at.x);
    banka->setY(at.y);
    b->setX(at.x);
    b->setY(at.y);
    banka->setRotation(jarRotation(at.x, at.y));
}

void Level04Scene12::bankaUpHandler() {
    checkBanka();
}

// Decides the release by where the jar lies and how far the finger moved. On the target the jar
// sequence starts, a near-still finger snaps the jar back, and any other release glides it home.
void Level04Scene12::checkBanka() {
    // Travel comes back first and is turned off again only for a drop on the target.
    setTravelButtonsAllowed(true);
    auto mouse = MouseManager::instance();
    mouse->rMove(platform::callback(this, &Level04Scene12::bankaMoveHandler));
    mouse->rEnd(platform::callback(this, &Level04Scene12::bankaUpHandler));
    auto banka = clip<platform::DisplayObject>("skrin.banka");
    auto b = clip<platform::DisplayObject>("skrin.b");
    const double dx = MouseManager::mMouseX - startDragPoint.x;
    const double dy = MouseManager::mMouseY - startDragPoint.y;
    // The test uses the jar's position, not the finger's, so the scaled path of `jarPosition`
    // decides the drop.
    if (isDrop(banka->x(), banka->y())) {
        rDown("skrin.b");
        rClick(houseValues().door, platform::Callback{}, true);
        rClick("kureButton", platform::Callback{}, true);
        rClick("perinaButton", platform::Callback{}, true);
        setTravelButtonsAllowed(false);
        banka->setVisible(false);
        b->setVisible(false);
        movie().gotoAndPlay(labelFrame("D12-odsaniStart"));
        sounds()->playSound("12klik_na_banku", JAR_CHANNEL, 0, 0);
    } else if (isTap(dx, dy)) {
        for (const auto& jar : {banka, b}) {
            jar->setX(JAR_REST_X);
            jar->setY(JAR_REST_Y);
        }
        b->setVisible(true);
        banka->setVisible(false);
        armCloseButtons();
        aDown("skrin.b", &Level04Scene12::bankaDownHandler);
        armRoomTaps();
    } else {
        // Both clips glide home in the same time. Only the tween of `b` calls `jarHome`, so the
        // wardrobe taps return once, when the glide ends.
        const double time = glideTime(dx, dy);
        const auto home = [] {
            return platform::TweenVars().x(JAR_REST_X).y(JAR_REST_Y).shortRotation(GLIDE_ROTATION);
        };
        tweenTo(banka, time, home());
        tweenTo(b, time, home().onComplete(platform::callback(this, &Level04Scene12::jarHome)));
        // The room taps return at once; the wardrobe's wait for `jarHome`.
        armRoomTaps();
    }
}

// End of a glide home: the resting clip shows again in place of the drag clip.
void Level04Scene12::jarHome() {
    clip<platform::DisplayObject>("skrin.b")->setVisible(true);
    clip<platform::DisplayObject>("skrin.banka")->setVisible(false);
    // The walk out took the wardrobe's taps with it (see the door): none comes back on the way out.
    if (leaving_) return;
    armCloseButtons();
    // Only the party at rest takes the jar again: not during a shout or the take.
    if (standsAt("D12")) aDown("skrin.b", &Level04Scene12::bankaDownHandler);
}

// ---- Leaving ----

void Level04Scene12::dvereButtonHandler() {
    // The walk out takes every tap of the room with it: a take or a wardrobe tap on the way out
    // would act on a scene that is leaving.
    leaving_ = true;
    // The wardrobe and jar handlers go with the room's taps; the door's own tap is not removed
    // here.
    rClick("kureButton", platform::Callback{}, false);
    rClick("perinaButton", platform::Callback{}, false);
    rClick("skrin.openButton", platform::Callback{}, false);
    rClick("skrin.closeButton1", platform::Callback{}, false);
    rClick("skrin.closeButton2", platform::Callback{}, false);
    removeJarDrag();
    leaveHouse();
}

void Level04Scene12::disallowDvere() {
    rClick(houseValues().door, platform::Callback{}, false);
    setTravelButtonsAllowed(false);
}

// Tears down on exit: base listeners, jar drag, the five wardrobe and room taps, and any running
// jar glide, each killed only for a clip still found.
void Level04Scene12::removeListeners() {
    Level04SceneBase::removeListeners();
    removeJarDrag();
    for (const char* name :
         {"skrin.closeButton1", "skrin.closeButton2", "skrin.openButton", "kureButton", "perinaButton"})
        rClick(name, platform::Callback{}, false);
    if (auto banka = findClip<platform::DisplayObject>("skrin.banka"))
        platform::TweenMax::killTweensOf(banka);
    if (auto b = findClip<platform::DisplayObject>("skrin.b")) platform::TweenMax::killTweensOf(b);
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
