#pragma once

#include "case/Case.h"

#include <string>

namespace quarnel::casefile {

// A case file the command opened: its name as given, its SHA-256 (which a
// page states, so that the file can be shown to be the one used) and the case.
struct OpenedCase {
    std::string file;
    std::string sha256;
    Case theCase;
};

} // namespace quarnel::casefile
