/*
 * Runs house 10's altar room. Entry gathers the eight curtain strings and their rest rotations,
 * builds the idol drag aimed at the chicken button, and picks the starting frame from the previous
 * scene and the idol and revisit records. It also starts the music and listens for two events.
 * Each frame step, partyFrameHandler hands timeline labels to reactToLabel, which plays cues,
 * writes the records and leaves for the square. Each frame, enterFramehandler tests the finger
 * against the strings, and animate tweens a swing. The pause counters allowTweens and allowSound
 * are shared by those two handlers, while hideKnez passes one choice from entry to the
 * "D10-oltar02end" label.
 */
#include "verdigrove/level04/scenes/Level04Scene10.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Sine.h"
#include "platform/tween/TweenMax.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::scenes {

using core::MouseManager;

namespace {

// The curtain's strings: five hang from the lintel, three stand up from the floor (turned round).
constexpr const char* ALTAR_STRING_NAMES[Level04Scene10::STRINGS] = {"c1", "c2", "c3", "c4",
                                                                     "c5", "s1", "s2", "s3"};
// Strings at this index and above stand on the floor and rest at 180 degrees; the ones before rest
// at 0.
constexpr int ALTAR_STANDING_FROM = 5;
constexpr int ALTAR_STANDING_ROTATION = 180;
// Degrees to radians as the curtain has always turned them (not quite pi / 180).
constexpr double ALTAR_DEG_TO_RAD = 0.01745;
// One swing: out to its push, back past rest by half, and dying away to rest, one second each.
constexpr double ALTAR_SWING_STEPS[] = {1, -0.5, 0.25, -1.0 / 6, 0.125, 0};
// Each of the six swing steps lasts this long, so a full swing takes six seconds.
constexpr double ALTAR_SWING_STEP_TIME = 1;
constexpr double ALTAR_RATTLE_VOLUME = 0.5;
constexpr double ALTAR_LEAVE_FADE = 0.3;
constexpr double ALTAR_KNEZ_FADE = 0.5;
constexpr double ALTAR_MUSIC_SWAP = 1.0;
// The scene changeScene goes to whenever the party leaves the altar.
constexpr int ALTAR_SQUARE = 22;

// The cues inside the refusal and the gift, with their sounds and channels.
struct AltarCue {
    const char* label;
    const char* sound;
    int channel;
};
// reactToCue plays the sound of the first entry whose label the timeline stands at.
constexpr AltarCue ALTAR_CUES[] = {
    {"k1", "10modlu_spadne", Level04Scene10::CUE_CHANNEL},
    {"k2", "10prichazi_knez_poprve", Level04Scene10::VOICE_CHANNEL},
    {"k3", "10knez_neda", Level04Scene10::CUE_CHANNEL},
    {"k4", "10knez_odchazi", Level04Scene10::VOICE_CHANNEL},
    {"k5", "10lampion_rika_maji", Level04Scene10::VOICE_CHANNEL},
    {"k6", "10objevi_modla_zasmeje", Level04Scene10::CUE_CHANNEL},
    {"k7", "10ziskame_kure", Level04Scene10::VOICE_CHANNEL},
    {"k8", "10modla_na_misto", Level04Scene10::CUE_CHANNEL},
};

}  // namespace

Level04Scene10::Level04Scene10() : HouseScene(10) {}

Level04Scene10::~Level04Scene10() = default;

// Read fresh on each call, so the write at "kureTakes" is seen at once by arrivalLabel and
// startMusic.
int Level04Scene10::idol() const {
    return sceneRecord(15)["modla"].toInt();
}

bool Level04Scene10::revisit() const {
    return sceneRecord(10)["modlaRevisit"].toInt() == 1;
}

// Worked numbers: finger at 180°, rotation 0, speed 10 gives -(cos(3.141) * 10), about 10, clamped
// to 3. Finger at 0°, rotation 0, speed 2 gives -2. Finger at 90° gives about -0.003, which
// truncates to 0.
int Level04Scene10::pushStrength(double fingerDegrees, double rotation, double speed) {
    const int push = static_cast<int>(-(std::cos((fingerDegrees - rotation) * ALTAR_DEG_TO_RAD) * speed));
    return std::min(std::max(push, -MAX_PUSH), MAX_PUSH);
}

