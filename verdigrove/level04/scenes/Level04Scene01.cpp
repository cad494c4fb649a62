/*
 * Runs house 1 from entry to exit. enterSceneHandler picks one of three arrivals: the first
 * visit's introduction (after saving the chapter slot), the closing arrival from scene 22 by exit
 * CLOSING_EXIT, or an ordinary arrival. The first and the last of these go on to show the chickens
 * and, with every place filled, end the level. partyFrameHandler then reacts to timeline labels on
 * each frame step, starting sounds and, at "skipTo", scheduling the flash of the empty places.
 * fEnter runs at rest and marks the house visited, which is what turns the next entry into an
 * ordinary one.
 */
#include "verdigrove/level04/scenes/Level04Scene01.h"

#include <array>

#include "platform/display/Sprite.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/DataSaver.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/level04/Level04.h"

namespace verdigrove::level04::scenes {

namespace {

// One introduction cue: when the timeline reaches `label`, `sound` starts once on `channel`;
// partyFrameHandler stops at the first cue whose label matches.
struct StoryCue {
    const char* label;
    const char* sound;
    int channel;
};

// The introduction's story, one sound a cue.
constexpr std::array<StoryCue, 6> STORY_CUES{{{"u2", "01_2napravo", 10},
                                              {"u3", "01_3nalevo", 11},
                                              {"u4", "01_4vyskoci", 11},
                                              {"u5", "01_5lampion_vypravi", 10},
                                              {"u6", "01_6kastanek_vypravi", 11},
                                              {"u7", "01_7kurata_in", 10}}};

// Fade times handed to fadeInSound and fadeOutMusic; the introduction's own channel fades three
// times as long as the others on a skip.
constexpr double SCENE01_TOWN_FADE = 0.3;
constexpr double SCENE01_COUNTER_FADE = 0.5;
constexpr double SCENE01_REST_FADE = 1.0;
constexpr double SCENE01_INTRO_SKIP_FADE = 3.0;
constexpr double SCENE01_SKIP_FADE = 1.0;
constexpr double SCENE01_END_FADE = 0.3;
// completeLevel fades every channel from 0 up to and including this one, sixteen in all.
constexpr int SCENE01_LAST_CHANNEL = 15;
// The chicken counter's open value while its animation waits for the next frame.
constexpr int SCENE01_COUNTER_OPEN = 75;

// The shell is reached through the loader's root application, cast with platform::as and
// dereferenced at once.
core::PomelinIOS& scene01Shell() {
    return *platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication");
}

}  // namespace

Level04Scene01::Level04Scene01() : HouseScene(1) {}

std::shared_ptr<platform::MovieClip> Level04Scene01::chickenClip(int place) const {
    // Places below 10 get a leading zero: place 7 names "soukoli.kure07.kure", place 12
    // "soukoli.kure12.kure".
    return clip(platform::cat("soukoli.kure", place < 10 ? "0" : "", place, ".kure"));
}

int Level04Scene01::chickensHome() {
    return levelAs<Level04>()->checkNumberFound();
}

void Level04Scene01::enterSceneHandler(bool moveToNextFrame) {
    // The base handler runs first; a call that only moves to the next frame does nothing more
    // here.
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    setUpHouse();
    auto manager = sounds();
    auto& own = sceneRecord(1);
    // "visited" is set only by markVisited in fEnter, so it stays false until the introduction has
    // reached rest once.
    if (!own["visited"].toBoolean()) {
        // Saved before the house counts as visited: the chapter replays the introduction.
        auto saver = core::DataSaver::instance();
        // The slot number is set before both saves so that they write chapter slot 5.
        saver->setCurrentSlotNumber(CHAPTER_SLOT);
        saver->saveSlot();
        saver->saveAutoSlot();
        movie().play();
        scene01Shell().setSkipButtonVisible(true);
        manager->playSound("01uvod", INTRO_CHANNEL, 0, 0);
        manager->playSound("01_1prijede_vytah", LIFT_CHANNEL, 0, 0);
    } else {
        const auto& level = sceneRecord();
        // The closing arrival returns early, so it neither shows the chickens nor checks for a
        // finished level.
        if (level["previousSceneId"].toInt() == 22 && level["exitId"].toInt() == CLOSING_EXIT) {
            gotoF("D01-zlo01", true);
            allowMenu(false);
            listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene01::partyFrameHandler);
            // The music is started only if the channel is not already playing, and then
            // CLOSING_MUSIC_START into the file.
            if (!manager->hasChannel(INTRO_CHANNEL))
                manager->playSound("01hudba1", INTRO_CHANNEL, 0, CLOSING_MUSIC_START);
            return;
        }
        arriveHouse();
    }
    showChickens();
    // The completion check runs after the chickens are shown, so it sees the same count they do.
    if (chickensHome() == CHICKEN_PLACES) completeLevel();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene01::partyFrameHandler);
}

