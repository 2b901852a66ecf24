#include "Csv.h"

namespace quarnel::cli {
namespace {

using Traits = std::streambuf::traits_type;

bool needsQuotes(const std::string &field, char delimiter) {
    return field.find_first_of("\"\r\n") != std::string::npos ||
           field.find(delimiter) != std::string::npos;
}

} // namespace

bool CsvReader::readQuoted(std::string &field) {
    for (;;) {
        const auto c = in_.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            return false;
        }
        if (Traits::to_char_type(c) != '"') {
            field.push_back(Traits::to_char_type(c));
        } else if (Traits::eq_int_type(in_.sgetc(), Traits::to_int_type('"'))) {
            in_.sbumpc();
            field.push_back('"');
        } else {
            return true;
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
    std::string field;
    if (atStart_) {
        atStart_ = false;
        field = skipByteOrderMark();
    }
    if (field.empty() && Traits::eq_int_type(in_.sgetc(), Traits::eof())) {
        return std::nullopt;
    }
    CsvRecord record;
    bool atFieldStart = field.empty();
    for (;;) {
        const auto c = in_.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            break;
        }
        const char ch = Traits::to_char_type(c);
        if (ch == '"' && atFieldStart) {
            atFieldStart = false;
            if (!readQuoted(field)) {
                record.wellFormed = false;
                break;
            }
        } else if (ch == delimiter_) {
            record.fields.push_back(std::move(field));
            field.clear();
            atFieldStart = true;
        } else if (ch == '\n') {
            break;
        } else if (ch == '\r' && Traits::eq_int_type(in_.sgetc(), Traits::to_int_type('\n'))) {
            in_.sbumpc();
            break;
        } else {
            field.push_back(ch);
            atFieldStart = false;
        }
    }
    record.fields.push_back(std::move(field));
    return record;
}

void writeCsvRecord(std::ostream &out, std::span<const std::string> fields, char delimiter) {
    bool first = true;
    for (const std::string &field : fields) {
        if (!first) {
            out << delimiter;
        }
        first = false;
        if (!needsQuotes(field, delimiter)) {
            out << field;
            continue;
        }
        out << '"';
        for (const char c : field) {
            if (c == '"') {
                out << '"';
            }
            out << c;
        }
        out << '"';
    }
    out << '\n';
}

} // namespace quarnel::cli
