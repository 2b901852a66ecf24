#pragma once

#include "calc/DecimalSeparator.h"

#include <QPoint>
#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

// The main window. Every control, with its place, texts, fonts, colours and tab
// order, comes from the form description Unit1.ui; the code here binds the
// controls to the handlers below and applies the window's own rules (borderless,
// centred on the desktop at the first showing, keyboard handling).
//
// The description's XPManifest1 has no widget here: it does nothing at run
// time and only brings the Windows application manifest, which the executable
// carries as a resource (res/quarnel.rc).
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The separator of every number text; handed on to the dial.
    void setDecimalSeparator(quarnel::DecimalSeparator separator);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;

public slots:
    void Calcular();
    void CalcularVelocidadClick();
    void LimpiarClick();
    void BitBtn1Click();
    void CerrarClick();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void Label5MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

private:
    void fitToScale();
    void fitTitleStripToFrame(qreal devicePixelRatio);
    void applyFontPixelSizes(qreal devicePixelRatio, bool refit);
    void connectHandlers();

    std::unique_ptr<Ui::TForm1> ui_;
    quarnel::DecimalSeparator separator_;
    bool placed_ = false;
    qreal fittedRatio_ = 0; // the device pixel ratio the window was fitted to
    QRect stripPlace_;      // the title strip's place in the form description
};
