#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level04::entities {

class Scene04Bonzai;
class Scene04Lampion;
class Scene04Plodnice;
class Scene04Rachejtle;
class Scene04Vcely;

// House 4's bonsai stand (the scene movie's "bonzaie"). Six small trees ("bonzai1" … "bonzai6") each
// grow when tapped; when all six have grown the stand's own animation plays: the bees arrive
// ("vcely"), and the lantern, two rockets, a large bonsai and fruiting bodies come into view, each
// run from then on by a prop that the stand makes at its label; at "end" the card "zahradnik" is won.
// The door is shut from the sixth tap until the bees have arrived (`bonzaie` of house 4 then 1); a
// house entered after that shows the stand at "end" with all six props.
class Scene04Bonzaie : public core::entities::Entity {
  public:
    static constexpr int TREES = 6;
    // A tree's timeline grows it from frame 1 to this frame.
    static constexpr int TREE_GROWN_FRAME = 100;
    // The growth sounds take turns on these channels.
    static constexpr int FIRST_GROWTH_CHANNEL = 10;
    static constexpr int LAST_GROWTH_CHANNEL = 12;
    static constexpr int ARRIVAL_CHANNEL = 13;
    // Frame of the stand's animation at which the door is shut (again).
    static constexpr int DOOR_SHUT_FRAME = 5;

    Scene04Bonzaie();
    ~Scene04Bonzaie() override;

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // The channel of the next growth sound.
    int nextGrowthChannel() const { return bonzaiChannel; }
    // The props made so far (null until their label).
    const std::shared_ptr<Scene04Vcely>& vcelyProp() const { return vcely; }
    const std::shared_ptr<Scene04Rachejtle>& rachejtleProp() const { return rachejtle; }
    const std::shared_ptr<Scene04Rachejtle>& rachejtle2Prop() const { return rachejtle2; }
    const std::shared_ptr<Scene04Bonzai>& bonzaiProp() const { return bonzai; }
    const std::shared_ptr<Scene04Plodnice>& plodniceProp() const { return plodnice; }
    const std::shared_ptr<Scene04Lampion>& lampionProp() const { return lampion; }

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void reactToLabel();
    void bonzai1Handler();
    void bonzai2Handler();
    void bonzai3Handler();
    void bonzai4Handler();
    void bonzai5Handler();
    void bonzai6Handler();
    // A tree tapped (1-6): it grows, and the sixth starts the stand.
    void treeTapped(int tree);
    void bonzaiCheck(bool playSound = true);
    // Makes every prop that is still missing, in the stand's order.
    void createMissing();
    template <class P>
    void create(std::shared_ptr<P>& field, const std::string& key, const std::string& clipName);
    void allowDvere();
    void disallowDvere();
    platform::Value& record() const;

    int bonzaiChannel = FIRST_GROWTH_CHANNEL;
    std::shared_ptr<Scene04Vcely> vcely;
    std::shared_ptr<Scene04Rachejtle> rachejtle;
    std::shared_ptr<Scene04Rachejtle> rachejtle2;
    std::shared_ptr<Scene04Bonzai> bonzai;
    std::shared_ptr<Scene04Plodnice> plodnice;
    std::shared_ptr<Scene04Lampion> lampion;
};

}  // namespace verdigrove::level04::entities
