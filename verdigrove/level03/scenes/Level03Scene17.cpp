/*
 * Runs scene 17: its three crossroads, six exits, and the grasshopper's burrow episode. `setUp`
 * builds the exits, creates the grasshopper, fades in the song, places the party with `arrive`,
 * and listens to FRAME_CONSTRUCTED and ENTER_FRAME. Each constructed frame advances the
 * grasshopper, reacts to labels on stepped passes, and follows the burrow body's frames for
 * sounds. Crossroads arrivals go through `armCrossroads`, which records the place in `exitId` and
 * arms that place's four exits; `leaveBy` reads the place again to choose the walk. In the burrow,
 * the "noraStop" labels pause for the poke and push clicks until "end" brings the party out.
 */
#include "verdigrove/level03/scenes/Level03Scene17.h"

#include <exception>

#include "pellvar/utils/Console.h"
#include "platform/core/Error.h"
#include "platform/values/Text.h"
#include "verdigrove/level03/Level03SoundManager.h"
#include "verdigrove/level03/entities/Scene17Skakavec.h"

namespace verdigrove::level03::scenes {

using platform::cat;

namespace {

// Crossroads labels indexed by place: 0, 1 and 2.
constexpr const char* SCENE17_CROSSROADS[] = {"17-rozcesti01", "17-rozcesti02", "17-rozcesti03"};
constexpr const char* SCENE17_EXITS[] = {"button16a",  "button16aa", "button16b",
                                         "button16bb", "button18",   "button22"};
// Leaf numbers toggled by `setLeavesVisible`; 2 is not among them.
constexpr int SCENE17_LEAVES[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

void scene17Log(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

}  // namespace

Level03Scene17::Level03Scene17() = default;

// Only place 0 takes the first A walks; every other place, -1 included, takes the C and D walks.
// The 18 and 22 exits pick by place, so ("button22", 2) gives "17-z-17-do-22A". Both B exits share
// one walk and differ only in exit id (2 or 3), which scene 16 maps to its B and BB walk-ins. An
// unknown exit gives an empty walk to scene 0.
Level03Scene17::Departure Level03Scene17::departure(const std::string& exit, int place) {
    const bool first = place == 0;
    const bool second = place == 1;
    if (exit == "button16a") return {first ? "17-z-17-do-16A" : "17-z-17-do-16C", 16, 0};
    if (exit == "button16aa") return {first ? "17-z-17-do-16AA" : "17-z-17-do-16D", 16, 1};
    if (exit == "button16b") return {"17-z-17-do-16B", 16, 2};
    if (exit == "button16bb") return {"17-z-17-do-16B", 16, 3};
    if (exit == "button18")
        return {first ? "17-z-17-do-18A" : second ? "17-z-17-do-18B" : "17-z-17-do-18C", 18, 0};
    if (exit == "button22")
        return {first ? "17-z-17-do-22B" : second ? "17-z-17-do-22C" : "17-z-17-do-22A", 22, 0};
    return {};
}

void Level03Scene17::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    // A movie that lacks what the set-up needs is reported; the rest of the set-up is skipped.
    try {
        setUp();
    } catch (const std::exception& e) {
        scene17Log(cat("Enter SCENE17:", platform::errorMessage(e)));
    }
}

void Level03Scene17::setUp() {
    disableGraphics({clip("vetev01.bunky"), clip("vetev02.bunky")});
    ExitList exits;
    for (const char* exit : SCENE17_EXITS)
        exits.push_back(clip<platform::Sprite>(exit));
    initializeTravelButtons(exits, true);
    populateRunArray();
    disableMouse(clip<platform::Sprite>("foreground"));
    skakavec = createEntity<entities::Scene17Skakavec>();
    // The song fades in on its own channel; the burrow later fades it to a different level.
    sounds()->fadeInMusic(0.5, "17pisnicka_mysaka", SONG_CHANNEL, Level03SoundManager::BED_LOOPS, false, 0,
                          2);
    arrive();
    // Marked visited before the frame listeners are added.
    sceneRecord(17)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level03Scene17::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level03Scene17::enterFrameHandler);
}

// A restore (previous scene 17) stands at crossroads 0-2 by `exitId`, or resumes inside the burrow
// for INSIDE_BURROW. Any other id leaves the movie untouched.
void Level03Scene17::arrive() {
    const auto& record = sceneRecord();
    const int exitId = record["exitId"].toInt();
    switch (record["previousSceneId"].toInt()) {
        case 17:
            if (exitId >= 0 && exitId <= 2) {
                movie().gotoAndStop(labelFrame(SCENE17_CROSSROADS[exitId]));
            } else if (exitId == INSIDE_BURROW) {
                gotoF("17-skakavec-nora01");
                // The leaves stay hidden for the rest of this visit; only the foreground and the
                // grasshopper come back at the episode's end.
                setLeavesVisible(false);
                enterBurrow();
                skakavec->behindList = -1;
            }
            break;
        case 16:
            // Scene 16's "button17a" gives exit id 0, which walks path A to crossroads 1; any
            // other id walks path B to crossroads 2.
            if (exitId == 0)
                walkIn("17-z-16-do-17A", "17-rozcesti01");
            else
                walkIn("17-z-16-do-17B", "17-rozcesti02");
            break;
        case 18:
            // Both scene 18 and scene 22 lead in to the third crossroads.
            walkIn("17-z-18-do-17", "17-rozcesti03");
            break;
        case 22:
            walkIn("17-z-22-do-17", "17-rozcesti03");
            break;
        default:
            break;
    }
}

// Inside the burrow the foreground and grasshopper clips are hidden, the chewing sound loops on
// the burrow channel, and the song is faded to another level.
void Level03Scene17::enterBurrow() {
    clip("foreground")->setVisible(false);
    clip("skakavec")->setVisible(false);
    sounds()->playSound("17chroupani", BURROW_CHANNEL, Level03SoundManager::BED_LOOPS, 0);
    sounds()->fadeTo(1.0, SONG_CHANNEL, 4, 0);
}

void Level03Scene17::setLeavesVisible(bool shown) {
    // Builds each leaf's name with two digits: 4 gives "leaf04" and 12 gives "leaf12".
    for (int leaf : SCENE17_LEAVES)
        clip(cat(leaf < 10 ? "leaf0" : "leaf", leaf))->setVisible(shown);
}

void Level03Scene17::enterMusicHandler() {
    if (sounds()->oslavaMusic) return;
    sounds()->setLoopedMusic(true);
}

// A crossroads label whose frame comes back as 0 is skipped, so it can never match.
int Level03Scene17::place() const {
    const int frame = currentFrame();
    for (int i = 0; i < 3; ++i) {
        const int at = labelFrame(SCENE17_CROSSROADS[i]);
        if (at != 0 && frame == at) return i;
    }
    return -1;
}

void Level03Scene17::gotoNora() {
    const int at = place();
    if (at >= 0) {
        // From crossroads `i`, plays jump label i+1; place 1 gives "17-skakavec02". Away from any
        // crossroads there is no jump, but the exits are still turned off.
        gotoF(cat("17-skakavec0", at + 1));
        sounds()->playSound("skujek_seskakujeme", JUMP_CHANNEL, 0, 0);
    }
    setTravelButtonsAllowed(false);
}

void Level03Scene17::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0) scene17Log(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool react = frameStep();
    // The grasshopper advances on every pass, labels are checked only on stepped passes, and the
    // body is followed every pass.
    if (skakavec) skakavec->movieFrameExecutor();
    if (react) reactToLabels();
    followTelo();
    sceneFrameHandler(&event);
}

