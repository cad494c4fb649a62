/*
 * Runs the circus clearing, scene 4. enterSceneHandler creates the five act entities, shows the
 * seed from scene 4's record and picks one of three entries: the gunner's shot when he was fired
 * from scene 5, the same shot replayed on a resumed game, or a walk-in that ends at the crossing.
 * partyFrameHandler steps the timeline and reacts to the shot's labels until shotEnd leaves the
 * party standing at the crossing, where fEnter opens the exits and the seed tap. cirkusFrame
 * follows the nested "cirkus" clip on every frame and fires its sounds from kCirkusCues.
 * removeListeners drops the acts and fades the scene's channels.
 */
#include "verdigrove/level05/scenes/Level05Scene04.h"

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/values/Text.h"
#include "verdigrove/core/Level.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"
#include "verdigrove/level05/entities/Scene04Bulva.h"
#include "verdigrove/level05/entities/Scene04Gong.h"
#include "verdigrove/level05/entities/Scene04Houpacka.h"
#include "verdigrove/level05/entities/Scene04Letec.h"
#include "verdigrove/level05/entities/Scene04Pero.h"

namespace verdigrove::level05::scenes {

using platform::cat;

namespace {

// The circus show's sounds by the show's own frame: frame, sound, channel.
struct CirkusCue {
    // Frame number inside the "cirkus" clip, not the scene's timeline.
    int frame;
    const char* sound;
    int channel;
};
// Scanned in full on every new show frame, so two cues sharing a frame would both play; the
// SHOW_END entry plays alongside the music restart in cirkusFrame.
constexpr CirkusCue kCirkusCues[] = {
    {84, "04prvni_slehnuti", Level05Scene04::SHOW_CHANNEL},
    {239, "04druhe_slehnuti", Level05Scene04::SHOW_CHANNEL},
    {406, "04treti_slehnuti1", Level05Scene04::SHOW_CHANNEL},
    {471, "04treti_slehnuti2", Level05Scene04::SHOW_CHANNEL2},
    {559, "04treti_slehnuti3", Level05Scene04::SHOW_CHANNEL},
    {827, "04treti_slehnuti4", Level05Scene04::SHOW_CHANNEL2},
    {Level05Scene04::SHOW_END, "04prechod_po_vystrele", Level05Scene04::SHOW_CHANNEL2}};
// Loop count passed to playMusic for both of the clearing's music tracks.
constexpr int kCirkusLoops = 10000000;
constexpr double kCirkusLeaveFade = 0.3;
constexpr double kCirkusMusicFade = 1.0;
constexpr double kCirkusShotFade = 0.3;
constexpr double kCirkusRunFade = 1.0;

}  // namespace

const std::vector<std::pair<std::string, int>>& Level05Scene04::pollen() {
    // Pollen children with their start frames, built once and returned by reference.
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 85},   {"p1_2", 200},  {"p1_3", 1},    {"p1_4", 85},   {"p1_5", 213},  {"p1_6", 1},
        {"p1_7", 60},   {"p1_8", 60},   {"p1_9", 175},  {"p2_10", 238}, {"p2_11", 103}, {"p2_12", 137},
        {"p3_13", 180}, {"p3_14", 145}, {"p3_15", 235}, {"p3_16", 100}, {"p3_17", 10},  {"p3_18", 65},
        {"p4_19", 150}, {"p4_20", 235}, {"p4_21", 50},  {"p4_22", 185}};
    return pairs;
}

Level05Scene04::Level05Scene04() = default;

Level05Scene04::~Level05Scene04() = default;

