#include "host/StandardStreams.h"

#include "host/ExitStatus.h"

#include "messages/Messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quarnel::host {
namespace {

#ifndef _WIN32
// Opens the device on the closed descriptor (open takes the lowest free
// number, and the lower ones are open by then); true when it was closed.
bool reopenedWhenClosed(int descriptor, const char *device, int mode) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
        return false;
    int opened = open(device, mode | O_CLOEXEC);
    if (opened < 0)
        opened = open("/dev/null", mode | O_CLOEXEC);
    if (opened >= 0 && opened != descriptor)
        close(opened); // a lower one was closed too and is taken: leave this one
    return true;
}
#endif

// Flushes the stream; the system's reason when it cannot take the output.
bool flushed(std::ostream &stream, std::FILE *file, int &reason) {
    errno = 0;
    stream.flush();
    const bool fileWritten = std::fflush(file) == 0 && !std::ferror(file);
    reason = errno;
    const bool written = stream.good() && fileWritten;
#ifndef _WIN32
    // The write that failed was earlier (standard error writes at once): a
    // line end asks the system again for its reason.
    if (!written && reason == 0 && write(fileno(file), "\n", 1) < 0)
        reason = errno;
#endif
    return written;
}

std::string reasonText(bool closed, int error) {
    if (closed)
        return messages::translated("it is closed");
    return error != 0 ? std::strerror(error) : messages::translated("a write failed");
}

} // namespace

StandardStreams::StandardStreams() {
#ifndef _WIN32
    inputClosed_ = reopenedWhenClosed(0, "/dev/null", O_RDONLY);
    // Writing to /dev/full fails, so the check at the end finds that output
    // was lost, and only when some was written.
    outputClosed_ = reopenedWhenClosed(1, "/dev/full", O_WRONLY);
    errorsClosed_ = reopenedWhenClosed(2, "/dev/full", O_WRONLY);
#endif
}

int StandardStreams::finished(int status) const {
    int outputReason = 0;
    int errorsReason = 0;
    const bool outputWritten = flushed(std::cout, stdout, outputReason);
    const bool errorsWritten = flushed(std::cerr, stderr, errorsReason);
    if (outputWritten && errorsWritten)
        return status;
    if (!outputWritten && errorsWritten) {
        std::cerr << messages::message("quarnel-calc: cannot write to standard output: %1",
                                       {reasonText(outputClosed_, outputReason)})
                  << std::endl;
    } else if (outputWritten) {
        std::cout << messages::message("quarnel-calc: cannot write to standard error: %1",
                                       {reasonText(errorsClosed_, errorsReason)})
                  << std::endl;
    }
    // What was computed or checked did not reach its reader: 4, but for a
    // usage error, where nothing was computed. Where only standard error was
    // lost, a failure's own status says more.
    if (!outputWritten)
        return status == exitUsage ? status : exitNotWritten;
    return status == exitDone ? exitNotWritten : status;
}

} // namespace quarnel::host
