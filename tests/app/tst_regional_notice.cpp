#include "CalcErrors.h"
#include "QuarnelApplication.h"
#include "RegionalSymbol.h"
#include "Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The decimal separator follows the user's regional settings while the program
// runs: the next computation after an announced change uses the new symbol,
// without a restart.
class RegionalNoticeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nextComputationUsesTheNewSymbol();

private:
    // The text of the error of a calculation, or the m/s label's text.
    QString calculate();

    QuarnelApplication *app() const { return static_cast<QuarnelApplication *>(qApp); }

    std::unique_ptr<TForm1> form_;
};

void RegionalNoticeTest::init() {
    form_ = std::make_unique<TForm1>();
    app()->setMainForm(form_.get());
    form_->show(); // the system's notices reach the program's windows
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    const char *inputs[][2] = {
        {"Distancia", "10"}, {"CoeficienteFriccion", "0.7"}, {"Peso1", "1000"}, {"Peso2", "1500"}};
    for (const auto &[name, text] : inputs)
        form_->findChild<QLineEdit *>(name)->setText(text);
}

void RegionalNoticeTest::cleanup() {
    changeRegionalDecimalSymbol({});
    QTRY_COMPARE(calculate(), QStringLiteral("14.35 m/s"));
    form_.reset();
}

QString RegionalNoticeTest::calculate() {
    try {
        form_->Calcular();
    } catch (const quarnel::CalcError &error) {
        const std::string_view message = error.message();
        return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    }
    return form_->findChild<QLabel *>("VelocidadMS")->text();
}

void RegionalNoticeTest::nextComputationUsesTheNewSymbol() {
    QCOMPARE(calculate(), QStringLiteral("14.35 m/s"));

    changeRegionalDecimalSymbol(QStringLiteral(","));
    QTRY_COMPARE(calculate(), QStringLiteral("'9.81' is not a valid floating point value"));

    changeRegionalDecimalSymbol({});
    QTRY_COMPARE(calculate(), QStringLiteral("14.35 m/s"));
}

int main(int argc, char *argv[]) {
    QuarnelApplication app(argc, argv);
    RegionalNoticeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_regional_notice.moc"
