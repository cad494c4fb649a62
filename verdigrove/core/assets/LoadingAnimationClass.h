#pragma once

#include "platform/display/Sprite.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// The small animation shown while a level or a scene movie loads.
class LoadingAnimationClass : public EmbeddedClass<platform::Sprite> {
  public:
    static constexpr const char* CLASS_NAME = "LoadingAnimationClass";
    LoadingAnimationClass() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
