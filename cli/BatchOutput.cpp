/*
 * Formats batch rows as CSV, text or JSON Lines into one string buffer that goes to the stream in
 * blocks. header comes first: it fixes the JSON keys of the extra columns, and row then picks
 * csvRow or jsonRow by the format and flushes once the buffer has reached the block size. The
 * destructor writes what is left, so the stream, like the array behind the speed columns, has to
 * outlive the writer.
 */
#include "cli/BatchOutput.h"

#include "analysis/range/InputNames.h"
#include "cli/Csv.h"
#include "cli/JsonWriter.h"
#include "cli/SpeedOutput.h"

#include <algorithm>

namespace quarnel::cli {
namespace {

constexpr std::size_t flushBytes = 1 << 16;

bool isInput(const BatchColumns &columns, std::size_t field) {
    return std::find(columns.inputs.begin(), columns.inputs.end(), field) != columns.inputs.end();
}

} // namespace

BatchWriter::BatchWriter(std::ostream &out, OutputFormat format, char delimiter,
                         DecimalSeparator separator, std::span<const SpeedColumn> speeds)
    : out_(out)
    , format_(format)
    , delimiter_(delimiter)
    , separator_(separator)
    , speeds_(speeds) {
    // The 4096 bytes beyond the flush mark let a row that crosses it fit without a reallocation,
    // unless the row is longer than that.
    buffer_.reserve(flushBytes + 4096);
}

BatchWriter::~BatchWriter() {
    flush();
}

void BatchWriter::flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

void BatchWriter::header(const BatchColumns &columns) {
    jsonNames_.clear();
    for (std::size_t k = 0; k < columns.echoed.size(); ++k) {
        const std::string &name = columns.names[k];
        const bool repeated = std::count(columns.names.begin(), columns.names.end(), name) > 1;
        // Keys in one JSON object have to differ, so an empty or repeated name gives way to the
        // field's one-based place in the row: two fields named note at indexes 4 and 5 become
        // "column 5" and "column 6".
        jsonNames_.push_back(
            name.empty() || repeated ? "column " + std::to_string(columns.echoed[k] + 1) : name);
    }
    // jsonRow needs the keys built above, so JSON returns only after them.
    if (format_ == OutputFormat::json) {
        return;
    }
    bool first = true;
    const auto cell = [&](std::string_view name) {
        if (!first) {
            buffer_.push_back(delimiter_);
        }
        first = false;
        csvField(name);
    };
    for (const std::string &name : columns.names) {
        cell(name);
    }
    for (const SpeedColumn &speed : speeds_) {
        cell(format_ == OutputFormat::csv ? speed.csvName : speed.textName);
    }
    cell("error");
    buffer_.push_back('\n');
}

void BatchWriter::row(std::uint64_t record, const BatchColumns &columns,
                      std::span<const std::string> fields, std::span<const std::string> speeds,
                      std::string_view error) {
    if (format_ == OutputFormat::json) {
        jsonRow(record, columns, fields, speeds, error);
    } else {
        csvRow(columns, fields, speeds, error);
    }
    if (buffer_.size() >= flushBytes) {
        flush();
    }
}

void BatchWriter::csvField(std::string_view field) {
    appendCsvField(buffer_, field, delimiter_);
}

void BatchWriter::csvRow(const BatchColumns &columns, std::span<const std::string> fields,
                         std::span<const std::string> speeds, std::string_view error) {
    for (const std::size_t field : columns.echoed) {
        // A short row still gets its delimiter for a lacking field, which keeps the speeds and the
        // error under their headings; fields past the columns' count are not echoed.
        if (field < fields.size()) {
            csvField(fields[field]);
        }
        buffer_.push_back(delimiter_);
    }
    for (std::size_t k = 0; k < speeds_.size(); ++k) {
        // A row that was not computed passes no speeds and gets empty cells here.
        const std::string_view speed = k < speeds.size() ? std::string_view(speeds[k]) : "";
        csvField(format_ == OutputFormat::csv ? digitsOf(speed) : speed);
        buffer_.push_back(delimiter_);
    }
    csvField(error);
    buffer_.push_back('\n');
}

void BatchWriter::jsonString(std::string_view text) {
    constexpr std::string_view hex = "0123456789abcdef";
    buffer_.push_back('"');
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte from 0x80 up is negative and would pass for a control
        // character without the cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            buffer_.push_back('\\');
            buffer_.push_back(c);
        } else if (byte < 0x20) {
            buffer_.append("\\u00");
            buffer_.push_back(hex[byte >> 4]);
            buffer_.push_back(hex[byte & 0xF]);
        } else {
            buffer_.push_back(c);
        }
    }
    buffer_.push_back('"');
}

void BatchWriter::jsonNumber(std::string_view speed) {
    const auto number = jsonNumberText(digitsOf(speed), separator_);
    buffer_.append(number ? *number : std::string("null"));
}

void BatchWriter::jsonRow(std::uint64_t record, const BatchColumns &columns,
                          std::span<const std::string> fields, std::span<const std::string> speeds,
                          std::string_view error) {
    buffer_.append("{\"row\":");
    buffer_.append(std::to_string(record));
    // The order of inputNames must be that of BatchColumns::inputs, since one index serves both.
    for (std::size_t i = 0; i < analysis::inputNames.size(); ++i) {
        buffer_.append(",\"");
        buffer_.append(analysis::inputNames[i]);
        buffer_.append("\":");
        if (columns.inputs[i] < fields.size()) {
            jsonString(fields[columns.inputs[i]]);
        } else {
            buffer_.append("null");
        }
    }
    buffer_.append(",\"columns\":{");
    bool first = true;
    for (std::size_t k = 0; k < columns.echoed.size(); ++k) {
        const std::size_t field = columns.echoed[k];
        // Inputs already stand under their own keys, so without a header row "columns" is an empty
        // object.
        if (isInput(columns, field)) {
            continue;
        }
        if (!first) {
            buffer_.push_back(',');
        }
        first = false;
        jsonString(k < jsonNames_.size() ? jsonNames_[k] : columns.names[k]);
        buffer_.push_back(':');
        if (field < fields.size()) {
            jsonString(fields[field]);
        } else {
            buffer_.append("null");
        }
    }
    buffer_.push_back('}');
    for (std::size_t k = 0; k < speeds_.size(); ++k) {
        buffer_.append(",\"");
        buffer_.append(speeds_[k].textName);
        buffer_.append("\":");
        jsonNumber(k < speeds.size() ? std::string_view(speeds[k]) : "");
    }
    buffer_.append(",\"error\":");
    if (error.empty()) {
        buffer_.append("null");
    } else {
        jsonString(error);
    }
    buffer_.append("}\n");
}

} // namespace quarnel::cli
