#include "page/ValidationPage.h"

#include "page/PageFlow.h"
#include "page/PageFooter.h"
#include "page/PageStyle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace quarnel::page {
namespace {

const QColor failed(170, 0, 0);
const QColor passedColor(0, 110, 40);

QString pathText(const std::filesystem::path &path) {
    const std::u8string name = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char *>(name.data()), qsizetype(name.size()));
}

QString fileStateName(validation::FileState state) {
    switch (state) {
    case validation::FileState::asListed:
        return QStringLiteral("conforme");
    case validation::FileState::differs:
        return QStringLiteral("DISTINTO");
    case validation::FileState::missing:
        return QStringLiteral("FALTA");
    case validation::FileState::notListed:
        return QStringLiteral("NO LISTADO");
    case validation::FileState::unlisted:
        break;
    }
    return QStringLiteral("sin lista");
}

QString installationSentence(const validation::InstallationCheck &check) {
    if (!check.list && check.buildFolder)
        return QStringLiteral("Los programas se ejecutan desde la carpeta en que se compilaron, "
                              "donde no se hace lista de hashes: la instalación no se comprueba y "
                              "deciden solo los casos.");
    if (!check.list)
        return QStringLiteral("Instalación NO conforme: no hay lista de hashes donde una "
                              "instalación la guarda (sha256sums junto a los programas o "
                              "../share/quarnel/sha256sums).");
    if (!check.listProblem.empty())
        return QStringLiteral("Instalación NO conforme: la lista de hashes no es válida (") +
               text(check.listProblem) + QStringLiteral(").");
    QStringList named;
    for (const validation::FileCheck &file : check.files)
        if (file.state != validation::FileState::asListed)
            named << text(file.name) + u' ' + fileStateName(file.state).toLower();
    if (named.isEmpty())
        return QStringLiteral("Instalación conforme: cada archivo es el que nombra la lista ") +
               pathText(*check.list) +
               QStringLiteral(". La comprobación no puede ver una lista cambiada a la vez que los "
                              "archivos: compare el SHA-256 de la lista con el que registró en la "
                              "primera validación o con el que publica el proveedor.");
    return QStringLiteral("Instalación NO conforme (") + named.join(QStringLiteral(", ")) +
           QStringLiteral("): esos archivos no son los que nombra la lista.");
}

// An input as typed, quoted where blanks or emptiness would not show.
QString shownInput(const std::string &input) {
    const QString typed = text(input);
    if (typed.isEmpty() || typed.startsWith(u' ') || typed.endsWith(u' '))
        return u'"' + typed + u'"';
    return typed;
}

struct Column {
    const char *title;
    double width;
};

// Nº, separator, the four inputs, expected, obtained, result: 658 pixels.
const Column caseColumns[] = {
    {"Nº", 22},        {"Sep.", 24},      {"Datos: d; μ; m1; m2", 168},
    {"Esperado", 196}, {"Obtenido", 196}, {"Resultado", 52},
};

const QString title = QStringLiteral("Declaración de validación");

void writeHeading(PageFlow &page, const validation::ValidationStatement &statement,
                  const QString &generatedAt) {
    page.block(title, sans(20, true), accent);
    page.skip(4);
    page.block(QStringLiteral("Quarnel v2.0 · ") + text(statement.build.program), sans(10), quiet);
    page.block(QStringLiteral("Generada el ") + generatedAt, sans(10), quiet);
    page.skip(8);
    page.ruleLine();
    page.skip(10);
    const bool passed = statement.passed();
    const QString verdict = (passed ? QStringLiteral("Resultado: VALIDADO")
                                    : QStringLiteral("Resultado: NO VALIDADO")) +
                            QStringLiteral(" — %1 de %2 casos correctos, %3 fallidos")
                                .arg(statement.passedCount())
                                .arg(statement.outcomes.size())
                                .arg(statement.failedCount());
    page.block(verdict, sans(13, true), passed ? passedColor : failed);
    page.skip(2);
    page.block(installationSentence(statement.installation), sans(9),
               statement.installation.passed() ? ink : failed);
}

