#pragma once

#include "calc/Notice.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quarnel::messages {

// The program's own messages for people (help, usage errors, notices) in the
// user's language. The English text is the key of the translators' catalogue
// (po/es.po); it is given back unchanged where the catalogue has no entry or
// the user's language is not one it holds. Computation errors and
// machine-readable output (keys, CSV columns) never pass through here.

// Opens the catalogue of the user's language, found from the program's own
// path (../share/locale beside its folder); call once at start, after the
// locale is set from the environment.
void openMessageCatalogue(const std::optional<std::filesystem::path> &programPath);

// The message in the user's language.
std::string translated(const char *english);

// The pattern with "%1" … "%9" replaced by the arguments in order of number.
std::string filled(std::string_view pattern, std::span<const std::string_view> arguments);
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// translated, then filled.
std::string message(const char *english, std::initializer_list<std::string_view> arguments = {});

// A notice of the core rooms in the user's language, its pattern and the terms
// among its parts (Term: a parameter's name, "an incalculable part") translated.
std::string message(const Notice &notice);

} // namespace quarnel::messages
