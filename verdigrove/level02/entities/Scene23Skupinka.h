#pragma once

#include <memory>

#include "platform/events/Event.h"
#include "verdigrove/core/GroupSelectObject.h"
#include "verdigrove/core/entities/Entity.h"
#include "verdigrove/level02/entities/Scene23VetevSbirani.h"

namespace verdigrove::level02::entities {

// The party of scene 23 (clip `skupinka.klip`): the party picker sends one member to try for the
// key; four of them play a short animation and wait again, the twig's ends in the branch-growing
// puzzle (`Scene23VetevSbirani`, made and stepped here). When the puzzle reaches the key the party
// takes it (the fifth key of the level), celebrates and flies back to scene 14.
class Scene23Skupinka : public core::entities::Entity {
  public:
    // Seconds between taking the key and the celebration.
    static constexpr double KEY_PAUSE = 1.0;

    void enterSceneHandler() override;
    void exitSceneHandler() override;
    void skupinkaSelectHandler();

    std::shared_ptr<Scene23VetevSbirani> puzzle() const { return vetevSbirani; }

  protected:
    void movieSetHandler() override;
    void movieFrameHandler(platform::Event* event = nullptr) override;

  private:
    void addPartyListeners();
    void removePartyListeners();
    void fVetev();
    void klicButtonHandler();
    void afterKeyPause();
    void lampionButtonHandler(platform::Event& event);
    void vetevButtonHandler(platform::Event& event);
    void houbaButtonHandler(platform::Event& event);
    void makoviceButtonHandler(platform::Event& event);
    void pirkoButtonHandler(platform::Event& event);
    void member(const char* label, const char* sound);

    std::shared_ptr<Scene23VetevSbirani> vetevSbirani;
    std::shared_ptr<core::GroupSelectObject> groupSelectObject;
};

}  // namespace verdigrove::level02::entities