void writeIdentity(PageFlow &page, const validation::ValidationStatement &statement) {
    page.heading(QStringLiteral("Identificación de la instalación"));
    const validation::InstallationCheck &installation = statement.installation;
    const QString list = installation.list ? pathText(*installation.list)
                         : installation.buildFolder
                             ? QStringLiteral("ninguna (carpeta de compilación)")
                             : QStringLiteral("ninguna");
    const QString cases = statement.casesSource == "built-in"
                              ? QStringLiteral("la incorporada al programa")
                              : QStringLiteral("el archivo ") + text(statement.casesSource);
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("Programa y versión"), text(statement.build.program)},
        {QStringLiteral("Revisión de las fuentes"), text(statement.build.revision)},
        {QStringLiteral("Compilador"), text(statement.build.compiler)},
        {QStringLiteral("Versión de Qt (al compilar)"), text(statement.build.qtVersion)},
        {QStringLiteral("Sistema operativo"), text(statement.system)},
        {QStringLiteral("Procesador"), text(statement.processor)},
        {QStringLiteral("Tabla de casos"), cases},
        {QStringLiteral("SHA-256 de la tabla"), text(statement.casesSha256)},
        {QStringLiteral("Lista de hashes"), list},
        {QStringLiteral("SHA-256 de la lista"),
         installation.listSha256.empty() ? QStringLiteral("—") : text(installation.listSha256)},
    };
    const QFont font = sans(9);
    for (const auto &[label, value] : rows) {
        page.ensureRoom(14);
        page.row({{label, 170}, {value, page.width() - 170}}, {sans(9, true), font}, {quiet, ink},
                 true);
        page.skip(1);
    }

    page.heading(QStringLiteral("Archivos del programa (SHA-256)"));
    const QFont hash = mono(8);
    for (const validation::FileCheck &file : installation.files) {
        const bool good = file.state == validation::FileState::asListed ||
                          file.state == validation::FileState::unlisted;
        const QString digest = file.sha256.empty() ? QStringLiteral("—") : text(file.sha256);
        page.ensureRoom(28);
        page.row({{text(file.name), 140}, {digest, 440}, {fileStateName(file.state), 78}},
                 {sans(9), hash, sans(9, true)}, {ink, ink, good ? ink : failed}, true);
        page.skip(2);
    }
}

void writeScope(PageFlow &page) {
    page.heading(QStringLiteral("Alcance del modelo y de la validación"));
    const QFont font = sans(9);
    page.block(QStringLiteral(
                   "Modelo: la velocidad de impacto sale de la relación de energía de frenado "
                   "½·m1·v² = μ·g·m2·d con g = 9.81 m/s², es decir v = √(m2 · μ · d · 19.62 ⁄ m1) "
                   "en m/s y v × 3.6 en km/h (d: distancia recorrida por ambos vehículos juntos "
                   "tras el choque, en m; μ: coeficiente de fricción de esa trayectoria; m1 y m2: "
                   "pesos de los vehículos 1 y 2, en kg). Se calcula en precisión extendida de 80 "
                   "bits y cada velocidad se redondea a dos decimales, al par más cercano; la de "
                   "km/h sale de la raíz sin redondear."),
               font);
    page.skip(4);
    page.block(QStringLiteral(
                   "El modelo no tiene en cuenta la pendiente de la vía, la energía absorbida por "
                   "las deformaciones, la rotación de los vehículos, los cambios del coeficiente "
                   "de fricción a lo largo de la trayectoria ni el frenado anterior al choque. La "
                   "incertidumbre de los datos se trata aparte: sus cotas con quarnel-calc "
                   "--range, su propagación por Monte Carlo con quarnel-calc --uncertainty. No se "
                   "comprueba aquí si el modelo conviene a un caso concreto."),
               font);
    page.skip(4);
    page.block(QStringLiteral(
                   "Validación: cada caso de la tabla se calcula en esta máquina con el mismo "
                   "cálculo que la ventana y quarnel-calc, y su texto se compara carácter a "
                   "carácter con el esperado. Los textos esperados proceden de un generador "
                   "independiente del código del programa (aritmética racional exacta con las "
                   "reglas de redondeo del cálculo, cli/validation/make_cases.py en las fuentes). "
                   "Los casos cubren los ejemplos resueltos, las cuatro clases de error con su "
                   "mensaje, el separador decimal, resultados en el límite de redondeo de cada "
                   "unidad o a menos de 1E-9 de él, la sintaxis de los números y magnitudes en los "
                   "límites del formato extendido. Los casos de intervalos comprueban, con el "
                   "mismo generador, la velocidad mínima y la máxima de quarnel-calc --range (las "
                   "esquinas de los intervalos, cada una con el cálculo de la ventana), el reparto "
                   "de la amplitud entre los datos y el error en una esquina. Los casos de "
                   "incertidumbre comprueban quarnel-calc --uncertainty con un dato incierto cuya "
                   "distribución da la velocidad en forma cerrada (sus cuantiles y P(v > L)), "
                   "dentro de tolerancias de unas cinco veces el error típico de Monte Carlo, y "
                   "la huella SHA-256 de las líneas de una simulación de semilla fija, que debe "
                   "ser la misma en cualquier máquina. Lo que esta tabla no contiene no queda "
                   "validado por ella."),
               font);
}

QString resultName(bool passed) {
    return passed ? QStringLiteral("correcto") : QStringLiteral("FALLO");
}

void writeCaseTitles(PageFlow &page) {
    std::vector<std::pair<QString, double>> cells;
    for (const Column &column : caseColumns)
        cells.emplace_back(QString::fromUtf8(column.title), column.width);
    const std::vector<QFont> fonts(cells.size(), sans(7.5, true));
    const std::vector<QColor> colors(cells.size(), accent);
    const double height = page.row(cells, fonts, colors, false);
    page.fill(QRectF(page.left(), page.y(), page.width(), height + 2), paleFill);
    page.skip(1);
    page.row(cells, fonts, colors, true);
    page.skip(3);
}

