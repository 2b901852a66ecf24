#pragma once

#include "analysis/uncertainty/Distribution.h"
#include "calc/DecimalSeparator.h"

#include <string>
#include <string_view>

namespace quarnel::facts {

// An input of --uncertainty in Spanish words with its numbers, as the page
// states it: "normal, media 0,62, desviación típica 0,04"; "media de 5
// mediciones 0,62, s = 0,04, t de Student con 4 grados de libertad";
// "rectangular entre 9,5 y 10,5"; "triangular entre 9,5 y 10,5, moda 10".
// Test skids are named so ("media de 3 ensayos de frenada …"). A fixed value
// is given by its typed text. The numbers are the values the computation
// stores, in the number-to-text form with the page's mark.
std::string distributionWords(const analysis::Distribution &distribution, std::string_view typed,
                              DecimalSeparator separator);

// The test skids of a skids input, each as typed, and for a speed and a
// stopping distance the coefficient worked out of them: "0,62; 0,70; 50 km/h
// hasta parar en 14 m (μ = 0,702276228949691)". Empty for any other input.
std::string skidsWords(std::string_view typed, DecimalSeparator separator);

} // namespace quarnel::facts
