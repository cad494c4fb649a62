/*
 * Runs the scene where the submarine surfaces beside Burak. At rest it offers the dive back to the
 * maze, three pumpkins that fire, Burak's helmet and a race on a ring-shaped panel. The race's
 * rules are static functions on plain points, and the per-frame handlers apply them to the panel's
 * clips. initHra and deinitHra bracket each race through hraOn. endGame runs when the panel has
 * faded and starts Burak's reaction according to vyhra. At the reaction's loop frames,
 * enterFrameHandler repeats the reaction, ends it or fires the helmet, and a landed helmet is
 * recorded, awarded and autosaved.
 */
#include "verdigrove/level05/scenes/Level05Scene31.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/display/DisplayObject.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Linear.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"

namespace verdigrove::level05::scenes {

using platform::cat;
using platform::Point;
using platform::TweenMax;
using platform::TweenVars;

namespace {

// The lever keeps the coarse factor; the contact test the exact one.
constexpr double kScene31LeverDegrees = 57.2958;
constexpr double kScene31Degrees = 57.29577951308232;
constexpr double kScene31ShadowX = 5;
constexpr double kScene31ShadowY = 12;
constexpr double kScene31ShadowScale = 0.7;
constexpr double kScene31SpinTime = 1.0;
constexpr double kScene31ThrowTime = 2.0;
constexpr double kScene31ContactTimeScale = 2;
constexpr double kScene31EngineFade = 0.3;
constexpr double kScene31RaceSoundsOut = 0.2;
constexpr double kScene31RaceMusicOut = 0.6;
constexpr double kScene31LeaveFade = 0.3;
constexpr double kScene31NoNoDelay = 1.0;
constexpr int kScene31StepsDelay = 10;
constexpr int kScene31Loops = 1000000;
constexpr int kScene31MusicLoops = 10000000;
// Burak jumps for joy on these frames of his reaction after a race he won.
constexpr std::array<int, 5> kScene31JoyJumps = {2, 18, 34, 50, 61};
// Channels the race's sounds play on (the spins, the start light, the engines).
constexpr std::array<int, 4> kScene31RaceChannels = {7, 8, 14, 15};

// Maps pumpkin 1 to 3 onto its button path; std::array::at throws std::out_of_range for any other
// number, including 0.
const char* scene31PumpkinButton(int pumpkin) {
    static const std::array<const char*, 3> buttons = {"dyne1.button", "dyne2.button", "dyne3.button"};
    return buttons.at(static_cast<size_t>(pumpkin - 1));
}

}  // namespace

// ---- The race's rules ----

Level05Scene31::Lever Level05Scene31::leverAt(double fingerX, double fingerY) {
    // atan2 takes y first; the angle is measured from the lever's centre to the finger. Example: a
    // finger 10 above the centre gives -π/2 rad, -90 degrees with the coarse factor, and distance
    // 10 if that is under LEVER_MAX.
    const double angleRad = std::atan2(fingerY - CENTRE_Y, fingerX - CENTRE_X);
    const double distance = std::hypot(CENTRE_X - fingerX, CENTRE_Y - fingerY);
    return {angleRad, angleRad * kScene31LeverDegrees, std::min(distance, LEVER_MAX)};
}

// Polar to cartesian, relative to the lever's own origin; distance 0 gives (0, 0).
Point Level05Scene31::knobAt(double angleRad, double distance) {
    return {std::cos(angleRad) * distance, std::sin(angleRad) * distance};
}

Point Level05Scene31::shadowOf(const Point& knob) {
    // Example: a knob at (0, 0) casts its shadow at (5, 12), which is the rest place releaseLever
    // tweens the shadow back to.
    return {kScene31ShadowScale * knob.x + kScene31ShadowX, kScene31ShadowScale * knob.y + kScene31ShadowY};
}

Point Level05Scene31::stepFrom(const Point& from, double angleRad, double distance) {
    // The step length is the lever's pull times SPEED along the lever's angle, so a released lever
    // (distance 0) does not move the beetle.
    const double step = distance * SPEED;
    return {from.x + std::cos(angleRad) * step, from.y + std::sin(angleRad) * step};
}

Point Level05Scene31::ringClamp(const Point& position) {
    // Points inside the band are returned as they are; others are scaled along their own ray onto
    // the nearer edge. Example: a point at radius 2 × RING_OUTER has both coordinates halved.
    const double r = position.length();
    if (r >= RING_INNER && r <= RING_OUTER) return position;
    const double limited = std::clamp(r, RING_INNER, RING_OUTER);
    // The centre itself has no direction of its own; the beetle goes to the ring's right.
    if (r == 0) return {limited, 0};
    return {position.x * limited / r, position.y * limited / r};
}

Level05Scene31::Contact Level05Scene31::contactOf(const Point& before, const Point& next,
                                                  const Point& burak) {
    // The distance test uses the place before the step, while the angles use the step's target.
    if (Point::distance(before, burak) >= CONTACT) return Contact::None;
    const double burakAngle = std::atan2(burak.y, burak.x) * kScene31Degrees;
    const double beetleAngle = std::atan2(next.y, next.x) * kScene31Degrees;
    // Angles are in degrees in -180 to 180; Burak further round in that sense means the beetle
    // came from behind, otherwise it ran into him.
    return burakAngle > beetleAngle ? Contact::FromBehind : Contact::RunInto;
}

double Level05Scene31::throwRadius(double beetleRadius, double burakRadius) {
    // A beetle outside Burak is thrown to the inner edge only if both are beyond 160, else to the
    // outer edge; inside or level, it goes outer only if both are under 145. Example: beetle 170
    // and Burak 165 gives RING_INNER.
    if (beetleRadius > burakRadius) return beetleRadius > 160 && burakRadius > 160 ? RING_INNER : RING_OUTER;
    return beetleRadius < 145 && burakRadius < 145 ? RING_OUTER : RING_INNER;
}

// The quadrants must be passed in order: x<0,y<0 (0→1), x>0,y<0 (1→2), x>0,y>0 (2→3), x<0,y>0
// (3→4), then x<0,y<0 again wins. Points on an axis and out-of-order quadrants keep the count.
int Level05Scene31::lapStep(int checkPoints, const Point& position) {
    const double x = position.x;
    const double y = position.y;
    if (x < 0 && y < 0) {
        if (checkPoints == 0) return 1;
        if (checkPoints == 4) return LAP_WON;
    } else if (x > 0 && y < 0) {
        if (checkPoints == 1) return 2;
    } else if (x > 0 && y > 0) {
        if (checkPoints == 2) return 3;
    } else if (x < 0 && y > 0) {
        if (checkPoints == 3) return 4;
    }
    return checkPoints;
}

std::string Level05Scene31::knockSound(double draw) {
    // For a draw in [0, 1), n runs 1 to 5. Example: 0.45 gives n 3 and "31naraz3"; n 5 plays the
    // general sound.
    const int n = static_cast<int>(5 * draw) + 1;
    return n == 5 ? std::string("31narazej_generalni") : cat("31naraz", n);
}

// ---- The scene ----

Level05Scene31::Level05Scene31() = default;

Level05Scene31::~Level05Scene31() = default;

void Level05Scene31::show(const std::string& path, bool visible) const {
    clip<platform::DisplayObject>(path)->setVisible(visible);
}

void Level05Scene31::showCloseText(bool visible) const {
    // The close label belongs to the race's frames only.
    if (auto text = findClip<platform::DisplayObject>("closeText")) text->setVisible(visible);
}

double Level05Scene31::helmet() const {
    // The "prilba" record is compared against HELMET_LYING, Level05Model::HELD (and above) and
    // HELMET_WORN.
    return sceneRecord(SCENE_ID)["prilba"].toNumber();
}

void Level05Scene31::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    // Only an arrival from the maze plays the surfacing and its sound.
    if (sceneRecord()["previousSceneId"].toInt() == MAZE_ID) {
        gotoF(ARRIVAL, true);
        sounds()->playSound("31vynoreni_ponorky", SHOT_CHANNEL, 0, 0);
    } else {
        // Resumed here, or a save from elsewhere, which would otherwise wait on the movie's first
        // frame with nothing to tap: at rest, surfaced.
        gotoF(REST_LABEL, false);
        clip("ponorka.telo")->gotoAndStop(SURFACED);
    }
    // The pumpkins are stopped so that they play only when tapped.
    for (const char* pumpkin : {"dyne1", "dyne2", "dyne3"})
        clip(pumpkin)->stop();
    auto lying = clip("prilba");
    lying->stop();
    const double state = helmet();
    // Lying: only the helmet on the ground shows, and it can be taken. Held or beyond: every
    // helmet is hidden. Any other value hides only the one on the ground.
    if (state == HELMET_LYING) {
        show("burak.prilba", false);
        show("burakRadost.prilba", false);
        aClick("prilba", &Level05Scene31::prilbaTakeHandler, 1);
    } else if (state >= Level05Model::HELD) {
        lying->setVisible(false);
        show("burak.prilba", false);
        show("burakRadost.prilba", false);
    } else {
        lying->setVisible(false);
    }
    // The reaction clip starts stopped and hidden; endGame shows it and plays it.
    auto radost = clip("burakRadost");
    radost->stop();
    radost->setVisible(false);
    show("burak", true);
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene31::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene31::enterFrameHandler);
}