// One table of the cases of one kind, numbered as the statement lists them.
void writeCaseTable(PageFlow &page, const validation::ValidationStatement &statement,
                    validation::KnownAnswerCase::Kind kind, const QString &heading) {
    page.heading(heading);
    writeCaseTitles(page);
    const QFont font = sans(7);
    int number = 0;
    for (const validation::CaseOutcome &outcome : statement.outcomes) {
        ++number;
        const validation::KnownAnswerCase &known = outcome.knownAnswer;
        if (known.kind != kind)
            continue;
        QStringList inputs;
        for (const std::string &input : known.inputs)
            inputs << shownInput(input);
        const std::vector<std::pair<QString, double>> cells = {
            {QString::number(number), caseColumns[0].width},
            {text(known.separator), caseColumns[1].width},
            {inputs.join(QStringLiteral("; ")), caseColumns[2].width},
            {text(known.expected), caseColumns[3].width},
            {text(outcome.obtained), caseColumns[4].width},
            {resultName(outcome.passed()), caseColumns[5].width},
        };
        const QColor result = outcome.passed() ? passedColor : failed;
        const std::vector<QFont> fonts = {font, font, font, font, font, sans(7, true)};
        const std::vector<QColor> colors = {quiet, ink, ink, ink, outcome.passed() ? ink : failed,
                                            result};
        const double height = page.row(cells, fonts, colors, false);
        const int before = page.pages();
        page.ensureRoom(height + 3);
        if (page.pages() != before) {
            // The table goes on under the statement's heading and its column titles.
            page.block(title + QStringLiteral(" (continuación): ") + heading.toLower(),
                       sans(11, true), accent);
            page.skip(6);
            writeCaseTitles(page);
        }
        page.row(cells, fonts, colors, true);
        page.thinRule(page.y() + 1);
        page.skip(3);
    }
}

void writeCases(PageFlow &page, const validation::ValidationStatement &statement) {
    using Kind = validation::KnownAnswerCase::Kind;
    writeCaseTable(page, statement, Kind::plain, QStringLiteral("Casos de respuesta conocida"));
    const bool ranges = std::any_of(
        statement.outcomes.begin(), statement.outcomes.end(),
        [](const validation::CaseOutcome &o) { return o.knownAnswer.kind == Kind::range; });
    if (ranges) {
        page.skip(8);
        writeCaseTable(page, statement, Kind::range,
                       QStringLiteral("Casos de intervalos (quarnel-calc --range): velocidad "
                                      "mínima .. máxima; reparto"));
    }
    const bool uncertainties = std::any_of(
        statement.outcomes.begin(), statement.outcomes.end(),
        [](const validation::CaseOutcome &o) { return o.knownAnswer.kind == Kind::uncertainty; });
    if (uncertainties) {
        page.skip(8);
        writeCaseTable(
            page, statement, Kind::uncertainty,
            QStringLiteral("Casos de incertidumbre (quarnel-calc --uncertainty, ") +
                QString::number(qulonglong(validation::uncertaintyCaseTrials)) +
                QStringLiteral(" simulaciones, semilla 7): intervalo del 95 % y P(v > L) "
                               "dentro de 0,05 km/h y 0,005 de su forma cerrada; "
                               "huella de una simulación de semilla fija"));
    }
    page.skip(4);
    page.block(QStringLiteral("%1 correctos, %2 fallidos.")
                   .arg(statement.passedCount())
                   .arg(statement.failedCount()),
               sans(9, true), statement.failedCount() == 0 ? ink : failed);
}

void writeSignatures(PageFlow &page) {
    page.ensureRoom(200); // the heading stays with its lines
    page.heading(QStringLiteral("Para el laboratorio"));
    const QFont font = sans(10);
    const QString blank(QStringLiteral("_").repeated(48));
    for (const QString &label :
         {QStringLiteral("Revisado por:"), QStringLiteral("Cargo:"), QStringLiteral("Fecha:"),
          QStringLiteral("Firma:"), QStringLiteral("Observaciones:")}) {
        page.skip(14);
        page.row({{label, 130}, {blank, page.width() - 130}}, {font, font}, {ink, quiet}, true);
    }
}

} // namespace

void paintValidationStatement(QPainter &painter, QSizeF page, const NewPage &newPage,
                              const validation::ValidationStatement &statement,
                              const QString &generatedAt) {
    // The foot of the speed report's pages, with the statement's title in
    // place of the case.
    paintPages(painter, page, newPage, PageIdentity{title, programIdentity()}, [&](PageFlow &flow) {
        writeHeading(flow, statement, generatedAt);
        writeIdentity(flow, statement);
        writeScope(flow);
        writeCases(flow, statement);
        writeSignatures(flow);
    });
}

} // namespace quarnel::page
