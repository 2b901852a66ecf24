#include "cli/BatchRows.h"

#include "analysis/range/InputNames.h"
#include "cli/Csv.h"

#include <vector>

namespace quarnel::cli {
namespace {

bool isBlankLine(const CsvRecord &record) {
    return record.wellFormed && !record.tooLong && !record.notText && record.fields.size() == 1 &&
           record.fields[0].empty();
}

std::string malformedText(const CsvRecord &record) {
    if (record.notText) {
        return "Not CSV text: a NUL byte (UTF-16 or binary data); the rest of the input was not "
               "read";
    }
    if (record.tooLong) {
        return "Malformed row: longer than " + std::to_string(maximumCsvRecordBytes) + " bytes";
    }
    if (!record.wellFormed) {
        return "Malformed row: a quoted field is not closed";
    }
    return "Malformed row: expected 4 fields, found " + std::to_string(record.fields.size());
}

} // namespace

bool runBatchRows(std::istream &in, std::ostream &out, char delimiter,
                  std::span<const std::string_view> resultNames, const RowComputation &compute) {
    constexpr std::size_t inputCount = analysis::inputNames.size();
    std::vector<std::string> row(analysis::inputNames.begin(), analysis::inputNames.end());
    row.insert(row.end(), resultNames.begin(), resultNames.end());
    writeCsvRecord(out, row, delimiter);

    CsvReader reader(in, delimiter);
    bool allComputed = true;
    while (const auto record = reader.next()) {
        if (isBlankLine(*record)) {
            continue;
        }
        // A row that is too long or not text is not written back: its
        // fields are no inputs, and echoing them would only grow the output.
        const bool echoed = !record->tooLong && !record->notText;
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i] = echoed && i < record->fields.size() && i < inputCount ? record->fields[i] : "";
        }
        const std::span<std::string> results = std::span(row).subspan(inputCount);
        if (echoed && record->wellFormed && record->fields.size() == inputCount) {
            const std::span<const std::string, inputCount> inputs(row.data(), inputCount);
            allComputed = compute(inputs, results) && allComputed;
        } else {
            results.back() = malformedText(*record);
            allComputed = false;
        }
        writeCsvRecord(out, row, delimiter);
    }
    return allComputed;
}

} // namespace quarnel::cli
