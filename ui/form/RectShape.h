#pragma once

#include <QColor>
#include <QWidget>

// A painted rectangle: a solid brush inside a one-pixel pen along the edge.
// With fillsParent it always covers its parent's whole client area.
class RectShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(bool fillsParent READ fillsParent WRITE setFillsParent)

public:
    explicit RectShape(QWidget *parent = nullptr);

    QColor penColor() const { return penColor_; }
    void setPenColor(const QColor &color);
    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor &color);
    bool fillsParent() const { return fillsParent_; }
    void setFillsParent(bool fills);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followParent();

    QColor penColor_{Qt::black};
    QColor brushColor_{Qt::white};
    bool fillsParent_ = false;
};
