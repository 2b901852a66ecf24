// Renders the dial as it sits on the white window, at a few values, to PNG
// files for a visual check: dial_snapshot <folder> [pixel ratio].
#include "WindowDial.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const qreal ratio = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;

    WindowDial dial;
    for (const double value : {0.0, 51.67, 250.0}) {
        dial.setValueAtOnce(value);
        QImage image(dial.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        dial.render(&image, {}, {}, QWidget::DrawChildren);
        image.save(folder.filePath(QStringLiteral("dial-%1.png").arg(value)));
    }
    return 0;
}
