#include "app/QuarnelApplication.h"

#include "ui/form/RawPicture.h"
#include "ui/form/Unit1.h"
#include "ui/window/ApplicationTitle.h"

#include <QIcon>

QuarnelApplication::QuarnelApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , separator_(quarnel::readRegionalDecimalSeparator()) {
    // The title is the caption of the program's message boxes. It is not a
    // display name: Qt would append that to the window title.
    setApplicationName(quarnel::applicationTitle(applicationFilePath()));
    setDesktopFileName(QStringLiteral("quarnel"));

    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(quarnel::rawPicture(
            QStringLiteral(":/quarnel/quarnel-%1.rgba").arg(size), QSize(size, size))));
    setWindowIcon(icon);

    connect(&regionalNotice_, &RegionalSettingsNotice::announced, this,
            &QuarnelApplication::rereadDecimalSeparator);
}

void QuarnelApplication::setMainForm(TForm1 *form) {
    mainForm_ = form;
    // The form is the program's only top-level window: its title is what the
    // taskbar button and the task switcher show.
    form->setWindowTitle(applicationName());
    form->setDecimalSeparator(separator_);
}

void QuarnelApplication::rereadDecimalSeparator() {
    separator_ = quarnel::readRegionalDecimalSeparator();
    if (mainForm_)
        mainForm_->setDecimalSeparator(separator_);
}
