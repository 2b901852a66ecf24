#include "ui/messages/PlainMessageBox.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace quarnel {
namespace {

// QMessageBox sizes itself when it is shown and then centres itself over its
// owner; a screen-centred box then moves to the centre of the screen instead,
// and stays there when it settles its size.
class PlacedMessageBox : public QMessageBox {
public:
    PlacedMessageBox(QWidget *owner, BoxPlacement placement)
        : QMessageBox(owner)
        , placement_(placement) {}

protected:
    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event);
        centreOnScreen();
    }

    void resizeEvent(QResizeEvent *event) override {
        QMessageBox::resizeEvent(event);
        if (isVisible())
            centreOnScreen();
    }

private:
    void centreOnScreen() {
        if (placement_ != BoxPlacement::ScreenCentred)
            return;
        if (const QScreen *screen = this->screen())
            move(pos() + screen->availableGeometry().center() - frameGeometry().center());
    }

    BoxPlacement placement_;
};

} // namespace

void showPlainMessageBox(QWidget *owner, QMessageBox::Icon icon, const QString &text,
                         BoxPlacement placement) {
    const QPointer<QWidget> focused = owner ? owner->focusWidget() : nullptr;

    PlacedMessageBox box(owner, placement);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    // The button reads "OK" also where Qt's Spanish translation would say
    // "Aceptar".
    ok->setText(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (owner) {
        owner->activateWindow();
        if (focused)
            focused->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace quarnel
