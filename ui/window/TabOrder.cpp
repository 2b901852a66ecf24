#include "ui/window/TabOrder.h"

#include <QWidget>

#include <algorithm>

namespace quarnel {
namespace {

constexpr const char *tabOrderProperty = "tabOrder";

void appendInTabOrder(const QWidget *container, QList<QWidget *> &traversal) {
    for (QWidget *child : childrenInTabOrder(container)) {
        traversal.append(child);
        appendInTabOrder(child, traversal);
    }
}

} // namespace

QList<QWidget *> childrenInTabOrder(const QWidget *container) {
    QList<QWidget *> children;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->property(tabOrderProperty).isValid())
            children.append(child);
    }
    std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
        return a->property(tabOrderProperty).toInt() < b->property(tabOrderProperty).toInt();
    });
    return children;
}

QList<QWidget *> tabTraversal(const QWidget *window) {
    QList<QWidget *> traversal;
    appendInTabOrder(window, traversal);
    return traversal;
}

void applyTabOrder(const QWidget *window) {
    QWidget *previous = nullptr;
    for (QWidget *control : tabTraversal(window)) {
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

bool isTabStop(const QWidget *control) {
    return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisible();
}

} // namespace quarnel
