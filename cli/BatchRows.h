#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace quarnel::cli {

// Fills the result columns of one row from its four input fields; the last
// column is the error. True when the row was computed.
using RowComputation =
    std::function<bool(std::span<const std::string, 4> inputs, std::span<std::string> results)>;

// Reads CSV rows of four input fields, separated by the delimiter, and writes each with its result
// columns, after a header row distance,friction,weight1,weight2 and the result names. A row without
// four fields gets its reason in the last column, as does one longer than maximumCsvRecordBytes
// (its fields left empty; the run goes on). A NUL byte ends the reading with a row saying so.
// Blank lines are skipped. True when every row was computed.
bool runBatchRows(std::istream &in, std::ostream &out, char delimiter,
                  std::span<const std::string_view> resultNames, const RowComputation &compute);

} // namespace quarnel::cli
