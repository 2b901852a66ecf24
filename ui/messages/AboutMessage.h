#pragma once

#include <QString>

class QWidget;

namespace quarnel {

// The About message: thirteen lines, each ended by a carriage return (no line
// feed), the last one included.
const QString &aboutMessage();

// Shows the About message in a modal box centred on the screen, one line per
// carriage return with the leading blanks kept, no icon, one "OK" button; the
// focus returns where it was.
void showAboutMessage(QWidget *owner);

} // namespace quarnel
