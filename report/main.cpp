// quarnel-report: the page of "quarnel-calc --report FILE.pdf ...", which
// quarnel-calc hands its arguments to unchanged. Everything that can fail on
// the inputs is checked before Qt starts and before anything is written.
#include "analysis/Plausibility.h"
#include "cli/CommandLine.h"
#include "cli/SeparatorHint.h"
#include "desktop/FontSubstitutes.h"
#include "dial/SpeedDial.h"
#include "host/ExitStatus.h"
#include "host/OwnProgramPath.h"
#include "host/ProcessArguments.h"
#include "host/StandardStreams.h"
#include "messages/Messages.h"
#include "page/PageFaces.h"
#include "page/PageFooter.h"
#include "page/PageStyle.h"
#include "page/ReportFile.h"
#include "page/ReportPage.h"
#include "page/ReportTime.h"
#include "page/ValidationPage.h"
#include "report/ReportFacts.h"
#include "report/ReportPlatform.h"
#include "ui/form/Unit1.h"
#include "validation/Validation.h"

#include <QApplication>
#include <QDateTime>

#include <clocale>
#include <functional>
#include <iostream>
#include <variant>

using namespace quarnel;

namespace {

// The statuses of quarnel-calc, which hands --report to this program and
// passes its status on.
constexpr int exitWritten = host::exitDone;
constexpr int exitFailed = host::exitComputationError;
constexpr int exitNotWritten = host::exitNotWritten;

QString generationTime() {
    const QDateTime now = page::reportTime();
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
    look.valueFont = page::inPageFace(look.valueFont, page::pageSansFamily);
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
void keepToPageFaces(page::ReportFacts &facts) {
    const QFont sans = page::sans(10);
    for (std::size_t i = 0; i < facts.caseTexts.size(); ++i) {
        const page::PageText drawn = page::drawableText(facts.caseTexts[i], sans);
        if (drawn.missing.empty())
            continue;
        facts.caseTexts[i] = drawn.utf8;
        std::cerr << messages::message(
                         "quarnel-calc: warning: %1 holds characters that the page's "
                         "faces lack (%2); the page shows \xE2\x96\xA1 in their place",
                         {casefile::caseFieldOptions[i], codeList(drawn.missing)})
                  << '\n';
    }
    for (std::string &typed : facts.typed)
        typed = page::drawableText(typed, sans).utf8;
    const page::PageText command = page::drawableText(facts.commandLine, page::mono(8.5));
    if (!command.missing.empty()) {
        facts.commandLine = command.utf8;
        std::cerr << messages::message("quarnel-calc: warning: the command on the page holds "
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
    if (!page::registerPageFaces()) {
        std::cerr << messages::message("quarnel-calc: the report's faces could not be loaded")
                  << '\n';
        return exitNotWritten;
    }
    return draw();
}

int writeReport(const cli::CommandLine &command, const page::ReportFacts &facts) {
    const QString version = QStringLiteral(QUARNEL_VERSION);
    const page::PageHeader header{QStringLiteral("Quarnel v2.0 · ") + page::programIdentity(),
                                  generationTime()};
    const DialLook look = windowDialLook();
    const std::string_view path = command.reportPath;
    const auto caseText = [&](casefile::CaseField field) {
        return page::text(facts.caseTexts[std::size_t(field)]);
    };
    const page::DocumentProperties properties{
        QStringLiteral("Informe de velocidad de impacto"), caseText(casefile::CaseField::author),
        caseText(casefile::CaseField::caseNumber), QStringLiteral("quarnel-calc ") + version};
    const auto failure = page::writePdf(
        path, properties, [&](QPainter &painter, QSizeF page, const page::NewPage &newPage) {
            page::paintReport(painter, page, newPage, facts, look, header);
        });
    if (failure) {
        std::cerr << messages::message("quarnel-calc: cannot write the report to '%1': %2",
                                       {path, *failure})
                  << '\n';
        return exitNotWritten;
    }
    std::cout << messages::message("report written to %1", {path}) << '\n';
    std::cout.flush();
    return std::cout ? exitWritten : exitNotWritten;
}

// The statement quarnel-calc made, on standard input: the page shows what
// quarnel-calc computed and found, never figures of this program's own.
std::variant<validation::ValidationStatement, std::string> statementFromQuarnelCalc() {
    constexpr std::size_t largestStatement = 16 << 20; // a few MB for the largest case table
    std::string text;
    char buffer[1 << 16];
    while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
        text.append(buffer, std::size_t(std::cin.gcount()));
        if (text.size() > largestStatement)
            return std::string("larger than 16 MiB");
    }
    return validation::readValidationStatement(text);
}

// The validation statement of quarnel-calc --validate --report FILE.pdf, on
// as many pages as its case table needs; the exit status is --validate's.
int writeValidation(const cli::CommandLine &command,
                    const validation::ValidationStatement &statement) {
    const std::string_view path = command.reportPath;
    const QString generatedAt = generationTime();
    const auto failure = page::writePdfPage(
        path,
        {QStringLiteral("Declaración de validación"),
         {},
         {},
         QStringLiteral("quarnel-calc ") + QStringLiteral(QUARNEL_VERSION)},
        [&](QPainter &painter, QSizeF page) {
            page::paintValidationStatement(painter, page, statement, generatedAt);
        });
    if (failure) {
        std::cerr << messages::message("quarnel-calc: cannot write the report to '%1': %2",
                                       {path, *failure})
                  << '\n';
        return exitNotWritten;
    }
    std::cout << messages::message("validation statement written to %1", {path}) << '\n'
              << statement.passedCount() << " passed, " << statement.failedCount() << " failed\n";
    std::cout.flush();
    if (!std::cout)
        return exitNotWritten;
    return statement.passed() ? exitWritten : host::exitValidationFailed;
}

int writeFromCommandLine(int argc, char **argv) {
    const host::Utf8StandardStreams streams;
    const std::vector<std::string> given = host::utf8Arguments(argc, argv);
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
            std::cerr << messages::message(
                             "quarnel-report: the validation statement handed over is "
                             "not one: %1",
                             {*problem})
                      << '\n';
            return exitNotWritten;
        }
        return withWindowlessApplication(argv[0], [&] {
            return writeValidation(command, std::get<validation::ValidationStatement>(statement));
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
    auto facts = std::get<page::ReportFacts>(gathered);
    // Values outside those met in practice are marked on the page; the page
    // is written all the same.
    for (std::size_t i = 0; i < facts.implausible.size(); ++i) {
        if (!facts.implausible[i])
            continue;
        const bool uncertain = facts.uncertainty && facts.uncertainty->setup.inputs[i].uncertain();
        std::cerr << messages::message(uncertain ? analysis::plausibilityWarning(i, facts.typed[i],
                                                                                 facts.covered[i],
                                                                                 facts.separator)
                                                 : analysis::plausibilityWarning(i, facts.typed[i]))
                  << '\n';
    }
    if (facts.range) {
        if (const auto warning =
                analysis::postImpactRangeWarning(*facts.bounds, *facts.range, facts.separator))
            std::cerr << messages::message(*warning) << '\n';
    } else if (facts.postImpact && facts.postImpact->speedBelow) {
        std::cerr << messages::message(analysis::postImpactWarning(facts.result, *facts.postImpact))
                  << '\n';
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
    const host::StandardStreams streams;
    std::setlocale(LC_ALL, "");
    messages::openMessageCatalogue(host::ownProgramPath());
    return streams.finished(writeFromCommandLine(argc, argv));
}
