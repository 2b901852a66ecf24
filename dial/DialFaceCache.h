#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>

class QPainter;

// A dial's static face, kept as a picture of the widget's size at the pixel
// ratio of the device painted on, and drawn again only when that size or
// ratio changes or the face is cleared (its look changed); the needle and the
// readout are drawn live above it.
class DialFaceCache {
public:
    // Draws the face onto painter at the widget's top left; draw paints it
    // (with antialiasing on) in a painter whose origin is the widget's centre.
    void paint(QPainter &painter, QSize size, const std::function<void(QPainter &)> &draw);
    void clear() { face_ = QPixmap(); }

    // How many times the face was drawn (for tests and measurements).
    int builds() const { return builds_; }

private:
    QPixmap face_;
    int builds_ = 0;
};
