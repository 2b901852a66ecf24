// quarnel-report: the page of "quarnel-calc --report FILE.pdf ...", which
// quarnel-calc hands its arguments to unchanged. Everything that can fail on
// the inputs is checked before Qt starts and before anything is written.
#include "CommandLine.h"
#include "FontSubstitutes.h"
#include "Messages.h"
#include "PageFaces.h"
#include "PageFooter.h"
#include "PageStyle.h"
#include "Plausibility.h"
#include "ProcessArguments.h"
#include "ReportFacts.h"
#include "ReportFile.h"
#include "ReportPage.h"
#include "ReportPlatform.h"
#include "ReportTime.h"
#include "SeparatorHint.h"
#include "SpeedDial.h"
#include "StandardStreams.h"
#include "Unit1.h"
#include "Validation.h"
#include "ValidationPage.h"

#include <QApplication>
#include <QDateTime>

#include <clocale>
#include <functional>
#include <iostream>
#include <variant>

using namespace quarnel;

namespace {

constexpr int exitWritten = 0;
constexpr int exitFailed = 1;

QString generationTime() {
    const QDateTime now = report::reportTime();
    const int minutes = now.offsetFromUtc() / 60;
    const QString offset = QStringLiteral("UTC%1%2:%3")
                               .arg(QChar(minutes < 0 ? u'-' : u'+'))
                               .arg(std::abs(minutes) / 60, 2, 10, QChar(u'0'))
                               .arg(std::abs(minutes) % 60, 2, 10, QChar(u'0'));
    return now.toString(QStringLiteral("dd/MM/yyyy 'a las' HH:mm:ss")) + QStringLiteral(" (") +
           offset + u')';
}

// The dial as the window's form sets it up, its labels in the page's face.
DialLook windowDialLook() {
    const TForm1 form;
    DialLook look = form.findChild<SpeedDial *>(QStringLiteral("AdvSmoothGauge1"))->look();
    look.valueFont = report::inPageFace(look.valueFont, report::pageSansFamily);
    return look;
}

std::string codeList(const std::vector<std::string> &codes) {
    std::string list;
    for (const std::string &code : codes)
        list += (list.empty() ? "" : ", ") + code;
    return list;
}

// The texts the user gave, as the page's faces can draw them; each character
// they lack becomes a white square (U+25A1), said once for each text on
// standard error.
void keepToPageFaces(report::ReportFacts &facts) {
    const QFont sans = report::sans(10);
    for (std::size_t i = 0; i < facts.caseTexts.size(); ++i) {
        const report::PageText drawn = report::drawableText(facts.caseTexts[i], sans);
        if (drawn.missing.empty())
            continue;
        facts.caseTexts[i] = drawn.utf8;
        std::cerr << cli::message("quarnel-calc: warning: %1 holds characters that the page's "
                                  "faces lack (%2); the page shows \xE2\x96\xA1 in their place",
                                  {cli::caseFieldOptions[i], codeList(drawn.missing)})
                  << '\n';
    }
    for (std::string &typed : facts.typed)
        typed = report::drawableText(typed, sans).utf8;
    const report::PageText command = report::drawableText(facts.commandLine, report::mono(8.5));
    if (!command.missing.empty()) {
        facts.commandLine = command.utf8;
        std::cerr << cli::message("quarnel-calc: warning: the command on the page holds "
                                  "characters that its face lacks (%1); it shows "
                                  "\xE2\x96\xA1 in their place and, as printed, does not "
                                  "make the page again",
                                  {codeList(command.missing)})
                  << '\n';
    }
}

// The program speaks only through its own lines: Qt's notes about the
// session it runs in (no runtime folder, no display) are no concern of a
// report; its critical messages still show.
void keepQtQuiet(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

// Runs the drawing with the Qt application it needs and no window, and gives
// its exit status. Qt reads no option of ours: the arguments are already read.
int withWindowlessApplication(const char *programPath, const std::function<int()> &draw) {
    report::chooseWindowlessPlatform();
    qInstallMessageHandler(keepQtQuiet);
    int qtArgc = 1;
    char *qtArgv[] = {const_cast<char *>(programPath), nullptr};
    const QApplication app(qtArgc, qtArgv);
    installFontSubstitutes();
    if (!report::registerPageFaces()) {
        std::cerr << cli::message("quarnel-calc: the report's faces could not be loaded") << '\n';
        return exitFailed;
    }
    return draw();
}

int writeReport(const cli::CommandLine &command, const report::ReportFacts &facts) {
    const QString version = QStringLiteral(QUARNEL_VERSION);
    const report::PageHeader header{QStringLiteral("Quarnel v2.0 · ") + report::programIdentity(),
                                    generationTime()};
    const DialLook look = windowDialLook();
    const std::string_view path = command.reportPath;
    const auto caseText = [&](cli::CaseField field) {
        return report::text(facts.caseTexts[std::size_t(field)]);
    };
    const report::DocumentProperties properties{
        QStringLiteral("Informe de velocidad de impacto"), caseText(cli::CaseField::author),
        caseText(cli::CaseField::caseNumber), QStringLiteral("quarnel-calc ") + version};
    const auto failure = report::writePdf(
        path, properties, [&](QPainter &painter, QSizeF page, const report::NewPage &newPage) {
            report::paintReport(painter, page, newPage, facts, look, header);
        });
    if (failure) {
        std::cerr << cli::message("quarnel-calc: cannot write the report to '%1': %2",
                                  {path, *failure})
                  << '\n';
        return exitFailed;
    }
    std::cout << cli::message("report written to %1", {path}) << '\n';
    std::cout.flush();
    return std::cout ? exitWritten : exitFailed;
}

// The statement quarnel-calc made, on standard input: the page shows what
// quarnel-calc computed and found, never figures of this program's own.
std::variant<cli::ValidationStatement, std::string> statementFromQuarnelCalc() {
    constexpr std::size_t largestStatement = 16 << 20; // a few MB for the largest case table
    std::string text;
    char buffer[1 << 16];
    while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
        text.append(buffer, std::size_t(std::cin.gcount()));
        if (text.size() > largestStatement)
            return std::string("larger than 16 MiB");
    }
    return cli::readValidationStatement(text);
}

// The validation statement of quarnel-calc --validate --report FILE.pdf, on
// as many pages as its case table needs; the exit status is --validate's.
int writeValidation(const cli::CommandLine &command, const cli::ValidationStatement &statement) {
    const std::string_view path = command.reportPath;
    const QString generatedAt = generationTime();
    const auto failure = report::writePdfPage(
        path,
        {QStringLiteral("Declaración de validación"),
         {},
         {},
         QStringLiteral("quarnel-calc ") + QStringLiteral(QUARNEL_VERSION)},
        [&](QPainter &painter, QSizeF page) {
            report::paintValidationStatement(painter, page, statement, generatedAt);
        });
    if (failure) {
        std::cerr << cli::message("quarnel-calc: cannot write the report to '%1': %2",
                                  {path, *failure})
                  << '\n';
        return exitFailed;
    }
    std::cout << cli::message("validation statement written to %1", {path}) << '\n'
              << statement.passedCount() << " passed, " << statement.failedCount() << " failed\n";
    std::cout.flush();
    return std::cout && statement.passed() ? exitWritten : exitFailed;
}

int writeFromCommandLine(int argc, char **argv) {
    const cli::Utf8StandardStreams streams;
    const std::vector<std::string> given = cli::utf8Arguments(argc, argv);
    const auto expanded = cli::expandCaseArguments(given);
    if (const auto *usage = std::get_if<cli::UsageError>(&expanded))
        return cli::reportUsageError(*usage);
    const cli::CaseArguments &caseArguments = std::get<cli::CaseArguments>(expanded);
    const std::vector<std::string> &arguments = caseArguments.arguments;
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());

