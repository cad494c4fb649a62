#include "verdigrove/core/MenuSoundManager.h"

namespace verdigrove::core {

std::shared_ptr<MenuSoundManager> MenuSoundManager::_instance;

MenuSoundManager::MenuSoundManager(SingletonLock) {
    prefixCore = "data/sound/core/";
    prefixSounds = "data/sound/cards/";
    extension = ".mp3";
    paths[0] = {{"menu", "menu", "core"}, {"zisk_karty", "zisk_karty", "core"}};
}

std::shared_ptr<MenuSoundManager> MenuSoundManager::instance() {
    if (!_instance) _instance = std::make_shared<MenuSoundManager>(SingletonLock{});
    return _instance;
}

void MenuSoundManager::resetInstance() {
    _instance.reset();
}

}  // namespace verdigrove::core