void Level04Scene01::showChickens() {
    const int home = chickensHome();
    for (int place = 1; place <= CHICKEN_PLACES; ++place) {
        auto kure = chickenClip(place);
        // With three home, places 1 to 3 play and places 4 to 14 are stopped and hidden.
        if (home >= place) {
            const double r = platform::Random::random();
            // A draw r becomes the start frame int(r * 210 + 1); r = 0.5 gives 106.
            kure->gotoAndPlay(int(r * CHICKEN_FRAMES + 1));
        } else {
            kure->stop();
            kure->setVisible(false);
        }
    }
    // On the first visit the introduction carries the sound, so the resting music starts only on
    // later visits, chosen by whether any chicken is home.
    if (sceneRecord(1)["visited"].toBoolean()) {
        sounds()->fadeInSound(SCENE01_REST_FADE, home < 1 ? "01bez_kurat" : "01aspon1kure", MUSIC_CHANNEL,
                              Level04SoundManager::ENDLESS, false, 1);
    }
}

// Ending the level parks the scene timeline on frame 1, silences every channel, then awards the
// card and hands over to the shell's film.
void Level04Scene01::completeLevel() {
    allowMenu(false);
    movie().gotoAndStop(1);
    auto manager = sounds();
    for (int channel = 0; channel <= SCENE01_LAST_CHANNEL; ++channel)
        manager->fadeOutMusic(SCENE01_END_FADE, channel, true);
    awardCard("kure");
    auto& shell = scene01Shell();
    shell.playVideo45();
    shell.setAchievements("Ach-level-4");
}

void Level04Scene01::partyFrameHandler(platform::Event& event) {
    // Label reactions run only on a frame step; sceneFrameHandler runs on every call except after
    // a departure reaction.
    if (frameStep()) {
        auto manager = sounds();
        // An arrival reaction that handled this frame ends the checks.
        if (houseArrivalReaction()) {
        } else if (atLabel("kureEnter")) {
            // A technician replay has already set the objectives, so only the introduction's own
            // run sets them and animates the counter.
            if (!skipFromTechnik) {
                sceneRecord()["objectives"] = "kure";
                levelAs<Level04>()->animateObjectives("kureEnter", 25, SCENE01_COUNTER_OPEN);
            }
            manager->fadeOutMusic(SCENE01_COUNTER_FADE, TALK_CHANNEL, true);
        } else if (atLabel("skipTo")) {
            // The skip button goes away once the skip target is reached; the empty places flash
            // after the delayed call.
            scene01Shell().setSkipButtonVisible(false);
            delayedCall(1, &Level04Scene01::displayMissing, true);
        } else if (atLabel("gotoD01")) {
            standAt("D01");
            manager->playSound("01bez_kurat", MUSIC_CHANNEL, Level04SoundManager::ENDLESS, 0);
        } else if (atLabel("finalMusic")) {
            manager->playSound("01hudba1", INTRO_CHANNEL, 0, 0);
            manager->playSound("01_f1zataha", FINAL_CHANNEL, 0, 0);
        } else if (atLabel("zlounVnutri")) {
            manager->playSound("01_f6zloun_v_domecku1", VILLAIN_CHANNEL, 0, 0);
        } else if (houseDepartureReaction()) {
            // The departure reaction has taken over, and the scene's own frame handling is
            // skipped.
            return;
        } else {
            for (const auto& cue : STORY_CUES) {
                if (!atLabel(cue.label)) continue;
                manager->playSound(cue.sound, cue.channel, 0, 0);
                break;
            }
        }
    }
    sceneFrameHandler(&event);
}

