#pragma once

#include <string>
#include <vector>

namespace quarnel::cli {

// The program's arguments (without the program name) as UTF-8, whole. On
// Windows they are read from the UTF-16 command line: the narrow argv there
// has passed through the ANSI code page, which changes or drops every
// character outside it ("½" arrives as another byte, "１２" as "12").
std::vector<std::string> utf8Arguments(int argc, char **argv);

// Standard input and output carry the bytes as they are, UTF-8 in and out with
// "\n" line ends, on every system (Windows would otherwise translate line ends
// and the console would show UTF-8 through its own code page).
void useUtf8ByteStreams();

} // namespace quarnel::cli
