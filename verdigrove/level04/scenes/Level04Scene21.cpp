/*
 * Runs the tunnel maze as a walk from stop to stop on the scene's timeline. Each frame,
 * reactToLabel reads the current label. A stop's label halts the movie, stores the stop's index as
 * `exitId` and arms that stop's passage buttons. A tap on one of them disarms the stop's buttons
 * and plays the passage's walk to the next label. Side passages end on labels that SCENE21_RETURNS
 * maps back to a stop, and at the final stops the lantern waits for a tug or a tap that plays on
 * until "animationEnd" leaves for the square.
 */
#include "verdigrove/level04/scenes/Level04Scene21.h"

#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::scenes {

using core::MouseManager;

namespace {

constexpr double SCENE21_ENTRY_FADE = 0.5;
constexpr double SCENE21_DARK_FADE = 2;
constexpr double SCENE21_STOP_FADE = 0.3;
constexpr double SCENE21_CUE_FADE = 0.2;
constexpr int SCENE21_MUSIC_CHANNEL = 7;
constexpr int SCENE21_ENTRY_CHANNEL = 8;
constexpr int SCENE21_LARVA_CHANNEL = 10;
constexpr int SCENE21_FRIGHT_CHANNEL = 11;
constexpr int SCENE21_PREDMET_CHANNEL = 15;
constexpr int SCENE21_STREET_MUSIC_CHANNEL = 6;
constexpr int SCENE21_COIN_BAR_OPEN = 62;
constexpr int SCENE21_CHUZE1_STOP = 30;
constexpr const char* SCENE21_STEPS = "21chozeni";
constexpr const char* SCENE21_FRIGHT = "18leknou_se_mravence";

// Maps the end label of a side passage to the stop label where the party stands again; "G-02end"
// leads to "E", so that passage loops back.
struct Scene21Return {
    const char* end;
    const char* stop;
};
const Scene21Return SCENE21_RETURNS[] = {{"B-01end", "B"}, {"B-02end", "B"}, {"C-01end", "C"},
                                         {"D-01end", "D"}, {"E-01end", "E"}, {"F-01end", "F"},
                                         {"G-01end", "G"}, {"G-02end", "E"}, {"H-01end", "H"},
                                         {"J-01end", "I"}, {"J-02end", "I"}};

// Pairs a side passage with its larva sound: reactToLabel plays the sound at the label passage +
// "larva", and the fright and card at passage + "larvaV".
struct Scene21Larva {
    const char* passage;
    const char* sound;
};
const Scene21Larva SCENE21_LARVAE[] = {{"B-01", "21larva1"}, {"B-02", "21larva2"}, {"C-01", "21larva3"},
                                       {"D-01", "21larva4"}, {"E-01", "21larva5"}, {"F-01", "21larva6"},
                                       {"G-01", "21larva1"}, {"H-01", "21larva2"}, {"J-01", "21larva3"},
                                       {"J-02", "21larva4"}};

}  // namespace

// Index order matters: a stop's position is the number stored in `exitId` and used as each
// passage's `from`, and reactToLabel walks indices 1 … 11 by label; the last entry, "finalStop1",
// offers no buttons.
const std::array<Level04Scene21::Stop, 13>& Level04Scene21::stops() {
    static const std::array<Stop, 13> table{{{"startA", {"buttonA"}},
                                             {"startB", {"buttonstartA01", "buttonAA"}},
                                             {"A", {"buttonAB"}},
                                             {"B", {"buttonBC", "buttonB01", "buttonB02"}},
                                             {"C", {"buttonCD", "buttonC01"}},
                                             {"D", {"buttonDE", "buttonD01"}},
                                             {"E", {"buttonEF", "buttonE01", "buttonEH"}},
                                             {"F", {"buttonFG", "buttonF01"}},
                                             {"G", {"buttonG01", "buttonG02"}},
                                             {"H", {"buttonHI", "buttonH01"}},
                                             {"I", {"buttonIK", "buttonIJ"}},
                                             {"J", {"buttonJ01", "buttonJ02"}},
                                             {"finalStop1", {}}}};
    return table;
}

