// The texts of the message boxes: the final full stop of an error message, one
// line per carriage return, and the shortening of very long messages.
#include "ui/messages/MessageBoxText.h"

#include <QRegularExpression>
#include <QTest>

using namespace quarnel;

// Checks the functions that prepare message texts, on plain strings and without a window. One
// group covers the final full stop, one the carriage returns, and the rest cover fitForMessageBox,
// which both shortens a message and breaks up its long runs. As these two effects overlap, each
// test sets the other aside: longMessagesElided removes the zero-width spaces before it compares,
// and longRunsBroken checks only the size of a message that was shortened.
class MessageTextTest : public QObject {
    Q_OBJECT

private slots:
    void finalFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // There is no last character to look at, and no stop is added.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("Floating point overflow") << "Floating point overflow"
                                                 << "Floating point overflow.";
        QTest::newRow("ends in '.'") << "Done."
                                     << "Done.";
        // The code of the last character decides in these rows. Up to '.' (46) nothing is added,
        // as for the blank (32), the quote (39) and '-' (45); from '/' (47) on a stop follows, as
        // for '1' (49) and ñ (241).
        QTest::newRow("ends in '-' (below '.')") << "a-"
                                                 << "a-";
        QTest::newRow("ends in a blank") << "a "
                                         << "a ";
        QTest::newRow("ends in '/' (above '.')") << "a/"
                                                 << "a/.";
        QTest::newRow("ends in a quote") << "'abc' is '1'"
                                         << "'abc' is '1'";
        QTest::newRow("ends in a digit") << "1"
                                         << "1.";
        QTest::newRow("ends in ñ") << "año"
                                   << "año.";
        // The last UTF-16 unit is the second half of a surrogate pair (0xDE97), far above '.', so
        // the stop goes after the whole pair.
        QTest::newRow("ends in an emoji") << "x\U0001F697"
                                          << "x\U0001F697.";
    }
    void finalFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(withFinalFullStop(message), shown);
    }

    void carriageReturns_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lines");
        QTest::newRow("a\\rb\\r") << "a\rb\r"
                                  << "a\nb";
        // The doubled carriage return keeps its empty line, and the blanks that indent the next
        // line stay.
        QTest::newRow("a\\r\\r  b\\r") << "a\r\r  b\r"
                                       << "a\n\n  b";
        QTest::newRow("no final \\r") << "a\rb"
                                      << "a\nb";
        // The only carriage return is the final one, so nothing is left. QCOMPARE takes a null and
        // an empty QString as equal.
        QTest::newRow("\\r") << "\r" << QString();
    }
    void carriageReturns() {
        QFETCH(QString, text);
        QFETCH(QString, lines);
        QCOMPARE(linesFromCarriageReturns(text), lines);
    }

    void shortMessagesUnchanged_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("computation error") << "'12,5' is not a valid floating point value.";
        // The longest run that stays whole; 31 letters are broken in longRunsBroken.
        QTest::newRow("30 letters") << QString(maxUnbrokenRun, u'x');
        // 10 characters times 100 is exactly 1000, the longest message that is not shortened.
        QTest::newRow("1000 letters in words") << QString("abcdefghi ").repeated(100);
        QTest::newRow("markup") << "<b>x</b> <img src=\"a.png\">";
    }
    void shortMessagesUnchanged() {
        QFETCH(QString, message);
        QCOMPARE(fitForMessageBox(message), message);
    }

    // The box keeps the first and the last few hundred characters of a
    // message above 1000 characters, never half a surrogate pair.
    void longMessagesElided_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<qsizetype>("headSize");
        QTest::addColumn<qsizetype>("tailSize");
        const qsizetype end = elidedEndCharacters;
        QTest::newRow("1 MB of words") << QString("abcdefghi ").repeated(100000) << end << end;
        QTest::newRow("1001 characters") << QString(maxShownCharacters + 1, u'a') << end << end;
        const QString car = QStringLiteral("\U0001F697");
        // The head's cut after end units would fall between the two halves of the first emoji,
        // which follows end - 1 letters. The whole emoji is left out, so the head is one unit
        // shorter, and the tail likewise.
        QTest::newRow("emoji across both cuts")
            << QString(end - 1, u'a') + car + QString(maxShownCharacters, u'b') + car +
                   QString(end - 1, u'c')
            << end - 1 << end - 1;
    }
    void longMessagesElided() {
        QFETCH(QString, message);
        QFETCH(qsizetype, headSize);
        QFETCH(qsizetype, tailSize);
        // Without the line-break opportunities (checked below).
        const QString fitted = fitForMessageBox(message).remove(QChar(0x200B));
        QCOMPARE(fitted.left(headSize), message.left(headSize));
        QCOMPARE(fitted.mid(headSize, 3), QStringLiteral(" … "));
        // Compares all that follows the ellipsis, so nothing else of the middle may remain.
        QCOMPARE(fitted.mid(headSize + 3), message.right(tailSize));
        QVERIFY(fitted.isValidUtf16());
    }

    // Of more than 20 lines the first and last 10 are kept around a line "…".
    void manyLinesElided_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("elided");
        QTest::newRow("20 lines") << "\n" << 20 << false;
        QTest::newRow("21 lines") << "\n" << 21 << true;
        QTest::newRow("300 lines") << "\n" << 300 << true;
        // U+2028 is Unicode's line separator: it has to count as a line end, and the lines kept
        // have to be joined with it again.
        QTest::newRow("21 lines by U+2028") << "\u2028" << 21 << true;
    }
    void manyLinesElided() {
        QFETCH(QString, separator);
        QFETCH(int, lines);
        QFETCH(bool, elided);
        QStringList numbered;
        for (int line = 1; line <= lines; ++line)
            numbered << QString::number(line);
        const QString message = numbered.join(separator);
        const QString fitted = fitForMessageBox(message);
        if (!elided) {
            QCOMPARE(fitted, message);
            return;
        }
        QCOMPARE(fitted.split(separator),
                 numbered.mid(0, 10) + QStringList{"…"} + numbered.mid(lines - 10));
    }

    // Every run without white space is cut into pieces of at most 30
    // characters by zero-width spaces; nothing else changes.
    void longRunsBroken_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("31 letters") << QString(31, u'x');
        QTest::newRow("100 letters between words") << "a " + QString(100, u'y') + " b";
        QTest::newRow("1 MB without blanks") << QString(1 << 20, u'7');
        // The emoji holds the units 30 and 31, so a cut after 30 units would split it.
        QTest::newRow("emoji across a cut") << QString(29, u'x') + "\U0001F697" + "xx";
    }
    void longRunsBroken() {
        QFETCH(QString, message);
        const QString fitted = fitForMessageBox(message);
        const QChar zeroWidthSpace(0x200B);
        // The zero-width space is not white space to "\s", so it is named as well.
        const QStringList runs = fitted.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]")));
        for (const QString &run : runs) {
            // Counts code points, so an emoji is one character here although it takes two units of
            // the QString.
            QVERIFY2(QStringView(run).toUcs4().size() <= maxUnbrokenRun, qPrintable(run));
        }
        QVERIFY(fitted.isValidUtf16());
        // A shortened message cannot be restored by removing the breaks. Its size has to stay
        // below twice the limit, which leaves room for the spaces added.
        if (message.size() <= maxShownCharacters)
            QCOMPARE(QString(fitted).remove(zeroWidthSpace), message);
        else
            QVERIFY(fitted.size() < 2 * maxShownCharacters);
    }
};

// Runs without an application object, which these string functions do not need.
QTEST_APPLESS_MAIN(MessageTextTest)
#include "tst_message_text.moc"
