/*
 * Runs street 18, where the lantern's state in record 18 (`lampionLost`: 0, LOST or FOUND) decides
 * which props are shown and which exits are offered. Entry registers the leaves, hides the props
 * that the state has removed and picks the walk-in from the previous scene id. After that,
 * partyFrameHandler runs the label reactions when frameStep allows, and the ant-run cues on every
 * pass. The rest label calls fEnter, which arms the taps. Each exit tap goes through leaveRest,
 * and the walk's end label either returns to the rest or changes scene.
 */
#include "verdigrove/level04/scenes/Level04Scene18.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/values/Text.h"
#include "verdigrove/core/LeafManager.h"

namespace verdigrove::level04::scenes {

namespace {

constexpr const char* SCENE18_REST = "V01";
constexpr const char* SCENE18_MUSIC = "18podklad";
constexpr const char* SCENE18_TOWN_MUSIC = "podklad_mesto";
constexpr const char* SCENE18_DOOR = "18prichod_a_odchod";
constexpr const char* SCENE18_RUN = "18behani_skupinky";
constexpr double SCENE18_MUSIC_FADE = 1;
constexpr double SCENE18_TOWN_FADE_OUT = 0.3;
constexpr double SCENE18_RUN_FADE = 0.2;
constexpr double SCENE18_LEAVE_FADE = 0.3;
constexpr int SCENE18_ARRIVAL_CHANNEL = 8;
constexpr int SCENE18_DEPARTURE_CHANNEL = 9;
const char* const SCENE18_HOT_SPOTS[] = {"penizekButton", "button22", "buttonV01", "buttonV02"};

}  // namespace

// Only 0 and FOUND count as not lost, and any other value counts as lost. So once the tunnel has
// set FOUND, the exits behave as at 0.
bool Level04Scene18::lanternLost(int lampionLost) {
    return lampionLost != 0 && lampionLost != FOUND;
}

int Level04Scene18::lampionLost() const {
    return sceneRecord(STREET)["lampionLost"].toInt();
}

void Level04Scene18::hide(const std::string& name) {
    clip<platform::Sprite>(name)->setVisible(false);
}

void Level04Scene18::show(const std::string& name) {
    clip<platform::Sprite>(name)->setVisible(true);
}

void Level04Scene18::playAt(const std::string& label) {
    movie().gotoAndPlay(labelFrame(label));
}

void Level04Scene18::cue(const std::string& sound, int channel, double volume) {
    auto manager = sounds();
    manager->playSound(sound, channel, 0, 0);
    // A volume of exactly 1 leaves the channel as the manager set it. Any other value, such as 0.3
    // for the scream on channel 14, is applied after the sound starts.
    if (volume != 1) manager->setVolume(channel, volume);
}

void Level04Scene18::startStreetMusic() {
    sounds()->fadeInSound(SCENE18_MUSIC_FADE, SCENE18_MUSIC, STREET_MUSIC_CHANNEL,
                          Level04SoundManager::ENDLESS, false, 1);
}

void Level04Scene18::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    std::vector<std::shared_ptr<platform::MovieClip>> leaves;
    for (int n = 1; n <= LEAVES; ++n)
        leaves.push_back(clip(platform::cat("leaf0", n)));
    core::LeafManager::instance()->setLeaves(leaves);
    // All three exits are set up here. On a new arrival with the lantern lost, fEnter narrows them
    // to the two street exits.
    initializeTravelButtons({findClip<platform::Sprite>("button22"), findClip<platform::Sprite>("buttonV01"),
                             findClip<platform::Sprite>("buttonV02")},
                            true);
    enterMusicHandler();

    const int lost = lampionLost();
    // LOST removes the lantern, the static ant and the coin, FOUND removes only the coin, and 0
    // leaves all three.
    if (lost == LOST) {
        hide("lampion");
        hide("mravenecStatik");
        hide("penizek");
    } else if (lost == FOUND) {
        hide("penizek");
    }
    // The coin's hot spot goes with the coin: nothing to tap where nothing lies.
    if (lost != 0) hide("penizekButton");

