#pragma once

#include <QString>

namespace quarnel::informe {

// The names by which the form's model and its window agree on a field.
inline QString inputFieldKey(int input, int field) {
    return QStringLiteral("input.%1.%2").arg(input).arg(field);
}
inline QString skidFieldKey(int row, int column) {
    return QStringLiteral("skid.%1.%2").arg(row).arg(column);
}
inline const QString skidsTableKey = QStringLiteral("skids");
inline const QString limitKey = QStringLiteral("limit");
inline const QString coverageKey = QStringLiteral("coverage");
inline const QString commonWeightErrorKey = QStringLiteral("commonWeightError");
inline const QString seedKey = QStringLiteral("seed");
inline const QString trialsKey = QStringLiteral("trials");

// The friction is the one input that may be known by test skids.
inline constexpr int frictionInput = 1;

} // namespace quarnel::informe