void Level04Scene01::fEnter() {
    // With every chicken home the rest frame leads straight into the final sequence, and nothing
    // at rest is armed.
    if (chickensHome() == CHICKEN_PLACES) {
        gotoF("D01-final01", true);
        sounds()->fadeOutMusic(SCENE01_REST_FADE, MUSIC_CHANNEL, true);
        return;
    }
    allowDvere();
    aClick("technikButton", &Level04Scene01::technikButtonHandler, 1);
    // Marking the house visited here is what sends later entries to the ordinary arrival.
    markVisited();
    movie().stop();
}

void Level04Scene01::dvereButtonHandler() {
    button22ClickHandler();
}

void Level04Scene01::button22ClickHandler() {
    // The technician's click is removed before leaving so that it cannot fire during the walk out.
    rClick("technikButton", {}, true);
    leaveHouse();
}

void Level04Scene01::technikButtonHandler() {
    rClick("technikButton", {}, true);
    // The flag keeps the replayed "kureEnter" from setting the objectives again.
    setTravelButtonsAllowed(false);
    skipFromTechnik = true;
    gotoF("skipTo", true);
    sounds()->playSound("01kastan_mluvi_skip", TALK_CHANNEL, 0, 0);
}

// The same jump as the technician's, but it also fades the introduction, lift and final channels
// still sounding.
void Level04Scene01::skipButtonHandler() {
    gotoF("skipTo", true);
    auto manager = sounds();
    manager->playSound("01kastan_mluvi_skip", TALK_CHANNEL, 0, 0);
    manager->fadeOutMusic(SCENE01_INTRO_SKIP_FADE, INTRO_CHANNEL, true);
    manager->fadeOutMusic(SCENE01_SKIP_FADE, LIFT_CHANNEL, true);
    manager->fadeOutMusic(SCENE01_SKIP_FADE, FINAL_CHANNEL, true);
}

void Level04Scene01::displayMissing() {
    const int home = chickensHome();
    // Only the places past the count flash; with all fourteen home the loop does not run.
    for (int place = home + 1; place <= CHICKEN_PLACES; ++place) {
        auto kure = chickenClip(place);
        kure->setAlpha(0);
        const double r = platform::Random::random();
        kure->gotoAndPlay(int(r * CHICKEN_FRAMES + 1));
        kure->setVisible(true);
        // Each empty place fades in over FLASH_IN, and the second tween fades it out after
        // FLASH_OUT_DELAY, leaving it clear 2.5 s after the call.
        tweenTo(kure, FLASH_IN, platform::TweenVars().alpha(1));
        // The completion callback holds the clip only weakly and does nothing if the clip is gone
        // by then.
        std::weak_ptr<platform::MovieClip> flashed = kure;
        auto hide = [flashed] {
            if (auto c = flashed.lock()) {
                c->stop();
                c->setVisible(false);
            }
        };
        tweenTo(kure, FLASH_OUT, platform::TweenVars().alpha(0).delay(FLASH_OUT_DELAY).onComplete(hide));
    }
}

// The base teardown runs first, then the technician's click is removed and the house is closed.
void Level04Scene01::removeListeners() {
    Level04SceneBase::removeListeners();
    rClick("technikButton", {}, true);
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
