#pragma once

#include <QString>
#include <QStringView>

// The text of the digital readout: a pattern such as "000.00" gives the
// least number of integer digits (the "0"s before the ".") and the exact
// number of decimals (the "0"s after it). The value is rounded half away from
// zero on its exact decimal expansion; the separator replaces the ".".
// Examples with "000.00": 44.46 -> "044.46", 7.5 -> "007.50", -3 -> "-003.00".
QString formatReadout(double value, QStringView pattern, QStringView separator);
