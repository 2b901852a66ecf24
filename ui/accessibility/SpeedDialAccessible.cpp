#include "ui/accessibility/SpeedDialAccessible.h"

#include "dial/SpeedDial.h"

SpeedDialAccessible::SpeedDialAccessible(SpeedDial *dial)
    : QAccessibleWidget(dial, QAccessible::Dial) {}

const SpeedDial *SpeedDialAccessible::dial() const {
    return static_cast<const SpeedDial *>(widget());
}

void *SpeedDialAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SpeedDialAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return dial()->readoutText() + QStringLiteral(" km/h");
    return QAccessibleWidget::text(kind);
}

QAccessible::State SpeedDialAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

QVariant SpeedDialAccessible::currentValue() const {
    return dial()->value();
}

void SpeedDialAccessible::setCurrentValue(const QVariant &) {}

QVariant SpeedDialAccessible::maximumValue() const {
    return dial()->MaximumValue();
}

QVariant SpeedDialAccessible::minimumValue() const {
    return dial()->MinimumValue();
}

QVariant SpeedDialAccessible::minimumStepSize() const {
    return 0.01;
}
