/*
 * Builds runtime-style error objects and turns any caught exception into a log-ready string.
 */
#include "platform/core/Error.h"

namespace platform {

Error::Error(const std::string& message, int errorID) : std::runtime_error(message), errorID_(errorID) {}

std::string Error::toString() const {
    std::string text = name();
    // An empty message gives just the name, for example "RangeError".
    if (!message().empty()) text += ": " + message();
    return text;
}

NullReferenceError::NullReferenceError(const std::string& what)
    : TypeError("Error #1009: Cannot access a property or method of a null object reference." +
                    (what.empty() ? std::string() : " (" + what + ")"),
                1009) {}

std::string errorMessage(const std::exception& e) {
    // Platform errors get their name prefixed; any other exception gives its what() text.
    if (auto* err = dynamic_cast<const Error*>(&e)) return err->toString();
    return e.what();
}

}  // namespace platform
