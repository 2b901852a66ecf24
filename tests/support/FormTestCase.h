#pragma once

#include "ui/form/Unit1.h"

#include <QObject>

#include <memory>

// The fixture of the window's tests: the real program's font substitutes, and
// for every test function a fresh main form, shown and active. A test case
// that needs more set-up at start calls FormTestCase::initTestCase() first.
class FormTestCase : public QObject {
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    std::unique_ptr<TForm1> form;
};
