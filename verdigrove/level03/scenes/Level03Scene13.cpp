/*
 * Scene 13's controller: entry sets up the exits, the child clip, the vine puzzle and the music,
 * then places the party from the saved records. Those records give the crab landing from scene 24,
 * an unfinished summoning, or a walk in from 12, 14 or 15. A FRAME_CONSTRUCTED handler then takes
 * the first watched label of each stepped frame and reacts to it: standing places arm the exits
 * and the puzzle, summoning labels cue the dark sounds, and the climb labels hand the child to
 * scene 12. Shared state lives in scene 13's svolavacState, clicks, visited and backTo12, scene
 * 15's kastanState and scene 24's krabState. Teardown drops taps and the puzzle and hands the
 * music on by the next scene.
 */
#include "verdigrove/level03/scenes/Level03Scene13.h"

#include <vector>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/Level03.h"
#include "verdigrove/level03/Level03SoundManager.h"

namespace verdigrove::level03::scenes {

using platform::cat;
using platform::Sprite;

namespace {

void write13(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

constexpr int LOOPS = Level03SoundManager::BED_LOOPS;
// Values of scene 15's kastanState: 1 while the child follows the party, 2 written here once the
// party has taken it up the lift.
constexpr int CHILD_WITH_PARTY = 1;
constexpr int CHILD_BROUGHT_UP = 2;
// Scene 24's krabState for a party just dropped here by the crab; arrive resets it to 0.
constexpr int CRAB_LANDING = 2;
constexpr int EFFECT_CHANNEL = 8, LANDING_CHANNEL = 10, COCOON_CHANNEL = 11, JOY_CHANNEL = 18;
constexpr int STEPS_DELAY = 5;
constexpr int IDLE_DELAY = 10000;
// Seconds for each layer to reach its new volume after a go tap.
constexpr double MIX_FADE = 3.0;

// The labels the frame handler acts on, in the order it tests them.
const std::vector<std::string>& watchedLabels() {
    // A frame carrying several of these labels reacts only to the first of them in this list.
    static const std::vector<std::string> labels{"13-rozcesti01",
                                                 "13-rozcesti02",
                                                 "13-z-12-do-13-padend",
                                                 "13-z-12-do-13-padSend",
                                                 "svolavacSound1",
                                                 "svolavacSound2",
                                                 "svolavacSound3",
                                                 "radost1",
                                                 "radost2",
                                                 "autoGoUp",
                                                 "autoGoUpSvolavac",
                                                 "13-z-13-do-12-poprve",
                                                 "13-z-13-do-12-poprves",
                                                 "13-rozcesti-vyhonky-final",
                                                 "13-z-13-do-12-poprveend",
                                                 "13-z-13-do-12-poprvesend"};
    return labels;
}

}  // namespace

// Picks a row by the tap count modulo 9, made non-negative: 10 taps give row 1 {1, 1, 0, 0}, and
// -1 gives ((-1 % 9) + 9) % 9 = 8, row {1, 0, 0, 2}. Row 0 matches the start set by
// initNormalMusic, where only layer 1 is heard.
std::array<double, Level03Scene13::LAYER_CHANNELS> Level03Scene13::mix(int clicks) {
    static constexpr std::array<std::array<double, LAYER_CHANNELS>, MIX_ROWS> rows{{{1, 0, 0, 0},
                                                                                    {1, 1, 0, 0},
                                                                                    {1, 1, 1, 0},
                                                                                    {0, 1, 1, 2},
                                                                                    {0, 0, 1, 2},
                                                                                    {1, 0, 1, 2},
                                                                                    {1, 1, 1, 2},
                                                                                    {0, 1, 1, 2},
                                                                                    {1, 0, 0, 2}}};
    return rows[size_t(((clicks % MIX_ROWS) + MIX_ROWS) % MIX_ROWS)];
}

Level03Scene13::Level03Scene13() = default;

int Level03Scene13::summoner() const {
    return record()["svolavacState"].toInt();
}

bool Level03Scene13::childWithParty() const {
    return sceneRecord(15)["kastanState"].toInt() == CHILD_WITH_PARTY;
}

// ---- Entry ----

void Level03Scene13::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame the base entry is all that runs.
    if (moveToNextFrame) return;
    // Clip lookups in the set-up can throw; the catch ends the set-up there, so a failure before
    // the last step leaves the scene without its frame handler.
    try {
        setUp();
    } catch (const std::exception& e) {
        // A movie without the clips the scene needs: the scene stays as it is, the game goes on.
        write13(cat("enter 13 error:", platform::errorMessage(e)));
    }
}

void Level03Scene13::setUp() {
    disableGraphics({clip("vetev.bunky")});
    disableMouse(clip<Sprite>("vetev"));
    write13(cat("enter 13 frame:", currentFrame()));
    write13(cat("enter vyhonky frame:", clip("vyhonky")->currentFrame()));
    write13(cat("enter vyhonek02 frame:", clip("vyhonky.vyhonek02")->currentFrame()));
    // The list starts with all three exits; the standing places rebuild or re-arm it later.
    initializeTravelButtons({clip<Sprite>("button14"), clip<Sprite>("button15"), clip<Sprite>("button12")},
                            true);
    sounds()->setLoopedMusic(false);
    write13("enterSceneHandler before populateRunArray");
    populateRunArray();
    // Hides the child clip unless scene 15 says it is with the party.
    kastanHandler();
    // The shoots reach the puzzle through this field while it sets them up.
    vyhonky = std::make_shared<entities::Scene13Vyhonky>();
    vyhonky->setScene(sharedAs<LevelScene>());
    auto bambule = clip("bambule");
    bambule->stop();
    write13(cat("scene.bambule.currentFrame:", bambule->currentFrame()));
    enterMusicHandler();
    arrive();
    // Attached last, after vyhonky exists, because the standing places this handler triggers call
    // into the puzzle.
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene13::partyFrameHandler);
}

