#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/geom/Point.h"
#include "verdigrove/level05/scenes/Level05Scene.h"

namespace platform {
class MovieClip;
class Tween;
}  // namespace platform

namespace verdigrove::level05::scenes {

// The surfacing place ("vod05") of the underwater maze: the submarine comes up from scene 35 ("vod09")
// and dives back there. Burak sits here with his helmet and refuses it; three pumpkins shoot when
// tapped; two hot spots start the beetle race against Burak on the panel "hra". After a race Burak
// cheers (the clip "burakRadost", looping frames 1-17 five times); a shot of the second pumpkin asked
// for while he cheers with the helmet on is fired at his next loop point and knocks the helmet off
// (card "burak", the helmet lying in the scene, `prilba` 1 of record 31, the auto slot written); a tap
// takes it into the panel ("prilba in", `prilba` 10). Winning the race gives the card "brouci".
//
// The race: the player's beetle is steered by a lever (the finger's direction and distance from the
// stage's centre, at most 35) round the ring between radius 110 and 200 of the panel; Burak's beetle
// follows a random closed curve over twelve way-points in 33 s, a tween of the scene. One lap through
// the four quarters in clockwise order before Burak's path is 98 % done wins; a frame in which both
// happen is Burak's. Running into Burak from behind spins the beetle on the spot, being run into
// throws it across the ring; either doubles Burak's speed while they touch. The player's beetle moves
// per frame while Burak's path is timed, and the contact test compares raw angles, so at the left of
// the ring, where the angle jumps from 180 to -180 degrees, the two kinds of contact swap.
class Level05Scene31 : public Level05Scene {
  public:
    static constexpr int SCENE_ID = 31;
    static constexpr int MAZE_ID = 35;
    // The submarine's body "ponorka.telo": surfaced, the dive's first frame, dived.
    static constexpr int SURFACED = 79;
    static constexpr int DIVE_FROM = 80;
    static constexpr int DIVED = 120;
    // A pumpkin takes taps again when its clip comes to this frame.
    static constexpr int PUMPKIN_REARM = 20;
    // The lying helmet has flown up to the panel.
    static constexpr int HELMET_GONE = 34;
    // Burak's reaction: its loop point, the helmet's flight, its landing and the number of loops.
    static constexpr int REACTION_LOOP = 17;
    static constexpr int HELMET_FLIES = 23;
    static constexpr int HELMET_LANDED = 81;
    static constexpr int REACTION_LOOPS = 5;
    // Record 31's `prilba`: worn, lying in the scene; 10 (Level05Model::HELD) taken.
    static constexpr int HELMET_WORN = 0;
    static constexpr int HELMET_LYING = 1;
    // The race panel's own timeline: the red light, go, the racing frame.
    static constexpr int RED_LIGHT = 25;
    static constexpr int GO = 99;
    static constexpr int RACING = 100;
    static constexpr int WAYPOINTS = 12;
    static constexpr double PATH_TIME = 33.0;
    static constexpr double BURAK_DONE = 0.98;
    static constexpr double CENTRE_X = 480;
    static constexpr double CENTRE_Y = 300;
    static constexpr double LEVER_MAX = 35;
    static constexpr double SPEED = 0.045;
    static constexpr double RING_INNER = 110;
    static constexpr double RING_OUTER = 200;
    static constexpr double CONTACT = 40;
    static constexpr double LEVER_RETURN = 0.3;
    static constexpr double PANEL_FADE = 0.4;
    static constexpr int LAP_WON = 5;
    // `vyhra`.
    static constexpr int BURAK_WON = 0;
    static constexpr int PLAYER_WON = 1;
    static constexpr int CLOSED = 2;
    // Sound channels.
    static constexpr int RACE_MUSIC_CHANNEL = 5;
    static constexpr int MUSIC_CHANNEL = 4;
    static constexpr int SPIN_CHANNEL = 7;
    static constexpr int SHOT_CHANNEL = 8;
    static constexpr int HATCH_CHANNEL = 9;
    static constexpr int BURAK_CHANNEL = 10;
    static constexpr int HELMET_CHANNEL = 11;
    static constexpr int KNOCK_CHANNEL = 13;
    static constexpr int BURAK_ENGINE_CHANNEL = 14;
    static constexpr int ENGINE_CHANNEL = 15;
    static constexpr int CHEER_CHANNEL = 18;
    static constexpr const char* ARRIVAL = "vod05-zvod09-do-vod05";
    static constexpr const char* REST_LABEL = "vod05-krizovatka01";
    static constexpr const char* DIVE = "vod05-zvod05-do-vod09";
    static constexpr const char* REFUSAL = "vod05-prilba01";
    static constexpr const char* RACE = "vod05-hra01";
    static constexpr const char* CHEER = "skupinkaRadost";