void Level05Scene04::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button2"), findClip<platform::Sprite>("button5")});
    populateRunArray();
    decorate({.lanterns = LANTERNS, .signs = SIGNS, .pollen = pollen()});
    letec = createEntity<entities::Scene04Letec>();
    gong = createEntity<entities::Scene04Gong>();
    houpacka = createEntity<entities::Scene04Houpacka>();
    pero = createEntity<entities::Scene04Pero>();
    bulva = createEntity<entities::Scene04Bulva>();
    auto& record = sceneRecord(SCENE_ID);
    // Only the value 1 shows the seed; 0 or any other value hides both the seed and its tap.
    const bool seedLies = record["pecka"].toInt() == 1;
    clip("pecka")->setVisible(seedLies);
    // Its tap is only given at the crossing while the seed lies there.
    clip("peckaButton")->setVisible(seedLies);
    // Read from the level's own record (no scene id), unlike the seed, which lives in scene 4's
    // record.
    const int previous = sceneRecord()["previousSceneId"].toInt();
    const int exitId = sceneRecord()["exitId"].toInt();
    // From scene 5 with a nonzero exit id the shot plays; resumed here with one, the flight sound
    // starts first unless its channel is already busy. Once shotEnd has cleared the exit id, a
    // resume falls to the last branch, no arrive matches and the party stands at the crossing.
    if (previous == 5 && exitId != 0) {
        shot();
    } else if (previous == SCENE_ID && exitId != 0) {
        if (!sounds()->hasChannel(FLIGHT_CHANNEL))
            sounds()->playSound("04let_delmistra", FLIGHT_CHANNEL, 0, FLIGHT_ON_RESUME);
        shot();
    } else if (!arrive(SCENE_ID, {{2, "bulva-z-roz01-do-bulva"}}, REST_LABEL, FROM_ROZ01_STEPS) &&
               !arrive(SCENE_ID, {{5, "bulva-z-slepa-do-bulva"}}, REST_LABEL, FROM_SLEPA_STEPS)) {
        // A party come by no path of the clearing would wait on the walk frame with no exit to leave
        // by: it stands at the crossing instead.
        gotoFrameStop(labelFrame(REST_LABEL));
    }
    record["visited"] = true;
    // The "hit" clip is kept from taking mouse input.
    disableMouse(clip<platform::Sprite>("hit"));
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene04::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level05Scene04::enterFrameHandler);
}

// Gong record 3 (HIT_GONG) means the hit: the gong is disabled before its animation so it cannot
// be played during the flight. Travel buttons stay off until fEnter at the crossing turns them on.
void Level05Scene04::shot() {
    levelAs()->setPartyFastTraveling(0);
    if (sceneRecord(SCENE_ID)["gong"].toInt() == HIT_GONG) {
        gong->disable();
        gotoF("bulva-strela-gong", true);
    } else {
        gotoF("bulva-strela-mimo", true);
    }
    setTravelButtonsAllowed(false);
}

void Level05Scene04::enterMusicHandler() {
    // The shared bed is switched off (id -1); this scene runs its own music on MUSIC_CHANNEL.
    sounds()->setPodkladId(-1, 2.0, 0.1);
    // Only the shot that hits gets the tamer's music and the flight sound; otherwise music already
    // on the channel, for instance carried in from another scene, is left running rather than
    // restarted.
    if (sceneRecord()["exitId"].toInt() == SHOT_EXIT && sceneRecord(SCENE_ID)["gong"].toInt() == HIT_GONG) {
        sounds()->playMusic("04podklad_krotitel", MUSIC_CHANNEL, kCirkusLoops);
        if (!sounds()->hasChannel(FLIGHT_CHANNEL))
            sounds()->playSound("04let_delmistra", FLIGHT_CHANNEL, 0, FLIGHT_FROM_CANNON);
    } else if (!sounds()->hasChannel(MUSIC_CHANNEL)) {
        sounds()->playMusic("04podklad", MUSIC_CHANNEL, kCirkusLoops);
    }
}

