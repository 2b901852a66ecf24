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

// Reads RFC 4180 records: fields separated by "," (or another delimiter, such
// as the ";" of spreadsheets where the decimal mark is ","), records ended by CRLF, LF or
// the end of the input; a field that begins with a quote runs to the next lone
// quote, "" standing for one quote. Lenient where the RFC is strict: a quote
// inside an unquoted field, or text after a closing quote, is kept as it is.
// A UTF-8 byte-order mark at the start of the input (spreadsheets write one
// in "CSV UTF-8") is skipped.
class CsvReader {
public:
    explicit CsvReader(std::istream &in, char delimiter = ',')
        : in_(*in.rdbuf())
        , delimiter_(delimiter) {}

    // The next record, or nothing at the end of the input.
    std::optional<CsvRecord> next();

private:
    bool readQuoted(std::string &field); // false at an end of input inside quotes

    // Skips a byte-order mark; gives the bytes read that were not one.
    std::string skipByteOrderMark();

    std::streambuf &in_;
    char delimiter_;
    bool atStart_ = true;
};

// Writes one record ended by LF, the fields separated by the delimiter, quoting
// those that hold the delimiter, a quote, CR or LF.
void writeCsvRecord(std::ostream &out, std::span<const std::string> fields, char delimiter = ',');

} // namespace quarnel::cli
