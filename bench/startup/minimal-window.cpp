// The baselines of the start-up measurement: one empty 482 x 504 window, or
// with --label the same window showing one line of text (so that it pays for
// loading the font configuration, as every window with text does).
#include "desktop/FirstFrameProbe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[]) {
    startFirstFrameClock();
    QApplication app(argc, argv);
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QWidget window;
    window.resize(482, 504);
    if (withLabel) {
        auto *label = new QLabel(QStringLiteral("Quarnel v2.0"), &window);
        label->move(2, 3);
    }
    exitAfterFirstFrameIfAsked(&window);
    window.show();
    return QApplication::exec();
}
