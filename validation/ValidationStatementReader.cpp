// Reads back the lines of quarnel-calc --validate, for the page that shows them.
#include "validation/Validation.h"

#include "calc/JoinedText.h"

#include <algorithm>
#include <charconv>

namespace quarnel::validation {
namespace {

// Gives at least one field, an empty one for an empty line, so readLine may look at f[0] without a
// test.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t at = line.find('\t');
        fields.push_back(line.substr(0, at));
        if (at == std::string_view::npos)
            return fields;
        line.remove_prefix(at + 1);
    }
}

// Looks the words up through fileStateText, so they are spelled in one place. A state added to
// FileState has to be added to this list too, or its lines are refused.
std::optional<FileState> fileStateNamed(std::string_view name) {
    for (const FileState state : {FileState::asListed, FileState::differs, FileState::missing,
                                  FileState::notListed, FileState::unlisted}) {
        if (fileStateText(state) == name)
            return state;
    }
    return std::nullopt;
}

// The number must fill the whole text: "12x", an empty text and a number too large for an int give
// nothing.
std::optional<int> count(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// One line of the statement into the statement; false when it is no such line.
bool readLine(ValidationStatement &statement, const std::vector<std::string_view> &f,
              std::string &installationStatus, std::string &installationText) {
    const std::string_view key = f[0];
    // A key counts only with its exact number of fields, so a line with one too many or too few
    // falls through to the refusal at the end.
    const auto is = [&](std::string_view name, std::size_t fields) {
        return key == name && f.size() == fields;
    };
    if (is("program", 2))
        statement.build.program = f[1];
    else if (is("revision", 2))
        statement.build.revision = f[1];
    else if (is("compiler", 2))
        statement.build.compiler = f[1];
    else if (is("qt", 2))
        statement.build.qtVersion = f[1];
    else if (is("system", 2))
        statement.system = f[1];
    else if (is("processor", 2))
        statement.processor = f[1];
    else if (is("cases", 3)) {
        statement.casesSource = f[1];
        statement.casesSha256 = f[2];
    } else if (is("hashes", 2) && f[1] == "none")
        statement.installation.list.reset();
    else if (is("hashes", 3)) {
        // The writer puts the path out as UTF-8, so it is read back as UTF-8 and not in the
        // system's narrow encoding.
        statement.installation.list =
            std::filesystem::path(std::u8string(f[1].begin(), f[1].end()));
        statement.installation.listSha256 = f[2] == "-" ? "" : std::string(f[2]);
    } else if (is("file", 4)) {
        const auto state = fileStateNamed(f[3]);
        if (!state)
            return false;
        // The hash from the list is not part of the statement, so listed stays empty here, even
        // for a file that differs.
        statement.installation.files.push_back(
            {std::string(f[1]), f[2] == "-" ? "" : std::string(f[2]), "", *state});
    } else if (is("installation", 3)) {
        // Kept aside, because the verdict can be compared only when all the file lines are in.
        installationStatus = f[1];
        installationText = f[2];
    } else if ((key == "ok" || key == "FAIL") &&
               (f.size() == 8 ||
                (f.size() == 9 && (f[1] == caseKindName(KnownAnswerCase::Kind::range) ||
                                   f[1] == caseKindName(KnownAnswerCase::Kind::uncertainty))))) {
        // With 8 fields the separator is at 1, with 9 at 2; the four inputs, the expected and the
        // obtained text follow it in both.
        const std::size_t at = f.size() - 7; // a range or uncertainty case's kind comes first
        CaseOutcome outcome;
        if (at == 2)
            outcome.knownAnswer.kind = f[1] == caseKindName(KnownAnswerCase::Kind::range)
                                           ? KnownAnswerCase::Kind::range
                                           : KnownAnswerCase::Kind::uncertainty;
        outcome.knownAnswer.separator = f[at];
        for (std::size_t i = 0; i < 4; ++i)
            outcome.knownAnswer.inputs[i] = f[at + 1 + i];
        outcome.knownAnswer.expected = f[at + 5];
        outcome.obtained = f[at + 6];
        // The mark must match a fresh comparison of the two texts by caseAgrees, tolerances
        // included; otherwise the line is refused.
        if (outcome.passed() != (key == "ok"))
            return false;
        statement.outcomes.push_back(std::move(outcome));
    } else
        return false;
    return true;
}

// "N passed, M failed", which must agree with the case lines.
bool countsAgree(std::string_view line, const ValidationStatement &statement) {
    // In "12 passed, 0 failed" the first mark is at 2 and 9 characters long, so the second number
    // starts at 11 and runs for 19 - 7 - 11 = 1 character.
    const std::size_t passedEnd = line.find(" passed, ");
    if (passedEnd == std::string_view::npos || !line.ends_with(" failed"))
        return false;
    const auto passed = count(line.substr(0, passedEnd));
    const std::size_t failedStart = passedEnd + 9;
    // In "3 passed, failed" the two marks share a blank and the length wraps round, so substr
    // takes the whole rest, "failed", which is no number.
    const auto failed = count(line.substr(failedStart, line.size() - 7 - failedStart));
    // An empty optional equals no number, so a count that cannot be read disagrees as well.
    return passed == statement.passedCount() && failed == statement.failedCount();
}

} // namespace

std::variant<ValidationStatement, std::string> readValidationStatement(std::string_view text) {
    ValidationStatement statement;
    std::string installationStatus;
    std::string installationText;
    int number = 0;
    bool counted = false;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return joinedText({"line ", std::to_string(number), " does not end"});
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (counted)
            return joinedText({"line ", std::to_string(number), " follows the counts"});
        // A blank line has no tab either, so it is taken for the counts and refused.
        if (line.find('\t') == std::string_view::npos) {
            if (!countsAgree(line, statement))
                return joinedText(
                    {"line ", std::to_string(number), ": the counts disagree with the cases"});
            counted = true;
            continue;
        }
        if (!readLine(statement, fieldsOf(line), installationStatus, installationText))
            return joinedText({"line ", std::to_string(number), " is not a line of the statement"});
    }
    if (!counted)
        return std::string("the statement ends before its counts");
    InstallationCheck &installation = statement.installation;
    // The statement has no field for the build folder, so it is inferred from the verdict. A FAIL
    // that no file line accounts for, also when there are no file lines, must have come from
    // listProblem, so its text is put back there for installationVerdict to repeat.
    if (installationStatus == "not checked" && !installation.list)
        installation.buildFolder = true;
    else if (installationStatus == "FAIL" &&
             std::all_of(installation.files.begin(), installation.files.end(),
                         [](const FileCheck &file) { return file.state == FileState::asListed; }))
        installation.listProblem = installationText;
    // A folder of lists (one a package) shows only in the verdict's words.
    installation.listIsFolder =
        installation.list && installationText.starts_with("every file is the one the lists in ");
    // The statement's own verdict stands only when the lines bear it out.
    const InstallationVerdict verdict = installationVerdict(installation);
    if (verdict.status != installationStatus || verdict.explanation != installationText)
        return std::string("the installation line disagrees with the file lines");
    return statement;
}

} // namespace quarnel::validation
