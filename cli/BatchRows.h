#pragma once

#include "calc/SpeedComputation.h"
#include "cli/BatchOutput.h"
#include "cli/OutputFormat.h"
#include "cli/UsageError.h"

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace quarnel::cli {

// How --batch reads and writes its rows.
struct BatchSettings {
    Separators separators;                    // of the numbers in and out
    char delimiter = ',';                     // of the fields: ";" with --decimal-comma
    OutputFormat format = OutputFormat::text; // of the rows written
    bool decimalComma = false;                // given: no hint about ";"-separated rows
};

// What a run of --batch did.
struct BatchOutcome {
    bool allComputed = true;
    // The input was refused before anything was written (its first row is no
    // text): exit status 2.
    std::optional<UsageError> refused;
};

// Fills the speed texts of one row ("14.35 m/s", with their units) from its
// four inputs, or its error; true when the row was computed.
using RowComputation = std::function<bool(std::span<const std::string_view, 4> inputs,
                                          std::span<std::string> speeds, std::string &error)>;

// Reads CSV rows of the four inputs from the input (InputText: UTF-8, or
// UTF-16 with its byte-order mark) and writes each with its speeds and error.
// A first row that names the four inputs (headerColumns) is a header: it is
// written back with the result columns' names, every row then has its number
// of fields, and the fields other than the inputs go back out as they are.
// Without one, every row is the four inputs and the header written is
// distance,friction,weight1,weight2 and the result names.
// A row without its fields, or longer than maximumCsvRecordBytes, gets its
// reason in the error column (the run goes on); blank lines are skipped.
// Where the input stops being text, an error row says so, its message in the
// user's language goes to errors, and nothing more is read; in the first row,
// the input is refused instead and nothing is written. Rows that look
// ";"-separated with decimal commas while the delimiter is "," get one hint
// on errors, in the user's language.
BatchOutcome runBatchRows(std::istream &in, std::ostream &out, std::ostream &errors,
                          const BatchSettings &settings, std::span<const SpeedColumn> speeds,
                          const RowComputation &compute);

// The exit status of a run: 0 when every row was computed, 1 when one was not,
// 2 when the input was refused.
int batchExitStatus(const BatchOutcome &outcome);

} // namespace quarnel::cli
