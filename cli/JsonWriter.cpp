#include "cli/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace quarnel::cli {

std::string jsonString(std::string_view text) {
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> jsonNumberText(std::string_view digits, DecimalSeparator mark) {
    std::string text(digits);
    const std::string symbol(mark.utf8());
    if (const auto at = text.find(symbol); symbol != "." && at != std::string::npos)
        text.replace(at, symbol.size(), ".");
    // RFC 8259: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t from) {
        std::size_t to = from;
        while (to < text.size() && text[to] >= '0' && text[to] <= '9')
            ++to;
        return to;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    if (i < text.size() && text[i] == '0') {
        ++i;
    } else {
        const std::size_t end = digitsFrom(i);
        if (end == i)
            return std::nullopt;
        i = end;
    }
    if (i < text.size() && text[i] == '.') {
        const std::size_t end = digitsFrom(i + 1);
        if (end == i + 1)
            return std::nullopt;
        i = end;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t end = digitsFrom(i);
        if (end == i)
            return std::nullopt;
        i = end;
    }
    if (i != text.size())
        return std::nullopt;
    return text;
}

JsonWriter::JsonWriter(std::ostream &out)
    : out_(out) {
    out_ << '{';
    levels_.push_back({'}'});
}

JsonWriter::~JsonWriter() {
    while (!levels_.empty())
        end();
    out_ << '\n';
}

void JsonWriter::startValue(std::string_view key) {
    if (!levels_.back().empty)
        out_ << ',';
    levels_.back().empty = false;
    out_ << '\n' << std::string(2 * levels_.size(), ' ');
    if (!key.empty())
        out_ << jsonString(key) << ": ";
}

void JsonWriter::beginObject(std::string_view key) {
    startValue(key);
    out_ << '{';
    levels_.push_back({'}'});
}

void JsonWriter::beginArray(std::string_view key) {
    startValue(key);
    out_ << '[';
    levels_.push_back({']'});
}

void JsonWriter::end() {
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.empty)
        out_ << '\n' << std::string(2 * levels_.size(), ' ');
    out_ << level.closer;
}

void JsonWriter::text(std::string_view key, std::string_view value) {
    startValue(key);
    out_ << jsonString(value);
}

void JsonWriter::number(std::string_view key, std::string_view digits, DecimalSeparator mark) {
    startValue(key);
    if (const auto number = jsonNumberText(digits, mark))
        out_ << *number;
    else
        out_ << jsonString(digits);
}

void JsonWriter::whole(std::string_view key, long long value) {
    startValue(key);
    out_ << value;
}

void JsonWriter::boolean(std::string_view key, bool value) {
    startValue(key);
    out_ << (value ? "true" : "false");
}

void JsonWriter::null(std::string_view key) {
    startValue(key);
    out_ << "null";
}

} // namespace quarnel::cli
