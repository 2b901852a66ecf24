#include "cli/StandardInput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quarnel::cli {

std::optional<UsageError> batchInputProblem(bool inputClosed) {
    if (inputClosed)
        return usageError("--batch reads its rows from standard input, which is closed");
#ifndef _WIN32
    struct stat input {};
    if (fstat(0, &input) == 0 && S_ISDIR(input.st_mode))
        return usageError("--batch reads its rows from standard input, which is a folder");
#endif
    return std::nullopt;
}

std::optional<std::string> inputReadFailure() {
    const int reason = errno;
    if (!std::ferror(stdin))
        return std::nullopt;
    return messages::message(
        "quarnel-calc: standard input could not be read to its end: %1",
        {reason != 0 ? std::strerror(reason) : messages::translated("a read failed")});
}

} // namespace quarnel::cli
