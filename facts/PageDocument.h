#pragma once

#include "calc/Notice.h"
#include "facts/ReportFacts.h"

#include <string>
#include <string_view>
#include <variant>

namespace quarnel::facts {

// The version of the document below; a reader takes only its own.
inline constexpr int pageDocumentVersion = 1;

// Everything quarnel-report draws, as quarnel-calc hands it over: which page,
// the file to write it to, and what the page states, computed by quarnel-calc
// (the report program computes nothing again).
struct PageDocument {
    enum class Kind { report, validation };
    Kind kind = Kind::report;
    std::string file;   // the PDF, as given to --report
    ReportFacts report; // Kind::report
    // Kind::validation: the statement in the form of
    // validation::validationStatementText.
    std::string validationStatement;
};

// The document as JSON (UTF-8; docs/report.md lists its keys). Every double
// is written so that it reads back to the same bits.
std::string pageDocumentText(const PageDocument &document);

// Reads a document; refuses one that is not JSON, not of this kind or this
// version, or lacks a key, holds an unknown one or a value of the wrong kind.
std::variant<PageDocument, Refusal> readPageDocument(std::string_view text);

} // namespace quarnel::facts
