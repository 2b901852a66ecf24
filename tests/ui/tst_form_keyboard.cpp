// The main window's keyboard: the first focus, the one tab order of Tab,
// Shift+Tab and the arrow keys, accelerators and the bare-letter rule, Alt
// with other keys, Enter, Space and Esc, and the select-all rule of the edit
// boxes.
#include "FormControls.h"
#include "FormTestCase.h"
#include "ModalBoxCatcher.h"
#include "ui/form/FocusGroupBox.h"
#include "ui/window/KeyboardRules.h"

#include <QSignalSpy>
#include <QTest>

class FormKeyboardTest : public FormTestCase {
    Q_OBJECT

private slots:
    void firstFocus() {
        QCOMPARE(focusName(), QStringLiteral("Distancia"));
        QCOMPARE(lineEdit("Distancia")->selectedText(), QStringLiteral("0.00"));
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
        QCOMPARE(lineEdit("Distancia")->selectedText(), QStringLiteral("0.00"));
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

    // A group box or the dial reached by the arrow keys: Tab and Shift+Tab go
    // on from its place in the tab order.
    void tabFromArrowReachedControl_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("reached");
        QTest::newRow("Tab from GroupBox2") << "GroupBox2" << Qt::Key_Tab << "Cerrar";
        QTest::newRow("Shift+Tab from GroupBox2") << "GroupBox2" << Qt::Key_Backtab << "Limpiar";
        QTest::newRow("Tab from GroupBox3") << "GroupBox3" << Qt::Key_Tab << "Cerrar";
        QTest::newRow("Shift+Tab from GroupBox3") << "GroupBox3" << Qt::Key_Backtab << "Limpiar";
        QTest::newRow("Tab from GroupBox1") << "GroupBox1" << Qt::Key_Tab << "Distancia";
        QTest::newRow("Shift+Tab from GroupBox1") << "GroupBox1" << Qt::Key_Backtab << "BitBtn1";
        QTest::newRow("Tab from AdvSmoothGauge1") << "AdvSmoothGauge1" << Qt::Key_Tab << "BitBtn1";
        QTest::newRow("Shift+Tab from AdvSmoothGauge1")
            << "AdvSmoothGauge1" << Qt::Key_Backtab << "Cerrar";
    }
    void tabFromArrowReachedControl() { keyFromStartReaches(); }

