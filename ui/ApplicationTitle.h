#pragma once

#include <QString>

namespace quarnel {

// The application title taken from the executable's file name: without its
// folder, cut at the first ".", every character after the first in lower case
// ("C:\\Apps\\QUARNEL.EXE" and "/usr/bin/quarnel" both give "Quarnel").
QString applicationTitle(const QString &executablePath);

} // namespace quarnel
