#pragma once

#include <string>

#include "platform/values/Value.h"
#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level05::entities {

// A lamp of the crossroads "roz06" ("lampa1" … "lampa8", scene 15) or "roz05" ("lampa9", scene 14),
// bound to the scene clip of its name. Unlit it takes a tap, which plays its lighting up to "end"
// with the sound "15lampa"; at "end" it stays lit for good: its key (of the same name, record 14 for
// "lampa9", else record 15) becomes 1, its pollen "roj" is stilled and its scene's `checkLampa` runs.
// A lamp lit earlier is shown at "end" and passes that rule again on the visit's first frame.
class Scene15Lampa : public core::entities::Entity {
  public:
    static constexpr const char* SOUND = "15lampa";
    static constexpr int POLLEN = 15;
    static constexpr const char* LAST_LAMP = "lampa9";

    explicit Scene15Lampa(std::string movieName);
    ~Scene15Lampa() override;

    // The lamp's sound channel: lamp N of scene 15 on N + 7, "lampa9" on 15; 0 for any other name.
    static int channelOf(const std::string& movieName);

    // The lamp takes no more taps (the party leaves).
    void removeButton();
    void exitSceneHandler() override;

    const std::string movieName;

  protected:
    void enterSceneHandler() override;
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;
    void buttonHandler();

  private:
    platform::Value& record() const;
    void initPyl();
};

}  // namespace verdigrove::level05::entities
