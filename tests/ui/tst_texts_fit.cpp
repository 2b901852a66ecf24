// Every label, group-box caption and button text is drawn whole, with the faces
// that the font set-up finds on this machine and (with QUARNEL_TEST_FACE_FOLDER
// pointing at a folder without them) with the sans-serif fallbacks alone.
// Judged by what the control draws, not by a measure of the text: the control
// shows as much of its text's ink as the same control drawn far wider and
// taller, and a group box's caption leaves the right end of its frame as the
// box draws it with a blank caption.
#include "desktop/FontSubstitutes.h"
#include "ui/fonts/TextFit.h"
#include "ui/form/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Draws the control's text in pure red, so that its pixels stand out from the
// grey bevels and frames and the white grounds; restores the colours after.
class RedText {
public:
    explicit RedText(QWidget *control)
        : control_(control)
        , saved_(control->palette()) {
        QPalette red = saved_;
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                red.setColor(group, role, Qt::red);
        control->setPalette(red);
    }
    ~RedText() { control_->setPalette(saved_); }
    RedText(const RedText &) = delete;
    RedText &operator=(const RedText &) = delete;

private:
    QWidget *control_;
    QPalette saved_;
};

// The control alone (not its children) as it draws itself, on white.
QImage drawn(QWidget *control) {
    QImage image(control->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// The same control drawn with room to spare; it grows by even numbers, so
// that centred text lands on the same fraction of a pixel as at its real size.
QImage drawnWide(QWidget *control) {
    const QSize real = control->size();
    control->resize(real + QSize(400, 100));
    const QImage image = drawn(control);
    control->resize(real);
    return image;
}

// How much red the pixels have above their green and blue: the coverage of
// red text, whatever grey or white it is blended with.
qint64 redInk(const QImage &image) {
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ink += qMax(0, qRed(pixel) - qMax(qGreen(pixel), qBlue(pixel)));
        }
    }
    return ink;
}

// A caption that runs into the frame's corner leaves the frame out under it or
// is drawn over it: the last columns (the frame's lines and a pixel of white
// inside them) must be as with a blank caption, which keeps the caption
// line's height.
bool rightEndAsWithBlankCaption(QGroupBox *box) {
    const QImage captioned = drawn(box);
    const QString title = box->title();
    box->setTitle(QStringLiteral(" "));
    const QImage blank = drawn(box);
    box->setTitle(title);
    const QRect rightEnd(box->width() - 3, 0, 3, box->height());
    return captioned.copy(rightEnd) == blank.copy(rightEnd);
}

QString faceOf(const QWidget *control) {
    return QStringLiteral("face %1 %2 px")
        .arg(QFontInfo(control->font()).family())
        .arg(control->font().pixelSize());
}

// What is cut off the control's text as drawn; empty when nothing is.
QString cutOff(QWidget *control) {
    const RedText red(control);
    const qint64 shown = redInk(drawn(control));
    const qint64 whole = redInk(drawnWide(control));
    if (whole == 0)
        return QStringLiteral("no text drawn");
    if (shown != whole)
        return QStringLiteral("%1 of %2 of the text's ink shown, %3")
            .arg(shown)
            .arg(whole)
            .arg(faceOf(control));
    auto *box = qobject_cast<QGroupBox *>(control);
    if (box && !rightEndAsWithBlankCaption(box))
        return QStringLiteral("the caption runs into the frame's corner, ") + faceOf(control);
    return {};
}

QString shownText(const QWidget *control) {
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return qobject_cast<const QGroupBox *>(control)->title();
}

QFont pixelFont(const QString &family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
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

    void drawnWhole_data() {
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
    void drawnWhole() {
        QFETCH(QString, text);
        auto *control = form->findChild<QWidget *>(QTest::currentDataTag());
        QVERIFY(control);
        QCOMPARE(shownText(control), text);
        const QString cut = cutOff(control);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // The window's texts may all fit with room to spare on this machine: the
    // same kinds of control, too narrow for their texts at the designed size,
    // must come out of the fitting drawn whole too, at several widths (a
    // wrong measure of the room shows at some of them).
    void narrowDrawnWhole_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        for (const int width : {110, 120, 130, 140, 150}) {
            QTest::addRow("group box %d px", width) << "group box" << width;
            QTest::addRow("button %d px", width - 50) << "button" << width - 50;
            QTest::addRow("label %d px", width - 30) << "label" << width - 30;
        }
    }
    void narrowDrawnWhole() {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QWidget window;
        // An outline face: a bitmap face has no smaller sizes to shrink to.
        window.setFont(pixelFont(QStringLiteral("Arial"), 11, false));
        QWidget *control = nullptr;
        if (kind == "group box") {
            auto *box = new QGroupBox(QStringLiteral(" Introduce los Datos Requeridos "), &window);
            box->setGeometry(0, 0, width, 167);
            control = box;
        } else if (kind == "button") {
            auto *button = new QPushButton(QStringLiteral("&Calcular Velocidad"), &window);
            button->setFont(pixelFont(QStringLiteral("Arial"), 12, true));
            button->setGeometry(0, 0, width, 29);
            control = button;
        } else {
            auto *label = new QLabel(
                QStringLiteral("Distancia recorrida entre\nambos vehículos (juntos) [m]:"),
                &window);
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            label->setGeometry(0, 0, width, 26);
            control = label;
        }
        window.resize(width, control->height());
        // Narrowed or made smaller: either way the row puts the fitting to work.
        const QFont designed = control->font();
        quarnel::shrinkFontsToFitTexts(&window);
        QVERIFY2(control->font() != designed, "the text fits as designed: nothing was fitted");
        const QString cut = cutOff(control);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

private:
    std::unique_ptr<TForm1> form;
};

QTEST_MAIN(TextsFitTest)
#include "tst_texts_fit.moc"
