#pragma once

#include "case/Case.h"

#include <QString>

#include <string>
#include <variant>

namespace quarnel::informe {

// Why a case file could not be read or written, in Spanish, naming the file.
struct FileProblem {
    QString text;
};

// Reads a .quarnel case file: at most casefile::largestCaseFile bytes, checked
// by the case file's own reader.
std::variant<casefile::Case, FileProblem> readCaseFromFile(const QString &path);

// The same, with the bytes the case was read from, so that what is said of
// the file (its SHA-256) is of the very bytes that gave the case.
struct CaseAndBytes {
    casefile::Case theCase;
    std::string bytes;
};
std::variant<CaseAndBytes, FileProblem> readCaseAndBytes(const QString &path);

// Writes the case file whole or not at all: into a temporary file beside it,
// renamed over the old one only once everything is on disk.
std::variant<std::monostate, FileProblem> writeCaseToFile(const casefile::Case &theCase,
                                                          const QString &path);

// The name the workbench writes into the files it makes.
inline const char *workbenchProgramName = "quarnel-informe";

} // namespace quarnel::informe
