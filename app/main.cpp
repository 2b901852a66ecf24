#include "Accessibility.h"
#include "FirstFrameProbe.h"
#include "FontEngine.h"
#include "FontSubstitutes.h"
#include "QtTranslation.h"
#include "QuarnelApplication.h"
#include "StartupShowState.h"
#include "Unit1.h"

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
