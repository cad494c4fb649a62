/*
 * Runs a submarine maze scene, with its differences read from the scene's `MazeTables` design row.
 * `enterSceneHandler` performs numbered set-up steps, each announced to `beforeSetUpStep` for
 * subclasses. The steps are: creature watch, arrival glide, tow arm, bobbing, steering, the
 * scene's own set-up, then music and the frame listener. Steering runs while the finger is down.
 * `enterFrameHandler` shows the arrow near a stage edge whose direction has an exit. A press that
 * begins there departs through `goAndTravelHandler`, `departTo` and `departed`, or lunges and
 * springs back when towing forbids the turn. `removeListeners` undoes every part, each step
 * tolerating an unfinished set-up.
 */
#include "verdigrove/level05/scenes/Level05MazeScene.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Cubic.h"
#include "platform/tween/Elastic.h"
#include "platform/tween/Sine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/values/Text.h"
#include "platform/values/Value.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/MazeCreatureTouch.h"
#include "verdigrove/level05/VodaPrisery.h"

namespace verdigrove::level05::scenes {

using core::MouseManager;
using platform::cat;
using platform::Point;
using platform::TweenVars;

namespace {
// ECMAScript's ToInt32: truncated toward zero, not a number gives 0.
int mazeTruncate(double value) {
    return platform::Value(value).toInt();
}
}  // namespace

// The design row is fixed by the scene id for the scene's lifetime.
Level05MazeScene::Level05MazeScene(int sceneId) : sceneId_(sceneId), design_(MazeTables::scene(sceneId)) {}

Level05MazeScene::~Level05MazeScene() = default;

std::shared_ptr<platform::MovieClip> Level05MazeScene::ponorka() const {
    return clip("ponorka");
}

// ---- Set-up ----

void Level05MazeScene::enterSceneHandler(bool moveToNextFrame) {
    Level05Scene::enterSceneHandler(moveToNextFrame);
    // Entering only to move on to the next frame runs the base handler and skips the whole set-up.
    if (moveToNextFrame) return;
    beforeSetUpStep(2);
    movie().stop();
    beforeSetUpStep(3);
    watchCreatures();
    // The arrival glide comes before steering unless the design asks for it after. It is announced
    // as step 4 in both orders, so a hook keyed on step numbers sees the same step.
    if (!design_.glidesAfterSteering) {
        beforeSetUpStep(4);
        arrive();
    }
    beforeSetUpStep(5);
    towArmStep();
    // The glide's speed is set where it is made (step 6).
    beforeSetUpStep(6);
    beforeSetUpStep(7);
    ponorkaPluje();
    beforeSetUpStep(8);
    addTravel();
    if (design_.glidesAfterSteering) {
        beforeSetUpStep(4);
        arrive();
    }
    ownSetUp();
    beforeSetUpStep(9);
    // The visited flag is set after the scene's own set-up, so that set-up still sees whether this
    // is a first visit.
    sceneRecord(sceneId_)["visited"] = true;
    beforeSetUpStep(10);
    enterMusicHandler();
    beforeSetUpStep(11);
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05MazeScene::partyFrameHandler);
}

void Level05MazeScene::watchCreatures() {
    // The watcher reports a touched creature by index to `priseraOverHandler`. It receives the
    // clips "b1" … "bN" for the design's creature count.
    vodaPrisery = std::make_shared<VodaPrisery>();
    // The watcher lives no longer than the scene: the teardown destroys it.
    vodaPrisery->setScene([this](int index) { priseraOverHandler(index); });
    std::vector<std::shared_ptr<platform::MovieClip>> clips;
    for (int n = 1; n <= design_.creatures; ++n)
        clips.push_back(clip(cat("b", n)));
    vodaPrisery->setPrisery(clips);
}

void Level05MazeScene::arrive() {
    // The arrival row is chosen by the scene the party came from. Without one there is no glide,
    // and `fEnter` runs at once when the design wants it after the glide.
    const auto* row = MazeTables::arrivalFrom(sceneId_, sceneRecord()["previousSceneId"].toNumber());
    if (!row) {
        if (design_.entersAfterGlide) fEnter();
        return;
    }
    auto vars = TweenVars().x(row->x).y(row->y).rotation(row->rotation).ease(platform::Cubic::easeOut);
    if (design_.entersAfterGlide) vars.onComplete(platform::callback(this, &Level05MazeScene::fEnter));
    // The submarine is tweened from the row's pose, eased out, at the table's time scale; `fEnter`
    // then waits for the glide's end.
    ponorkaTween = tweenFrom(ponorka(), row->duration, vars);
    ponorkaTween->setTimeScale(MazeTables::TIME_SCALE);
}

