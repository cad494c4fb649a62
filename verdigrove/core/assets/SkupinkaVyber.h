#pragma once

#include "platform/display/Sprite.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// The party picker: member buttons "l", "v", "h", "m", "p", background "pozadi", group "skupinka".
class SkupinkaVyber : public EmbeddedClass<platform::Sprite> {
  public:
    static constexpr const char* CLASS_NAME = "SkupinkaVyber";
    SkupinkaVyber() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
