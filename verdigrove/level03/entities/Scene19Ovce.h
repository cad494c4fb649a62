#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::scenes {
class Level03Scene19;
}

namespace verdigrove::level03::entities {

// The pile of thirteen sheep over the second child in scene 19 (the scene's clip `ovce`, sheep "o1" …
// "o13"). A finger on a sheep and a flick upwards: a sheep with others still lying on it only hops and
// bleats while those shake; a free one flicked fast enough flies off and is gone for good (record 19's
// "ovce" + index). Once sheep 9 is gone a tap on the child finds it: the children counter, the
// celebration, the scene's joy, with the exit closed until the pile's rescue ends. All thirteen gone
// is the card `ovce`.
class Scene19Ovce : public core::entities::Entity {
  public:
    static constexpr int SHEEP = 13;
    // The sheep lying on the child.
    static constexpr int CHILD_SHEEP = 9;
    // `ovceJustMoved` of a sheep.
    static constexpr int IN_PILE = 0;
    static constexpr int FLYING = 1;
    static constexpr int GONE = 2;
    // A thrown sheep is gone below this y of the pile.
    static constexpr double GONE_Y = 400;
    static constexpr double GRAVITY = 2;
    // The finger's upward speed (units a frame, negative up): a hop between the two, a throw below the
    // last.
    static constexpr double HOP_FROM = -4;
    static constexpr double HOP_TO = -14;
    static constexpr double THROW_BELOW = -13;
    static constexpr double MAX_SIDEWAYS = 15;
    static constexpr double FASTEST_THROW = -60;
    static constexpr double SLOWEST_THROW = -25;
    static constexpr double HOP_HEIGHT = 20;
    static constexpr double HOP_TIME = 0.15;
    static constexpr double HOP_RETURN_DELAY = 0.2;
    static constexpr double HOP_VOLUME = 3;
    static constexpr double THROW_VOLUME = 4.5;
    static constexpr double SHAKE_TURN = 30;
    static constexpr int BURY_CHANNEL = 8;
    static constexpr double BURY_VOLUME = 2;
    static constexpr int FIRST_BLEAT_CHANNEL = 12;
    static constexpr int THROW_CHANNEL = 15;
    static constexpr int CELEBRATION_CHANNEL = 5;
    static constexpr int CHEER_CHANNEL = 18;
    // The channels the celebration silences: 0 … SILENCED_CHANNELS - 1.
    static constexpr int SILENCED_CHANNELS = 5;
    static constexpr int COUNTER_DELAY = 25;
    static constexpr double CELEBRATION_SECONDS = 17;

    // What a finger moving `vy` units a frame does to a held sheep.
    struct Flick {
        bool hop;
        bool throwIfFree;
    };
    static Flick flickOf(double vy);
    // The index (0-12) of a touched sheep's name "o1" … "o13"; -1 for any other name.
    static int sheepIndex(const std::string& name);
    // The sheep that block sheep `index` while in the pile, and those that shake when it is tugged.
    static const std::vector<int>& blockersOf(int index);
    static const std::vector<int>& shakersOf(int index);

    Scene19Ovce();
    ~Scene19Ovce() override;

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    // The child's tap area shown (the scene is armed) or hidden (the party leaves).
    void addButtons();
    void removeButtons();
    // The sheep that shake when the held one is tugged; empty when it is free.
    std::vector<int> checkOnTop() const;

    int isDragging = -1;
    std::vector<std::shared_ptr<platform::MovieClip>> ovce;
    std::vector<double> ovceStartY;
    std::vector<double> ovceVelocityX;
    std::vector<double> ovceVelocityY;
    std::vector<int> ovceRotation;
    std::vector<int> ovceJustMoved;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void enterFrameHandler(platform::Event* event) override;

  private:
    std::shared_ptr<scenes::Level03Scene19> meadow() const;
    // Binds the sheep clips afresh, at rest.
    void bindSheep();
    void enter();
    void addListenersOnSheep();
    void ovceMouseDownHandler();
    void mouseUpHandler();
    void hop(int index, double volume);
    void shake(int index);
    void throwOut(double vy);
    void bleat(double volume);
    void armChild();
    void checkAllOvceOut();
    void kastanButtonHandler();
    platform::Value& record() const;
};

}  // namespace verdigrove::level03::entities
