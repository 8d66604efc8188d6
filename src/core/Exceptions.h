#pragma once

#include <exception>
#include <string>
#include <utility>

// The program's failures. Every one of them is an Exception; the application's
// message loop shows the message of any Exception that escapes an event handler.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    // The whole message, also when the text it quotes holds a NUL character.
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is no whole number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A remainder taken by zero.
class EDivByZero : public Exception {
public:
    EDivByZero() : Exception("Division by zero") {}
};

// A value that the number type cannot hold.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};
