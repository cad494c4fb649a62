/*
 * Runs house 16, the laboratory. On entry it builds the house and creates the helicopters and
 * dials as entities. It also prepares the egg drag and shows the creature asleep or awake,
 * following the house's "zombieWaked" record. Each constructed frame drives those entities, lets
 * reactToLabel handle the party timeline's labels and then watches the scene's own clips, where
 * reaching known frames triggers resets and sounds. While the creature sleeps, a tap on
 * "oziveniButton" queues a revive for the "frankUvod" loop; once it is awake, the tap plays the
 * egg or the empty cut-scene. Teardown removes the taps, ends the entities and closes the house.
 */
#include "verdigrove/level04/scenes/Level04Scene16.h"

#include "platform/display/Sprite.h"
#include "platform/values/Text.h"
#include "verdigrove/core/InventoryItemDrag.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"
#include "verdigrove/level04/entities/Scene16Ciferniky.h"
#include "verdigrove/level04/entities/Scene16Vrtulnik.h"

namespace verdigrove::level04::scenes {

namespace {

// The square scene that "D16-odchodend" and "D16-odchodBend" change to, passed with this house.
constexpr int LAB_SQUARE = 22;
constexpr double LAB_FADE = 1.0;
// Fade length for the cut of the scientist's channel when the late revive reaction starts.
constexpr double LAB_UVOD_CUT = 0.05;
// `frankUvod`'s windows for a revive: early and late (to 196), middle (to 209).
constexpr int LAB_EARLY_BEFORE = 34;
constexpr int LAB_LATE_AFTER = 155;
constexpr int LAB_MIDDLE_AFTER = 43;
constexpr int LAB_MIDDLE_BEFORE = 140;

// Cue labels and their sounds.
struct LabCue {
    const char* label;
    const char* sound;
    int channel;
};
constexpr LabCue LAB_CUES[] = {
    {"radostSound", "juchu4", Level04SoundManager::CHEER_CHANNEL},
    {"k1", "16koule1", Level04Scene16::BALL1_CHANNEL},
    {"k2", "16koule1", Level04Scene16::BALL1_CHANNEL},
    {"k3", "16koule2", Level04Scene16::BALL2_CHANNEL},
    {"k4", "16koule3", Level04Scene16::BALL3_CHANNEL},
    {"vybiha", "16vedec_vybiha_nahoru", Level04Scene16::UPSTAIRS_CHANNEL},
    {"smich", "16vedec_nahore_zasmeje", Level04Scene16::UPSTAIRS_CHANNEL},
    {"oziveniZvuk", "16vedec_zapne_pristroj", Level04Scene16::SCIENTIST_CHANNEL},
};

// The cut-scenes that end at the rest (the walk in's end is the pattern's).
constexpr const char* LAB_ENDS[] = {"D16-vejceend", "D16-prazdnyend", "D16-kouleend"};

}  // namespace

// Picks where the "frankUvod" loop at frame f takes a queued revive. Frames before 34, or between
// 155 and UVOD_LOOP_END, give UVOD_REACTION; frames between 43 and 140 give UVOD_REACTION_LATE; 0
// means keep waiting. For example, f 20 gives UVOD_REACTION, f 100 gives UVOD_REACTION_LATE, and f
// 40 or 150 gives 0.
int Level04Scene16::reviveEntry(int f) {
    if (f < LAB_EARLY_BEFORE || (LAB_LATE_AFTER < f && f < UVOD_LOOP_END)) return UVOD_REACTION;
    if (LAB_MIDDLE_AFTER < f && f < LAB_MIDDLE_BEFORE) return UVOD_REACTION_LATE;
    return 0;
}

Level04Scene16::Level04Scene16() : HouseScene(HOUSE) {}

Level04Scene16::~Level04Scene16() = default;

// Kept in the house's record, so once "gotoOdchod" sets it the creature stays awake on later
// visits.
bool Level04Scene16::awake() const {
    return sceneRecord(HOUSE)["zombieWaked"].toInt() == 1;
}

// At REST the plain departure plays; from any other standing point the "B" cut-scene plays.
std::string Level04Scene16::departureLabel() const {
    return standsAt(REST) ? "D16-odchod" : "D16-odchodB";
}

// ---- Entry ----

void Level04Scene16::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;
    setUpHouse();
    clip("vejce")->stop();
    clip<platform::DisplayObject>("kureTakeButton")->setVisible(false);
    auto manager = sounds();
    // The helicopter loop starts endless at volume 0, so it runs from entry without being heard.
    manager->playSound("16vrtulnik", HELICOPTER_CHANNEL, Level04SoundManager::ENDLESS, 0);
    manager->setVolume(HELICOPTER_CHANNEL, 0);
    for (int n = 1; n <= HELICOPTERS; ++n)
        vrtulniky[size_t(n - 1)] = createEntity<entities::Scene16Vrtulnik>(platform::cat("v", n));
    ciferniky = createEntity<entities::Scene16Ciferniky>();
    // Dropping the egg on the hidden "kureTakeButton" places it. The door is shut when a drag
    // starts and opened again on a hit or a miss.
    vejceDrag =
        core::InventoryItemDrag::of(*this, {.item = "vejce",
                                            .targets =
                                                [this] {
                                                    return core::InventoryItemDrag::Targets{
                                                        findClip<platform::DisplayObject>("kureTakeButton")};
                                                },
                                            .onHit =
                                                [this] {
                                                    vejceObjectiveHandler();
                                                    allowDvere();
                                                },
                                            .onStart = [this] { disallowDvere(); },
                                            .onMiss = [this] { allowDvere(); },
                                            .openWhenHome = true});

