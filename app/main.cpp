#include "app/QuarnelApplication.h"
#include "app/StartupShowState.h"
#include "desktop/FirstFrameProbe.h"
#include "desktop/FontEngine.h"
#include "desktop/FontSubstitutes.h"
#include "desktop/QtTranslation.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/form/Unit1.h"

int main(int argc, char *argv[]) {
    startFirstFrameClock();
    quarnel::chooseFontEngine();
    QuarnelApplication app(argc, argv);
#ifndef Q_OS_WIN
    // Without Windows visual styles the window has the classic look.
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        QApplication::setStyle(QStringLiteral("Windows"));
#endif
    quarnel::installFontSubstitutes();
    quarnel::installQtSpanishTranslation(&app);
    quarnel::installAccessibleInterfaces();

    TForm1 form;
    app.setMainForm(&form);
    exitAfterFirstFrameIfAsked(&form);

    switch (startupShowState()) {
    case Qt::WindowMaximized:
        // Shape1 grows with the window; every other control keeps its place.
        form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        form.showMaximized();
        break;
    case Qt::WindowMinimized:
        form.showMinimized();
        break;
    default:
        form.show();
        break;
    }
    return QApplication::exec();
}
