#pragma once

#include <string>
#include <string_view>

namespace quarnel::host {

// How the page's reproducing command names the program and the page, so that
// it runs from any folder and writes the same file.
//
// The quarnel-calc beside this program: on Windows by its full path (the
// installer puts nothing on the search path); elsewhere by its name, which the
// package installs on the search path.
std::string commandProgram();

// The report's path: on Windows made whole from the current folder, which the
// command may be run without; elsewhere as given.
std::string commandReportPath(std::string_view given);

} // namespace quarnel::host
