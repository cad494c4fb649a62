#pragma once

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// A falling drop of scene 23 of level 3.
class Cur : public EmbeddedClass<platform::MovieClip> {
  public:
    static constexpr const char* CLASS_NAME = "Cur";
    Cur() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
