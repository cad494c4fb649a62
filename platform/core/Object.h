#pragma once

#include <memory>

namespace platform {

class Object;

// Outlives its object; callbacks bound to an object that was never owned by a shared_ptr (or that
// bound themselves during construction) check it before calling, so nothing calls into freed memory.
struct ObjectToken {
    Object* object = nullptr;
};

// Base of every platform and game object that can be the target of a listener, tween or delayed
// call. Objects are shared: create them with std::make_shared.
class Object : public std::enable_shared_from_this<Object> {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectToken>& lifetimeToken() const { return token_; }

    // Shared ownership of this object if it has any yet (none inside its constructor).
    std::shared_ptr<Object> sharedSelf() { return weak_from_this().lock(); }
    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(sharedSelf());
    }

  private:
    std::shared_ptr<ObjectToken> token_;
};

}  // namespace platform
