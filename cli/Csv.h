#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::cli {

// The longest record the reader keeps, in bytes, delimiters included. Rows of
// --batch are four numbers: a longer record is no row of them, and its bytes
// beyond this are read and dropped, so that no input makes the reader grow
// without bound.
constexpr std::size_t maximumCsvRecordBytes = 65536;

struct CsvRecord {
    std::vector<std::string> fields;
    bool wellFormed = true; // false when a quoted field is not closed
    bool tooLong = false;   // longer than maximumCsvRecordBytes: the fields hold its start
    bool notText = false;   // holds a NUL byte (UTF-16 or binary data): the reading stops there
};

// Reads RFC 4180 records: fields separated by "," (or another delimiter, such
// as the ";" of spreadsheets where the decimal mark is ","), records ended by CRLF, LF or
// the end of the input; a field that begins with a quote runs to the next lone
// quote, "" standing for one quote. Lenient where the RFC is strict: a quote
// inside an unquoted field, or text after a closing quote, is kept as it is.
// A UTF-8 byte-order mark at the start of the input (spreadsheets write one
// in "CSV UTF-8") is skipped. After a record that is not text, next() gives
// nothing: such an input has no more rows to read (/dev/zero has no end).
class CsvReader {
public:
    explicit CsvReader(std::istream &in, char delimiter = ',')
        : CsvReader(*in.rdbuf(), delimiter) {}
    explicit CsvReader(std::streambuf &in, char delimiter = ',')
        : in_(in)
        , delimiter_(delimiter) {}

    // The next record, or nothing at the end of the input.
    std::optional<CsvRecord> next();

    // The same into a record of the caller's, whose room is used again; false
    // at the end of the input.
    bool next(CsvRecord &record);

private:
    enum class QuotedEnd { closed, endOfInput, notText };
    QuotedEnd readQuoted(std::string &field, CsvRecord &record);

    // Keeps the byte while the record has room for it; marks it too long otherwise.
    void keep(std::string &field, char c, CsvRecord &record);

    // Skips a byte-order mark; gives the bytes read that were not one.
    std::string skipByteOrderMark();

    std::streambuf &in_;
    char delimiter_;
    bool atStart_ = true;
    bool stopped_ = false;  // a record that was not text was read
    std::size_t taken_ = 0; // bytes of the current record kept
};

// Appends one field, quoted when it holds the delimiter, a quote, CR or LF
// (a quote inside doubled).
void appendCsvField(std::string &out, std::string_view field, char delimiter = ',');

// Writes one record ended by LF, the fields separated by the delimiter, quoting
// those that hold the delimiter, a quote, CR or LF.
void writeCsvRecord(std::ostream &out, std::span<const std::string> fields, char delimiter = ',');

} // namespace quarnel::cli
