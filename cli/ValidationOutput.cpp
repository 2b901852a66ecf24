/*
 * Writes a finished validation statement to a stream in the output format asked for.
 * writeValidation picks the form: the text form is taken ready-made from the validation code,
 * while csv and json are built here from the statement's fields. The csv form holds just the
 * cases, so the build, the installation and the totals have to be read from one of the other two.
 * Nothing is computed again, and the stream is the only thing changed.
 */
#include "cli/ValidationOutput.h"

#include "cli/Csv.h"
#include "cli/JsonWriter.h"
#include "validation/KnownAnswerTable.h"

#include <string>
#include <vector>

namespace quarnel::cli {
namespace {

// Shared by the csv and json forms so that a case carries the same word in both.
std::string_view verdictOf(const validation::CaseOutcome &outcome) {
    return outcome.passed() ? "ok" : "FAIL";
}

void writeCsv(std::ostream &out, const validation::ValidationStatement &statement) {
    // The row below repeats this order by position, nine fields in each. A column added or moved
    // here must be added or moved there too.
    const std::vector<std::string> header = {"verdict",  "kind",     "separator",
                                             "distance", "friction", "weight1",
                                             "weight2",  "expected", "obtained"};
    writeCsvRecord(out, header);
    for (const validation::CaseOutcome &outcome : statement.outcomes) {
        const validation::KnownAnswerCase &known = outcome.knownAnswer;
        // An empty kind name is written as "plain", here and in the json form, so the column is
        // not blank for such a case.
        const std::string kind(validation::caseKindName(known.kind));
        const std::vector<std::string> row = {std::string(verdictOf(outcome)),
                                              kind.empty() ? "plain" : kind,
                                              known.separator,
                                              known.inputs[0],
                                              known.inputs[1],
                                              known.inputs[2],
                                              known.inputs[3],
                                              known.expected,
                                              outcome.obtained};
        writeCsvRecord(out, row);
    }
}

// The calls that open an object or array and the calls to end must stay balanced, since end names
// nothing and closes whatever was opened last.
void writeJson(std::ostream &out, const validation::ValidationStatement &statement) {
    JsonWriter json(out);
    json.text("program", statement.build.program);
    json.text("revision", statement.build.revision);
    json.text("compiler", statement.build.compiler);
    json.text("qt", statement.build.qtVersion);
    json.text("system", statement.system);
    json.text("processor", statement.processor);
    json.beginObject("cases_table");
    json.text("source", statement.casesSource);
    json.text("sha256", statement.casesSha256);
    json.end();
    const validation::InstallationCheck &installation = statement.installation;
    json.beginObject("installation");
    const validation::InstallationVerdict verdict = validation::installationVerdict(installation);
    json.text("status", verdict.status);
    json.text("explanation", verdict.explanation);
    // Both keys are written in either branch, as null when there is no list, so a reader finds the
    // same set of keys whether or not the installation was checked.
    if (installation.list) {
        const std::u8string list = installation.list->u8string();
        json.text("hashes", std::string(list.begin(), list.end()));
        json.text("hashes_sha256", installation.listSha256);
    } else {
        json.null("hashes");
        json.null("hashes_sha256");
    }
    json.beginArray("files");
    for (const validation::FileCheck &file : installation.files) {
        json.beginObject();
        json.text("name", file.name);
        // A file without a hash gets null rather than an empty string, which keeps "no hash" apart
        // from a text value.
        if (file.sha256.empty())
            json.null("sha256");
        else
            json.text("sha256", file.sha256);
        json.text("state", validation::fileStateText(file.state));
        json.end();
    }
    // Closes the files array; the end after it closes the installation object, so the cases that
    // follow stand at the top level again.
    json.end();
    json.end();
    json.beginArray("cases");
    for (const validation::CaseOutcome &outcome : statement.outcomes) {
        const validation::KnownAnswerCase &known = outcome.knownAnswer;
        const std::string kind(validation::caseKindName(known.kind));
        json.beginObject();
        json.text("verdict", verdictOf(outcome));
        json.text("kind", kind.empty() ? "plain" : kind);
        json.text("separator", known.separator);
        json.text("distance", known.inputs[0]);
        json.text("friction", known.inputs[1]);
        json.text("weight1", known.inputs[2]);
        json.text("weight2", known.inputs[3]);
        json.text("expected", known.expected);
        json.text("obtained", outcome.obtained);
        json.end();
    }
    json.end();
    json.whole("passed", statement.passedCount());
    json.whole("failed", statement.failedCount());
    // Taken from the statement's own verdict and not worked out from the two counts above.
    json.boolean("validated", statement.passed());
}

} // namespace

void writeValidation(std::ostream &out, const validation::ValidationStatement &statement,
                     OutputFormat format) {
    // The switch has no default, so a new output format needs its own case here; without one
    // nothing would be written for it.
    switch (format) {
    case OutputFormat::text:
        out << validation::validationStatementText(statement);
        return;
    case OutputFormat::csv:
        writeCsv(out, statement);
        return;
    case OutputFormat::json:
        writeJson(out, statement);
        return;
    }
}

} // namespace quarnel::cli