// Each row's `from` must name the stop whose `buttons` list holds its button, because fEnterStop
// finds rows by button name and passageHandler disarms that stop's buttons; for example "buttonEH"
// has `from` 6, stop "E".
const std::vector<Level04Scene21::Passage>& Level04Scene21::passages() {
    static const std::vector<Passage> table{
        {"buttonA", 0, nullptr, -1, "startB"}, {"buttonstartA01", 1, "startA-01", -1, "startB"},
        {"buttonAA", 1, "startA-A", -1, "A"},  {"buttonAB", 2, "A-B", 0, "B"},
        {"buttonBC", 3, "B-C", 0, "C"},        {"buttonB01", 3, "B-01", 0, "B"},
        {"buttonB02", 3, "B-02", 0, "B"},      {"buttonCD", 4, "C-D", 0, "D"},
        {"buttonC01", 4, "C-01", 0, "C"},      {"buttonDE", 5, "D-E", 0, "E"},
        {"buttonD01", 5, "D-01", 0, "D"},      {"buttonEF", 6, "E-F", 0, "F"},
        {"buttonE01", 6, "E-01", 0, "E"},      {"buttonEH", 6, "E-H", 0, "H"},
        {"buttonFG", 7, "F-G", 0, "G"},        {"buttonF01", 7, "F-01", 0, "F"},
        {"buttonG01", 8, "G-01", 0, "G"},      {"buttonG02", 8, "G-02", 0, "E"},
        {"buttonHI", 9, "H-I", 0, "I"},        {"buttonH01", 9, "H-01", 0, "H"},
        {"buttonIJ", 10, "I-J", 0, "J"},       {"buttonIK", 10, "I-K", 2, "finalStop1"},
        {"buttonJ01", 11, "J-01", 0, "I"},     {"buttonJ02", 11, "J-02", 0, "I"}};
    return table;
}

// Ids outside 0 … 12, such as -1 or 13, give "", and the caller then stands the party at the
// start; 12 gives "finalStop1", so all three final stops resume at the first.
std::string Level04Scene21::resumeLabel(int exitId) {
    if (exitId < 0 || exitId > FINAL_STOP) return "";
    return stops()[size_t(exitId)].label;
}

// Both offsets must be strictly under 3: (2.9, -1) is a tap, (3, 0) is not.
bool Level04Scene21::isTap(double dx, double dy) {
    return std::abs(dx) < TAP_TOLERANCE && std::abs(dy) < TAP_TOLERANCE;
}

// y grows downward, so a negative velocity is upward: -6 is a tug, -5 is not.
bool Level04Scene21::isTug(double velY) {
    return velY < TUG_SPEED;
}

// ---- Entry ----

void Level04Scene21::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    // With moveToNextFrame set, none of the tunnel is set up: no sounds, handlers or frame
    // listener.
    if (moveToNextFrame) return;
    enterMusicHandler();
    auto manager = sounds();
    // The street's music on channel 6 fades out while the tunnel's bed and its darkness sound fade
    // in on their own channels.
    manager->fadeOutMusic(SCENE21_ENTRY_FADE, SCENE21_STREET_MUSIC_CHANNEL, true);
    manager->fadeInSound(SCENE21_ENTRY_FADE, "21podklad", SCENE21_MUSIC_CHANNEL, Level04SoundManager::ENDLESS,
                         false, 1);
    manager->fadeInSound(SCENE21_DARK_FADE, "21tma", DARK_CHANNEL, Level04SoundManager::ENDLESS, false, 1);
    manager->playSound("21vstup", SCENE21_ENTRY_CHANNEL, 0, 0);
    aDown("lampionButton", &Level04Scene21::lampionButtonHandler);
    clip("lampionKlip")->stop();
    // Passage buttons are travel buttons, unseen until a stop offers them.
    for (const auto& passage : passages())
        clip<platform::Sprite>(passage.button)->setVisible(false);

    // There are three cases: a first visit plays the timeline from its start; a game whose
    // previous scene was this one returns to the stop kept in `exitId`; any other entry after a
    // visit stands at startA.
    const auto& tunnel = sceneRecord(TUNNEL);
    const int previous = sceneRecord()["previousSceneId"].toInt();
    if (!tunnel["visited"].toBoolean()) {
        movie().play();
    } else if (previous == TUNNEL) {
        const auto& exitValue = sceneRecord()["exitId"];
        // A fractional `exitId` counts as no stop: 3.5 fails the whole-number check, so the party
        // stands at startA rather than at stop 3.
        const std::string label =
            exitValue.toNumber() == exitValue.toInt() ? resumeLabel(exitValue.toInt()) : std::string();
        if (label.empty()) {
            standAtStart(platform::cat("scene21 no stop for exitId:", exitValue));
        } else {
            movie().gotoAndStop(labelFrame(label));
        }
    } else {
        standAtStart(platform::cat("scene21 visited before, entered from scene:", previous));
    }
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene21::partyFrameHandler);
}

