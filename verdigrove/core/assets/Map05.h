#pragma once

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// A level map: "list" plays the closing animation from frame 3; markers "m" followed by a number.
class Map05 : public EmbeddedClass<platform::MovieClip> {
  public:
    static constexpr const char* CLASS_NAME = "Map05";
    Map05() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
