#pragma once

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// A bubble of scene 22 of level 3, with its touch area "hit"; its timeline is the pop.
class Scene22Bubble : public EmbeddedClass<platform::MovieClip> {
  public:
    static constexpr const char* CLASS_NAME = "Scene22Bubble";
    Scene22Bubble() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
