#include "ui/accessibility/Accessibility.h"

#include "dial/SpeedDial.h"
#include "ui/accessibility/ResultLabelAccessible.h"
#include "ui/accessibility/SpeedDialAccessible.h"

#include <QAccessible>
#include <QLabel>

namespace quarnel {
namespace {

QAccessibleInterface *formControlInterface(const QString &className, QObject *object) {
    if (className == QLatin1String("SpeedDial")) {
        if (auto *dial = qobject_cast<SpeedDial *>(object))
            return new SpeedDialAccessible(dial);
    }
    if (className == QLatin1String("QLabel")) {
        auto *label = qobject_cast<QLabel *>(object);
        if (label && label->property("resultLabel").toBool())
            return new ResultLabelAccessible(label);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(formControlInterface);
}

void announceDialValues(SpeedDial *dial) {
    QObject::connect(dial, &SpeedDial::cameToRest, dial, [dial](double value) {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(dial, value);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace quarnel
