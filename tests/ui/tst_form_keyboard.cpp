// The main window's keyboard: the first focus, the tab cycle, accelerators and
// the bare-letter rule, Enter, Space and Esc, the arrow keys among the
// window's direct children, and the select-all rule of the edit boxes.
#include "FontSubstitutes.h"
#include "Unit1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

class FormKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quarnel::installFontSubstitutes(); }

    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The commands show message boxes (an error on the start state, the
        // About message): close each as it opens.
        boxCloser.callOnTimeout(this, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        boxCloser.start(10);
    }

    void cleanup() {
        boxCloser.stop();
        boxCloser.disconnect();
        form.reset();
    }

    void firstFocus() {
        QCOMPARE(focusName(), QStringLiteral("Distancia"));
        QCOMPARE(edit("Distancia")->selectedText(), QStringLiteral("0.00"));
    }

    void tabCycle_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QStringList>("visited");
        const QStringList forward{"CoeficienteFriccion",
                                  "Peso1",
                                  "Peso2",
                                  "CalcularVelocidad",
                                  "Limpiar",
                                  "Cerrar",
                                  "BitBtn1",
                                  "Distancia"};
        QStringList backward{"BitBtn1",
                             "Cerrar",
                             "Limpiar",
                             "CalcularVelocidad",
                             "Peso2",
                             "Peso1",
                             "CoeficienteFriccion",
                             "Distancia"};
        QTest::newRow("Tab") << Qt::Key_Tab << forward;
        QTest::newRow("Shift+Tab") << Qt::Key_Backtab << backward;
    }
    void tabCycle() {
        QFETCH(Qt::Key, key);
        QFETCH(QStringList, visited);
        QStringList actual;
        for (qsizetype i = 0; i < visited.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            actual << focusName();
        }
        QCOMPARE(actual, visited);
        QCOMPARE(edit("Distancia")->selectedText(), QStringLiteral("0.00"));
    }

    void tabWithCtrlOrAltStays_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Ctrl+Tab in Distancia")
            << "Distancia" << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt+Tab in Distancia")
            << "Distancia" << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Ctrl+Tab on Limpiar")
            << "Limpiar" << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void tabWithCtrlOrAltStays() {
        QFETCH(QString, start);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        focus(start);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QCOMPARE(focusName(), start);
    }

    // An accelerator clicks its button (about 100 ms later, with the pressed
    // look) without moving the focus to it: the focus stays where it was
    // unless the command moves it (the clear command focuses Distancia); a
    // bare letter is typed into an edit box.
    void accelerators_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<char>("letter");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("focusAfter");
        const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
        const auto none = Qt::KeyboardModifiers(Qt::NoModifier);
        const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Alt+C in Distancia") << "Distancia" << 'c' << alt << "CalcularVelocidad"
                                            << "Distancia";
        QTest::newRow("Alt+L in Peso2") << "Peso2" << 'l' << alt << "Limpiar"
                                        << "Distancia";
        QTest::newRow("Alt+A on Cerrar") << "Cerrar" << 'a' << alt << "BitBtn1"
                                         << "Cerrar";
        QTest::newRow("c on Limpiar") << "Limpiar" << 'c' << none << "CalcularVelocidad"
                                      << "Limpiar";
        QTest::newRow("C on BitBtn1") << "BitBtn1" << 'c' << shift << "CalcularVelocidad"
                                      << "BitBtn1";
        QTest::newRow("l on GroupBox2") << "GroupBox2" << 'l' << none << "Limpiar"
                                        << "Distancia";
        QTest::newRow("a on AdvSmoothGauge1") << "AdvSmoothGauge1" << 'a' << none << "BitBtn1"
                                              << "AdvSmoothGauge1";
    }
    void accelerators() {
        QFETCH(QString, start);
        QFETCH(char, letter);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, clicked);
        QFETCH(QString, focusAfter);
        focus(start);
        QSignalSpy spy(form->findChild<QPushButton *>(clicked), &QPushButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), letter, modifiers);
        QTRY_COMPARE(spy.count(), 1);
        QTRY_COMPARE(focusName(), focusAfter);
    }

    void bareLetterTypesIntoEditBox_data() {
        QTest::addColumn<QString>("start");
        QTest::newRow("Distancia") << "Distancia";
        QTest::newRow("Peso1") << "Peso1";
    }
    void bareLetterTypesIntoEditBox() {
        QFETCH(QString, start);
        focus(start);
        QSignalSpy calculate(form->findChild<QPushButton *>("CalcularVelocidad"),
                             &QPushButton::clicked);
        QTest::keyClicks(QApplication::focusWidget(), "cla");
        QCOMPARE(edit(start)->text(), QStringLiteral("cla"));
        QCOMPARE(calculate.count(), 0);
    }

    // No default or cancel button: Enter and Space click the focused button
    // only (the clear command then focuses Distancia).
    void enterSpaceAndEsc_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("Enter on Limpiar") << "Limpiar" << Qt::Key_Return << 1 << "Distancia";
        QTest::newRow("keypad Enter on BitBtn1") << "BitBtn1" << Qt::Key_Enter << 1 << "BitBtn1";
        QTest::newRow("Space on Limpiar") << "Limpiar" << Qt::Key_Space << 1 << "Distancia";
        QTest::newRow("Esc on Limpiar") << "Limpiar" << Qt::Key_Escape << 0 << "Limpiar";
        QTest::newRow("Enter in Distancia") << "Distancia" << Qt::Key_Return << 0 << "Distancia";
        QTest::newRow("Esc in Distancia") << "Distancia" << Qt::Key_Escape << 0 << "Distancia";
    }
    void enterSpaceAndEsc() {
        QFETCH(QString, start);
        QFETCH(Qt::Key, key);
        QFETCH(int, clicks);
        QFETCH(QString, focusAfter);
        focus(start);
        int total = 0;
        for (QPushButton *button : form->findChildren<QPushButton *>())
            connect(button, &QPushButton::clicked, this, [&total] { ++total; });
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(total, clicks);
        QTRY_COMPARE(focusName(), focusAfter);
        QVERIFY(form->isVisible());
    }

    // The form's direct children in tab order: GroupBox1, CalcularVelocidad,
    // Limpiar, GroupBox2, GroupBox3, (RichEdit1, disabled), Cerrar,
    // AdvSmoothGauge1, BitBtn1.
    void arrowKeys_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("reached");
        QTest::newRow("Right from CalcularVelocidad")
            << "CalcularVelocidad" << Qt::Key_Right << "Limpiar";
        QTest::newRow("Down from Limpiar") << "Limpiar" << Qt::Key_Down << "GroupBox2";
        QTest::newRow("Right from GroupBox3, past RichEdit1")
            << "GroupBox3" << Qt::Key_Right << "Cerrar";
        QTest::newRow("Down from Cerrar") << "Cerrar" << Qt::Key_Down << "AdvSmoothGauge1";
        QTest::newRow("Right from BitBtn1, wrapping") << "BitBtn1" << Qt::Key_Right << "GroupBox1";
        QTest::newRow("Left from CalcularVelocidad")
            << "CalcularVelocidad" << Qt::Key_Left << "GroupBox1";
        QTest::newRow("Up from GroupBox1, wrapping") << "GroupBox1" << Qt::Key_Up << "BitBtn1";
        QTest::newRow("Up from Cerrar, past RichEdit1") << "Cerrar" << Qt::Key_Up << "GroupBox3";
        QTest::newRow("Right in Distancia") << "Distancia" << Qt::Key_Right << "Distancia";
        QTest::newRow("Down in Peso1") << "Peso1" << Qt::Key_Down << "Peso1";
    }
    void arrowKeys() {
        QFETCH(QString, start);
        QFETCH(Qt::Key, key);
        QFETCH(QString, reached);
        focus(start);
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(focusName(), reached);
    }

    void selectAllOnEntry_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("selected");
        QTest::newRow("Tab from Distancia") << "tab" << true;
        QTest::newRow("Shift+Tab from Peso1") << "backtab" << true;
        QTest::newRow("focus given from Limpiar") << "program" << true;
        QTest::newRow("left click from Limpiar") << "click" << false;
        QTest::newRow("window activated again") << "reactivate" << false;
    }
    void selectAllOnEntry() {
        QFETCH(QString, how);
        QFETCH(bool, selected);
        QLineEdit *target = edit("CoeficienteFriccion");
        target->setText("12.5");
        target->deselect();
        if (how == "tab") {
            focus("Distancia");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (how == "backtab") {
            focus("Peso1");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        } else if (how == "program") {
            focus("Limpiar");
            target->setFocus();
        } else if (how == "click") {
            focus("Limpiar");
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            focus("CoeficienteFriccion");
            target->deselect();
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        }
        QCOMPARE(focusName(), QStringLiteral("CoeficienteFriccion"));
        QCOMPARE(target->hasSelectedText(), selected);
        if (selected)
            QCOMPARE(target->selectedText(), QStringLiteral("12.5"));
    }

private:
    QString focusName() const {
        const QWidget *focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    }
    QLineEdit *edit(const QString &name) const { return form->findChild<QLineEdit *>(name); }
    void focus(const QString &name) {
        auto *control = form->findChild<QWidget *>(name);
        QVERIFY(control);
        control->setFocus();
        QCOMPARE(focusName(), name);
    }

    std::unique_ptr<TForm1> form;
    QTimer boxCloser;
};

QTEST_MAIN(FormKeyboardTest)
#include "tst_form_keyboard.moc"