void Level03Scene13::arrive() {
    auto bambule = clip("bambule");
    auto summonerButton = clip<Sprite>("svolavacButton");
    const int state = summoner();
    // A reference into scene 24's record: writing 0 changes the stored state, so the landing plays
    // once.
    auto& crab = sceneRecord(24)["krabState"];
    if (crab.toInt() == CRAB_LANDING) {
        crab = 0;
        // After the summoning the landing uses the S variant and the cocoon is shown finished;
        // otherwise the movie plays on from where it is and a solved cocoon replays from its
        // waking frame.
        if (state == SUMMONED) {
            movie().gotoAndPlay(labelFrame("13-z-12-do-13-padS"));
            bambule->gotoAndStop(BAMBULE_LAST);
            summonerButton->setVisible(false);
        } else {
            write13("_model.scenes[24].krabState == 2");
            movie().play();
            if (state == SOLVED) {
                bambule->gotoAndPlay(BAMBULE_WAKING);
                summonerButton->setVisible(false);
            }
        }
        // Every landing plays the fall sound, fades channel 18 out over 2 s and awards the crab
        // card.
        sounds()->playSound("scene13pad_skupinky_na_zem", LANDING_CHANNEL);
        sounds()->fadeOutMusic(2.0, JOY_CHANNEL, false);
        awardCard("krab");
        return;
    }

    // An unfinished summoning: the cocoon and the movie pick it up again, the movie one frame past
    // the label the tap itself jumps to.
    if (state == SUMMONING) {
        summonerButton->setVisible(false);
        bambule->gotoAndPlay(BAMBULE_OPENING);
        movie().gotoAndPlay(labelFrame("svolavac") + 1);
        sounds()->playSound("scene13vyleze_z_kukly", COCOON_CHANNEL);
        return;
    }
    // Any other state places nothing and the movie stays where it is.
    if (state != 0 && state != SOLVED && state != SUMMONED) return;
    // Hidden for the walk; fEnter shows it again at the standing place.
    summonerButton->setVisible(false);
    if (state == SOLVED) bambule->gotoAndPlay(BAMBULE_WAKING);
    if (state == SUMMONED) bambule->gotoAndStop(BAMBULE_LAST);
    // Summoned scenes use the second standing place and the run clip of runs. Example: state 2
    // arriving from 14 walks 13-z-14-do-13 with runs and stops at 13-rozcesti02.
    const std::string rest = state == SUMMONED ? "13-rozcesti02" : "13-rozcesti01";
    const std::string runClip = state == SUMMONED ? "runs" : "run";
    // Coming from 13 itself stops at the standing place at once; any other previous scene plays no
    // walk.
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (previous == 13) {
        movie().gotoAndStop(labelFrame(rest));
    } else if (previous == 12 || previous == 14 || previous == 15) {
        gotoRun(
            cat("13-z-", previous, "-do-13"),
            platform::callback(static_cast<LevelScene*>(this), &LevelScene::gotoFrameStop, labelFrame(rest)),
            runClip, 1);
    }
}

// ---- The frame ----

