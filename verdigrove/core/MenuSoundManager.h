#pragma once

#include <memory>
#include <string>

#include "verdigrove/core/SoundManager.h"

namespace verdigrove::core {

// Stand-in for the menu's sound manager: its folders, its two sounds and the singleton, which is all
// the level framework needs (it plays "zisk_karty" when a card is found). The menu replaces this file.
class MenuSoundManager : public SoundManager {
    struct SingletonLock {};

  public:
    explicit MenuSoundManager(SingletonLock);

    static std::shared_ptr<MenuSoundManager> instance();
    static void resetInstance();

    std::string className() const override { return "MenuSoundManager"; }

  private:
    static std::shared_ptr<MenuSoundManager> _instance;
};

}  // namespace verdigrove::core
