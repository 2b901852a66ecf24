#include "ErrorHandler.h"

#include "MessageBoxText.h"
#include "PlainMessageBox.h"

namespace quarnel {

void showApplicationError(QWidget *mainForm, const std::exception &error) {
    const QString message = withFinalFullStop(QString::fromUtf8(error.what()));
    showPlainMessageBox(mainForm, QMessageBox::Critical, fitForMessageBox(message),
                        BoxPlacement::OverOwner);
}

} // namespace quarnel
