#include "RegionalSymbol.h"
#include "app/QuarnelApplication.h"
#include "app/RegionalSettingsNotice.h"
#include "calc/CalcErrors.h"
#include "ui/form/Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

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
    RegionalDecimalSymbol symbol_;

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
    symbol_.restore();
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

    symbol_.change(QStringLiteral(","));
    QTRY_COMPARE(calculate(), QStringLiteral("'9.81' is not a valid floating point value"));

    symbol_.restore();
    QTRY_COMPARE(calculate(), QStringLiteral("14.35 m/s"));
}

int main(int argc, char *argv[]) {
    int status = 0;
    // The notice leaves the system's notices while the application object that
    // it registered with still exists.
    bool applicationAtNoticeEnd = false;
    {
        QuarnelApplication app(argc, argv);
        QObject::connect(app.findChild<RegionalSettingsNotice *>(), &QObject::destroyed,
                         [&] { applicationAtNoticeEnd = QCoreApplication::instance() != nullptr; });
        RegionalNoticeTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    if (!applicationAtNoticeEnd) {
        std::fputs("FAIL!  : the regional settings notice outlived the application object\n",
                   stderr);
        return status == 0 ? 1 : status;
    }
    return status;
}

#include "tst_regional_notice.moc"
