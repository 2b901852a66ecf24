#pragma once

#include "dial/SpeedDial.h"
#include "ui/form/Unit1.h"

// The speed dial as the main form builds it from its form description, with
// every setting the form gives it; the form is not shown.
struct FormDial {
    TForm1 form;
    SpeedDial &dial = *form.findChild<SpeedDial *>(QStringLiteral("AdvSmoothGauge1"));
};
