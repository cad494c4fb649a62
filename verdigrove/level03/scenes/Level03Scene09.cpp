/*
 * Runs scene 9 of level 3 from its frame events. enterSceneHandler sets up the exits and hides
 * each kastan clip whose record is not at its found value. It then picks the arrival (first visit
 * with a chapter save, a walk in from scene 7 or 10, or the scene's own id) and registers
 * partyFrameHandler. Each frame event steps the movie, watches the clip "run" for walks into the
 * scene and reacts to the label reached, from the crossroads stop in fEnter to the finale cues and
 * "animationEnd", which loads the next level. The tap on "matkaButton" depends on childrenFound():
 * the story again at 0, the finale at 3, nothing in between.
 */
#include "verdigrove/level03/scenes/Level03Scene09.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level03/Level03.h"
#include "verdigrove/level03/Level03Model.h"
#include "verdigrove/level03/scenes/Kastan11_maly_list_naraz_124.h"

namespace verdigrove::level03::scenes {

using platform::Sprite;

namespace {

// Passed to playSound as the loop count of the children's bed, "09plac" or
// "scene09poskakuji_deti".
constexpr int S09_BED_LOOPS = 1000000;
// Passed to chozeni together with 3, on the first arrival only.
constexpr int S09_ARRIVAL_STEPS = 29;
// Durations handed to fadeOutMusic: the first part's channel on entry, the children's bed when the
// story starts or repeats, and the finale channel at "musicOut".
constexpr double S09_FIRST_PART_FADE = 3.0;
constexpr double S09_STORY_FADE = 0.5;
constexpr double S09_REPEAT_FADE = 0.2;
constexpr double S09_MUSIC_OUT_FADE = 1.0;
// At the label "fadeMusic", fadeTo takes FINALE_CHANNEL to S09_FINALE_SWELL_VOLUME over this time.
constexpr double S09_FINALE_SWELL_TIME = 4.0;
constexpr double S09_FINALE_SWELL_VOLUME = 1.5;

// The three children: their clips, and the record and value at which each counts as found.
struct Scene09Child {
    const char* clip;
    int record;
    int found;
};
// A child counts as found when sceneRecord(record)["kastanState"] equals found. For example,
// kastan02 stays visible only while scene 19's record holds 1; any other value stops and hides it.
// Scene 12's firstReturn writes 3 to scene 15, the value kastan01 needs.
constexpr Scene09Child SCENE09_CHILDREN[] = {{"kastan01", 15, 3}, {"kastan02", 19, 1}, {"kastan03", 21, 2}};

// The finale's sound cues on channel 10, in their order.
constexpr std::pair<const char*, const char*> S09_FINALE_CUES[] = {{"f1", "09povyskoci_radosti"},
                                                                   {"f2", "09volani_maminky"},
                                                                   {"f3", "09kastany_do_vytahu"},
                                                                   {"f4", "09zavola_do_vytahu"},
                                                                   {"f5", "09juchu_skoci"}};

// The root application taken as PomelinIOS, used here only for setAchievements.
core::PomelinIOS& scene09Shell() {
    return *platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication");
}

}  // namespace

Level03Scene09::Level03Scene09() {
    Kastan11_maly_list_naraz_124::bindSymbol();
}

// Read from the level model; fEnter treats 3 as all found and 0 as none found.
int Level03Scene09::childrenFound() const {
    return modelAs<Level03Model>()->childrenFound();
}

void Level03Scene09::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame only the base handler runs: there is no set-up, no arrival and no frame
    // listener here.
    if (moveToNextFrame) return;

    disableGraphics({findChild("vetev01.bunky")});
    disableMouse(clip<Sprite>("vetev01"));
    initializeTravelButtons({clip<Sprite>("button7"), clip<Sprite>("button10")}, true);
    populateRunArray();
    // runPrevFrame starts at the frame the clip already shows, so runClipFrame does not take that
    // frame for a new walk.
    if (auto run = findClip("run")) runPrevFrame = run->currentFrame();
    for (const auto& child : SCENE09_CHILDREN) {
        // Children at their found value are left playing and visible; every other one is stopped
        // and hidden.
        if (sceneRecord(child.record)["kastanState"].toInt() == child.found) continue;
        auto kastan = clip(child.clip);
        kastan->stop();
        kastan->setVisible(false);
    }