// The house's usual arrival is used unless the idol record says GONE.
std::string Level04Scene10::arrivalLabel() const {
    return idol() == Level04Model::GONE ? "D10-prichod02" : houseLabel("-prichod");
}

// ---- Entry ----

void Level04Scene10::enterSceneHandler(bool moveToNextFrame) {
    // A call with moveToNextFrame only advances the base and sets nothing up.
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    initializeTravelButtons(ExitList{findClip<platform::Sprite>(houseValues().door)}, true);
    koralky.clear();
    rotations.clear();
    // Clips and rest rotations are pushed in lockstep, so index i means the same string in
    // koralky, rotations and allowTweens. A string missing from the movie stays as a null slot,
    // which keeps those indices aligned.
    for (int i = 0; i < STRINGS; ++i) {
        koralky.push_back(findClip(ALTAR_STRING_NAMES[i]));
        rotations.push_back(i < ALTAR_STANDING_FROM ? 0 : ALTAR_STANDING_ROTATION);
    }
    // Each string waits FIRST_SWING_PAUSE frames after entry. allowSound starts at 0, so the first
    // rattle needs at least one decrement.
    allowTweens.assign(STRINGS, FIRST_SWING_PAUSE);
    allowSound = 0;
    markVisited();
    modlaDrag =
        core::InventoryItemDrag::of(*this, {.item = "modla",
                                            .targets =
                                                [this] {
                                                    return core::InventoryItemDrag::Targets{
                                                        findClip<platform::DisplayObject>("kureButton")};
                                                },
                                            .onHit = [this] { modlaObjectiveHandler(); },
                                            .onStart = [this] { disallowDvere(); },
                                            .onMiss = [this] { allowDvere(); }});
    // Coming back from within house 10. If the idol is not GONE, the party stands at the house
    // label. If it is GONE but there has been no revisit, the movie skips to the gift's end, and
    // hideKnez parks the priest there instead of playing his exit. After a revisit, the party
    // stands at the new arrival.
    if (sceneRecord()["previousSceneId"].toInt() == houseNumber()) {
        if (idol() != Level04Model::GONE) {
            movie().gotoAndStop(labelFrame(houseLabel()));
        } else if (!revisit()) {
            movie().gotoAndStop(labelFrame("D10-oltar02end"));
            hideKnez = true;
        } else {
            movie().gotoAndStop(labelFrame("D10-novy-prichod"));
        }
    } else {
        arriveHouse();
    }
    startMusic();
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene10::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene10::enterFramehandler);
}

void Level04Scene10::startMusic() {
    // The row's first bed is the room's; the children and the priest's singing join it only once the
    // worshippers have come.
    const auto& music = houseValues().music;
    const int placed = idol();
    const int revisited = sceneRecord(10)["modlaRevisit"].toInt();
    pellvar::utils::Console::getInstance()->write(platform::cat(placed, " / ", revisited));
    // Worship needs both the idol GONE and modlaRevisit 1. With three music entries and no
    // worship, i = 1 breaks the loop, so only entry 0 fades in.
    const bool worshipped = placed == Level04Model::GONE && revisited == 1;
    auto manager = sounds();
    for (size_t i = 0; i < music.size(); ++i) {
        if (i > 0 && !worshipped) break;
        manager->fadeInSound(ALTAR_MUSIC_SWAP, music[i].name, music[i].channel, Level04SoundManager::ENDLESS,
                             false, music[i].volume);
    }
}

// ---- Frames ----

void Level04Scene10::partyFrameHandler(platform::Event& event) {
    // Labels are handled only on a frame step. A true result means the scene has changed, so
    // nothing below runs.
    if (frameStep() && reactToLabel()) return;
    if (auto knez = findClip("knezOdchod"); knez && knez->currentFrame() == KNEZ_LAST_STEP) {
        // On the priest's last step, his channel fades out. Moving him to KNEZ_GONE stops this
        // check from matching again on the next frame.
        sounds()->fadeOutMusic(ALTAR_KNEZ_FADE, KNEZ_CHANNEL, true);
        knez->gotoAndStop(KNEZ_GONE);
    }
    sceneFrameHandler(&event);
}

