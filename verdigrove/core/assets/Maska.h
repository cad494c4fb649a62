#pragma once

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// The card album's frame (frame 6 while open) with its close button "close".
class Maska : public EmbeddedClass<platform::MovieClip> {
  public:
    static constexpr const char* CLASS_NAME = "Maska";
    Maska() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
