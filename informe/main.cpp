// quarnel-informe: the evidence workbench, a window with the case's form, its
// result and its page, computing with quarnel-calc's own code.
#include "desktop/FirstFrameProbe.h"
#include "desktop/FontSubstitutes.h"
#include "desktop/QtTranslation.h"
#include "host/OwnProgramPath.h"
#include "informe/InformeWindow.h"
#include "messages/Messages.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char *argv[]) {
    startFirstFrameClock();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarnel Informe"));
    QApplication::setOrganizationName(QStringLiteral("Quarnel"));
    QApplication::setApplicationVersion(QStringLiteral(QUARNEL_VERSION));
    QIcon icon;
    for (const char *size : {"16", "32", "48"}) {
        icon.addFile(QStringLiteral(":/informe/quarnel-%1.png").arg(QLatin1StringView(size)));
    }
    QApplication::setWindowIcon(icon);
    // Qt has set the locale from the environment: quarnel-calc's messages
    // (the rules of the inputs) in the user's language, and Qt's own texts
    // (the edit boxes' menu, the file dialogs) in Spanish.
    quarnel::messages::openMessageCatalogue(quarnel::host::ownProgramPath());
    quarnel::installQtSpanishTranslation(&app);
    quarnel::installFontSubstitutes();

    quarnel::informe::InformeWindow window;
    exitAfterFirstFrameIfAsked(&window);
    window.show();
    const QStringList arguments = QApplication::arguments();
    const QString caseFile = arguments.size() > 1 ? arguments.at(1) : QString();
    // After the first frame, so that the questions have a window to belong to.
    QTimer::singleShot(0, &window, [&window, caseFile] {
        if (!window.offerRecovery() && !caseFile.isEmpty()) {
            window.openFile(caseFile);
        }
    });
    return QApplication::exec();
}
