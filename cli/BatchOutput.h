#pragma once

#include "calc/DecimalSeparator.h"
#include "cli/BatchHeader.h"
#include "cli/OutputFormat.h"

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace quarnel::cli {

// A speed column of --batch: its name in text output (and its key in JSON)
// and in CSV output, which names the unit its plain numbers are in.
struct SpeedColumn {
    std::string_view textName; // "ms"
    std::string_view csvName;  // "speed_ms"
};

// Writes the rows of --batch in one of the three formats, in blocks of
// about 64 KiB:
// - text: CSV of the fields as read and the window's texts ("14.35 m/s"),
//   then the error column;
// - csv: the same with the speeds' numbers alone ("14.35"), the units in the
//   header's names (speed_ms, speed_kmh);
// - json: JSON Lines, one object a row with the keys "row" (its record's
//   number in the input, the header's and blank lines' counted), "distance",
//   "friction", "weight1", "weight2" (the texts as read, null where the row
//   has no such field), "columns" (the other fields written back, by their
//   header's name; "column N" where that name is empty or repeats), the speed
//   columns' text names with numbers ("." as decimal mark) or null, and
//   "error" (its text, or null).
// The numbers are the window's digits in every format.
class BatchWriter {
public:
    BatchWriter(std::ostream &out, OutputFormat format, char delimiter, DecimalSeparator separator,
                std::span<const SpeedColumn> speeds);
    ~BatchWriter();
    BatchWriter(const BatchWriter &) = delete;
    BatchWriter &operator=(const BatchWriter &) = delete;

    // The header row (none in JSON).
    void header(const BatchColumns &columns);

    // One row: the fields as read (fewer than the columns' when the row is
    // short, none when it could not be read), the speeds' texts with their
    // units ("14.35 m/s"; empty where not computed) and the error (empty if none).
    void row(std::uint64_t record, const BatchColumns &columns, std::span<const std::string> fields,
             std::span<const std::string> speeds, std::string_view error);

    void flush();

private:
    void csvField(std::string_view field);
    void csvRow(const BatchColumns &columns, std::span<const std::string> fields,
                std::span<const std::string> speeds, std::string_view error);
    void jsonRow(std::uint64_t record, const BatchColumns &columns,
                 std::span<const std::string> fields, std::span<const std::string> speeds,
                 std::string_view error);
    void jsonString(std::string_view text);
    void jsonNumber(std::string_view speed);

    std::ostream &out_;
    OutputFormat format_;
    char delimiter_;
    DecimalSeparator separator_;
    std::span<const SpeedColumn> speeds_;
    std::string buffer_;
    std::vector<std::string> jsonNames_; // the keys of "columns", by position in echoed
};

} // namespace quarnel::cli
