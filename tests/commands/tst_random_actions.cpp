// A seeded run of 10,000 random user actions on the window: typing numbers
// and garbage, clicks, accelerators, Tab, Shift+Tab, arrows, Enter, Space and
// the clear command, with every message box closed as it opens. After each
// action the window must be usable and show the results of the texts at the
// last successful calculation. Those come from an exact reference of their
// own (ExactSpeed.h): the boxes only ever hold numbers of a small table, maybe
// with blanks around them, or texts with a character that no number has,
// which must fail. QUARNEL_RANDOM_SEED picks another seed.
#include "ExactSpeed.h"
#include "FormControls.h"
#include "ModalBoxCatcher.h"
#include "desktop/FontSubstitutes.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// QUARNEL_RANDOM_ACTIONS may lower it where every action is slow (wine).
const int actionCount = qEnvironmentVariableIsSet("QUARNEL_RANDOM_ACTIONS")
                            ? qEnvironmentVariableIntValue("QUARNEL_RANDOM_ACTIONS")
                            : 10000;

// The numbers typed into the boxes; "0.00" is what the clear command puts
// there. Small enough for exact integers, and with blanks, a sign and
// fractions of every length.
const QStringList numberTable{"0.00", "0",    "10",   "0.7", "1000", "1500", "25",
                              "0.75", "1200", "12.5", "3",   "0.05", "250",  "99999.9",
                              "-10",  "-0.5", "1.",   ".5",  "007",  "0.001"};

// Characters that no number text holds (with "." as the separator): a text
// with one of them fails.
bool holdsNonNumberCharacter(const QString &text) {
    static const QString numberCharacters = QStringLiteral("0123456789.eE+- ");
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return !numberCharacters.contains(c); });
}

