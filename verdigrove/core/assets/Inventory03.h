#pragma once

#include "platform/display/Sprite.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// The objectives bar of level 3: buttons "karty" (frames 1-181), "mapa" (1-62), "menusymbol" and the level's
// items.
class Inventory03 : public EmbeddedClass<platform::Sprite> {
  public:
    static constexpr const char* CLASS_NAME = "Inventory03";
    Inventory03() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
