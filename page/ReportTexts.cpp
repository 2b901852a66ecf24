/*
 * Holds the Spanish wording of the report, as fixed tables and as functions that return longer
 * paragraphs, and rewrites decimal points for the page. The paragraphs spell their figures with a
 * point; pageNumbers is what turns such points into the page's own mark.
 */
#include "page/ReportTexts.h"

#include <QRegularExpression>

namespace quarnel::page {

// The ranges are words, not limits that code can compare with, so a limit changed elsewhere must
// be changed here by hand. The no-break space keeps "60 000" on one line.
const std::array<InputRow, 4> inputRows{{
    {"Distancia recorrida por ambos vehículos juntos", "Distancia", "d", "m",
     "más de 300 m, por encima de lo habitual (hasta 300 m)"},
    {"Coeficiente de fricción de la trayectoria post-colisión", "Coef. de fricción", "μ", "—",
     "fuera de lo habitual (de 0.1 a 1.2)"},
    {"Peso del vehículo 1", "Peso del vehículo 1", "m1", "kg",
     "fuera de lo habitual (de 50 a 60\u00A0000 kg)"},
    {"Peso del vehículo 2", "Peso del vehículo 2", "m2", "kg",
     "fuera de lo habitual (de 50 a 60\u00A0000 kg)"},
}};

const std::array<CaseLabel, 6> caseLabels{{
    {casefile::CaseField::caseNumber, "Caso / n.º de atestado"},
    {casefile::CaseField::author, "Autor"},
    {casefile::CaseField::vehicles, "Vehículos"},
    {casefile::CaseField::place, "Lugar del accidente"},
    {casefile::CaseField::date, "Fecha del accidente"},
    {casefile::CaseField::frictionSource, "Origen del coeficiente de fricción"},
}};

// The formula and its constants are typed in, not taken from the calculation, so a change of model
// must be repeated here. With equal weights (m1 + m2) ⁄ m1 is 2 and the root is the same, hence
// the doubled figure.
QString modelText() {
    return QStringLiteral(
        "Relación de energía de frenado: ½·m1·v² = μ·g·m2·d, con g = 9.81 m/s² (de ahí "
        "19.62 = 2g), es decir v = √(m2·μ·d·19.62 ⁄ m1). La energía cinética del vehículo 1 en "
        "el instante del impacto se iguala al trabajo del rozamiento de un peso m2 a lo largo de "
        "la distancia d que ambos vehículos recorrieron juntos después de la colisión; v es la "
        "velocidad del vehículo 1 en el impacto.\n"
        "Supone: trayectoria posterior horizontal, coeficiente μ constante en toda la distancia "
        "d, ambos vehículos juntos hasta detenerse y toda esa energía disipada por rozamiento.\n"
        "No tiene en cuenta: la cantidad de movimiento en el choque, la energía de deformación, "
        "la pendiente, los giros, la velocidad del vehículo 2 ni la frenada anterior al choque. "
        "Para dos vehículos que se deslizan juntos tras el choque, la relación de la cantidad de "
        "movimiento, v1 = (m1 + m2) ⁄ m1 · √(2·μ·g·d), es otro modelo y da otra cifra (el doble "
        "con pesos iguales); este informe no la aplica.");
}

// A true tie needs a value that binary can hold exactly: 0.125 goes to 0.12 and 0.375 to 0.38.
QString roundingNote() {
    return QStringLiteral(
        "Redondeo: cada velocidad se calcula en precisión extendida de 80 bits, y es ese valor "
        "binario, no el decimal exacto, el que se redondea a dos decimales, con los empates al "
        "par; los km/h salen de la raíz sin redondear. Por eso un resultado cuyo valor decimal "
        "exacto es un empate puede quedar a cualquier lado: 12.335 puede mostrarse 12.33.");
}

// Speed grows with d, μ and m2 and falls as m1 grows, so its extremes lie at these corners.
QString intervalNote() {
    return QStringLiteral(
        "Intervalos: la velocidad mínima se calcula con d, μ y m2 en su límite inferior y m1 en "
        "el superior; la máxima, al revés. El intervalo de velocidades es una cota del peor caso "
        "(todas las medidas en sus extremos a la vez), no un intervalo de confianza: no expresa "
        "ninguna probabilidad.");
}

// The look-around consumes neither digit, so 2.0.0 changes at both points, while a full stop after
// a number stays.
QString pageNumbers(QString content, DecimalSeparator separator) {
    static const QRegularExpression decimalPoint(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    const std::string_view mark = separator.utf8();
    return content.replace(decimalPoint, QString::fromUtf8(mark.data(), qsizetype(mark.size())));
}

} // namespace quarnel::page
