#pragma once

#include <QString>

namespace quarnel {

// The application title taken from the executable's file name: without its
// folder, cut at the first ".", every character after the first in lower case
// while the first keeps its case ("C:\\Apps\\QUARNEL.EXE" and "/usr/bin/Quarnel"
// both give "Quarnel", "quarnel.v2.exe" gives "quarnel").
QString applicationTitle(const QString &executablePath);

} // namespace quarnel
