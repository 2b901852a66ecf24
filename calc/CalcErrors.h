#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace quarnel {

// An error of the computation: a class name and a message, shown to the user
// as they stand. Raised by the number conversion and the arithmetic.
class CalcError : public std::exception {
public:
    // The message is held once and shared, so that copying the error cannot
    // throw, however long the quoted text.
    explicit CalcError(std::string message)
        : message_(std::make_shared<const std::string>(std::move(message))) {}
    virtual std::string_view className() const noexcept = 0;

    const char *what() const noexcept override { return message_->c_str(); }

    // The whole message; what() ends at the first NUL character a quoted text
    // may hold.
    std::string_view message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_;
};

// A text that is not a number, or one beyond the extended range.
class EConvertError final : public CalcError {
public:
    explicit EConvertError(std::string_view text);
    std::string_view className() const noexcept override { return "EConvertError"; }
};

class EOverflow final : public CalcError {
public:
    EOverflow();
    std::string_view className() const noexcept override { return "EOverflow"; }
};

class EZeroDivide final : public CalcError {
public:
    EZeroDivide();
    std::string_view className() const noexcept override { return "EZeroDivide"; }
};

class EInvalidOp final : public CalcError {
public:
    EInvalidOp();
    std::string_view className() const noexcept override { return "EInvalidOp"; }
};

} // namespace quarnel
