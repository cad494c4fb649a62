#pragma once

#include <string>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// The pumpkin creature of scene 11 (clip `tykvovec`): each tap plays its next stage, stage 4 lets the
// player pick the side that grows first, the other side follows, then the bumblebee comes and the
// card `tykvovec` is given. The stage (0 … 8) is kept in scene 11's `tykveState`; every tap is a
// click of the desert music.
class Scene11Tykve : public core::entities::Entity {
  public:
    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void removeButtons();

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void buttonHandler();
    void tykveButton1Handler();
    void tykveButton2Handler();
    void tykveButton3Handler();
    void tykveButton4Handler();
    // The first stage of a tap on a growth target: its targets go, the clip plays from `label`.
    void grow(const std::string& label, const std::string& sound);
    // A stage reached: the clip rests there, the exits come back.
    void rest(int state);
    void desertClick();
    platform::Value& record() const;
};

}  // namespace verdigrove::level02::entities