void Level05Scene31::enterMusicHandler() {
    // The first bed is set to -1, the submarine's channel fades over 1 s, and the scene's track
    // loops on its own channel.
    sounds()->setPodkladId(-1, 2, 3);
    sounds()->fadeOutMusic(1.0, Level05SoundManager::SUBMARINE_CHANNEL, true);
    sounds()->playMusic("31PODKLAD", MUSIC_CHANNEL, kScene31MusicLoops, 0);
}

void Level05Scene31::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel(REST_LABEL)) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("vod05-prilba01end")) {
            standAt(REST_LABEL);
            show("burak", true);
            show("burakRadost", false);
        } else if (atLabel(RACE)) {
            // initHra ignores repeats through hraOn.
            initHra();
        } else if (atLabel("vod05-hra01end")) {
            // The movie stops at the race's end label, while the panel runs on its own until
            // deinitHra.
            movie().stop();
        } else if (atLabel(REFUSAL)) {
            show("burak", false);
        } else if (atLabel("burakRadost")) {
            show("burak", false);
            show("burakRadost", true);
        } else if (atLabel("vod05-burak-vyhraend") || atLabel("vod05-skupinka-vyhraend")) {
            standAt(REST_LABEL);
            prilbaShozeni = 0;
        } else if (atLabel("poklop")) {
            sounds()->playSound("31otevre_poklop_vyskocej", HATCH_CHANNEL, 0, 0);
        } else if (atLabel(CHEER)) {
            sounds()->playSound("31juchu", CHEER_CHANNEL, 0, 0);
        } else if (atLabel("vod05-zvod05-do-vod09end")) {
            // The pass goes on to record the frame: the change is asked for once.
            levelAs()->changeScene(MAZE_ID, 0, true, true, 10000);
        }
    }
    sceneFrameHandler(&event);
}

