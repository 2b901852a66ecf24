// A seeded run of 10,000 random user actions on the window: typing all sorts
// of texts, clicks, accelerators, Tab, Shift+Tab, arrows, Enter, Space and the
// clear command, with every message box closed as it opens. After each action
// the window must be usable and show what an independent computation of the
// texts at the last successful calculation gives. QUARNEL_RANDOM_SEED picks
// another seed.
#include "CalcErrors.h"
#include "FontSubstitutes.h"
#include "FormControls.h"
#include "SpeedComputation.h"

#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

constexpr int actionCount = 10000;

// Closes every message box as soon as it has been shown.
class BoxCloser : public QObject {
public:
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                ++shown;
                QTimer::singleShot(0, box, [box] { box->close(); });
            }
        }
        return false;
    }
};

// What the window should show: the results of the texts at the last
// successful calculation, computed here on their own.
struct Expected {
    QString metersPerSecond = QStringLiteral("0.00 m/s");
    QString kilometersPerHour = QStringLiteral("0.00 km/h");
    double dialTarget = 0;
    int successes = 0;
    int failures = 0;

    void calculated(const QStringList &texts, quarnel::DecimalSeparator separator) {
        const std::string d = texts.at(0).toStdString(), f = texts.at(1).toStdString(),
                          w1 = texts.at(2).toStdString(), w2 = texts.at(3).toStdString();
        try {
            const quarnel::SpeedResult result = quarnel::computeSpeed({d, f, w1, w2}, separator);
            metersPerSecond = QString::fromStdString(result.metersPerSecondText);
            kilometersPerHour = QString::fromStdString(result.kilometersPerHourText);
            if (result.kilometersPerHour >= 0 && result.kilometersPerHour <= 250)
                dialTarget = result.kilometersPerHour;
            ++successes;
        } catch (const quarnel::CalcError &) {
            ++failures;
        }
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

    // Clicks its button about 100 ms later, when the loop runs.
    QString accelerator(QWidget *focused) {
        const char letters[] = {'c', 'l', 'a'};
        const char letter = letters[pick(10) == 0 ? 2 : pick(4) ? 0 : 1];
        QTest::keyClick(focused, letter, Qt::AltModifier);
        return QStringLiteral("Alt+%1").arg(QLatin1Char(letter));
    }

    QString type(QWidget *focused) {
        auto *edit = qobject_cast<QLineEdit *>(focused);
        if (edit && pick(400) == 0) {
            const QString huge = randomText(1).repeated(20000 + pick(80000));
            edit->setText(huge);
            return QStringLiteral("pasted %1 characters").arg(huge.size());
        }
        if (edit && pick(10) == 0) {
            const QString odd[] = {QStringLiteral("\U0001F697"), QStringLiteral("1e\u0301"),
                                   QStringLiteral("\u00A012"),   QStringLiteral("٣.٥"),
                                   QStringLiteral("<b>1</b>"),   QStringLiteral("1\n2")};
            const QString text = odd[pick(6)];
            edit->insert(text);
            return QStringLiteral("inserted \"%1\"").arg(text);
        }
        // Mostly over the whole text (Ctrl+A first), as when a value is
        // replaced; otherwise at the caret.
        const bool replace = edit && pick(5) != 0;
        if (replace)
            QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        const QString text = pick(5) ? numberLike() : randomText(pick(12));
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
        QString text = pick(8) == 0 ? QStringLiteral("-") : QString();
        text += QString::number(pick(pick(2) ? 100 : 100000));
        if (pick(2))
            text += u'.' + QString::number(pick(1000));
        if (pick(10) == 0)
            text += QStringLiteral("e") + QString::number(pick(400) - 100);
        return text;
    }

    TForm1 &form_;
    QRandomGenerator random_;
};

} // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quarnel::installFontSubstitutes(); }

    void randomActions() {
        bool seeded = false;
        const int environmentSeed = qEnvironmentVariableIntValue("QUARNEL_RANDOM_SEED", &seeded);
        const quint32 seed = seeded ? quint32(environmentSeed) : 20240515u;
        qInfo("seed %u", seed);

        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        BoxCloser closer;
        qApp->installEventFilter(&closer);

        // Connected after the form's own handler: runs right after each
        // calculation, with the texts it used.
        Expected expected;
        connect(button(form, "CalcularVelocidad"), &QPushButton::clicked, this,
                [&] { expected.calculated(inputs(form), form.decimalSeparator()); });

        Monkey monkey(form, seed);
        QStringList recent;
        for (int action = 0; action < actionCount; ++action) {
            recent.append(QStringLiteral("%1: %2").arg(action).arg(monkey.act()));
            if (recent.size() > 12)
                recent.removeFirst();
            QCoreApplication::processEvents();
            if (!QApplication::focusWidget())
                QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget(), 2000);

            const bool ok = label(form, "VelocidadMS")->text() == expected.metersPerSecond &&
                            label(form, "VelocidadKH")->text() == expected.kilometersPerHour &&
                            dial(form)->target() == expected.dialTarget &&
                            dial(form)->target() >= 0 && dial(form)->target() <= 250 &&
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
        qInfo("%d calculations succeeded, %d failed; %d message boxes", expected.successes,
              expected.failures, closer.shown);
        QVERIFY(expected.successes > 0);
        QVERIFY(expected.failures > 0);
        qApp->removeEventFilter(&closer);
    }
};

QTEST_MAIN(RandomActionsTest)
#include "tst_random_actions.moc"