void Level03Scene17::reactToLabels() {
    // Crossroads arrivals arm that place's exits; the remaining labels drive the grasshopper
    // episode in order.
    if (atLabel("17-rozcesti01")) {
        fEnter1();
        frameCheck = false;
    } else if (atLabel("17-rozcesti02")) {
        fEnter2();
        frameCheck = false;
    } else if (atLabel("17-rozcesti03")) {
        fEnter3();
        frameCheck = false;
    } else if (atLabel("vetvickaSound")) {
        sounds()->playSound("17vetvicka", CUE_CHANNEL, 0, 0);
    } else if (atLabel("17-skakavec01end") || atLabel("17-skakavec02end")) {
        // Either jump's end goes on to the grasshopper at the hole.
        gotoF("17-skakavec-u-diry01");
    } else if (atLabel("17-skakavec-u-diry01end")) {
        gotoF("17-skakavec-nora01");
        enterBurrow();
        // Recording INSIDE_BURROW lets a restore resume inside the burrow through `arrive`.
        sceneRecord()["exitId"] = INSIDE_BURROW;
    } else if (atLabel("noraStop1") || atLabel("noraStop2")) {
        // At each stop both clicks are armed: "button" pushes on and "skakavecNora.button" pokes
        // the grasshopper. The scene and burrow clips wait, stopped.
        aClick("button", &Level03Scene17::skakavecNoraVetevHandler);
        aClick("skakavecNora.button", &Level03Scene17::skakavecNoraHandler);
        movie().stop();
        clip("skakavecNora")->stop();
    } else if (atLabel("end")) {
        gotoF("17-skakavec-u-diry02");
        clip("foreground")->setVisible(true);
        clip("skakavec")->setVisible(true);
        sceneRecord(17)["skakavec"] = 1;
        if (skakavec) skakavec->removeListListeners();
        sounds()->fadeTo(1.0, SONG_CHANNEL, 1, 0);
    } else if (atLabel("17-skakavec-u-diry02end")) {
        // The card is awarded only after the exit walk has ended at crossroads 3.
        standAt("17-rozcesti03");
        awardCard("skakavec");
    }
}