bool Level04Scene10::reactToLabel() {
    // A label taken by the shared arrival reaction ends the pass here.
    if (houseArrivalReaction()) return false;
    if (atLabel("D10-novy-prichod")) {
        movie().stop();
        allowDvere();
        frameCheck = false;
        // Without a revisit, the worshippers are hidden at the new arrival.
        if (!revisit()) clip<platform::DisplayObject>("uctivaci")->setVisible(false);
    } else if (atLabel("D10-prichod02end")) {
        standAt("D10-novy-prichod");
    } else if (atLabel("D10-oltar02end")) {
        movie().stop();
        allowDvere();
        // hideKnez is consumed here, so only the entry that set it skips the priest's exit sound.
        if (hideKnez) {
            hideKnez = false;
            if (auto knez = findClip("knezOdchod")) knez->gotoAndStop(KNEZ_GONE);
        } else {
            sounds()->playSound("10knez_odchazi", KNEZ_CHANNEL, 0, 0);
        }
        awardCard("knez");
    } else if (atLabel("oltarOdchod")) {
        sounds()->playSound(houseValues().doorSound, Level04SoundManager::DOOR_OUT_CHANNEL, 0, 0);
    } else if (atLabel("oltarMusicFade")) {
        sounds()->fadeOutMusic(ALTAR_MUSIC_SWAP, Level04SoundManager::HOUSE_MUSIC_CHANNEL, true);
        startTownMusic(ALTAR_MUSIC_SWAP);
    } else if (atLabel("kureTakes")) {
        // The gift writes both records at once: the idol leaves the bar and the chicken is counted
        // as gone from house 1.
        sceneRecord(15)["modla"] = Level04Model::GONE;
        sceneRecord(1)["kure11"] = Level04Model::GONE;
        levelAs()->animateObjectives("kure", 25, 2);
    } else if (atLabel("D10-odchodend")) {
        leaveToSquare();
    } else if (atLabel("D10-odchod02end")) {
        // Set before leaving, so the next entry and startMusic find the worshippers.
        sceneRecord(10)["modlaRevisit"] = 1;
        leaveToSquare();
    } else if (atLabel("D10-oltar02end2")) {
        sceneRecord(10)["modlaRevisit"] = 1;
        pellvar::utils::Console::getInstance()->write(
            platform::cat("D10-oltar02end2: modlaRevisit", sceneRecord(10)["modlaRevisit"].toInt()));
        leaveToSquare();
        return true;
    } else if (atLabel("D10-oltar01end")) {
        // The town's bed came back at "oltarMusicFade".
        levelAs()->changeScene(ALTAR_SQUARE, houseNumber());
        return true;
    } else {
        // reactToCue's result is not used; the pass goes on to return false.
        reactToCue();
    }
    return false;
}

bool Level04Scene10::reactToCue() {
    // Stops at the first matching cue, so only one sound plays per frame step.
    for (const auto& cue : ALTAR_CUES) {
        if (atLabel(cue.label)) {
            sounds()->playSound(cue.sound, cue.channel, 0, 0);
            return true;
        }
    }
    return false;
}

void Level04Scene10::leaveToSquare() {
    // The town's music starts with the house's own fade before the scene changes.
    startTownMusic(houseValues().townMusicFade);
    levelAs()->changeScene(ALTAR_SQUARE, houseNumber());
}

// ---- The rest without the idol ----

void Level04Scene10::fEnter() {
    HouseScene::fEnter();
    aClick("kureButton", &Level04Scene10::kureButtonHandler);
    // Armed whatever the idol's state: without the idol in the bar there is no icon to press.
    modlaDrag->arm();
}

// The refusal: the door shuts, the button is unbound and the drag is disarmed before "D10-oltar01"
// plays.
void Level04Scene10::kureButtonHandler() {
    disallowDvere();
    rClick("kureButton", platform::Callback{});
    modlaDrag->disarm();
    movie().gotoAndPlay(labelFrame("D10-oltar01"));
}

// Runs from the drag's onHit. It unbinds the chicken, shuts the door and starts the gift sequence
// together with its first cue.
void Level04Scene10::modlaObjectiveHandler() {
    rClick("kureButton", platform::Callback{});
    disallowDvere();
    levelAs()->animateObjectives("modla out", 25, 2);
    movie().gotoAndPlay(labelFrame("D10-oltar02"));
    sounds()->playSound("10pribiha_knez_podruhe", CUE_CHANNEL, 0, 0);
}

// ---- The curtain ----

