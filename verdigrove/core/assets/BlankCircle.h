#pragma once

#include "platform/display/Sprite.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// A small circle that the first scene of level 1 uses as an invisible touch area.
class BlankCircle : public EmbeddedClass<platform::Sprite> {
  public:
    static constexpr const char* CLASS_NAME = "BlankCircle";
    BlankCircle() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
