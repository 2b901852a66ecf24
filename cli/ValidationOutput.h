#pragma once

#include "cli/OutputFormat.h"
#include "validation/Validation.h"

#include <ostream>

namespace quarnel::cli {

// --validate in the form asked: text is the statement's lines
// (writeValidationStatement); csv the cases, one row each, after the header
// verdict,kind,separator,distance,friction,weight1,weight2,expected,obtained;
// json the whole statement under fixed keys (docs/command-line.md).
void writeValidation(std::ostream &out, const validation::ValidationStatement &statement,
                     OutputFormat format);

} // namespace quarnel::cli
