// The window at the display scales people use, 100, 125, 150 and 200 %, as its
// pixels come out: the 100 % window scaled as a whole. Each row is one scale;
// its window is compared with the 100 % window of the same run, text by text.
//
// On Linux the run has four offscreen screens of those device pixel ratios
// (screens-at-four-scales.json) and a window on each. On Windows the scale is
// the system's (LogPixels, set before the run): the run at 100 % keeps its
// measures in the file QUARNEL_SCALE_REFERENCE, which the runs at the other
// scales compare with.
#include "InkMeasure.h"

#include "desktop/FontEngine.h"
#include "desktop/FontSubstitutes.h"
#include "ui/fonts/TextFit.h"
#include "ui/form/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <map>
#include <memory>

namespace {

// The texts of the window and how each is drawn. The first edit box is left
// out: it has the focus at start, with its text selected and the caret in it.
// The title label grows with its text, so its text always ends at its edge.
struct Text {
    const char *control;
    bool bold;
    bool sizesToText = false;
};
constexpr Text texts[] = {
    {"Label1", false},
    {"Label2", false},
    {"Label3", false},
    {"Label4", false},
    {"Label5", true, true},
    {"GroupBox1", false},
    {"GroupBox2", false},
    {"GroupBox3", false},
    {"BitBtn1", false},
    {"CalcularVelocidad", true},
    {"Limpiar", true},
    {"Cerrar", true},
    {"CoeficienteFriccion", true},
    {"Peso1", true},
    {"Peso2", true},
    {"VelocidadMS", true},
    {"VelocidadKH", true},
};

const char *const scales[] = {"100%", "125%", "150%", "200%"};

qreal ratioOf(const QString &scale) {
    return QStringView(scale).chopped(1).toDouble() / 100;
}

} // namespace

class DisplayScalesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
#ifndef Q_OS_WIN
        QApplication::setStyle(QStringLiteral("Windows"));