    // ---- The race's rules, without the scene ----
    // The lever held with the finger at (x, y) of the stage: its direction from the stage's centre and
    // its deflection, limited to LEVER_MAX.
    struct Lever {
        double angleRad;
        double angle;
        double distance;
    };
    static Lever leverAt(double fingerX, double fingerY);
    // The knob at the lever's direction and deflection, and its shadow.
    static platform::Point knobAt(double angleRad, double distance);
    static platform::Point shadowOf(const platform::Point& knob);
    // One frame's step of the player's beetle from `from` (before the ring).
    static platform::Point stepFrom(const platform::Point& from, double angleRad, double distance);
    // A position pulled back onto the ring along its own direction from the centre.
    static platform::Point ringClamp(const platform::Point& position);
    // Whether the beetle, at `before` and stepping to `next`, touches Burak's beetle at `burak`: it
    // runs into him from behind (his angle from the centre greater than the step's), or he runs into
    // it.
    enum class Contact { None, FromBehind, RunInto };
    static Contact contactOf(const platform::Point& before, const platform::Point& next,
                             const platform::Point& burak);
    // Where Burak's run throws the beetle: the radius across the ring from the two radii.
    static double throwRadius(double beetleRadius, double burakRadius);
    // The lap's progress after a frame ending at `position` (LAP_WON: the lap is done).
    static int lapStep(int checkPoints, const platform::Point& position);
    // The knock for a uniform draw in [0, 1).
    static std::string knockSound(double draw);

    Level05Scene31();
    ~Level05Scene31() override;

    void enterSceneHandler(bool moveToNextFrame = false) override;
    void enterMusicHandler() override;
    void removeListeners() override;

    std::string className() const override { return "Level05Scene31"; }

    // ---- State (public for the tests) ----
    // The last race's result (BURAK_WON, PLAYER_WON, CLOSED).
    int vyhra = BURAK_WON;
    // 0 no shot; 1 the helmet can be shot off; 2 the shot waits for the reaction's loop point.
    int prilbaShozeni = 0;
    int radostCounter = 0;
    // The race: 0 counting down, 1 racing.
    int started = 0;
    // The lever: 0 free, 1 held before the start, 2 held while racing.
    int pakaOvladani = 0;
    std::optional<platform::Point> startDragPoint;
    double pakaAngleRad = 0;
    double pakaAngle = -90;
    double pakaDistance = 0;
    int checkPoints = 0;
    // Burak's way-points, the last one the first again; empty outside a race.
    std::vector<platform::Point> znacky;
    std::shared_ptr<platform::Tween> broukTween;
    // From the set-up of a race to its one end.
    bool hraOn = false;

  protected:
    virtual void partyFrameHandler(platform::Event& event);
    virtual void enterFrameHandler(platform::Event& event);
    virtual void fEnter();

    // The race.
    void initHra();
    void deinitHra();
    void endGame();
    void hraEnterFrameHandler(platform::Event& event);
    void pakaPohyb();
    void broukPohyb();
    void narazSound();
    void computePath();
    void broukBurakPohyb();
    void pakaHandler();
    void pakaUpHandler();
    void dragBack();
    void closeGameHandler();

    // The hot spots.
    void gotoVodaHandler();
    void dyne1Handler();
    void dyne2Handler();
    void dyne3Handler();
    void prilbaTakeHandler();
    void prilbaBurakHandler();
    void hraHandler();

  private:
    struct Pose {
        double x;
        double y;
        double rotation;
    };
    // Where the panel showed the two beetles before the visit's first race.
    std::optional<Pose> broukStart;
    std::optional<Pose> broukBurakStart;

    void resetPanel();
    void releaseLever();
    void armPumpkin(int pumpkin);
    void removeRestHotSpots();
    void shootHelmet();
    void helmetLanded();
    void endReaction();
    void stopBeetle(const std::string& beetle);
    void runBeetle(const std::string& beetle);
    void endRaceSounds(double fadeTime);
    double helmet() const;
    void show(const std::string& path, bool visible) const;
    void showCloseText(bool visible) const;
};

}  // namespace verdigrove::level05::scenes
