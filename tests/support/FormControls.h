#pragma once

// Finds the main form's controls by their object names.

#include "dial/SpeedDial.h"
#include "ui/form/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

inline QLineEdit *edit(const TForm1 &form, const char *name) {
    return form.findChild<QLineEdit *>(QLatin1String(name));
}

inline QLabel *label(const TForm1 &form, const char *name) {
    return form.findChild<QLabel *>(QLatin1String(name));
}

inline QPushButton *button(const TForm1 &form, const char *name) {
    return form.findChild<QPushButton *>(QLatin1String(name));
}

inline SpeedDial *dial(const TForm1 &form) {
    return form.findChild<SpeedDial *>(QStringLiteral("AdvSmoothGauge1"));
}

inline void typeInputs(const TForm1 &form, const QStringList &texts) {
    const char *names[] = {"Distancia", "CoeficienteFriccion", "Peso1", "Peso2"};
    for (int i = 0; i < 4; ++i)
        edit(form, names[i])->setText(texts.value(i));
}

inline QStringList inputs(const TForm1 &form) {
    QStringList texts;
    for (const char *name : {"Distancia", "CoeficienteFriccion", "Peso1", "Peso2"})
        texts << edit(form, name)->text();
    return texts;
}

// The object name of the control that has the keyboard focus, or "".
inline QString focusName() {
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}