void Level05MazeScene::towArmStep() {
    if (!design_.hidesArmUntilWon) return;
    // Arm and eye are hidden only when the design hides them until won and the arm record's
    // `tahani` is still 0.
    if (sceneRecord(MazeTables::ARM_RECORD)["tahani"].toNumber() != 0) return;
    clip("tahadlo")->setVisible(false);
    clip("oko")->setVisible(false);
}

void Level05MazeScene::enterMusicHandler() {
    sounds()->setPodkladId(Level05SoundManager::SUBMARINE_BED, 2, 3);
    // Each of the design's loops fades in on its own channel and plays without end until the
    // teardown fades it out.
    for (const auto& loop : design_.loops)
        sounds()->fadeInSound(LOOP_FADE, loop.sound, loop.channel, Level05SoundManager::ENDLESS, false, 1);
}

void Level05MazeScene::partyFrameHandler(platform::Event& event) {
    sceneFrameHandler(&event);
}

void Level05MazeScene::setTravelButtonsAllowed(bool value) {
    _travelButtonsAllowed = value;
}

void Level05MazeScene::priseraOverHandler(int index) {
    if (index < 0) return;
    // The flag vector grows to cover the index. Flags are only ever set here, so it records which
    // creatures have been touched so far; negative indices are ignored.
    if (priseraOver.size() <= size_t(index)) priseraOver.resize(size_t(index) + 1, false);
    priseraOver[size_t(index)] = true;
    MazeCreatureTouch::react(*this, sceneId_, priseraOver, index);
}

// ---- Teardown ----

void Level05MazeScene::removeListeners() {
    Level05Scene::removeListeners();
    // A set-up stopped by a missing clip may have left any of what follows undone: each step is
    // safe on its own.
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level05MazeScene::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level05MazeScene::enterFrameHandler);
    removeTravel();
    removeOwnListeners();
    for (const char* path : {"ponorka", "ponorka.telo", "tahadlo"})
        if (auto target = findChild(path)) platform::TweenMax::killTweensOf(target);
    killOwnTweens();
    std::vector<int> channels;
    for (const auto& loop : design_.loops)
        channels.push_back(loop.channel);
    // The loop channels fade out in ascending order, whatever their order in the design table.
    std::sort(channels.begin(), channels.end());
    for (int channel : channels)
        sounds()->fadeOutMusic(LOOP_FADE, channel, true);
    // The watcher holds a callback into this scene, so it is destroyed before the pointer is
    // dropped.
    if (vodaPrisery) vodaPrisery->destroy();
    vodaPrisery = nullptr;
}

// ---- Hooks ----

void Level05MazeScene::beforeSetUpStep(int) {}
void Level05MazeScene::fEnter() {}
void Level05MazeScene::ownSetUp() {}
void Level05MazeScene::beforeDispatch() {}
void Level05MazeScene::afterDispatch() {}
void Level05MazeScene::removeOwnListeners() {}
void Level05MazeScene::killOwnTweens() {}

// ---- The submarine ----

bool Level05MazeScene::towing() const {
    // Towing means `tahani` equals `TOWED` exactly; other non-zero values only show the arm.
    return sceneRecord(MazeTables::ARM_RECORD)["tahani"].toNumber() == MazeTables::TOWED;
}

void Level05MazeScene::stretchLoop(int level, int channel) {
    dragSound = level;
    // A new stretch loop starts only when the level changes, and its volume grows with the level.
    // Level 3 gives 0.5 + 0.3 = 0.8.
    if (dragSound != lastDragSound) {
        sounds()->playSound(platform::cat("40natahovani", dragSound), channel, STRETCH_LOOPS, 0);
        sounds()->setVolume(channel, 0.5 + 0.1 * dragSound);
    }
    lastDragSound = dragSound;
}

void Level05MazeScene::ponorkaPluje() {
    auto telo = clip("ponorka.telo");
    // The body bobs up for `BOB_TIME`, then down after a delay of the same length. The second
    // tween's completion calls this method again, so the bob never ends by itself.
    tweenTo(telo, BOB_TIME, TweenVars().y(BODY_UP).ease(platform::Sine::easeInOut));
    tweenTo(telo, BOB_TIME,
            TweenVars()
                .y(BODY_DOWN)
                .delay(BOB_TIME)
                .ease(platform::Sine::easeInOut)
                .onComplete(platform::callback(this, &Level05MazeScene::ponorkaPluje)));
    // The arm's bob is decided afresh each cycle, so one that starts towing joins in at the next
    // cycle. It moves relative to the arm's current y, so the up and down halves cancel.
    const bool arm = design_.bobbing == MazeTables::Bobbing::Full ||
                     (design_.bobbing == MazeTables::Bobbing::ArmWhileTowing && towing());
    if (!arm) return;
    auto tahadlo = clip("tahadlo");
    tweenTo(tahadlo, BOB_TIME, TweenVars().relative("y", -ARM_BOB).ease(platform::Sine::easeInOut));
    tweenTo(tahadlo, BOB_TIME,
            TweenVars().relative("y", ARM_BOB).delay(BOB_TIME).ease(platform::Sine::easeInOut));
}

