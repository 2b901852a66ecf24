#include "Unit1.h"

#include "KeyboardRules.h"
#include "WindowPlacement.h"
#include "ui_Unit1.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

// The form description's resources live in a static library: register them
// before the first control asks for its picture (outside any namespace, as
// Q_INIT_RESOURCE requires).
static void initResources() {
    Q_INIT_RESOURCE(quarnel);
}

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::TForm1>()) {
    initResources();
    ui_->setupUi(this);
    setWindowFlag(Qt::FramelessWindowHint);
    applyFontPixelSizes();
    // The title label sizes itself to its text.
    ui_->Label5->adjustSize();
    connectHandlers();
    new KeyboardRules(this);
}

TForm1::~TForm1() = default;

void TForm1::setDecimalSeparator(quarnel::DecimalSeparator separator) {
    separator_ = separator;
    ui_->AdvSmoothGauge1->setDecimalSeparator(separator);
}

void TForm1::setVisible(bool visible) {
    if (visible && !placed_ && isWindow()) {
        placed_ = true;
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (screen)
            move(quarnel::desktopCenteredPosition(screen->virtualSize(), size()));
    }
    QWidget::setVisible(visible);
}

void TForm1::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LocaleChange)
        emit localeChangeNoticed();
    QWidget::changeEvent(event);
}

// Font heights are pixel heights; the form description keeps them in the
// dynamic property fontPixelSize. The window's own font goes first so that the
// controls without a font of their own inherit it. A bold font asks for an
// outline face: a bitmap face (such as the stand-in for MS Sans Serif) cannot
// be emboldened, so bold text then takes the family's outline substitute.
void TForm1::applyFontPixelSizes() {
    QList<QWidget *> widgets{this};
    widgets += findChildren<QWidget *>();
    for (QWidget *widget : std::as_const(widgets)) {
        const QVariant pixelSize = widget->property("fontPixelSize");
        if (!pixelSize.isValid())
            continue;
        QFont font = widget->font();
        font.setPixelSize(pixelSize.toInt());
        if (font.bold())
            font.setStyleStrategy(QFont::ForceOutline);
        widget->setFont(font);
    }
}

void TForm1::connectHandlers() {
    connect(ui_->CalcularVelocidad, &QPushButton::clicked, this, &TForm1::CalcularVelocidadClick);
    connect(ui_->Limpiar, &QPushButton::clicked, this, &TForm1::LimpiarClick);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui_->Cerrar, &QPushButton::clicked, this, &TForm1::CerrarClick);
    connect(ui_->Image1, &StretchImage::mousePressed, this, &TForm1::Image1MouseDown);
    connect(ui_->Label5, &PressLabel::mousePressed, this, &TForm1::Label5MouseDown);
}

void TForm1::Calcular() {
    // TODO(issue 4): compute from the four edit texts, show both speeds and set the dial.
}

void TForm1::CalcularVelocidadClick() {
    // TODO(issue 4): run Calcular.
}

void TForm1::LimpiarClick() {
    // TODO(issue 4): reset the four edit boxes and focus Distancia.
}

void TForm1::BitBtn1Click() {
    // TODO(issue 4): show the About message.
}

void TForm1::CerrarClick() {
    // TODO(issue 4): close the window, which ends the program.
}

void TForm1::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
    // TODO(issue 4): move the window with the mouse.
}

void TForm1::Label5MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
    // TODO(issue 4): move the window with the mouse, as Image1MouseDown.
}
