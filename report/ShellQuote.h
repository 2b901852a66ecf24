#pragma once

#include <string>
#include <string_view>

namespace quarnel::report {

// The argument as the system's usual command shell reads it back whole: as it
// stands when it holds only letters, digits and the harmless marks of numbers
// and paths; otherwise quoted (POSIX: '...'; Windows: "...").
std::string shellQuoted(std::string_view argument);

} // namespace quarnel::report
