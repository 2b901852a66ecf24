#include "ui/window/KeyboardRules.h"

#include "ui/window/TabOrder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace {

// Edit boxes and the like take typed characters; buttons, group boxes and the
// dial do not.
bool takesTypedCharacters(const QWidget *widget) {
    return widget->testAttribute(Qt::WA_InputMethodEnabled);
}

bool isLetterKey(int key) {
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

Qt::KeyboardModifiers relevantModifiers(const QKeyEvent &key) {
    return key.modifiers() &
           (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Alt without Ctrl: Ctrl+Alt is how Windows reports AltGr, which types
// characters.
bool isAltChord(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::AltModifier) &&
           !(modifiers & (Qt::ControlModifier | Qt::MetaModifier));
}

// A key that would type a character without Alt: a letter, or anything with
// printable text. Alt+Tab, Alt+F4 and the like are not.
bool isCharacterKey(const QKeyEvent &key) {
    return isLetterKey(key.key()) || (!key.text().isEmpty() && key.text().front().isPrint());
}

// The letter key of a caption's accelerator ("&Limpiar" gives L), or 0.
int acceleratorKey(const QString &caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : int(mnemonic[0].key());
}

} // namespace

KeyboardRules::KeyboardRules(QWidget *window)
    : QObject(window)
    , tabTraversal_(quarnel::tabTraversal(window))
    , directChildrenInTabOrder_(quarnel::childrenInTabOrder(window))
    , buttons_(window->findChildren<QAbstractButton *>()) {
    quarnel::applyTabOrder(window);
    // The accelerators are handled here, as keys, not by Qt's shortcut map:
    // its click would come later, after the keys typed next.
    for (QAbstractButton *button : std::as_const(buttons_))
        button->setShortcut(QKeySequence());
    for (QWidget *control : window->findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool KeyboardRules::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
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
    const Qt::KeyboardModifiers modifiers = relevantModifiers(key);
    const bool plain = modifiers == Qt::NoModifier;
    const bool typing = takesTypedCharacters(focused);

    const bool altChord = isAltChord(modifiers) && isCharacterKey(key);
    const bool bareLetter =
        !typing && isLetterKey(key.key()) && (plain || modifiers == Qt::ShiftModifier);
    if (altChord || bareLetter) {
        if (QAbstractButton *button = acceleratorButton(key.key()))
            button->click();
        // Alt with a key that is no accelerator does nothing either.
        return true;
    }

    // With Ctrl or Alt held, Tab does not move the focus.
    const bool tabKey = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (tabKey && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        const bool forward = key.key() == Qt::Key_Tab && plain;
        return moveAmong(tabTraversal_, focused, forward, true);
    }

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
        return moveAmong(directChildrenInTabOrder_, focused, false, false);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return moveAmong(directChildrenInTabOrder_, focused, true, false);
    default:
        return false;
    }
}

QAbstractButton *KeyboardRules::acceleratorButton(int key) const {
    for (QAbstractButton *button : buttons_) {
        if (acceleratorKey(button->text()) == key && button->isEnabled() && button->isVisible())
            return button;
    }
    return nullptr;
}

// Moves the focus to the next (or previous) control of the order after the
// focused one, wrapping, that is enabled and visible and, for Tab, a tab stop.
bool KeyboardRules::moveAmong(const QList<QWidget *> &order, QWidget *focused, bool forward,
                              bool tabStopsOnly) {
    const qsizetype count = order.size();
    const qsizetype current = order.indexOf(focused);
    if (current < 0)
        return false;
    for (qsizetype step = 1; step < count; ++step) {
        const qsizetype next = (current + (forward ? step : count - step)) % count;
        QWidget *candidate = order.at(next);
        const bool eligible = tabStopsOnly ? quarnel::isTabStop(candidate)
                                           : candidate->isEnabled() && candidate->isVisible();
        if (eligible) {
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
