#pragma once

#include "case/Case.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace quarnel::casefile {

// The version of the case file's form that this program writes; it reads
// this one and every earlier one.
inline constexpr int caseFileFormatVersion = 1;

// The largest case file a program reads: a case is a few kilobytes, so a
// larger file is not one (and is never read whole into memory).
inline constexpr std::size_t largestCaseFile = 1 << 20;

// Why a text is no case file, as data: the programs turn it into a message in
// the user's language.
struct CaseFileProblem {
    enum class Kind {
        damaged,      // not JSON: line and column of the first fault
        notACaseFile, // JSON, but no "format": "quarnel-case"
        newerFormat,  // written by a newer program: version
        missingKey,   // key
        unknownKey,   // key (a misspelt key would otherwise be ignored)
        wrongType,    // key: the value is not of the kind the key takes
    };
    Kind kind = Kind::damaged;
    std::size_t line = 0;   // from 1
    std::size_t column = 0; // from 1, in bytes
    std::string key;        // "inputs.distance", "uncertainty.trials"
    int version = 0;
};

// The case as a UTF-8 JSON text (two-space indent, keys in a fixed order,
// ending in a newline), naming the program that wrote it.
std::string caseFileText(const Case &theCase, std::string_view program);

// Reads a case file's text. Every key must be one this version knows and hold
// the kind of value it takes; the values themselves are checked by the
// program that uses them, as on its command line.
std::variant<Case, CaseFileProblem> readCaseFile(std::string_view text);

} // namespace quarnel::casefile