// Submarine, pumpkins and the lying helmet are stopped or re-armed on their key frames, found by
// findClip so missing clips are skipped. The reaction's loop frame then decides what happens next.
void Level05Scene31::enterFrameHandler(platform::Event&) {
    if (auto telo = findClip("ponorka.telo")) {
        const int frame = telo->currentFrame();
        if (frame == SURFACED || frame == DIVED) telo->stop();
    }
    for (int pumpkin = 1; pumpkin <= 3; ++pumpkin) {
        auto dyne = findClip(cat("dyne", pumpkin));
        if (!dyne || dyne->currentFrame() != PUMPKIN_REARM) continue;
        // A pumpkin that reaches its re-arm frame is tappable again and is reset to frame 1.
        armPumpkin(pumpkin);
        dyne->gotoAndStop(1);
    }
    if (auto lying = findClip("prilba"); lying && lying->currentFrame() == HELMET_GONE) lying->stop();
    auto radost = findClip("burakRadost");
    if (!radost) return;
    switch (radost->currentFrame()) {
        case REACTION_LOOP:
            // A pending helmet shot takes precedence over counting loops.
            if (prilbaShozeni == 2) {
                shootHelmet();
            } else if (++radostCounter >= REACTION_LOOPS) {
                radost->gotoAndStop(1);
                endReaction();
            } else {
                radost->gotoAndPlay(1);
            }
            break;
        case HELMET_FLIES:
            sounds()->playSound("31vystreleni_prilby", HELMET_CHANNEL, 0, 0);
            break;
        case HELMET_LANDED:
            helmetLanded();
            break;
        default:
            break;
    }
    // Joy sounds play only after Burak won, on the listed frames of his reaction.
    if (vyhra == BURAK_WON && std::find(kScene31JoyJumps.begin(), kScene31JoyJumps.end(),
                                        radost->currentFrame()) != kScene31JoyJumps.end())
        sounds()->playSound("31burak_vyskoceni", BURAK_CHANNEL, 0, 0);
}

