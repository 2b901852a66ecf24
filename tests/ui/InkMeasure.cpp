#include "InkMeasure.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextStream>

#include <vector>

namespace {

int darkestChannel(QRgb pixel) {
    return qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
}

// Ink is a pixel whose darkest channel is below half that of the lightest
// pixel of its row within the room: text of any of the window's colours
// (black, navy, cyan) on white, on the button face and on each row of the
// light-blue title strip, but not the grey frame lines.
class InkRows {
public:
    InkRows(const QImage &image, const QRect &room)
        : image_(image)
        , room_(room) {
        for (int y = room.top(); y <= room.bottom(); ++y) {
            int lightest = 0;
            for (int x = room.left(); x <= room.right(); ++x)
                lightest = qMax(lightest, darkestChannel(image.pixel(x, y)));
            thresholds_.push_back(lightest / 2);
        }
    }
    bool isInk(int x, int y) const {
        return darkestChannel(image_.pixel(x, y)) < thresholds_[y - room_.top()];
    }

private:
    const QImage &image_;
    QRect room_;
    std::vector<int> thresholds_;
};

// The text room of a control in its own logical coordinates.
QRect logicalRoom(const QWidget *control) {
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->contentsRect();
    if (const auto *box = qobject_cast<const QGroupBox *>(control)) {
        // The caption line where the style puts it, between the frame's side
        // lines.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        return QRect(1, 0, box->width() - 2, label.bottom() + 2);
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // An edit box: inside its two-pixel frame.
    return control->rect().adjusted(2, 2, -2, -2);
}

} // namespace

ScaledWindow::ScaledWindow(QScreen *screen)
    : form_(std::make_unique<TForm1>()) {
    form_->setScreen(screen);
    form_->show();
    // The window is placed on its screen when it is shown.
    form_->move(screen->geometry().topLeft() + QPoint(10, 10));
    if (!QTest::qWaitForWindowExposed(form_.get()) ||
        !qFuzzyCompare(form_->devicePixelRatioF(), screen->devicePixelRatio()))
        return;
    ratio_ = form_->devicePixelRatioF();
    image_ = grab(*form_);
}

QImage ScaledWindow::grab(TForm1 &form) {
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QWidget *ScaledWindow::find(const char *control) const {
    return form_->findChild<QWidget *>(QLatin1String(control));
}

QRect ScaledWindow::room(const char *control) const {
    const QWidget *widget = find(control);
    const QRect logical = logicalRoom(widget).translated(widget->mapTo(form_.get(), QPoint()));
    const QRectF device(QPointF(logical.topLeft()) * ratio_, QSizeF(logical.size()) * ratio_);
    return device.toRect() & image_.rect();
}

Qt::Alignment ScaledWindow::alignment(const char *control) const {
    const QWidget *widget = find(control);
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->alignment() & Qt::AlignHorizontal_Mask;
    if (qobject_cast<const QAbstractButton *>(widget))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

QRect ScaledWindow::ink(const char *control) const {
    const QRect area = room(control);
    const InkRows ink(image_, area);
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink.isInk(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

int ScaledWindow::countInk(const QImage &image, const QRect &area) const {
    const InkRows ink(image, area);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += ink.isInk(x, y);
    return count;
}

int ScaledWindow::inkPixels(const char *control) const {
    return countInk(image_, room(control));
}

int ScaledWindow::inkPixelsInRegularWeight(const char *control) {
    QWidget *widget = find(control);
    const QFont bold = widget->font();
    QFont regular = bold;
    regular.setBold(false);
    widget->setFont(regular);
    const int count = countInk(grab(*form_), room(control));
    widget->setFont(bold);
    return count;
}

ColumnHeights ScaledWindow::columnHeights(const char *control) const {
    const QRect area = room(control);
    const InkRows ink(image_, area);
    ColumnHeights heights;
    bool first = true;
    for (int x = area.left(); x <= area.right(); ++x) {
        int top = -1;
        int bottom = -1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (!ink.isInk(x, y))
                continue;
            if (top < 0)
                top = y;
            bottom = y;
        }
        if (top < 0)
            continue;
        const int height = bottom - top + 1;
        if (first)
            heights.first = height;
        first = false;
        heights.tallest = qMax(heights.tallest, height);
    }
    return heights;
}

void writeInk(const QString &file, const std::map<QString, QRect> &ink) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream stream(&out);
    for (const auto &[control, box] : ink)
        stream << control << ' ' << box.x() << ' ' << box.y() << ' ' << box.width() << ' '
               << box.height() << '\n';
}

std::map<QString, QRect> readInk(const QString &file) {
    std::map<QString, QRect> ink;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return ink;
    QTextStream stream(&in);
    while (!stream.atEnd()) {
        QString control;
        int x = 0, y = 0, width = 0, height = 0;
        stream >> control >> x >> y >> width >> height;
        if (!control.isEmpty())
            ink[control] = QRect(x, y, width, height);
    }
    return ink;
}