    auto manager = sounds();
    auto& visited = sceneRecord(9)["visited"];
    if (!visited.toBoolean()) {
        // The chapter checkpoint holds the scene unvisited, so its slot replays this arrival.
        auto saver = core::DataSaver::instance();
        saver->setCurrentSlotNumber(CHAPTER_SLOT);
        saver->saveSlot();
        movie().play();
        scene09Shell().setAchievements("ach_part5");
        // On the first arrival the bed is always "09plac", whatever childrenFound() returns.
        manager->playSound("09plac", CHILDREN_CHANNEL, S09_BED_LOOPS, 0);
        manager->chozeni(3, S09_ARRIVAL_STEPS);
        visited = true;
    } else {
        // Id 9 is the scene's own id: the movie stops at the crossroads with no walk and no bed
        // restart. Ids other than 7, 9 and 10 do nothing here.
        switch (sceneRecord()["previousSceneId"].toInt()) {
            case 7:
                // The bed and the mother frame are set as the walk starts. runClipFrame may call
                // gotoChildredFound again when "run" reaches this walk's first frame; that
                // restarts the bed but not the mother frame, because animateOnce is already set.
                walkIn("09-z-07-do-09", "09-rozcesti01", 1);
                gotoChildredFound();
                break;
            case 9:
                movie().gotoAndStop(labelFrame("09-rozcesti01"));
                break;
            case 10:
                walkIn("09-z-10-do-09", "09-rozcesti01", 1);
                gotoChildredFound();
                break;
            default:
                break;
        }
    }
    enterMusicHandler();
    // Registered last, after the arrival has chosen the frame.
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene09::partyFrameHandler);
}

void Level03Scene09::enterMusicHandler() {
    auto manager = sounds();
    // While oslavaMusic is set (scene 12's celebrate sets it), the first part's music is left
    // alone.
    if (manager->oslavaMusic) return;
    manager->fadeOutMusic(S09_FIRST_PART_FADE, Level03SoundManager::FIRST_PART_CHANNEL, true);
    manager->setLoopedMusic(true);
}

void Level03Scene09::gotoChildredFound() {
    const int found = childrenFound();
    // The bed sound restarts on every call; animateOnce guards only the mother's frame. The frame
    // is count + 1, so 0 found shows frame 1 and 3 found shows frame 4.
    sounds()->playSound(found == 0 ? "09plac" : "scene09poskakuji_deti", CHILDREN_CHANNEL, S09_BED_LOOPS, 0);
    if (animateOnce) return;
    animateOnce = true;
    clip("mama")->gotoAndStop(found + 1);
}

void Level03Scene09::runClipFrame() {
    auto run = findClip("run");
    if (!run) return;
    // Only an arrival counts: a walk clip resting on a walk's first frame is no new walk.
    const int frame = run->currentFrame();
    if (frame == runPrevFrame) return;
    runPrevFrame = frame;
    // runLabelFrame gives the first frame of a walk on the run clip; only the two walks into scene
    // 9 count.
    if (frame == runLabelFrame("09-z-07-do-09") || frame == runLabelFrame("09-z-10-do-09"))
        gotoChildredFound();
}

void Level03Scene09::partyFrameHandler(platform::Event& event) {
    // Logged only while a pending goto-and-stop frame is set.
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(platform::cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    // frameStep reports whether the movie reached a new frame. Labels are acted on only then, but
    // runClipFrame and sceneFrameHandler run on every event.
    const bool moved = frameStep();
    runClipFrame();
    if (moved) {
        auto manager = sounds();
        if (atLabel("09-rozcesti01")) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("mamaFirstTime")) {
            clip("mama")->stop();
            // Only with none found does this label restart "09plac".
            if (childrenFound() == 0) manager->playSound("09plac", CHILDREN_CHANNEL, S09_BED_LOOPS, 0);
        } else if (atLabel("09-kastan-pribehend")) {
            standAt("09-rozcesti01");
        } else if (atLabel("objectives")) {
            auto& objectives = sceneRecord()["objectives"];
            // Only the first pass from "none" writes "kastan" and slides the counter in; later
            // passes leave the objectives untouched.
            if (objectives.toString() == "none") {
                objectives = "kastan";
                levelAs<Level03>()->animateObjectives("kastanIn", 0, 2);
            }
        } else if (atLabel("musicOut")) {
            manager->fadeOutMusic(S09_MUSIC_OUT_FADE, FINALE_CHANNEL, true);
        } else if (atLabel("09-kastan-pribeh")) {
            manager->playSound("09animace_maminka", STORY_CHANNEL, 0, 0);
        } else if (atLabel("09-kastan-pribehRepeat")) {
            manager->fadeOutMusic(S09_REPEAT_FADE, CHILDREN_CHANNEL, true);
        } else if (atLabel("fadeMusic")) {
            manager->fadeTo(S09_FINALE_SWELL_TIME, FINALE_CHANNEL, S09_FINALE_SWELL_VOLUME, 0);
        } else if (atLabel("animationEnd")) {
            // Returns before sceneFrameHandler because endLevel has already started loading the
            // next level.
            endLevel();
            return;
        } else {
            // Any other label is matched against the finale cues; the first match plays on
            // CUE_CHANNEL.
            for (const auto& [label, sound] : S09_FINALE_CUES) {
                if (!atLabel(label)) continue;
                manager->playSound(sound, CUE_CHANNEL, 0, 0);
                break;
            }
        }
    }
    sceneFrameHandler(&event);
}

