/*
 * Turns a table of known-answer cases from text into records, or into a message that names the
 * first line that does not fit. One helper cuts the text into lines and each line into fields, and
 * the kind that may lead a line is matched through caseKindName, whose words the statement's
 * writer and reader use too. Reading stops at the first bad line, so a caller gets the whole table
 * or no cases.
 */
#include "validation/KnownAnswerTable.h"

#include "calc/DecimalSeparator.h"
#include "calc/JoinedText.h"

namespace quarnel::validation {
namespace {

// Empty fields are kept: "a,,b" cut at the comma gives three, and an empty line gives one. The
// views point into the caller's text.
std::vector<std::string_view> split(std::string_view line, char mark) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t at = line.find(mark);
        fields.push_back(line.substr(0, at));
        if (at == std::string_view::npos)
            return fields;
        line.remove_prefix(at + 1);
    }
}

} // namespace

std::variant<std::vector<KnownAnswerCase>, std::string>
readKnownAnswerTable(std::string_view text) {
    std::vector<KnownAnswerCase> cases;
    int number = 0;
    for (std::string_view line : split(text, '\n')) {
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        auto fields = split(line, '\t');
        KnownAnswerCase::Kind kind = KnownAnswerCase::Kind::plain;
        for (const auto named :
             {KnownAnswerCase::Kind::range, KnownAnswerCase::Kind::uncertainty}) {
            // Taking the kind off the front leaves the seven fields of a plain case, so the checks
            // below serve every kind. Eight fields with another first word stay eight and are
            // refused.
            if (fields.size() == 8 && fields[0] == caseKindName(named)) {
                kind = named;
                fields.erase(fields.begin());
            }
        }
        if (fields.size() != 7)
            return joinedText({"line ", std::to_string(number),
                               ": 7 tab-separated fields expected, found ",
                               std::to_string(fields.size())});
        if (!DecimalSeparator::fromCharacter(fields[0]))
            return joinedText(
                {"line ", std::to_string(number), ": the separator is not one character"});
        if (fields[5].empty())
            return joinedText({"line ", std::to_string(number), ": no expected text"});
        cases.push_back({kind,
                         std::string(fields[0]),
                         {std::string(fields[1]), std::string(fields[2]), std::string(fields[3]),
                          std::string(fields[4])},
                         std::string(fields[5]),
                         std::string(fields[6])});
    }
    return cases;
}

std::string_view caseKindName(KnownAnswerCase::Kind kind) {
    switch (kind) {
    case KnownAnswerCase::Kind::range:
        return "range";
    case KnownAnswerCase::Kind::uncertainty:
        return "uncertainty";
    case KnownAnswerCase::Kind::plain:
        break;
    }
    return "";
}

} // namespace quarnel::validation
