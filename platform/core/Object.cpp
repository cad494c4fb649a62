/*
 * Nulls an object's lifetime token when it is destroyed, so bound callbacks can tell.
 */
#include "platform/core/Object.h"

namespace platform {

Object::Object() : token_(std::make_shared<ObjectToken>(ObjectToken{this})) {}

Object::~Object() {
    token_->object = nullptr;
}

}  // namespace platform