void Level04Scene21::standAtStart(const std::string& why) {
    // Nothing would place the party and no passage would be offered: it stands at the first stop.
    pellvar::utils::Console::getInstance()->write(platform::cat(why, " standing at startA"));
    movie().gotoAndStop(labelFrame(stops()[0].label));
}

// ---- Frames ----

void Level04Scene21::partyFrameHandler(platform::Event& event) {
    // Labels are acted on only when frameStep() is true; the lantern's wiggle is sent back to
    // frame 1 once it reaches frame 22, so each press plays it through once.
    if (frameStep()) reactToLabel();
    if (auto lantern = findClip("lampionKlip")) {
        if (lantern->currentFrame() == LANTERN_WIGGLE_END) lantern->gotoAndStop(1);
    }
    sceneFrameHandler(&event);
}

// Labels are checked in a fixed order and only the first match acts, since each branch returns;
// stops 1 … 11 also clear frameCheck, while startA does not.
void Level04Scene21::reactToLabel() {
    auto manager = sounds();
    if (atLabel("startA")) {
        fEnterStop(0);
        return;
    }
    for (int index = 1; index < FINAL_STOP; ++index) {
        if (atLabel(stops()[size_t(index)].label)) {
            fEnterStop(index);
            frameCheck = false;
            return;
        }
    }
    // Only the first final stop fades the footsteps; the walk there comes from "buttonIK", the one
    // passage that starts footsteps with a loop count above zero.
    if (atLabel("finalStop1")) {
        fEnterFinalStop();
        manager->fadeOutMusic(SCENE21_CUE_FADE, STEPS_CHANNEL, false);
        return;
    }
    if (atLabel("finalStop2") || atLabel("finalStop3")) {
        fEnterFinalStop();
        return;
    }
    // Jumps to "startA-02" and plays on, setting frameCheck again.
    if (atLabel("gotostartA-02")) {
        movie().gotoAndPlay(labelFrame("startA-02"));
        frameCheck = true;
        return;
    }
    if (atLabel("gotostartB")) {
        standAt("startB");
        return;
    }
    // A side passage's end label puts the party back at the stop given in SCENE21_RETURNS, e.g.
    // "J-02end" at "I".
    for (const auto& back : SCENE21_RETURNS) {
        if (atLabel(back.end)) {
            standAt(back.stop);
            return;
        }
    }
    // The coin is marked held in the tunnel's record before the objectives animation runs with the
    // values 25 and 62 and the cheer plays; the item sound follows after PREDMET_DELAY (1).
    if (atLabel("body")) {
        sceneRecord(TUNNEL)["penizek"] = Level04Model::HELD;
        levelAs<Level04>()->animateObjectives("penizek in", 25, SCENE21_COIN_BAR_OPEN);
        manager->playSound("hura", Level04SoundManager::CHEER_CHANNEL, 0, 0);
        // The scene's own delayed call: it ends with the maze.
        delayedCall(PREDMET_DELAY, &Level04Scene21::predmetSound);
        return;
    }
    if (atLabel("chuze1")) {
        footsteps(0, 0);
        footsteps(3, SCENE21_CHUZE1_STOP);
        return;
    }
    if (atLabel("chuze2") || atLabel("startA-02chozeni") || atLabel("startA-Achozeni") ||
        atLabel("G-02chozeniStart")) {
        manager->playSound(SCENE21_STEPS, STEPS_CHANNEL, 0, 0);
        return;
    }
    if (atLabel("startA-02zahnani")) {
        manager->playSound(SCENE21_FRIGHT, SCENE21_LARVA_CHANNEL, 0, 0);
        manager->fadeOutMusic(SCENE21_CUE_FADE, STEPS_CHANNEL, false);
        return;
    }
    if (atLabel("G-02chozeniEnd")) {
        manager->fadeOutMusic(SCENE21_CUE_FADE, STEPS_CHANNEL, false);
        return;
    }
    // Each side passage in the table has two labels: its "larva" label plays its own sound on
    // channel 10 and fades the footsteps, and its "larvaV" label plays the shared fright on
    // channel 11 and awards the card.
    for (const auto& larva : SCENE21_LARVAE) {
        if (atLabel(platform::cat(larva.passage, "larva"))) {
            manager->playSound(larva.sound, SCENE21_LARVA_CHANNEL, 0, 0);
            manager->fadeOutMusic(SCENE21_CUE_FADE, STEPS_CHANNEL, false);
            return;
        }
        if (atLabel(platform::cat(larva.passage, "larvaV"))) {
            manager->playSound(SCENE21_FRIGHT, SCENE21_FRIGHT_CHANNEL, 0, 0);
            addCard();
            return;
        }
    }
    if (atLabel("animationEnd")) {
        // Written before the change, so that the change's autosave holds the lantern found.
        sceneRecord(STREET)["lampionLost"] = 20;
        // Leaves for the square (22) by exit id 18, which the square turns into its walk
        // "Mesto-mrav01".
        levelAs()->changeScene(SQUARE, STREET, true, true, 10000);
    }
}