Level05MazeScene::ArmPose Level05MazeScene::armPose(Point anchor, Point target) {
    const double distance = Point::distance(anchor, target);
    const double angle = std::atan2(target.y - anchor.y, target.x - anchor.x);
    // The -90 makes rotation 0 when the target is straight below the anchor. Anchor (0, 0) and
    // target (0, 2 × ARM_LENGTH) give rotation 0 and scaleY 2, so the arm stretches to the target.
    return {angle * 57.29577951308232 - 90, distance / ARM_LENGTH, distance};
}

Point Level05MazeScene::mouthPoint(int offset) const {
    auto pusa = clip("ponorka.telo.pusa");
    // The mouth's position within the body, taken through the mouth's own transform: so the
    // original placed the arm's end, and the art is drawn for it.
    const Point global = pusa->localToGlobal(Point{pusa->x(), pusa->y() + offset});
    return movie().globalToLocal(global);
}

Level05MazeScene::ArmPose Level05MazeScene::placeArm(Point target) {
    auto tahadlo = clip("tahadlo");
    const auto pose = armPose({tahadlo->x(), tahadlo->y()}, target);
    // The eye goes to the arm's end before the arm itself is turned and stretched.
    placeEye(target);
    tahadlo->setRotation(pose.rotation);
    tahadlo->setScaleY(pose.scaleY);
    return pose;
}

void Level05MazeScene::placeEye(Point target) {
    auto oko = clip("oko");
    oko->setX(target.x);
    oko->setY(target.y);
    // The eye takes the submarine's rotation so it tilts with the hull.
    oko->setRotation(ponorka()->rotation());
}

void Level05MazeScene::tahaniHandler() {
    placeArm(mouthPoint(design_.mouthOffset));
}

// ---- Steering ----

int Level05MazeScene::edgeDistance(double x, double y) {
    // Gives the shortest truncated distance to any of the four edges, negative when the point lies
    // off stage. A point at (30, 200) gives 30 unless the stage is smaller than 60 across or 400
    // high.
    int d = int(STAGE_WIDTH);
    for (double edge : {y, STAGE_HEIGHT - y, x, STAGE_WIDTH - x})
        d = std::min(d, mazeTruncate(edge));
    return d;
}

int Level05MazeScene::direction(double x, double y, int bottomSplit) {
    using D = MazeTables::Direction;
    // The top band splits into three columns and the middle band into two halves.
    if (y < TOP_BAND) return x < LEFT_COLUMN ? D::TOP_LEFT : x < RIGHT_COLUMN ? D::TOP : D::TOP_RIGHT;
    if (y < BOTTOM_BAND) return x < STAGE_WIDTH / 2 ? D::LEFT : D::RIGHT;
    // A positive `bottomSplit` replaces the bottom's three columns with two parts, split at that
    // x.
    if (bottomSplit > 0) return x <= bottomSplit ? D::BOTTOM : D::BOTTOM_RIGHT;
    return x < LEFT_COLUMN ? D::BOTTOM_LEFT : x < RIGHT_COLUMN ? D::BOTTOM : D::BOTTOM_RIGHT;
}

double Level05MazeScene::arrowRotation(int direction) {
    // Each step turns the arrow 45°: direction 1 gives 90 and direction 7 gives 0.
    return double((direction + 1) * 45 % 360);
}

void Level05MazeScene::addTravel() {
    clip("travel")->stop();
    // Pressing starts `beginTravelHandler` and releasing runs `endTravelHandler`; `removeTravel`
    // takes both away in the same way.
    MouseManager::instance()->aBegin(platform::callback(this, &Level05MazeScene::beginTravelHandler));
    aEnd(&Level05MazeScene::endTravelHandler);
    setTravelButtonsAllowed(true);
    // One flag per direction; only a 1 lets the arrow show for that direction.
    travelScenes = MazeTables::travelScenes(sceneId_);
    listen(platform::Event::ENTER_FRAME, &Level05MazeScene::enterFrameHandler);
}

