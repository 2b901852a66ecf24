#include "ui/messages/CommandGuard.h"

#include "ui/messages/ErrorHandler.h"

namespace quarnel {

void runGuarded(QWidget *mainForm, const std::function<void()> &command) {
    try {
        command();
    } catch (const std::exception &error) {
        showApplicationError(mainForm, error);
    }
}

} // namespace quarnel