    const auto parsed = cli::parseCommandLine(args, caseArguments.opened || caseArguments.savePath
                                                        ? cli::CaseTexts::keptInACaseFile
                                                        : cli::CaseTexts::onlyForAPage);
    if (const auto *usage = std::get_if<cli::UsageError>(&parsed))
        return cli::reportUsageError(*usage);
    const auto &command = std::get<cli::CommandLine>(parsed);
    if (command.mode == cli::Mode::validate && !command.reportPath.empty()) {
        const auto statement = statementFromQuarnelCalc();
        if (const auto *problem = std::get_if<std::string>(&statement)) {
            std::cerr << cli::message("quarnel-report: the validation statement handed over is "
                                      "not one: %1",
                                      {*problem})
                      << '\n';
            return exitFailed;
        }
        return withWindowlessApplication(argv[0], [&] {
            return writeValidation(command, std::get<cli::ValidationStatement>(statement));
        });
    }
    if (command.mode != cli::Mode::report)
        return cli::reportUsageError(
            cli::usageError("quarnel-report writes the page of quarnel-calc --report FILE.pdf"));

    const auto gathered = report::gatherReportFacts(command, caseArguments.opened);
    if (const auto *usage = std::get_if<cli::UsageError>(&gathered))
        return cli::reportUsageError(*usage);
    if (const auto *failure = std::get_if<report::ComputationFailure>(&gathered)) {
        std::cerr << failure->text << '\n';
        if (const auto hint = cli::separatorHint(command))
            std::cerr << *hint << '\n';
        return exitFailed;
    }
    auto facts = std::get<report::ReportFacts>(gathered);
    // Values outside those met in practice are marked on the page; the page
    // is written all the same.
    for (std::size_t i = 0; i < facts.implausible.size(); ++i) {
        if (!facts.implausible[i])
            continue;
        const bool uncertain = facts.uncertainty && facts.uncertainty->setup.inputs[i].uncertain();
        std::cerr << (uncertain ? report::plausibilityWarning(i, facts.typed[i], facts.covered[i],
                                                              facts.separator)
                                : report::plausibilityWarning(i, facts.typed[i]))
                  << '\n';
    }
    if (facts.range) {
        if (const auto warning =
                cli::postImpactRangeWarning(*facts.bounds, *facts.range, facts.separator))
            std::cerr << *warning << '\n';
    } else if (facts.postImpact && facts.postImpact->speedBelow) {
        std::cerr << cli::postImpactWarning(facts.result, *facts.postImpact) << '\n';
    }
    const int written = withWindowlessApplication(argv[0], [&] {
        keepToPageFaces(facts);
        return writeReport(command, facts);
    });
    if (written == exitWritten && caseArguments.savePath) {
        if (const auto saveStatus = cli::saveCase(*caseArguments.savePath, command))
            return *saveStatus;
    }
    return written;
}
} // namespace

int main(int argc, char **argv) {
    // Before Qt or the catalogue opens a file: a closed standard output must
    // not become one of their descriptors.
    const cli::StandardStreams streams;
    std::setlocale(LC_ALL, "");
    cli::openMessageCatalogue();
    return streams.finished(writeFromCommandLine(argc, argv));
}
