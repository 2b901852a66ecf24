#include "WindowDial.h"
#include "dial/ReadoutText.h"
#include "dial/SegmentDisplay.h"

#include <QTest>

#include <bit>
#include <limits>

class DialReadoutTest : public QObject {
    Q_OBJECT

private slots:
    void formatsWithPattern_data();
    void formatsWithPattern();
    void widgetShowsShownValue_data();
    void widgetShowsShownValue();
    void segmentsOfGlyphs_data();
    void segmentsOfGlyphs();
};

void DialReadoutTest::formatsWithPattern_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    const auto row = [](const char *name, double value, const QString &pattern,
                        const QString &separator, const QString &text) {
        QTest::newRow(name) << value << pattern << separator << text;
    };
    const QString p = QStringLiteral("000.00");
    row("0", 0.0, p, ".", "000.00");
    row("44.46", 44.46, p, ".", "044.46");
    row("250", 250.0, p, ".", "250.00");
    row("7.5", 7.5, p, ".", "007.50");
    row("51.67 comma", 51.67, p, ",", "051,67");
    row("0.001", 0.001, p, ".", "000.00");
    row("0.005 (double just above)", 0.005, p, ".", "000.01");
    row("44.455 (double just below)", 44.455, p, ".", "044.45");
    row("0.125 (exact tie, away)", 0.125, p, ".", "000.13");
    row("2.675 (double just below)", 2.675, p, ".", "002.67");
    row("999.995 carries", 999.995, p, ".", "1000.00");
    row("249.999", 249.999, p, ".", "250.00");
    row("-3", -3.0, p, ".", "-003.00");
    row("-0.001 no minus", -0.001, p, ".", "000.00");
    row("1e-300", 1e-300, p, ".", "000.00");
    row("12345.678", 12345.678, p, ".", "12345.68");
    row("0.5 pattern 0", 0.5, "0", ".", "1");
    row("2.5 pattern 00.000", 2.5, "00.000", ",", "02,500");
    row("NaN", std::numeric_limits<double>::quiet_NaN(), p, ".", "");
}

void DialReadoutTest::formatsWithPattern() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(formatReadout(value, pattern, separator), text);
}

void DialReadoutTest::widgetShowsShownValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<char32_t>("separator");
    QTest::addColumn<QString>("text");

    QTest::newRow("44.46 point") << 44.46 << U'.' << "044.46";
    QTest::newRow("44.46 comma") << 44.46 << U',' << "044,46";
    QTest::newRow("0 comma") << 0.0 << U',' << "000,00";
    QTest::newRow("250 comma") << 250.0 << U',' << "250,00";
    QTest::newRow("7.5 comma") << 7.5 << U',' << "007,50";
}

void DialReadoutTest::widgetShowsShownValue() {
    QFETCH(double, value);
    QFETCH(char32_t, separator);
    QFETCH(QString, text);
    WindowDial dial;
    dial.setDecimalSeparator(quarnel::DecimalSeparator(separator));
    dial.setValueAtOnce(value);
    QCOMPARE(dial.readoutText(), text);
}

void DialReadoutTest::segmentsOfGlyphs_data() {
    QTest::addColumn<QChar>("glyph");
    QTest::addColumn<int>("litCount");

    QTest::newRow("0") << QChar(u'0') << 6;
    QTest::newRow("1") << QChar(u'1') << 2;
    QTest::newRow("4") << QChar(u'4') << 4;
    QTest::newRow("7") << QChar(u'7') << 3;
    QTest::newRow("8") << QChar(u'8') << 7;
    QTest::newRow("minus") << QChar(u'-') << 1;
    QTest::newRow("letter") << QChar(u'x') << 0;
    QTest::newRow("separator") << QChar(u',') << 0;
}

void DialReadoutTest::segmentsOfGlyphs() {
    QFETCH(QChar, glyph);
    QFETCH(int, litCount);
    QCOMPARE(std::popcount(segmentsOf(glyph)), litCount);
}

QTEST_MAIN(DialReadoutTest)
#include "dial_readout_test.moc"