void Level05MazeScene::removeTravel() {
    MouseManager::instance()->rBegin(platform::callback(this, &Level05MazeScene::beginTravelHandler));
    rEnd(&Level05MazeScene::endTravelHandler);
    setTravelButtonsAllowed(false);
    // The level's buttons are blocked as well, but only when the level still exists.
    if (auto lvl = level()) lvl->blockButtons();
}

void Level05MazeScene::beginTravelHandler() {
    updateTravelButton(true);
}

void Level05MazeScene::endTravelHandler() {
    if (auto travel = findClip("travel")) {
        travel->setAlpha(0);
        travel->setVisible(false);
    }
}

void Level05MazeScene::enterFrameHandler(platform::Event&) {
    // While towing, designs that place the arm keep its end on the submarine's mouth each frame.
    if (design_.placesArm && towing()) tahaniHandler();
    // Dragging only moves the arrow. A departure needs the press to begin at a valid spot, because
    // only `beginTravelHandler` passes true.
    if (travelButtonsAllowed()) updateTravelButton(false);
}

void Level05MazeScene::updateTravelButton(bool click) {
    if (!MouseManager::mDown) return;
    const double x = MouseManager::mMouseX;
    const double y = MouseManager::mMouseY;
    const int d = edgeDistance(x, y);
    if (design_.logsDistance) pellvar::utils::Console::getInstance()->write(cat("shortestDistance:", d));
    travelIndex = direction(x, y, design_.bottomSplit);
    auto travel = clip("travel");
    // The arrow shows within `EDGE` of an edge, at positive coordinates, and only for a direction
    // with an exit, while travel and the mouse are both enabled. Anything else hides it.
    if (d < EDGE && x > 0 && y > 0 && travelScenes[size_t(travelIndex)] == 1 && travelButtonsAllowed() &&
        MouseManager::enabled) {
        travel->setAlpha(1);
        travel->setVisible(true);
        travel->setMouseChildren(false);
        travel->setX(x);
        travel->setY(y);
        travel->setRotation(arrowRotation(travelIndex));
        if (click) goAndTravelHandler();
    } else {
        travel->setAlpha(0);
        travel->setVisible(false);
    }
}

void Level05MazeScene::goAndTravelHandler() {
    beforeDispatch();
    if (const auto* exit = MazeTables::exitAt(sceneId_, travelIndex)) departTo(exit->target);
    // The last direction is recorded even when no exit row matched.
    lastTravelIndex = travelIndex;
    afterDispatch();
}

// ---- Departures ----

void Level05MazeScene::departTo(int target) {
    const auto* exit = MazeTables::exitTo(sceneId_, target);
    if (!exit) return;
    const auto* back = MazeTables::turnBackTo(sceneId_, target);
    // Towing through a turn-back exit does not leave the scene. The submarine lunges, springs back
    // with an elastic ease, and steering stays disallowed until `springBackHandler` restores it.
    if (back && towing()) {
        // The lunge's end is a pause: the spring-back takes the position over when it starts.
        tweenTo(ponorka(), MazeTables::LUNGE_TIME,
                TweenVars()
                    .x(back->lungeX)
                    .y(back->lungeY)
                    .rotation(back->lungeRotation)
                    .ease(platform::Cubic::easeOut));
        tweenTo(ponorka(), MazeTables::SPRING_BACK_TIME,
                TweenVars()
                    .x(back->backX)
                    .y(back->backY)
                    .rotation(0)
                    .delay(MazeTables::LUNGE_TIME)
                    .ease(platform::Elastic::easeOut)
                    .onComplete(platform::callback(this, &Level05MazeScene::springBackHandler)));
        setTravelButtonsAllowed(false);
        return;
    }
    // A real departure glides out with an ease-in, and the scene changes only when the glide
    // completes.
    ponorkaTween = tweenTo(ponorka(), exit->time,
                           TweenVars()
                               .x(exit->x)
                               .y(exit->y)
                               .rotation(exit->rotation)
                               .ease(platform::Cubic::easeIn)
                               .onComplete(platform::callback(this, &Level05MazeScene::departed, target)));
    // Steering is removed at once, so no second departure can start during the glide.
    removeTravel();
    blinkTravelButton(clip<platform::Sprite>("travel"));
}

void Level05MazeScene::springBackHandler() {
    setTravelButtonsAllowed(true);
}

void Level05MazeScene::departed(int target) {
    // The next scene is always entered with exit 0.
    levelAs()->changeScene(target, 0, true, true, 10000);
}

}  // namespace verdigrove::level05::scenes