void Level05Scene04::partyFrameHandler(platform::Event& event) {
    if (_gotoFrameAndStop != 0)
        pellvar::utils::Console::getInstance()->write(cat("_gotoFrameAndStop:", _gotoFrameAndStop));
    const bool moved = frameStep();
    if (letec) letec->movieFrameExecutor();
    if (gong) gong->movieFrameExecutor();
    if (houpacka) houpacka->movieFrameExecutor();
    if (bulva) bulva->movieFrameExecutor();
    driveSwarm();
    // The labels form an else-if chain checked only when the timeline moved, so each label fires
    // at most once per pass.
    if (moved) {
        if (atLabel(REST_LABEL)) {
            fEnter();
            frameCheck = false;
        } else if (atLabel("enableGong")) {
            if (gong) gong->enable();
        } else if (atLabel("bulva-strela-gongend")) {
            shotEnd(true);
        } else if (atLabel("bulva-strela-mimoend")) {
            shotEnd(false);
        } else if (atLabel("netrefimeSound")) {
            sounds()->playSound("04naraz_delmistra_netrefime", SHOT_CHANNEL, 0, 0);
            // On the miss's impact and on the gong's hit, the flight sound is faded out so it does
            // not run on past the landing.
            sounds()->fadeOutMusic(kCirkusShotFade, FLIGHT_CHANNEL, true);
        } else if (atLabel("netrefimeSound2")) {
            sounds()->playSound("04dopad_netrefime", SHOT_CHANNEL, 0, 0);
        } else if (atLabel("trefimeSound")) {
            sounds()->playSound("04gong_zasah", SHOT_CHANNEL, 0, 0);
            sounds()->fadeOutMusic(kCirkusShotFade, FLIGHT_CHANNEL, true);
        } else if (atLabel("delmistrOdchazi")) {
            sounds()->playSound("04pribehnuti_delmistra", SHOT_CHANNEL, 0, 0);
            // The eye's rolling sound is faded to silence instead of stopped.
            sounds()->fadeTo(kCirkusRunFade, entities::Scene04Bulva::ROLL_CHANNEL, 0);
        }
    }
    // Called on every frame, moved or not, because the show clip runs on its own timeline.
    cirkusFrame();
    sceneFrameHandler(&event);
}

void Level05Scene04::shotEnd(bool hit) {
    if (hit) {
        awardCard("krotitel");
        auto& record = sceneRecord(SCENE_ID);
        // The seed is placed only when the record is 0, so a seed already placed or taken keeps
        // its value.
        if (record["pecka"].toInt() == 0) {
            record["pecka"] = 1;
            clip("pecka")->setVisible(true);
        }
    }
    // Clearing the exit id stops a resumed game from replaying the shot.
    sceneRecord()["exitId"] = 0;
    standAt(REST_LABEL);
}

void Level05Scene04::cirkusFrame() {
    auto cirkus = findClip("cirkus");
    // With no show clip the remembered frame resets, so the next showing plays its cues from the
    // start.
    if (!cirkus) {
        cirkusFrame_ = 0;
        return;
    }
    const int frame = cirkus->currentFrame();
    // A nested pass of the same frame plays no cue twice.
    if (frame == cirkusFrame_) return;
    cirkusFrame_ = frame;
    // At show frame 728 the seed inside the show is hidden whenever the record is nonzero.
    if (frame == SHOW_SEED_GONE && sceneRecord(SCENE_ID)["pecka"].toInt() != 0) {
        if (auto seed = findClip<platform::DisplayObject>("cirkus.peckaKlip")) seed->setVisible(false);
    }
    // The eye is switched off at show frame 50 and on again at 926 (SHOW_END), the span of the
    // show.
    if (frame == SHOW_EYE_OFF && bulva) bulva->enabled = false;
    for (const auto& cue : kCirkusCues) {
        if (cue.frame == frame) sounds()->playSound(cue.sound, cue.channel, 0, 0);
    }
    // Example: at frame 926 the cue table plays "04prechod_po_vystrele" on channel 11 and the
    // clearing's music restarts on channel 3.
    if (frame == SHOW_END) {
        sounds()->playMusic("04podklad", MUSIC_CHANNEL, kCirkusLoops);
        if (bulva) bulva->enabled = true;
    }
}

void Level05Scene04::enterFrameHandler(platform::Event&) {
    // Per-frame work for the flier, seesaw, feather and eye; the gong has none here, and the
    // feather has no movieFrameExecutor call in partyFrameHandler.
    driveDecorations();
    if (letec) letec->enterFrameExecutor();
    if (houpacka) houpacka->enterFrameExecutor();
    if (pero) pero->enterFrameExecutor();
    if (bulva) bulva->enterFrameExecutor();
}

