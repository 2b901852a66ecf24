/*
 * Shows message boxes with Spanish button labels over Qt's standard buttons. tellPlain is askPlain
 * with Aceptar alone and its answer dropped.
 */
#include "informe/PlainQuestions.h"

#include <QAbstractButton>

namespace quarnel::informe {

int askPlain(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &detail,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault) {
    QMessageBox box(icon, QStringLiteral("Quarnel Informe"), text, buttons, parent);
    // Without this Qt would guess the format, and a text holding tags could be drawn as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    box.setDefaultButton(byDefault);
    const std::pair<QMessageBox::StandardButton, const char16_t *> spanish[] = {
        {QMessageBox::Save, u"&Guardar"},   {QMessageBox::Discard, u"&No guardar"},
        {QMessageBox::Cancel, u"Cancelar"}, {QMessageBox::Ok, u"Aceptar"},
        {QMessageBox::Yes, u"&Sí"},         {QMessageBox::No, u"&No"}};
    // button() gives null for a button this box lacks, so one table serves every set of buttons. A
    // button asked for but not listed here keeps Qt's own label.
    for (const auto &[button, shown] : spanish) {
        if (QAbstractButton *found = box.button(button)) {
            found->setText(QString::fromUtf16(shown));
        }
    }
    return box.exec();
}

void tellPlain(QWidget *parent, QMessageBox::Icon icon, const QString &text,
               const QString &detail) {
    askPlain(parent, icon, text, detail, QMessageBox::Ok, QMessageBox::Ok);
}

} // namespace quarnel::informe
