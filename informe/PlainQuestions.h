#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace quarnel::informe {

// A question in a message box titled "Quarnel Informe" with Spanish buttons,
// its texts shown as typed (never as rich text); gives the button chosen.
int askPlain(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &detail,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault);

// A message with one button, Aceptar.
void tellPlain(QWidget *parent, QMessageBox::Icon icon, const QString &text,
               const QString &detail = {});

} // namespace quarnel::informe
