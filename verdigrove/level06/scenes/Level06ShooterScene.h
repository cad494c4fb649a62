#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "verdigrove/level06/scenes/Level06SceneBase.h"

namespace platform {
class MovieClip;
}

namespace verdigrove::level06::scenes {

// The shooting place's mechanic, shared by its three fights (scenes 6, 7 and 8), each configured by its
// `Rules`. The lantern holds at most one charged shot: a touch on its target charges it, and a finger
// sliding onto an active monster fires it; only then can the lantern be touched again. Two shot slots
// alternate (a charge takes back the slot's earlier shot even while it flies); a shot closes in by a
// fraction of the distance each frame, larger as it nears, and explodes within its hit radius. A
// monster is waiting, active (a target while the lantern is charged), hit (its death plays) or dead;
// tough ones lose an eye a hit. A monster that reaches the party unhit covers the scene with the loss
// fade, which resets the fight at its frame 10; what follows at frame 14 is the scene's.
class Level06ShooterScene : public Level06SceneBase {
  public:
    static constexpr int CHARGE_CHANNEL = 4;
    static constexpr int START_CHANNEL = 11;
    static constexpr int LOSS_CHANNEL = 13;
    static constexpr int BIG_HIT_CHANNEL = 14;
    static constexpr int HIT_CHANNEL = 15;
    static constexpr int SLOTS = 6;
    static constexpr int SLOTS_USED = 2;
    // Shot slot states besides these: 10 + N, flying at monster N.
    static constexpr int SLOT_IDLE = 0;
    static constexpr int SLOT_CHARGED = 1;
    static constexpr int SLOT_SPENT = 2;
    static constexpr int FLYING = 10;
    enum Zloun { WAITING, ACTIVE, HIT, DEAD };
    // The loss fade's frames: the reset, the scene's move, the end.
    static constexpr int FADE_RESET = 10;
    static constexpr int FADE_COVERED = 14;
    static constexpr int FADE_END = 25;
    static constexpr int EXPLOSION_END = 25;
    static constexpr int EYE_GONE = 31;
    static constexpr int EYE_REST = 32;

    // What clock tells that a monster got to the party.
    enum class LossClock {
        // The monster's own clip at its attack frame.
        MONSTER,
        // The clip `lossClip` (the monsters' common timeline) at the monster's deadline.
        CLIP,
        // The scene at the monster's collision label ("c" + N).
        SCENE_LABEL
    };
    // What a tough monster's death does to the lantern's touch target.
    enum class Disarm {
        // Leaves it armed.
        NEVER,
        // Takes it away while no other monster is active.
        WHILE_ALONE,
        // Takes it away.
        ALWAYS
    };
    // A monster that takes more than one hit: one eye goes each hit (`eyes[hit - 1]`), the hits but the
    // last sound `hitSounds` in turn (none when empty; an even draw of the first two with
    // `randomHitSound`), the last one kills it with `deathSound`.
    struct Tough {
        int monster;
        int hp;
        std::vector<std::string> eyes;
        std::vector<std::string> hitSounds;
        bool randomHitSound = false;
        // The eye plays on from where it stands (else from frame 2).
        bool eyesPlayOn = false;
        std::string deathSound;
        // What the death does to the lantern's touch target.
        Disarm disarms = Disarm::ALWAYS;
    };
    struct Rules {
        int monsters = 0;
        // Where the playing clips are: "" for the scene clip, "houby." for the mushrooms clip.
        std::string prefix;
        // The lantern (relative to `prefix`) and the clip touched to charge it (full path).
        std::string lantern;
        std::string chargeTarget;
        // Frames after the start for the charge that comes by itself (0: every charge needs a touch).
        int firstCharge = 0;
        // A shot aims at the monster's position plus its body's ("telo").
        bool aimAtBody = false;
        // The steps: 1/farStep of the distance from farLimit on, 1/nearStep from nearLimit on, else a hit
        // within the radius, else 1/closeStep.
        double farLimit = 0;
        double farStep = 20;
        double nearLimit = 0;
        double nearStep = 15;
        double closeStep = 7;
        double hitRadius = 20;
        // Monsters hit from further away: {monster, radius}.
        std::vector<std::pair<int, double>> wideHits;
        // A hit monster's death: its body plays from frame 1 while the monster stops where it is, or the
        // monster plays from frame 2; it is dead on `deadAt` and rests on `restOn`.
        bool deathOnBody = false;
        int deadAt = 50;
        int restOn = 50;
        // {monster, deadAt, restOn} for monsters whose death is longer.
        std::vector<std::array<int, 3>> longDeaths;
        std::vector<Tough> tough;
        // The tough monsters' eyes are kept after the shots on every frame, the fight on or not (else with
        // the monsters, while it is on).
        bool eyesEveryFrame = false;
        // `addZlounButtons` writes this monster's state just before arming it (0: none).
        int loggedMonster = 0;
        // The loss fade writes its frames 10 and 25 to the console.
        bool fadeLog = true;
        // The shot's sound: "06vystrel" + the target (the crab's is 1) or a draw of 1 … 4; on channel 5 +
        // the target, or 5 + the slot.
        bool randomShotSound = false;
        bool shotChannelBySlot = false;
        LossClock lossClock = LossClock::MONSTER;
        std::string lossClip;
        // Monster N's attack frame or deadline at N - 1 (MONSTER, CLIP).
        std::vector<int> lossFrames;
    };

