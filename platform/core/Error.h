#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The runtime's error objects: a name ("TypeError") and a message. Game code catches them and
// writes `message()` or `toString()` to the console; nothing relies on undefined behaviour to fail.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message, int errorID = 0);

    virtual std::string name() const { return "Error"; }
    std::string message() const { return what(); }
    int errorID() const { return errorID_; }
    // "TypeError: Error #1009: ..." as the runtime prints an uncaught error.
    std::string toString() const;
    // The runtime's stack trace text; we keep no stack, so it is the error line itself.
    std::string getStackTrace() const { return toString(); }

  private:
    int errorID_;
};

class TypeError : public Error {
  public:
    using Error::Error;
    std::string name() const override { return "TypeError"; }
};

// Dereferencing none: the runtime reports it as a TypeError with its own number.
class NullReferenceError : public TypeError {
  public:
    explicit NullReferenceError(const std::string& what = "");
};

class RangeError : public Error {
  public:
    using Error::Error;
    std::string name() const override { return "RangeError"; }
};

class ArgumentError : public Error {
  public:
    using Error::Error;
    std::string name() const override { return "ArgumentError"; }
};

class IOError : public Error {
  public:
    using Error::Error;
    std::string name() const override { return "IOError"; }
};

// Text form of any caught exception, for log lines that append "the error's message".
std::string errorMessage(const std::exception& e);

}  // namespace platform