void Level05Scene31::shootHelmet() {
    // The reaction plays on into the shot.
    prilbaShozeni = 0;
    // Pumpkin 2 plays from its firing frame, and prilbaShozeni is already 0, so the next loop
    // point does not fire again.
    clip("dyne2")->gotoAndPlay(2);
    sounds()->playSound("31vystreli_vpravo", SHOT_CHANNEL, 0, 0);
}

void Level05Scene31::endReaction() {
    // A player's win goes on to the cheer; any other result stands at rest.
    if (vyhra == PLAYER_WON) {
        prilbaShozeni = 0;
        // From the frame before, so that the label's reaction sees its frame arrive.
        _framePass.jumped();
        movie().gotoAndPlay(labelFrame(CHEER) - 1);
    } else {
        standAt(REST_LABEL);
    }
}

void Level05Scene31::helmetLanded() {
    // The record is written before the autosave below, so the save holds the helmet as lying.
    sceneRecord(SCENE_ID)["prilba"] = HELMET_LYING;
    show("prilba", true);
    show("burak.prilba", false);
    show("burakRadost.prilba", false);
    // The helmet on the ground becomes takeable, and Burak's reaction is reset and hidden.
    aClick("prilba", &Level05Scene31::prilbaTakeHandler, 1);
    show("burak", true);
    auto radost = clip("burakRadost");
    radost->setVisible(false);
    radost->gotoAndStop(1);
    gotoF(CHEER, true);
    sounds()->playSound("31juchu", CHEER_CHANNEL, 0, 0);
    // The card is awarded and the game autosaved only after the helmet lands.
    awardCard("burak");
    core::DataSaver::instance()->saveAutoSlot();
}

void Level05Scene31::fEnter() {
    movie().stop();
    prilbaShozeni = 0;
    // Both race buttons lead to the same handler.
    aClick("ponorkaButton", &Level05Scene31::gotoVodaHandler, 1);
    aClick("hraButton", &Level05Scene31::hraHandler, 1);
    aClick("hraButton2", &Level05Scene31::hraHandler, 1);
    for (int pumpkin = 1; pumpkin <= 3; ++pumpkin)
        armPumpkin(pumpkin);
    // Burak's helmet can be asked for only while he wears it.
    if (helmet() == HELMET_WORN) {
        aClick("prilbaButton", &Level05Scene31::prilbaBurakHandler, 1);
        show("burak.prilba", true);
    } else {
        show("burak.prilba", false);
        show("burakRadost.prilba", false);
    }
    show("burakRadost", false);
    show("burak", true);
}

void Level05Scene31::armPumpkin(int pumpkin) {
    // Any number other than 1 or 2 arms pumpkin 3.
    switch (pumpkin) {
        case 1:
            aDown(scene31PumpkinButton(1), &Level05Scene31::dyne1Handler, 1);
            break;
        case 2:
            aDown(scene31PumpkinButton(2), &Level05Scene31::dyne2Handler, 1);
            break;
        default:
            aDown(scene31PumpkinButton(3), &Level05Scene31::dyne3Handler, 1);
            break;
    }
}

// The pumpkins are not touched here.
void Level05Scene31::removeRestHotSpots() {
    rClick("ponorkaButton", &Level05Scene31::gotoVodaHandler, true);
    rClick("prilbaButton", &Level05Scene31::prilbaBurakHandler, true);
    rClick("hraButton", &Level05Scene31::hraHandler, true);
    rClick("hraButton2", &Level05Scene31::hraHandler, true);
}

// ---- Hot spots ----

void Level05Scene31::gotoVodaHandler() {
    removeRestHotSpots();
    gotoF(DIVE, true);
    // Buttons are blocked for the dive, and the submarine's body plays its dive from DIVE_FROM.
    levelAs()->blockButtons();
    clip("ponorka.telo")->gotoAndPlay(DIVE_FROM);
    footsteps(0, 0);
    // The second footsteps call and the delayed jump sound share the same delay of 10.
    footsteps(3, kScene31StepsDelay);
    delayedCall(kScene31StepsDelay,
                platform::callback(sounds().get(), &Level05SoundManager::playSound,
                                   std::string("skujek_seskakujeme"), CHEER_CHANNEL, 0, 0),
                true);
}

void Level05Scene31::prilbaBurakHandler() {
    removeRestHotSpots();
    // From the frame before, so that the watcher sees the refusal's frame arrive.
    _framePass.jumped();
    // The "ne ne" sound follows 1 after the refusal starts.
    movie().gotoAndPlay(labelFrame(REFUSAL) - 1);
    delayedCall(kScene31NoNoDelay, platform::callback(sounds().get(), &Level05SoundManager::playSound,
                                                      std::string("31ne_ne"), KNOCK_CHANNEL, 0, 0));
}

