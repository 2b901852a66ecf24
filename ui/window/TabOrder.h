#pragma once

#include <QList>

class QWidget;

// The window's one tab order: each control's place among its siblings is its
// dynamic property "tabOrder" (tab stop or not). Both the Tab keys and the
// arrow keys follow it.
namespace quarnel {

// The direct children of the container that have a place in its tab order,
// in that order.
QList<QWidget *> childrenInTabOrder(const QWidget *container);

// Every control of the window in tab order, each container followed by its own
// children: the order in which Tab visits them.
QList<QWidget *> tabTraversal(const QWidget *window);

// Makes Qt's own focus chain of the tab stops follow tabTraversal(), so that
// Qt chooses the first focus and the focus after a control is hidden in the
// same order.
void applyTabOrder(const QWidget *window);

// Whether Tab and Shift+Tab stop at the control.
bool isTabStop(const QWidget *control);

} // namespace quarnel
