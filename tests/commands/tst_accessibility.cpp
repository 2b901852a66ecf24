// What assistive technology reads from the window: names and descriptions of
// the controls, the results of the labels and the value of the dial.
#include "FormControls.h"
#include "FormTestCase.h"
#include "ui/accessibility/Accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

namespace {

// Finds the control by object name anywhere below the form and asks Qt for its interface. Qt keeps
// that interface in its own cache, so callers use the pointer but do not delete it.
QAccessibleInterface *accessible(const TForm1 &form, const QString &name) {
    return QAccessible::queryAccessibleInterface(form.findChild<QWidget *>(name));
}

} // namespace

// Reads the window through QAccessible instead of the widgets' own getters, so a control that
// looks right on screen still fails here when its name, role or value is missing from the
// accessible tree.
class AccessibilityTest : public FormTestCase {
    Q_OBJECT

private slots:
    // Hides the setup of the same name in FormTestCase, hence the explicit call to it. The
    // interfaces are installed before any test queries a control.
    void initTestCase() {
        FormTestCase::initTestCase();
        quarnel::installAccessibleInterfaces();
    }

    // Inputs are named after their labels, results after their boxes'
    // captions, buttons by their captions.
    void namesAndDescriptions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Compared as a prefix only, so the rest of a description can be reworded without touching
        // these rows.
        QTest::addColumn<QString>("descriptionStart");
        QTest::addColumn<QAccessible::Role>("role");
        const QString input = QStringLiteral("Introduce los Datos Requeridos: ");
        const QString result = QStringLiteral("Resultado: ");
        QTest::newRow("Distancia") << "Distancia"
                                   << "Distancia recorrida entre ambos vehículos (juntos) [m]"
                                   << input << QAccessible::EditableText;
        QTest::newRow("CoeficienteFriccion")
            << "CoeficienteFriccion"
            << "Coeficiente de Fricción en Trayectoria Post-Colisional" << input
            << QAccessible::EditableText;
        QTest::newRow("Peso1") << "Peso1"
                               << "Peso del Vehiculo 1 [Kg]" << input << QAccessible::EditableText;
        QTest::newRow("Peso2") << "Peso2"
                               << "Peso del Vehiculo 2 [Kg]" << input << QAccessible::EditableText;
        QTest::newRow("VelocidadMS") << "VelocidadMS"
                                     << "Velocidad m/s" << result << QAccessible::StaticText;
        QTest::newRow("VelocidadKH") << "VelocidadKH"
                                     << "Velocidad km/h" << result << QAccessible::StaticText;
        QTest::newRow("AdvSmoothGauge1") << "AdvSmoothGauge1"
                                         << "Velocímetro" << result << QAccessible::Dial;
        QTest::newRow("CalcularVelocidad") << "CalcularVelocidad"
                                           << "Calcular Velocidad"
                                           << "Calcula " << QAccessible::Button;
        QTest::newRow("Limpiar") << "Limpiar"
                                 << "Limpiar Controles"
                                 << "Pone " << QAccessible::Button;
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "Acerca del Programa"
                                 << "Muestra " << QAccessible::Button;
        // The caption "X" says little when read aloud; the description has to tell that the button
        // closes.
        QTest::newRow("Cerrar") << "Cerrar"
                                << "X"
                                << "Cierra " << QAccessible::Button;
    }
    void namesAndDescriptions() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, descriptionStart);
        QFETCH(QAccessible::Role, role);
        QAccessibleInterface *interface = accessible(*form, control);
        // Ends the test here when there is no interface, since the next lines dereference it.
        QVERIFY(interface);
        QCOMPARE(interface->text(QAccessible::Name), name);
        QVERIFY(interface->text(QAccessible::Description).startsWith(descriptionStart));
        QCOMPARE(interface->role(), role);
    }

    void resultsAndDialValue() {
        // The order is distance, friction, weight 1, weight 2. The expected km/h is not the
        // rounded m/s times 3.6, which would give 51.66: it has to come from the unrounded speed.
        typeInputs(*form, {"10", "0.7", "1000", "1500"});
        button(*form, "CalcularVelocidad")->click();
        QCOMPARE(accessible(*form, "VelocidadMS")->text(QAccessible::Value),
                 QStringLiteral("14.35 m/s"));
        QCOMPARE(accessible(*form, "VelocidadKH")->text(QAccessible::Value),
                 QStringLiteral("51.67 km/h"));

        QAccessibleInterface *dialInterface = accessible(*form, "AdvSmoothGauge1");
        QAccessibleValueInterface *value = dialInterface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toDouble(), 0.0);
        QCOMPARE(value->maximumValue().toDouble(), 250.0);
        // Retried while events run, because the needle may reach the result some time after the
        // click.
        QTRY_COMPARE(value->currentValue().toDouble(), 51.67);
        // The dial's text pads the whole part to three digits, "051.67", where the label shows
        // "51.67".
        QCOMPARE(dialInterface->text(QAccessible::Value), QStringLiteral("051.67 km/h"));
        QVERIFY(dialInterface->state().readOnly);

        // Read-only: nothing moves the needle from outside.
        value->setCurrentValue(100.0);
        // Looks at the target and not at the current value, which can lag behind: an accepted 100
        // might not show there yet.
        QCOMPARE(dial(*form)->target(), 51.67);
    }
};

// The widgets need the QApplication that this macro creates.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
