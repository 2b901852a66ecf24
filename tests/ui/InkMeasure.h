#pragma once

// Measures the texts of the main form as its pixels come out on one screen:
// the window is shown there and grabbed in device pixels, and a text's ink is
// every pixel of its control's text room that is clearly darker than the
// lightest pixel of its row (InkMeasure.cpp).

#include "ui/form/Unit1.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <map>
#include <memory>

class QScreen;

struct ColumnHeights {
    int first = 0;   // the ink height of the leftmost column with ink
    int tallest = 0; // the greatest ink height of any column
};

class ScaledWindow {
public:
    explicit ScaledWindow(QScreen *screen);

    bool shown() const { return !image_.isNull(); }
    // The window's pixels at that scale.
    const QImage &image() const { return image_; }
    // Where the control lets its text go, in device pixels of the window.
    QRect room(const char *control) const;
    QRect ink(const char *control) const;
    // The side its text is aligned to: a label's own, left for edit boxes and
    // group-box captions, centred on buttons.
    Qt::Alignment alignment(const char *control) const;
    int inkPixels(const char *control) const;
    // The same text with the control's font in the regular weight.
    int inkPixelsInRegularWeight(const char *control);
    ColumnHeights columnHeights(const char *control) const;

private:
    QWidget *find(const char *control) const;
    static QImage grab(TForm1 &form);
    int countInk(const QImage &image, const QRect &room) const;

    std::unique_ptr<TForm1> form_;
    QImage image_;
    qreal ratio_ = 1;
};

// The ink boxes of the texts, kept in a file between runs.
void writeInk(const QString &file, const std::map<QString, QRect> &ink);
std::map<QString, QRect> readInk(const QString &file);
