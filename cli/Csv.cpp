#include "cli/Csv.h"

namespace quarnel::cli {
namespace {

using Traits = std::streambuf::traits_type;

bool needsQuotes(std::string_view field, char delimiter) {
    return field.find_first_of("\"\r\n") != std::string_view::npos ||
           field.find(delimiter) != std::string_view::npos;
}

} // namespace

void CsvReader::keep(std::string &field, char c, CsvRecord &record) {
    if (taken_ < maximumCsvRecordBytes) {
        field.push_back(c);
        ++taken_;
    } else {
        record.tooLong = true;
    }
}

CsvReader::QuotedEnd CsvReader::readQuoted(std::string &field, CsvRecord &record) {
    for (;;) {
        const auto c = in_.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            return QuotedEnd::endOfInput;
        }
        const char ch = Traits::to_char_type(c);
        if (ch == '\0') {
            return QuotedEnd::notText;
        }
        if (ch != '"') {
            keep(field, ch, record);
        } else if (Traits::eq_int_type(in_.sgetc(), Traits::to_int_type('"'))) {
            in_.sbumpc();
            keep(field, '"', record);
        } else {
            return QuotedEnd::closed;
        }
    }
}

std::string CsvReader::skipByteOrderMark() {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    std::string read;
    while (read.size() < mark.size() &&
           Traits::eq_int_type(in_.sgetc(), Traits::to_int_type(mark[read.size()]))) {
        read.push_back(Traits::to_char_type(in_.sbumpc()));
    }
    return read == mark ? std::string() : read;
}

std::optional<CsvRecord> CsvReader::next() {
    CsvRecord record;
    if (!next(record)) {
        return std::nullopt;
    }
    return record;
}

bool CsvReader::next(CsvRecord &record) {
    std::string field;
    if (atStart_) {
        atStart_ = false;
        field = skipByteOrderMark();
    }
    if (stopped_ || (field.empty() && Traits::eq_int_type(in_.sgetc(), Traits::eof()))) {
        return false;
    }
    record.fields.clear();
    record.wellFormed = true;
    record.tooLong = false;
    record.notText = false;
    taken_ = field.size();
    bool atFieldStart = field.empty();
    for (;;) {
        const auto c = in_.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            break;
        }
        const char ch = Traits::to_char_type(c);
        if (ch == '\0') {
            record.notText = true;
            break;
        }
        if (ch == '"' && atFieldStart) {
            atFieldStart = false;
            const QuotedEnd end = readQuoted(field, record);
            record.notText = end == QuotedEnd::notText;
            if (end != QuotedEnd::closed) {
                record.wellFormed = end != QuotedEnd::endOfInput;
                break;
            }
        } else if (ch == delimiter_) {
            if (taken_ < maximumCsvRecordBytes) {
                record.fields.push_back(std::move(field));
                ++taken_;
            } else {
                record.tooLong = true;
            }
            field.clear();
            atFieldStart = true;
        } else if (ch == '\n') {
            break;
        } else if (ch == '\r' && Traits::eq_int_type(in_.sgetc(), Traits::to_int_type('\n'))) {
            in_.sbumpc();
            break;
        } else {
            keep(field, ch, record);
            atFieldStart = false;
        }
    }
    record.fields.push_back(std::move(field));
    stopped_ = record.notText;
    return true;
}

void appendCsvField(std::string &out, std::string_view field, char delimiter) {
    if (!needsQuotes(field, delimiter)) {
        out.append(field);
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        if (c == '"') {
            out.push_back('"');
        }
        out.push_back(c);
    }
    out.push_back('"');
}

void writeCsvRecord(std::ostream &out, std::span<const std::string> fields, char delimiter) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            record.push_back(delimiter);
        }
        appendCsvField(record, fields[i], delimiter);
    }
    record.push_back('\n');
    out << record;
}

} // namespace quarnel::cli
