#include "ui/messages/ErrorHandler.h"

#include "ui/messages/MessageBoxText.h"
#include "ui/messages/PlainMessageBox.h"

#include "calc/CalcErrors.h"

namespace quarnel {
namespace {

// A computation error keeps its whole message, also when a quoted text holds a
// NUL character (what() ends there).
QString messageOf(const std::exception &error) {
    if (const auto *calcError = dynamic_cast<const CalcError *>(&error)) {
        const std::string_view message = calcError->message();
        return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    }
    return QString::fromUtf8(error.what());
}

} // namespace

void showApplicationError(QWidget *mainForm, const std::exception &error) {
    const QString message = withFinalFullStop(messageOf(error));
    showPlainMessageBox(mainForm, QMessageBox::Critical, fitForMessageBox(message),
                        BoxPlacement::OverOwner);
}

} // namespace quarnel
