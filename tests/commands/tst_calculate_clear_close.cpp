// The calculate, clear and close commands of the main window: results in both
// labels and on the dial, errors that leave everything as it was, the clear
// command's texts and focus, and closing as the end of the program.
#include "FormControls.h"
#include "FormTestCase.h"
#include "ModalBoxCatcher.h"

#include <QTest>

#include <algorithm>

class CalculateClearCloseTest : public FormTestCase {
    Q_OBJECT

private slots:
    // Each row starts from the worked example's results (14.35 m/s, 51.67 km/h
    // on the labels and the dial), then calculates with the row's texts.
    void calculate_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("metersPerSecond");
        QTest::addColumn<QString>("kilometersPerHour");
        QTest::addColumn<double>("dialTarget");
        QTest::addColumn<QString>("error");

        const auto row = [](const char *texts) {
            return &(QTest::newRow(texts) << QString::fromUtf8(texts).split(u';'));
        };
        *row("10;0.7;1000;1500") << "14.35 m/s"
                                 << "51.67 km/h" << 51.67 << QString();
        *row("25;0.75;1200;1200") << "19.18 m/s"
                                  << "69.05 km/h" << 69.05 << QString();
        *row("0;0.5;1000;1000") << "0 m/s"
                                << "0 km/h" << 0.0 << QString();
        // Above the dial's scale: the labels change, the dial does not.
        *row("1000;1;1;1") << "140.07 m/s"
                           << "504.26 km/h" << 51.67 << QString();

        // Failures leave both labels and the dial as they were.
        const auto failure = [&row](const char *texts, const char *error) {
            *row(texts) << "14.35 m/s"
                        << "51.67 km/h" << 51.67 << QString::fromUtf8(error);
        };
        failure("0.00;0.00;0.00;0.00", "Invalid floating point operation.");
        failure("10;0.7;abc;1500", "'abc' is not a valid floating point value.");
        failure("10;0.7;1000;ñ", "'ñ' is not a valid floating point value.");
        failure("10;0.7;0;1500", "Floating point division by zero.");
        failure("1e400;0.7;1000;1500", "Floating point overflow.");
        failure("x;0.7;abc;1500", "'x' is not a valid floating point value.");
        // A NUL character typed or pasted into a box is quoted with the rest.
        const QString withNul = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");
        QTest::newRow("10;0.7;a<NUL>b;1500")
            << QStringList{"10", "0.7", withNul, "1500"} << "14.35 m/s"
            << "51.67 km/h" << 51.67
            << QStringLiteral("'%1' is not a valid floating point value.").arg(withNul);
    }
    void calculate() {
        QFETCH(QStringList, texts);
        QFETCH(QString, metersPerSecond);
        QFETCH(QString, kilometersPerHour);
        QFETCH(double, dialTarget);
        QFETCH(QString, error);

        typeInputs(*form, {"10", "0.7", "1000", "1500"});
        button(*form, "CalcularVelocidad")->click();
        QCOMPARE(dial(*form)->target(), 51.67);

        typeInputs(*form, texts);
        edit(*form, "Peso2")->setFocus();
        ModalBoxCatcher catcher;
        button(*form, "CalcularVelocidad")->click();

        QCOMPARE(label(*form, "VelocidadMS")->text(), metersPerSecond);
        QCOMPARE(label(*form, "VelocidadKH")->text(), kilometersPerHour);
        QCOMPARE(dial(*form)->target(), dialTarget);
        QCOMPARE(inputs(*form), texts);
        // After an error box the form is active again, the focus where it was.
        QTRY_COMPARE(QApplication::focusWidget(), edit(*form, "Peso2"));
        if (error.isEmpty()) {
            QCOMPARE(catcher.boxes.size(), 0);
        } else {
            QCOMPARE(catcher.boxes.size(), 1);
            QCOMPARE(catcher.boxes.front().text, error);
        }
    }

    void clearAfterCalculation_data() {
        QTest::addColumn<QString>("focusedBefore");
        QTest::addColumn<QString>("selected");
        QTest::newRow("from CalcularVelocidad") << "CalcularVelocidad"
                                                << "0.00";
        QTest::newRow("from Peso2") << "Peso2"
                                    << "0.00";
        // The focus stays in the box: nothing is selected anew.
        QTest::newRow("from Distancia") << "Distancia" << QString();
    }
    void clearAfterCalculation() {
        QFETCH(QString, focusedBefore);
        QFETCH(QString, selected);
        typeInputs(*form, {"10", "0.7", "1000", "1500"});
        button(*form, "CalcularVelocidad")->click();
        form->findChild<QWidget *>(focusedBefore)->setFocus(Qt::MouseFocusReason);

        button(*form, "Limpiar")->click();

        QCOMPARE(inputs(*form), QStringList({"0.00", "0.00", "0.00", "0.00"}));
        QCOMPARE(QApplication::focusWidget(), edit(*form, "Distancia"));
        QCOMPARE(edit(*form, "Distancia")->selectedText(), selected);
        QCOMPARE(label(*form, "VelocidadMS")->text(), QStringLiteral("14.35 m/s"));
        QCOMPARE(label(*form, "VelocidadKH")->text(), QStringLiteral("51.67 km/h"));
        QCOMPARE(dial(*form)->target(), 51.67);
    }

    // With its last window closed the application's loop ends (the exit
    // status is checked end to end).
    void closeEndsTheProgram() {
        ModalBoxCatcher catcher;
        button(*form, "Cerrar")->click();
        QVERIFY(!form->isVisible());
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.begin(), windows.end(),
                             [](const QWidget *window) { return window->isVisible(); }));
        QCOMPARE(catcher.boxes.size(), 0);
    }
};

QTEST_MAIN(CalculateClearCloseTest)
#include "tst_calculate_clear_close.moc"