void Level03Scene13::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0) write13(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    // The label is read before the puzzle steps: its shoots' jumps run nested passes of this handler.
    std::string label;
    // Labels are read only on frames that frameStep accepts.
    if (frameStep()) {
        for (const auto& watched : watchedLabels()) {
            if (atLabel(watched)) {
                label = watched;
                break;
            }
        }
    }
    if (vyhonky) vyhonky->movieFrameExecutor();
    if (!label.empty()) reactToLabel(label);
    // The cocoon is checked every frame, after the label reaction.
    stepBambule();
    // findClip returns nothing on frames without the mask, so those frames skip this.
    if (auto mask = findClip<Sprite>("maskaPozadi")) disableMouse(mask);
    sceneFrameHandler(&event);
}

void Level03Scene13::reactToLabel(const std::string& label) {
    auto manager = sounds();
    if (label == "13-rozcesti01") {
        fEnter();
        frameCheck = false;
    } else if (label == "13-rozcesti02") {
        fEnter2();
        frameCheck = false;
    } else if (label == "13-z-12-do-13-padend" || label == "13-z-12-do-13-padSend") {
        standAt(label == "13-z-12-do-13-padend" ? "13-rozcesti01" : "13-rozcesti02");
    } else if (label == "svolavacSound1") {
        for (int channel = FIRST_LAYER; channel < FIRST_LAYER + LAYER_CHANNELS; ++channel)
            manager->fadeOutMusic(2.5, channel, true);
        manager->fadeInSound(4.0, "scene13podkladkdyzsesetmi", DARK_CHANNEL, LOOPS, false, 1.0);
    } else if (label == "svolavacSound2") {
        manager->fadeInSound(1.0, "scene13poletujou_vazky_plus_svetylka", DRAGONFLY_CHANNEL, LOOPS, false,
                             1.0);
    } else if (label == "svolavacSound3") {
        manager->playSound("scene13setmi_se", DUSK_CHANNEL);
        manager->fadeInSound(4.0, "scene13svetylka", LIGHTS_CHANNEL, LOOPS, false, 1.0);
    } else if (label == "radost1" || label == "radost2") {
        manager->playSound("jo", JOY_CHANNEL);
    } else if (label == "autoGoUp" || label == "autoGoUpSvolavac") {
        footsteps(0, STEPS_DELAY);
    } else if (label == "13-z-13-do-12-poprve" || label == "13-z-13-do-12-poprves") {
        auto kastan = clip("kastan");
        kastan->setVisible(false);
        kastan->stop();
    } else if (label == "13-rozcesti-vyhonky-final") {
        kastanHandler();
    } else if (label == "13-z-13-do-12-poprveend" || label == "13-z-13-do-12-poprvesend") {
        if (childWithParty()) {
            write13(label);
            sceneRecord(12)["from13firstTime"] = true;
            sceneRecord(15)["kastanState"] = CHILD_BROUGHT_UP;
        }
        levelAs()->changeScene(12, 0, true, true, IDLE_DELAY);
    }
}

// Reaching ARMING (19), the cocoon is held at ARMED (20), and the summoner tap is registered only
// while the child is not with the party. At LAST (452) it stops. Example: arrive's gotoAndPlay(18)
// for a solved puzzle passes 19 and stops at 20.
void Level03Scene13::stepBambule() {
    auto bambule = findClip("bambule");
    if (!bambule) return;
    if (bambule->currentFrame() == BAMBULE_ARMING) {
        bambule->gotoAndStop(BAMBULE_ARMED);
        if (!childWithParty()) {
            auto button = clip<Sprite>("svolavacButton");
            // Visibility is saved before and restored after the registration, so arming the tap
            // neither shows nor hides the button.
            const bool shown = button->visible();
            aClick("svolavacButton", &Level03Scene13::svolavacButtonHandler);
            button->setVisible(shown);
        }
    } else if (bambule->currentFrame() == BAMBULE_LAST) {
        bambule->stop();
    }
}

// ---- Standing places ----

void Level03Scene13::fEnter() {
    // First standing place. A solved puzzle gets its go tap back; the button shows, though its tap
    // comes only from stepBambule. With backTo12, a child with the party is taken straight up,
    // else all three exits arm; without it the way up stays closed. The exit list is rebuilt only
    // on a new arrival.
    movie().stop();
    record()["visited"] = true;
    kastanHandler();
    if (summoner() == SOLVED) vyhonky->addGoClick();
    clip<Sprite>("svolavacButton")->setVisible(true);
    if (record()["backTo12"].toBoolean()) {
        if (childWithParty()) {
            climbWithChild("autoGoUp");
        } else {
            armExits(true, newArrival());
            vyhonky->addAllButtons();
        }
    } else {
        armExits(false, newArrival());
        vyhonky->addAllButtons();
    }
}

