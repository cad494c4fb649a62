/*
 * Runs the guardian scene. If all four artefacts are held, entry becomes the finale: cards, level
 * done, the menu off, objectives fading, buttons blocked, the walk-in and the achievement.
 * Otherwise the party walks in from the centre or stands resumed at the rest. partyFrameHandler
 * dispatches on scene labels. The rest arms the taps. The walk-in's end either plays the shell's
 * video or the guardian's arrival. The departure chains into the exit walk and then the scene
 * change. "levelend" loads level 6, and any other label is matched against the sound cues.
 */
#include "verdigrove/level05/scenes/Level05Scene20.h"

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/LevelLoader.h"
#include "verdigrove/core/PomelinIOS.h"
#include "verdigrove/core/WorldModel.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"

namespace verdigrove::level05::scenes {

namespace {

// The root application is cast and dereferenced without a null check.
core::PomelinIOS& scene20Shell() {
    return *platform::as<core::PomelinIOS>(core::LevelLoader::instance()->rootApplication, "rootApplication");
}

constexpr const char* kScene20Artefacts[] = {"artefaktHvezda", "artefaktSlunce", "artefaktVoda",
                                             "artefaktList"};

}  // namespace

const std::vector<Level05Scene20::EntryCase>& Level05Scene20::entries() {
    static const std::vector<EntryCase> table{{SCENE_ID, Entry::Resumed}, {CENTRE_ID, Entry::WalkIn}};
    return table;
}

Level05Scene20::Entry Level05Scene20::entryFrom(int previousSceneId) {
    for (const auto& entry : entries())
        if (entry.from == previousSceneId) return entry.entry;
    // A save from elsewhere would leave the party on the waiting frame with nothing to tap.
    return Entry::Resumed;
}

const std::vector<Level05Scene20::ExitCase>& Level05Scene20::exits() {
    static const std::vector<ExitCase> table{{"button16", CENTRE_ID, WALK_OUT}};
    return table;
}

// Each row holds the label, the sound and the channel; "z4" also awards the "zlo05" card.
const std::vector<Level05Scene20::Cue>& Level05Scene20::cues() {
    static const std::vector<Cue> table{{"z1", "20_1artefakty", 9},       {"z2", "20_2svetelny_kuzel", 10},
                                        {"z3", "20_3skoci_do_jamy", 11},  {"z4", "20_4megazlo", 9},
                                        {"z5", "20_5strih_z_megazla", 9}, {"z6", "20_6chyta skupinku", 9},
                                        {"z7", "20_7vysava_zivot", 10},   {"z8", "20_8lampion_spadne", 11}};
    return table;
}

const std::vector<std::string>& Level05Scene20::finaleCards() {
    static const std::vector<std::string> cards{"strazce", "artefakty", "zlo05"};
    return cards;
}

Level05Scene20::Level05Scene20() = default;

Level05Scene20::~Level05Scene20() = default;

// Every key must be at least HELD. Example: three at HELD and one at 0 gives false, and the normal
// entry follows.
bool Level05Scene20::artefactsHeld() const {
    const auto& state = sceneRecord(SCENE_ID);
    for (const char* key : kScene20Artefacts)
        if (!(state[key].toNumber() >= Level05Model::HELD)) return false;
    return true;
}

void Level05Scene20::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button16")});
    // The finale is checked first, whatever scene the party came from.
    if (artefactsHeld()) {
        finaleEntry();
    } else if (entryFrom(sceneRecord()["previousSceneId"].toInt()) == Entry::WalkIn) {
        gotoF(WALK_IN, true);
        walkInSounds();
    } else {
        // A resumed stand fades the guardian's murmur and music in over half a second.
        movie().gotoAndStop(labelFrame(REST_LABEL));
        sounds()->fadeInSound(0.5, "20strazce_mrmlani", MURMUR_CHANNEL, ENDLESS_GUARDIAN, false, 1);
        sounds()->fadeInMusic(0.5, "20podklad_strazce", MUSIC_CHANNEL, ENDLESS_GUARDIAN, false, 0, 1);
    }
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene20::partyFrameHandler);
}

void Level05Scene20::finaleEntry() {
    for (const auto& card : finaleCards())
        awardCard(card);
    sceneRecord()["levelDone"] = true;
    allowMenu(false);
    // The level's, not the scene's: the slots fade out even if the scene is gone by then.
    level05()->animateObjectivesAfter(ARTEFACTS_OUT_DELAY, "artefakty out");
    levelAs()->blockButtons();
    gotoF(WALK_IN, true);
    walkInSounds();
    // The achievement is set on every finale entry.
    scene20Shell().setAchievements(ACHIEVEMENT);
}

void Level05Scene20::walkInSounds() {
    footsteps(3, 0);
    footsteps(1, 25);
    sounds()->fadeInMusic(2, "20podklad_strazce", MUSIC_CHANNEL, ENDLESS_GUARDIAN, false, 0, 1);
}

