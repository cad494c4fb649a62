/*
 * Runs the theatre scene. Entry either plays the walk-in from the crossroads or stands at once,
 * and sets the lights clip from the record's next-show index. A tap on the theatre calls
 * divadloHandler, which plays the show nextShow() names. partyFrameHandler then catches that
 * show's end label and calls showEnd, which advances or resets `divadlo` and returns to the
 * standing label, where fEnter arms the theatre and the exit again. The seed is offered only
 * during the sixth show, and its state in record 22 also hides the seed clip on every pass.
 */
#include "verdigrove/level05/scenes/Level05Scene22.h"

#include <utility>

#include "platform/core/Function.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "verdigrove/level05/Level05.h"
#include "verdigrove/level05/Level05Model.h"

namespace verdigrove::level05::scenes {

namespace {

// Name and number pairs handed as they stand to decorate(), together with the lantern count.
const std::vector<std::pair<std::string, int>>& scene22Pollen() {
    static const std::vector<std::pair<std::string, int>> pairs{
        {"p1_1", 175},  {"p1_2", 250},  {"p1_3", 200},  {"p1_4", 205}, {"p2_5", 185},
        {"p2_6", 32},   {"p2_7", 183},  {"p2_8", 103},  {"p2_9", 2},   {"p2_10", 136},
        {"p3_11", 220}, {"p3_12", 25},  {"p3_13", 180}, {"p3_14", 55}, {"p4_15", 50},
        {"p4_16", 250}, {"p4_17", 125}, {"p4_18", 1},   {"p4_19", 220}};
    return pairs;
}

}  // namespace

// Indexed by the stored next-show value, 0 to 5. Show 0 has delay 0 because its voice plays at the
// VOICE_CUE label. The other delays are the frames from the tap to their voice.
const std::vector<Level05Scene22::Show>& Level05Scene22::shows() {
    static const std::vector<Show> table{
        {"slepa02-kasparek", "22prvni_divadlo", 0}, {"slepa02-drak", "22druhy_divadlo", 3},
        {"slepa02-spejbl", "22treti_divadlo", 7},   {"slepa02-zlo01", "22ctvrty_divadlo", 7},
        {"slepa02-zlo02", "22pate_divadlo", 7},     {"slepa02-zlo03", "22seste_divadlo", 7},
    };
    return table;
}

Level05Scene22::Level05Scene22() = default;

Level05Scene22::~Level05Scene22() = default;

// Reads `divadlo` of record 22 and keeps it within the table: a stored 6 or -1 yields 0, a stored
// 3 yields 3.
int Level05Scene22::nextShow() const {
    const int value = sceneRecord(SCENE_ID)["divadlo"].toInt();
    // A stored value outside the cycle would name no show: start the cycle again.
    return value >= 0 && value < int(shows().size()) ? value : 0;
}

void Level05Scene22::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons({findClip<platform::Sprite>("button21")});
    decorate({.lanterns = LANTERNS, .pollen = scene22Pollen()});
    auto lights = clip("svetla");
    // Before the first show (index 0) the lights clip is held off; once any show has played, it is
    // shown lit on LIGHTS_ON_FRAME.
    if (nextShow() == 0)
        lights->stop();
    else
        lights->gotoAndStop(LIGHTS_ON_FRAME);
    // A save from elsewhere stands here as a resumed game would.
    if (sceneRecord()["previousSceneId"].toNumber() == CROSSROADS_ID) {
        // Only an arrival from scene 21 walks in, with footsteps fading after WALK_IN_STEPS_OUT.
        movie().gotoAndPlay(labelFrame(WALK_IN));
        footsteps(3, WALK_IN_STEPS_OUT);
    } else {
        movie().gotoAndStop(labelFrame(REST_LABEL));
    }
    sceneRecord(SCENE_ID)["visited"] = true;
    enterMusicHandler();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level05Scene22::partyFrameHandler);
}

void Level05Scene22::enterMusicHandler() {
    sounds()->setPodkladId(-1, 2, 3);
    sounds()->fadeInMusic(3, "22podklad", MUSIC_CHANNEL, MUSIC_LOOPS, false, 0, 1);
}

// The label branches are exclusive and tested in order. The last show's start and end labels are
// tested before the loop, which covers only the first five shows.
void Level05Scene22::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        if (atLabel(REST_LABEL)) {
            fEnter();
            frameCheck = false;
        } else if (atLabel(std::string(WALK_IN) + "end")) {
            standAt(REST_LABEL);
        } else if (atLabel(VOICE_CUE)) {
            playVoice(shows().front().voice);
        } else if (atLabel(shows().back().label)) {
            offerSeed();
        } else if (atLabel(std::string(shows().back().label) + "end")) {
            showEnd(true);
        } else if (atLabel(std::string(WALK_OUT) + "end")) {
            // The pass goes on to record the frame: the change is asked for once.
            levelAs()->changeScene(CROSSROADS_ID, 0, true, true, 10000);
        } else {
            // Any earlier show's end advances the cycle by one. n stops before the last index,
            // whose end was handled above with last = true.
            for (size_t n = 0; n + 1 < shows().size(); ++n) {
                if (!atLabel(std::string(shows()[n].label) + "end")) continue;
                showEnd(false);
                break;
            }
        }
    }
    auto lights = clip("svetla");
    // Once the lights clip reaches its lit frame it is stopped there, holding it after
    // divadloHandler set it playing for the first show.
    if (lights->currentFrame() == LIGHTS_ON_FRAME) lights->stop();
    // A seed taken or withdrawn stays out of the show however its frames place the clip.
    if (auto seed = findClip("pecka");
        seed && sceneRecord(SCENE_ID)["pecka"].toNumber() != 0 && !platform::TweenMax::isTweening(seed))
        seed->setVisible(false);
    sceneFrameHandler(&event);
}

