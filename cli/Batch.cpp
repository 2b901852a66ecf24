#include "Batch.h"

#include "Csv.h"
#include "ErrorText.h"
#include "SpeedComputation.h"

#include <array>

namespace quarnel::cli {
namespace {

constexpr std::size_t inputCount = 4;

using OutputRow = std::array<std::string, 7>;

bool isBlankLine(const CsvRecord &record) {
    return record.wellFormed && record.fields.size() == 1 && record.fields[0].empty();
}

std::string malformedText(const CsvRecord &record) {
    if (!record.wellFormed) {
        return "Malformed row: a quoted field is not closed";
    }
    return "Malformed row: expected 4 fields, found " + std::to_string(record.fields.size());
}

// Fills the speeds or the error of one row; true when it was computed.
bool computeRow(const CsvRecord &record, DecimalSeparator separator, OutputRow &row) {
    if (!record.wellFormed || record.fields.size() != inputCount) {
        row[6] = malformedText(record);
        return false;
    }
    const auto &f = record.fields;
    try {
        const SpeedResult result = computeSpeed({f[0], f[1], f[2], f[3]}, separator);
        row[4] = result.metersPerSecondText;
        row[5] = result.kilometersPerHourText;
        return true;
    } catch (const CalcError &error) {
        row[6] = errorText(error);
        return false;
    }
}

} // namespace

bool runBatch(std::istream &in, std::ostream &out, DecimalSeparator separator) {
    const OutputRow header = {"distance", "friction", "weight1", "weight2", "ms", "kmh", "error"};
    writeCsvRecord(out, header);

    CsvReader reader(in);
    bool allComputed = true;
    while (const auto record = reader.next()) {
        if (isBlankLine(*record)) {
            continue;
        }
        OutputRow row;
        for (std::size_t i = 0; i < inputCount && i < record->fields.size(); ++i) {
            row[i] = record->fields[i];
        }
        allComputed = computeRow(*record, separator, row) && allComputed;
        writeCsvRecord(out, row);
    }
    return allComputed;
}

} // namespace quarnel::cli
