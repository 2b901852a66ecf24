#pragma once

class QCoreApplication;

namespace quarnel {

// Makes what Qt draws itself (the edit boxes' context menu) Spanish, like the
// rest of the window, whatever the user's language: loads Qt's own Spanish
// translation (qtbase_es.qm) from where the program is installed and installs
// it on the application, which owns it. False when it could not be loaded; the
// texts then stay English.
bool installQtSpanishTranslation(QCoreApplication *application);

} // namespace quarnel
