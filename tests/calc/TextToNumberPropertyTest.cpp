// Differential test: random texts near and off the number syntax, judged by a
// regular expression of the syntax and valued by the C library's correctly
// rounded conversion in the C locale.
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <random>
#include <regex>
#include <string>

using namespace quarnel;

namespace {

struct SeparatorRow {
    const char *name;
    DecimalSeparator separator;
    const char *regexSeparator; // the separator as a regular expression
};

void PrintTo(const SeparatorRow &row, std::ostream *out) {
    *out << row.name;
}

const SeparatorRow separatorRows[] = {
    {"Point", DecimalSeparator{}, "\\."},
    {"Comma", DecimalSeparator(U','), ","},
    {"TwoByteArabic", DecimalSeparator(U'\u066B'), "\u066B"},
};

class TextGenerator {
public:
    explicit TextGenerator(std::uint64_t seed)
        : random_(seed) {}

    std::string next(std::string_view separator) {
        std::string text;
        text += pick({"", "", "", " ", "   ", "\t"});
        text += pick({"", "", "", "+", "-", "+-"});
        text += digits();
        const int mark = below(10);
        if (mark < 5) {
            text += separator;
        } else if (mark == 5) {
            text += pick({".", ",", "\u066B", "..", ",,"});
        }
        if (mark <= 5) {
            text += digits();
        }
        if (below(10) < 6) {
            text += pick({"E", "e", "E", "x"});
            text += pick({"", "", "+", "-"});
            text += exponentDigits();
        }
        text += pick({"", "", "", " ", "  ", "a", "\t", "5"});
        if (below(10) == 0 && !text.empty()) {
            text[static_cast<std::size_t>(below(static_cast<int>(text.size())))] =
                static_cast<char>(below(256));
        }
        return text;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string pick(std::initializer_list<const char *> choices) {
        return *(choices.begin() + below(static_cast<int>(choices.size())));
    }

    std::string digits() {
        static constexpr int lengths[] = {0, 0, 1, 2, 3, 5, 8, 15, 19, 20, 25, 40, 400};
        const int length = lengths[below(std::size(lengths))];
        std::string run(static_cast<std::size_t>(length), '0');
        const bool leadingZeros = below(4) == 0;
        for (std::size_t i = 0; i < run.size(); ++i) {
            if (!(leadingZeros && i < run.size() / 2)) {
                run[i] = static_cast<char>('0' + below(10));
            }
        }
        return run;
    }

    std::string exponentDigits() {
        switch (below(4)) {
        case 0:
            return pick({"", "0", "00500", "499", "500", "4999", "5000", "50000", "4990", "4931",
                         "4932", "4933", "4950", "4951", "4952", "4965", "308", "309", "324"});
        case 1:
            return std::to_string(4900 + below(100));
        default:
            return std::to_string(below(1000));
        }
    }

    std::mt19937_64 random_;
};

// The exponent digits read while the exponent is below 500; nothing when a
// digit follows once it has reached 500.
std::optional<int> exponentValue(const std::string &digits) {
    int value = 0;
    for (const char c : digits) {
        if (value >= 500) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The C library's reading of a number text in the "C" locale, whatever the
// process's locale.
class CLocaleNumbers {
public:
#ifdef _WIN32
    // MinGW's strtold has no locale variant; the test process never leaves "C".
    long double read(const std::string &text) const {
        return std::strtold(text.c_str(), nullptr);
    }
#else
    CLocaleNumbers()
        : locale_(newlocale(LC_ALL_MASK, "C", locale_t{})) {}
    ~CLocaleNumbers() {
        freelocale(locale_);
    }
    CLocaleNumbers(const CLocaleNumbers &) = delete;
    CLocaleNumbers &operator=(const CLocaleNumbers &) = delete;
    long double read(const std::string &text) const {
        return strtold_l(text.c_str(), nullptr, locale_);
    }

private:
    locale_t locale_;
#endif
};

class TextToNumberPropertyTest : public testing::TestWithParam<SeparatorRow> {};

TEST_P(TextToNumberPropertyTest, AcceptsWhatTheSyntaxAllowsWithLibraryValue) {
    const SeparatorRow &row = GetParam();
    const std::string sep = row.regexSeparator;
    const std::regex syntax(" *([+-]?)([0-9]*)(?:(" + sep +
                            ")([0-9]*))?(?:[eE]([+-]?)([0-9]*))? *");
    const CLocaleNumbers library;
    TextGenerator generator(0x5EED0000 + static_cast<std::uint64_t>(row.name[0]));

    constexpr int textCount = 30000;
    int accepted = 0;
    for (int i = 0; i < textCount; ++i) {
        const std::string text = generator.next(row.separator.utf8());
        SCOPED_TRACE("text: '" + text + "'");

        std::smatch parts;
        std::optional<long double> expected;
        if (std::regex_match(text, parts, syntax) && (parts[2].length() > 0 || parts[3].matched)) {
            if (const auto exponent = exponentValue(parts[6].str())) {
                const std::string canonical = parts[1].str() + "0" + parts[2].str() + "." +
                                              parts[4].str() + "e" + parts[5].str() +
                                              std::to_string(*exponent);
                const long double value = library.read(canonical);
                if (!std::isinf(value)) {
                    expected = value;
                }
            }
        }

        if (expected) {
            ++accepted;
            const long double value = textToNumber(text, row.separator);
            ASSERT_EQ(value, *expected);
            ASSERT_EQ(std::signbit(value), std::signbit(*expected));
        } else {
            try {
                textToNumber(text, row.separator);
                FAIL() << "accepted";
            } catch (const EConvertError &error) {
                ASSERT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
            }
        }
    }
    // Both sides of the syntax are well represented.
    EXPECT_GT(accepted, textCount / 5) << accepted;
    EXPECT_LT(accepted, textCount * 4 / 5) << accepted;
}

INSTANTIATE_TEST_SUITE_P(Separators, TextToNumberPropertyTest, testing::ValuesIn(separatorRows),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
