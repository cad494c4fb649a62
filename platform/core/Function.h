#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace platform {

// What makes two callables "the same function" for removeEventListener and killDelayedCallsTo.
class CallableKey {
  public:
    virtual ~CallableKey() = default;
    virtual bool equals(const CallableKey& other) const = 0;
};

namespace detail {

// A lambda or functor: the same only as its own copies.
class UniqueKey final : public CallableKey {
  public:
    bool equals(const CallableKey& other) const override { return this == &other; }
};

// A member function of one object: the same whatever arguments were bound with it.
template <class C, class M>
class MemberKey final : public CallableKey {
  public:
    MemberKey(const void* object, M method) : object_(object), method_(method) {}
    bool equals(const CallableKey& other) const override {
        auto* o = dynamic_cast<const MemberKey*>(&other);
        return o && o->object_ == object_ && o->method_ == method_;
    }

  private:
    const void* object_;
    M method_;
};

template <class P>
class PointerKey final : public CallableKey {
  public:
    explicit PointerKey(P pointer) : pointer_(pointer) {}
    bool equals(const CallableKey& other) const override {
        auto* o = dynamic_cast<const PointerKey*>(&other);
        return o && o->pointer_ == pointer_;
    }

  private:
    P pointer_;
};

}  // namespace detail

template <class Sig>
class Function;

// A callable with identity. Bound to a member function, it keeps its object alive (the runtime's
// listeners and tweens did) unless weakened; a weakened or never-owned binding is skipped once
// its object is gone.
template <class R, class... A>
class Function<R(A...)> {
  public:
    Function() = default;
    Function(std::nullptr_t) {}

    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Function> &&
                                                std::is_invocable_r_v<R, F&, A...>>>
    Function(F f) : fn_(std::move(f)) {
        if constexpr (std::is_pointer_v<std::decay_t<F>>) {
            key_ = std::make_shared<detail::PointerKey<std::decay_t<F>>>(f);
        } else {
            key_ = std::make_shared<detail::UniqueKey>();
        }
    }

    // `bind(this, &Scene::handler, args...)`: the call passes the bound arguments first, then the
    // caller's.
    template <class T, class C, class M, class... B>
    static Function bind(T* object, M C::*method, B... bound) {
        static_assert(std::is_base_of_v<C, T>, "method of another class");
        Function f;
        f.fn_ = [object, method, tup = std::make_tuple(std::move(bound)...)](A... args) -> R {
            return std::apply(
                [&](const auto&... b) -> R {
                    return (static_cast<C*>(object)->*method)(b..., std::forward<A>(args)...);
                },
                tup);
        };
        f.key_ = std::make_shared<detail::MemberKey<C, M C::*>>(static_cast<const void*>(object), method);
        if constexpr (std::is_base_of_v<Object, T>) {
            f.token_ = object->lifetimeToken();
            f.strong_ = object->sharedSelf();
        }
        return f;
    }

    // A member binding whose call is written by the caller (an adapter), with the identity and
    // lifetime of a plain `bind(object, method)`.
    template <class T, class C, class M>
    static Function adapt(T* object, M C::*method, std::function<R(A...)> call) {
        Function f;
        f.fn_ = std::move(call);
        f.key_ = std::make_shared<detail::MemberKey<C, M C::*>>(static_cast<const void*>(object), method);
        if constexpr (std::is_base_of_v<Object, T>) {
            f.token_ = object->lifetimeToken();
            f.strong_ = object->sharedSelf();
        }
        return f;
    }

    template <class T, class C, class M, class... B>
    static Function bind(const std::shared_ptr<T>& object, M C::*method, B... bound) {
        Function f = bind(object.get(), method, std::move(bound)...);
        f.strong_ = std::static_pointer_cast<const void>(object);
        return f;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }

    // False once the bound object is gone; such a function does nothing when called.
    bool alive() const { return fn_ && (!token_ || token_->object != nullptr); }

    R operator()(A... args) const {
        if (!alive()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        // Hold the object for the length of the call: the callee may drop the last other owner.
        auto hold = strong_;
        return fn_(std::forward<A>(args)...);
    }

    bool sameAs(const Function& other) const {
        return key_ && other.key_ && (key_ == other.key_ || key_->equals(*other.key_));
    }

    // The object this function is bound to, or null.
    const void* boundObject() const { return token_ ? token_->object : nullptr; }

    // Drops the strong hold, keeping the identity; used where holding would make an object own itself.
    Function weakened() const {
        Function f = *this;
        f.strong_.reset();
        return f;
    }

  private:
    std::function<R(A...)> fn_;
    std::shared_ptr<const CallableKey> key_;
    std::shared_ptr<const void> strong_;
    std::shared_ptr<ObjectToken> token_;
};

using Callback = Function<void()>;

template <class T, class C, class M, class... B>
Callback callback(T* object, M C::*method, B... bound) {
    return Callback::bind(object, method, std::move(bound)...);
}

}  // namespace platform
