#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QFocusEvent;
class QKeyEvent;

// The keyboard rules of a dialog-like window, for the window's controls:
// - an accelerator, the letter after "&" in a button's caption in either case
//   (with Alt anywhere; bare while the focused control takes no typed
//   characters), clicks its button at once without moving the focus, so that
//   keys typed next land where the command leaves the focus;
// - Alt with any other letter or character does nothing;
// - Enter clicks the focused button;
// - Tab and Shift+Tab move the focus among the tab stops in the window's tab
//   order (TabOrder.h), wrapping, from wherever the focus is;
// - the arrow keys move the focus among the window's direct children in the
//   same order, wrapping, tab stop or not, while the focused control does not
//   take typed characters;
// - an edit box selects its whole text when the focus enters it from another
//   control, unless a left-button press inside it brought the focus.
class KeyboardRules : public QObject {
    Q_OBJECT

public:
    // Watches every control of the window; owned by the window.
    explicit KeyboardRules(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKeyPress(QWidget *focused, const QKeyEvent &key);
    void handleFocusIn(QWidget *target, const QFocusEvent &focus);
    QAbstractButton *acceleratorButton(int key) const;
    bool moveAmong(const QList<QWidget *> &order, QWidget *focused, bool forward,
                   bool tabStopsOnly);

    QList<QWidget *> tabTraversal_;
    QList<QWidget *> directChildrenInTabOrder_;
    QList<QAbstractButton *> buttons_;
    QPointer<QWidget> lastFocused_;
};
