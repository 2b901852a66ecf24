#pragma once

// Notes what each message box showed as it opens and then closes it, so that a
// test can run a command that shows a modal box and read the box afterwards.
// It reacts to the box being shown (an application-wide event filter); the
// noting and closing wait until the box's own event loop runs.

#include <QMessageBox>
#include <QObject>

#include <functional>

struct ShownBox {
    QString title;
    QString text; // the box's text
    QString informativeText;
    QString labelText; // what its label shows
    Qt::TextFormat labelFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefaultAndEscape = false;
    QWidget *owner = nullptr;
    bool modal = false;
    QRect frame;    // global
    QRect okButton; // global
    QRect screen;   // available geometry of the box's screen
    QImage label;   // the label as drawn
    QFont labelFont;
};

class ModalBoxCatcher : public QObject {
public:
    // Closes each box with close(box) after noting it; by default by its
    // escape button.
    explicit ModalBoxCatcher(std::function<void(QMessageBox *)> close = clickEscapeButton);
    ~ModalBoxCatcher() override;

    QList<ShownBox> boxes;

    static void clickEscapeButton(QMessageBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteAndClose(QMessageBox *box);

    std::function<void(QMessageBox *)> close_;
};
