// The error box and the About box: caption, icon, button, modality, focus,
// plain text only, a size that fits the screen for any input, and the About
// message with one line per carriage return and its leading blanks.
#include "FormControls.h"
#include "FormTestCase.h"
#include "ModalBoxCatcher.h"
#include "ui/messages/AboutMessage.h"

#include <QFontInfo>
#include <QTest>
#include <QWindow>

namespace {

// Makes the form show its error box and its About box and checks what a user would see. The tests
// type texts or set the focus, create a ModalBoxCatcher and only then click a button, because the
// catcher has to be in place before the box opens. After the click they read the catcher's record
// of the box, then check that the form has its focus back. The image helpers split the recorded
// picture of the message into bands of text rows, so that aboutBox can check the layout as drawn
// and not just the strings.
const QString okText = QStringLiteral("OK");

// Buttons may mark their accelerator with "&", so "&OK" has to compare equal to "OK". The list is
// taken by value, so replaceInStrings changes only this copy.
QStringList withoutMnemonics(QStringList texts) {
    return texts.replaceInStrings(QStringLiteral("&"), QString());
}

// The rows of the image that hold dark (text) pixels, as [first, last] bands.
QList<QPair<int, int>> textBands(const QImage &image) {
    QList<QPair<int, int>> bands;
    // Gray values run from 0 to 255, and a row counts as text if one pixel is below 128. This
    // presumes dark letters on a light ground; faint antialiased edges do not count.
    for (int y = 0; y < image.height(); ++y) {
        bool dark = false;
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 128;
        if (!dark)
            continue;
        // A dark row directly below the last band extends it, while a light row in between starts
        // a new band. Dark rows 3, 4 and 7 give the bands [3, 4] and [7, 7].
        if (!bands.isEmpty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.append({y, y});
    }
    return bands;
}

// Goes column by column, so the first hit is the smallest x within the band. It uses the same
// threshold as textBands, so a band found in the same image has a hit; -1 means no dark pixel.
int leftmostDark(const QImage &image, QPair<int, int> band) {
    for (int x = 0; x < image.width(); ++x) {
        for (int y = band.first; y <= band.second; ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return -1;
}

} // namespace

// QtTest runs a test once for each row of the function with the same name and "_data". The names
// and types in QFETCH must match those given to addColumn.
class MessageBoxesTest : public FormTestCase {
    Q_OBJECT

private slots:
    void initTestCase() {
        // This slot takes the place of the base class's slot of the same name, so the base setup
        // has to be called by hand.
        FormTestCase::initTestCase();
        // Both boxes are expected to carry this name as their caption.
        QCoreApplication::setApplicationName(QStringLiteral("Quarnel"));
    }

    void errorBox_data() {
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("Return") << "Return";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("close box") << "close box";
    }
    void errorBox() {
        QFETCH(QString, closeBy);
        typeInputs(*form, {"10", "0.7", "abc", "1500"});
        edit(*form, "Peso2")->setFocus();
        // While the box is open the form takes no key.
        ModalBoxCatcher catcher([this, closeBy](QMessageBox *box) {
            // Sent to the form's window and not to the box. If the form still took keys, the 9
            // would change the text of the focused Peso2, and the comparison with "1500" below
            // would fail.
            QTest::keyClick(form->windowHandle(), Qt::Key_9);
            if (closeBy == "Return")
                QTest::keyClick(box, Qt::Key_Return);
            else if (closeBy == "Esc")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        button(*form, "CalcularVelocidad")->click();

        QCOMPARE(catcher.boxes.size(), 1);
        const ShownBox &box = catcher.boxes.front();
        QCOMPARE(box.title, QStringLiteral("Quarnel"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QStringLiteral("'abc' is not a valid floating point value."));
        QCOMPARE(withoutMnemonics(box.buttons), QStringList{okText});
        QVERIFY(box.okIsDefaultAndEscape);
        QCOMPARE(box.owner, form.get());
        QVERIFY(box.modal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(edit(*form, "Peso2")->text(), QStringLiteral("1500"));
        // Activation and focus return through the window system's events, maybe after click() has
        // returned, so both are polled.
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QTRY_COMPARE(QApplication::focusWidget(), edit(*form, "Peso2"));
        QVERIFY(form->isEnabled());
    }

    // Markup typed by the user is shown as typed.
    void richTextShownPlain_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("<b>x</b>") << "<b>x</b>";
        QTest::newRow("<img src=...>") << "<img src=\"/usr/share/pixmaps/debian-logo.png\">";
        QTest::newRow("<a href=...>") << "<a href=\"http://localhost/\">x</a>";
        // Read as HTML, this text would turn into "&<".
        QTest::newRow("&amp;") << "&amp;&lt;";
    }
    void richTextShownPlain() {
        QFETCH(QString, typed);
        typeInputs(*form, {typed, "0.7", "1000", "1500"});
        ModalBoxCatcher catcher;
        button(*form, "CalcularVelocidad")->click();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.front().labelFormat, Qt::PlainText);
        // Long runs get invisible line-break opportunities.
        QCOMPARE(catcher.boxes.front().labelText.remove(QChar(0x200B)),
                 u'\'' + typed + QStringLiteral("' is not a valid floating point value."));
    }

    void hugeInputFitsTheScreen_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("1 MB without blanks") << QString(1 << 20, u'8');
        // 13 characters times 80660 is 1,048,580, just above the 1,048,576 (1 << 20) of the other
        // rows.
        QTest::newRow("1 MB of words") << QString("WWWWWW mmmmm ").repeated(80660);
        QTest::newRow("1 MB of short lines") << QString("1\n").repeated(1 << 19);
        QTest::newRow("1 MB of wide characters") << QString(1 << 20, QChar(0xFF37));
    }
    void hugeInputFitsTheScreen() {
        QFETCH(QString, typed);
        typeInputs(*form, {"10", typed, "1000", "1500"});
        ModalBoxCatcher catcher;
        button(*form, "CalcularVelocidad")->click();
        QCOMPARE(catcher.boxes.size(), 1);
        const ShownBox &box = catcher.boxes.front();
        // The limits below depend on the screen, so its size is pinned first.
        QCOMPARE(box.screen.size(), QSize(1024, 768));
        QVERIFY2(box.screen.contains(box.frame), qPrintable(QStringLiteral("box %1 x %2 at %3, %4")
                                                                .arg(box.frame.width())
                                                                .arg(box.frame.height())
                                                                .arg(box.frame.x())
                                                                .arg(box.frame.y())));
        // A frame that fits is not enough: the button has to lie inside it too.
        QVERIFY(box.frame.contains(box.okButton));
        // 768 of the 1024 pixels.
        QVERIFY(box.frame.width() <= box.screen.width() * 3 / 4);
        // The message itself stays whole.
        QCOMPARE(edit(*form, "CoeficienteFriccion")->text(), typed);
    }

    void aboutText() {
        const QString &about = quarnel::aboutMessage();
        QVERIFY(!about.contains(u'\n'));
        QVERIFY(about.endsWith(u'\r'));
        QStringList lines = about.split(u'\r');
        // The final carriage return leaves an empty string at the end of the split, which is not a
        // line of the message.
        lines.removeLast();
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.at(0), QString(41, u' ') + "Quarnel v2.0");
        QCOMPARE(lines.at(1), QString());
        QCOMPARE(lines.at(2), "Programa que permite calcular la velocidad aproximada a la cual");
        QCOMPARE(lines.at(3), "se desplazaba un vehículo, considerando la energía frenante en");
        QCOMPARE(lines.at(4), "relación con la fuerza viva.");
        QCOMPARE(lines.at(5), QString());
        // The credits are held to a form, not to exact words: some text, and neither a mail
        // address nor a link.
        for (int credit = 6; credit <= 9; ++credit) {
            QVERIFY(!lines.at(credit).trimmed().isEmpty());
            QVERIFY(!lines.at(credit).contains(u'@'));
            QVERIFY(!lines.at(credit).contains(QStringLiteral("http")));
        }
        QCOMPARE(lines.at(10), QString());
        QCOMPARE(lines.at(11),
                 "Versión para países donde el signo decimal sea igual al punto \".\" ");
        QCOMPARE(lines.at(12), QString(38, u' ') + "Ejemplo: 9.81");
    }

    void aboutBox() {
        edit(*form, "Peso1")->setFocus();
        // Starts without a selection, so that the last focus check shows whether the box's closing
        // selected the text anew.
        edit(*form, "Peso1")->deselect();
        ModalBoxCatcher catcher;
        button(*form, "BitBtn1")->click();

        QCOMPARE(catcher.boxes.size(), 1);
        const ShownBox &box = catcher.boxes.front();
        QCOMPARE(box.title, QStringLiteral("Quarnel"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(withoutMnemonics(box.buttons), QStringList{okText});
        QVERIFY(box.okIsDefaultAndEscape);
        QVERIFY(box.modal);
        QCOMPARE(box.owner, form.get());
        // QRect::center() gives whole pixels, so a box of odd size on a screen of even size may be
        // one pixel off.
        QVERIFY(qAbs(box.frame.center().x() - box.screen.center().x()) <= 1);
        QVERIFY(qAbs(box.frame.center().y() - box.screen.center().y()) <= 1);
        QVERIFY(box.frame.width() <= box.screen.width() / 2);
        QTRY_COMPARE(QApplication::focusWidget(), edit(*form, "Peso1"));
        QCOMPARE(edit(*form, "Peso1")->selectedText(), QString());

        // One line per carriage return, blanks kept, shown as plain text.
        QCOMPARE(box.labelFormat, Qt::PlainText);
        QStringList lines = box.labelText.split(u'\n');
        // chopped(1) drops the final carriage return, which would otherwise add an empty
        // fourteenth line.
        QCOMPARE(lines, quarnel::aboutMessage().chopped(1).split(u'\r'));
        QCOMPARE(box.text, box.labelText);

        // As drawn: ten lines of text (three of the thirteen are empty), the
        // first and the last indented by their blanks. Accents that a face
        // draws apart from their letters make bands lower than the x-height.
        const QImage &image = box.label;
        // The distances below are measured with the font the label was drawn in; another font
        // would give other widths.
        const QFontMetrics metrics(box.labelFont);
        QList<QPair<int, int>> bands = textBands(image);
        bands.removeIf(
            [&](QPair<int, int> band) { return band.second - band.first + 1 < metrics.xHeight(); });
        // fonts-wine's Tahoma, wine's message face, asks for its typographic
        // line metrics (USE_TYPO_METRICS): 0.97 em from line to line, where
        // Windows' own Tahoma and GDI give 1.21 em. Drawn by Qt's FreeType
        // engine its lines touch, with no blank row between them.
        const QFontInfo face(box.labelFont);
        // The limit of 1.1 lies between the two spacings, 0.97 and 1.21 em. Abort ends the test at
        // the failing count, since the band indexes below would then point at the wrong lines.
        if (face.family() == u"Tahoma" && metrics.height() < 1.1 * face.pixelSize())
            QEXPECT_FAIL("", "wine's Tahoma sets its lines without a gap", Abort);
        QCOMPARE(bands.size(), 10);
        // The second band is the third line of the message, as the second line is empty. It has no
        // leading blanks, so it marks the left edge of the text.
        const int textStart = leftmostDark(image, bands.at(1));
        // Letters start at slightly different offsets within their own width, so one blank of
        // difference is allowed.
        const int tolerance = metrics.horizontalAdvance(u' ');
        QVERIFY(qAbs(leftmostDark(image, bands.front()) - textStart -
                     metrics.horizontalAdvance(QString(41, u' '))) <= tolerance);
        QVERIFY(qAbs(leftmostDark(image, bands.back()) - textStart -
                     metrics.horizontalAdvance(QString(38, u' '))) <= tolerance);
        // From the first of thirteen lines to the last there are twelve spacings. Without the
        // three empty lines there would be only nine, which the count of bands alone would not
        // show.
        QVERIFY(bands.back().second - bands.front().first >= 12 * metrics.lineSpacing() - 2);
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "tst_message_boxes.moc"
