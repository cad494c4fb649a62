/*
 * Runs house 14's ball match between a chosen party member and the opponent, from entry and
 * training through the points to the chicken's take. enterSceneHandler sets up the picker's
 * callbacks and listens for partyFrameHandler, which reacts to the movie's labels, and for
 * enterMovieFrameHandler, which drives the chooser arrow, the wipe, the kick-off, the referee and
 * the opponent's clips. A member's label schedules its set-up, and setUpMember starts
 * enterFrameHandler. Each frame that handler turns touches into keys, runs the member's handler,
 * counts down to the kick-off and then moves the opponent and the ball. The handlers share the
 * score, the ball's velocity, `onGround`, `hraciStatik`, `landingX` and `hitCounter`.
 */
#include "verdigrove/level04/scenes/Level04Scene14.h"

#include <algorithm>
#include <cmath>

#include "pellvar/utils/Console.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/TweenVars.h"
#include "platform/utils/Random.h"
#include "platform/values/Text.h"
#include "verdigrove/core/MouseManager.h"
#include "verdigrove/level04/Level04.h"
#include "verdigrove/level04/Level04Model.h"

namespace verdigrove::level04::scenes {

using core::MouseManager;
using platform::MovieClip;

namespace {

// The control area over the member's half (bounds exclusive); a touch above the jump line asks for a
// jump, and a lifted finger's stored y is moved below it.
constexpr double SCENE14_CONTROL_LEFT = 480;
constexpr double SCENE14_CONTROL_RIGHT = 880;
constexpr double SCENE14_CONTROL_TOP = 200;
constexpr double SCENE14_CONTROL_BOTTOM = 450;
constexpr double SCENE14_JUMP_LINE = 330;
// touchToControls moves a stored touch that asked for a jump down to this y, which is below the
// jump line. A single tap therefore asks for one jump, and only a held finger, read again each
// frame, keeps asking.
constexpr double SCENE14_JUMP_ASKED_Y = 400;
// A touch within 10 units of the member's x sets neither direction, so a member that has reached
// the finger stops there instead of jittering.
constexpr double SCENE14_DEAD_ZONE = 10;
// The opponent: home, its reach and its head above its origin.
constexpr double SCENE14_OPPONENT_HOME = 330;
// initOther and restoreWonState place the opponent here. That is 2 left of home, inside the ±4
// band where protihracHandler snaps it onto home.
constexpr double SCENE14_OPPONENT_START = 328;
// Units the opponent moves per frame, both when it walks home and when it chases a landing point.
constexpr double SCENE14_OPPONENT_STEP = 3;
constexpr double SCENE14_OPPONENT_MIN = 180;
// The opponent chases no landing point at or past this x. Its header also adds (REACH − x) / 40 to
// the ball's speed, so a header from farther left sends the ball harder.
constexpr double SCENE14_OPPONENT_REACH = 430;
constexpr double SCENE14_OPPONENT_HEAD = 20;
// Serves: the opponent's from its head, the member's dropped in by the net.
constexpr double SCENE14_SERVE_X = 347;
constexpr double SCENE14_SERVE_Y = 290;
constexpr double SCENE14_DROP_X = 460;
constexpr double SCENE14_DROP_Y = 200;
constexpr double SCENE14_DROP_VX = 6;
constexpr double SCENE14_DROP_VY = 18;
// The prediction reads where the ball falls through this height, and gives up after this many steps
// (a ball balancing on the net top would otherwise be followed for ever).
constexpr double SCENE14_PREDICTION_Y = 300;
constexpr int SCENE14_PREDICTION_STEPS = 10000;
// The member's jump of joy after its point: eight frames to this x.
constexpr double SCENE14_JOY_X = 596;
constexpr int SCENE14_JOY_FRAMES = 8;
// Frames of the clips the house watches.
constexpr int SCENE14_WALK_STEP_END = 4;
constexpr int SCENE14_JUMP_START = 2;
constexpr int SCENE14_JUMP_LANDING = 7;
constexpr int SCENE14_OPPONENT_POINT = 53;
constexpr int SCENE14_OPPONENT_POINT_END = 80;
constexpr int SCENE14_OPPONENT_MATCH = 81;
constexpr int SCENE14_OPPONENT_MATCH_END = 142;
constexpr int SCENE14_OPPONENT_SULK = 143;
constexpr int SCENE14_OPPONENT_SULK_END = 162;
constexpr int SCENE14_OPPONENT_DEFEAT_REPLAY = 286;
constexpr int SCENE14_OPPONENT_CRIES = 287;
constexpr int SCENE14_OPPONENT_DEFEAT_END = 299;
constexpr int SCENE14_OPPONENT_BEATEN = 300;
constexpr int SCENE14_BODY_STOP = 49;
constexpr int SCENE14_REFEREE_OPPONENT = 1;
constexpr int SCENE14_REFEREE_OPPONENT_END = 13;
constexpr int SCENE14_REFEREE_MEMBER = 39;
constexpr int SCENE14_REFEREE_MEMBER_END = 51;
constexpr int SCENE14_KICKOFF_CHOICE = 19;
constexpr int SCENE14_KICKOFF_MEMBER_DROP = 33;
constexpr int SCENE14_KICKOFF_SERVE = 32;
constexpr int SCENE14_KICKOFF_DROP = 43;
constexpr int SCENE14_CROWD_QUIET = 6;
constexpr int SCENE14_CROWD_LOST_POINT = 31;
constexpr int SCENE14_CROWD_LOST_MATCH = 61;
// The crowd clip stops on each of these frames; enterMovieFrameHandler checks them every frame.
constexpr int SCENE14_CROWD_STOPS[] = {6, 60, 146};
constexpr int SCENE14_NET_FROM_RIGHT = 2;
constexpr int SCENE14_NET_FROM_LEFT = 29;
constexpr int SCENE14_NET_ENDS[] = {28, 54};
constexpr int SCENE14_WIPE_MIDDLE = 6;
constexpr int SCENE14_WIPE_END = 11;
constexpr int SCENE14_ARROW_END = 64;
constexpr int SCENE14_TRAINING_BREAKS[] = {42, 92};
// The poppy head's jump: it heads only below frame 9, fails at 19 and rests at 45.
constexpr int SCENE14_POPPY_HEADS_BELOW = 9;
constexpr int SCENE14_POPPY_FAILS = 19;
constexpr int SCENE14_POPPY_RESTS = 45;
// Last frames of the failure clips.
constexpr int SCENE14_BRANCH_FAILED = 7;
constexpr int SCENE14_LANTERN_FAILED = 9;
constexpr int SCENE14_FEATHER_FAILED = 7;
// The mushroom sends the opponent the wrong way from this hit of a rally on, by its score.
constexpr int SCENE14_MUSHROOM_TRICK_AFTER[3] = {4, 6, 9};
// A predicted landing right of the split is replaced by the far x, anything else by the near one,
// so the opponent walks away from where the ball will fall.
constexpr double SCENE14_TRICK_SPLIT = 350;
constexpr int SCENE14_TRICK_FAR = 220;
constexpr int SCENE14_TRICK_NEAR = 400;
constexpr double SCENE14_MUSIC_FADE = 1.0;
constexpr double SCENE14_MATCH_MUSIC_OUT = 0.5;
constexpr double SCENE14_FAILURE_FADE = 0.2;
constexpr double SCENE14_SULK_FADE = 0.2;
constexpr double SCENE14_FLIGHT_FADE_IN = 1.5;
constexpr double SCENE14_FLIGHT_VOLUME = 0.15;
constexpr double SCENE14_CRY_VOLUME = 0.5;
constexpr double SCENE14_CALL_VOLUME = 0.5;
constexpr double SCENE14_CROWD_VOLUME = 0.5;
constexpr double SCENE14_WIPE_SOUND_VOLUME = 0.6;
// Seconds of the kick-off chain and of the chicken's take.
constexpr double SCENE14_KICKOFF_DELAY = 1.0;
constexpr double SCENE14_MEMBER_CALL_DELAY = 1.0;
constexpr double SCENE14_CHEER_DELAY = 2.0;
constexpr double SCENE14_WIPE_DELAY = 3.0;
constexpr double SCENE14_BODY_DELAY = 0.1;
constexpr double SCENE14_JOY_DELAY = 1.6;

// callScore picks one of these by the score, and any score outside 0 … WIN_POINTS−1 picks the one
// at index WIN_POINTS.
constexpr const char* SCENE14_SCORE_CALLS[] = {"14rec_nula", "14rec_jedna", "14rec_dva", "14rec3"};
// cheer picks one of these by truncating four times a random draw.
constexpr const char* SCENE14_CHEERS[] = {"hura", "juchu2", "juchu3", "juchu4"};

struct Scene14TrainingSound {
    int frame;
    const char* sound;
};
// trainingFrame plays an entry's sound when the training clip shows that entry's frame. A frame
// can appear in more than one entry.
constexpr Scene14TrainingSound SCENE14_TRAINING_SOUNDS[] = {
    {10, "14mic_od_zeme"},  {21, "14mic_od_zeme"},  {62, "14mic_od_zeme"},  {73, "14mic_od_zeme"},
    {15, "14mic_od_zdi"},   {67, "14mic_od_zdi"},   {30, "14mic_od_hlavy"}, {42, "14mic_od_hlavy"},
    {53, "14mic_od_hlavy"}, {83, "14mic_od_hlavy"}, {92, "14mic_od_hlavy"}};

// Linear search over a C array of frames, used for the stop lists above.
template <class C>
bool scene14Contains(const C& frames, int frame) {
    return std::find(std::begin(frames), std::end(frames), frame) != std::end(frames);
}

// Null-tolerant visibility test, needed because `stoj` and `zasah` come from findClip and some
// members lack them.
bool scene14Shown(const std::shared_ptr<MovieClip>& clip) {
    return clip && clip->visible();
}

// Null-tolerant setVisible, for the same optional clips.
void scene14Show(const std::shared_ptr<MovieClip>& clip, bool visible) {
    if (clip) clip->setVisible(visible);
}

}  // namespace

// ---- The landing prediction ----

int Level04Scene14::computeDistance(double ballX, double ballY, double vx, double vy, double g) {
    int x = static_cast<int>(ballX);
    int y = static_cast<int>(ballY);
    double sum = 0;
    for (int step = 0; step < SCENE14_PREDICTION_STEPS; ++step) {
        vy += g;
        x = static_cast<int>(x + vx);
        y = static_cast<int>(y + vy);
        double nextVx = vx;
        if (x < LEFT_WALL) {
            x = static_cast<int>(LEFT_WALL);
            // The reversed speed goes into nextVx, so this step's distance still counts the speed
            // before the bounce.
            nextVx = vx * -0.9;
        }
        // A ball below the band and inside the post's span is put back on the side it was moving
        // from, and its speed is reversed.
        if (y >= NET_BAND_BOTTOM + 1 && x >= NET_LEFT + 1 && x <= NET_RIGHT - 1) {
            x = static_cast<int>(nextVx > 0 ? NET_LEFT : NET_RIGHT);
            nextVx = -nextVx;
        }
        // Inside the band the ball is kicked upward by at least 5, or by half its vertical speed
        // if that is larger.
        if (y >= NET_TOP + 1 && y <= NET_BAND_BOTTOM - 1 && x >= NET_LEFT + 1 && x <= NET_RIGHT - 1)
            vy = std::min(-0.5 * std::abs(vy), -5.0);
        sum += vx;
        vx = nextVx;
        // Stops only while the ball is falling and the next step would take it below the
        // prediction height.
        if (vy > 0 && y + vy > SCENE14_PREDICTION_Y) return static_cast<int>(sum);
    }
    return static_cast<int>(sum);
}

// Predicts from the ball's current place and the scene's velocity and gravity, as used by both
// headers.
int Level04Scene14::computeDistance() const {
    auto mic = clip("mic");
    return computeDistance(mic->x(), mic->y(), velX, velY, gravity());
}

Level04Scene14::Level04Scene14() : HouseScene(HOUSE) {}

Level04Scene14::~Level04Scene14() = default;

void Level04Scene14::log(const std::string& line) const {
    pellvar::utils::Console::getInstance()->write(line);
}

// Gravity grows with the member's score, clamped to 0 … 2. With resetGame's values, score 1 gives
// 0.75.
double Level04Scene14::gravity() const {
    return gravities[size_t(std::clamp(bodyHrac, 0, 2))];
}

// The chicken's state is kept in scene 1's record under "kure13"; bodyHandler sets it to GONE.
bool Level04Scene14::chickenTaken() const {
    return sceneRecord(1)["kure13"].toInt() == Level04Model::GONE;
}

// ---- Entry ----

std::string Level04Scene14::resumeLabel() const {
    const auto& record = sceneRecord(HOUSE);
    const int vyhra = record["vyhra"].toInt();
    if (vyhra == 0) return record["pravidla"].toInt() == 1 && !chickenTaken() ? "D14-rozcesti02" : "D14";
    if (vyhra == 1 && !chickenTaken()) return "vyhra1";
    return "D14";
}

void Level04Scene14::enterSceneHandler(bool moveToNextFrame) {
    Level04SceneBase::enterSceneHandler(moveToNextFrame);
    // On a move to the next frame only the base runs; the rest of the set-up belongs to a real
    // entry.
    if (moveToNextFrame) return;
    initializeTravelButtons(ExitList{findClip<platform::Sprite>(houseValues().door)}, true);

    // (0, 0) lies outside the control area, so touchToControls ignores the stored point until the
    // player touches.
    keyPoint = {0, 0};
    // The picker's buttons reach the house weakly: the house owns this record.
    groupSelectObject = std::make_shared<core::GroupSelectObject>();
    groupSelectObject->x = 80;
    groupSelectObject->y = 80;
    groupSelectObject->scale = 0.33;
    // Each picker button calls back into this scene through a weakened listener; removeListeners
    // drops the object.
    groupSelectObject->lFunction = platform::listener(this, &Level04Scene14::lampionHandler).weakened();
    groupSelectObject->vFunction = platform::listener(this, &Level04Scene14::vetevHandler).weakened();
    groupSelectObject->hFunction = platform::listener(this, &Level04Scene14::houbaHandler).weakened();
    groupSelectObject->mFunction = platform::listener(this, &Level04Scene14::makoviceHandler).weakened();
    groupSelectObject->pFunction = platform::listener(this, &Level04Scene14::pirkoHandler).weakened();

    auto plac = clip("protihracPlac");
    auto trenink = findClip("trenink");
    // Once the chicken is gone, the opponent cries in an endless loop and the training clip is
    // hidden and stopped.
    if (chickenTaken()) {
        sounds()->playSound("14plac", VOICE_CHANNEL, Level04SoundManager::ENDLESS, 0);
        sounds()->setVolume(VOICE_CHANNEL, SCENE14_CRY_VOLUME);
        plac->setVisible(true);
        plac->play();
        scene14Show(trenink, false);
        if (trenink) trenink->stop();
    } else {
        plac->setVisible(false);
        plac->stop();
        scene14Show(trenink, true);
        if (trenink) trenink->play();
    }
    markVisited();

    // When the previous scene id is this house's, the movie jumps straight to resumeLabel's frame
    // and the house music starts.
    if (sceneRecord()["previousSceneId"].toInt() == HOUSE) {
        movie().gotoAndStop(labelFrame(resumeLabel()));
        startHouseMusic();
    } else {
        // From the square: the walk in; the music follows the arrival.
        arriveHouse();
    }

    // The match state is reset here, and the training-end request is cleared so trainingFrame does
    // not jump on its own.
    resetGame();
    konecTreningu = false;
    for (const char* name :
         {"maska", "sit", "rozehrani", "rozehrani.cedule1", "rozehrani.cedule2", "chooserArrow"})
        clip(name)->stop();
    // The kick-off clip stays hidden until beginHra shows it.
    clip("rozehrani")->setVisible(false);

    // Only these two listeners start on entry; the match loop is added later by startMatchLoop.
    listen(platform::Event::FRAME_CONSTRUCTED, &Level04Scene14::partyFrameHandler);
    listen(platform::Event::ENTER_FRAME, &Level04Scene14::enterMovieFrameHandler);
}

// ---- The scene's labels ----

void Level04Scene14::partyFrameHandler(platform::Event& event) {
    // When a frame step lands on no label of this scene, the house's departure handling gets the
    // frame.
    if (frameStep()) {
        if (!reactToLabel()) houseDepartureReaction();
    }
    // The training sounds and the training-end jump are checked on every pass, label or not.
    trainingFrame();
    sceneFrameHandler(&event);
}

// Returns true when the frame's label belongs to this scene. Each member's label schedules that
// member's set-up through initMemberLater.
bool Level04Scene14::reactToLabel() {
    static const std::pair<const char*, void (Level04Scene14::*)()> MEMBER_LABELS[] = {
        {"D14-lampion", &Level04Scene14::initLampion},
        {"D14-houba", &Level04Scene14::initHouba},
        {"D14-pirko", &Level04Scene14::initPirko},
        {"D14-makovice", &Level04Scene14::initMakovice},
        {"D14-vetev", &Level04Scene14::initVetev}};
    if (atLabel("D14")) {
        fEnter();
        // Cleared so the rest's set-up is not run a second time through the frame check.
        frameCheck = false;
    } else if (atLabel("D14-rozcesti02")) {
        fEnter2();
        frameCheck = false;
    } else if (atLabel("sipkySkupinka")) {
        clip("chooserArrow")->play();
        sounds()->playSound("sipka", WHISTLE_CHANNEL, 0, 0);
    } else if (atLabel("vyhra1")) {
        // Puts the opponent into its defeat replay; enterMovieFrameHandler then takes it through
        // crying to the tappable body.
        restoreWonState();
    } else if (atLabel("D14-prichodend")) {
        standAt("D14");
    } else if (atLabel("radostSound")) {
        sounds()->playSound("juchu2", Level04SoundManager::CHEER_CHANNEL, 0, 0);
    } else if (atLabel("radostend")) {
        // The joy after the chicken's take has ended: the member is cleared and the wipe is shown.
        movie().stop();
        hrac = "";
        auto maska = clip("maska");
        maska->setVisible(true);
        gap(maska, 1);
    } else if (atLabel("D14-pravidla2")) {
        sounds()->playSound("14pravidla", CALL_CHANNEL, 0, 0);
    } else if (atLabel("D14-odchod02end")) {
        // The walk out has ended, so the level changes to the square, passing this house as the
        // source.
        levelAs()->changeScene(SQUARE, HOUSE);
    } else {
        for (const auto& [label, init] : MEMBER_LABELS) {
            if (!atLabel(label)) continue;
            // Handled at once inside the jump and again through `frameCheck`: one set-up.
            if (newArrival()) initMemberLater(init);
            frameCheck = false;
            return true;
        }
        return false;
    }
    return true;
}

void Level04Scene14::initMemberLater(void (Level04Scene14::*init)()) {
    // Deferred with a delayed call of 1, so the set-up runs after the jump to the member's label
    // has finished.
    delayedCall(1, platform::callback(this, init), true);
}

void Level04Scene14::trainingFrame() {
    auto trenink = findClip("trenink");
    if (!trenink) return;
    const int frame = trenink->currentFrame();
    // Once per frame shown, also when a jump runs this pass twice.
    if (frame != treninkFrame_) {
        treninkFrame_ = frame;
        for (const auto& sound : SCENE14_TRAINING_SOUNDS)
            if (frame == sound.frame) sounds()->playSound(sound.sound, WHISTLE_CHANNEL, 0, 0);
    }
    // After the player ends training, the movie jumps only when the training clip reaches frame 42
    // or 92. The flag is cleared, so the jump and its sound happen once.
    if (konecTreningu && scene14Contains(SCENE14_TRAINING_BREAKS, frame)) {
        movie().gotoAndPlay(labelFrame("D14-konec-treninku"));
        konecTreningu = false;
        sounds()->playSound("14animace_uvodni", BALL_CHANNEL, 0, 0);
    }
}

// Stops the opponent's other clips and hides the crowd, the referee and the ball. The opponent
// then plays from 286, so frame 287 starts the crying and shows the body, and frame 299 leaves it
// tappable.
void Level04Scene14::restoreWonState() {
    auto p = clip("protihrac");
    clip("protihrac.stoj")->setVisible(false);
    for (const char* name : {"protihrac.skok", "protihrac.krok"}) {
        auto c = clip(name);
        c->stop();
        c->setVisible(false);
    }
    p->gotoAndPlay(SCENE14_OPPONENT_DEFEAT_REPLAY);
    p->setX(SCENE14_OPPONENT_START);
    auto fanousci = clip("fanousci");
    fanousci->stop();
    fanousci->setVisible(false);
    clip("rozehrani")->gotoAndStop(1);
    if (auto rozhodci = findClip("rozhodci")) {
        rozhodci->gotoAndStop(1);
        rozhodci->setVisible(false);
        clip("rozhodci.cedule1")->stop();
        clip("rozhodci.cedule2")->stop();
    }
    hideBall();
}

// ---- The rests ----

void Level04Scene14::fEnter() {
    movie().stop();
    allowDvere();
    auto plac = clip("protihracPlac");
    if (chickenTaken()) {
        if (newArrival()) {
            // The endless crying sound is started only on a new arrival.
            sounds()->playSound("14plac", VOICE_CHANNEL, Level04SoundManager::ENDLESS, 0);
            sounds()->setVolume(VOICE_CHANNEL, SCENE14_CRY_VOLUME);
        }
        plac->setVisible(true);
        plac->play();
        if (auto trenink = findClip("trenink")) {
            trenink->setVisible(false);
            trenink->stop();
        }
        removePartyListeners();
        return;
    }
    aClick("konecTreninguButton", &Level04Scene14::konecTreninguHandler);
    plac->setVisible(false);
    plac->stop();
    if (sceneRecord(HOUSE)["pravidla"].toInt() == 1) {
        addPartyListeners();
    } else {
        removePartyListeners();
    }
}

// The rest after the rules: the training button now spins the chooser arrow, and the picker
// answers.
void Level04Scene14::fEnter2() {
    log("fEnter2");
    movie().stop();
    auto maska = clip("maska");
    maska->stop();
    maska->setVisible(false);
    allowDvere();
    aClick("konecTreninguButton", &Level04Scene14::hraHandler);
    addPartyListeners();
}

void Level04Scene14::addPartyListeners() {
    log("addPartyListeners");
    aClick("skupinkaSelect", &Level04Scene14::skupinkaSelectHandler);
}

void Level04Scene14::removePartyListeners() {
    log("removePartyListeners");
    rClick("skupinkaSelect", &Level04Scene14::skupinkaSelectHandler, true);
}

void Level04Scene14::skupinkaSelectHandler() {
    log("skupinkaSelectHandler");
    levelAs()->displayGroupSelect(groupSelectObject);
}

// After the rules have been seen, this button acts as the arrow. On the first tap it records the
// rules, takes away the button, the picker and the door, and asks trainingFrame for the jump to
// the training's end.
void Level04Scene14::konecTreninguHandler() {
    if (sceneRecord(HOUSE)["pravidla"].toInt() == 1) {
        hraHandler();
        return;
    }
    rClick("konecTreninguButton", &Level04Scene14::konecTreninguHandler, true);
    removePartyListeners();
    disallowDvere();
    sceneRecord(HOUSE)["pravidla"] = 1;
    konecTreningu = true;
}

// The arrow starts only from frame 1; enterMovieFrameHandler sends it back to 1 at frame 64.
void Level04Scene14::hraHandler() {
    auto arrow = clip("chooserArrow");
    // An arrow already in motion is not restarted.
    if (arrow->currentFrame() != 1) return;
    arrow->play();
    sounds()->playSound("sipka", WHISTLE_CHANNEL, 0, 0);
}

// ---- A member is chosen ----

void Level04Scene14::chooseMember(const std::string& member) {
    removePartyListeners();
    resetGame();
    hrac = member;
    auto maska = clip("maska");
    maska->gotoAndPlay(1);
    maska->setVisible(true);
    auto manager = sounds();
    manager->playSound("14prechod_podklad", WHISTLE_CHANNEL, 0, 0);
    manager->setVolume(WHISTLE_CHANNEL, SCENE14_WIPE_SOUND_VOLUME);
    manager->fadeInSound(SCENE14_MUSIC_FADE, "14podklad_hraje_se", MATCH_MUSIC_CHANNEL,
                         Level04SoundManager::ENDLESS, false, 1);
    manager->fadeOutMusic(SCENE14_MATCH_MUSIC_OUT, Level04SoundManager::HOUSE_MUSIC_CHANNEL, true);
}

void Level04Scene14::lampionHandler(platform::Event&) {
    log("lampionHandler");
    chooseMember("lampion");
}

void Level04Scene14::houbaHandler(platform::Event&) {
    chooseMember("houba");
}

void Level04Scene14::pirkoHandler(platform::Event&) {
    chooseMember("pirko");
}

void Level04Scene14::makoviceHandler(platform::Event&) {
    chooseMember("makovice");
}

void Level04Scene14::vetevHandler(platform::Event&) {
    chooseMember("vetev");
}

// ---- The match: set-up ----

void Level04Scene14::resetGame() {
    bodyProtihrac = 0;
    bodyHrac = 0;
    bodyLast = 0;
    beginCounter = MATCH_COUNTDOWN;
    loptaInited = 0;
    velX = 0;
    velY = 0;
    gravities = {0.5, 0.75, 1};
    forces = {-12, -16, -20};
    hraciStatik = false;
    onGround = 0;
    lastHit = 0;
    hitCounter = 0;
}

// With no member recorded, after a lost match or after the chicken's joy, it goes back to the
// right rest and brings the house music back. Otherwise it stands at "D14-<member>" and shows the
// kick-off signs with the current score.
void Level04Scene14::beginHra() {
    log("beginHra");
    static const char* const MEMBERS[] = {"lampion", "houba", "pirko", "makovice", "vetev"};
    if (hrac.empty()) {
        standAt(chickenTaken() ? "D14" : "D14-rozcesti02");
        sounds()->fadeInSound(SCENE14_MUSIC_FADE, "14podklad_nez_se_hraje",
                              Level04SoundManager::HOUSE_MUSIC_CHANNEL, Level04SoundManager::ENDLESS, false,
                              1);
        sounds()->fadeOutMusic(SCENE14_MATCH_MUSIC_OUT, MATCH_MUSIC_CHANNEL, true);
        return;
    }
    for (const char* member : MEMBERS) {
        if (hrac == member) {
            standAt(platform::cat("D14-", member));
            break;
        }
    }
    frameCheck = true;
    auto rozehraniClip = clip("rozehrani");
    rozehraniClip->setVisible(true);
    setSign(clip("rozehrani.cedule1"), bodyProtihrac, true);
    setSign(clip("rozehrani.cedule2"), bodyHrac, true);
}

// Points 0 … WIN_POINTS−1 go to their sign frame. Any other count leaves the sign where it is,
// stopping it only when asked.
void Level04Scene14::setSign(const std::shared_ptr<MovieClip>& sign, int points, bool stopOthers) const {
    if (points >= 0 && points < WIN_POINTS) {
        sign->gotoAndStop(SIGN_FRAMES[points]);
    } else if (stopOthers) {
        sign->stop();
    }
}

// Plays from the next frame; enterMovieFrameHandler stops the referee's signs on the score frames.
void Level04Scene14::flipSign(const std::shared_ptr<MovieClip>& sign) const {
    sign->gotoAndPlay(sign->currentFrame() + 1);
}

// Runs at every member set-up, so at every point. The crowd plays from the start only at 0:0, and
// the opponent is put back standing at its start x. The keys are cleared so no old touch moves the
// member.
void Level04Scene14::initOther() {
    rClick("konecTreninguButton", &Level04Scene14::hraHandler, true);
    disallowDvere();
    auto fanousci = clip("fanousci");
    if (bodyProtihrac == 0 && bodyHrac == 0) {
        fanousci->gotoAndPlay(1);
    } else {
        fanousci->gotoAndStop(SCENE14_CROWD_QUIET);
    }
    clip("rozehrani")->gotoAndStop(1);
    auto rozhodci = clip("rozhodci");
    rozhodci->gotoAndStop(1);
    rozhodci->setVisible(false);
    setSign(clip("rozhodci.cedule1"), bodyProtihrac, false);
    setSign(clip("rozhodci.cedule2"), bodyHrac, false);

    auto p = clip("protihrac");
    clip("protihrac.stoj")->setVisible(true);
    for (const char* name : {"protihrac.skok", "protihrac.krok", "protihrac.body"}) {
        auto c = clip(name);
        c->stop();
        c->setVisible(false);
    }
    p->stop();
    p->setX(SCENE14_OPPONENT_START);

    hideBall();

    log("initOther sipky 1");
    keyPoint = {0, 0};
    keyLeft = false;
    keyRight = false;
    keyUp = false;
    log("initOther sipky 4");
}

// Hides the ball, its shadow and the burst, rewinds them, and stops the ball from taking mouse
// input.
void Level04Scene14::hideBall() {
    auto mic = clip("mic");
    mic->setVisible(false);
    clip<platform::DisplayObject>("stin")->setVisible(false);
    mic->gotoAndStop(1);
    disableMouse(mic);
    auto burst = clip("micPrasknuti");
    burst->setVisible(false);
    burst->gotoAndStop(1);
}

// The loop is stopped at the end of each point by the opponent's clip and restarted by the next
// set-up.
void Level04Scene14::startMatchLoop() {
    // Registered once, however many kick-offs ask for it.
    if (matchLoopOn_) return;
    matchLoopOn_ = true;
    listen(platform::Event::ENTER_FRAME, &Level04Scene14::enterFrameHandler);
}

void Level04Scene14::stopMatchLoop() {
    matchLoopOn_ = false;
    unlisten(platform::Event::ENTER_FRAME, &Level04Scene14::enterFrameHandler);
}

// ---- The match loop ----

void Level04Scene14::enterFrameHandler(platform::Event&) {
    touchToControls();
    if (hrac == "lampion") {
        lampionFrameHandler();
    } else if (hrac == "houba") {
        houbaFrameHandler();
    } else if (hrac == "pirko") {
        pirkoFrameHandler();
    } else if (hrac == "makovice") {
        makoviceFrameHandler();
    } else if (hrac == "vetev") {
        vetevFrameHandler();
    }
    if (beginCounter > 0) {
        --beginCounter;
        if (beginCounter == 40) sounds()->playSound("14rec_novy_mic", CALL_CHANNEL, 0, 0);
    } else if (beginCounter == 0) {
        clip("rozehrani")->play();
        beginCounter = -1;
        sounds()->playSound("14pisknuti_rozhodciho", WHISTLE_CHANNEL, 0, 0);
    } else if (loptaInited != 0) {
        protihracHandler();
        loptaHandler();
    }
}

// The last touch is kept after the finger lifts, so the member keeps walking toward it until it is
// within the dead zone. Example, member at 600: a touch at 700 walks right, and a touch at 595
// sets neither key because 5 is not above 10. Only touches inside the control area change the
// keys.
void Level04Scene14::touchToControls() {
    const double px = clip("krok")->x();
    if (MouseManager::mDown) keyPoint = {MouseManager::mMouseX, MouseManager::mMouseY};
    if (!(keyPoint.x > SCENE14_CONTROL_LEFT && keyPoint.x < SCENE14_CONTROL_RIGHT &&
          keyPoint.y > SCENE14_CONTROL_TOP && keyPoint.y < SCENE14_CONTROL_BOTTOM))
        return;
    if (px < keyPoint.x && keyPoint.x - px > SCENE14_DEAD_ZONE) {
        keyRight = true;
        keyLeft = false;
    } else if (keyPoint.x < px) {
        keyRight = false;
        keyLeft = px - keyPoint.x > SCENE14_DEAD_ZONE;
    } else {
        keyRight = false;
        keyLeft = false;
    }
    if (keyPoint.y < SCENE14_JUMP_LINE) {
        keyUp = true;
        keyPoint.y = SCENE14_JUMP_ASKED_Y;
    } else {
        keyUp = false;
    }
}

// ---- The ball ----

void Level04Scene14::initLopta(int target) {
    log(platform::cat("initLopta:", target));
    loptaInited = target;
    auto mic = clip("mic");
    if (target == 1) {
        const double draw = platform::Random::random();
        velX = draw * 4 + 4;
        velY = forces[size_t(std::clamp(bodyHrac, 0, 2))];
        mic->setX(SCENE14_SERVE_X);
        mic->setY(SCENE14_SERVE_Y);
        sounds()->playSound("14mic_od_hlavy", BALL_CHANNEL, 0, 0);
    } else {
        mic->setX(SCENE14_DROP_X);
        mic->setY(SCENE14_DROP_Y);
        velY = SCENE14_DROP_VY;
        velX = SCENE14_DROP_VX;
    }
    mic->setVisible(true);
    clip<platform::DisplayObject>("stin")->setVisible(true);
    landingX = static_cast<int>(mic->x());
}

// Moves the ball through `onGround` states. In state 0 it flies under gravity. At its first floor
// contact it enters state 1, its vertical speed halved and reversed. In state 1 it bounces under
// double gravity until its vertical speed drops below 2. In state 2 it rolls, keeping 0.8 of its
// speed each frame. Example: 6 → 4.8 → 3.84 → 3.07 → 2.46 → 1.97, so it stops after five frames,
// enters state 3 and the point is decided.
void Level04Scene14::loptaHandler() {
    auto mic = clip("mic");
    auto manager = sounds();
    const double g = gravity();
    if (onGround == 0) {
        velY += g;
        // The floor test uses the next position, so the ball never sinks below the floor on its
        // first landing.
        if (mic->y() + velY > FLOOR_Y) {
            onGround = 1;
            velY *= -0.5;
            mic->setY(FLOOR_Y);
            manager->playSound("14mic_od_zeme", BALL_CHANNEL, 0, 0);
            manager->playSound("14fandeni_kratsi", CROWD_CHANNEL, 0, 0);
            manager->setVolume(CROWD_CHANNEL, SCENE14_CROWD_VOLUME);
        }
    } else if (onGround == 1) {
        if (mic->y() > FLOOR_Y) {
            velY *= -0.5;
            mic->setY(FLOOR_Y);
            manager->playSound("14mic_od_zeme", BALL_CHANNEL, 0, 0);
            if (std::abs(velY) < 2) onGround = 2;
        } else {
            velY += 2 * g;
        }
    } else if (onGround == 2) {
        mic->setY(FLOOR_Y);
        velY = 0;
        velX *= 0.8;
        if (std::abs(velX) < 2) {
            velX = 0;
            onGround = 3;
            bodHandler(false);
        }
    }

    // The position moves after the state update, and the walls and the net correct it afterwards.
    mic->setX(mic->x() + velX);
    mic->setY(mic->y() + velY);
    mic->setRotation(mic->rotation() + 2 * velX);

    auto stin = clip<platform::DisplayObject>("stin");
    stin->setX(mic->x());
    // The shadow grows as the ball comes down, clamped to 0.4 … 1.1. At y 180 it is 30 / 55 + 0.2
    // ≈ 0.75, and at y 150 and above the scale is 0.4.
    const double s = std::clamp((mic->y() - 150) / 55 + 0.2, 0.4, 1.1);
    stin->setScaleX(s);
    stin->setScaleY(s);

    if (mic->x() > RIGHT_WALL) {
        mic->setX(RIGHT_WALL);
        velX *= -0.9;
        manager->playSound("14mic_od_zdi", BALL_CHANNEL, 0, 0);
    }
    if (mic->x() < LEFT_WALL) {
        mic->setX(LEFT_WALL);
        velX *= -0.9;
        manager->playSound("14mic_od_zdi", BALL_CHANNEL, 0, 0);
    }
    const bool overNet = mic->x() > NET_LEFT && mic->x() < NET_RIGHT;
    // In the net band the ball is sent up by at least 5, and the net clip shakes from the side the
    // ball is on (right of 470 counts as the right).
    if (overNet && mic->y() > NET_TOP && mic->y() < NET_BAND_BOTTOM) {
        velY = std::min(-0.5 * std::abs(velY), -5.0);
        clip("sit")->gotoAndPlay(mic->x() > 470 ? SCENE14_NET_FROM_RIGHT : SCENE14_NET_FROM_LEFT);
        manager->playSound("14mic_od_zdi", BALL_CHANNEL, 0, 0);
    }
    // Below the band, the ball is put back on the side it came from and its x speed is reversed.
    if (overNet && mic->y() > NET_BAND_BOTTOM) {
        auto sit = clip("sit");
        if (velX > 0) {
            sit->gotoAndPlay(SCENE14_NET_FROM_RIGHT);
            mic->setX(NET_LEFT);
        } else {
            sit->gotoAndPlay(SCENE14_NET_FROM_LEFT);
            mic->setX(NET_RIGHT);
        }
        velX = -velX;
        manager->playSound("14mic_od_zdi", BALL_CHANNEL, 0, 0);
    }
}

// Tests the ball's hit area against a point, truncated to integers.
bool Level04Scene14::ballAt(double x, double y) const {
    return MouseManager::hitTestPoint2(clip("mic.hit1"), static_cast<int>(x), static_cast<int>(y), true,
                                       true);
}

// ---- The opponent ----

void Level04Scene14::protihracHandler() {
    // The opponent stands still until a ball is launched and after a point is decided.
    if (loptaInited == 0 || hraciStatik) return;
    auto p = clip("protihrac");
    auto krok = clip("protihrac.krok");
    auto skok = clip("protihrac.skok");
    auto stoj = clip("protihrac.stoj");
    const auto walkOpponent = [&] {
        skok->setVisible(false);
        stoj->setVisible(false);
        krok->setVisible(true);
        krok->play();
    };
    const auto standOpponent = [&] {
        skok->setVisible(false);
        krok->setVisible(false);
        stoj->setVisible(true);
        krok->gotoAndStop(1);
    };
    // Once the ball is down it walks home in steps of 3 and snaps onto home within ±4. Example:
    // 320 → 323 → 326 → 330.
    if (onGround != 0) {
        if (p->x() < SCENE14_OPPONENT_HOME - 4) {
            p->setX(p->x() + SCENE14_OPPONENT_STEP);
            walkOpponent();
        } else if (p->x() > SCENE14_OPPONENT_HOME + 4) {
            p->setX(p->x() - SCENE14_OPPONENT_STEP);
            walkOpponent();
        } else {
            p->setX(SCENE14_OPPONENT_HOME);
            standOpponent();
        }
        return;
    }
    // Heads only a falling ball at its head, 20 above its origin. Example: at x 330 with a draw of
    // 0.5, velX = 3 + 1 + 100 / 40 = 6.5. Its own landing estimate falls short by up to 4 units
    // per header of the rally.
    if (ballAt(p->x(), p->y() - SCENE14_OPPONENT_HEAD) && velY > 0) {
        skok->play();
        skok->setVisible(true);
        krok->setVisible(false);
        stoj->setVisible(false);
        const double draw = platform::Random::random();
        velX = draw * 6 + 1 + (SCENE14_OPPONENT_REACH - p->x()) / 40;
        velY = forces[size_t(std::clamp(bodyHrac, 0, 2))];
        lastHit = 0;
        const double error = platform::Random::random();
        landingX =
            static_cast<int>(clip("mic")->x() + computeDistance() + error * 4 * hitCounter - 4 * hitCounter);
        sounds()->playSound("14mic_od_hlavy", WHISTLE_CHANNEL, 0, 0);
    }
    // At the jump's landing frame the opponent switches to walking.
    if (skok->currentFrame() == SCENE14_JUMP_LANDING) {
        skok->gotoAndStop(1);
        skok->setVisible(false);
        stoj->setVisible(false);
        krok->setVisible(true);
    }
    // No chasing while the jump clip is shown.
    if (skok->visible()) return;
    // It chases the landing point only inside 180 … 430, with a 10-unit dead band around it.
    if (p->x() + 10 < landingX && p->x() < SCENE14_OPPONENT_REACH && landingX < SCENE14_OPPONENT_REACH) {
        p->setX(p->x() + SCENE14_OPPONENT_STEP);
        walkOpponent();
    } else if (landingX < p->x() - 10 && p->x() > SCENE14_OPPONENT_MIN && landingX < SCENE14_OPPONENT_REACH) {
        p->setX(p->x() - SCENE14_OPPONENT_STEP);
        walkOpponent();
    } else {
        standOpponent();
    }
}

// ---- Points ----

void Level04Scene14::bodHandler(bool forceLose) {
    log(platform::cat("bodHandler forceLose:", forceLose ? "true" : "false"));
    // A point is decided once: a ball that comes to rest after a failure has decided it must not
    // decide it again (it could turn a lost match into a won one).
    if (hraciStatik) return;
    sounds()->playSound("14otoci_ceduli", CALL_CHANNEL, 0, 0);
    sounds()->setVolume(CALL_CHANNEL, SCENE14_CALL_VOLUME);
    // A ball resting right of MEMBER_SIDE_FROM, or any forced loss, gives the opponent the point.
    if (forceLose || clip("mic")->x() > MEMBER_SIDE_FROM) {
        prehraHandler();
    } else {
        vyhraHandler();
    }
    keyLeft = false;
    keyRight = false;
    keyUp = false;
    // Freezes the opponent, the ball's point logic and most member handlers until rozehrani clears
    // it.
    hraciStatik = true;
}

// The member's point. Reaching WIN_POINTS records the win in the house record and shows the last
// sign frame. The opponent sulks from 143 while the member's jump clip tweens to x 596 over eight
// frames.
void Level04Scene14::vyhraHandler() {
    ++bodyHrac;
    bodyLast = 1;
    clip("rozhodci")->gotoAndPlay(SCENE14_REFEREE_MEMBER);
    flipSign(clip("rozhodci.cedule2"));
    auto sign = clip("rozehrani.cedule2");
    if (bodyHrac >= WIN_POINTS) {
        sign->gotoAndStop(SIGN_FRAMES[3]);
        sceneRecord(HOUSE)["vyhra"] = 1;
    } else {
        sign->gotoAndStop(SIGN_FRAMES[bodyHrac]);
    }
    auto p = clip("protihrac");
    for (const char* name : {"protihrac.krok", "protihrac.skok", "protihrac.stoj"})
        clip(name)->setVisible(false);
    p->gotoAndPlay(SCENE14_OPPONENT_SULK);
    sounds()->playSound("14prohraje_trucovat", OPPONENT_CHANNEL, 0, 0);

    const auto c = memberClips();
    c.krok->setVisible(false);
    c.skok->setVisible(true);
    scene14Show(c.stoj, false);
    c.krok->gotoAndStop(1);
    tweenTo(c.skok, SCENE14_JOY_FRAMES,
            platform::TweenVars()
                .x(SCENE14_JOY_X)
                .frame(SCENE14_JOY_FRAMES)
                .useFrames(true)
                .onUpdate(platform::callback(this, &Level04Scene14::joyUpdate))
                .onComplete(platform::callback(this, &Level04Scene14::joyDone)));
}

// The member handlers keep running during the tween, and some of them call stand once the ball is
// down. Each tween step therefore shows the jump clip again.
void Level04Scene14::joyUpdate() {
    auto c = memberClips();
    c.krok->setVisible(false);
    c.skok->setVisible(true);
    scene14Show(c.stoj, false);
}

void Level04Scene14::joyDone() {
    auto c = memberClips();
    // The standing clip takes the place where the jump ended, so the member does not snap back.
    if (c.stoj) c.stoj->setX(c.skok->x());
    c.skok->setVisible(false);
    scene14Show(c.stoj, true);
}

// The opponent's point. A lost match plays the opponent's victory from 81 and the crowd from 61.
// Its end at 142 clears the member and wipes, and beginHra then returns to the rest.
void Level04Scene14::prehraHandler() {
    log("prehraHandler");
    ++bodyProtihrac;
    bodyLast = 0;
    clip("rozhodci")->gotoAndPlay(SCENE14_REFEREE_OPPONENT);
    flipSign(clip("rozhodci.cedule1"));
    clip("rozehrani.cedule1")->gotoAndStop(SIGN_FRAMES[std::clamp(bodyProtihrac, 0, 3)]);
    auto p = clip("protihrac");
    for (const char* name : {"protihrac.krok", "protihrac.skok", "protihrac.stoj"})
        clip(name)->setVisible(false);
    // A member's failure loses the whole match at once.
    if (scene14Shown(findClip("zasah"))) bodyProtihrac = WIN_POINTS;
    auto fanousci = clip("fanousci");
    if (bodyProtihrac >= WIN_POINTS) {
        p->gotoAndPlay(SCENE14_OPPONENT_MATCH);
        fanousci->gotoAndPlay(SCENE14_CROWD_LOST_MATCH);
        sounds()->playSound("14vyhraje_typek", OPPONENT_CHANNEL, 0, 0);
    } else {
        p->gotoAndPlay(SCENE14_OPPONENT_POINT);
        fanousci->gotoAndPlay(SCENE14_CROWD_LOST_POINT);
    }
}

// Scheduled after the referee's clip unless that side has WIN_POINTS. It clears the ball and the
// rally and calls the score. The wipe it starts ends in beginHra and the member's set-up again,
// which restarts the loop.
void Level04Scene14::rozehrani() {
    log("rozehrani");
    beginCounter = POINT_COUNTDOWN;
    velX = 0;
    velY = 0;
    loptaInited = 0;
    onGround = 0;
    lastHit = 0;
    hitCounter = 0;
    hraciStatik = false;
    callScore(bodyProtihrac);
    // The scene's own calls: they end with the scene.
    delayedCall(SCENE14_MEMBER_CALL_DELAY, &Level04Scene14::callMemberScore);
    // The cheer plays only when the member won the point just played.
    if (bodyLast == 1) delayedCall(SCENE14_CHEER_DELAY, &Level04Scene14::cheer);
    delayedCall(SCENE14_WIPE_DELAY, &Level04Scene14::startWipe);
}

void Level04Scene14::callScore(int points) {
    // Example: 1 point plays "14rec_jedna"; a count outside 0 … WIN_POINTS−1 plays the entry at
    // WIN_POINTS.
    const int index = points >= 0 && points < WIN_POINTS ? points : WIN_POINTS;
    sounds()->playSound(SCENE14_SCORE_CALLS[index], VOICE_CHANNEL, 0, 0);
}

void Level04Scene14::callMemberScore() {
    callScore(bodyHrac);
}

void Level04Scene14::cheer() {
    const double draw = platform::Random::random();
    sounds()->playSound(SCENE14_CHEERS[static_cast<int>(draw * 4)], CROWD_CHANNEL, 0, 0);
}

void Level04Scene14::startWipe() {
    auto maska = clip("maska");
    maska->gotoAndPlay(1);
    maska->setVisible(true);
}

// ---- The clips the house watches ----

void Level04Scene14::enterMovieFrameHandler(platform::Event&) {
    if (auto arrow = findClip("chooserArrow"); arrow && arrow->currentFrame() == SCENE14_ARROW_END)
        arrow->gotoAndStop(1);
    if (auto maska = findClip("maska")) {
        if (maska->currentFrame() == SCENE14_WIPE_MIDDLE) {
            beginHra();
            maska->gotoAndPlay(SCENE14_WIPE_MIDDLE + 1);
        } else if (maska->currentFrame() == SCENE14_WIPE_END) {
            maska->gotoAndStop(1);
            maska->setVisible(false);
        }
    }
    if (auto kickOff = findClip("rozehrani")) {
        const int frame = kickOff->currentFrame();
        if (frame == SCENE14_KICKOFF_CHOICE) {
            log("19");
            // At frame 19 the kick-off branches. After the member's point it jumps to 33 and runs
            // to 43, a drop on the member's side. Otherwise it runs on to 32, the opponent's
            // serve.
            if (bodyLast == 1) kickOff->gotoAndPlay(SCENE14_KICKOFF_MEMBER_DROP);
        } else if (frame == SCENE14_KICKOFF_SERVE || frame == SCENE14_KICKOFF_DROP) {
            log(platform::cat(frame));
            kickOff->gotoAndStop(1);
            kickOff->setVisible(false);
            if (auto rozhodci = findClip("rozhodci")) rozhodci->setVisible(true);
            initLopta(frame == SCENE14_KICKOFF_SERVE ? 1 : 2);
        }
    }
    if (auto fanousci = findClip("fanousci");
        fanousci && scene14Contains(SCENE14_CROWD_STOPS, fanousci->currentFrame()))
        fanousci->stop();
    if (auto rozhodci = findClip("rozhodci")) {
        const int frame = rozhodci->currentFrame();
        if (frame == SCENE14_REFEREE_OPPONENT_END || frame == SCENE14_REFEREE_MEMBER_END) {
            rozhodci->gotoAndStop(1);
            const int points = frame == SCENE14_REFEREE_OPPONENT_END ? bodyProtihrac : bodyHrac;
            // No new kick-off once the side that scored has WIN_POINTS.
            if (points != WIN_POINTS) delayedCall(SCENE14_KICKOFF_DELAY, &Level04Scene14::rozehrani);
        }
        for (const char* name : {"cedule1", "cedule2"}) {
            auto sign = std::dynamic_pointer_cast<MovieClip>(rozhodci->getChildByName(name));
            if (sign && (sign->currentFrame() == SIGN_FRAMES[1] || sign->currentFrame() == SIGN_FRAMES[2] ||
                         sign->currentFrame() == SIGN_FRAMES[3]))
                sign->stop();
        }
    }
    if (auto sit = findClip("sit"); sit && scene14Contains(SCENE14_NET_ENDS, sit->currentFrame()))
        sit->gotoAndStop(1);
    if (auto p = findClip("protihrac")) {
        const int frame = p->currentFrame();
        auto stoj = findClip("protihrac.stoj");
        // At the end of the opponent's point or match clip the loop stops, so the ball stays
        // frozen until the next set-up.
        if (frame == SCENE14_OPPONENT_POINT_END || frame == SCENE14_OPPONENT_MATCH_END) {
            p->gotoAndStop(1);
            scene14Show(stoj, true);
            stopMatchLoop();
            if (frame == SCENE14_OPPONENT_MATCH_END) {
                hrac = "";
                startWipe();
            }
        } else if (frame == SCENE14_OPPONENT_SULK_END) {
            // A sulk within the match ends standing. After the winning point the clip plays on
            // toward the defeat frames.
            if (bodyHrac < WIN_POINTS) {
                p->gotoAndStop(1);
                scene14Show(stoj, true);
                sounds()->fadeOutMusic(SCENE14_SULK_FADE, OPPONENT_CHANNEL, true);
            }
            stopMatchLoop();
        } else if (frame == SCENE14_OPPONENT_CRIES) {
            sounds()->playSound("14plac", VOICE_CHANNEL, Level04SoundManager::ENDLESS, 0);
            sounds()->setVolume(VOICE_CHANNEL, SCENE14_CRY_VOLUME);
            if (auto body = findClip("protihrac.body")) {
                body->gotoAndStop(1);
                body->setVisible(true);
            }
            // The card is given when the crying frame is shown, which a re-entry's defeat replay
            // passes again.
            awardCard("hrac");
        } else if (frame == SCENE14_OPPONENT_DEFEAT_END) {
            p->gotoAndStop(SCENE14_OPPONENT_BEATEN);
            // The body is left on its last frame and a tap takes the chicken.
            aClick("protihrac.body", &Level04Scene14::bodyHandler);
        }
        if (auto body = findClip("protihrac.body"); body && body->currentFrame() == SCENE14_BODY_STOP)
            body->stop();
    }
}

// ---- The chicken ----

void Level04Scene14::bodyHandler() {
    // The tap is removed first, so the chicken is taken once.
    rClick("protihrac.body", &Level04Scene14::bodyHandler, false);
    // Setting GONE here is what chickenTaken reads, so later entries show the crying opponent.
    sceneRecord(1)["kure13"] = Level04Model::GONE;
    levelAs<Level04>()->animateObjectives("kure", 25, 2);
    // The scene's own calls: they end with the scene.
    delayedCall(SCENE14_BODY_DELAY, &Level04Scene14::chickenBody);
    delayedCall(SCENE14_JOY_DELAY, &Level04Scene14::chickenJoy);
}

void Level04Scene14::chickenBody() {
    clip("protihrac.body")->gotoAndPlay(2);
    sounds()->playSound("00ziskame_kure", CHICKEN_CHANNEL, 0, 0);
}

void Level04Scene14::chickenJoy() {
    // The joy runs to "radostend", where the member is cleared and the wipe shown.
    movie().gotoAndPlay(labelFrame("radost"));
}

// ---- The members ----

Level04Scene14::MemberClips Level04Scene14::memberClips() const {
    // The walk and jump clips must exist; the standing and failure clips are optional, hence
    // findClip.
    return {clip("krok"), clip("skok"), findClip("stoj"), findClip("zasah")};
}

void Level04Scene14::walk(const MemberClips& c) const {
    c.krok->setVisible(true);
    c.krok->play();
    scene14Show(c.stoj, false);
    c.skok->setVisible(false);
    scene14Show(c.zasah, false);
}

void Level04Scene14::stand(const MemberClips& c) const {
    scene14Show(c.stoj, true);
    c.krok->setVisible(false);
    c.skok->setVisible(false);
    scene14Show(c.zasah, false);
}

// Rewinds the jump clip and, when asked, hides the failure clip. The feather loops its walk clip
// with a fading-in flight sound, and the other members stand. All clips are placed at
// MEMBER_START_X and the match loop starts.
void Level04Scene14::setUpMember(const char* name, bool withZasah, bool flying) {
    log(name);
    initOther();
    auto c = memberClips();
    c.skok->gotoAndStop(1);
    c.skok->setVisible(false);
    // The branch's, the lantern's and the feather's failure clip, left shown by a won point, is hidden
    // again; the poppy head's shows for its jump and goes when it stands.
    if (c.zasah && withZasah) {
        c.zasah->gotoAndStop(1);
        c.zasah->setVisible(false);
    }
    if (flying) {
        c.krok->setVisible(true);
        c.krok->play();
        sounds()->fadeInSound(SCENE14_FLIGHT_FADE_IN, "14pirko_pohyb", FLIGHT_CHANNEL,
                              Level04SoundManager::ENDLESS, false, SCENE14_FLIGHT_VOLUME);
    } else {
        c.krok->gotoAndStop(1);
        c.krok->setVisible(false);
        scene14Show(c.stoj, true);
    }
    // Without `withZasah` the failure clip is passed as null, so its x is left alone.
    for (const auto& member : {c.stoj, c.krok, c.skok, withZasah ? c.zasah : nullptr})
        if (member) member->setX(MEMBER_START_X);
    startMatchLoop();
}

void Level04Scene14::initVetev() {
    setUpMember("initVetev", true, false);
}

void Level04Scene14::initMakovice() {
    setUpMember("initMakovice", false, false);
}

void Level04Scene14::initHouba() {
    setUpMember("initHouba", false, false);
}

void Level04Scene14::initLampion() {
    setUpMember("initLampion", true, false);
}

void Level04Scene14::initPirko() {
    setUpMember("initPirko", true, true);
}

// Moves the member only while not jumping. The mushroom checks its bounds before a step, while the
// others are clamped afterwards. The walk clip's x leads, and every other clip follows it.
void Level04Scene14::stepMember(const MemberClips& c, double step, bool mushroom) {
    if (!c.skok->visible()) {
        if (keyRight) {
            if (!mushroom || c.krok->x() < MEMBER_MAX_X) {
                c.krok->setX(c.krok->x() + step);
                walk(c);
            }
        } else if (keyLeft) {
            if (!mushroom || c.krok->x() > MEMBER_MIN_X) {
                c.krok->setX(c.krok->x() - step);
                walk(c);
            }
        } else if (c.krok->currentFrame() == SCENE14_WALK_STEP_END) {
            c.krok->gotoAndStop(1);
            stand(c);
        }
    }
    c.krok->setX(std::clamp(c.krok->x(), MEMBER_MIN_X, MEMBER_MAX_X));
    for (const auto& other : {c.stoj, c.skok, c.zasah})
        if (other) other->setX(c.krok->x());
}

// Sets the header's velocity from where the ball touched. Example: member at 600 and ball at 560
// give reach 40 and velX = −8 − 2 = −10. A ball right of the member clamps reach to 20. velY is
// the score's force times the factor, e.g. −12 × 1.1 = −13.2.
void Level04Scene14::headHit(double memberX, double factor, bool mushroom) {
    auto mic = clip("mic");
    const int reach = std::clamp(static_cast<int>(memberX - mic->x()), 20, 70);
    velX = reach / -5.0 + (memberX - 500) / -50.0;
    velY = forces[size_t(std::clamp(bodyHrac, 0, 2))] * factor;
    const int h = hitCounter;
    if (mushroom) {
        const int at = static_cast<int>(mic->x() + computeDistance());
        log(platform::cat("computedDistance:", at));
        const int score = std::clamp(bodyHrac, 0, 2);
        // Past the score's threshold the opponent is sent the wrong way. Below it the estimate is
        // spread evenly by ±2 per earlier header, e.g. ±6 at the 4th header.
        if (hitCounter > SCENE14_MUSHROOM_TRICK_AFTER[score]) {
            landingX = at > SCENE14_TRICK_SPLIT ? SCENE14_TRICK_FAR : SCENE14_TRICK_NEAR;
            log(platform::cat("pokazi ", score, " landingX:", landingX));
        } else {
            const double draw = platform::Random::random();
            landingX = static_cast<int>(at + draw * 4 * h - 2 * h);
            log(platform::cat("landingX:", landingX));
        }
    } else {
        const double draw = platform::Random::random();
        landingX = static_cast<int>(mic->x() + computeDistance() + draw * 4 * h - 2 * h);
    }
    lastHit = 1;
    // Counts the member's headers in the rally; the lantern and the mushroom's trick read it.
    ++hitCounter;
    sounds()->playSound("14mic_od_hlavy", WHISTLE_CHANNEL, 0, 0);
}

// Shows the failure clip from its start and hides the other clips.
void Level04Scene14::failClip(const MemberClips& c) {
    c.zasah->gotoAndPlay(1);
    c.zasah->setVisible(true);
    c.krok->setVisible(false);
    c.skok->setVisible(false);
    scene14Show(c.stoj, false);
}

// Starts the jump from frame 2, so a jump in progress is never at frame 1 and the keyUp checks
// cannot restart it.
void Level04Scene14::takeOff(const MemberClips& c, Sight stoj, Sight zasah, const char* sound) {
    c.skok->gotoAndPlay(SCENE14_JUMP_START);
    c.skok->setVisible(true);
    c.krok->setVisible(false);
    if (stoj != Sight::Keep) scene14Show(c.stoj, stoj == Sight::Show);
    if (zasah != Sight::Keep) scene14Show(c.zasah, zasah == Sight::Show);
    sounds()->playSound(sound, VOICE_CHANNEL, 0, 0);
}

// While the failure clip is shown, the member's handler does nothing else, and the clip is held on
// its last frame.
bool Level04Scene14::failureShown(const MemberClips& c, int lastFrame) const {
    if (!scene14Shown(c.zasah)) return false;
    if (c.zasah->currentFrame() == lastFrame) c.zasah->stop();
    return true;
}

// The failure clip is shown before the loss is decided, so prehraHandler sees it and the whole
// match is lost. A ball that touched the standing lantern is also turned back.
void Level04Scene14::breakLampion(const MemberClips& c, bool turnBall) {
    failClip(c);
    if (!turnBall) c.skok->gotoAndStop(1);
    sounds()->playSound("14lampion_skaci_se", VOICE_CHANNEL, 0, 0);
    sounds()->fadeOutMusic(SCENE14_FAILURE_FADE, FLIGHT_CHANNEL, true);
    bodHandler(true);
    if (turnBall) velX = -velX;
}

// The branch walks and jumps. Any ball at its head while in the air shows its failure, hides the
// ball and shows the burst. The ball, with no speed and in bounce state 1, then falls unseen until
// it rests, and bodHandler(false) decides the point.
void Level04Scene14::vetevFrameHandler() {
    const auto c = memberClips();
    if (failureShown(c, SCENE14_BRANCH_FAILED)) return;
    if (onGround != 0) stand(c);
    if (hraciStatik) return;
    stepMember(c, 6, false);
    if (keyUp && c.skok->currentFrame() == 1) takeOff(c, Sight::Hide, Sight::Hide, "14vyskoceni2");
    if (c.skok->currentFrame() == SCENE14_JUMP_LANDING) {
        c.skok->gotoAndStop(1);
        stand(c);
    }
    if (onGround == 0 && loptaInited != 0 && ballAt(c.krok->x(), c.krok->y() - 60)) {
        // The branch bursts the ball, rising or falling.
        failClip(c);
        auto mic = clip("mic");
        mic->setVisible(false);
        auto burst = clip("micPrasknuti");
        burst->setX(mic->x());
        burst->setY(mic->y());
        burst->setVisible(true);
        burst->gotoAndPlay(1);
        sounds()->playSound("14skonci_vetvicka", VOICE_CHANNEL, 0, 0);
        sounds()->fadeOutMusic(SCENE14_FAILURE_FADE, FLIGHT_CHANNEL, true);
        velX = 0;
        velY = 0;
        onGround = 1;
    }
}

// The poppy head can head the ball standing or during its jump. Once the jump clip reaches frame
// 19 the point is lost, and frame 45 holds the clip.
void Level04Scene14::makoviceFrameHandler() {
    const auto c = memberClips();
    if (c.skok->visible()) {
        if (c.skok->currentFrame() == SCENE14_POPPY_FAILS) {
            bodHandler(true);
            sounds()->playSound("14skonci_tykev", VOICE_CHANNEL, 0, 0);
        } else if (c.skok->currentFrame() == SCENE14_POPPY_RESTS) {
            c.skok->stop();
        }
    }
    if (onGround != 0 && !c.skok->visible()) {
        stand(c);
        return;
    }
    if (hraciStatik) return;
    stepMember(c, 5, false);
    if (keyUp && c.skok->currentFrame() == 1) takeOff(c, Sight::Hide, Sight::Show, "14vyskoceni2");
    if (hraciStatik) return;
    if (onGround != 0 || !ballFalling()) return;
    if ((c.krok->visible() || scene14Shown(c.stoj)) && ballAt(c.krok->x(), c.krok->y() - 60)) {
        takeOff(c, Sight::Hide, Sight::Show, "14vyskoceni2");
        headHit(c.krok->x(), 1, false);
    } else if (c.skok->visible() && c.skok->currentFrame() < SCENE14_POPPY_HEADS_BELOW &&
               ballAt(c.skok->x(), c.skok->y() - 15 * c.skok->currentFrame())) {
        headHit(c.skok->x(), 1.1, false);
    }
}

// The mushroom walks 8 per step inside its bounds. It heads a falling ball at 20 above its origin
// when on foot (factor 0.9) and at 40 when jumping (factor 1), and both headers use the trick.
void Level04Scene14::houbaFrameHandler() {
    const auto c = memberClips();
    if (hraciStatik) return;
    if (onGround != 0) {
        stand(c);
        c.krok->gotoAndStop(1);
        return;
    }
    stepMember(c, 8, true);
    if (keyUp && c.skok->currentFrame() == 1) takeOff(c, Sight::Hide, Sight::Keep, "14vyskoceni2");
    if (c.skok->currentFrame() == SCENE14_JUMP_LANDING) {
        c.skok->gotoAndStop(1);
        stand(c);
    }
    if (onGround != 0 || !ballFalling()) return;
    if ((c.krok->visible() || scene14Shown(c.stoj)) && loptaInited != 0 &&
        ballAt(c.krok->x(), c.krok->y() - 20)) {
        headHit(c.krok->x(), 0.9, true);
    } else if (c.skok->visible() && ballAt(c.skok->x(), c.skok->y() - 40)) {
        headHit(c.skok->x(), 1, true);
    }
}

// The lantern heads only while jumping. A ball at it while standing breaks it, and so does landing
// from a jump once the rally has a header.
void Level04Scene14::lampionFrameHandler() {
    const auto c = memberClips();
    if (failureShown(c, SCENE14_LANTERN_FAILED)) return;
    if (onGround != 0) stand(c);
    if (hraciStatik) return;
    stepMember(c, 6, false);
    if (keyUp && c.skok->currentFrame() == 1) takeOff(c, Sight::Hide, Sight::Hide, "14vyskoceni1");
    if (c.skok->currentFrame() == SCENE14_JUMP_LANDING) {
        if (hitCounter == 0) {
            c.skok->gotoAndStop(1);
            stand(c);
        } else {
            // Landing after a hit of the rally breaks it.
            breakLampion(c, false);
            return;
        }
    }
    if (onGround != 0) return;
    if ((c.krok->visible() || scene14Shown(c.stoj)) && loptaInited != 0 &&
        ballAt(c.krok->x(), c.krok->y() - 25)) {
        breakLampion(c, true);
    } else if (c.skok->visible() && ballFalling() && ballAt(c.skok->x(), c.skok->y() - 30)) {
        headHit(c.skok->x(), 1, false);
    }
}

// The feather moves 10 per frame without walk or stand clips. A ball at its origin shows its
// failure and turns the ball back, and the point is decided when the ball rests.
void Level04Scene14::pirkoFrameHandler() {
    const auto c = memberClips();
    if (failureShown(c, SCENE14_FEATHER_FAILED)) return;
    if (hraciStatik) return;
    // The feather only moves; its clips stay as they are.
    if (!c.skok->visible()) {
        if (keyRight) {
            c.krok->setX(c.krok->x() + 10);
        } else if (keyLeft) {
            c.krok->setX(c.krok->x() - 10);
        }
    }
    c.krok->setX(std::clamp(c.krok->x(), MEMBER_MIN_X, MEMBER_MAX_X));
    for (const auto& other : {c.stoj, c.skok, c.zasah})
        if (other) other->setX(c.krok->x());
    if (keyUp && c.skok->currentFrame() == 1) takeOff(c, Sight::Keep, Sight::Hide, "14vyskoceni1");
    if (c.skok->currentFrame() == SCENE14_JUMP_LANDING) {
        c.skok->gotoAndStop(1);
        c.skok->setVisible(false);
        scene14Show(c.zasah, false);
        c.krok->setVisible(true);
    }
    if (onGround == 0 && loptaInited != 0 && ballAt(c.krok->x(), c.krok->y())) {
        c.zasah->gotoAndPlay(1);
        c.zasah->setVisible(true);
        c.skok->setVisible(false);
        c.krok->setVisible(false);
        sounds()->playSound("14skonci_pirko", VOICE_CHANNEL, 0, 0);
        sounds()->fadeOutMusic(SCENE14_FAILURE_FADE, FLIGHT_CHANNEL, true);
        velX = -velX;
    }
}

// ---- Leaving ----

std::string Level04Scene14::departureLabel() const {
    // Leaving from the entry rest uses "D14-odchod"; every other rest uses "D14-odchod02", whose
    // end label changes the scene.
    return standsAt("D14") ? "D14-odchod" : "D14-odchod02";
}

void Level04Scene14::dvereButtonHandler() {
    // Both handlers the button can carry are removed, whichever rest it was set up in.
    rClick("konecTreninguButton", &Level04Scene14::konecTreninguHandler, true);
    rClick("konecTreninguButton", &Level04Scene14::hraHandler, true);
    removePartyListeners();
    auto plac = clip("protihracPlac");
    if (chickenTaken()) {
        plac->setVisible(true);
        plac->play();
    } else {
        plac->setVisible(false);
        plac->stop();
    }
    // The door blinks, the walk out, the music and the door sound.
    leaveHouse();
}

// Stops every listener this scene added, the match loop included, closes the house and drops the
// picker's record.
void Level04Scene14::removeListeners() {
    Level04SceneBase::removeListeners();
    unlisten(platform::Event::FRAME_CONSTRUCTED, &Level04Scene14::partyFrameHandler);
    stopMatchLoop();
    unlisten(platform::Event::ENTER_FRAME, &Level04Scene14::enterMovieFrameHandler);
    rClick("konecTreninguButton", &Level04Scene14::hraHandler, true);
    rClick("konecTreninguButton", &Level04Scene14::konecTreninguHandler, true);
    rClick("protihrac.body", &Level04Scene14::bodyHandler, false);
    removePartyListeners();
    closeHouse();
    groupSelectObject = nullptr;
}

}  // namespace verdigrove::level04::scenes
