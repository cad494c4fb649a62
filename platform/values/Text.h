#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/values/Value.h"

namespace platform {

namespace detail {

template <class T>
concept HasToString = requires(const T& t) {
    { t.toString() } -> std::convertible_to<std::string>;
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
void appendText(std::string& out, const T& v) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        out += "null";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(v);
    } else if constexpr (IsSharedPtr<T>::value) {
        // A shared object: its own text form, or "null" when there is none.
        out += v ? v->toString() : std::string("null");
    } else if constexpr (std::is_pointer_v<T> && HasToString<std::remove_cv_t<std::remove_pointer_t<T>>>) {
        out += v ? v->toString() : std::string("null");
    } else if constexpr (HasToString<T>) {
        out += v.toString();
    } else {
        out += Value(v).toString();
    }
}

}  // namespace detail

// The runtime's "a" + b + c: every value in its text form ("3", "true", "null", "1.5"), joined with
// nothing between. Log lines are built with it.
template <class... Args>
std::string cat(const Args&... args) {
    std::string out;
    (detail::appendText(out, args), ...);
    return out;
}

}  // namespace platform
