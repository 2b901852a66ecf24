#pragma once

#include <string>

namespace quarnel::cli {

// A command line or an input that quarnel-calc cannot act on (exit status 2).
struct UsageError {
    std::string message;
};

} // namespace quarnel::cli
