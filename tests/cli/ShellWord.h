#pragma once

#include <string>

// The text as one word of a POSIX shell command line, whatever it holds: in
// single quotes, each ' written as '\'' (closed, an escaped quote, opened
// again). The one quoting of the tests' own command lines.
std::string shellWord(const std::string &text);