    arriveHouse();

    // The entry sound follows the same record: the ball game when awake, the scientist running
    // when asleep.
    if (awake()) {
        creatureAwake();
        manager->playSound("16kopou_si_micem", SCIENTIST_CHANNEL, 0, 0);
    } else {
        creatureAsleep();
        manager->playSound("16pobihani_vedatora2", SCIENTIST_CHANNEL, 0, 0);
    }
    // Both chicken clips start hidden and stopped; "kureVyl" and "kureTake" bring them in later.
    for (const char* name : {"kure", "kureStani"}) {
        auto chicken = clip(name);
        chicken->setVisible(false);
        chicken->stop();
    }
    // Shards show only after the hatching (usedVejce 2) and while house 1's chicken record is
    // nonzero.
    clip<platform::DisplayObject>("vejceStrepy")
        ->setVisible(sceneRecord(1)["kure01"].toInt() != 0 && sceneRecord(HOUSE)["usedVejce"].toInt() == 2);
    auto egg = clip("vejce");
    // usedVejce 1 means the egg is placed but not hatched, so it rests on EGG_RESTING; 0 or 2
    // hides it.
    if (sceneRecord(HOUSE)["usedVejce"].toInt() == 1) {
        egg->gotoAndStop(EGG_RESTING);
    } else {
        egg->stop();
        egg->setVisible(false);
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene16::partyFrameHandler);
}

void Level04Scene16::creatureAsleep() {
    clip<platform::DisplayObject>("zombie")->setVisible(true);
    auto sachy = clip("frankSachy");
    sachy->setVisible(false);
    sachy->stop();
    clip<platform::DisplayObject>("frankUvod")->setVisible(true);
    clip("podstavec")->stop();
    clip<platform::DisplayObject>("podstavec.mic")->setVisible(true);
}

void Level04Scene16::creatureAwake() {
    auto zombie = clip("zombie");
    zombie->setVisible(false);
    zombie->stop();
    clip<platform::DisplayObject>("frankSachy")->setVisible(true);
    auto uvod = clip("frankUvod");
    uvod->setVisible(false);
    uvod->stop();
    clip("podstavec")->stop();
    clip<platform::DisplayObject>("podstavec.mic")->setVisible(false);
}

// ---- The rest ----

void Level04Scene16::fEnter() {
    // The party is held on the rest frame before the house's own rest set-up runs.
    movie().stop();
    HouseScene::fEnter();
    aClick("oziveniButton", &Level04Scene16::oziveniButtonHandler);
    aClick("kouleButton", &Level04Scene16::kouleHandler);
    enableProps();
    // The egg drag is armed only while the creature is awake and house 3's record marks the egg as
    // held. While the creature sleeps, the stand's tap is offered instead.
    if (awake()) {
        if (sceneRecord(3)["vejce"].toInt() == Level04Model::HELD) vejceDrag->arm();
        creatureAwake();
    } else {
        creatureAsleep();
        aClick("podstavec.button", &Level04Scene16::podstavecHandler);
    }
}

void Level04Scene16::enableProps() {
    if (ciferniky) ciferniky->enableButtons();
    for (const auto& v : vrtulniky)
        if (v) v->enableButtons();
}

void Level04Scene16::disableProps() {
    if (ciferniky) ciferniky->disableButtons();
    for (const auto& v : vrtulniky)
        if (v) v->disableButtons();
}

// ---- Frames ----

void Level04Scene16::partyFrameHandler(platform::Event& event) {
    // Entities are driven before the label checks, so their clips advance even on the frame that
    // changes scene.
    if (ciferniky) ciferniky->movieFrameExecutor();
    for (const auto& v : vrtulniky)
        if (v) v->movieFrameExecutor();
    // A true result means the scene was changed, so clip watching and the base frame handler are
    // skipped on that frame.
    if (frameStep() && reactToLabel()) return;
    watchClips();
    sceneFrameHandler(&event);
}

