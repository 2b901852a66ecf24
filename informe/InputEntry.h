#pragma once

#include "calc/DecimalSeparator.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::informe {

// How an input is known. The weights and the distance have no test skids.
enum class InputKind { exact, interval, normal, triangular, student, skids };

// One test skid: its friction coefficient, or the speed at its start (km/h)
// and the distance it stopped in (m).
struct SkidRow {
    QString first;  // friction, or speed
    QString second; // distance (stops only)
    bool operator==(const SkidRow &) const = default;
};

enum class SkidsForm { frictions, stops };

// One of the four inputs as the form holds it: its kind and the numbers typed,
// each with the user's decimal mark.
struct InputEntry {
    InputKind kind = InputKind::exact;
    // exact: value. interval: low, high. normal: mean, sd. triangular: low,
    // mode, high. student: mean, s, N.
    std::array<QString, 3> fields;
    SkidsForm skidsForm = SkidsForm::frictions;
    std::vector<SkidRow> skids;

    bool operator==(const InputEntry &) const = default;
};

// How many numbers a kind takes in `fields`.
int fieldCount(InputKind kind);

// The Spanish name of a kind and of each of its numbers, as the form shows them.
QString kindName(InputKind kind);
QString fieldName(InputKind kind, int field);

// The entry as the text of quarnel-calc's input (12, 9.5..10.5,
// normal:M:SD, triangular:LOW:MODE:HIGH, student:M:S:N, skids:V1,V2 or
// skids:SPEED/DISTANCE,…), with the numbers as typed.
std::string caseTextOf(const InputEntry &entry, DecimalSeparator mark);

// The entry of an input text written with the mark `from`, its numbers
// rewritten with the mark `to`. A text of no known form becomes an exact
// entry holding it whole, so that nothing typed is lost and the form marks it.
InputEntry entryOfCaseText(std::string_view text, DecimalSeparator from, DecimalSeparator to);

// A number text written with the mark `from` rewritten with `to`: the mark is
// the one character a number text can hold in its place, so the digits and the
// value stay the same. Texts without it are given back unchanged.
QString withMark(const QString &text, DecimalSeparator from, DecimalSeparator to);

} // namespace quarnel::informe
