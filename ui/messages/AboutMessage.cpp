#include "ui/messages/AboutMessage.h"

#include "ui/messages/MessageBoxText.h"
#include "ui/messages/PlainMessageBox.h"

#include <QStringList>

namespace quarnel {
namespace {

QString buildAboutMessage() {
    const QStringList lines{
        QString(41, u' ') + QStringLiteral("Quarnel v2.0"),
        QString(),
        QStringLiteral("Programa que permite calcular la velocidad aproximada a la cual"),
        QStringLiteral("se desplazaba un vehículo, considerando la energía frenante en"),
        QStringLiteral("relación con la fuerza viva."),
        QString(),
        QStringLiteral("Quarnel v2.0"),
        QStringLiteral("Calculadora para la reconstrucción de accidentes de tránsito"),
        QStringLiteral("Cálculo de la velocidad de impacto por la energía frenante"),
        QStringLiteral("Código y pruebas en el repositorio del proyecto"),
        QString(),
        QStringLiteral("Versión para países donde el signo decimal sea igual al punto \".\" "),
        QString(38, u' ') + QStringLiteral("Ejemplo: 9.81"),
    };
    QString message;
    for (const QString &line : lines)
        message += line + u'\r';
    return message;
}

} // namespace

const QString &aboutMessage() {
    static const QString message = buildAboutMessage();
    return message;
}

void showAboutMessage(QWidget *owner) {
    showPlainMessageBox(owner, QMessageBox::NoIcon, linesFromCarriageReturns(aboutMessage()),
                        BoxPlacement::ScreenCentred);
}

} // namespace quarnel
