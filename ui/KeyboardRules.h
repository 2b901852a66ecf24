#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QFocusEvent;
class QKeyEvent;

// The keyboard rules of a dialog-like window, for the window's controls:
// - an accelerator (Alt+letter anywhere; the bare letter while the focused
//   control takes no typed characters) clicks its button without moving the
//   focus;
// - Enter clicks the focused button;
// - the arrow keys move the focus among the window's direct children in their
//   tab order (the dynamic property "tabOrder"), wrapping, tab stop or not,
//   while the focused control does not take typed characters;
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
    bool clickAccelerator(int key);
    bool moveAmongDirectChildren(QWidget *focused, bool forward);

    QWidget *window_;
    QList<QWidget *> directChildrenInTabOrder_;
    QList<QAbstractButton *> buttons_;
    QPointer<QWidget> lastFocused_;
};