void Level05Scene31::hraHandler() {
    removeRestHotSpots();
    // A jump outside a frame pass: its nested frame shows the label to the watcher, which sets the
    // race up before this returns.
    gotoF(RACE, true);
    sounds()->fadeInMusic(2.0, "31podklad_ruleta", RACE_MUSIC_CHANNEL, kScene31Loops, false, 0, 1.0);
}

void Level05Scene31::dyne1Handler() {
    // Each pumpkin's down hot spot is removed before it fires, so it fires once until
    // enterFrameHandler re-arms it at PUMPKIN_REARM.
    rDown(scene31PumpkinButton(1));
    clip("dyne1")->play();
    sounds()->playSound("31vystreli_vlevo", SHOT_CHANNEL, 0, 0);
}

void Level05Scene31::dyne2Handler() {
    rDown(scene31PumpkinButton(2));
    // State 1 is set by endGame while Burak reacts wearing his helmet. Tapping pumpkin 2 then only
    // schedules the shot, and shootHelmet fires it at the reaction's next loop point.
    if (prilbaShozeni == 1) {
        // Fired at Burak's next loop point.
        prilbaShozeni = 2;
        return;
    }
    clip("dyne2")->play();
    sounds()->playSound("31vystreli_vpravo", SHOT_CHANNEL, 0, 0);
}

void Level05Scene31::dyne3Handler() {
    rDown(scene31PumpkinButton(3));
    clip("dyne3")->play();
    sounds()->playSound("31vystreli_druhy_zleva", SHOT_CHANNEL, 0, 0);
}

void Level05Scene31::prilbaTakeHandler() {
    // The take hot spot goes first; the record becomes HELD, and the lying helmet plays until
    // enterFrameHandler stops it at HELMET_GONE.
    rClick("prilba", &Level05Scene31::prilbaTakeHandler, false);
    level05()->animateObjectives("prilba in", 25, 2);
    sceneRecord(SCENE_ID)["prilba"] = Level05Model::HELD;
    clip("prilba")->play();
    sounds()->playSound("00inventar_cink", KNOCK_CHANNEL, 0, 0);
}

// ---- The race ----

void Level05Scene31::resetPanel() {
    // A panel the visit raced on before is hidden, faded out and stopped on its racing frame, its
    // beetles where that race left them and Burak's last path perhaps still running.
    if (broukTween) broukTween->kill();
    // The tween object is dropped so later checks of broukTween see no path.
    broukTween.reset();
    auto hra = clip("hra");
    auto brouk = clip("hra.brouk");
    auto burak = clip("hra.broukBurak");
    // Every tween on the panel and both beetles is stopped before the poses are reset.
    TweenMax::killTweensOf(hra);
    TweenMax::killTweensOf(brouk);
    TweenMax::killTweensOf(burak);
    // Start poses are read from the clips on the first race this object runs, and are restored on
    // every race after it.
    if (!broukStart) {
        broukStart = Pose{brouk->x(), brouk->y(), brouk->rotation()};
        broukBurakStart = Pose{burak->x(), burak->y(), burak->rotation()};
    }
    for (const auto& [beetle, pose] : {std::pair{brouk, *broukStart}, std::pair{burak, *broukBurakStart}}) {
        beetle->setX(pose.x);
        beetle->setY(pose.y);
        beetle->setRotation(pose.rotation);
    }
    hra->setVisible(true);
    hra->setAlpha(1);
    showCloseText(true);
    // Its first frame may stop it (a panel waiting for its race).
    if (hra->currentFrame() != 1) hra->gotoAndStop(1);
    // The panel plays from frame 1 towards its lights and the GO frame.
    hra->play();
}

void Level05Scene31::stopBeetle(const std::string& beetle) {
    // Stops the clip itself, its body and its legs.
    clip(beetle)->stop();
    clip(beetle + ".telo")->stop();
    clip(beetle + ".telo.nohy")->stop();
}

void Level05Scene31::runBeetle(const std::string& beetle) {
    // Only the body and legs are played; the clip itself stays as it is.
    clip(beetle + ".telo")->play();
    clip(beetle + ".telo.nohy")->play();
}

