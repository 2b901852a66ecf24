#pragma once

#include "app/RegionalSettingsNotice.h"
#include "calc/DecimalSeparator.h"

#include <QApplication>
#include <QPointer>

class TForm1;

// The application object: the application title (from the executable's name),
// the icon, and the process-wide decimal separator, read at start-up and again
// whenever the system announces a change of the regional settings.
class QuarnelApplication : public QApplication {
    Q_OBJECT

public:
    QuarnelApplication(int &argc, char **argv);

    // Makes the form the main form: it takes the application title, and it gets
    // the separator now and after every change of the regional settings that
    // the system announces.
    void setMainForm(TForm1 *form);

private:
    void rereadDecimalSeparator();

    quarnel::DecimalSeparator separator_;
    QPointer<TForm1> mainForm_;
    // A member, not only a child: it unregisters from the application object
    // while that still exists (children outlive the application's destructor).
    RegionalSettingsNotice regionalNotice_{this};
};
