#include "calc/CalcErrors.h"

namespace quarnel {
namespace {

std::string invalidNumberMessage(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message.append("'").append(text).append("' is not a valid floating point value");
    return message;
}

} // namespace

EConvertError::EConvertError(std::string_view text)
    : CalcError(invalidNumberMessage(text)) {}

EOverflow::EOverflow()
    : CalcError("Floating point overflow") {}

EZeroDivide::EZeroDivide()
    : CalcError("Floating point division by zero") {}

EInvalidOp::EInvalidOp()
    : CalcError("Invalid floating point operation") {}

} // namespace quarnel