// Second standing place, after the summoning: all three exits get their taps, the state becomes
// SUMMONED and awardCard is called each time the party stands here.
void Level03Scene13::fEnter2() {
    movie().stop();
    aClick("button14", &Level03Scene13::button14ClickHandler);
    aClick("button15", &Level03Scene13::button15ClickHandler);
    aClick("button12", &Level03Scene13::button12ClickHandler);
    aEnd(&Level03Scene13::hideTravelButtons);
    record()["visited"] = true;
    kastanHandler();
    if (childWithParty()) {
        climbWithChild("autoGoUpSvolavac");
    } else {
        // Once per arrival: the exits' set-up restarts the idle timer.
        if (newArrival()) {
            initializeTravelButtons(
                {clip<Sprite>("button14"), clip<Sprite>("button15"), clip<Sprite>("button12")}, true);
        }
        setTravelButtonsAllowed(true);
        vyhonky->addAllButtons();
    }
    record()["svolavacState"] = SUMMONED;
    awardCard("svetlonosi");
}

void Level03Scene13::climbWithChild(const std::string& label) {
    // Every tap, puzzle button and exit is withdrawn first, so nothing interrupts the climb that
    // ends in the change to scene 12.
    removeTaps();
    vyhonky->removeAllButtons();
    setTravelButtonsAllowed(false);
    movie().gotoAndPlay(labelFrame(label));
    auto kastan = clip("kastan");
    kastan->setVisible(false);
    kastan->stop();
    sounds()->playSound("scene13skupinka_poprve_vyleze_nahoru", EFFECT_CHANNEL);
    footsteps(0);
}

// Example: withWayUp false with setUpList true lists only 14 and 15 and removes the button12 tap;
// setUpList false keeps the current list and only re-arms the taps.
void Level03Scene13::armExits(bool withWayUp, bool setUpList) {
    // The exits' set-up restarts the idle timer: a standing place's second run skips it.
    if (setUpList && withWayUp) {
        initializeTravelButtons(
            {clip<Sprite>("button14"), clip<Sprite>("button15"), clip<Sprite>("button12")}, true);
    } else if (setUpList) {
        initializeTravelButtons({clip<Sprite>("button14"), clip<Sprite>("button15")}, true);
    }
    setTravelButtonsAllowed(true);
    if (withWayUp)
        aClick("button12", &Level03Scene13::button12ClickHandler);
    else
        // A closed way up shows no exit.
        rClick("button12", &Level03Scene13::button12ClickHandler);
    aClick("button14", &Level03Scene13::button14ClickHandler);
    aClick("button15", &Level03Scene13::button15ClickHandler);
    aEnd(&Level03Scene13::hideTravelButtons);
}

// Sets backTo12 so later standing places open the way up too, and arms all three exits at once,
// rebuilding the list.
void Level03Scene13::allowTo12WithoutKastan() {
    record()["backTo12"] = true;
    armExits(true);
}

void Level03Scene13::kastanHandler() {
    if (childWithParty()) return;
    auto kastan = clip("kastan");
    kastan->setVisible(false);
    kastan->stop();
}

// ---- Taps ----

void Level03Scene13::removeTaps() {
    // The four taps fEnter, fEnter2, armExits and stepBambule add; withdrawn before every walk,
    // climb or summoning and at teardown.
    rClick("svolavacButton", &Level03Scene13::svolavacButtonHandler, false);
    rClick("button12", &Level03Scene13::button12ClickHandler, false);
    rClick("button14", &Level03Scene13::button14ClickHandler, false);
    rClick("button15", &Level03Scene13::button15ClickHandler, false);
}

void Level03Scene13::svolavacButtonHandler() {
    removeTaps();
    vyhonky->removeAllButtons();
    clip<Sprite>("svolavacButton")->setVisible(false);
    // Stored before the animation, so a scene entered again mid-summoning resumes through arrive's
    // SUMMONING branch.
    record()["svolavacState"] = SUMMONING;
    clip("bambule")->gotoAndPlay(BAMBULE_OPENING);
    movie().gotoAndPlay(labelFrame("svolavac"));
    sounds()->playSound("scene13vyleze_z_kukly", COCOON_CHANNEL);
}

void Level03Scene13::button12ClickHandler() {
    leave("button12", "13-z-13-do-12", 12);
}

void Level03Scene13::button14ClickHandler() {
    leave("button14", "13-z-13-do-14", 14);
}

void Level03Scene13::button15ClickHandler() {
    leave("button15", "13-z-13-do-15", 15);
}

