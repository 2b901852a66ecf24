#pragma once

class QWidget;

namespace quarnel {

// A face other than the one the form was designed with can make a label,
// group-box caption or button text wider than its control, which then cuts it
// off. Narrows the font of each such control under the window, a per cent at a
// time down to 85 %, and then makes it smaller one pixel at a time, just until
// every line of its text fits; a control whose text fits keeps its font, and
// the controls inside a fitted group box keep theirs.
// Call once the controls have their texts, fonts and style.
void shrinkFontsToFitTexts(QWidget *window);

} // namespace quarnel
