#pragma once

#include <QMessageBox>
#include <QString>

namespace quarnel {

enum class BoxPlacement {
    OverOwner,     // centred over the owner window
    ScreenCentred, // centred on the owner's screen
};

// Shows a modal message box owned by the given window and returns when it is
// closed: the application title as caption, the given icon, one "OK" button
// that is both the default and the escape button (Enter, Esc and the close box
// close the box), and the text shown as plain text, never as rich text. While
// the box is open the owner takes no input; afterwards the owner is active
// again and the focus is back in the control that had it.
void showPlainMessageBox(QWidget *owner, QMessageBox::Icon icon, const QString &text,
                         BoxPlacement placement);

} // namespace quarnel