void Level05Scene31::initHra() {
    // The race's label seen again while it runs changes nothing.
    if (hraOn) return;
    hraOn = true;
    resetPanel();
    sounds()->playSound("31oklepe_objevi_se_ruleta", ENGINE_CHANNEL, 0, 0);
    aClick("closeButton", &Level05Scene31::closeGameHandler, 1);
    aDown("hra.paka", &Level05Scene31::pakaHandler, 1);
    // pakaOvladani: 0 lever free, 1 held before the start, 2 held while racing; started becomes 1
    // at GO.
    pakaOvladani = 0;
    started = 0;
    checkPoints = 0;
    // -90 degrees points the lever straight up (screen y grows downward).
    pakaAngle = -90;
    pakaDistance = 0;
    stopBeetle("hra.brouk");
    stopBeetle("hra.broukBurak");
    znacky.clear();
    // Each waypoint is one of two markers. Example: a draw of 0.7 gives candidate 2 and
    // "hra.z2_0"; a draw of 0.3 gives "hra.z1_0".
    for (int i = 0; i < WAYPOINTS; ++i) {
        const double draw = platform::Random::random();
        const int candidate = static_cast<int>(draw * 2) + 1;
        auto marker = clip<platform::DisplayObject>(cat("hra.z", candidate, "_", i));
        znacky.emplace_back(marker->x(), marker->y());
    }
    // The first waypoint is repeated so that Burak's path closes its lap.
    znacky.push_back(znacky.front());
    startDragPoint.reset();
    listen(platform::Event::ENTER_FRAME, &Level05Scene31::hraEnterFrameHandler);
}

void Level05Scene31::hraEnterFrameHandler(platform::Event&) {
    // Once started, every frame moves the lever and both beetles and checks Burak's finish.
    if (started == 1) {
        pakaPohyb();
        broukPohyb();
        broukBurakPohyb();
        return;
    }
    auto hra = clip("hra");
    const int frame = hra->currentFrame();
    // Before the start, only the panel's frames matter: the red light plays its sounds and GO
    // starts the race.
    if (frame == RED_LIGHT) {
        sounds()->playSound("31cerveny_svetlo", SHOT_CHANNEL, 0, 0);
        sounds()->playSound("31startovani_auta", KNOCK_CHANNEL, 0, 0);
    } else if (frame == GO) {
        // The panel is held on its racing frame, and a lever already held counts as held while
        // racing.
        hra->gotoAndStop(RACING);
        started = 1;
        if (pakaOvladani == 1) pakaOvladani = 2;
        runBeetle("hra.brouk");
        runBeetle("hra.broukBurak");
        computePath();
        sounds()->playSound("31jede_burak", BURAK_ENGINE_CHANNEL, kScene31Loops, 0);
        sounds()->setVolume(BURAK_ENGINE_CHANNEL, 0.6);
        sounds()->playSound("31jede_beruska", ENGINE_CHANNEL, kScene31Loops, 0);
        // The player's engine starts muted; broukPohyb fades it up while the lever is held.
        sounds()->setVolume(ENGINE_CHANNEL, 0);
    }
    pakaPohyb();
    broukPohyb();
}

void Level05Scene31::computePath() {
    // Burak follows the waypoints at an even speed over PATH_TIME, turned along the curve.
    broukTween = tweenTo(clip("hra.broukBurak"), PATH_TIME,
                         TweenVars().ease(platform::Linear::easeNone).bezier(znacky).orientToBezier(true));
}

void Level05Scene31::broukBurakPohyb() {
    // After a lap done in the same frame too: Burak wins the tie (the race still ends once).
    if (broukTween && broukTween->currentProgress() > BURAK_DONE) {
        vyhra = BURAK_WON;
        deinitHra();
    }
}

void Level05Scene31::pakaPohyb() {
    // While held, the lever follows the mouse. When released, the pull and the control drop to 0.
    if (startDragPoint) {
        const auto lever = leverAt(core::MouseManager::mMouseX, core::MouseManager::mMouseY);
        pakaAngleRad = lever.angleRad;
        pakaAngle = lever.angle;
        pakaDistance = lever.distance;
    } else {
        pakaDistance = 0;
        pakaOvladani = 0;
        // The direction keeps its last value.
        pakaAngleRad = pakaAngle / kScene31LeverDegrees;
    }
    pakaDistance = std::min(pakaDistance, LEVER_MAX);
    // Knob and shadow are placed on every call, so a released lever sits at (0, 0) with its shadow
    // at (5, 12).
    const Point knob = knobAt(pakaAngleRad, pakaDistance);
    const Point shadow = shadowOf(knob);
    auto knobClip = clip("hra.paka.paka");
    knobClip->setX(knob.x);
    knobClip->setY(knob.y);
    auto shadowClip = clip("hra.paka.stin");
    shadowClip->setX(shadow.x);
    shadowClip->setY(shadow.y);
}

