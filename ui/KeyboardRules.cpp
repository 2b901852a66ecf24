#include "KeyboardRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr const char *tabOrderProperty = "tabOrder";

// Edit boxes and the like take typed characters; buttons, group boxes and the
// dial do not.
bool takesTypedCharacters(const QWidget *widget) {
    return widget->testAttribute(Qt::WA_InputMethodEnabled);
}

bool isLetterKey(int key) {
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

} // namespace

KeyboardRules::KeyboardRules(QWidget *window)
    : QObject(window)
    , window_(window) {
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->property(tabOrderProperty).isValid())
            directChildrenInTabOrder_.append(child);
    }
    std::stable_sort(directChildrenInTabOrder_.begin(), directChildrenInTabOrder_.end(),
                     [](const QWidget *a, const QWidget *b) {
                         return a->property(tabOrderProperty).toInt() <
                                b->property(tabOrderProperty).toInt();
                     });
    buttons_ = window->findChildren<QAbstractButton *>();
    for (QWidget *control : window->findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool KeyboardRules::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::Shortcut:
        // Qt's own accelerator would move the focus to the button first.
        if (auto *button = qobject_cast<QAbstractButton *>(watched)) {
            button->animateClick();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // A key that the focused control passes on reaches its parents too:
        // act only where the key first arrives.
        if (watched == QApplication::focusWidget())
            return handleKeyPress(static_cast<QWidget *>(watched),
                                  *static_cast<QKeyEvent *>(event));
        break;
    case QEvent::FocusIn:
        handleFocusIn(static_cast<QWidget *>(watched), *static_cast<QFocusEvent *>(event));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardRules::handleKeyPress(QWidget *focused, const QKeyEvent &key) {
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool plain = modifiers == Qt::NoModifier;
    const bool typing = takesTypedCharacters(focused);

    if (isLetterKey(key.key()) && !typing && (plain || modifiers == Qt::ShiftModifier))
        return clickAccelerator(key.key());

    if (!plain || typing)
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *button = qobject_cast<QAbstractButton *>(focused)) {
            button->click();
            return true;
        }
        return false;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return moveAmongDirectChildren(focused, false);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return moveAmongDirectChildren(focused, true);
    default:
        return false;
    }
}

bool KeyboardRules::clickAccelerator(int key) {
    const QKeySequence accelerator(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    for (QAbstractButton *button : std::as_const(buttons_)) {
        if (button->shortcut() == accelerator && button->isEnabled() && button->isVisible()) {
            button->animateClick();
            return true;
        }
    }
    return false;
}

bool KeyboardRules::moveAmongDirectChildren(QWidget *focused, bool forward) {
    const qsizetype count = directChildrenInTabOrder_.size();
    const qsizetype current = directChildrenInTabOrder_.indexOf(focused);
    if (current < 0)
        return false;
    for (qsizetype step = 1; step < count; ++step) {
        const qsizetype next = (current + (forward ? step : count - step)) % count;
        QWidget *candidate = directChildrenInTabOrder_.at(next);
        if (candidate->isEnabled() && candidate->isVisible()) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void KeyboardRules::handleFocusIn(QWidget *target, const QFocusEvent &focus) {
    if (auto *edit = qobject_cast<QLineEdit *>(target)) {
        const bool leftPress = focus.reason() == Qt::MouseFocusReason &&
                               QApplication::mouseButtons().testFlag(Qt::LeftButton);
        if (lastFocused_ != edit && !leftPress)
            edit->selectAll();
    }
    lastFocused_ = target;
}