    const int previous = sceneRecord()["previousSceneId"].toInt();
    auto manager = sounds();
    // From the nest the lantern stays hidden through the walk-in. The run sound starts on channel
    // 15, which fEnter fades out once the rest is reached.
    if (previous == NEST) {
        gotoF("V01-z-Mrav-do-V01", true);
        hide("lampion");
        manager->playSound(SCENE18_RUN, RUN_CHANNEL, 0, 0);
    } else if (previous == SQUARE) {
        gotoF("V01-z-Mest-do-V01", true);
        hide("lampion");
        // Coming from the square swaps its music for the street's: the town channel fades over 0.3
        // s while the street music fades in over 1 s.
        manager->fadeOutMusic(SCENE18_TOWN_FADE_OUT, Level04SoundManager::TOWN_MUSIC_CHANNEL, true);
        startStreetMusic();
        manager->playSound(SCENE18_DOOR, SCENE18_ARRIVAL_CHANNEL, 0, 0);
        footsteps(0, 0);
        footsteps(3, 20);
    } else {
        // Resumed here (18), or from a scene with no walk into the street: the party stands at the rest.
        if (previous != STREET) {
            pellvar::utils::Console::getInstance()->write(
                platform::cat("scene18 no walk from scene:", previous, " standing at V01"));
        }
        // With no walk-in, the movie is parked and stopped on the rest label, and the street music
        // starts without a door sound.
        movie().gotoAndStop(labelFrame(SCENE18_REST));
        startStreetMusic();
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene18::partyFrameHandler);
}

void Level04Scene18::partyFrameHandler(platform::Event& event) {
    if (frameStep()) reactToLabel();
    antRunCues();
    sceneFrameHandler(&event);
}

// The first matching label wins and returns true. A frame with none of these labels returns false.
bool Level04Scene18::reactToLabel() {
    if (atLabel(SCENE18_REST)) {
        fEnter();
        // Clearing frameCheck here pairs with penizekButtonHandler, the only handler in this file
        // that sets it again.
        frameCheck = false;
    } else if (atLabel("V01-z-Mest-do-V01end")) {
        show("lampion");
        standAt(SCENE18_REST);
    } else if (atLabel("V01-penizek")) {
        hide("penizek");
        hide("mravenecStatik");
    } else if (atLabel("lampionSound")) {
        cue("18lampion", 10);
    } else if (atLabel("mravenecSound") || atLabel("krupSound")) {
        cue("18vyje_mravenec", 10, 1.5);
    } else if (atLabel("leknutiSound1") || atLabel("leknutiSound2")) {
        cue("18leknou_se_mravence", 9);
    } else if (atLabel("prekvapeniSound")) {
        cue("prekvapeni", 9, 1.7);
    } else if (atLabel("jekotSound")) {
        cue("18vystraseni", 14, 0.3);
    } else if (atLabel("leknutiNalevoSound")) {
        cue("ulek3", 18);
    } else if (atLabel("V01-z-V01-do-V02end") || atLabel("V01-z-V01-do-Mrav1end")) {
        show("lampion");
        show("mravenecStatik");
        standAt(SCENE18_REST);
    } else if (atLabel("V01-z-V01-do-V02bend") || atLabel("V01-z-Mrav-do-V01end")) {
        standAt(SCENE18_REST);
    } else if (atLabel("V01-penizekend")) {
        // After the coin animation the lantern is LOST. From the next fEnter on, the coin's tap
        // and button22 are not armed, and buttonV01 plays the walk into the nest.
        sceneRecord(STREET)["lampionLost"] = LOST;
        standAt(SCENE18_REST);
        awardCard("mravenec");
    } else if (atLabel("V01-z-V01-do-Mest")) {
        hide("mravenec");
    } else if (atLabel("V01-z-V01-do-Mestend")) {
        // The square's music is already fading in before the change. So on the way to the square,
        // removeListeners only has to stop the street channel.
        sounds()->fadeInSound(SCENE18_MUSIC_FADE, SCENE18_TOWN_MUSIC, Level04SoundManager::TOWN_MUSIC_CHANNEL,
                              Level04SoundManager::ENDLESS, false, 1);
        levelAs()->changeScene(SQUARE, STREET);
    } else if (atLabel("V01-z-V01-do-Mrav2end")) {
        // The walk into the nest changes no music, so the street music plays on into the nest.
        levelAs()->changeScene(NEST, 0);
    } else {
        return false;
    }
    return true;
}

void Level04Scene18::antRunCues() {
    auto manager = sounds();
    // Worked example for sber1: when its frame changes to 2 or 60, the ant sound starts on channel
    // 11 at volume 3. When it changes to 23 or 83, that channel fades out over 0.2 s. A frame held
    // over several passes cues only once.
    for (size_t i = 0; i < ANT_RUNS.size(); ++i) {
        const auto& run = ANT_RUNS[i];
        auto runClip = findClip(run.clip);
        if (!runClip) continue;
        const int frame = runClip->currentFrame();
        if (frame == antRunFrames_[i]) continue;
        antRunFrames_[i] = frame;
        for (int start : run.starts) {
            if (frame != start) continue;
            manager->playSound("18behani_mravencu", run.channel, 0, 0);
            manager->setVolume(run.channel, ANT_RUN_VOLUME);
        }
        for (int end : run.ends) {
            if (frame == end) manager->fadeOutMusic(SCENE18_RUN_FADE, run.channel, true);
        }
    }
}

