#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"

namespace verdigrove::core {

class PomelinIOS;

// The document object: the root of the game on the stage. It prepares the stage and the debug
// console, signs the player in to the device's game service (at most two attempts; none when the
// device has no such service), synchronises the cloud store when there is one, and then creates
// the main application object and hands over to it. Whatever the sign-in's outcome, the game starts,
// exactly once.
class verdigroveIpad : public platform::Sprite {
  public:
    verdigroveIpad() = default;

    // What the platform does at launch: loads the application's own artwork, makes the document
    // object, places it on the stage and runs its construction up to the first sign-in attempt. The
    // rest of the start-up runs from the sign-in's outcome.
    static std::shared_ptr<verdigroveIpad> launch();

    std::shared_ptr<PomelinIOS> pomelin;

    void initGC();
    void iosSyncCloud();
    void iosSaveCloud(const std::string& targetData, const std::string& targetName);
    std::optional<std::string> iosLoadCloud(const std::string& targetName);

    std::string className() const override { return "verdigroveIpad"; }

  private:
    // The constructor's steps, once the object is on the stage.
    void construct();
    void authenticateLocalPlayer();
    void localPlayerAuthenticated();
    void localPlayerNotAuthenticated();
    void removeSignInListeners();
    void startAppBase();

    int gcConnectRetry = 0;
};

}  // namespace verdigrove::core
