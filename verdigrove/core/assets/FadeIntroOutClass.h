#pragma once

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// The menu's fade-out: 17 frames to black.
class FadeIntroOutClass : public EmbeddedClass<platform::MovieClip> {
  public:
    static constexpr const char* CLASS_NAME = "FadeIntroOutClass";
    FadeIntroOutClass() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
