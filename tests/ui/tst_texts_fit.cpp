// Every label, group-box caption and button text of the window fits inside its
// control with the faces actually in use: with the faces that the font set-up
// finds on this machine, and (QUARNEL_TEST_FACE_FOLDER pointing at a folder
// without them) with the sans-serif fallbacks alone.
#include "FontSubstitutes.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

namespace {

// The widest line of the text as the control's font draws it; a button's "&"
// only underlines the next letter.
int textWidth(const QWidget *control, const QString &text) {
    const QFontMetrics metrics(control->font());
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, metrics.size(Qt::TextShowMnemonic, line).width());
    return widest;
}

// The width that the control gives its text: a label its whole width; a group
// box its caption line between the 8-pixel insets at both ends; a button what
// its style leaves inside the bevel.
int roomFor(const QWidget *control) {
    if (qobject_cast<const QGroupBox *>(control))
        return control->width() - 2 * 8;
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    return qobject_cast<const QLabel *>(control)->contentsRect().width();
}

QString shownText(const QWidget *control) {
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return qobject_cast<const QGroupBox *>(control)->title();
}

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Windows"));
        const QString faceFolder = qEnvironmentVariable("QUARNEL_TEST_FACE_FOLDER");
        if (faceFolder.isEmpty())
            quarnel::installFontSubstitutes();
        else
            quarnel::installFontSubstitutesFrom(faceFolder);
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void textFits_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Distancia recorrida entre\nambos vehículos (juntos) [m]:";
        QTest::newRow("Label2") << "Coeficiente de Fricción en\nTrayectoria Post-Colisional:";
        QTest::newRow("Label3") << "Peso del Vehiculo 1 [Kg]:";
        QTest::newRow("Label4") << "Peso del Vehiculo 2 [Kg]:";
        QTest::newRow("Label5") << "Quarnel v2.0";
        QTest::newRow("Label6") << "Quarnel v2.0";
        QTest::newRow("Label7") << "Velocidad de impacto";
        QTest::newRow("Label8") << "Accidentes de tránsito";
        QTest::newRow("VelocidadMS") << "0.00 m/s";
        QTest::newRow("VelocidadKH") << "0.00 km/h";
        QTest::newRow("GroupBox1") << " Introduce los Datos Requeridos ";
        QTest::newRow("GroupBox2") << " Velocidad m/s ";
        QTest::newRow("GroupBox3") << " Velocidad km/h ";
        QTest::newRow("CalcularVelocidad") << "&Calcular Velocidad";
        QTest::newRow("Limpiar") << "&Limpiar Controles";
        QTest::newRow("BitBtn1") << "&Acerca del Programa";
        QTest::newRow("Cerrar") << "X";
    }
    void textFits() {
        QFETCH(QString, text);
        const auto *control = form->findChild<QWidget *>(QTest::currentDataTag());
        QVERIFY(control);
        QCOMPARE(shownText(control), text);
        const int width = textWidth(control, text);
        const int room = roomFor(control);
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 px of text in %2 px, face %3 %4 px")
                                               .arg(width)
                                               .arg(room)
                                               .arg(QFontInfo(control->font()).family())
                                               .arg(control->font().pixelSize())));
    }

private:
    std::unique_ptr<TForm1> form;
};

QTEST_MAIN(TextsFitTest)
#include "tst_texts_fit.moc"
