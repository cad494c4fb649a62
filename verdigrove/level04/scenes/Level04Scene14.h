#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "verdigrove/core/GroupSelectObject.h"
#include "verdigrove/level04/scenes/HouseScene.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::level04::scenes {

// House 14, the ball game. The party first watches the training ("trenink"); a tap on
// `konecTreninguButton` ends it at its next break point, the rules are told and the party waits at
// the crossroads ("D14-rozcesti02") for a member to be picked. The member then plays a match against
// the house's opponent over the net: the ball is played with the head only, a point ends when the
// ball comes to rest and the side it rests on loses the point; three points win. The mushroom is the
// only member that can win; the branch, the lantern, the poppy head and the feather each fail in
// their own way. A won match gives the card "hrac" and the opponent's chicken (`kure13`); a lost one
// goes back to the crossroads.
//
// Court (scene units, y down): floor 385, walls 170 and 760, the net between 450 and 490 with its top
// band between 225 and 245; the opponent plays left of the net, the member right of it (500 … 750).
class Level04Scene14 : public HouseScene {
  public:
    static constexpr int HOUSE = 14;
    static constexpr int SQUARE = 22;
    static constexpr double FLOOR_Y = 385;
    static constexpr double LEFT_WALL = 170;
    static constexpr double RIGHT_WALL = 760;
    static constexpr double NET_LEFT = 450;
    static constexpr double NET_RIGHT = 490;
    static constexpr double NET_TOP = 225;
    static constexpr double NET_BAND_BOTTOM = 245;
    // A ball at rest beyond this x lies on the member's side.
    static constexpr double MEMBER_SIDE_FROM = 475;
    static constexpr double MEMBER_MIN_X = 500;
    static constexpr double MEMBER_MAX_X = 750;
    static constexpr double MEMBER_START_X = 640;
    static constexpr int WIN_POINTS = 3;
    static constexpr int MATCH_COUNTDOWN = 125;
    static constexpr int POINT_COUNTDOWN = 70;
    // Score signs show 0, 1, 2 and 3 at these frames.
    static constexpr int SIGN_FRAMES[4] = {1, 13, 26, 38};
    // Channels of the house.
    static constexpr int OPPONENT_CHANNEL = 5;
    static constexpr int MATCH_MUSIC_CHANNEL = 7;
    static constexpr int CHICKEN_CHANNEL = 9;
    static constexpr int WHISTLE_CHANNEL = 10;
    static constexpr int BALL_CHANNEL = 11;
    static constexpr int CALL_CHANNEL = 12;
    static constexpr int VOICE_CHANNEL = 13;
    static constexpr int CROWD_CHANNEL = 14;
    static constexpr int FLIGHT_CHANNEL = 15;

    // How far the ball at (x, y) with velocity (vx, vy) under gravity g still travels sideways before
    // it next falls through y 300 (walls and net on whole pixels; no right wall, no floor).
    static int computeDistance(double x, double y, double vx, double vy, double g);

    Level04Scene14();
    ~Level04Scene14() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void removeListeners() override;

    // ---- The match ----
    void resetGame();
    void beginHra();
    void initOther();
    void initLopta(int target);
    void loptaHandler();
    void protihracHandler();
    int computeDistance() const;
    void bodHandler(bool forceLose = false);
    void vyhraHandler();
    void prehraHandler();
    void rozehrani();

    // ---- The five members ----
    void initVetev();
    void initMakovice();
    void initHouba();
    void initLampion();
    void initPirko();
    void vetevFrameHandler();
    void makoviceFrameHandler();
    void houbaFrameHandler();
    void lampionFrameHandler();
    void pirkoFrameHandler();

    // ---- The house ----
    void lampionHandler(platform::Event& event);
    void houbaHandler(platform::Event& event);
    void pirkoHandler(platform::Event& event);
    void makoviceHandler(platform::Event& event);
    void vetevHandler(platform::Event& event);
    void skupinkaSelectHandler();
    void konecTreninguHandler();
    void hraHandler();
    void bodyHandler();
    void addPartyListeners();
    void removePartyListeners();
    void fEnter2();

    std::string className() const override { return "Level04Scene14"; }

    // ---- The match's state ----
    std::string hrac;
    int bodyProtihrac = 0;
    int bodyHrac = 0;
    int bodyLast = 0;
    int beginCounter = MATCH_COUNTDOWN;
    int loptaInited = 0;
    double velX = 0;
    double velY = 0;
    std::array<double, 3> gravities{0.5, 0.75, 1};
    std::array<int, 3> forces{-12, -16, -20};
    int onGround = 0;
    int landingX = 0;
    int lastHit = 0;
    int hitCounter = 0;
    bool keyLeft = false;
    bool keyRight = false;
    bool keyUp = false;
    platform::Point keyPoint;
    bool hraciStatik = false;
    bool konecTreningu = false;
    std::shared_ptr<core::GroupSelectObject> groupSelectObject;

  protected:
    void partyFrameHandler(platform::Event& event) override;
    void fEnter() override;
    void dvereButtonHandler() override;
    std::string departureLabel() const override;

    // The match loop ("enterFrame" while a point is played) and the clip watcher (every frame).
    void enterFrameHandler(platform::Event& event);
    void enterMovieFrameHandler(platform::Event& event);

  private:
    bool chickenTaken() const;
    std::string resumeLabel() const;
    bool reactToLabel();
    void trainingFrame();
    void chooseMember(const std::string& member);
    void initMemberLater(void (Level04Scene14::*init)());
    void startMatchLoop();
    void stopMatchLoop();
    void restoreWonState();
    // The ball, its shadow and its burst hidden at their first frames; the ball takes no taps.
    void hideBall();
    void touchToControls();
    double gravity() const;
    // The member's clips ("krok", "skok", "stoj", "zasah") at the member's label; "zasah" may be
    // missing.
    struct MemberClips {
        std::shared_ptr<platform::MovieClip> krok, skok, stoj, zasah;
    };
    MemberClips memberClips() const;
    void setUpMember(const char* name, bool withZasah, bool flying);
    void walk(const MemberClips& c) const;
    void stand(const MemberClips& c) const;
    // Steps 4 and 5 of every member: walk by the controls, keep within the court, clips follow krok.
    void stepMember(const MemberClips& c, double step, bool mushroom);
    bool ballAt(double x, double y) const;
    bool ballFalling() const { return velY > 0; }
    void headHit(double memberX, double factor, bool mushroom);
    void breakLampion(const MemberClips& c, bool turnBall);
    void failClip(const MemberClips& c);
    // A jump from its start: skok shown and krok hidden, stoj and zasah as asked, the member's sound.
    enum class Sight { Keep, Hide, Show };
    void takeOff(const MemberClips& c, Sight stoj, Sight zasah, const char* sound);
    // While the failure clip (zasah) is shown the member does nothing else; it rests on its last frame.
    bool failureShown(const MemberClips& c, int lastFrame) const;
    void setSign(const std::shared_ptr<platform::MovieClip>& sign, int points, bool stopOthers) const;
    void flipSign(const std::shared_ptr<platform::MovieClip>& sign) const;
    void callScore(int points);
    void callMemberScore();
    void cheer();
    void startWipe();
    void chickenBody();
    void chickenJoy();
    void joyUpdate();
    void joyDone();
    void log(const std::string& line) const;

    bool matchLoopOn_ = false;
    // The frame the training clip showed on the previous pass (0: not yet seen).
    int treninkFrame_ = 0;
};

}  // namespace verdigrove::level04::scenes
