#pragma once

#include <string>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level03::entities {

// The mosquito of scene 16 and the three pears hanging in its clip ("komar"). Each pear sounds and
// swings when tapped; pears 3, 2, 1 in a row call the mosquito down onto pear 1 (card "komar", the
// exits off until it lands). While it drinks, a tap on it or on pear 1 sends it on another flight.
// `scenes[16].komarFound` keeps it drinking on later visits.
class Scene16Komar : public core::entities::Entity {
  public:
    // Channels of its sounds.
    static constexpr int PEAR_CHANNEL = 10;
    static constexpr int FLIGHT_CHANNEL = 11;
    static constexpr int LANDING_CHANNEL = 12;
    // The pears swing from frame 1 and are put back there on this frame.
    static constexpr int PEAR_SWING_END = 7;
    // The drinking body's loop stops here.
    static constexpr int SANI_STOP = 20;

    Scene16Komar();

    void enterSceneHandler() override;
    void exitSceneHandler() override;

    // The pear sequence: 3 after pear 3, 2 after 3-2, 1 after 3-2-1, -1 after a wrong tap.
    int lastClickedButton = 0;

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void button1Handler();
    void button2Handler();
    void button3Handler();
    void saniClickHandler();
    void landed();
    void swing(const std::string& pear, const std::string& note);
    bool found() const;
};

}  // namespace verdigrove::level03::entities
