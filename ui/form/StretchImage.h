#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

// A picture stretched over the whole control without keeping its proportions,
// sampled pixel by pixel (no smoothing), like a stretched bitmap blit. Reports
// every mouse button press.
//
// The form description names the picture by its raw RGBA resource and its size
// in pixels (see RawPicture.h); set the size first.
class StretchImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QSize pictureSize READ pictureSize WRITE setPictureSize)
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit StretchImage(QWidget *parent = nullptr);

    QSize pictureSize() const { return pictureSize_; }
    void setPictureSize(QSize size);
    QString picture() const { return picture_; }
    void setPicture(const QString &path);

    // Device pixels that the picture leaves free along the control's top,
    // left and right edges, where the parent's frame lies under it.
    void setFrameInset(int devicePixels);

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void loadPicture();

    QSize pictureSize_;
    QString picture_;
    QPixmap pixmap_;
    int frameInset_ = 0;
};