void Level05Scene31::broukPohyb() {
    auto brouk = clip("hra.brouk");
    // Spinning.
    if (TweenMax::isTweening(brouk)) return;
    if (pakaOvladani != 0) {
        runBeetle("hra.brouk");
        // The beetle faces the lever's direction in degrees.
        brouk->setRotation(pakaAngle);
        sounds()->fadeTo(kScene31EngineFade, ENGINE_CHANNEL, 1.0, 0);
    } else {
        clip("hra.brouk.telo")->stop();
        clip("hra.brouk.telo.nohy")->stop();
        sounds()->fadeTo(kScene31EngineFade, ENGINE_CHANNEL, 0, 0);
    }
    // Before GO the beetle turns and idles but does not move.
    if (started == 0) return;
    const Point before{brouk->x(), brouk->y()};
    // Contact is judged on the unclamped target; the position and the throw radius use the clamped
    // one.
    const Point next = stepFrom(before, pakaAngleRad, pakaDistance);
    const Point onRing = ringClamp(next);
    auto burak = clip("hra.broukBurak");
    const Point burakAt{burak->x(), burak->y()};
    Point result = onRing;
    switch (contactOf(before, next, burakAt)) {
        case Contact::FromBehind:
            // From behind: the beetle stays where it was and spins once, while Burak's path runs
            // at double speed.
            result = before;
            tweenTo(brouk, kScene31SpinTime, TweenVars{{"rotation", "360"}});
            if (broukTween) broukTween->setTimeScale(kScene31ContactTimeScale);
            sounds()->playSound("31prudka_zatacka2", SPIN_CHANNEL, 0, 0);
            narazSound();
            break;
        case Contact::RunInto: {
            if (broukTween) broukTween->setTimeScale(kScene31ContactTimeScale);
            // Run into: the beetle is placed on the ring this frame and then thrown over 2 s with
            // two spins to the radius throwRadius picks.
            const double radius = throwRadius(onRing.length(), burakAt.length());
            const double angle = std::atan2(next.y, next.x);
            // From the step's place on the ring (the tween reads it when it starts).
            tweenTo(brouk, kScene31ThrowTime,
                    TweenVars{{"rotation", "720"}}.x(radius * std::cos(angle)).y(radius * std::sin(angle)));
            sounds()->playSound("31prudcejc_zataci", SPIN_CHANNEL, 0, 0);
            narazSound();
            break;
        }
        case Contact::None:
            // Without contact, Burak's path returns to normal speed.
            if (broukTween) broukTween->setTimeScale(1);
            runBeetle("hra.brouk");
            break;
    }
    brouk->setX(result.x);
    brouk->setY(result.y);
    const int lapBefore = checkPoints;
    checkPoints = lapStep(checkPoints, result);
    // The win fires only on the step that reaches LAP_WON, never on a count that was already
    // there.
    if (lapBefore != LAP_WON && checkPoints == LAP_WON) {
        vyhra = PLAYER_WON;
        deinitHra();
    }
}

void Level05Scene31::narazSound() {
    const double draw = platform::Random::random();
    sounds()->playSound(knockSound(draw), KNOCK_CHANNEL, 0, 0);
}

// The press is recorded, the lever's return tweens are killed, and the close button is removed
// while held. The control becomes 2 if the race has started, else 1, and the menu is blocked until
// release.
void Level05Scene31::pakaHandler() {
    startDragPoint = Point{core::MouseManager::mMouseX, core::MouseManager::mMouseY};
    aEnd(&Level05Scene31::pakaUpHandler);
    TweenMax::killTweensOf(clip("hra.paka.paka"));
    TweenMax::killTweensOf(clip("hra.paka.stin"));
    showCloseText(false);
    rClick("closeButton", &Level05Scene31::closeGameHandler, true);
    pakaOvladani = started == 1 ? 2 : 1;
    allowMenu(false);
}

void Level05Scene31::pakaUpHandler() {
    dragBack();
}

void Level05Scene31::dragBack() {
    releaseLever();
    showCloseText(true);
    aClick("closeButton", &Level05Scene31::closeGameHandler, 1);
}