void Level05Scene20::enterMusicHandler() {
    sounds()->setPodkladId(-1, 2, 3);
}

void Level05Scene20::partyFrameHandler(platform::Event& event) {
    // Only the first matching label in the chain acts; the cue table is searched only when no
    // named label matched.
    if (frameStep()) {
        if (atLabel(REST_LABEL)) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("fadeOutSkupinka")) {
            sounds()->fadeOutMusic(3, STEPS_CHANNEL, false);
        } else if (atLabel("strazce-z-centr-do-strazceend")) {
            endOfWalkIn();
        } else if (atLabel("strazce-prichodend") || atLabel("strazce-pribehend")) {
            standAt(REST_LABEL);
        } else if (atLabel("strazce-odchodend")) {
            // The departure's end plays the exit walk, fades the running steps in and fades the
            // murmur out. "fadeOutSkupinka" later fades those steps.
            gotoF(exits().front().walk, true);
            sounds()->fadeInSound(4, "behani_tissi", STEPS_CHANNEL, RUNNING_LOOPS, false, RUNNING_VOLUME);
            sounds()->fadeOutMusic(1, MURMUR_CHANNEL, false);
        } else if (atLabel("strazce-z-strazce-do-centrend")) {
            // The pass goes on to record the frame: the change is asked for once.
            levelAs()->changeScene(exits().front().to, 0, true, true, 10000);
        } else if (atLabel("levelend")) {
            // Returning here skips sceneFrameHandler once the next level is loading.
            return levelEnd();
        } else {
            for (const auto& cue : cues()) {
                if (!atLabel(cue.label)) continue;
                sounds()->playSound(cue.sound, cue.channel, 0, 0);
                if (std::string(cue.label) == "z4") awardCard("zlo05");
                break;
            }
        }
    }
    sceneFrameHandler(&event);
}

void Level05Scene20::endOfWalkIn() {
    // The same walk-in end leads either to the film (finale) or to the guardian's arrival, decided
    // by the artefacts again.
    if (artefactsHeld()) {
        // The blank frame stays while the film plays; the shell loads level 6 at its end.
        movie().gotoAndStop(1);
        levelAs()->unblockButtons();
        // Every channel from 0 to LAST_FADED_CHANNEL fades out.
        for (int channel = 0; channel <= LAST_FADED_CHANNEL; ++channel)
            sounds()->fadeOutMusic(0.3, channel, true);
        scene20Shell().playVideoStrazce();
        return;
    }
    gotoF("strazce-prichod", true);
    footsteps(0, 0);
    footsteps(3, 3);
    sounds()->fadeInSound(0.5, "20strazce_mrmlani", MURMUR_CHANNEL, ENDLESS_MURMUR, false, 1);
}

void Level05Scene20::levelEnd() {
    levelAs()->unblockButtons();
    sceneRecord()["levelDone"] = true;
    movie().stop();
    // Level 6 is stored before loadLevel, which loads it.
    core::WorldModel::instance()->levels.at(0)["currentLevelId"] = 6;
    core::LevelLoader::instance()->loadLevel();
}

void Level05Scene20::fEnter() {
    movie().stop();
    aClick("button16", &Level05Scene20::button16Handler, 1);
    aClick("strazceButton", &Level05Scene20::strazceButtonHandler, 1);
    setTravelButtonsAllowed(true);
}

void Level05Scene20::removeHotSpots() {
    rClick("button16", &Level05Scene20::button16Handler, true);
    rClick("strazceButton", &Level05Scene20::strazceButtonHandler, true);
}

void Level05Scene20::strazceButtonHandler() {
    removeHotSpots();
    setTravelButtonsAllowed(false);
    awardCard("strazce");
    // The search starts only once: the first tap stores HELD and opens the slots, while later taps
    // just replay the story and the card.
    auto& search = sceneRecord(SCENE_ID)["artefaktySearch"];
    if (search.toNumber() == 0) {
        search = Level05Model::HELD;
        level05()->animateObjectives("artefakty in", 25, SLOTS_OPEN);
    }
    gotoF("strazce-pribeh", true);
}

// Taps are removed and buttons blocked before the departure plays, so the walk out runs only once.
void Level05Scene20::button16Handler() {
    removeHotSpots();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button16"));
    levelAs()->blockButtons();
    gotoF("strazce-odchod", true);
    footsteps(0, 0);
}

void Level05Scene20::removeListeners() {
    LevelScene::removeListeners();
    removeHotSpots();
    // Channels 9 to 11 are the ones the cue table plays on.
    for (int channel : {MUSIC_CHANNEL, MURMUR_CHANNEL, 9, 10, 11})
        sounds()->fadeOutMusic(3, channel, true);
}

}  // namespace verdigrove::level05::scenes
