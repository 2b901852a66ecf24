#pragma once

class QWidget;

namespace quarnel {

// A face other than the one the form was designed with can make a label,
// group-box caption or button text wider than its control, which then cuts it
// off. Shrinks the font of each such control under the window, one pixel at a
// time, just until every line of its text fits; a control whose text fits
// keeps its font, and the controls inside a shrunk group box keep theirs.
// Call once the controls have their texts, fonts and style.
void shrinkFontsToFitTexts(QWidget *window);

} // namespace quarnel
