#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quarnel {

// An error of the computation: a class name and a message, shown to the user
// as they stand. Raised by the number conversion and the arithmetic.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    virtual std::string_view className() const noexcept = 0;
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