// Shared by the three exits: it withdraws every tap, blinks the chosen exit and blocks the level's
// buttons. It then plays the walk, whose end calls changeScene(sceneId, 0, true, true,
// IDLE_DELAY); the run clip follows the summoner, as in arrive.
void Level03Scene13::leave(const std::string& exit, const std::string& walk, int sceneId) {
    removeTaps();
    vyhonky->removeAllButtons();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<Sprite>(exit));
    auto level = levelAs();
    level->blockButtons();
    rEnd(&Level03Scene13::hideTravelButtons);
    gotoRun(
        walk,
        platform::Callback::bind(level.get(), &core::Level::changeScene, sceneId, 0, true, true, IDLE_DELAY),
        summoner() == SUMMONED ? "runs" : "run", 0);
}

// ---- Teardown ----

void Level03Scene13::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene13::partyFrameHandler);
    removeTaps();
    rEnd(&Level03Scene13::hideTravelButtons);
    if (vyhonky) vyhonky->exitSceneHandler();
    vyhonky = nullptr;
    // Runs last, after the puzzle is released, and hands the channels on by the next scene.
    endMusic();
}

// ---- Music ----

void Level03Scene13::enterMusicHandler() {
    // While oslavaMusic is set, this scene starts nothing.
    if (sounds()->oslavaMusic) return;
    if (record()["visited"].toBoolean() && summoner() == SUMMONED)
        initSvolavacMusic();
    else
        initNormalMusic();
}

void Level03Scene13::initNormalMusic() {
    write13("initNormalMusic");
    auto manager = sounds();
    // Channel 4 already playing means the layers run from an earlier visit, so they are not
    // restarted.
    if (manager->hasChannel(FIRST_LAYER)) return;
    for (int layer = 0; layer < LAYER_CHANNELS; ++layer)
        manager->playMusic(cat("scene13podklad", layer + 1), FIRST_LAYER + layer, LOOPS, 0);
    // Only layer 1 stays audible, as in mix row 0 for zero taps.
    for (int layer = 1; layer < LAYER_CHANNELS; ++layer)
        manager->setVolume(FIRST_LAYER + layer, 0);
}

void Level03Scene13::initSvolavacMusic() {
    write13("initSvolavacMusic");
    auto manager = sounds();
    for (int channel = FIRST_LAYER; channel < FIRST_LAYER + LAYER_CHANNELS; ++channel)
        manager->fadeOutMusic(1.0, channel, true);
    // Loops left playing from an earlier visit are brought back to full volume; missing ones fade
    // in over 4 s.
    if (manager->hasChannel(DARK_CHANNEL))
        manager->fadeTo(2.0, DARK_CHANNEL, 1.0, 0.01);
    else
        manager->fadeInSound(4.0, "scene13podkladkdyzsesetmi", DARK_CHANNEL, LOOPS, false, 1.0);
    if (manager->hasChannel(LIGHTS_CHANNEL))
        manager->fadeTo(2.0, LIGHTS_CHANNEL, 1.0, -0.01);
    else
        manager->fadeInSound(4.0, "scene13svetylka", LIGHTS_CHANNEL, LOOPS, false, 1.0);
}

void Level03Scene13::clicksHandler() {
    // The count lives in scene 13's record, so it carries across visits. It keeps rising after the
    // summoner wakes, but the mix stops changing. Example: the fourth tap gives row 4 {0, 0, 1,
    // 2}: over 3 s layers 1 and 2 fade to 0, layer 3 to 1 and layer 4 to 2.
    auto& clicks = record()["clicks"];
    clicks = clicks.toInt() + 1;
    if (summoner() > 0) return;
    const auto row = mix(clicks.toInt());
    for (int layer = 0; layer < LAYER_CHANNELS; ++layer)
        sounds()->fadeTo(MIX_FADE, FIRST_LAYER + layer, row[size_t(layer)], 0);
}

void Level03Scene13::endMusic() {
    auto manager = sounds();
    // Layers 4-7 and the dragonflies always end within 0.5 s.
    for (int channel : {4, 5, 6, 7, DRAGONFLY_CHANNEL})
        manager->fadeOutMusic(0.5, channel, true);
    // The dark and lights loops follow the party into 14 or 15 at 0.5 volume, with the last
    // argument 0.8 or -0.8. They fade out in 0.5 s into 12 and are left as they are for any other
    // scene.
    const int next = sceneRecord()["currentSceneId"].toInt();
    for (int channel : {DARK_CHANNEL, LIGHTS_CHANNEL}) {
        if (next == 14)
            manager->fadeTo(2.0, channel, 0.5, 0.8);
        else if (next == 15)
            manager->fadeTo(2.0, channel, 0.5, -0.8);
        else if (next == 12)
            manager->fadeOutMusic(0.5, channel, true);
    }
}

}  // namespace verdigrove::level03::scenes
