/*
 * Runs the crossroads place, scene 2. At each of four junctions the members' hot spots are armed
 * from a ButtonSet. A first tap plays a member's walk and arms second choices, and a second tap
 * stores nextPath. The walk's end label calls decide, which plays the chosen follow-up or, with
 * none chosen, the stay animation. reactions() maps labels to Moves, and on entry the frames of
 * those present are listed in reactionFrames_ for partyFrameHandler. exitId of record 0 keeps
 * junction − 1 or VICTORY_STAGE, so a save resumes there.
 */
#include "verdigrove/level06/scenes/Level06Scene02.h"

#include <cstring>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/values/Text.h"

namespace verdigrove::level06::scenes {

using platform::cat;
using Move = Level06Scene02::Move;
using Reaction = Level06Scene02::Reaction;

namespace {

void crossroadsWrite(const std::string& line) {
    pellvar::utils::Console::getInstance()->write(line);
}

// "S01-roz0N".
std::string crossroadsAt(int junction) {
    // Single-digit junctions only: junction 3 gives "S01-roz03".
    return cat("S01-roz0", junction);
}

// Where the carried lantern "lKokon" is placed for one junction; positionLkokon applies all three
// values.
struct CrossroadsLantern {
    double x;
    double y;
    double rotation;
};
// The carried lantern's place at junctions 1–4.
constexpr std::array<CrossroadsLantern, 4> kCrossroadsLanterns = {
    {{536, 525, 0}, {380, 440, 33}, {222, 367, 39}, {282, 184, 135}}};

// Where a follow-up's end leads: a move and its junction.
struct CrossroadsOutcome {
    Move move;
    int junction;
};
// The outcomes a follow-up's end can lead to; junction 0 goes with LEAVE and WIN, whose moves
// ignore it.
constexpr CrossroadsOutcome kToJunction2{Move::TO_JUNCTION, 2};
constexpr CrossroadsOutcome kToJunction3{Move::TO_JUNCTION, 3};
constexpr CrossroadsOutcome kToJunction4{Move::TO_JUNCTION, 4};
constexpr CrossroadsOutcome kClosing2{Move::CLOSING, 2};
constexpr CrossroadsOutcome kClosing3{Move::CLOSING, 3};
constexpr CrossroadsOutcome kClosing4{Move::CLOSING, 4};
constexpr CrossroadsOutcome kBack1{Move::BACK_TO_JUNCTION_1, 1};
constexpr CrossroadsOutcome kLeave{Move::LEAVE, 0};
constexpr CrossroadsOutcome kWin{Move::WIN, 0};

// A member's walk and where the ends of its follow-ups lead.
struct CrossroadsWalkEnd {
    // The walk label's prefix; the end labels are built from it, such as "S01-roz01-makoviceend".
    const char* walk;
    // The name the walk's end passes to decideNextPath. It follows walks(), not the label:
    // "S01-roz03-makovice" is the cocoon's walk at junction 3, and "S01-roz04-kastan" is
    // makovice's walk at junction 4.
    const char* decision;
    // Suffix and outcome of each cocoon follow-up; a walk may have one or two.
    std::vector<std::pair<const char*, CrossroadsOutcome>> cocoon;
    CrossroadsOutcome seminko;
    CrossroadsOutcome statik;
    CrossroadsOutcome odchod;
};

// One row per walk label. The outcomes of the "-seminko", "-statik" and "-odchod" ends follow the
// cocoon list.
const std::vector<CrossroadsWalkEnd>& crossroadsWalkEnds() {
    static const std::vector<CrossroadsWalkEnd> table = {
        {"S01-roz01-makovice",
         "makovice",
         {{"-kokon04", kToJunction2}, {"-kokon03", kClosing2}},
         kClosing2,
         kBack1,
         kLeave},
        {"S01-roz01-kastan",
         "kastan",
         {{"-kokon04", kToJunction2}, {"-kokon02", kClosing2}},
         kClosing2,
         kBack1,
         kLeave},
        {"S01-roz01-houba",
         "houba",
         {{"-kokon04", kToJunction2}, {"-kokon06", kClosing2}},
         kClosing2,
         kBack1,
         kLeave},
        {"S01-roz01-zouzel",
         "zouzel",
         {{"-kokon04", kToJunction2}, {"-kokon05", kClosing2}},
         kClosing2,
         kBack1,
         kLeave},
        {"S01-roz02-makovice", "makovice", {{"-kokon03", kToJunction3}}, kClosing2, kToJunction2, kLeave},
        {"S01-roz02-kastan", "kastan", {{"-kokon02", kClosing2}}, kClosing2, kToJunction2, kLeave},
        {"S01-roz02-houba", "houba", {{"-kokon06", kClosing2}}, kClosing2, kToJunction2, kLeave},
        {"S01-roz02-zouzel", "zouzel", {{"-kokon05", kClosing2}}, kClosing2, kToJunction2, kLeave},
        {"S01-roz03-makovice", "kokon", {{"-kokon04", kToJunction2}}, kClosing3, kToJunction3, kClosing3},
        {"S01-roz03-kastan", "kastan", {{"-kokon02", kToJunction4}}, kClosing3, kToJunction3, kLeave},
        {"S01-roz03-houba", "houba", {{"-kokon06", kClosing3}}, kClosing3, kToJunction3, kLeave},
        {"S01-roz03-zouzel", "zouzel", {{"-kokon05", kClosing3}}, kClosing3, kToJunction3, kLeave},
        {"S01-roz04-makovice", "kokon", {{"-kokon04", kClosing4}}, kWin, kToJunction4, kClosing4},
        {"S01-roz04-kastan", "makovice", {{"-kokon03", kToJunction3}}, kWin, kToJunction4, kClosing4},
        {"S01-roz04-houba", "houba", {{"-kokon06", kClosing4}}, kWin, kToJunction4, kLeave},
        {"S01-roz04-zouzel", "zouzel", {{"-kokon05", kClosing4}}, kWin, kToJunction4, kLeave},
    };
    return table;
}

Reaction crossroadsReaction(const std::string& label, CrossroadsOutcome outcome) {
    return {label, outcome.move, outcome.junction};
}

// The follow-ups of a walk end with their outcome, each once, leaving ones only when `leaving`.
void addCrossroadsFollowUps(std::vector<Reaction>& out, const CrossroadsWalkEnd& row, bool leaving) {
    // The test keeps the two groups apart: with `leaving` false every outcome but LEAVE is added,
    // with true only LEAVE. For "S01-roz01-makovice" the first call adds "-kokon04end",
    // "-kokon03end", "-seminkoend" and "-statikend", and the second adds only "-odchodend".
    const auto add = [&](const std::string& suffix, CrossroadsOutcome outcome) {
        if ((outcome.move == Move::LEAVE) == leaving)
            out.push_back(crossroadsReaction(cat(row.walk, suffix, "end"), outcome));
    };
    for (const auto& [suffix, outcome] : row.cocoon)
        add(suffix, outcome);
    add("-seminko", row.seminko);
    add("-statik", row.statik);
    add("-odchod", row.odchod);
}

// Per slot, 0 leaves the hot spot unarmed, 1 arms its first-tap handler and 2 its second choice;
// arm also takes 3 for a standing-lantern handler.
constexpr Level06Scene02::ButtonSet kJunction1Set = {1, 1, 1, 1, 1, 1, 1, 1, 0};
constexpr Level06Scene02::ButtonSet kJunction2Set = {0, 1, 1, 1, 1, 1, 0, 1, 0};
constexpr Level06Scene02::ButtonSet kJunction3Set = {1, 0, 1, 1, 1, 1, 0, 1, 0};
constexpr Level06Scene02::ButtonSet kJunction4Set = {1, 1, 0, 1, 1, 1, 0, 1, 0};
// The villain loop's volume per junction: 0.5 at junctions 1 to 3, 0.2 at junction 4.
constexpr std::array<double, 4> kJunctionVillainFade = {0.5, 0.5, 0.5, 0.2};

// The hot-spot clips that a withdrawal hides.
constexpr std::array<const char*, 12> kCrossroadsHotSpots = {
    "kokonButton",    "kokonButton2",  "makoviceButton", "makoviceButton2", "kastanButton", "kastanButton2",
    "seminkoButton2", "strazceButton", "zouzelButton",   "zouzelButton2",   "houbaButton",  "houbaButton2"};

}  // namespace

// ---- Tables ----

const std::vector<Level06Scene02::Walk>& Level06Scene02::walks() {
    // Each row gives the hot spot, its junction, the walk label played and the set armed once it
    // starts. The sets hold only 0 and 2, so a walk arms second choices only.
    static const std::vector<Walk> table = {
        {"kokon", 3, "S01-roz03-makovice", {2, 0, 0, 2, 0, 0, 0, 2, 0}},
        {"kokon", 4, "S01-roz04-makovice", {2, 2, 0, 2, 0, 0, 0, 2, 0}},
        {"makovice", 1, "S01-roz01-makovice", {2, 0, 0, 2, 0, 0, 0, 2, 2}},
        {"makovice", 2, "S01-roz02-makovice", {0, 2, 0, 2, 0, 0, 0, 2, 0}},
        {"makovice", 4, "S01-roz04-kastan", {0, 2, 0, 2, 0, 0, 0, 2, 0}},
        {"kastan", 1, "S01-roz01-kastan", {2, 0, 0, 2, 0, 0, 0, 2, 2}},
        {"kastan", 2, "S01-roz02-kastan", {0, 0, 2, 2, 0, 0, 0, 2, 0}},
        {"kastan", 3, "S01-roz03-kastan", {0, 0, 2, 2, 0, 0, 0, 2, 0}},
        {"houba", 1, "S01-roz01-houba", {2, 0, 0, 2, 0, 0, 0, 2, 2}},
        {"houba", 2, "S01-roz02-houba", {0, 0, 0, 2, 0, 2, 0, 2, 0}},
        {"houba", 3, "S01-roz03-houba", {0, 0, 0, 2, 0, 2, 0, 2, 0}},
        {"houba", 4, "S01-roz04-houba", {0, 0, 0, 2, 0, 2, 0, 2, 0}},
        {"zouzel", 1, "S01-roz01-zouzel", {2, 0, 0, 2, 0, 0, 0, 2, 2}},
        {"zouzel", 2, "S01-roz02-zouzel", {0, 0, 0, 2, 2, 0, 0, 2, 0}},
        {"zouzel", 3, "S01-roz03-zouzel", {0, 0, 0, 2, 2, 0, 0, 2, 0}},
        {"zouzel", 4, "S01-roz04-zouzel", {0, 0, 0, 2, 2, 0, 0, 2, 0}},
    };
    return table;
}

const std::vector<Level06Scene02::Decision>& Level06Scene02::decisions() {
    // A 3 arms one hot spot's standing-lantern handler through arm. These sets are armed only when
    // decide falls back to the stay animation at a row whose standingFrame is not 0.
    constexpr ButtonSet none{};
    constexpr ButtonSet atJunction2{3, 0, 0, 0, 0, 0, 0, 0, 0};
    constexpr ButtonSet atJunction3{0, 3, 0, 0, 0, 0, 0, 0, 0};
    constexpr ButtonSet atJunction4{0, 0, 3, 0, 0, 0, 0, 0, 0};
    // The three cocoon follow-ups of the little one at junctions 2–4 are looked up with a trailing blank,
    // as their labels stand in the movie.
    static const std::vector<Decision> table = {
        {"makovice",
         1,
         {{1, "S01-roz01-makovice-kokon04"},
          {4, "S01-roz01-makovice-seminko"},
          {8, "S01-roz01-makovice-odchod"},
          {9, "S01-roz01-makovice-kokon03"}},
         "S01-roz01-makovice-statik",
         "makoviceNextPath statik",
         0,
         none},
        {"makovice",
         2,
         {{2, "S01-roz02-makovice-kokon03"},
          {4, "S01-roz02-makovice-seminko"},
          {8, "S01-roz02-makovice-odchod"}},
         "S01-roz02-makovice-statik",
         "makoviceNextPath statik",
         1,
         atJunction2},
        {"makovice",
         4,
         {{2, "S01-roz04-kastan-kokon03"}, {4, "S01-roz04-kastan-seminko"}, {8, "S01-roz04-kastan-odchod"}},
         "S01-roz04-kastan-statik",
         "kastanNextPath statik",
         136,
         atJunction4},
        {"kastan",
         1,
         {{1, "S01-roz01-kastan-kokon04"},
          {4, "S01-roz01-kastan-seminko"},
          {8, "S01-roz01-kastan-odchod"},
          {9, "S01-roz01-kastan-kokon02"}},
         "S01-roz01-kastan-statik",
         "kastanNextPath statik",
         0,
         none},
        {"kastan",
         2,
         {{3, "S01-roz02-kastan-kokon02"}, {4, "S01-roz02-kastan-seminko"}, {8, "S01-roz02-kastan-odchod"}},
         "S01-roz02-kastan-statik",
         "kastanNextPath statik",
         1,
         atJunction2},
        {"kastan",
         3,
         {{3, "S01-roz03-kastan-kokon02"}, {4, "S01-roz03-kastan-seminko"}, {8, "S01-roz03-kastan-odchod"}},
         "S01-roz03-kastan-statik",
         "kastanNextPath statik",
         74,
         atJunction3},
        {"kastan",
         4,
         {{2, "S01-roz04-kastan-kokon03"}, {4, "S01-roz04-kastan-seminko"}, {8, "S01-roz04-kastan-odchod"}},
         "S01-roz04-kastan-statik",
         "kastanNextPath statik",
         136,
         atJunction4},
        {"houba",
         1,
         {{1, "S01-roz01-houba-kokon04"},
          {4, "S01-roz01-houba-seminko"},
          {8, "S01-roz01-houba-odchod"},
          {9, "S01-roz01-houba-kokon06"}},
         "S01-roz01-houba-statik",
         "houbaNextPath statik",
         0,
         none},
        {"houba",
         2,
         {{4, "S01-roz02-houba-seminko"}, {6, "S01-roz02-houba-kokon06"}, {8, "S01-roz02-houba-odchod"}},
         "S01-roz02-houba-statik",
         "houbaNextPath statik",
         1,
         atJunction2},
        {"houba",
         3,
         {{4, "S01-roz03-houba-seminko"}, {6, "S01-roz03-houba-kokon06"}, {8, "S01-roz03-houba-odchod"}},
         "S01-roz03-houba-statik",
         "houbaNextPath statik",
         74,
         atJunction3},
        {"houba",
         4,
         {{4, "S01-roz04-houba-seminko"}, {6, "S01-roz04-houba-kokon06"}, {8, "S01-roz04-houba-odchod"}},
         "S01-roz04-houba-statik",
         "houbaNextPath statik",
         136,
         atJunction4},
        {"zouzel",
         1,
         {{1, "S01-roz01-zouzel-kokon04"},
          {4, "S01-roz01-zouzel-seminko"},
          {8, "S01-roz01-zouzel-odchod"},
          {9, "S01-roz01-zouzel-kokon05"}},
         "S01-roz01-zouzel-statik",
         "zouzelNextPath statik",
         0,
         none},
        {"zouzel",
         2,
         {{4, "S01-roz02-zouzel-seminko"}, {5, "S01-roz02-zouzel-kokon05 "}, {8, "S01-roz02-zouzel-odchod"}},
         "S01-roz02-zouzel-statik",
         "zouzelNextPath statik",
         1,
         atJunction2},
        {"zouzel",
         3,
         {{4, "S01-roz03-zouzel-seminko"}, {5, "S01-roz03-zouzel-kokon05 "}, {8, "S01-roz03-zouzel-odchod"}},
         "S01-roz03-zouzel-statik",
         "zouzelNextPath statik",
         74,
         atJunction3},
        {"zouzel",
         4,
         {{4, "S01-roz04-zouzel-seminko"}, {5, "S01-roz04-zouzel-kokon05 "}, {8, "S01-roz04-zouzel-odchod"}},
         "S01-roz04-zouzel-statik",
         "zouzelNextPath statik",
         136,
         atJunction4},
        {"kokon",
         3,
         {{1, "S01-roz03-makovice-kokon04"},
          {4, "S01-roz03-makovice-seminko"},
          {8, "S01-roz03-makovice-odchod"}},
         "S01-roz03-makovice-statik",
         "kokonNextPath statik",
         74,
         atJunction3},
        {"kokon",
         4,
         {{1, "S01-roz04-makovice-kokon04"},
          {4, "S01-roz04-makovice-seminko"},
          {8, "S01-roz04-makovice-odchod"}},
         "S01-roz04-makovice-statik",
         "makoviceNextPath statik",
         136,
         atJunction4},
    };
    // Each row gives a name and junction, then the follow-up label for each nextPath value. Next
    // come the stay label with its console line, the standing lantern's start frame, and the set
    // armed with it. Junction 1's rows have frame 0, so staying there arms nothing.
    return table;
}

const std::vector<Reaction>& Level06Scene02::reactions() {
    // Built once. The order matters: reactionFrames_ keeps it, and partyFrameHandler takes the
    // first entry at a frame. The follow-ups that stay in the scene come before the leaving ones,
    // and the solved end comes last.
    static const std::vector<Reaction> table = [] {
        std::vector<Reaction> out;
        // The control labels.
        for (int n = 1; n <= JUNCTIONS; ++n)
            out.push_back({cat("S01-rozcesti0", n), Move::JUNCTION_SET_UP, n});
        // "exit" is where the victory waits (fExit), and "podklad" starts the victory tune.
        out.push_back({"exit", Move::VICTORY_WAIT});
        out.push_back({"podklad", Move::VICTORY_TUNE});
        out.push_back({"S01-roz01-prichodend", Move::ARRIVED});
        out.push_back({"S01-rozcesti01end", Move::WINDOW_CLOSED});
        out.push_back({"lOut", Move::LANTERN_OUT});
        // Each of these ends walks on to junction 2.
        for (const char* end : {"S01-roz01-strazceend", "S01-roz01-seminkoend", "S01-roz01-kokon04end",
                                "S01-roz01-finalend", "S01-roz02-finalend"})
            out.push_back(crossroadsReaction(end, kToJunction2));
        out.push_back(crossroadsReaction("S01-roz02-seminkoend", kClosing2));
        out.push_back(crossroadsReaction("S01-roz03-finalend", kToJunction3));
        out.push_back(crossroadsReaction("S01-roz03-seminkoend", kClosing3));
        // At junctions 3 and 4 the plain exit closes the case instead of leaving.
        out.push_back(crossroadsReaction("S01-roz03-odchodend", kClosing3));
        out.push_back(crossroadsReaction("S01-roz04-finalend", kToJunction4));
        out.push_back(crossroadsReaction("S01-roz04-seminkoend", kClosing4));
        out.push_back(crossroadsReaction("S01-roz04-odchodend", kClosing4));
        // The members' walks and their follow-ups that stay in the scene.
        for (const auto& row : crossroadsWalkEnds()) {
            // A walk's own end asks for a decision under the row's decision name.
            out.push_back({cat(row.walk, "end"), Move::DECIDE, 0, row.decision});
            addCrossroadsFollowUps(out, row, false);
        }
        // The cues on the timeline.
        for (int n = 1; n <= 6; ++n)
            out.push_back({cat("o", n), Move::CUE, 0, "02otevre_se_pouzdro1", CASE_CHANNEL});
        // Each "cmN", "ckN" and "clN" label plays one catch sound on CATCH_CHANNEL.
        for (int n = 1; n <= 4; ++n)
            out.push_back({cat("cm", n), Move::CUE, 0, "02zloun_chytne_makovici", CATCH_CHANNEL});
        for (int n = 1; n <= 4; ++n)
            out.push_back({cat("ck", n), Move::CUE, 0, "02zloun_chytne_lebku", CATCH_CHANNEL});
        for (int n = 1; n <= 4; ++n)
            out.push_back({cat("cl", n), Move::CUE, 0, "02zloun_chytne_lampiona", CATCH_CHANNEL});
        // Labels "rb1" … "rb15" disarm every hot spot.
        for (int n = 1; n <= 15; ++n)
            out.push_back({cat("rb", n), Move::WITHDRAW});
        // The follow-ups that leave, and the plain exits of junctions 1 and 2.
        for (const auto& row : crossroadsWalkEnds())
            addCrossroadsFollowUps(out, row, true);
        // The plain exits of button1Handler at junctions 1 and 2 end here and return to the hub.
        out.push_back(crossroadsReaction("S01-roz01-odchodend", kLeave));
        out.push_back(crossroadsReaction("S01-roz02-odchodend", kLeave));
        // Reached after the victory; it writes the place solved and the hub's light.
        out.push_back({"S01-rozcesti05end", Move::SOLVED});
        return out;
    }();
    return table;
}

// ---- Entry ----

void Level06Scene02::enterSceneHandler(bool moveToNextFrame) {
    LevelScene::enterSceneHandler(moveToNextFrame);
    if (moveToNextFrame) return;

    initializeTravelButtons({clip<platform::Sprite>("button1")}, true);
    lSvetlo = sceneRecord(1)["lampionSvetlo"].toInt();
    // The carried lantern shows the level's light as soon as the scene is entered.
    clip("lKokon.telo.svetlo")->gotoAndStop(lSvetlo);
    showLight("lampionStatik.l.telo.svetlo");
    auto statik = clip("lampionStatik");
    statik->setVisible(false);
    statik->stop();
    // Starts with every hot spot disarmed and hidden and travel disallowed; the junction labels
    // arm what each junction needs.
    removeButtons();

    // Every label the movie has, in the order of the tests, to look up by frame.
    reactionFrames_.clear();
    const auto& table = reactions();
    for (size_t i = 0; i < table.size(); ++i)
        if (int frame = labelFrame(table[i].label)) reactionFrames_.emplace_back(frame, i);

    // The frame handler comes before the stage's jump: a game resumed at junction 1 plays from its
    // label, which the handler must see inside the jump (on the next frame the clip is past it).
    listen(platform::Event::FRAME_CONSTRUCTED, &Level06Scene02::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level06Scene02::enterFrameHandler);

    const auto& level = sceneRecord();
    const int stage = level["exitId"].toInt();
    if (stage == 0) {
        // A fresh visit: lantern at junction 1's place. Previous scene 1 plays the arrival;
        // previous 2 starts straight at junction 1's label.
        positionLkokon(0);
        const int previous = level["previousSceneId"].toInt();
        if (previous == 1) {
            playLabel("S01-roz01-prichod");
            sounds()->playSound("02vstupni_zvuk", ARRIVAL_CHANNEL, 0, 0);
            hideClip("lKokon");
        } else if (previous == 2) {
            playLabel("S01-rozcesti01");
        }
    } else if (stage >= 1 && stage < JUNCTIONS) {
        // A saved stage n resumes at junction n + 1, stopped on its label: exitId 2 gives
        // "S01-rozcesti03".
        jumpTo(cat("S01-rozcesti0", stage + 1), false);
    } else if (stage == VICTORY_STAGE) {
        // A won place resumes at "exit", where fExit waits. A stage outside these cases jumps
        // nowhere.
        jumpTo("exit", false);
        hideClip("lKokon");
    }

    enterMusicHandler();
}

void Level06Scene02::enterMusicHandler() {
    auto manager = sounds();
    // After victory only the victory bed plays, without the villain loop.
    if (sceneRecord()["exitId"].toInt() == VICTORY_STAGE) {
        manager->playMusic("02podklad_vitezstvi", VICTORY_CHANNEL, Level06SoundManager::ENDLESS, 0);
        return;
    }
    manager->playMusic("02podklad", MUSIC_CHANNEL, Level06SoundManager::ENDLESS, 0);
    // The villain's loop runs silent from the start; the junctions fade it up and down.
    manager->playSound("02pohyb_zlouna", VILLAIN_CHANNEL, Level06SoundManager::ENDLESS, 0);
    manager->setVolume(VILLAIN_CHANNEL, 0);
}

// Left empty, so the base's travel-button frame work does not run in this scene.
void Level06Scene02::travelButtonFrameHandler(platform::Event&) {}

int Level06Scene02::junction() const {
    // exitId stores junction − 1, so exitId 0 means junction 1.
    return sceneRecord()["exitId"].toInt() + 1;
}

bool Level06Scene02::playLabel(const std::string& label) {
    return jumpTo(label, true);
}

bool Level06Scene02::jumpTo(const std::string& label, bool play) {
    if (labelFrame(label) == 0) {
        // A label the movie lacks would send the timeline to its first frame and start it over.
        crossroadsWrite(cat("Level06Scene02 no label:", label));
        return false;
    }
    // `play` decides whether the timeline runs on from the label or stops there.
    gotoF(label, play);
    return true;
}

// Same label check as jumpTo, but the timeline comes to rest on the label.
bool Level06Scene02::stopAtLabel(const std::string& label) {
    if (labelFrame(label) == 0) {
        crossroadsWrite(cat("Level06Scene02 no label:", label));
        return false;
    }
    standAt(label);
    return true;
}

void Level06Scene02::hideClip(const std::string& name) {
    // A name the movie lacks does nothing.
    if (auto object = findChild(name)) object->setVisible(false);
}

// ---- Junctions ----

void Level06Scene02::setUpJunction(int n) {
    setTravelButtonsAllowed(true);
    // Only junction 1 marks the place visited.
    if (n == 1) sceneRecord(2)["visited"] = true;
    // Saved at every junction so a resumed game comes back to it: junction 3 stores 2.
    sceneRecord()["exitId"] = n - 1;
    // Clears any second choice made at an earlier junction so it cannot steer this one.
    nextPath = NO_PATH;
    positionLkokon(n - 1);
    if (newArrival()) sounds()->fadeTo(kJunctionVillainFade[size_t(n - 1)], VILLAIN_CHANNEL, 0, 0);
    static constexpr std::array<ButtonSet, 4> sets = {kJunction1Set, kJunction2Set, kJunction3Set,
                                                      kJunction4Set};
    // n must be 1 … 4; the set index is n − 1.
    addButtons(sets[size_t(n - 1)]);
}

void Level06Scene02::fEnter1() {
    setUpJunction(1);
}
void Level06Scene02::fEnter2() {
    setUpJunction(2);
}
void Level06Scene02::fEnter3() {
    setUpJunction(3);
}
void Level06Scene02::fEnter4() {
    setUpJunction(4);
}

void Level06Scene02::positionLkokon(int index) {
    auto lantern = clip("lKokon");
    // An index outside 0 … JUNCTIONS − 1 keeps the lantern where it is but still shows it.
    if (index >= 0 && index < JUNCTIONS) {
        const auto& place = kCrossroadsLanterns[size_t(index)];
        lantern->setX(place.x);
        lantern->setY(place.y);
        lantern->setRotation(place.rotation);
    }
    lantern->setVisible(true);
    // After this the carried lantern is shown and the standing one hidden.
    clip("lampionStatik")->setVisible(false);
}

// ---- Hot spots ----

void Level06Scene02::arm(const std::string& first, const std::string& second, int value,
                         platform::Callback tap, platform::Callback choice, platform::Callback standing) {
    // Value 1 or 3 arms the first clip (tap or standing handler) and hides the second, and 2 arms
    // the second clip with the choice and hides the first. Any other value touches neither clip.
    if (value == 1 || value == 3) {
        aClick(first, value == 1 ? std::move(tap) : std::move(standing));
        hideClip(second);
    } else if (value == 2) {
        aClick(second, std::move(choice));
        hideClip(first);
    }
}

void Level06Scene02::addButtons(const ButtonSet& b) {
    using S = Level06Scene02;
    // Wraps a member function of this scene as a callback bound to it.
    const auto own = [this](void (S::*method)()) { return platform::callback(this, method); };
    arm("kokonButton", "kokonButton2", b[KOKON], own(&S::kokonHandler), own(&S::kokon2Handler),
        own(&S::kokonStatikHandler));
    arm("makoviceButton", "makoviceButton2", b[MAKOVICE], own(&S::makoviceHandler), own(&S::makovice2Handler),
        own(&S::makoviceStatikHandler));
    arm("kastanButton", "kastanButton2", b[KASTAN], own(&S::kastanHandler), own(&S::kastan2Handler),
        own(&S::kastanStatikHandler));
    if (b[SEMINKO] == 1 || b[SEMINKO] == 2) {
        // The seed is tapped where it hides at first, and seen as a second choice.
        aClick("seminkoButton2", b[SEMINKO] == 1 ? own(&S::seminkoHandler) : own(&S::seminko2Handler));
        // One clip serves both roles: at alpha 0 it can be tapped but is not seen, and at alpha 1
        // it shows as a second choice.
        clip("seminkoButton2")->setAlpha(b[SEMINKO] == 1 ? 0 : 1);
    }
    // These two members have no standing-lantern handler.
    arm("zouzelButton", "zouzelButton2", b[ZOUZEL], own(&S::zouzelHandler), own(&S::zouzel2Handler), {});
    arm("houbaButton", "houbaButton2", b[HOUBA], own(&S::houbaHandler), own(&S::houba2Handler), {});
    if (b[STRAZCE] == 1) aClick("strazceButton", &S::strazceHandler);
    if (b[STRAZCE] == 2) aClick("strazceButton", &S::strazce2Handler);
    if (b[EXIT] == 1 || b[EXIT] == 2) {
        // 1 arms the plain exit and 2 arms it as a second choice; either way it shows at alpha
        // 0.12.
        aClick("button1", b[EXIT] == 1 ? own(&S::button1Handler) : own(&S::button12Handler));
        clip<platform::Sprite>("button1")->setAlpha(0.12);
    }
    if (b[BEGIN] == 2) {
        // The begin spot exists only as a second choice, with over and out handlers around its
        // tap.
        aOut("beginButton", &S::beginButtonOutHandler);
        aOver("beginButton", &S::beginButtonOverHandler);
        aClick("beginButton", &S::beginButtonHandler);
    }
}

void Level06Scene02::removeButtons() {
    rClick("button1");
    // Every hot spot is disarmed first and then hidden; arming them again is left to addButtons.
    for (const char* name : kCrossroadsHotSpots)
        rClick(name);
    rClick("beginButton");
    rOver("beginButton");
    rOut("beginButton");
    for (const char* name : kCrossroadsHotSpots)
        hideClip(name);
    setTravelButtonsAllowed(false);
}

// ---- First taps ----

void Level06Scene02::memberHandler(const std::string& hotSpot) {
    // Finds the walk for this hot spot at the current junction; with no such walk, everything
    // stays disarmed.
    const int at = junction();
    if (hotSpot != "kokon") crossroadsWrite(cat(hotSpot, "Handler exitId:", at - 1));
    removeButtons();
    for (const auto& walk : walks()) {
        if (hotSpot != walk.hotSpot || walk.junction != at) continue;
        // A walk label the movie lacks leaves every hot spot disarmed and travel disallowed.
        if (!playLabel(walk.label)) return;
        setTravelButtonsAllowed(true);
        // Only the walk's second choices are armed while it plays; its end label then decides.
        addButtons(walk.followUps);
        if (hotSpot != "kokon") sounds()->playSound("02otevre_se_pouzdro2", OPEN_CHANNEL, 0, 0);
        return;
    }
}

void Level06Scene02::kokonHandler() {
    // At junction 1 the cocoon plays its flight at once; its end "S01-roz01-kokon04end" leads to
    // junction 2.
    if (junction() == 1) {
        // The cocoon flies off on its own: no second choice.
        removeButtons();
        playLabel("S01-roz01-kokon04");
        hideClip("lKokon");
        return;
    }
    memberHandler("kokon");
}
void Level06Scene02::makoviceHandler() {
    memberHandler("makovice");
}
void Level06Scene02::kastanHandler() {
    memberHandler("kastan");
}
void Level06Scene02::zouzelHandler() {
    memberHandler("zouzel");
}
void Level06Scene02::houbaHandler() {
    memberHandler("houba");
}

void Level06Scene02::seminkoHandler() {
    const int at = junction();
    crossroadsWrite(cat("seminkoHandler exitId:", at - 1));
    removeButtons();
    // The range check keeps crossroadsAt to junctions 1 … 4. At junction 3 the label is
    // "S01-roz03-seminko", whose end closes the case.
    if (at < 1 || at > JUNCTIONS) return;
    playLabel(cat(crossroadsAt(at), "-seminko"));
    if (at == 1) {
        sounds()->fadeTo(0.2, VILLAIN_CHANNEL, 1, 0);
    } else {
        sounds()->playSound("02otevre_se_pouzdro_vyleti", FLIGHT_CHANNEL, 0, 0);
    }
    hideClip("lKokon");
}

void Level06Scene02::strazceHandler() {
    removeButtons();
    hideClip("lKokon");
    // Only junction 1 has the guardian's walk; elsewhere the tap just disarms and hides the
    // lantern.
    if (junction() != 1) return;
    playLabel("S01-roz01-strazce");
    sounds()->playSound("ulek2", STARTLE_CHANNEL, 0, 0);
}

void Level06Scene02::button1Handler() {
    const int at = junction();
    removeButtons();
    blinkTravelButton(clip<platform::Sprite>("button1"));
    if (at < 1 || at > JUNCTIONS) return;
    // At junctions 1 and 2 this ends in leaving the place; at 3 and 4 its end closes the case.
    playLabel(cat(crossroadsAt(at), "-odchod"));
    if (at > 1) sounds()->playSound("02otevre_se_pouzdro_vyleti", FLIGHT_CHANNEL, 0, 0);
    hideClip("lKokon");
}

// ---- Second choices ----

void Level06Scene02::secondChoice(int path) {
    // Only stores the choice; the walk's end label hands it to decide.
    removeButtons();
    nextPath = path;
}

void Level06Scene02::kokon2Handler() {
    secondChoice(COCOON_PATH);
}
void Level06Scene02::makovice2Handler() {
    secondChoice(MAKOVICE_PATH);
}
void Level06Scene02::kastan2Handler() {
    secondChoice(KASTAN_PATH);
}
void Level06Scene02::seminko2Handler() {
    secondChoice(SEED_PATH);
}
void Level06Scene02::zouzel2Handler() {
    secondChoice(ZOUZEL_PATH);
}
void Level06Scene02::houba2Handler() {
    secondChoice(HOUBA_PATH);
}
void Level06Scene02::strazce2Handler() {
    secondChoice(GUARDIAN_PATH);
}
void Level06Scene02::beginButtonHandler() {
    secondChoice(BEGIN_PATH);
}

void Level06Scene02::button12Handler() {
    removeButtons();
    blinkTravelButton(clip<platform::Sprite>("button1"));
    // The exit as a second choice also blinks the travel button before storing its path.
    nextPath = EXIT_PATH;
    crossroadsWrite(cat("button12Handler nextPath:", nextPath));
}

void Level06Scene02::beginButtonOverHandler() {
    // The exit does not light up while the finger rests here.
    setTravelButtonsAllowed(false);
}

void Level06Scene02::beginButtonOutHandler() {
    setTravelButtonsAllowed(true);
}

// ---- The standing lantern ----

void Level06Scene02::standingHandler() {
    removeButtons();
    // Start frames of the standing lantern's three segments for junctions 2, 3 and 4. At junction
    // 3 it plays from 75 until enterFrameHandler rests it on 74 at frame 135.
    static constexpr std::array<int, 3> starts = {2, 75, 137};
    const int at = junction();
    if (at >= 2 && at <= JUNCTIONS) clip("lampionStatik")->gotoAndPlay(starts[size_t(at - 2)]);
}

void Level06Scene02::kokonStatikHandler() {
    standingHandler();
}
void Level06Scene02::makoviceStatikHandler() {
    standingHandler();
}
void Level06Scene02::kastanStatikHandler() {
    standingHandler();
}

// ---- Decisions ----

void Level06Scene02::decideNextPath(const std::string& kokonName) {
    crossroadsWrite(cat("decideNextPath:", kokonName, " / nextPath:", nextPath));
    // The timeline stops before deciding; decide starts it again at the chosen label, or leaves it
    // stopped if that label is missing.
    movie().stop();
    if (kokonName == "kokon") return kokonNextPath();
    if (kokonName == "makovice") return makoviceNextPath();
    if (kokonName == "kastan") return kastanNextPath();
    if (kokonName == "seminko") return seminkoNextPath();
    if (kokonName == "zouzel") return zouzelNextPath();
    if (kokonName == "houba") return houbaNextPath();
}

void Level06Scene02::kokonNextPath() {
    decide("kokon");
}
void Level06Scene02::makoviceNextPath() {
    decide("makovice");
}
void Level06Scene02::kastanNextPath() {
    decide("kastan");
}
void Level06Scene02::seminkoNextPath() {}
void Level06Scene02::zouzelNextPath() {
    crossroadsWrite(cat("zouzelNextPath nextPath:", nextPath));
    decide("zouzel");
}
void Level06Scene02::houbaNextPath() {
    decide("houba");
}

void Level06Scene02::decide(const std::string& name) {
    removeButtons();
    const int at = junction();
    const Decision* row = nullptr;
    // The loop does not break, so the last match would win; each name and junction pair appears
    // once in decisions().
    for (const auto& decision : decisions())
        if (name == decision.name && decision.junction == at) row = &decision;
    if (!row) {
        // The scene's own walks never end in a decision for another junction.
        crossroadsWrite(cat("decideNextPath no path:", name, " at ", at));
        return;
    }
    const char* label = nullptr;
    // Finds the label stored for nextPath; NO_PATH, or a choice with no entry in the row, finds
    // none.
    for (const auto& [path, followUp] : row->paths)
        if (path == nextPath) label = followUp;
    // With no follow-up the stay animation plays. At junctions 2 … 4 the standing lantern and its
    // set are armed too.
    if (!label) {
        label = row->stay;
        crossroadsWrite(row->stayLine);
        removeButtons();
        if (row->standingFrame != 0) {
            addButtons(row->standingSet);
            gasv(clip("lampionStatik"), row->standingFrame, clip("lKokon"));
        }
    } else if (at == JUNCTIONS && nextPath == SEED_PATH) {
        changeMusic();
    }
    auto manager = sounds();
    // The lantern flies off only when a second choice was made.
    if (nextPath != NO_PATH) {
        gavf(clip("lKokon"));
        manager->playSound("02otevre_se_pouzdro_vyleti", FLIGHT_CHANNEL, 0, 0);
    }
    // The villain loop is always faded to 0.2 once a walk ends.
    manager->fadeTo(0.2, VILLAIN_CHANNEL, 1, 0);
    if (name == "kastan") crossroadsWrite(cat("kastan next:", label));
    if (int frame = labelFrame(label)) {
        gap(movie().sharedAs<platform::MovieClip>(), frame);
    } else {
        // A jump to frame 0 would start the timeline over: the clip rests where the walk ended.
        crossroadsWrite(cat("Level06Scene02 no label:", label));
    }
}

void Level06Scene02::changeMusic() {
    auto manager = sounds();
    // The victory bed fades in while the crossroads bed fades out over the same MUSIC_CHANGE.
    manager->fadeInMusic(MUSIC_CHANGE, "02podklad_vitezstvi", VICTORY_CHANNEL, Level06SoundManager::ENDLESS,
                         false, 0, 1);
    manager->fadeOutMusic(MUSIC_CHANGE, MUSIC_CHANNEL, true);
}

// ---- Victory ----

void Level06Scene02::fExit() {
    setTravelButtonsAllowed(true);
    movie().stop();
    // Saved so that a resumed game starts at "exit" with the victory bed.
    sceneRecord()["exitId"] = VICTORY_STAGE;
    // Set up again while it rests here: one wait.
    killDelayedCallsTo(platform::callback(this, &Level06Scene02::exitHandler));
    // exitHandler runs on the delay or on a tap of the exit, whichever comes first, and cancels
    // the other.
    delayedCall(VICTORY_WAIT, &Level06Scene02::exitHandler);
    aClick("button1", &Level06Scene02::exitHandler);
}

void Level06Scene02::exitHandler() {
    killDelayedCallsTo(platform::callback(this, &Level06Scene02::exitHandler));
    rClick("button1");
    movie().play();
    // Playing on leads toward "S01-rozcesti05end", where the place is written solved.
    awardCard("strazce6");
}

// ---- Frames ----

void Level06Scene02::react(const Reaction& r) {
    auto manager = sounds();
    switch (r.move) {
        case Move::JUNCTION_SET_UP:
            setUpJunction(r.junction);
            frameCheck = false;
            return;
        case Move::VICTORY_WAIT:
            fExit();
            frameCheck = false;
            return;
        case Move::VICTORY_TUNE:
            manager->playMusic("02vitezstvi_lampiona", TUNE_CHANNEL, 0, 0);
            return;
        case Move::ARRIVED:
            if (playLabel("S01-rozcesti01")) frameCheck = true;
            positionLkokon(0);
            return;
        case Move::WINDOW_CLOSED:
            removeButtons();
            hideClip("lKokon");
            manager->fadeTo(0.2, VILLAIN_CHANNEL, 1, 0);
            manager->playSound("ulek2", STARTLE_CHANNEL, 0, 0);
            return;
        case Move::LANTERN_OUT:
            hideClip("lKokon");
            return;
        case Move::TO_JUNCTION:
            // Stops on the junction's label rather than playing into it, with the lantern placed
            // there.
            stopAtLabel(cat("S01-rozcesti0", r.junction));
            positionLkokon(r.junction - 1);
            return;
        case Move::BACK_TO_JUNCTION_1:
            if (int frame = labelFrame("S01-rozcesti01")) {
                // Lands one frame early and plays, so junction 1's label is reached by playing and
                // set up by the frame handler.
                movie().gotoAndPlay(frame - 1);
                frameCheck = true;
            }
            positionLkokon(0);
            return;
        case Move::CLOSING:
            playLabel(cat(crossroadsAt(r.junction), "-final"));
            manager->playSound("02otevre_se_pouzdro1", CASE_CHANNEL, 0, 0);
            return;
        case Move::WIN:
            playLabel("S01-rozcesti05");
            // Raises only this scene's copy, so the lanterns show one step more during the
            // victory; the saved light rises at SOLVED.
            ++lSvetlo;
            return;
        case Move::DECIDE:
            decideNextPath(r.name);
            return;
        case Move::CUE:
            manager->playSound(r.name, r.channel, 0, 0);
            return;
        case Move::WITHDRAW:
            removeButtons();
            return;
        case Move::SOLVED: {
            auto& hub = sceneRecord(1);
            // Record 1's light goes up by one and record 2 is marked solved before returning to
            // the hub.
            hub["lampionSvetlo"] = hub["lampionSvetlo"].toInt() + 1;
            sceneRecord(2)["solved"] = 1;
            levelAs()->changeScene(1, 0, true, true, 10000);
            return;
        }
        case Move::LEAVE:
            levelAs()->changeScene(1, 0, true, true, 10000);
            return;
    }
}

void Level06Scene02::partyFrameHandler(platform::Event& event) {
    if (frameStep()) {
        const int frame = currentFrame();
        const auto& table = reactions();
        // Only the first entry at this frame reacts; the list keeps the table's order.
        for (const auto& [at, index] : reactionFrames_) {
            if (at != frame) continue;
            react(table[index]);
            break;
        }
    }
    sceneFrameHandler(&event);
}

void Level06Scene02::showLight(const std::string& path) {
    if (auto light = findClip(path)) light->gotoAndStop(lSvetlo);
}

void Level06Scene02::enterFrameHandler(platform::Event&) {
    // Lantern clips the movie lacks are skipped by showLight.
    for (const char* lantern : {"l", "ll", "lStr"})
        showLight(cat(lantern, ".telo.svetlo"));
    showLight("l2.svetlo");
    auto statik = clip("lampionStatik");
    showLight("lampionStatik.l.telo.svetlo");
    showLight("lampionStatik.l2.svetlo");
    // Each of the standing lantern's three segments comes to rest on the frame before it.
    switch (statik->currentFrame()) {
        case 73:
            statik->gotoAndStop(1);
            break;
        case 135:
            statik->gotoAndStop(74);
            break;
        case 200:
            statik->gotoAndStop(136);
            break;
        case 44:
        case 113:
        case 176:
            // Frames 44, 113 and 176 fall one in each segment and play the startle sound.
            sounds()->playSound("ulek2", STARTLE_CHANNEL, 0, 0);
            break;
        default:
            break;
    }
}

// ---- Teardown ----

void Level06Scene02::removeListeners() {
    LevelScene::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level06Scene02::partyFrameHandler);
    unlisten(platform::Event::ENTER_FRAME, &Level06Scene02::enterFrameHandler);
    auto manager = sounds();
    // The music beds fade over 2 and the effect channels over 0.3.
    for (int channel : {MUSIC_CHANNEL, VICTORY_CHANNEL, TUNE_CHANNEL})
        manager->fadeOutMusic(2, channel, true);
    for (int channel :
         {ARRIVAL_CHANNEL, VILLAIN_CHANNEL, FLIGHT_CHANNEL, CASE_CHANNEL, CATCH_CHANNEL, OPEN_CHANNEL})
        manager->fadeOutMusic(0.3, channel, true);
    removeButtons();
    // Cancels a pending victory wait, so exitHandler cannot run after the scene is left.
    killDelayedCallsTo(platform::callback(this, &Level06Scene02::exitHandler));
    rClick("button1");
}

}  // namespace verdigrove::level06::scenes
