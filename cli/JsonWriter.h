#pragma once

#include "calc/DecimalSeparator.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::cli {

// Writes one JSON object, its members in the order written, two blanks of
// indentation a level, a newline after the closing brace. Numbers are
// written from the program's own texts, character for character (the
// decimal mark made "."), so that a script reads the digits the text lines
// show; a text that is not a JSON number is written as a string.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream &out);
    JsonWriter(const JsonWriter &) = delete;
    JsonWriter &operator=(const JsonWriter &) = delete;
    ~JsonWriter(); // closes what is open

    // Inside an object every value has a key; inside an array, none (empty).
    void beginObject(std::string_view key = {});
    void beginArray(std::string_view key = {});
    void end();

    void text(std::string_view key, std::string_view value);
    void number(std::string_view key, std::string_view digits,
                DecimalSeparator mark = DecimalSeparator());
    void whole(std::string_view key, long long value);
    void boolean(std::string_view key, bool value);
    void null(std::string_view key);

private:
    void startValue(std::string_view key);

    struct Level {
        char closer; // '}' or ']'
        bool empty = true;
    };
    std::ostream &out_;
    std::vector<Level> levels_; // one per open object or array, the outermost first
};

// A JSON string: quoted and escaped; bytes that are not UTF-8 become U+FFFD.
std::string jsonString(std::string_view text);

// The number text with "." as its decimal mark, when it is a JSON number.
std::optional<std::string> jsonNumberText(std::string_view digits, DecimalSeparator mark);

} // namespace quarnel::cli