// Arms the seed tap only while record 22 says the seed is not taken; otherwise the clip is kept
// hidden.
void Level05Scene22::offerSeed() {
    if (sceneRecord(SCENE_ID)["pecka"].toNumber() == 0)
        aClick("peckaButton", &Level05Scene22::peckaTakeHandler, 1);
    else
        clip("pecka")->setVisible(false);
}

// For a middle show with `divadlo` at 2, the record becomes 3. After the last show it becomes 0,
// the seed tap is removed and any running seed fade is stopped. That lets the per-frame hide in
// partyFrameHandler, which waits for the tween to end, take over.
void Level05Scene22::showEnd(bool last) {
    // Runs once: the jump to the standing label leaves the show's end frame.
    auto& divadlo = sceneRecord(SCENE_ID)["divadlo"];
    if (last) {
        divadlo = 0;
        rClick("peckaButton", &Level05Scene22::peckaTakeHandler, true);
        platform::TweenMax::killTweensOf(clip("pecka"));
    } else {
        divadlo = nextShow() + 1;
    }
    standAt(REST_LABEL);
    // The card is given after the jump to the standing label, and only at the last show's end.
    if (last) awardCard(CARD);
}

// Arms both the exit and the theatre; whichever is tapped removes both again.
void Level05Scene22::fEnter() {
    movie().stop();
    setTravelButtonsAllowed(true);
    aClick("button21", &Level05Scene22::button21Handler, 1);
    aClick("button", &Level05Scene22::divadloHandler, 1);
}

void Level05Scene22::playVoice(std::string voice) {
    sounds()->playSound(voice, VOICE_CHANNEL, 0, 0);
}

// Removes both taps and travel first, so the show cannot restart and the scene cannot be left
// until fEnter rearms them at the standing label.
void Level05Scene22::divadloHandler() {
    rClick("button21", &Level05Scene22::button21Handler, true);
    rClick("button", &Level05Scene22::divadloHandler, true);
    setTravelButtonsAllowed(false);
    const int n = nextShow();
    const auto& show = shows()[size_t(n)];
    // The first show starts the lights clip and its sound, and its voice comes later from the
    // VOICE_CUE label. Every other show schedules its voice after its own delay, e.g. 3 for the
    // second show.
    if (n == 0) {
        clip("svetla")->play();
        sounds()->playSound("22zarovicky", LIGHTS_CHANNEL, 0, 0);
    } else {
        delayedCall(show.voiceDelay,
                    platform::callback(this, &Level05Scene22::playVoice, std::string(show.voice)), true);
    }
    movie().gotoAndPlay(labelFrame(show.label));
    // The movie plays on from the show's first frame before the next pass can see it.
    if (n + 1 == int(shows().size())) offerSeed();
}

// Marks the seed as held in both records: the inventory value in record 6, and the taken flag in
// record 22 that offerSeed and partyFrameHandler check.
void Level05Scene22::peckaTakeHandler() {
    rClick("peckaButton", &Level05Scene22::peckaTakeHandler, true);
    sceneRecord(SEED_RECORD)["peckaInventory"] = Level05Model::HELD;
    sceneRecord(SCENE_ID)["pecka"] = Level05Model::HELD;
    level05()->animateObjectives("pecka in", 25, 2);
    level05()->peckaDelete();
    // Fades the seed out over SEED_FADE seconds. While it tweens, the per-frame hide leaves it
    // alone; afterwards it keeps it hidden.
    tweenTo(clip("pecka"), SEED_FADE, platform::TweenVars().alpha(0));
}

// The walk-out's end label in partyFrameHandler asks for scene 21 with exit id 0, which scene 21's
// table accepts as any exit from here.
void Level05Scene22::button21Handler() {
    rClick("button21", &Level05Scene22::button21Handler, true);
    rClick("button", &Level05Scene22::divadloHandler, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>("button21"));
    levelAs()->blockButtons();
    movie().gotoAndPlay(labelFrame(WALK_OUT));
    footsteps(0, 0);
    sounds()->fadeOutMusic(1, MUSIC_CHANNEL, true);
}

// Removes every click this scene may have armed, including a seed tap left from an unfinished
// sixth show.
void Level05Scene22::removeListeners() {
    LevelScene::removeListeners();
    rClick("peckaButton", &Level05Scene22::peckaTakeHandler, true);
    rClick("button21", &Level05Scene22::button21Handler, true);
    rClick("button", &Level05Scene22::divadloHandler, true);
}

}  // namespace verdigrove::level05::scenes
