#pragma once

#include "platform/timeline/MovieClip.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// The card corner, played once when a card is found.
class KartaRoh : public EmbeddedClass<platform::MovieClip> {
  public:
    static constexpr const char* CLASS_NAME = "KartaRoh";
    KartaRoh() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
