// The whole computation on four texts and a separator split out of the input:
// a result whose texts match its values, or one of the four errors; the
// caller's fault flags are left as they were.
#include "FuzzSeparator.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "calc/SpeedComputation.h"

#include <array>
#include <cfenv>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace quarnel;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

constexpr int faultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const DecimalSeparator separator = fuzz::separatorFromByte(data[0]);
    std::string_view rest(reinterpret_cast<const char *>(data + 1), size - 1);
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto end = i + 1 < fields.size() ? rest.find('\n') : std::string_view::npos;
        fields[i] = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }

    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        const SpeedResult result =
            computeSpeed({fields[0], fields[1], fields[2], fields[3]}, separator);
        require(separator == DecimalSeparator{});
        require(result.metersPerSecond >= 0 && result.kilometersPerHour >= 0);
        require(result.metersPerSecondText ==
                numberToText(result.metersPerSecond, separator) + " m/s");
        require(result.kilometersPerHourText ==
                numberToText(result.kilometersPerHour, separator) + " km/h");
    } catch (const EConvertError &error) {
        require(separator == DecimalSeparator{} ||
                error.message() == "'9.81' is not a valid floating point value");
    } catch (const CalcError &error) {
        const std::string_view name = error.className();
        require(name == "EOverflow" || name == "EZeroDivide" || name == "EInvalidOp");
        require(separator == DecimalSeparator{});
    }
    require(std::fetestexcept(faultFlags) == 0);
    return 0;
}
