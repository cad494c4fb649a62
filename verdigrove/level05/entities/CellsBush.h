#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"
#include "verdigrove/level05/CellsCondition.h"

namespace verdigrove::level05 {
class Level05SoundManager;
namespace scenes {
class Level05CellsMaze;
}
}  // namespace verdigrove::level05

namespace verdigrove::level05::entities {

// A raspberry bush of the cells mazes, its rules as data (`Rules`): the clip rests on frame 1
// (position 0) or at its stop labels (positions 1 …); a tap picks the first `Move` row for the position
// it finds the clip at (OTHER: on no rest), writes the key (the target, or the position it left when the
// move is blocked), jumps or plays on and, for a real move, starts the movement sound some frames later;
// a blocked move plays on to a "back" label where the key still names the start and is tweened back
// there in 15 frames (`Back` rows). A bush withdraws its scene's hops at a tap and offers them again at
// every rest. The spring-back and the movement sound are the entity's own, so they end with the scene.
class CellsBush : public core::entities::Entity {
  public:
    static constexpr int OTHER = -1;
    static constexpr int NO_KEY = -1;
    static constexpr int SPRING_FRAMES = 15;
    static constexpr int MOVE_CHANNEL = 6;
    static constexpr double MOVE_FADE = 0.1;
    static constexpr const char* TAP_SOUND = "11malina_zatahnes";
    static constexpr const char* MOVE_SOUND = "11pohybujeme_stredni";

    // Whether a tap cancels the clip's tweens. `AtRest` cancels them only at a tap that finds the bush
    // resting: a tap on a moving bush leaves its clip, or its back tween, going, since a killed
    // spring-back would strand the clip on no rest, and the scene offers its hops only when every
    // bush rests.
    enum class Kill { Never, AtRest };
    // Where a move sets the clip going: on from where it stands, a frame, or the frame after a label.
    struct Jump {
        int frame = 0;
        std::string after{};
    };
    struct Move {
        std::vector<int> from;
        CellsCondition when;
        int key;
        bool blocked;
        Jump jump;
        // Frames until the movement sound (0: none).
        int sound;
        // A step of the scene's own for the row (0: none).
        int effect = 0;
    };
    struct Back {
        std::string label;
        int key;
        // The label to go back to ("": frame 1).
        std::string target;
    };
    struct Rules {
        // The clip in the scene movie ("": the scene hands it over) and the key of the scene's record.
        std::string clip;
        std::string key;
        int record;
        std::vector<std::string> stops;
        int tapChannel;
        Kill kill;
        std::vector<Back> backs;
        std::vector<Move> moves;
        // Whether its taps and rests withdraw and offer the scene's hops.
        bool leadsCells = true;
    };

    ~CellsBush() override;

    bool isPlaying = false;

    virtual void addButton();
    virtual void removeButton();
    void exitSceneHandler() override;
    void show();
    void hide();

    const Rules& rules() const { return rules_; }
    // 0 on frame 1, k at the k-th stop, OTHER elsewhere.
    int position() const;
    // The move a tap makes now, null for none.
    const Move* decide() const;
    // A key of the maze by value: the scene's record, or "exitId" of the shared one.
    double value(const std::string& key) const;

  protected:
    explicit CellsBush(Rules rules);

    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    virtual void buttonHandler();
    virtual void restAtStart();
    void rest(int key);
    // The steps of a tap before its move: own button off, the hops withdrawn, the tap sound.
    void tapStart(bool playing = true);
    void applyMove(const Move& move);
    virtual void effect(int) {}
    void scheduleMoveSound(int frames);
    void cellsOff();
    void cellsOn();
    void writeKey(int value);
    std::string& keyName() { return rules_.key; }
    std::shared_ptr<scenes::Level05CellsMaze> maze() const;
    static std::shared_ptr<Level05SoundManager> sounds();

  private:
    void playMoveSound();

    Rules rules_;
};

}  // namespace verdigrove::level05::entities
