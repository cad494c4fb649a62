#pragma once

#include "platform/display/Sprite.h"
#include "verdigrove/core/assets/EmbeddedClass.h"

namespace verdigrove::core::assets {

// A debug-menu button; its label goes into the child text field "textField".
class MyButtonClass : public EmbeddedClass<platform::Sprite> {
  public:
    static constexpr const char* CLASS_NAME = "MyButtonClass";
    MyButtonClass() : EmbeddedClass(CLASS_NAME) {}
};

}  // namespace verdigrove::core::assets