    explicit Level06ShooterScene(Rules rules);

    void removeListeners() override;

    // For tests and the benchmark: the fight's state.
    int gameState() const { return minigameOn; }
    int zlounState(int monster) const { return zlounStates.at(size_t(monster - 1)); }
    int slotState(int slot) const { return strelaStates.at(size_t(slot)); }
    int charged() const { return lampionNaboj; }
    int nextSlot() const { return strelaIndex; }
    // Hit points left of a tough monster.
    int hitPoints(int monster) const;
    const Rules& rules() const { return rules_; }

  protected:
    int lSvetlo = 0;
    int minigameOn = 0;
    std::vector<int> zlounStates;
    int lampionNaboj = 0;
    std::vector<std::shared_ptr<platform::MovieClip>> ocas;
    std::vector<std::shared_ptr<platform::MovieClip>> vybuch;
    std::vector<std::shared_ptr<platform::MovieClip>> strelas;
    std::vector<int> strelaStates;
    int strelaIndex = 0;
    std::vector<int> hp;

    // The per-frame loop and the frame listener that runs it (added by `startShooter`).
    void startShooter();
    void enterFrameHandler(platform::Event& event);
    void reset();
    // The fight begins: the game loop runs, the charge target is armed (and the first charge comes by
    // itself when the rules say so).
    void startFight();
    void nabiHandler();
    void nabiLampion();
    void addZlounButtons();
    void removeZlounButtons();
    void zlounOverHandler(int monster);
    void strelaShootHandler(int targetIndex);
    void strelaHandler();
    void zlounHandler();
    void tryAgainFadeIn();
    // The charge target armed / taken away.
    void armLantern();
    void disarmLantern();

    // ---- What each fight adds ----
    // The monsters back at their first frames (the base's: every monster, its body and eyes).
    virtual void resetMonsters();
    // Monsters that come out by a clock of their own (before the deaths are looked at).
    virtual void comeOut() {}
    // A monster's death has ended.
    virtual void monsterDead(int) {}
    // A tough monster's last hit, after its death has begun.
    virtual void toughKilled(int) {}
    // The fade covers the scene (its frame 14).
    virtual void fadeCovered() = 0;
    // Log lines of a fired shot and of a hit (none by default).
    virtual void logShot(int targetIndex);
    virtual void logHit(int) {}

    std::shared_ptr<platform::MovieClip> monster(int n) const;
    std::string monsterPath(int n) const;
    std::shared_ptr<platform::MovieClip> lantern() const;
    std::shared_ptr<platform::MovieClip> fadeClip() const;
    const Tough* toughRules(int monster) const;
    // Any monster but `except` active.
    bool othersActive(int except) const;

  private:
    void hit(int slot, int monster);
    void hitTough(const Tough& tough, int monster);
    void killMonster(int monster, const std::string& sound);
    void moveShot(int slot);
    double hitRadius(int monster) const;
    int deadAt(int monster) const;
    int restOn(int monster) const;
    bool lossReached(int monster) const;
    void fadeHandler();
    // An eye at frame 1 holds; one gone holds at its last frame.
    void eyeUpkeep();
    void playShotSound(int targetIndex);

    Rules rules_;
};

}  // namespace verdigrove::level06::scenes