void Level04Scene10::enterFramehandler(platform::Event&) {
    // The loop is bounded by both vectors, so a shorter allowTweens never reads past its end.
    for (size_t i = 0; i < koralky.size() && i < allowTweens.size(); ++i) {
        // A string missing from the movie is never pushed.
        if (koralky[i] && MouseManager::mVel > MIN_SPEED && allowTweens[i] < 0 &&
            MouseManager::hitLineMouseObject(koralky[i]))
            animate(static_cast<int>(i));
        // Every string's pause counts down each frame, whether or not it was touched.
        --allowTweens[i];
        // This runs once per string, eight times a frame. SOUND_PAUSE 12 falls to 4 after the
        // first frame and below 0 partway through the second.
        --allowSound;
    }
}

void Level04Scene10::animate(int index) {
    const auto i = static_cast<size_t>(index);
    // The string is locked for SWING_PAUSE frames, starting from this swing.
    allowTweens.at(i) = SWING_PAUSE;
    const auto& string = koralky.at(i);
    const int push = pushStrength(MouseManager::mRdeg, string->rotation(), MouseManager::mVel);
    if (allowSound < 0) {
        const double which = platform::Random::random();
        auto manager = sounds();
        // A negative push rattles on the right channel. Zero and positive pushes rattle on the
        // left. A random draw picks one of the two sounds.
        if (push < 0) {
            manager->playSound(which > 0.5 ? "10odleti_zaves_doprava1" : "10odleti_zaves_doprava2",
                               RATTLE_RIGHT_CHANNEL, 0, 0);
            manager->setVolume(RATTLE_RIGHT_CHANNEL, ALTAR_RATTLE_VOLUME);
        } else {
            manager->playSound(which > 0.5 ? "10odleti_zaves_doleva1" : "10odleti_zaves_doleva2",
                               RATTLE_LEFT_CHANNEL, 0, 0);
            manager->setVolume(RATTLE_LEFT_CHANNEL, ALTAR_RATTLE_VOLUME);
        }
        allowSound = SOUND_PAUSE;
    }
    const int rest = rotations.at(i);
    // Standing strings get the push negated. With push 3 at rest 0, the steps aim at 3, -1.5,
    // 0.75, -0.5, 0.375 and 0. At rest 180 the same push aims at 177, 181.5 and so on, back to
    // 180.
    const int swing = rest == ALTAR_STANDING_ROTATION ? -push : push;
    // Old tweens are killed first, so a new swing replaces one still running instead of fighting
    // it.
    platform::TweenMax::killTweensOf(string);
    double delay = 0;
    for (double step : ALTAR_SWING_STEPS) {
        platform::TweenVars vars;
        vars.ease(platform::Sine::easeInOut).shortRotation(rest + swing * step);
        // Delays of 0 to 5 seconds chain the six tweens one after another.
        if (delay > 0) vars.delay(delay);
        tweenTo(string, ALTAR_SWING_STEP_TIME, vars);
        delay += ALTAR_SWING_STEP_TIME;
    }
}

// ---- Leaving ----

void Level04Scene10::dvereButtonHandler() {
    disallowDvere();
    rClick("kureButton", platform::Callback{});
    modlaDrag->disarm();
    if (auto door = findClip<platform::Sprite>(houseValues().door)) blinkTravelButton(door);
    // The departure depends on where the party stands: "D10-odchod02" from the new arrival,
    // playing on from the gift's end, or otherwise the house's "-odchod" label.
    if (standsAt("D10-novy-prichod")) {
        movie().gotoAndPlay(labelFrame("D10-odchod02"));
    } else if (standsAt("D10-oltar02end")) {
        // On into the walk that ends at "D10-oltar02end2".
        movie().play();
    } else {
        movie().gotoAndPlay(labelFrame(houseLabel("-odchod")));
    }
    auto manager = sounds();
    // The listed channels fade before the door sound plays.
    for (int channel : houseValues().leaveFadeBefore)
        manager->fadeOutMusic(ALTAR_LEAVE_FADE, channel, true);
    manager->playSound(houseValues().doorSound, Level04SoundManager::DOOR_OUT_CHANNEL, 0, 0);
}

void Level04Scene10::removeListeners() {
    Level04SceneBase::removeListeners();
    rClick("kureButton", platform::Callback{});
    // modlaDrag is only built by a full entry, so it may still be null here.
    if (modlaDrag) modlaDrag->disarm();
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
