#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace quarnel {

// An error of the computation: a class name and a message, shown to the user
// as they stand. Raised by the number conversion and the arithmetic.
class CalcError : public std::runtime_error {
public:
    explicit CalcError(std::string message)
        : std::runtime_error(message)
        , message_(std::move(message)) {}
    virtual std::string_view className() const noexcept = 0;

    // The whole message; what() ends at the first NUL character a quoted text
    // may hold.
    std::string_view message() const noexcept { return message_; }

private:
    std::string message_;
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
