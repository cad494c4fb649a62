#pragma once

#include <string>
#include <vector>

#include "verdigrove/core/entities/Entity.h"

namespace verdigrove::level02::entities {

// Base of the birds and nests of the forest scenes 16-18: each is bound to a child clip of the scene
// movie by its name and answers taps on its tap targets with `buttonHandler`. They keep nothing
// between visits and never touch the level's progress.
class ForestBird : public core::entities::Entity {
  public:
    // The buzz of a tapped bird: one of the seven dragonfly sounds, picked at random.
    static constexpr int BUZZ_COUNT = 7;
    static std::string randomBuzz();

    const std::string& movieName() const { return movieName_; }

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    // The party leaves: every tap target unregistered, its visibility kept.
    void removeButtons();

  protected:
    ForestBird(std::string movieName, std::vector<std::string> buttons);

    virtual void buttonHandler() = 0;
    void armButton(const std::string& name);
    void disarmButton(const std::string& name);
    void setButtonVisible(const std::string& name, bool visible);
    // Plays a random buzz on the channel.
    static void buzz(int channel);

  private:
    std::string movieName_;
    std::vector<std::string> buttons_;
};

}  // namespace verdigrove::level02::entities
