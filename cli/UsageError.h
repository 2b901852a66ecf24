#pragma once

#include "calc/Notice.h"
#include "messages/Messages.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace quarnel::cli {

// A command line or an input that quarnel-calc cannot act on (exit status 2).
struct UsageError {
    std::string message; // in English, as the error column of --range --batch has it
    std::string shown;   // in the user's language, for standard error
};

// The usage error of an English message pattern ("%1", "%2" … for the
// arguments), in English and in the user's language.
inline UsageError usageError(const char *pattern,
                             std::initializer_list<std::string_view> arguments = {}) {
    return {messages::filled(pattern, arguments), messages::message(pattern, arguments)};
}

// A refusal of the core rooms (analysis, validation, case) as a usage error.
inline UsageError usageError(const Refusal &refused) {
    return {englishText(refused), messages::message(refused)};
}

} // namespace quarnel::cli
