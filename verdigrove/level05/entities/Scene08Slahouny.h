#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The hemisphere creatures of the crossroads "roz04" (scene 8): 28 clips of the clip "slahouny" in
// four groups, one for each touch zone "b1" … "b4". A finger sliding onto a zone plays every clip of
// its group once; each clip goes back to rest on frame 1 at its end frame. Five flags record the
// zones touched (slots 0 … 3) and the groups that played to an end (slot of the zone + 1); with slots
// 0 … 3 set the card "slahouny" comes (once). Nothing is saved: every visit starts afresh. Two loops
// run silent on channels 13 and 14 for the whole visit.
class Scene08Slahouny : public core::entities::Entity {
  public:
    static constexpr int FIRST_LOOP_CHANNEL = 13;
    static constexpr int SECOND_LOOP_CHANNEL = 14;
    static constexpr int LOOPS = 1000000;
    static constexpr double LEAVE_FADE = 0.2;
    static constexpr int ZONES = 4;
    static constexpr int FLAGS = 5;
    static constexpr int CLIPS = 28;

    // A creature clip: its path below "slahouny", the name the log gives it, its zone (0 … 3) and the
    // frame its animation ends on.
    struct Creature {
        const char* path;
        const char* name;
        int zone;
        int end;
    };
    // In the order they are played and tested: the group of "b1" first.
    static const std::vector<Creature>& creatures();

    Scene08Slahouny();
    ~Scene08Slahouny() override;

    void exitSceneHandler() override;
    // The card test.
    void checkAll();
    // Takes the clips (stopping each where it stands) and arms the four zones.
    void setSlahouny(const std::vector<std::pair<std::shared_ptr<platform::MovieClip>, std::string>>& pairs);

    const std::array<int, FLAGS>& overArray() const { return overArray_; }

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

    void b1Handler();
    void b2Handler();
    void b3Handler();
    void b4Handler();

  private:
    void zoneHandler(int zone);

    std::vector<std::pair<std::shared_ptr<platform::MovieClip>, std::string>> _slahouny;
    std::array<int, FLAGS> overArray_{};
};

}  // namespace verdigrove::level05::entities
