#pragma once

#include <QPixmap>
#include <QWidget>

// A picture stretched over the whole control without keeping its proportions,
// sampled pixel by pixel (no smoothing), like a stretched bitmap blit. Reports
// every mouse button press.
class StretchImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)

public:
    explicit StretchImage(QWidget *parent = nullptr);

    QPixmap pixmap() const { return pixmap_; }
    void setPixmap(const QPixmap &pixmap);

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap pixmap_;
};
