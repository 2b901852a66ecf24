#pragma once

#include <ios>
#include <iosfwd>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace quarnel::host {

// The program's arguments (without the program name) as UTF-8, whole. On
// Windows they are read from the UTF-16 command line: the narrow argv there
// has passed through the ANSI code page, which changes or drops every
// character outside it ("½" arrives as another byte, "１２" as "12").
std::vector<std::string> utf8Arguments(int argc, char **argv);

// For its lifetime, standard input and output carry the bytes as they are,
// UTF-8 in and out with "\n" line ends, on every system (Windows would
// otherwise translate line ends). On Windows, output that goes to a console
// reaches it as whole lines of UTF-16, each line in one piece and whatever the
// console's code page, which stays as the user set it: the run-time would hand
// the console a byte at a time, and a character split over two writes shows as
// boxes. The end flushes both streams and gives them back their own buffers.
class Utf8StandardStreams {
public:
    Utf8StandardStreams();
    ~Utf8StandardStreams();
    Utf8StandardStreams(const Utf8StandardStreams &) = delete;
    Utf8StandardStreams &operator=(const Utf8StandardStreams &) = delete;

private:
    struct Redirection {
        std::ostream *stream;
        std::streambuf *ownBuffer;
        std::ios::fmtflags ownFlags;
        std::unique_ptr<std::streambuf> consoleBuffer;
    };
    std::vector<Redirection> redirections_;
};

} // namespace quarnel::host
