#include "ui/accessibility/ResultLabelAccessible.h"

#include <QLabel>

ResultLabelAccessible::ResultLabelAccessible(QLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString ResultLabelAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return static_cast<const QLabel *>(widget())->text();
    return QAccessibleWidget::text(kind);
}
