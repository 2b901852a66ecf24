// The baseline of the start-up measurement: one empty 482 x 504 window.
#include "FirstFrameProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    startFirstFrameClock();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(482, 504);
    exitAfterFirstFrameIfAsked(&window);
    window.show();
    return QApplication::exec();
}
