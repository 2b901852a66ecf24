#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace quarnel::cli {

struct CsvRecord {
    std::vector<std::string> fields;
    bool wellFormed = true; // false when a quoted field is not closed
};

// Reads RFC 4180 records: fields separated by ",", records ended by CRLF, LF or
// the end of the input; a field that begins with a quote runs to the next lone
// quote, "" standing for one quote. Lenient where the RFC is strict: a quote
// inside an unquoted field, or text after a closing quote, is kept as it is.
class CsvReader {
public:
    explicit CsvReader(std::istream &in)
        : in_(*in.rdbuf()) {}

    // The next record, or nothing at the end of the input.
    std::optional<CsvRecord> next();

private:
    bool readQuoted(std::string &field); // false at an end of input inside quotes

    std::streambuf &in_;
};

// Writes one record ended by LF, quoting the fields that hold a comma, a quote,
// CR or LF.
void writeCsvRecord(std::ostream &out, std::span<const std::string> fields);

} // namespace quarnel::cli
