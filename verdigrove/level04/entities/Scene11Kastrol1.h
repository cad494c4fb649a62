#pragma once

#include "platform/events/Event.h"
#include "verdigrove/level04/entities/Scene11Prop.h"

namespace verdigrove::level04::entities {

// The kitchen's pot with a lid (the scene clip "kastrol01"). A tap rattles the lid; a tap while it
// still rattles rattles it harder, up to five steps ("PokliceA-01" … "PokliceA-05"), and a tap in the
// fifth throws the lid off ("PokliceA-06"). When the finger leaves the pot (or lifts anywhere) a gnome
// peeks out and waits at "stop", where the find is recorded (`kastrol1` = 1) and the card checked; a
// touch makes it duck ("gotoA06" leads back) and peek out again. Once the lid is off it stays off:
// the lid clip is held on its last frame.
class Scene11Kastrol1 : public Scene11Prop {
  public:
    static constexpr int RATTLE_STEPS = 5;
    static constexpr int RATTLE_CHANNEL = 15;
    static constexpr int LID_CHANNEL = 14;
    // The lid's flight ends on this frame of its clip.
    static constexpr int LID_OFF_FRAME = 29;

    Scene11Kastrol1();

    void removeButton() override;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();
    void vykoukneHandler();
    void buttonOverHandler();

  private:
    void reactToLabel();
    void holdLid();
    bool found() const;
};

}  // namespace verdigrove::level04::entities
