#include "cli/BatchRows.h"

#include "cli/BatchHeader.h"
#include "cli/Csv.h"
#include "cli/InputText.h"
#include "host/ExitStatus.h"
#include "messages/Messages.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quarnel::cli {
namespace {

bool isBlankLine(const CsvRecord &record) {
    return record.wellFormed && !record.tooLong && !record.notText && record.fields.size() == 1 &&
           record.fields[0].empty();
}

std::string malformedText(const CsvRecord &record, std::size_t fieldCount) {
    if (record.tooLong) {
        return "Malformed row: longer than " + std::to_string(maximumCsvRecordBytes) + " bytes";
    }
    if (!record.wellFormed) {
        return "Malformed row: a quoted field is not closed";
    }
    return "Malformed row: expected " + std::to_string(fieldCount) + " fields, found " +
           std::to_string(record.fields.size());
}

// Where the input stopped being text: the error row's text (English, as
// every error column) and the message for the user.
struct TextEnd {
    std::string errorColumn;
    UsageError message;
};

TextEnd textEnd(const InputText &text) {
    const std::string at = std::to_string(text.faultOffset());
    switch (text.fault()) {
    case TextFault::notUtf8:
        return {"Not UTF-8 text at byte " + at + "; the rest of the input was not read",
                usageError("quarnel-calc: the rows of --batch are not UTF-8 text (byte %1). Save "
                           "them as UTF-8 (a spreadsheet's \"CSV UTF-8\"), or as UTF-16 with its "
                           "byte-order mark.",
                           {at})};
    case TextFault::notUtf16:
        return {"Not UTF-16 text at byte " + at +
                    " (a surrogate without its pair or an odd byte at the end); the rest of "
                    "the input was not read",
                usageError("quarnel-calc: the rows of --batch are not UTF-16 text (byte %1: a "
                           "surrogate without its pair, or an odd byte at the end).",
                           {at})};
    default:
        break;
    }
    std::string column = "Not CSV text: a NUL byte (UTF-16 or binary data); the rest of the "
                         "input was not read";
    if (text.encoding() == InputEncoding::utf8) {
        return {std::move(column),
                usageError("quarnel-calc: the rows of --batch hold a NUL byte (byte %1): they "
                           "are no text, or UTF-16 without its byte-order mark. Save them as "
                           "UTF-8 (in PowerShell: Out-File -Encoding utf8), or as UTF-16 with "
                           "its byte-order mark.",
                           {at})};
    }
    return {std::move(column),
            usageError("quarnel-calc: the rows of --batch hold a NUL character (byte %1): they "
                       "are no text.",
                       {at})};
}

// The fields split at ";" where they were split at ",".
std::vector<std::string> splitAtSemicolons(const std::vector<std::string> &fields) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            parts.back().push_back(',');
        }
        for (const char c : fields[i]) {
            if (c == ';') {
                parts.emplace_back();
            } else {
                parts.back().push_back(c);
            }
        }
    }
    return parts;
}

// A row that a spreadsheet where the decimal mark is "," wrote: its fields
// separated by ";", and a "," in a number (or the row is the header).
bool looksSemicolonSeparated(const CsvRecord &record, std::size_t fieldCount) {
    if (record.tooLong || record.notText) {
        return false;
    }
    const std::vector<std::string> parts = splitAtSemicolons(record.fields);
    return (parts.size() == fieldCount && record.fields.size() > 1) ||
           headerColumns(parts, {}).has_value();
}

} // namespace

BatchOutcome runBatchRows(std::istream &in, std::ostream &out, std::ostream &errors,
                          const BatchSettings &settings, std::span<const SpeedColumn> speedColumns,
                          const RowComputation &compute) {
    std::vector<std::string_view> droppedNames = {"error"};
    for (const SpeedColumn &column : speedColumns) {
        droppedNames.push_back(column.textName);
        droppedNames.push_back(column.csvName);
    }
    InputText text(*in.rdbuf());
    CsvReader reader(text, settings.delimiter);
    BatchWriter writer(out, settings.format, settings.delimiter, settings.separators.texts,
                       speedColumns);
    BatchColumns columns;
    BatchOutcome outcome;
    std::vector<std::string> speeds(speedColumns.size());
    std::string error;
    CsvRecord record;
    std::uint64_t number = 0;
    bool headerWritten = false;
    bool hinted = settings.decimalComma || settings.delimiter != ',';
    while (reader.next(record)) {
        ++number;
        if (record.notText && !headerWritten) {
            outcome.refused = textEnd(text).message;
            outcome.allComputed = false;
            return outcome;
        }
        if (isBlankLine(record)) {
            continue;
        }
        if (!headerWritten) {
            headerWritten = true;
            const auto header = record.wellFormed && !record.tooLong
                                    ? headerColumns(record.fields, droppedNames)
                                    : std::nullopt;
            if (header) {
                columns = *header;
            }
            writer.header(columns);
            if (header) {
                continue;
            }
        }
        if (record.notText) {
            const TextEnd end = textEnd(text);
            writer.row(number, columns, {}, {}, end.errorColumn);
            writer.flush();
            errors << end.message.shown << '\n';
            outcome.allComputed = false;
            break;
        }
        std::fill(speeds.begin(), speeds.end(), std::string());
        error.clear();
        const bool readable = !record.tooLong;
        bool computed = false;
        if (readable && record.wellFormed && record.fields.size() == columns.fieldCount) {
            const std::array<std::string_view, 4> inputs = {
                record.fields[columns.inputs[0]], record.fields[columns.inputs[1]],
                record.fields[columns.inputs[2]], record.fields[columns.inputs[3]]};
            computed = compute(inputs, speeds, error);
        } else {
            error = malformedText(record, columns.fieldCount);
        }
        if (!computed && !hinted && looksSemicolonSeparated(record, columns.fieldCount)) {
            hinted = true;
            writer.flush();
            errors << messages::message(
                          "quarnel-calc: the rows look separated by ';' with decimal commas, "
                          "as a spreadsheet writes CSV where the decimal mark is ','. Give "
                          "--decimal-comma to read them so.")
                   << '\n';
        }
        writer.row(number, columns,
                   readable ? std::span<const std::string>(record.fields)
                            : std::span<const std::string>(),
                   computed ? std::span<const std::string>(speeds) : std::span<const std::string>(),
                   error);
        outcome.allComputed = computed && outcome.allComputed;
    }
    if (!headerWritten) {
        writer.header(columns);
    }
    return outcome;
}

int batchExitStatus(const BatchOutcome &outcome) {
    if (outcome.refused) {
        return host::exitUsage;
    }
    return outcome.allComputed ? host::exitDone : host::exitComputationError;
}

} // namespace quarnel::cli
