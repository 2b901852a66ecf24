#pragma once

#include <string>

namespace quarnel::validation {

// What the program was built from and with, fixed when it was built.
struct BuildIdentity {
    std::string program;   // "quarnel-calc 2.0.0"
    std::string revision;  // the source revision: git describe, or a note that it is unknown
    std::string compiler;  // "GNU 12.2.0 (x86_64-linux-gnu)"
    std::string qtVersion; // the Qt the window and the report program were built with
};

BuildIdentity buildIdentity();

} // namespace quarnel::validation
