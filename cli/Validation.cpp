#include "Validation.h"

#include "ErrorText.h"
#include "HostSystem.h"
#include "JoinedText.h"
#include "OwnProgramPath.h"
#include "Sha256.h"
#include "SpeedComputation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

namespace quarnel::cli {
namespace {

std::string fileText(const std::filesystem::path &file, bool &readable) {
    std::ifstream in(file, std::ios::binary);
    readable = bool(in);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string utf8Name(const std::filesystem::path &path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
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
    return !outcomes.empty() && failedCount() == 0 && installation.passed();
}

std::string obtainedText(const KnownAnswerCase &knownAnswer) {
    const auto separator = DecimalSeparator::fromCharacter(knownAnswer.separator);
    const auto &in = knownAnswer.inputs;
    try {
        const SpeedResult result =
            computeSpeed({in[0], in[1], in[2], in[3]}, separator.value_or(DecimalSeparator()));
        return joinedText({result.metersPerSecondText, " ", result.kilometersPerHourText});
    } catch (const CalcError &error) {
        return errorText(error);
    }
}

std::variant<ValidationStatement, UsageError>
makeValidationStatement(const std::optional<std::filesystem::path> &casesFile) {
    ValidationStatement statement;
    std::string table;
    if (casesFile) {
        bool readable = false;
        table = fileText(*casesFile, readable);
        if (!readable)
            return usageError("cannot read the cases '%1'", {utf8Name(*casesFile)});
        statement.casesSource = utf8Name(*casesFile);
    } else {
        table = builtInKnownAnswerTable();
        statement.casesSource = "built-in";
    }
    statement.casesSha256 = sha256Hex(table);
    auto cases = readKnownAnswerTable(table);
    if (const auto *problem = std::get_if<std::string>(&cases))
        return usageError("the cases '%1': %2", {statement.casesSource, *problem});

    statement.build = buildIdentity();
    statement.system = operatingSystemName();
    statement.processor = processorName();
    if (const auto program = ownProgramPath())
        statement.installation = checkInstallation(program->parent_path());
    else
        statement.installation.listProblem = "the program cannot find its own file";

    for (KnownAnswerCase &knownAnswer : std::get<std::vector<KnownAnswerCase>>(cases)) {
        std::string obtained = obtainedText(knownAnswer);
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
    case FileState::unlisted:
        break;
    }
    return "no list";
}

InstallationVerdict installationVerdict(const InstallationCheck &check) {
    if (!check.list && check.listProblem.empty())
        return {"not checked", "no list of hashes beside the program (a build folder): the cases "
                               "alone decide"};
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
        return {"FAIL", joinedText({named, ": this installation is not the one that was built"})};
    std::error_code error;
    const bool folder = std::filesystem::is_directory(*check.list, error); // one list a package
    return {"ok", joinedText({folder ? "every file as the lists in " : "every file as the list ",
                              utf8Name(*check.list), folder ? " give it" : " gives it"})};
}

void writeValidationStatement(std::ostream &out, const ValidationStatement &statement) {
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
    const InstallationCheck &installation = statement.installation;
    line({"hashes", installation.list ? utf8Name(*installation.list) : "none"});
    for (const FileCheck &file : installation.files)
        line({"file", file.name, file.sha256.empty() ? "-" : file.sha256,
              fileStateText(file.state)});
    const InstallationVerdict verdict = installationVerdict(installation);
    line({"installation", verdict.status, verdict.explanation});
    for (const CaseOutcome &outcome : statement.outcomes) {
        const KnownAnswerCase &known = outcome.knownAnswer;
        line({outcome.passed() ? "ok" : "FAIL", known.separator, known.inputs[0], known.inputs[1],
              known.inputs[2], known.inputs[3], known.expected, outcome.obtained});
    }
    out << statement.passedCount() << " passed, " << statement.failedCount() << " failed\n";
}

} // namespace quarnel::cli
