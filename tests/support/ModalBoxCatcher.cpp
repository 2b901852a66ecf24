#include "ModalBoxCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

ShownBox note(QMessageBox *box) {
    ShownBox shown;
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.informativeText = box->informativeText();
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

} // namespace

ModalBoxCatcher::ModalBoxCatcher(std::function<void(QMessageBox *)> close)
    : close_(std::move(close)) {
    qApp->installEventFilter(this);
}

ModalBoxCatcher::~ModalBoxCatcher() {
    qApp->removeEventFilter(this);
}

void ModalBoxCatcher::clickEscapeButton(QMessageBox *box) {
    box->escapeButton()->click();
}

// A box shown by the program itself (not restored by the window system):
// closing it right here would come before its event loop starts, so the
// closing is queued to the loop that the box runs.
bool ModalBoxCatcher::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            QMetaObject::invokeMethod(
                this,
                [this, guarded = QPointer<QMessageBox>(box)] {
                    if (guarded && guarded->isVisible())
                        noteAndClose(guarded);
                },
                Qt::QueuedConnection);
        }
    }
    return false;
}

void ModalBoxCatcher::noteAndClose(QMessageBox *box) {
    boxes.append(note(box));
    close_(box);
}
