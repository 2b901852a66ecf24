#pragma once

#include <string>
#include <string_view>

namespace quarnel::report {

// The argument as the system's usual command shell reads it back whole: as it
// stands when it holds only letters, digits and the harmless marks of numbers
// and paths; otherwise quoted (POSIX: '...'; Windows: "..."). On POSIX
// systems an argument is bytes: a run of them that is not UTF-8 (a file name
// from a Latin-1 folder) is written "$(printf '\361')", so that the text is
// UTF-8 throughout and sh still gives back exactly those bytes.
std::string shellQuoted(std::string_view argument);

} // namespace quarnel::report