// The text without the blanks (code 32 only) around it.
QString withoutOuterBlanks(QString text) {
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// A text that no number has the form of: a character that no number text
// holds, nothing but blanks, or a blank between other characters.
bool failsToRead(const QString &text) {
    const QString trimmed = withoutOuterBlanks(text);
    return holdsNonNumberCharacter(text) || trimmed.isEmpty() || trimmed.contains(u' ');
}

// A number of the table, with blanks around it or not.
std::optional<exact::Decimal> tableNumber(const QString &text) {
    const QString trimmed = withoutOuterBlanks(text);
    if (!numberTable.contains(trimmed))
        return std::nullopt;
    return exact::readDecimal(trimmed.startsWith(u'.') ? u'0' + trimmed : trimmed);
}

// What the window should show: the results of the texts at the last
// successful calculation.
struct Expected {
    QString metersPerSecond = QStringLiteral("0.00 m/s");
    QString kilometersPerHour = QStringLiteral("0.00 km/h");
    double dialTarget = 0;
    int successes = 0;
    int failures = 0;
    QString unknown; // a text that is neither a table number nor a failing text

    void calculated(const QStringList &texts) {
        if (std::any_of(texts.begin(), texts.end(), failsToRead)) {
            ++failures;
            return;
        }
        std::optional<exact::Decimal> values[4];
        for (int i = 0; i < 4; ++i) {
            values[i] = tableNumber(texts.at(i));
            if (!values[i]) {
                unknown = texts.at(i);
                return;
            }
        }
        const std::optional<exact::Speed> speed =
            exact::speed(*values[0], *values[1], *values[2], *values[3]);
        if (!speed) {
            ++failures;
            return;
        }
        metersPerSecond = speed->metersPerSecond;
        kilometersPerHour = speed->kilometersPerHour;
        if (speed->kilometersPerHourValue <= 250)
            dialTarget = speed->kilometersPerHourValue;
        ++successes;
    }
};

class Monkey {
public:
    Monkey(TForm1 &form, quint32 seed)
        : form_(form)
        , random_(seed) {}

    // Does one random action and gives its description.
    QString act() {
        QWidget *focused = QApplication::focusWidget();
        // "X" would end the program: leave it by Tab first.
        if (focused == button(form_, "Cerrar")) {
            QTest::keyClick(focused, Qt::Key_Tab);
            return QStringLiteral("Tab away from X");
        }
        const int dice = pick(100);
        if (dice < 50)
            return type(focused);
        if (dice < 60)
            return click();
        if (dice < 64)
            return accelerator(focused);
        if (dice < 82)
            return key(focused, pick(4) ? Qt::Key_Tab : Qt::Key_Backtab);
        if (dice < 92) {
            const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            return key(focused, arrows[pick(4)]);
        }
        if (dice < 98)
            return key(focused, pick(2) ? Qt::Key_Return : Qt::Key_Space);
        QTest::mouseClick(button(form_, "Limpiar"), Qt::LeftButton);
        return QStringLiteral("clear");
    }

private:
    int pick(int bound) { return int(random_.bounded(bound)); }

    QString key(QWidget *focused, Qt::Key key) {
        QTest::keyClick(focused, key);
        return QStringLiteral("key %1").arg(QKeySequence(key).toString());
    }

    QString click() {
        // The About box only now and then.
        const char *name = pick(20) == 0 ? "BitBtn1" : pick(5) ? "CalcularVelocidad" : "Limpiar";
        QTest::mouseClick(button(form_, name), Qt::LeftButton);
        return QStringLiteral("click %1").arg(QLatin1String(name));
    }

    QString accelerator(QWidget *focused) {
        const char letters[] = {'c', 'l', 'a'};
        const char letter = letters[pick(10) == 0 ? 2 : pick(4) ? 0 : 1];
        QTest::keyClick(focused, letter, Qt::AltModifier);
        return QStringLiteral("Alt+%1").arg(QLatin1Char(letter));
    }

    QString type(QWidget *focused) {
        auto *edit = qobject_cast<QLineEdit *>(focused);
        if (edit && pick(400) == 0) {
            const QString huge =
                (randomText(pick(8)) + nonNumberCharacter()).repeated(20000 + pick(80000));
            edit->setText(huge);
            return QStringLiteral("pasted %1 characters").arg(huge.size());
        }
        if (edit && pick(10) == 0) {
            const QString odd[] = {QStringLiteral("\U0001F697"), QStringLiteral("1e\u0301"),
                                   QStringLiteral("\u00A012"),   QStringLiteral("٣.٥"),
                                   QStringLiteral("<b>1</b>"),   QStringLiteral("1\t2")};
            const QString text = odd[pick(6)];
            edit->insert(text);
            return QStringLiteral("inserted \"%1\"").arg(text);
        }
        // Mostly a number over the whole text (Ctrl+A first), as when a value
        // is replaced; otherwise garbage at the caret. Outside an edit box the
        // letters may be accelerators.
        const bool replace = edit && pick(4) != 0;
        if (replace)
            QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QString text = replace ? numberLike() : randomText(pick(12));
        if (!replace)
            text.insert(pick(int(text.size()) + 1), nonNumberCharacter());
        typeKeys(focused, text);
        return QStringLiteral("typed \"%1\" %2 %3")
            .arg(text, replace ? QStringLiteral("over") : QStringLiteral("into"),
                 focused->objectName());
    }

    // Types each character as a key press; one without a key of its own on a
    // US keyboard arrives as text only.
    static void typeKeys(QWidget *focused, const QString &text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(focused, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }

    QString randomText(int length) {
        static const QString alphabet = QStringLiteral("0123456789012345.,eE+- \tabcxyzñé€½");
        QString text;
        for (int i = 0; i < length; ++i)
            text += alphabet.at(pick(int(alphabet.size())));
        return text;
    }

    QString numberLike() {
        const QString blanks[] = {QString(), QString(), QStringLiteral(" "), QStringLiteral("  ")};
        return blanks[pick(4)] + numberTable.at(pick(int(numberTable.size()))) + blanks[pick(4)];
    }

    QChar nonNumberCharacter() {
        static const QString characters = QStringLiteral("abcxyzñé€½,");
        return characters.at(pick(int(characters.size())));
    }

    TForm1 &form_;
    QRandomGenerator random_;
};

} // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quarnel::installFontSubstitutes(); }

    // The reference itself against results worked out by hand, and the table
    // clear of rounding halves for every choice of four of its numbers.
    void exactReference() {
        const auto speedOf = [](const char *d, const char *mu, const char *m1, const char *m2) {
            return exact::speed(
                *exact::readDecimal(QLatin1String(d)), *exact::readDecimal(QLatin1String(mu)),
                *exact::readDecimal(QLatin1String(m1)), *exact::readDecimal(QLatin1String(m2)));
        };
        const std::optional<exact::Speed> worked = speedOf("10", "0.7", "1000", "1500");
        QVERIFY(worked);
        QCOMPARE(worked->metersPerSecond, QStringLiteral("14.35 m/s"));
        QCOMPARE(worked->kilometersPerHour, QStringLiteral("51.67 km/h"));
        QCOMPARE(speedOf("25", "0.75", "1200", "1200")->kilometersPerHour,
                 QStringLiteral("69.05 km/h"));
        QCOMPARE(speedOf("1000", "1", "1", "1")->metersPerSecond, QStringLiteral("140.07 m/s"));
        QCOMPARE(speedOf("0", "0.5", "1000", "1000")->metersPerSecond, QStringLiteral("0 m/s"));
        // 19.62 = 4.43^2 + 0.0151: 4.43 m/s, 15.95 km/h.
        QCOMPARE(speedOf("1", "1", "1", "1")->metersPerSecond, QStringLiteral("4.43 m/s"));
        QCOMPARE(speedOf("1", "1", "1", "1")->kilometersPerHour, QStringLiteral("15.95 km/h"));
        QVERIFY(!speedOf("10", "0.7", "0", "1500"));
        QVERIFY(!speedOf("-10", "0.7", "1000", "1500"));

        for (const QString &d : numberTable)
            for (const QString &mu : numberTable)
                for (const QString &m1 : numberTable)
                    for (const QString &m2 : numberTable) {
                        const auto speed = exact::speed(*tableNumber(d), *tableNumber(mu),
                                                        *tableNumber(m1), *tableNumber(m2));
                        QVERIFY2(!speed || !speed->nearHalf,
                                 qPrintable((QStringList{d, mu, m1, m2}.join(u';'))));
                    }
    }

    void randomActions() {
        bool seeded = false;
        const int environmentSeed = qEnvironmentVariableIntValue("QUARNEL_RANDOM_SEED", &seeded);
        const quint32 seed = seeded ? quint32(environmentSeed) : 20240515u;
        qInfo("seed %u", seed);

        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ModalBoxCatcher boxes;

        // Connected after the form's own handler: runs right after each
        // calculation, with the texts it used.
        Expected expected;
        connect(button(form, "CalcularVelocidad"), &QPushButton::clicked, this,
                [&] { expected.calculated(inputs(form)); });

        Monkey monkey(form, seed);
        QStringList recent;
        for (int action = 0; action < actionCount; ++action) {
            recent.append(QStringLiteral("%1: %2").arg(action).arg(monkey.act()));
            if (recent.size() > 12)
                recent.removeFirst();
            QCoreApplication::processEvents();
            if (!QApplication::focusWidget())
                QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget(), 2000);
            QVERIFY2(expected.unknown.isEmpty(), qPrintable(expected.unknown));

            const bool ok = label(form, "VelocidadMS")->text() == expected.metersPerSecond &&
                            label(form, "VelocidadKH")->text() == expected.kilometersPerHour &&
                            std::abs(dial(form)->target() - expected.dialTarget) < 1e-9 &&
                            form.isVisible() && form.isEnabled() &&
                            form.isAncestorOf(QApplication::focusWidget()) &&
                            !QApplication::activeModalWidget();
            QVERIFY2(ok, qPrintable(QStringLiteral("seed %1; labels \"%2\", \"%3\", dial %4; "
                                                   "expected \"%5\", \"%6\", dial %7; last "
                                                   "actions:\n%8")
                                        .arg(seed)
                                        .arg(label(form, "VelocidadMS")->text(),
                                             label(form, "VelocidadKH")->text())
                                        .arg(dial(form)->target())
                                        .arg(expected.metersPerSecond, expected.kilometersPerHour)
                                        .arg(expected.dialTarget)
                                        .arg(recent.join(u'\n'))));
        }
        qInfo("%d calculations succeeded, %d failed; %lld message boxes", expected.successes,
              expected.failures, qlonglong(boxes.boxes.size()));
        QVERIFY(expected.successes > 0);
        QVERIFY(expected.failures > 0);
    }
};

QTEST_MAIN(RandomActionsTest)
#include "tst_random_actions.moc"
