#pragma once

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// The gong of the circus clearing (scene 4). A tap swings it on from one resting place to the next,
// 1 → "stop2" → "stop3" → "stop4" → "gotoStart" (back to frame 1); the place it rests at is the
// record's "gong" (1 … 4), and a cannon shot from scene 5 hits only while it is 3. The tap is taken
// until the gong rests again.
class Scene04Gong : public core::entities::Entity {
  public:
    static constexpr int CHANNEL = 9;
    static constexpr const char* SOUND = "04spusti_se_gong";

    Scene04Gong();
    ~Scene04Gong() override;

    void exitSceneHandler() override;
    // The whole gong (hidden while the shot hits it) and its tap area.
    void enable();
    void disable();
    void enableButton();
    void disableButton();

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    virtual void buttonHandler();

  private:
    platform::Value& record() const;
    void rest(int place);
};

}  // namespace verdigrove::level05::entities
