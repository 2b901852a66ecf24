#pragma once

// Notes what each message box showed as it opens and then closes it, so that a
// test can run a command that shows a modal box and read the box afterwards.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QScreen>
#include <QTimer>

#include <functional>

struct ShownBox {
    QString title;
    QString text;      // the box's text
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
    explicit ModalBoxCatcher(std::function<void(QMessageBox *)> close = clickEscapeButton)
        : close_(std::move(close)) {
        connect(&timer_, &QTimer::timeout, this, &ModalBoxCatcher::poll);
        timer_.start(5);
    }

    QList<ShownBox> boxes;

    static void clickEscapeButton(QMessageBox *box) { box->escapeButton()->click(); }

private:
    void poll() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (busy_ || !box || !box->isVisible())
            return;
        busy_ = true;
        boxes.append(note(box));
        close_(box);
        busy_ = false;
    }

    static ShownBox note(QMessageBox *box) {
        ShownBox shown;
        shown.title = box->windowTitle();
        shown.text = box->text();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            shown.labelText = label->text();
            shown.labelFormat = label->textFormat();
            shown.label = label->grab().toImage();
            shown.labelFont = label->font();
        }
        shown.icon = box->icon();
        for (const QAbstractButton *button : box->buttons())
            shown.buttons << button->text();
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        shown.okIsDefaultAndEscape = ok && box->defaultButton() == ok && box->escapeButton() == ok;
        shown.owner = box->parentWidget();
        shown.modal = box->isModal();
        shown.frame = box->frameGeometry();
        if (ok)
            shown.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        if (const QScreen *screen = box->screen())
            shown.screen = screen->availableGeometry();
        return shown;
    }

    std::function<void(QMessageBox *)> close_;
    QTimer timer_;
    bool busy_ = false;
};