// Acts only when the body's frame has changed since the last pass.
void Level03Scene17::followTelo() {
    auto telo = findClip("skakavecNora.skakavec.telo");
    if (!telo) return;
    if (telo->currentFrame() == teloFrame_) return;
    teloFrame_ = telo->currentFrame();
    // When the poke ends (180), the body goes back to its loop start. The poke click is re-armed
    // only while the scene has not passed "noraStop2".
    if (teloFrame_ == TELO_POKE_END) {
        telo->gotoAndPlay(1);
        if (currentFrame() <= labelFrame("noraStop2"))
            aClick("skakavecNora.button", &Level03Scene17::skakavecNoraHandler);
    }
    // Body frames 2, 10, 40 and 68 cue chewing and sniffing sounds; 40 passes 500 as the last
    // sound argument.
    switch (telo->currentFrame()) {
        case 2:
            sounds()->playSound("17chroupe", BURROW_CHANNEL, 0, 0);
            break;
        case 10:
        case 68:
            sounds()->playSound("17cmuchani", BURROW_CHANNEL, 0, 0);
            break;
        case 40:
            sounds()->playSound("17chroupe", BURROW_CHANNEL, 0, 500);
            break;
        // The chewing loop ends at 118 and restarts from frame 1 with its sound.
        case TELO_LOOP_END:
            telo->gotoAndPlay(1);
            sounds()->playSound("17chroupe", BURROW_CHANNEL, 0, 0);
            break;
        default:
            break;
    }
}

void Level03Scene17::enterFrameHandler(platform::Event&) {
    if (skakavec) skakavec->enterFrameExecutor();
}

void Level03Scene17::armCrossroads(int place) {
    movie().stop();
    // Place 1 offers the B exits to 16; places 0 and 2 offer the A exits. The 18 and 22 exits are
    // offered everywhere.
    static constexpr const char* armed[3][4] = {{"button16a", "button16aa", "button18", "button22"},
                                                {"button16b", "button16bb", "button18", "button22"},
                                                {"button16a", "button16aa", "button18", "button22"}};
    // Once per arrival: the exits' set-up restarts the idle timer.
    if (newArrival()) {
        ExitList exits;
        for (const char* exit : armed[place])
            exits.push_back(clip<platform::Sprite>(exit));
        initializeTravelButtons(exits, true);
    }
    setTravelButtonsAllowed(true);
    // Records the place so that a restore and `departure` know where the party stands.
    sceneRecord()["exitId"] = place;
    // Each armed name is matched to its own handler; names not in the place's row stay unarmed.
    for (const char* exit : armed[place]) {
        const std::string name = exit;
        if (name == "button16a") aClick(name, &Level03Scene17::button16aClickHandler, 0);
        if (name == "button16aa") aClick(name, &Level03Scene17::button16aaClickHandler, 0);
        if (name == "button16b") aClick(name, &Level03Scene17::button16bClickHandler, 0);
        if (name == "button16bb") aClick(name, &Level03Scene17::button16bbClickHandler, 0);
        if (name == "button18") aClick(name, &Level03Scene17::button18ClickHandler, 0);
        if (name == "button22") aClick(name, &Level03Scene17::button22ClickHandler, 0);
    }
    aEnd(&Level03Scene17::hideTravelButtons);
}

