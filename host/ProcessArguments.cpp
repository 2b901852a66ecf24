/*
 * Gives the program UTF-8 arguments and standard streams whose bytes pass unchanged. On Windows
 * the arguments are taken from the system's command line, and Utf8StandardStreams swaps a
 * ConsoleBuffer into std::cout and std::cerr where they lead to a console, keeping the old buffer
 * and flags for its destructor to restore. Elsewhere the arguments are copied and the streams left
 * alone.
 */
#include "host/ProcessArguments.h"

#include <iostream>

#ifdef _WIN32
#include "calc/Utf16.h"
#include "host/WideText.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#endif

namespace quarnel::host {

#ifdef _WIN32

namespace {

// Collects what the program writes and hands the console each complete line
// (and, when flushed, the rest) in one WriteConsoleW.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console)
        : console_(console) {}

protected:
    int_type overflow(int_type c) override {
        // An eof argument carries no character; not_eof returns a value that does not signal
        // failure.
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        pending_.push_back(traits_type::to_char_type(c));
        return writeCompleteLines() ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char *text, std::streamsize count) override {
        pending_.append(text, static_cast<std::size_t>(count));
        return writeCompleteLines() ? count : 0;
    }

    int sync() override { return write(pending_.size()) ? 0 : -1; }

private:
    bool writeCompleteLines() {
        // With "ab\ncd" pending, the first three bytes are written and "cd" waits for its line end
        // or a flush. Cutting after '\n' cannot split a UTF-8 character, since that byte occurs in
        // no multi-byte sequence.
        const std::size_t lineEnd = pending_.rfind('\n');
        return lineEnd == std::string::npos || write(lineEnd + 1);
    }

    // Writes the first `size` bytes of what is pending.
    bool write(std::size_t size) {
        if (size == 0)
            return true;
        const std::wstring text = wideFromUtf8(std::string_view(pending_).substr(0, size));
        // Removed before writing, so text the console refuses is dropped and not sent again by the
        // next write.
        pending_.erase(0, size);
        // One call for the whole text; a console may take less than all of it.
        for (std::size_t done = 0; done < text.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(console_, text.data() + done, static_cast<DWORD>(text.size() - done),
                               &written, nullptr) ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }

    HANDLE console_;
    std::string pending_;
};

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which tells them from a console.
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

} // namespace

std::vector<std::string> utf8Arguments(int, char **) {
    int count = 0;
    // The array is one block that LocalFree releases; if the call fails, the null pointer stops
    // the loop and the result is empty.
    const std::unique_ptr<wchar_t *, decltype(&LocalFree)> wide(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(quarnel::utf8FromUtf16(std::wstring_view(wide.get()[i])));
    return arguments;
}

Utf8StandardStreams::Utf8StandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const std::pair<std::ostream *, DWORD> streams[] = {{&std::cout, STD_OUTPUT_HANDLE},
                                                        {&std::cerr, STD_ERROR_HANDLE}};
    for (const auto &[stream, which] : streams) {
        const HANDLE handle = GetStdHandle(which);
        if (!isConsole(handle))
            continue; // a file or a pipe takes the bytes as they are
        // Text already buffered must leave through the old buffer before the new one takes over.
        stream->flush();
        Redirection redirection{stream, stream->rdbuf(), stream->flags(),
                                std::make_unique<ConsoleBuffer>(handle)};
        stream->rdbuf(redirection.consoleBuffer.get());
        // Whole lines, not every insertion, become one write.
        stream->unsetf(std::ios::unitbuf);
        // Moving the unique_ptr leaves the ConsoleBuffer at the same address, so the stream's
        // pointer to it stays valid.
        redirections_.push_back(std::move(redirection));
    }
}

Utf8StandardStreams::~Utf8StandardStreams() {
    for (Redirection &redirection : redirections_) {
        // Flushing comes first, while the console buffer is still installed, so an unfinished last
        // line is written. The old buffer must be back before redirections_ is destroyed and frees
        // the console buffers.
        redirection.stream->flush();
        redirection.stream->rdbuf(redirection.ownBuffer);
        redirection.stream->flags(redirection.ownFlags);
    }
}

#else

std::vector<std::string> utf8Arguments(int argc, char **argv) {
    // Needs argc of at least 1; with exactly 1 the range is empty.
    return {argv + 1, argv + argc};
}

Utf8StandardStreams::Utf8StandardStreams() = default;
Utf8StandardStreams::~Utf8StandardStreams() = default;

#endif

} // namespace quarnel::host
