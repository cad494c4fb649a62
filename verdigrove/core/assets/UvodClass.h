#pragma once

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// The intro clip played at launch; 6.5 s of frames, resting on the last.
class UvodClass : public EmbeddedClass<platform::MovieClip> {
  public:
    static constexpr const char* CLASS_NAME = "UvodClass";
    UvodClass() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
