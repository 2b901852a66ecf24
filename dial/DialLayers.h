#pragma once

#include "calc/DecimalSeparator.h"
#include "dial/DialSettings.h"

#include <QString>

class QPainter;

// The dial as a picture of a given side, painted around the painter's origin
// (the dial's centre) in the painter's units, one unit a pixel of the window.
// The window's dial draws with these, and so does anything else that shows the
// dial at a value (the printed report), so both look the same.

// The static layers: disc, ring and rim, ticks and their labels, arc line and
// threshold band.
void paintDialFaceLayers(QPainter &painter, const DialLook &look, double side,
                         const quarnel::DecimalSeparator &separator);

// The layers that follow the value: readout, needle with hub, and the glass.
void paintDialValueLayers(QPainter &painter, const DialLook &look, double side, double value,
                          const QString &separatorText);

// The separator as the readout draws it.
QString dialSeparatorText(const quarnel::DecimalSeparator &separator);