// Returns true only after asking the level to change scene; every other label, handled or not,
// gives false.
bool Level04Scene16::reactToLabel() {
    auto manager = sounds();
    // Arrival labels belong to the house; none of the checks below run on such a frame.
    if (houseArrivalReaction()) return false;
    for (const char* end : LAB_ENDS) {
        if (atLabel(end)) {
            standAt(REST);
            return false;
        }
    }
    // End of the reviving cut-scene: the creature is recorded as awake, the props and the door are
    // offered again and the card is given. The upstairs loop starts only on a new arrival.
    if (atLabel("gotoOdchod")) {
        movie().stop();
        sceneRecord(HOUSE)["zombieWaked"] = 1;
        enableProps();
        if (newArrival())
            manager->playSound("16vedec_pobiha_nahore", UPSTAIRS_CHANNEL, Level04SoundManager::ENDLESS, 0);
        allowDvere();
        awardCard("frankenstein");
    } else if (atLabel("micOutSound") || atLabel("micOutSound2")) {
        manager->fadeTo(LAB_FADE, SCIENTIST_CHANNEL, 0);
    } else if (atLabel("kureVyl")) {
        auto chicken = clip("kure");
        chicken->setVisible(false);
        chicken->stop();
        auto standing = clip("kureStani");
        standing->setVisible(true);
        standing->play();
        clip<platform::DisplayObject>("vejceStrepy")->setVisible(true);
        clip<platform::DisplayObject>("vejce")->setVisible(false);
        manager->fadeTo(LAB_FADE, SCIENTIST_CHANNEL, 1);
    } else if (atLabel("kureTake")) {
        // The chicken counts as gone from house 1 and the egg as hatched; after CHICKEN_DELAY the
        // chicken runs off.
        sceneRecord(1)["kure01"] = Level04Model::GONE;
        sceneRecord(HOUSE)["usedVejce"] = 2;
        levelAs()->animateObjectives("kure", 25, 2);
        // The scene's own delayed call: it ends with the scene.
        delayedCall(CHICKEN_DELAY, &Level04Scene16::kureRunsOff);
    } else if (atLabel("micInSound2")) {
        manager->fadeTo(LAB_FADE, SCIENTIST_CHANNEL, 1);
    } else if (atLabel("zombieOut")) {
        clip<platform::DisplayObject>("zombie")->setVisible(false);
    } else if (atLabel("D16-odchodend") || atLabel("D16-odchodBend")) {
        levelAs()->changeScene(LAB_SQUARE, HOUSE);
        return true;
    } else {
        for (const auto& cue : LAB_CUES) {
            if (atLabel(cue.label)) {
                manager->playSound(cue.sound, cue.channel, 0, 0);
                break;
            }
        }
    }
    return false;
}

// watchClips hides the running chicken again and rewinds it once it reaches CHICKEN_GONE.
void Level04Scene16::kureRunsOff() {
    auto chicken = clip("kure");
    chicken->setVisible(true);
    chicken->play();
    auto standing = clip("kureStani");
    standing->setVisible(false);
    standing->stop();
    sounds()->playSound("16klik_na_kure", CHICKEN_CHANNEL, 0, 0);
}

// Runs on each constructed frame that did not change scene; each check acts on a clip reaching a
// known frame.
void Level04Scene16::watchClips() {
    watchUvod();
    auto sachy = findClip("frankSachy");
    const int sachyFrame = sachy ? sachy->currentFrame() : 0;
    // Once per pass through frame 1, also when a jump runs this pass twice.
    if (sachy && sachy->visible() && sachyFrame == 1 && sachyFrame_ != 1)
        sounds()->playSound("16kopou_si_micem", SCIENTIST_CHANNEL, 0, 0);
    // Stored after the check, so it holds the previous pass's frame; a missing clip stores 0, so a
    // reappearing clip at frame 1 plays the sound again.
    sachyFrame_ = sachyFrame;
    if (auto chicken = findClip("kure"); chicken && chicken->currentFrame() == CHICKEN_GONE) {
        chicken->gotoAndStop(1);
        chicken->setVisible(false);
    }
    // At STAND_END the stand rewinds to frame 1 and its tap is offered again after
    // podstavecHandler removed it.
    if (auto stand = findClip("podstavec"); stand && stand->currentFrame() == STAND_END) {
        aClick("podstavec.button", &Level04Scene16::podstavecHandler);
        stand->gotoAndStop(1);
    }
    // The placed egg's animation ends on EGG_RESTING, the same frame that entry uses for a placed
    // egg.
    if (auto egg = findClip("vejce"); egg && egg->currentFrame() == EGG_PLACED_END)
        egg->gotoAndStop(EGG_RESTING);
}

