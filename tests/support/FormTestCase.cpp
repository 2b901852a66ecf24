#include "FormTestCase.h"

#include "desktop/FontSubstitutes.h"

#include <QTest>

void FormTestCase::initTestCase() {
    quarnel::installFontSubstitutes();
}

void FormTestCase::init() {
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void FormTestCase::cleanup() {
    form.reset();
}
