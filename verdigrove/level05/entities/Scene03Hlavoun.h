#pragma once

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// One of the two big heads of the crossroads "roz02" (scene 3). A tap blows the head up to its label
// "stop", where it stays; the next tap lets it down to "gotoStart", from where it goes back to rest on
// frame 1. Each tap takes the head's two tap areas ("button1", "button2") until the clip stands again.
// The head's key of record 3 says how far it got: NEVER, INFLATED (held at "stop") or LET_DOWN. The
// first time a head stands inflated while the other one has been blown up at least once, the party
// gets the card "hlavoun". The two heads differ only in their `Design`.
class Scene03Hlavoun : public core::entities::Entity {
  public:
    static constexpr int NEVER = 0;
    static constexpr int INFLATED = 1;
    static constexpr int LET_DOWN = 2;
    static constexpr int REST = 1;

    struct Design {
        // The head's clip below the scene movie, which is also its key of record 3.
        const char* clip;
        // The other head's key, tested for the card.
        const char* otherKey;
        // What a tap plays, once, on its own channel.
        const char* sound;
        int channel;
    };

    explicit Scene03Hlavoun(const Design& design);
    ~Scene03Hlavoun() override;

    const Design& design() const { return design_; }

    void exitSceneHandler() override;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    virtual void buttonHandler();

  private:
    platform::Value& record() const;
    void addButtons();
    void removeButtons();

    Design design_;
};

}  // namespace verdigrove::level05::entities
