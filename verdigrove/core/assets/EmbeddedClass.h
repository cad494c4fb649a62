#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "verdigrove/core/assets/EmbeddedAssets.h"

namespace verdigrove::core::assets {

// A class of the application's own artwork, held in a field by its owner; `create()` gives a fresh
// instance with its named children in place, as `new` on the class did. Should the artwork lack the
// class, the instance is a bare one of the base kind (reported on the log), so the game goes on
// without that picture.
template <class T>
class EmbeddedClass {
  public:
    explicit EmbeddedClass(std::string className) : className_(std::move(className)) {}

    std::shared_ptr<T> create() const {
        auto made = EmbeddedAssets::create(className_);
        if (!made) return std::make_shared<T>();
        return platform::as<T>(made, className_.c_str());
    }

    const std::string& className() const { return className_; }

  private:
    std::string className_;
};

}  // namespace verdigrove::core::assets