void Level03Scene09::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    // The children's bed starts again once per arrival.
    if (newArrival()) gotoChildredFound();
    aClick("button7", &Level03Scene09::button7ClickHandler, 0);
    aClick("button10", &Level03Scene09::button10ClickHandler, 0);
    aEnd(&Level03Scene09::hideTravelButtons);
    const int found = childrenFound();
    // With 1 or 2 found the mother gets no tap; either handler is added with the same priority, 1.
    if (found == 3) {
        aClick("matkaButton", &Level03Scene09::matkaButtonHandler, 1);
    } else if (found == 0) {
        aClick("matkaButton", &Level03Scene09::matkaPribehButtonHandler, 1);
    }
}

void Level03Scene09::removeTaps() {
    // Both mother handlers are removed, since fEnter may have added either one or neither.
    rClick("matkaButton", &Level03Scene09::matkaButtonHandler);
    rClick("matkaButton", &Level03Scene09::matkaPribehButtonHandler);
    rClick("button7", &Level03Scene09::button7ClickHandler);
    rClick("button10", &Level03Scene09::button10ClickHandler);
}

void Level03Scene09::matkaPribehButtonHandler() {
    removeTaps();
    setTravelButtonsAllowed(false);
    // Restarts the story at its repeat label; reaching that label in partyFrameHandler fades the
    // children's bed again, with the shorter time.
    gotoF("09-kastan-pribehRepeat", true);
    sounds()->fadeOutMusic(S09_STORY_FADE, CHILDREN_CHANNEL, true);
}

void Level03Scene09::matkaButtonHandler() {
    removeTaps();
    setTravelButtonsAllowed(false);
    auto manager = sounds();
    manager->fadeOutMusic(S09_REPEAT_FADE, CHILDREN_CHANNEL, true);
    // The finale sound starts at the tap and the animation FINALE_DELAY later, through playFinale.
    // currentLevelId is written now, before the animation ends.
    manager->playSound("09finale", FINALE_CHANNEL, 0, 0);
    delayedCall(FINALE_DELAY, &Level03Scene09::playFinale);
    awardCard("kastany");
    // levels.at(0) throws std::out_of_range when the world model holds no level entries.
    core::WorldModel::instance()->levels.at(0)["currentLevelId"] = 4;
    scene09Shell().setAchievements("Ach-level-3");
}

void Level03Scene09::playFinale() {
    gotoF("09-child3", true);
}

void Level03Scene09::endLevel() {
    movie().stop();
    sceneRecord()["levelDone"] = true;
    // Written again here, so loadLevel reads 4 when "animationEnd" is reached.
    core::WorldModel::instance()->levels.at(0)["currentLevelId"] = 4;
    core::LevelLoader::instance()->loadLevel();
}

// The taps go first, so no exit or mother tap can start while the party walks out; exitId is
// handed to walkOut with the target scene.
void Level03Scene09::leaveBy(const std::string& button, const std::string& walk, int sceneId, int exitId) {
    removeTaps();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<Sprite>(button));
    levelAs()->blockButtons();
    rEnd(&Level03Scene09::hideTravelButtons);
    walkOut(walk, sceneId, exitId);
}

void Level03Scene09::button7ClickHandler() {
    // Exit id 1: scene 7 receives the party at its second place.
    leaveBy("button7", "09-z-09-do-07", 7, 1);
}

void Level03Scene09::button10ClickHandler() {
    // Exit id 0 is used for scene 10.
    leaveBy("button10", "09-z-09-do-10", 10, 0);
}

void Level03Scene09::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level03Scene09::partyFrameHandler);
    rEnd(&Level03Scene09::hideTravelButtons);
    rClick("button7");
    rClick("button10");
    rClick("matkaButton", &Level03Scene09::matkaPribehButtonHandler);
    rClick("matkaButton", &Level03Scene09::matkaButtonHandler);
    auto manager = sounds();
    // Fades the finale channel, channel 8 and the children's bed as the scene is left.
    manager->fadeOutMusic(S09_STORY_FADE, FINALE_CHANNEL, true);
    manager->fadeOutMusic(S09_STORY_FADE, 8, true);
    manager->fadeOutMusic(S09_MUSIC_OUT_FADE, CHILDREN_CHANNEL, true);
}

}  // namespace verdigrove::level03::scenes
