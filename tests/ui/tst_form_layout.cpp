// The main window as built from its form description: every control's class,
// parent, place, text and font, the stacking order, the window's settings,
// where it stands on the screen and what the grabbed window shows.
#include "desktop/FontSubstitutes.h"
#include "ui/form/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <climits>
#include <memory>

namespace {

QString shownText(const QWidget *control) {
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *rich = qobject_cast<const QTextEdit *>(control))
        return rich->toPlainText();
    return {};
}

bool near(QRgb actual, QColor expected, int tolerance) {
    return qAbs(qRed(actual) - expected.red()) <= tolerance &&
           qAbs(qGreen(actual) - expected.green()) <= tolerance &&
           qAbs(qBlue(actual) - expected.blue()) <= tolerance;
}

} // namespace

class FormLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Windows"));
        quarnel::installFontSubstitutes();
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void control_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");

        const QString form = "TForm1";
        const QString ms = "MS Sans Serif";
        // Label5 sizes itself to its text: width and height -1 stand for that.
        // clang-format off
        QTest::newRow("Shape1") << "RectShape" << form << QRect(0, 0, 482, 504) << "" << ms << 11 << false;
        QTest::newRow("Image1") << "StretchImage" << form << QRect(1, 1, 480, 20) << "" << ms << 11 << false;
        QTest::newRow("Label5") << "QLabel" << form << QRect(2, 3, -1, -1) << "Quarnel v2.0" << ms << 11 << true;
        QTest::newRow("Label6") << "QLabel" << form << QRect(313, 458, 155, 14) << "Quarnel v2.0" << "Arial" << 11 << true;
        QTest::newRow("Label7") << "QLabel" << form << QRect(313, 470, 155, 14) << "Velocidad de impacto" << "Arial" << 11 << true;
        QTest::newRow("Label8") << "QLabel" << form << QRect(313, 482, 155, 14) << "Accidentes de tránsito" << "Arial" << 11 << true;
        QTest::newRow("GroupBox2") << "QGroupBox" << form << QRect(258, 57, 214, 50) << " Velocidad m/s " << ms << 11 << false;
        QTest::newRow("VelocidadMS") << "QLabel" << "GroupBox2" << QRect(4, 13, 203, 31) << "0.00 m/s" << "Arial" << 29 << true;
        QTest::newRow("Limpiar") << "QPushButton" << form << QRect(257, 194, 215, 29) << "&Limpiar Controles" << "Arial" << 12 << true;
        QTest::newRow("CalcularVelocidad") << "QPushButton" << form << QRect(257, 162, 215, 29) << "&Calcular Velocidad" << "Arial" << 12 << true;
        QTest::newRow("GroupBox3") << "QGroupBox" << form << QRect(258, 109, 214, 50) << " Velocidad km/h " << ms << 11 << false;
        QTest::newRow("VelocidadKH") << "QLabel" << "GroupBox3" << QRect(4, 13, 205, 30) << "0.00 km/h" << "Arial" << 29 << true;
        QTest::newRow("GroupBox1") << "QGroupBox" << form << QRect(12, 57, 234, 167) << " Introduce los Datos Requeridos " << ms << 11 << false;
        QTest::newRow("Label1") << "QLabel" << "GroupBox1" << QRect(9, 22, 139, 26) << "Distancia recorrida entre\nambos vehículos (juntos) [m]:" << ms << 11 << false;
        QTest::newRow("Label2") << "QLabel" << "GroupBox1" << QRect(11, 62, 139, 26) << "Coeficiente de Fricción en\nTrayectoria Post-Colisional:" << ms << 11 << false;
        QTest::newRow("Label3") << "QLabel" << "GroupBox1" << QRect(11, 104, 139, 13) << "Peso del Vehiculo 1 [Kg]:" << ms << 11 << false;
        QTest::newRow("Label4") << "QLabel" << "GroupBox1" << QRect(11, 134, 139, 13) << "Peso del Vehiculo 2 [Kg]:" << ms << 11 << false;
        QTest::newRow("Distancia") << "QLineEdit" << "GroupBox1" << QRect(155, 25, 69, 24) << "0.00" << "Arial" << 13 << true;
        QTest::newRow("CoeficienteFriccion") << "QLineEdit" << "GroupBox1" << QRect(155, 64, 69, 24) << "0.00" << "Arial" << 13 << true;
        QTest::newRow("Peso1") << "QLineEdit" << "GroupBox1" << QRect(155, 99, 69, 24) << "0.00" << "Arial" << 13 << true;
        QTest::newRow("Peso2") << "QLineEdit" << "GroupBox1" << QRect(155, 130, 69, 24) << "0.00" << "Arial" << 13 << true;
        QTest::newRow("RichEdit1") << "QTextEdit" << form << QRect(12, 26, 465, 25) << "Quarnel." << "Arial" << 13 << true;
        QTest::newRow("Cerrar") << "QPushButton" << form << QRect(452, 1, 21, 16) << "X" << ms << 11 << true;
        // The dial's fonts are in points.
        QTest::newRow("AdvSmoothGauge1") << "SpeedDial" << form << QRect(113, 235, 249, 249) << "" << "Tahoma" << -1 << false;
        QTest::newRow("BitBtn1") << "QPushButton" << form << QRect(8, 468, 129, 26) << "&Acerca del Programa" << ms << 11 << false;
        // clang-format on
    }
    void control() {
        QFETCH(QString, className);
        QFETCH(QString, parentName);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);

        const auto *control = form->findChild<QWidget *>(QTest::currentDataTag());
        QVERIFY(control);
        QVERIFY2(control->inherits(className.toLatin1()), control->metaObject()->className());
        QCOMPARE(control->parentWidget()->objectName(), parentName);
        QCOMPARE(control->pos(), place.topLeft());
        QCOMPARE(control->size(), place.width() < 0 ? control->sizeHint() : place.size());
        QCOMPARE(shownText(control), text);
        QCOMPARE(control->font().family(), family);
        if (control->font().pixelSize() != pixelSize) {
            // Narrowed only where the face in use leaves a label's text no
            // room at the size asked for (wine's stand-ins for the Windows
            // faces, for one).
            const auto *label = qobject_cast<const QLabel *>(control);
            QVERIFY2(label, "only a label's font is narrowed to fit its text");
            QVERIFY(control->font().pixelSize() < pixelSize);
            QFont designed = control->font();
            designed.setPixelSize(pixelSize);
            QVERIFY(QFontMetrics(designed).size(0, label->text()).width() >
                    label->contentsRect().width());
        }
        QCOMPARE(control->font().bold(), bold);
    }

    // Later siblings lie above earlier ones; the painted-only controls come
    // first, below every control that takes input.
    void stackingOrder() {
        QStringList order;
        for (const QObject *child : form->children()) {
            if (child->isWidgetType())
                order << child->objectName();
        }
        const QStringList expected{"Shape1",    "Image1",          "Label5",
                                   "Label6",    "Label7",          "Label8",
                                   "GroupBox2", "Limpiar",         "CalcularVelocidad",
                                   "GroupBox3", "GroupBox1",       "RichEdit1",
                                   "Cerrar",    "AdvSmoothGauge1", "BitBtn1"};
        QCOMPARE(order, expected);
    }

    void windowSettings() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Quarnel v2.0"));
        QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(form->size(), QSize(482, 504));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        for (const QLineEdit *edit : form->findChildren<QLineEdit *>())
            QCOMPARE(edit->maxLength(), INT_MAX);
        for (const QPushButton *button : form->findChildren<QPushButton *>()) {
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
        for (const QWidget *control : form->findChildren<QWidget *>()) {
            if (!qobject_cast<const QLineEdit *>(control) &&
                !qobject_cast<const QPushButton *>(control))
                QVERIFY2(!(control->focusPolicy() & Qt::TabFocus),
                         qPrintable(control->objectName()));
        }
        const auto *richEdit = form->findChild<QTextEdit *>("RichEdit1");
        QVERIFY(!richEdit->isEnabled());
        QVERIFY(richEdit->isReadOnly());
        for (const char *credit : {"Label6", "Label7", "Label8"})
            QVERIFY(!form->findChild<QLabel *>(credit)->isEnabled());
    }

    // Centred on the desktop (all screens together), worked out by hand:
    // half of what the desktop leaves beside and above the 482 x 504 window,
    // rounded down, and 0 where it leaves nothing. A run has one desktop: the
    // plain run the offscreen platform's 800 x 800 (on Windows the test
    // display's 1024 x 768); each other row runs on its own desktop as
    // ui.tst_form_layout.on_<row>.
    void placement_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("800x800") << QSize(800, 800) << QPoint(159, 148);
        QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(271, 132);
        QTest::newRow("1366x768") << QSize(1366, 768) << QPoint(442, 132);
        QTest::newRow("800x600") << QSize(800, 600) << QPoint(159, 48);
        QTest::newRow("1025x769") << QSize(1025, 769) << QPoint(271, 132);
        QTest::newRow("1280x1024+1280x1024") << QSize(2560, 1024) << QPoint(1039, 260);
        // A portrait screen beside: kept whole on the landscape screen, which
        // holds the middle of the 3000 x 1920 desktop.
        QTest::newRow("1920x1080+1080x1920") << QSize(3000, 1920) << QPoint(1259, 576);
        QTest::newRow("1080x1920+1920x1080") << QSize(3000, 1920) << QPoint(1259, 576);
        QTest::newRow("482x504") << QSize(482, 504) << QPoint(0, 0);
        QTest::newRow("640x480") << QSize(640, 480) << QPoint(79, 0);
        QTest::newRow("400x300") << QSize(400, 300) << QPoint(0, 0);
    }
    void placement() {
        QFETCH(QSize, size);
        QFETCH(QPoint, position);
        const QSize desktop = form->screen()->virtualSize();
        if (desktop != size)
            QSKIP(qPrintable(QStringLiteral("this run's desktop is %1x%2")
                                 .arg(desktop.width())
                                 .arg(desktop.height())));
        QCOMPARE(form->pos(), position);
    }

    // The faces that the families resolve to on this machine.
    void substituteFaces_data() {
        QTest::addColumn<QString>("needsFile");
        QTest::addColumn<QString>("face");
        QTest::newRow("Distancia") << ""
                                   << "Liberation Sans";
        QTest::newRow("BitBtn1") << "/usr/share/wine/fonts/ms_sans_serif.ttf"
                                 << "MS Sans Serif";
        QTest::newRow("Label5") << ""
                                << "Liberation Sans";
        QTest::newRow("AdvSmoothGauge1") << "/usr/share/wine/fonts/tahoma.ttf"
                                         << "Tahoma";
    }
    void substituteFaces() {
#ifdef Q_OS_WIN
        QSKIP("Windows' own faces: no substitutes");
#endif
        QFETCH(QString, needsFile);
        QFETCH(QString, face);
        if (!needsFile.isEmpty() && !QFile::exists(needsFile))
            QSKIP("fonts-wine is not installed");
        const auto *control = form->findChild<QWidget *>(QTest::currentDataTag());
        QCOMPARE(QFontInfo(control->font()).family(), face);
    }

    void pixels_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        const QColor frame(94, 174, 255);
        QTest::newRow("frame top left") << QPoint(0, 0) << frame;
        QTest::newRow("frame top right") << QPoint(481, 0) << frame;
        QTest::newRow("frame bottom left") << QPoint(0, 503) << frame;
        QTest::newRow("frame bottom right") << QPoint(481, 503) << frame;
        QTest::newRow("frame left middle") << QPoint(0, 250) << frame;
        QTest::newRow("frame right middle") << QPoint(481, 250) << frame;
        QTest::newRow("frame bottom middle") << QPoint(240, 503) << frame;
        // The 22 picture rows squeezed into 20, unsmoothed: two middle rows drop
        // out, the first row and the darker bottom edge stay.
        QTest::newRow("strip top row") << QPoint(300, 1) << QColor(95, 174, 251);
        QTest::newRow("strip middle row") << QPoint(300, 11) << QColor(156, 214, 254);
        QTest::newRow("strip bottom edge") << QPoint(300, 20) << QColor(122, 173, 200);
        QTest::newRow("strip left end") << QPoint(1, 5) << QColor(115, 188, 255);
        QTest::newRow("below strip") << QPoint(300, 21) << QColor(Qt::white);
        QTest::newRow("background left") << QPoint(50, 300) << QColor(Qt::white);
        QTest::newRow("background right") << QPoint(470, 300) << QColor(Qt::white);
        QTest::newRow("inside GroupBox1") << QPoint(20, 210) << QColor(Qt::white);
    }
    void pixels() {
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        const QImage image = form->grab().toImage();
        const QRgb actual = image.pixel(at);
        QVERIFY2(near(actual, colour, 2), qPrintable(QColor(actual).name()));
    }

private:
    std::unique_ptr<TForm1> form;
};

QTEST_MAIN(FormLayoutTest)
#include "tst_form_layout.moc"