#endif
        // A folder without the Tahoma and MS Sans Serif faces leaves only the
        // sans-serif fallbacks, whose texts get fitted to their controls.
        const QString faceFolder = qEnvironmentVariable("QUARNEL_TEST_FACE_FOLDER");
        if (faceFolder.isEmpty())
            quarnel::installFontSubstitutes();
        else
            quarnel::installFontSubstitutesFrom(faceFolder);
    }
    void cleanupTestCase() {
        windows.clear();
    }

    // Each text's ink is as high and as wide as at 100 %, times the scale.
    void inkScales_data() {
        scaleRows();
    }
    void inkScales() {
        QFETCH(QString, scale);
        const qreal ratio = ratioOf(scale);
        const ScaledWindow *window = windowAt(scale);
        if (!window)
            QSKIP("this run is at another scale");
        const std::map<QString, QRect> reference = referenceInk();
        for (const Text &text : texts) {
            const QRect ink = window->ink(text.control);
            const auto found = reference.find(QString::fromLatin1(text.control));
            QVERIFY2(found != reference.end(), "no measure of the 100 % window");
            const QRect base = found->second;
            QVERIFY2(!ink.isEmpty(), text.control);
            QVERIFY2(closeTo(ink.height(), base.height(), ratio),
                     qPrintable(describe(text.control, "high", ink.height(), base.height())));
            QVERIFY2(closeTo(ink.width(), base.width(), ratio),
                     qPrintable(describe(text.control, "wide", ink.width(), base.width())));
        }
    }

    // No text reaches the edge of the room its control gives it on the side
    // away from where it is aligned (both sides where centred): a text that
    // does is cut there.
    void noInkAtEdges_data() {
        scaleRows();
    }
    void noInkAtEdges() {
        QFETCH(QString, scale);
        const ScaledWindow *window = windowAt(scale);
        if (!window)
            QSKIP("this run is at another scale");
        for (const Text &text : texts) {
            const QRect room = window->room(text.control);
            const QRect ink = window->ink(text.control);
            const Qt::Alignment aligned = window->alignment(text.control);
            const bool leftFree = aligned.testFlag(Qt::AlignLeft) || ink.left() > room.left();
            const bool rightFree =
                aligned.testFlag(Qt::AlignRight) || text.sizesToText || ink.right() < room.right();
            QVERIFY2(leftFree && rightFree, qPrintable(QStringLiteral("%1: ink %2..%3 in %4..%5")
                                                           .arg(QLatin1String(text.control))
                                                           .arg(ink.left())
                                                           .arg(ink.right())
                                                           .arg(room.left())
                                                           .arg(room.right())));
        }
    }

    // " Introduce los Datos Requeridos" is drawn from its capital I on: the
    // first column of ink is as tall as the caption's capitals and ascenders,
    // not as short as the "n" that follows.
    void captionBeginsWithCapital_data() {
        scaleRows();
    }
    void captionBeginsWithCapital() {
        QFETCH(QString, scale);
        const ScaledWindow *window = windowAt(scale);
        if (!window)
            QSKIP("this run is at another scale");
        const ColumnHeights columns = window->columnHeights("GroupBox1");
        QVERIFY2(columns.first >= 0.9 * columns.tallest,
                 qPrintable(QStringLiteral("first column %1 px, tallest %2 px")
                                .arg(columns.first)
                                .arg(columns.tallest)));
    }

    // A bold text has clearly more ink than the same text in the regular
    // weight of its face.
    void boldStaysBold_data() {
        scaleRows();
    }
    void boldStaysBold() {
        QFETCH(QString, scale);
        ScaledWindow *window = windowAt(scale);
        if (!window)
            QSKIP("this run is at another scale");
        for (const Text &text : texts) {
            if (!text.bold)
                continue;
            const int bold = window->inkPixels(text.control);
            const int regular = window->inkPixelsInRegularWeight(text.control);
            QVERIFY2(bold > 1.15 * regular, qPrintable(QStringLiteral("%1: %2 px bold, %3 regular")
                                                           .arg(QLatin1String(text.control))
                                                           .arg(bold)
                                                           .arg(regular)));
        }
    }

    // The frame is the outermost pixel of the screen on every side and no
    // more; the title strip starts right inside it, with no white line between.
    void frameOnePixel_data() {
        scaleRows();
    }
    void frameOnePixel() {
        QFETCH(QString, scale);
        const ScaledWindow *window = windowAt(scale);
        if (!window)
            QSKIP("this run is at another scale");
        const QImage &image = window->image();
        const QColor frame(94, 174, 255);
        const QColor stripTop(95, 174, 251); // the title strip picture's top row
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        const int middleX = image.width() / 2;
        const int middleY = image.height() / 2;
        const struct {
            const char *where;
            QPoint pixel;
            QColor colour;
        } probes[] = {
            {"frame, top", {middleX, 0}, frame},
            {"frame, left", {0, middleY}, frame},
            {"frame, right", {right, middleY}, frame},
            {"frame, bottom", {middleX, bottom}, frame},
            {"frame, bottom right corner", {right, bottom}, frame},
            {"strip under the top frame", {middleX, 1}, stripTop},
            {"strip inside the left frame", {1, 1}, stripTop},
            {"strip inside the right frame", {right - 1, 1}, stripTop},
            {"white inside the left frame", {1, middleY}, Qt::white},
            {"white inside the right frame", {right - 1, middleY}, Qt::white},
            {"white above the bottom frame", {middleX + 40, bottom - 1}, Qt::white},
        };
        for (const auto &probe : probes)
            QVERIFY2(image.pixelColor(probe.pixel) == probe.colour,
                     qPrintable(QStringLiteral("%1 at %2, %3: %4")
                                    .arg(QLatin1String(probe.where))
                                    .arg(probe.pixel.x())
                                    .arg(probe.pixel.y())
                                    .arg(image.pixelColor(probe.pixel).name())));
    }

    // A window moved to a screen of another scale has the fonts of a window
    // shown there in the first place: each text fitted anew for the faces of
    // that scale, none kept narrowed or smaller for the faces it left. On the
    // first screen one label of a font height of its own is narrowed as a
    // face of other widths narrows it (a longer text fitted, then given back
    // its own).
    void movedWindowFitsAnew_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        for (const char *from : scales)
            for (const char *to : scales)
                if (QLatin1String(from) != QLatin1String(to))
                    QTest::newRow(qPrintable(QStringLiteral("%1 to %2").arg(from, to)))
                        << QString::fromLatin1(from) << QString::fromLatin1(to);
    }
    void movedWindowFitsAnew() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QScreen *first = screenAt(from);
        QScreen *second = screenAt(to);
        if (!first || !second)
            QSKIP("this run has no screens of both scales");
        TForm1 moved;
        QVERIFY(showOn(moved, first));
        auto *label = moved.findChild<QLabel *>(QStringLiteral("Label7"));
        const QString ownText = label->text();
        label->setText(ownText + QStringLiteral(" (en vacío)"));
        quarnel::shrinkFontsToFitTexts(&moved);
        QVERIFY2(label->font().stretch() != QFont::AnyStretch &&
                     label->font().stretch() < QFont::Unstretched,
                 "the longer text is not narrowed");
        label->setText(ownText);
        moved.move(second->geometry().topLeft() + QPoint(10, 10));
        QTRY_COMPARE(moved.screen(), second);
        QTRY_COMPARE(moved.devicePixelRatioF(), second->devicePixelRatio());
        TForm1 there;
        QVERIFY(showOn(there, second));
        // Both forms are made alike: their controls pair up in order.
        const QList<QWidget *> controls = there.findChildren<QWidget *>();
        const QList<QWidget *> twins = moved.findChildren<QWidget *>();
        QCOMPARE(twins.size(), controls.size());
        for (qsizetype i = 0; i < controls.size(); ++i)
            QVERIFY2(twins[i]->font() == controls[i]->font(),
                     qPrintable(QStringLiteral("%1 %2: moved %3, shown there %4")
                                    .arg(QLatin1String(controls[i]->metaObject()->className()),
                                         controls[i]->objectName(), twins[i]->font().toString(),
                                         controls[i]->font().toString())));
    }

