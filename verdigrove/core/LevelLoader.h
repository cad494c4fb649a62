#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

namespace verdigrove::core {

class Level;
class LevelLoaderIOS;
class RootApplication;

// What the rest of the game talks to when it starts, replaces or ends a level; forwards to its
// worker. The shell sets `rootApplication` when it builds its containers.
class LevelLoader : public platform::Sprite {
    struct SingletonLock {};

  public:
    explicit LevelLoader(SingletonLock);

    static std::shared_ptr<LevelLoader> instance();
    // Drops the loader, its worker and the level they hold (tests).
    static void resetInstance();

    std::shared_ptr<RootApplication> rootApplication;
    std::shared_ptr<LevelLoaderIOS> verdigroveLoader;
    std::string quality = "high";

    virtual int currentLevelId() const;
    virtual void setCurrentLevelId(int value);
    // The running level, or null.
    virtual std::shared_ptr<Level> content() const;
    virtual int size() const { return 0; }
    virtual void loadLevel();
    virtual void unloadLevel();
    virtual void tweenUnloadHandler();
    virtual void loadCompletehandler(platform::Event& event) {}

    std::string className() const override { return "LevelLoader"; }

  private:
    static std::shared_ptr<LevelLoader> _instance;
};

}  // namespace verdigrove::core
