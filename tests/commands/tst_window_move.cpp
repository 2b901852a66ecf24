// Dragging the title strip moves the window; no other control does. Offscreen
// the window system offers no move of its own, so this is the program's own
// move that follows the mouse.
#include "FormTestCase.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

class WindowMoveTest : public FormTestCase {
    Q_OBJECT

private slots:
    void drag_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<bool>("moves");
        QTest::newRow("Image1, left") << "Image1" << Qt::LeftButton << QPoint(350, 10) << true;
        QTest::newRow("Image1, right") << "Image1" << Qt::RightButton << QPoint(350, 10) << true;
        QTest::newRow("Label5, left") << "Label5" << Qt::LeftButton << QPoint(20, 6) << true;
        QTest::newRow("Label5, middle") << "Label5" << Qt::MiddleButton << QPoint(20, 6) << true;
        QTest::newRow("Cerrar, left") << "Cerrar" << Qt::LeftButton << QPoint(10, 8) << false;
        QTest::newRow("Shape1, left") << "Shape1" << Qt::LeftButton << QPoint(240, 250) << false;
        QTest::newRow("GroupBox1, left") << "GroupBox1" << Qt::LeftButton << QPoint(5, 5) << false;
        QTest::newRow("AdvSmoothGauge1, left")
            << "AdvSmoothGauge1" << Qt::LeftButton << QPoint(120, 120) << false;
    }
    void drag() {
        QFETCH(QString, control);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, pressAt);
        QFETCH(bool, moves);
#ifdef Q_OS_WIN
        // There the window system's own move loop follows the real mouse, which
        // synthetic events do not drive: the end-to-end test under wine drags
        // the strip.
        if (moves)
            QSKIP("the window system moves the window");
#endif
        auto *pressed = form->findChild<QWidget *>(control);
        QVERIFY(pressed);
        const QPoint start = form->pos();
        const QPoint globalPress = pressed->mapToGlobal(pressAt);
        const QPoint travel(-60, 45);

        QTest::mousePress(pressed, button, {}, pressAt);
        for (int step = 1; step <= 3; ++step)
            sendMove(pressed, globalPress + travel * step / 3, button);
        QCOMPARE(form->pos(), moves ? start + travel : start);

        // Released outside the control, so that no button is clicked.
        QTest::mouseRelease(pressed, button, {}, QPoint(-100, -100));
        sendMove(pressed, globalPress + 2 * travel, button);
        QCOMPARE(form->pos(), moves ? start + travel : start);
        QVERIFY(form->isVisible());
    }

private:
    // A move with the button held, as the control that took the press gets it.
    static void sendMove(QWidget *pressed, QPoint global, Qt::MouseButton button) {
        QMouseEvent move(QEvent::MouseMove, pressed->mapFromGlobal(global), global, Qt::NoButton,
                         button, Qt::NoModifier);
        QApplication::sendEvent(pressed, &move);
    }
};

QTEST_MAIN(WindowMoveTest)
#include "tst_window_move.moc"
