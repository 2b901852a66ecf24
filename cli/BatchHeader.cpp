/*
 * Decides whether a first row is a header and, if so, builds the column layout for the rows that
 * follow. Names are compared in the reduced form that plainName makes, and a table maps that form
 * to one of the four inputs. headerColumns asks inputOfHeaderName about the fields in turn and
 * gives no layout unless all four inputs were found exactly once.
 */
#include "cli/BatchHeader.h"

#include <algorithm>

namespace quarnel::cli {
namespace {

// Lower case ASCII without blanks, "_" or "-".
std::string plainName(std::string_view name) {
    std::string plain;
    for (const char c : name) {
        if (c == ' ' || c == '\t' || c == '_' || c == '-') {
            continue;
        }
        plain.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return plain;
}

struct HeaderName {
    std::string_view plain;
    std::size_t input;
};

// The names here must already be in the form plainName gives, or no header would match them; input
// is the index into BatchColumns::inputs.
constexpr std::array<HeaderName, 10> headerNames = {{
    {"distance", 0},
    {"distancia", 0},
    {"friction", 1},
    {"rozamiento", 1},
    {"weight1", 2},
    {"peso1", 2},
    {"masa1", 2},
    {"weight2", 3},
    {"peso2", 3},
    {"masa2", 3},
}};

} // namespace

std::optional<std::size_t> inputOfHeaderName(std::string_view name) {
    const std::string plain = plainName(name);
    for (const HeaderName &known : headerNames) {
        if (plain == known.plain) {
            return known.input;
        }
    }
    return std::nullopt;
}

std::optional<BatchColumns> headerColumns(std::span<const std::string> fields,
                                          std::span<const std::string_view> droppedNames) {
    BatchColumns columns;
    columns.fieldCount = fields.size();
    columns.echoed.clear();
    columns.names.clear();
    columns.fromHeader = true;
    std::array<bool, 4> found{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (const auto input = inputOfHeaderName(fields[i])) {
            if (found[*input]) {
                return std::nullopt;
            }
            found[*input] = true;
            columns.inputs[*input] = i;
        } else {
            // Reached only by a field that names no input, so a dropped name cannot hide an input.
            const std::string plain = plainName(fields[i]);
            if (std::any_of(
                    droppedNames.begin(), droppedNames.end(),
                    [&](std::string_view dropped) { return plain == plainName(dropped); })) {
                continue;
            }
        }
        // i is the place in the row as read, dropped fields counted, so it still fits the later
        // rows after a drop.
        columns.echoed.push_back(i);
        columns.names.push_back(fields[i]);
    }
    if (std::find(found.begin(), found.end(), false) != found.end()) {
        return std::nullopt;
    }
    return columns;
}

} // namespace quarnel::cli