void Level04Scene18::fEnter() {
    const int lost = lampionLost();
    if (newArrival()) {
        if (lost == LOST) {
            initializeTravelButtons(
                {findClip<platform::Sprite>("buttonV01"), findClip<platform::Sprite>("buttonV02")}, true);
        } else {
            initializeTravelButtons(
                {findClip<platform::Sprite>("button22"), findClip<platform::Sprite>("buttonV01"),
                 findClip<platform::Sprite>("buttonV02")},
                true);
        }
    }
    // The coin's tap exists only at 0. button22 is armed for 0 and FOUND but not for LOST,
    // matching the buttons set up above.
    if (lost == 0) aClick("penizekButton", &Level04Scene18::penizekButtonHandler, 1);
    if (lost != LOST) aClick("button22", &Level04Scene18::button22Handler, 0);
    aClick("buttonV01", &Level04Scene18::buttonV01Handler, 0);
    aClick("buttonV02", &Level04Scene18::buttonV02Handler, 0);
    // Ends the run sound on channel 15 that an arrival from the nest or the V02 loop started.
    sounds()->fadeOutMusic(SCENE18_RUN_FADE, RUN_CHANNEL, true);
    setTravelButtonsAllowed(true);
    aEnd(&Level04Scene18::hideTravelButtons);
    sceneRecord(STREET)["visited"] = true;
    movie().stop();
}

void Level04Scene18::leaveRest(const std::string& tapped) {
    // All four hot spots are removed whatever was armed, so no further tap can start a second walk
    // while this one plays.
    for (const char* name : SCENE18_HOT_SPOTS)
        rClick(name, {}, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(tapped));
    rEnd(&Level04Scene18::hideTravelButtons);
}

void Level04Scene18::button22Handler() {
    leaveRest("button22");
    playAt("V01-z-V01-do-Mest");
    hide("lampion");
    sounds()->playSound(SCENE18_DOOR, SCENE18_DEPARTURE_CHANNEL, 0, 0);
    footsteps(0, 0);
    footsteps(3, 18);
}

void Level04Scene18::buttonV01Handler() {
    leaveRest("buttonV01");
    hide("lampion");
    // The lantern state is read again at tap time. Lost leads to the walk that ends in the nest.
    // Otherwise the loop returns to the rest, where its end label shows the lantern and the static
    // ant again.
    if (lanternLost(lampionLost())) {
        playAt("V01-z-V01-do-Mrav2");
        footsteps(1, 0);
    } else {
        playAt("V01-z-V01-do-Mrav1");
        hide("mravenecStatik");
        footsteps(0, 0);
        footsteps(3, 20);
    }
}

void Level04Scene18::buttonV02Handler() {
    leaveRest("buttonV02");
    hide("lampion");
    sounds()->playSound(SCENE18_RUN, RUN_CHANNEL, 0, 0);
    // Both V02 walks return to the rest. Only the one with the lantern in place hides the static
    // ant, and its end label shows the ant again.
    if (lanternLost(lampionLost())) {
        playAt("V01-z-V01-do-V02b");
        footsteps(0, 0);
        footsteps(3, 20);
    } else {
        playAt("V01-z-V01-do-V02");
        hide("mravenecStatik");
        footsteps(0, 0);
        footsteps(3, 18);
    }
}

void Level04Scene18::penizekButtonHandler() {
    leaveRest("penizekButton");
    playAt("V01-penizek");
    hide("lampion");
    // Only this exit sets frameCheck again, and the rest reaction clears it after calling fEnter.
    frameCheck = true;
}

void Level04Scene18::removeListeners() {
    Level04SceneBase::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level04Scene18::partyFrameHandler);
    for (const char* name : SCENE18_HOT_SPOTS)
        rClick(name, {}, true);
    rEnd(&Level04Scene18::hideTravelButtons);
    auto manager = sounds();
    // Into the nest the street's music plays on; the square has its own, already fading in.
    if (sceneRecord()["currentSceneId"].toInt() == SQUARE) manager->stopChannel(STREET_MUSIC_CHANNEL);
    // Channels 10 to 14 cover the three ant runs (11 to 13) and the cue channels 10 and 14. Each
    // fades out over 0.3 s.
    for (int channel = 10; channel <= 14; ++channel)
        manager->fadeOutMusic(SCENE18_LEAVE_FADE, channel, true);
}

}  // namespace verdigrove::level04::scenes