    // On a window of its own, built in another order than its tab order, Tab
    // and the arrow keys both follow the controls' tabOrder places.
    void oneTabOrderForTabAndArrows_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("Tab") << Qt::Key_Tab << QStringList{"second", "inner", "third", "first"};
        QTest::newRow("Shift+Tab")
            << Qt::Key_Backtab << QStringList{"third", "inner", "second", "first"};
        QTest::newRow("Right") << Qt::Key_Right << QStringList{"second", "box", "third", "first"};
        QTest::newRow("Left") << Qt::Key_Left << QStringList{"third", "box", "second", "first"};
    }
    void oneTabOrderForTabAndArrows() {
        QFETCH(Qt::Key, key);
        QFETCH(QStringList, visited);
        QWidget window;
        const auto control = [&window](QWidget *widget, const char *name, int place) {
            widget->setParent(&window);
            widget->setObjectName(QLatin1String(name));
            widget->setProperty("tabOrder", place);
            return widget;
        };
        // Created in the order box, inner, third, second, first.
        QWidget *box = control(new FocusGroupBox, "box", 2);
        auto *inner = new QPushButton(QStringLiteral("i"), box);
        inner->setObjectName(QStringLiteral("inner"));
        inner->setProperty("tabOrder", 0);
        control(new QPushButton(QStringLiteral("3")), "third", 3);
        control(new QPushButton(QStringLiteral("2")), "second", 1);
        control(new QPushButton(QStringLiteral("1")), "first", 0);
        new KeyboardRules(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        window.findChild<QWidget *>(QStringLiteral("first"))->setFocus();
        QStringList actual;
        for (qsizetype i = 0; i < visited.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            actual << focusName();
        }
        QCOMPARE(actual, visited);
    }

    // An accelerator clicks its button at once without moving the focus to
    // it: the focus stays where it was unless the command moves it (the clear
    // command focuses Distancia); a bare letter is typed into an edit box.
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
        QTest::newRow("Alt+Shift+C in Distancia")
            << "Distancia" << 'c' << (alt | shift) << "CalcularVelocidad"
            << "Distancia";
        QTest::newRow("Alt+Shift+L in Peso1") << "Peso1" << 'l' << (alt | shift) << "Limpiar"
                                              << "Distancia";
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
        ModalBoxCatcher boxes;
        const QStringList textsBefore = inputs(*form);
        QSignalSpy spy(form->findChild<QPushButton *>(clicked), &QPushButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), letter, modifiers);
        QCOMPARE(spy.count(), 1);
        // After a message box the window is activated again.
        QTRY_COMPARE(focusName(), focusAfter);
        if (clicked != QLatin1String("Limpiar"))
            QCOMPARE(inputs(*form), textsBefore);
    }

    // Keys typed right after an accelerator land where its command leaves
    // the focus.
    void typingRightAfterAccelerator_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<char>("letter");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Alt+L in Peso2, then 12")
            << "Peso2" << 'l' << QStringList{"12", "0.00", "0.00", "0.00"};
        QTest::newRow("Alt+C in Peso2, then 12")
            << "Peso2" << 'c' << QStringList{"10", "0.7", "1000", "150012"};
    }
    void typingRightAfterAccelerator() {
        QFETCH(QString, start);
        QFETCH(char, letter);
        QFETCH(QStringList, texts);
        ModalBoxCatcher boxes;
        typeInputs(*form, {"10", "0.7", "1000", "1500"});
        focus(start);
        lineEdit(start)->end(false);
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), "12");
        QCOMPARE(inputs(*form), texts);
    }

    // No other shortcut key: Alt with any other letter or character changes
    // nothing and clicks nothing, wherever the focus is.
    void altWithOtherKeysDoesNothing_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<char>("character");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
        const auto altShift = Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier);
        QTest::newRow("Alt+X in Distancia") << "Distancia" << 'x' << alt;
        QTest::newRow("Alt+Shift+X in Distancia") << "Distancia" << 'x' << altShift;
        QTest::newRow("Alt+1 in Peso1") << "Peso1" << '1' << alt;
        QTest::newRow("Alt+. in Peso2") << "Peso2" << '.' << alt;
        QTest::newRow("Alt+X on Limpiar") << "Limpiar" << 'x' << alt;
        QTest::newRow("Alt+Z on GroupBox2") << "GroupBox2" << 'z' << alt;
    }
    void altWithOtherKeysDoesNothing() {
        QFETCH(QString, start);
        QFETCH(char, character);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        focus(start);
        int clicks = 0;
        for (QPushButton *button : form->findChildren<QPushButton *>())
            connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        QTest::keyClick(QApplication::focusWidget(), character, modifiers);
        QCOMPARE(inputs(*form), QStringList({"0.00", "0.00", "0.00", "0.00"}));
        QCOMPARE(clicks, 0);
        QCOMPARE(focusName(), start);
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
        QCOMPARE(lineEdit(start)->text(), QStringLiteral("cla"));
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
        ModalBoxCatcher boxes;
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
    void arrowKeys() { keyFromStartReaches(); }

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
        QLineEdit *target = lineEdit("CoeficienteFriccion");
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
    // The rows' start control, key and the control that has the focus after it.
    void keyFromStartReaches() {
        QFETCH(QString, start);
        QFETCH(Qt::Key, key);
        QFETCH(QString, reached);
        focus(start);
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(focusName(), reached);
    }

    QLineEdit *lineEdit(const QString &name) const { return form->findChild<QLineEdit *>(name); }
    void focus(const QString &name) {
        auto *control = form->findChild<QWidget *>(name);
        QVERIFY(control);
        control->setFocus();
        QCOMPARE(focusName(), name);
    }
};

QTEST_MAIN(FormKeyboardTest)
#include "tst_form_keyboard.moc"
