#include "Csv.h"

namespace quarnel::cli {
namespace {

using Traits = std::streambuf::traits_type;

bool needsQuotes(const std::string &field) {
    return field.find_first_of(",\"\r\n") != std::string::npos;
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

std::optional<CsvRecord> CsvReader::next() {
    if (Traits::eq_int_type(in_.sgetc(), Traits::eof())) {
        return std::nullopt;
    }
    CsvRecord record;
    std::string field;
    bool atFieldStart = true;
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
        } else if (ch == ',') {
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

void writeCsvRecord(std::ostream &out, std::span<const std::string> fields) {
    bool first = true;
    for (const std::string &field : fields) {
        if (!first) {
            out << ',';
        }
        first = false;
        if (!needsQuotes(field)) {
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
