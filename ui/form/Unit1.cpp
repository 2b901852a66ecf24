#include "ui/form/Unit1.h"

#include "calc/SpeedComputation.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/fonts/ScaledFaces.h"
#include "ui/fonts/TextFit.h"
#include "ui/messages/AboutMessage.h"
#include "ui/messages/CommandGuard.h"
#include "ui/window/KeyboardRules.h"
#include "ui/window/WindowDrag.h"
#include "ui/window/WindowPlacement.h"
#include "ui_Unit1.h"

#include <QGuiApplication>
#include <QScreen>

// The form description's resources live in a static library: register them
// before the first control asks for its picture (outside any namespace, as
// Q_INIT_RESOURCE requires).
static void initResources() {
    Q_INIT_RESOURCE(quarnel);
}

namespace {

std::string_view toView(const QByteArray &utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::TForm1>()) {
    initResources();
    ui_->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    fitToScale();
    connectHandlers();
    new KeyboardRules(this);
    quarnel::announceDialValues(ui_->AdvSmoothGauge1);
}

TForm1::~TForm1() = default;

void TForm1::setDecimalSeparator(quarnel::DecimalSeparator separator) {
    separator_ = separator;
    ui_->AdvSmoothGauge1->setDecimalSeparator(separator);
}

void TForm1::setVisible(bool visible) {
    // The screen, and with it the device pixel ratio, is known for certain
    // only now.
    if (visible)
        fitToScale();
    if (visible && !placed_ && isWindow()) {
        placed_ = true;
        // Centred on the desktop of all screens, and moved onto one screen
        // only where that leaves part of the window off the work areas.
        if (const QScreen *primary = QGuiApplication::primaryScreen()) {
            std::vector<quarnel::ScreenArea> screens{
                {primary->geometry(), primary->availableGeometry()}};
            for (const QScreen *screen : primary->virtualSiblings())
                if (screen != primary)
                    screens.push_back({screen->geometry(), screen->availableGeometry()});
            move(quarnel::firstPlacement(screens, size()));
        }
    }
    QWidget::setVisible(visible);
}

bool TForm1::event(QEvent *event) {
    // Moved to a screen of another scale.
    if (event->type() == QEvent::ScreenChangeInternal)
        fitToScale();
    return QWidget::event(event);
}

// What depends on the screen's device pixel ratio: the faces (ScaledFaces.h),
// with the texts fitted to their controls in the faces in use, and the title
// strip against the frame.
void TForm1::fitToScale() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == fittedRatio_)
        return;
    const bool refit = fittedRatio_ > 0;
    fittedRatio_ = ratio;
    fitTitleStripToFrame(ratio);
    applyFontPixelSizes(ratio, refit);
    // The title label sizes itself to its text.
    ui_->Label5->adjustSize();
    quarnel::shrinkFontsToFitTexts(this);
}

// The frame (Shape1) is one device pixel wide at every scale, and the title
// strip, placed one pixel inside the window's edge, starts right after it: on
// a scaled screen the strip covers the frame's logical pixel at the top, left
// and right too and leaves the frame its one device pixel.
void TForm1::fitTitleStripToFrame(qreal devicePixelRatio) {
    if (!stripPlace_.isValid())
        stripPlace_ = ui_->Image1->geometry();
    const bool scaled = !qFuzzyCompare(devicePixelRatio, 1.0);
    ui_->Image1->setGeometry(scaled ? stripPlace_.adjusted(-1, -1, 1, 0) : stripPlace_);
    ui_->Image1->setFrameInset(scaled ? 1 : 0);
}

// Font heights are pixel heights; the form description keeps them in the
// dynamic property fontPixelSize. The window's own font goes first so that the
// controls without a font of their own inherit it. When the fonts are chosen
// anew, the controls that fitting gave a font of their own inherit again.
void TForm1::applyFontPixelSizes(qreal devicePixelRatio, bool refit) {
    QList<QWidget *> widgets{this};
    widgets += findChildren<QWidget *>();
    for (QWidget *widget : std::as_const(widgets)) {
        const QVariant pixelSize = widget->property("fontPixelSize");
        if (pixelSize.isValid())
            widget->setFont(
                quarnel::fontForScale(widget->font(), pixelSize.toInt(), devicePixelRatio));
        else if (refit && widget->testAttribute(Qt::WA_SetFont))
            widget->setFont(QFont());
    }
}

// Every handler runs guarded: an error that leaves it reaches the
// application's error handler without unwinding through Qt's event dispatch.
void TForm1::connectHandlers() {
    using quarnel::guarded;
    connect(ui_->CalcularVelocidad, &QPushButton::clicked, this,
            guarded(this, &TForm1::CalcularVelocidadClick));
    connect(ui_->Limpiar, &QPushButton::clicked, this, guarded(this, &TForm1::LimpiarClick));
    connect(ui_->BitBtn1, &QPushButton::clicked, this, guarded(this, &TForm1::BitBtn1Click));
    connect(ui_->Cerrar, &QPushButton::clicked, this, guarded(this, &TForm1::CerrarClick));
    connect(ui_->Image1, &StretchImage::mousePressed, this,
            guarded(this, &TForm1::Image1MouseDown));
    connect(ui_->Label5, &PressLabel::mousePressed, this, guarded(this, &TForm1::Label5MouseDown));
}

// Shows the speed of the four texts in both labels and on the dial. A failed
// computation throws before anything is shown; the edit boxes and the focus
// are left alone either way.
void TForm1::Calcular() {
    const QByteArray distance = ui_->Distancia->text().toUtf8();
    const QByteArray friction = ui_->CoeficienteFriccion->text().toUtf8();
    const QByteArray weight1 = ui_->Peso1->text().toUtf8();
    const QByteArray weight2 = ui_->Peso2->text().toUtf8();
    const quarnel::SpeedResult result = quarnel::computeSpeed(
        {toView(distance), toView(friction), toView(weight1), toView(weight2)}, separator_);
    ui_->VelocidadMS->setText(QString::fromStdString(result.metersPerSecondText));
    ui_->VelocidadKH->setText(QString::fromStdString(result.kilometersPerHourText));
    // The dial ignores a value outside its scale.
    ui_->AdvSmoothGauge1->setValue(result.kilometersPerHour);
}

void TForm1::CalcularVelocidadClick() {
    Calcular();
}

void TForm1::LimpiarClick() {
    for (QLineEdit *edit : {ui_->Distancia, ui_->CoeficienteFriccion, ui_->Peso1, ui_->Peso2})
        edit->setText(QStringLiteral("0.00"));
    // The edit box selects its text itself when the focus comes from elsewhere.
    ui_->Distancia->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn1Click() {
    quarnel::showAboutMessage(this);
}

// The form is the program's only window: closing it ends the program.
void TForm1::CerrarClick() {
    close();
}

void TForm1::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position) {
    quarnel::moveWindowWithMouse(ui_->Image1, button, position);
}

void TForm1::Label5MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position) {
    quarnel::moveWindowWithMouse(ui_->Label5, button, position);
}