private:
    void scaleRows() {
        QTest::addColumn<QString>("scale");
        for (const char *scale : scales)
            QTest::newRow(scale) << QString::fromLatin1(scale);
    }

    // The 100 % figure times the scale, within one pixel of the 100 % window
    // grown to the scale plus one pixel of the scaled text's smoothed edge, or
    // 10 % for large texts. Text drawn at its 100 % size misses it by a good
    // part of the scale (a 9-pixel caption: 13.5 instead of 9 at 150 %).
    static bool closeTo(int measured, int base, qreal ratio) {
        const qreal expected = base * ratio;
        return qAbs(measured - expected) <= qMax(ratio + 1, 0.1 * expected);
    }

    static QString describe(const char *control, const char *what, int measured, int base) {
        return QStringLiteral("%1: %2 px %3, %4 px at 100 %")
            .arg(QLatin1String(control))
            .arg(measured)
            .arg(QLatin1String(what))
            .arg(base);
    }

    static bool showOn(TForm1 &form, QScreen *screen) {
        form.setScreen(screen);
        form.show();
        form.move(screen->geometry().topLeft() + QPoint(10, 10));
        return QTest::qWaitForWindowExposed(&form) &&
               qFuzzyCompare(form.devicePixelRatioF(), screen->devicePixelRatio());
    }

    // The window on the screen of that scale, made on first use; none when this
    // run has no screen of that scale.
    ScaledWindow *windowAt(const QString &scale) {
        auto found = windows.find(scale);
        if (found != windows.end())
            return found->second.get();
        QScreen *screen = screenAt(scale);
        if (!screen)
            return nullptr;
        auto window = std::make_unique<ScaledWindow>(screen);
        if (!window->shown())
            return nullptr;
        return windows.emplace(scale, std::move(window)).first->second.get();
    }

    static QScreen *screenAt(const QString &scale) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.size() > 1) {
            for (QScreen *screen : screens)
                if (screen->name() == scale)
                    return screen;
            return nullptr;
        }
        QScreen *only = QGuiApplication::primaryScreen();
        return qFuzzyCompare(only->devicePixelRatio(), ratioOf(scale)) ? only : nullptr;
    }

    // The 100 % window's ink, of this run or kept by the run at 100 %.
    std::map<QString, QRect> referenceInk() {
        const QString kept = qEnvironmentVariable("QUARNEL_SCALE_REFERENCE");
        if (const ScaledWindow *base = windowAt(QStringLiteral("100%"))) {
            std::map<QString, QRect> ink;
            for (const Text &text : texts)
                ink[QString::fromLatin1(text.control)] = base->ink(text.control);
            if (!kept.isEmpty())
                writeInk(kept, ink);
            return ink;
        }
        return readInk(kept);
    }

    std::map<QString, std::unique_ptr<ScaledWindow>> windows;
};

int main(int argc, char *argv[]) {
    quarnel::chooseFontEngine(); // the program's own, before the application exists
    QApplication application(argc, argv);
    DisplayScalesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_display_scales.moc"
