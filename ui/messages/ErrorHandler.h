#pragma once

#include <exception>

class QWidget;

namespace quarnel {

// The application's one error handler: shows the error's message, with its
// final full stop, in an error box owned by the main form (caption: the
// application title; the critical icon; one "OK" button). The form takes no
// input while the box is open and has the focus back afterwards. A very long
// message is shortened in the box only (see fitForMessageBox).
void showApplicationError(QWidget *mainForm, const std::exception &error);

} // namespace quarnel