void Level03Scene17::fEnter1() {
    armCrossroads(0);
}

void Level03Scene17::fEnter2() {
    armCrossroads(1);
    // Crossroads 2 uses the B exits, so the A buttons are hidden there.
    clip("button16a")->setVisible(false);
    clip("button16aa")->setVisible(false);
}

void Level03Scene17::fEnter3() {
    armCrossroads(2);
}

void Level03Scene17::removeExits() {
    for (const char* exit : SCENE17_EXITS)
        rClick(exit);
}

void Level03Scene17::leaveBy(const std::string& exit) {
    // The walk depends on the crossroads the movie stands at when the click comes.
    const auto way = departure(exit, place());
    removeExits();
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(exit));
    levelAs()->blockButtons();
    rEnd(&Level03Scene17::hideTravelButtons);
    // The grasshopper's list listeners are removed before the party walks out.
    if (skakavec) skakavec->removeListListeners();
    walkOut(way.walk, way.sceneId, way.exitId);
}

void Level03Scene17::button16aClickHandler() {
    leaveBy("button16a");
}
void Level03Scene17::button16aaClickHandler() {
    leaveBy("button16aa");
}
void Level03Scene17::button16bClickHandler() {
    leaveBy("button16b");
}
void Level03Scene17::button16bbClickHandler() {
    leaveBy("button16bb");
}
void Level03Scene17::button18ClickHandler() {
    leaveBy("button18");
}
void Level03Scene17::button22ClickHandler() {
    leaveBy("button22");
}

void Level03Scene17::skakavecNoraHandler() {
    // The poke click is gone until `followTelo` sees the poke end and re-arms it.
    rClick("skakavecNora.button");
    clip("skakavecNora.skakavec.telo")->gotoAndPlay(TELO_POKE);
    sounds()->fadeOutMusic(0.3, BURROW_CHANNEL, true);
    sounds()->fadeOutMusic(0.3, CUE_CHANNEL, true);
    sounds()->playSound("17skrabani", SCRATCH_CHANNEL, 0, 0);
}

void Level03Scene17::skakavecNoraVetevHandler() {
    rClick("button");
    rClick("skakavecNora.button");
    // Read before `play()`, which moves the scene off the stop frame.
    const bool lastStop = currentFrame() == labelFrame("noraStop2");
    movie().play();
    clip("skakavecNora")->play();
    // At the last stop the closing animation sound plays and the song fades out; the earlier stop
    // plays the shuffle sound instead.
    if (lastStop) {
        sounds()->playSound("17animace", CUE_CHANNEL, 0, 0);
        sounds()->fadeOutMusic(0.5, SONG_CHANNEL, false);
    } else {
        sounds()->playSound("17prisune_se", CUE_CHANNEL, 0, 0);
    }
    sounds()->fadeOutMusic(0.5, BURROW_CHANNEL, true);
}

void Level03Scene17::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    rClick("skakavecNora.button");
    rClick("button");
    rEnd(&Level03Scene17::hideTravelButtons);
    if (skakavec) skakavec->exitSceneHandler();
    skakavec = nullptr;
    auto manager = sounds();
    // Stops the hop, cue and burrow channels and fades out the song.
    manager->stopChannel(HOP_CHANNEL);
    manager->stopChannel(CUE_CHANNEL);
    manager->stopChannel(BURROW_CHANNEL);
    manager->fadeOutMusic(0.5, SONG_CHANNEL, true);
}

}  // namespace verdigrove::level03::scenes
