#pragma once

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// The menu's fade-in: 17 frames from black.
class FadeIntroClass : public EmbeddedClass<platform::MovieClip> {
  public:
    static constexpr const char* CLASS_NAME = "FadeIntroClass";
    FadeIntroClass() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