// The drag ends and the knob and shadow tween back to rest over LEVER_RETURN, then the menu is
// allowed again.
void Level05Scene31::releaseLever() {
    startDragPoint.reset();
    rEnd(&Level05Scene31::pakaUpHandler);
    pakaOvladani = 0;
    tweenTo(clip("hra.paka.paka"), LEVER_RETURN, TweenVars().x(0).y(0));
    tweenTo(clip("hra.paka.stin"), LEVER_RETURN, TweenVars().x(kScene31ShadowX).y(kScene31ShadowY));
    allowMenu(true);
}

void Level05Scene31::closeGameHandler() {
    vyhra = CLOSED;
    deinitHra();
}

// Fades out the spins, the start light and both engines.
void Level05Scene31::endRaceSounds(double fadeTime) {
    for (int channel : kScene31RaceChannels)
        sounds()->fadeOutMusic(fadeTime, channel, true);
}

void Level05Scene31::deinitHra() {
    // A race ends once, also when the lap and Burak's finish fall in one frame.
    if (!hraOn) return;
    // Only the player's beetle is stopped here; Burak's beetle is stopped in endGame once the
    // panel has faded.
    hraOn = false;
    rClick("closeButton", &Level05Scene31::closeGameHandler, true);
    rDown("hra.paka");
    rEnd(&Level05Scene31::pakaUpHandler);
    // A finger still on the lever lets it go: the knob springs back.
    if (startDragPoint) releaseLever();
    znacky.clear();
    unlisten(platform::Event::ENTER_FRAME, &Level05Scene31::hraEnterFrameHandler);
    endRaceSounds(kScene31RaceSoundsOut);
    allowMenu(true);
    stopBeetle("hra.brouk");
    showCloseText(false);
    sounds()->fadeOutMusic(kScene31RaceMusicOut, RACE_MUSIC_CHANNEL, true);
    // endGame runs when the panel's fade completes.
    tweenTo(clip("hra"), PANEL_FADE,
            TweenVars().alpha(0).onComplete(platform::callback(this, &Level05Scene31::endGame)));
}

// A closed race returns to rest; a won or lost race starts Burak's reaction from frame 2.
void Level05Scene31::endGame() {
    radostCounter = 0;
    show("hra", false);
    showCloseText(false);
    stopBeetle("hra.broukBurak");
    if (vyhra == CLOSED) {
        gotoF(REST_LABEL, false);
        prilbaShozeni = 0;
        return;
    }
    show("burak", false);
    auto radost = clip("burakRadost");
    radost->setVisible(true);
    radost->gotoAndPlay(2);
    if (vyhra == PLAYER_WON)
        pellvar::utils::Console::getInstance()->write(cat("_model.scenes[31].prilba:", helmet()));
    if (helmet() == HELMET_WORN) {
        // Burak in his helmet makes the helmet shootable: a tap on pumpkin 2 now schedules the
        // shot.
        prilbaShozeni = 1;
        show("burakRadost.prilba", true);
    } else {
        show("burakRadost.prilba", false);
    }
    if (vyhra == PLAYER_WON) {
        sounds()->playSound("31zuri_prohraje", BURAK_CHANNEL, 0, 0);
        // Only a player's win awards the "brouci" card.
        awardCard("brouci");
    }
}

// ---- Teardown ----

void Level05Scene31::removeListeners() {
    // Every hot spot of the rest, the pumpkins, the helmet and the race is removed by name, and
    // the menu is allowed again.
    LevelScene::removeListeners();
    rClick("ponorkaButton", {}, true);
    for (int pumpkin = 1; pumpkin <= 3; ++pumpkin)
        rDown(scene31PumpkinButton(pumpkin));
    rClick("prilba", {}, false);
    rClick("prilbaButton", {}, true);
    rClick("hraButton", {}, true);
    rClick("hraButton2", {}, true);
    rClick("closeButton", {}, true);
    rDown("hra.paka");
    allowMenu(true);
    sounds()->fadeOutMusic(kScene31LeaveFade, MUSIC_CHANNEL, true);
    // Left during a race (the level's map or menu): its loops must not play on in the next scene.
    if (hraOn) {
        hraOn = false;
        endRaceSounds(kScene31LeaveFade);
        sounds()->fadeOutMusic(kScene31LeaveFade, RACE_MUSIC_CHANNEL, true);
    }
}

}  // namespace verdigrove::level05::scenes