void Level05Scene04::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    pellvar::utils::Console::getInstance()->write("aclick 2,5 fenter");
    aClick("button2", &Level05Scene04::button2Handler, 1);
    aClick("button5", &Level05Scene04::button5Handler, 1);
    // The seed tap is offered only while the record is 1, matching its visibility on entry.
    if (sceneRecord(SCENE_ID)["pecka"].toInt() == 1)
        aClick("peckaButton", &Level05Scene04::peckaTakeHandler, 1);
    startSwarm();
}

void Level05Scene04::peckaTakeHandler() {
    // Removed first, so a second tap cannot take the seed twice.
    rClick("peckaButton");
    // Both scene 6's inventory and scene 4's record are set to Level05Model::HELD; the seed clip
    // then fades to alpha 0 over 1 second after a 0.1 second delay.
    sceneRecord(6)["peckaInventory"] = Level05Model::HELD;
    sceneRecord(SCENE_ID)["pecka"] = Level05Model::HELD;
    sounds()->playSound("00diamant", SEED_CHANNEL, 0, 0);
    auto level = level05();
    level->animateObjectives("pecka in", 25, 2);
    level->peckaDelete();
    tweenTo(clip("pecka"), SEED_FADE, platform::TweenVars().alpha(0).delay(SEED_FADE_DELAY));
}

void Level05Scene04::checkZouzele() {
    pellvar::utils::Console::getInstance()->write("checkZouzele");
    auto& record = sceneRecord(SCENE_ID);
    // Returns at the first act still 0; the card is awarded only when all four are nonzero.
    for (const char* act : {"letecZouzel", "bulvaZouzel", "peroZouzel", "houpackaZouzel"}) {
        if (record[act].toInt() == 0) return;
    }
    awardCard("zouzele");
}

void Level05Scene04::disableCirkusButtons() {
    if (letec) letec->disableButton();
    if (gong) gong->disableButton();
    if (houpacka) houpacka->disableButton();
    if (pero) pero->disableButton();
    if (bulva) bulva->disableButton();
    // Exits are disabled along with the acts, so the party cannot leave mid-act.
    setTravelButtonsAllowed(false);
}

void Level05Scene04::enableCirkusButtons() {
    if (letec) letec->enableButton();
    if (gong) gong->enableButton();
    if (houpacka) houpacka->enableButton();
    if (pero) pero->enableButton();
    if (bulva) bulva->enableButton();
    setTravelButtonsAllowed(true);
}

void Level05Scene04::removeExits() {
    rClick("button2");
    rClick("button5");
}

void Level05Scene04::button2Handler() {
    leave("button2", "bulva-z-bulva-do-roz01", 2);
}

void Level05Scene04::button5Handler() {
    leave("button5", "bulva-z-bulva-do-slepa", 5);
}

void Level05Scene04::removeListeners() {
    LevelScene::removeListeners();
    removeExits();
    if (letec) letec->exitSceneHandler();
    letec = nullptr;
    if (gong) gong->exitSceneHandler();
    gong = nullptr;
    if (houpacka) houpacka->exitSceneHandler();
    houpacka = nullptr;
    if (pero) pero->exitSceneHandler();
    pero = nullptr;
    if (bulva) bulva->exitSceneHandler();
    bulva = nullptr;
    // Left other than by an exit (the game ended here): the swarm goes too.
    endSwarm();
    // The music is faded only when the level's current scene is 2; leaving for any other scene
    // keeps channel 3 playing.
    if (sceneRecord()["currentSceneId"].toInt() == 2)
        sounds()->fadeOutMusic(kCirkusMusicFade, MUSIC_CHANNEL, true);
    // Fades channels 5 to 15, covering the shot, seed, show and flight channels; the music channel
    // 3 lies outside this range.
    for (int channel = SHOT_CHANNEL; channel <= 15; ++channel)
        sounds()->fadeOutMusic(kCirkusLeaveFade, channel, true);
}

}  // namespace verdigrove::level05::scenes