void Level04Scene16::watchUvod() {
    auto uvod = findClip("frankUvod");
    // Only a shown "frankUvod", the sleeping creature, is watched.
    if (!uvod || !uvod->visible()) return;
    auto manager = sounds();
    // A queued revive waits until reviveEntry gives a window; the flag is then cleared and the
    // loop jumps to that reaction.
    if (oziveniClicked) {
        const int entry = reviveEntry(uvod->currentFrame());
        if (entry == UVOD_REACTION) {
            oziveniClicked = false;
            uvod->gotoAndPlay(UVOD_REACTION);
            manager->playSound("16pobihani_vedatora2", SCIENTIST_CHANNEL, 0, UVOD_SOUND_START_MS);
        } else if (entry == UVOD_REACTION_LATE) {
            oziveniClicked = false;
            uvod->gotoAndPlay(UVOD_REACTION_LATE);
            manager->fadeOutMusic(LAB_UVOD_CUT, SCIENTIST_CHANNEL, false);
        }
    }
    // Read again after any jump above. At UVOD_LOOP_END the loop restarts only when no revive is
    // pending; with a revive pending it is not restarted.
    const int f = uvod->currentFrame();
    if (f == UVOD_LOOP_END && !oziveniClicked) {
        uvod->gotoAndPlay(1);
        manager->playSound("16pobihani_vedatora2", SCIENTIST_CHANNEL, 0, 0);
    } else if (f == UVOD_END) {
        uvod->gotoAndStop(UVOD_HIDDEN);
        uvod->setVisible(false);
        movie().gotoAndPlay(labelFrame("D16-oziveni-zoombie"));
        disallowDvere();
    }
}

// ---- Taps ----

void Level04Scene16::removeRoomTaps() {
    rClick("oziveniButton", platform::Callback{}, true);
    rClick("kouleButton", platform::Callback{}, true);
    vejceDrag->disarm();
}

// The door, the taps and the props are shut for what follows; fEnter and "gotoOdchod" offer them
// again.
void Level04Scene16::oziveniButtonHandler() {
    disallowDvere();
    removeRoomTaps();
    disableProps();
    if (!awake()) {
        // The scientist takes it up at the next frame of his loop that allows it.
        oziveniClicked = true;
        return;
    }
    // A placed egg chooses the cut-scene that hatches it; otherwise "D16-prazdny" plays.
    if (sceneRecord(HOUSE)["usedVejce"].toInt() == 1) {
        movie().gotoAndPlay(labelFrame("D16-vejce"));
        sounds()->playSound("16lampion_zapne_kure", DEVICE_CHANNEL, 0, 0);
    } else {
        movie().gotoAndPlay(labelFrame("D16-prazdny"));
        sounds()->playSound("16lampion_zapne_laser", DEVICE_CHANNEL, 0, 0);
    }
}

void Level04Scene16::kouleHandler() {
    disallowDvere();
    removeRoomTaps();
    movie().gotoAndPlay(labelFrame("D16-koule"));
    sounds()->playSound("16pirko_vzletne_vrati", UPSTAIRS_CHANNEL, 0, 0);
}

// The tap removes itself so the stand cannot restart mid-animation; watchClips offers it again at
// STAND_END.
void Level04Scene16::podstavecHandler() {
    rClick("podstavec.button", platform::Callback{}, true);
    clip("podstavec")->gotoAndPlay(2);
    sounds()->playSound("16mic", STAND_CHANNEL, 0, 0);
}

// Runs on a hit of the egg drag. House 3's egg is recorded as gone and this house's egg as placed,
// and the clip plays from frame 2 until watchClips sets it to EGG_RESTING.
void Level04Scene16::vejceObjectiveHandler() {
    sceneRecord(HOUSE)["usedVejce"] = 1;
    sceneRecord(3)["vejce"] = Level04Model::GONE;
    levelAs()->animateObjectives("vejce out", 25, 2);
    auto egg = clip("vejce");
    egg->setVisible(true);
    egg->gotoAndPlay(2);
    sounds()->playSound("16polozi_vejce", STAND_CHANNEL, 0, 0);
}

// ---- Leaving ----

void Level04Scene16::dvereButtonHandler() {
    removeRoomTaps();
    leaveHouse();
}

// Leaves no tap or drag armed. Each entity gets its exit handler and is then set to null, so the
// frame handlers' null checks skip them afterwards.
void Level04Scene16::removeListeners() {
    Level04SceneBase::removeListeners();
    disallowDvere();
    rClick("oziveniButton", platform::Callback{}, true);
    rClick("podstavec.button", platform::Callback{}, true);
    if (vejceDrag) vejceDrag->disarm();
    if (ciferniky) ciferniky->exitSceneHandler();
    ciferniky = nullptr;
    for (auto& v : vrtulniky) {
        if (v) v->exitSceneHandler();
        v = nullptr;
    }
    closeHouse();
}

}  // namespace verdigrove::level04::scenes
