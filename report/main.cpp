// quarnel-report: draws the page of "quarnel-calc --report FILE.pdf ..." (or
// of --validate --report) from what quarnel-calc computed, handed over on
// standard input as one JSON document (facts/PageDocument.h). It computes
// nothing itself. A document that is damaged or of another version is refused
// before Qt starts and before anything is written.
#include "desktop/FontSubstitutes.h"
#include "facts/PageDocument.h"
#include "host/ExitStatus.h"
#include "host/OwnProgramPath.h"
#include "host/ProcessArguments.h"
#include "host/StandardStreams.h"
#include "messages/Messages.h"
#include "page/PageDialLook.h"
#include "page/PageFaces.h"
#include "page/PageFooter.h"
#include "page/PageStyle.h"
#include "page/ReportFile.h"
#include "page/ReportPage.h"
#include "page/ReportTime.h"
#include "page/ValidationPage.h"
#include "report/ReportPlatform.h"
#include "validation/Validation.h"

#include <QApplication>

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
constexpr int exitRefused = host::exitUsage; // a document that is not one

std::string codeList(const std::vector<std::string> &codes) {
    std::string list;
    for (const std::string &code : codes)
        list += (list.empty() ? "" : ", ") + code;
    return list;
}

// The texts the user gave, as the page's faces can draw them; each character
// they lack becomes a white square (U+25A1), said once for each text on
// standard error.
void keepToPageFaces(facts::ReportFacts &facts) {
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

// Says on standard error why the PDF could not be written.
int notWritten(std::string_view path, std::string_view failure) {
    std::cerr << messages::message("quarnel-calc: cannot write the report to '%1': %2",
                                   {path, failure})
              << '\n';
    return exitNotWritten;
}

int writeReport(std::string_view path, const facts::ReportFacts &facts) {
    const QString version = QStringLiteral(QUARNEL_VERSION);
    const page::PageHeader header = page::reportHeader();
    const DialLook look = page::pageDialLook();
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
    if (failure)
        return notWritten(path, *failure);
    std::cout << messages::message("report written to %1", {path}) << '\n';
    std::cout.flush();
    return std::cout ? exitWritten : exitNotWritten;
}

// The document quarnel-calc hands over, on standard input: the page shows
// what quarnel-calc computed and found, never figures of this program's own.
std::variant<facts::PageDocument, Refusal> documentFromQuarnelCalc() {
    constexpr std::size_t largestDocument = 32 << 20; // the largest case table's statement
    std::string text;
    char buffer[1 << 16];
    while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
        text.append(buffer, std::size_t(std::cin.gcount()));
        if (text.size() > largestDocument)
            return refusal("the page's facts handed over are larger than 32 MiB");
    }
    return facts::readPageDocument(text);
}

// The validation statement of quarnel-calc --validate --report FILE.pdf, on
// as many pages as its case table needs; the exit status is --validate's.
int writeValidation(std::string_view path, const validation::ValidationStatement &statement) {
    const QString generatedAt = page::reportTimeText();
    const auto failure = page::writePdf(
        path,
        {QStringLiteral("Declaración de validación"),
         {},
         {},
         QStringLiteral("quarnel-calc ") + QStringLiteral(QUARNEL_VERSION)},
        [&](QPainter &painter, QSizeF page, const page::NewPage &newPage) {
            page::paintValidationStatement(painter, page, newPage, statement, generatedAt);
        });
    if (failure)
        return notWritten(path, *failure);
    std::cout << messages::message("validation statement written to %1", {path}) << '\n'
              << statement.passedCount() << " passed, " << statement.failedCount() << " failed\n";
    std::cout.flush();
    if (!std::cout)
        return exitNotWritten;
    return statement.passed() ? exitWritten : host::exitValidationFailed;
}

int refused(const std::string &problem) {
    std::cerr << "quarnel-report: " << problem << '\n';
    return exitRefused;
}

int writeFromStandardInput(int argc, char **argv) {
    const host::Utf8StandardStreams streams;
    if (argc > 1)
        return refused(messages::message(refusal(
            "quarnel-report takes no arguments: it draws the page that quarnel-calc --report "
            "hands it on standard input")));
    auto read = documentFromQuarnelCalc();
    if (const auto *problem = std::get_if<Refusal>(&read))
        return refused(messages::message(*problem));
    auto &document = std::get<facts::PageDocument>(read);
    if (document.kind == facts::PageDocument::Kind::validation) {
        const auto statement = validation::readValidationStatement(document.validationStatement);
        if (const auto *problem = std::get_if<std::string>(&statement)) {
            std::cerr << messages::message("quarnel-report: the validation statement handed "
                                           "over is not one: %1",
                                           {*problem})
                      << '\n';
            return exitRefused;
        }
        return withWindowlessApplication(argv[0], [&] {
            return writeValidation(document.file,
                                   std::get<validation::ValidationStatement>(statement));
        });
    }
    return withWindowlessApplication(argv[0], [&] {
        keepToPageFaces(document.report);
        return writeReport(document.file, document.report);
    });
}
} // namespace

int main(int argc, char **argv) {
    // Before Qt or the catalogue opens a file: a closed standard output must
    // not become one of their descriptors.
    const host::StandardStreams streams;
    std::setlocale(LC_ALL, "");
    messages::openMessageCatalogue(host::ownProgramPath());
    return streams.finished(writeFromStandardInput(argc, argv));
}
