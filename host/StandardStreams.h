#pragma once

namespace quarnel::host {

// Standard input, output and error as the program found them, and the check
// that what it wrote there was written.
//
// Made first in main, before any file is opened: a descriptor 0, 1 or 2 that
// the caller closed (">&-") is opened on a device, so that no file the program
// opens later takes its number (a catalogue read as standard input, a line
// meant for standard output written into a file of Qt's). Standard input then
// reads as empty and output to a closed stream fails as on a full disk. The
// devices close on exec: a program started from this one finds the
// descriptors as they were.
class StandardStreams {
public:
    StandardStreams();
    StandardStreams(const StandardStreams &) = delete;
    StandardStreams &operator=(const StandardStreams &) = delete;

    bool inputClosed() const { return inputClosed_; }

    // Flushes standard output and error. Where either could not be written
    // (closed, a full disk, a broken pipe), says so in one line on the other
    // one and gives exitNotWritten (4): for standard output in place of any
    // status but a usage error's (2), for standard error in place of 0.
    int finished(int status) const;

private:
    bool inputClosed_ = false;
    bool outputClosed_ = false;
    bool errorsClosed_ = false;
};

} // namespace quarnel::host
