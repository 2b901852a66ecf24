/*
 * Computes the known-answer cases, has the installation checked, and gathers both with the build
 * and machine names into one statement that can be written as lines of text.
 * makeValidationStatement reads the table first and stops there if it is refused; otherwise it
 * fills the statement and computes each case with obtainedText. Whether a case passed is not
 * stored but worked out from its expected and obtained texts whenever asked.
 * readValidationStatement compares the words of installationVerdict and fileStateText, so a change
 * of wording can make it refuse statements written before.
 */
#include "validation/Validation.h"

#include "analysis/range/SpeedRange.h"
#include "calc/ErrorText.h"
#include "calc/JoinedText.h"
#include "calc/SpeedComputation.h"
#include "validation/Sha256.h"
#include "validation/UncertaintyKnownAnswers.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace quarnel::validation {
namespace {

std::string utf8Name(const std::filesystem::path &path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

// The folder the programs were built in, where no list of hashes is made.
std::optional<std::filesystem::path> buildFolder() {
#ifdef QUARNEL_BUILD_PROGRAMS_FOLDER
    // Going through u8string makes the path take the name as UTF-8, whatever the system's narrow
    // encoding is.
    const std::string_view folder = QUARNEL_BUILD_PROGRAMS_FOLDER;
    return std::filesystem::path(std::u8string(folder.begin(), folder.end()));
#else
    return std::nullopt;
#endif
}

// The text of a --range case: the corners and the shares, or the error.
std::string obtainedRangeText(const KnownAnswerCase &knownAnswer, DecimalSeparator separator) {
    const auto &in = knownAnswer.inputs;
    const std::array<std::string_view, 4> texts = {in[0], in[1], in[2], in[3]};
    const auto outcome = analysis::computeSpeedRange(texts, separator);
    if (const auto *usage = std::get_if<Refusal>(&outcome))
        return englishText(*usage);
    if (const auto *corner = std::get_if<analysis::CornerError>(&outcome))
        return corner->text;
    const analysis::SpeedRange &range = std::get<analysis::SpeedRange>(outcome);
    // Gives, for example, "10.00 m/s 36.00 km/h .. 12.00 m/s 43.20 km/h; distance 33% friction
    // 67%". Each share brings its own leading blank, so the first part ends at the semicolon
    // without one.
    std::string text = joinedText(
        {range.lowest.metersPerSecondText, " ", range.lowest.kilometersPerHourText, " .. ",
         range.highest.metersPerSecondText, " ", range.highest.kilometersPerHourText, ";"});
    for (const analysis::InputShare &share : range.shares)
        text.append(" ")
            .append(share.name)
            .append(" ")
            .append(std::to_string(share.percent))
            .append("%");
    return text;
}

} // namespace

int ValidationStatement::passedCount() const {
    return int(std::count_if(outcomes.begin(), outcomes.end(),
                             [](const CaseOutcome &outcome) { return outcome.passed(); }));
}

int ValidationStatement::failedCount() const {
    return int(outcomes.size()) - passedCount();
}

bool ValidationStatement::passed() const {
    // A table of comments alone gives no outcomes, and a statement that tested nothing must not
    // pass.
    return !outcomes.empty() && failedCount() == 0 && installation.passed();
}

bool caseAgrees(const KnownAnswerCase &knownAnswer, const std::string &obtained) {
    if (knownAnswer.kind == KnownAnswerCase::Kind::uncertainty)
        return uncertaintyTextsAgree(knownAnswer.expected, obtained);
    return obtained == knownAnswer.expected;
}

std::string obtainedText(const KnownAnswerCase &knownAnswer, const UncertaintyLines &linesOf) {
    const auto separator = DecimalSeparator::fromCharacter(knownAnswer.separator);
    if (knownAnswer.kind == KnownAnswerCase::Kind::uncertainty)
        return obtainedUncertaintyText(knownAnswer, linesOf);
    if (knownAnswer.kind == KnownAnswerCase::Kind::range)
        return obtainedRangeText(knownAnswer, separator.value_or(DecimalSeparator()));
    const auto &in = knownAnswer.inputs;
    // An error of a plain case is thrown, and its message becomes the obtained text, so a case can
    // expect an error and pass by it. Exceptions other than CalcError go on to the caller.
    try {
        const SpeedResult result =
            computeSpeed({in[0], in[1], in[2], in[3]}, separator.value_or(DecimalSeparator()));
        return joinedText({result.metersPerSecondText, " ", result.kilometersPerHourText});
    } catch (const CalcError &error) {
        return errorText(error);
    }
}

CasesTable builtInCasesTable() {
    return {"built-in", std::string(builtInKnownAnswerTable())};
}

std::variant<ValidationStatement, Refusal>
makeValidationStatement(const CasesTable &table, const ValidationHost &host,
                        const UncertaintyLines &linesOf) {
    ValidationStatement statement;
    statement.casesSource = table.source;
    // Hashed as given, comments and line ends included, so two tables with the same cases can have
    // different digests.
    statement.casesSha256 = sha256Hex(table.bytes);
    auto cases = readKnownAnswerTable(table.bytes);
    if (const auto *problem = std::get_if<std::string>(&cases))
        return refusal("the cases '%1': %2", {statement.casesSource, *problem});

    statement.build = buildIdentity();
    statement.system = host.operatingSystemName();
    statement.processor = host.processorName();
    // Without the program's path there is no folder to look in; the problem noted here becomes the
    // explanation of the FAIL verdict.
    if (const auto program = host.ownProgramPath())
        statement.installation = checkInstallation(*program, buildFolder(), host);
    else
        statement.installation.listProblem = "the program cannot find its own file";

    for (KnownAnswerCase &knownAnswer : std::get<std::vector<KnownAnswerCase>>(cases)) {
        // Computed before the case is moved into the outcome, since the move may leave its texts
        // empty.
        std::string obtained = obtainedText(knownAnswer, linesOf);
        statement.outcomes.push_back({std::move(knownAnswer), std::move(obtained)});
    }
    return statement;
}

std::string_view fileStateText(FileState state) {
    switch (state) {
    case FileState::asListed:
        return "as listed";
    case FileState::differs:
        return "differs";
    case FileState::missing:
        return "missing";
    case FileState::notListed:
        return "not in the list";
    case FileState::unlisted:
        break;
    }
    return "no list";
}

// The order of the tests decides the words. Passing without a list means the build folder; a
// problem with the list itself then goes before the files; last, the files not as listed are named
// together, as in "bin/quarnel-calc differs, bin/quarnel-informe missing".
InstallationVerdict installationVerdict(const InstallationCheck &check) {
    if (!check.list && check.passed())
        return {"not checked", "the programs run from the folder they were built in, where no "
                               "list of hashes is made: the cases alone decide"};
    if (!check.listProblem.empty())
        return {"FAIL", check.listProblem};
    std::string named;
    for (const FileCheck &file : check.files) {
        if (file.state == FileState::asListed)
            continue;
        named.append(named.empty() ? "" : ", ").append(file.name).append(" ");
        named.append(fileStateText(file.state));
    }
    if (!named.empty())
        return {"FAIL", joinedText({named, ": these files are not those the list names"})};
    const bool folder = check.listIsFolder; // one list a package
    // readValidationStatement tells a folder of lists from a single list by the opening words
    // "every file is the one the lists in ", so they must change in both places.
    return {"ok", joinedText({folder ? "every file is the one the lists in "
                                     : "every file is the one the list ",
                              utf8Name(*check.list), folder ? " name" : " names",
                              "; a list changed together with the files cannot be seen here: "
                              "compare the list's SHA-256 with a record kept elsewhere"})};
}

std::string validationStatementText(const ValidationStatement &statement) {
    std::ostringstream out;
    const auto line = [&out](std::initializer_list<std::string_view> fields) {
        bool first = true;
        for (const std::string_view field : fields) {
            out << (first ? "" : "\t") << field;
            first = false;
        }
        out << '\n';
    };
    line({"program", statement.build.program});
    line({"revision", statement.build.revision});
    line({"compiler", statement.build.compiler});
    line({"qt", statement.build.qtVersion});
    line({"system", statement.system});
    line({"processor", statement.processor});
    line({"cases", statement.casesSource, statement.casesSha256});
    // Without a list the line has two fields, with one it has three. An empty hash goes out as
    // "-", which the reader turns back into an empty text.
    const InstallationCheck &installation = statement.installation;
    if (installation.list)
        line({"hashes", utf8Name(*installation.list),
              installation.listSha256.empty() ? "-" : installation.listSha256});
    else
        line({"hashes", "none"});
    for (const FileCheck &file : installation.files)
        line({"file", file.name, file.sha256.empty() ? "-" : file.sha256,
              fileStateText(file.state)});
    const InstallationVerdict verdict = installationVerdict(installation);
    line({"installation", verdict.status, verdict.explanation});
    for (const CaseOutcome &outcome : statement.outcomes) {
        const KnownAnswerCase &known = outcome.knownAnswer;
        const std::string_view verdict = outcome.passed() ? "ok" : "FAIL";
        // The kind is an extra field of range and uncertainty cases: their lines have 9 fields and
        // a plain one 8, which is how the reader tells them apart. The case's note is not written.
        if (known.kind != KnownAnswerCase::Kind::plain)
            line({verdict, caseKindName(known.kind), known.separator, known.inputs[0],
                  known.inputs[1], known.inputs[2], known.inputs[3], known.expected,
                  outcome.obtained});
        else
            line({verdict, known.separator, known.inputs[0], known.inputs[1], known.inputs[2],
                  known.inputs[3], known.expected, outcome.obtained});
    }
    // This is the one line written without a tab, and the reader knows the counts by that.
    out << statement.passedCount() << " passed, " << statement.failedCount() << " failed\n";
    return std::move(out).str();
}

} // namespace quarnel::validation