void Level04Scene21::predmetSound() {
    sounds()->playSound("21predmet", SCENE21_PREDMET_CHANNEL, 0, 0);
}

void Level04Scene21::addCard() {
    awardCard("larva");
}

// ---- Stops ----

void Level04Scene21::fEnterStop(int index) {
    // The final index is passed on to the final-stop handling.
    if (index == FINAL_STOP) return fEnterFinalStop();
    const auto& stop = stops()[size_t(index)];
    // Marking the tunnel visited at the first stop makes later entries skip the opening play.
    if (index == 0) sceneRecord(TUNNEL)["visited"] = true;
    sceneRecord()["exitId"] = index;
    movie().stop();
    // Travel buttons are rebuilt from the stop's list only on a new arrival. Every call then
    // allows them, arms one click per button carrying the index of its passages() row, and
    // registers hideTravelButtons as the end handler.
    if (newArrival()) {
        ExitList buttons;
        for (const char* name : stop.buttons)
            buttons.push_back(findClip<platform::Sprite>(name));
        initializeTravelButtons(buttons, true);
    }
    setTravelButtonsAllowed(true);
    const auto& all = passages();
    for (const char* name : stop.buttons) {
        for (size_t p = 0; p < all.size(); ++p) {
            if (std::string(all[p].button) == name)
                aClick(name, platform::callback(this, &Level04Scene21::passageHandler, p));
        }
    }
    aEnd(&Level04Scene21::hideTravelButtons);
    // Stops 0 and 1 (startA, startB) leave the footsteps running; later stops fade them over 0.3.
    if (index > 1) sounds()->fadeOutMusic(SCENE21_STOP_FADE, STEPS_CHANNEL, true);
}

void Level04Scene21::fEnterFinalStop() {
    // Storing 12 makes a resumed game come back at "finalStop1"; the footsteps and darkness
    // channels fade out.
    sceneRecord()["exitId"] = FINAL_STOP;
    movie().stop();
    auto manager = sounds();
    manager->fadeOutMusic(SCENE21_STOP_FADE, STEPS_CHANNEL, true);
    manager->fadeOutMusic(SCENE21_STOP_FADE, DARK_CHANNEL, true);
}

