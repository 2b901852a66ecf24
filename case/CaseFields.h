#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quarnel::casefile {

// The texts that identify the case on a report page, each optional, in the
// order the page and the reproducing command give them.
enum class CaseField { caseNumber, author, vehicles, place, date, frictionSource, notes };

inline constexpr std::array<std::string_view, 7> caseFieldOptions = {
    "--case", "--author", "--vehicles", "--place", "--date", "--friction-source", "--notes"};

using CaseFields = std::array<std::optional<std::string_view>, caseFieldOptions.size()>;

inline std::optional<std::string_view> caseField(const CaseFields &fields, CaseField field) {
    return fields[static_cast<std::size_t>(field)];
}

} // namespace quarnel::casefile