void Level04Scene21::passageHandler(size_t index) {
    // at() throws for an index outside the table. Every button of the passage's starting stop
    // loses its click first, so none stays armed during the walk. A null `walk` lets the timeline
    // play on from the stop, and a `steps` of -1 plays no footsteps.
    const auto& passage = passages().at(index);
    for (const char* name : stops()[size_t(passage.from)].buttons)
        rClick(name, {}, true);
    setTravelButtonsAllowed(false);
    blinkTravelButton(clip<platform::Sprite>(passage.button));
    rEnd(&Level04Scene21::hideTravelButtons);
    if (passage.walk) {
        movie().gotoAndPlay(labelFrame(passage.walk));
    } else {
        movie().play();
    }
    if (passage.steps >= 0) sounds()->playSound(SCENE21_STEPS, STEPS_CHANNEL, passage.steps, 0);
}

// ---- The lantern ----

bool Level04Scene21::atFinalStop() const {
    return standsAt("finalStop1") || standsAt("finalStop2") || standsAt("finalStop3");
}

void Level04Scene21::lampionButtonHandler() {
    // At a final stop, a press starts a drag: old drag handlers are removed first so they never
    // stack, and the press position is kept in whole units for the tap test. Before the first
    // final stop's frame, a press only wiggles the lantern, with a sound on channel 14. Otherwise
    // a press does nothing.
    if (atFinalStop()) {
        auto mouse = MouseManager::instance();
        removeLampionDrag();
        mouse->aMove(platform::callback(this, &Level04Scene21::lampionMoveHandler));
        aEnd(&Level04Scene21::lampionUpHandler);
        dragX = int(MouseManager::mMouseX);
        dragY = int(MouseManager::mMouseY);
    } else if (currentFrame() < labelFrame("finalStop1")) {
        clip("lampionKlip")->play();
        sounds()->playSound("21zasypany_lampion", 14, 0, 0);
    }
}

void Level04Scene21::removeLampionDrag() {
    MouseManager::instance()->rMove(platform::callback(this, &Level04Scene21::lampionMoveHandler));
    rEnd(&Level04Scene21::lampionUpHandler);
}

void Level04Scene21::lampionMoveHandler() {
    // Only an upward tug ends the drag and plays the timeline on; slower moves leave the drag
    // armed.
    if (!isTug(MouseManager::mVelY)) return;
    removeLampionDrag();
    zachrasteni();
    movie().play();
}

void Level04Scene21::lampionUpHandler() {
    removeLampionDrag();
    // The offset is the press position minus the release position: a press at (100, 200) and a
    // release at (102, 199) give (-2, 1), a tap.
    if (!isTap(dragX - MouseManager::mMouseX, dragY - MouseManager::mMouseY)) return;
    zachrasteni();
    movie().play();
}

// Each final stop has its own sound and channel (12, 13, 14); any position other than the first
// two plays the third.
void Level04Scene21::zachrasteni() {
    auto manager = sounds();
    if (standsAt("finalStop1")) {
        manager->playSound("21zachrasteni1", 12, 0, 0);
    } else if (standsAt("finalStop2")) {
        manager->playSound("21zachrasteni2", 13, 0, 0);
    } else {
        manager->playSound("21zachrasteni3", 14, 0, 0);
    }
}

// ---- Teardown ----

void Level04Scene21::removeListeners() {
    // Undoes what entry and the stops set up: the frame listener, the lantern drag and press, and
    // every passage's click; it then fades the darkness, bed, entry and footsteps channels.
    Level04SceneBase::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level04Scene21::partyFrameHandler);
    removeLampionDrag();
    rDown("lampionButton", {});
    for (const auto& passage : passages())
        rClick(passage.button, {}, true);
    auto manager = sounds();
    for (int channel : {DARK_CHANNEL, SCENE21_MUSIC_CHANNEL, SCENE21_ENTRY_CHANNEL, STEPS_CHANNEL})
        manager->fadeOutMusic(SCENE21_STOP_FADE, channel, true);
}

}  // namespace verdigrove::level04::scenes
