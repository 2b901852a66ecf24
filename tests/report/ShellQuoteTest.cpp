// The quoting of the page's reproducing command, for sh and for Windows'
// Command Prompt: the quoted texts of a table written from each shell's rules;
// a reading of cmd's command line by those rules (percent expansion, quotes and
// carets, then the C run-time's split), which must give every argument back;
// and a round trip through the shell of the system the test runs on (sh on
// Linux; cmd.exe on Windows, or under wine), where this program, started with
// --print-arguments, prints the arguments it was given.
#include "facts/ShellQuote.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include "calc/Utf16.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

using quarnel::facts::CommandShell;
using quarnel::facts::shellQuoted;
using quarnel::facts::shellQuotedProgram;

namespace {

std::string ownPath;

// ---- the quoted texts

struct QuoteCase {
    const char *argument;
    const char *posix;
    const char *cmd;
};

const QuoteCase quoteCases[] = {
    {"10", "10", "10"},
    {"-1.5E3", "-1.5E3", "-1.5E3"},
    {"9.5..10.5", "9.5..10.5", "9.5..10.5"},
    {"informe.pdf", "informe.pdf", "informe.pdf"},
    {"/tmp/a/informe.pdf", "/tmp/a/informe.pdf", "/tmp/a/informe.pdf"},
    {"C:\\Informes\\colisión.pdf", "'C:\\Informes\\colisión.pdf'", "C:\\Informes\\colisión.pdf"},
    {"informe final.pdf", "'informe final.pdf'", "\"informe final.pdf\""},
    {"informe,final.pdf", "informe,final.pdf", "\"informe,final.pdf\""},
    {"$caso.pdf", "'$caso.pdf'", "\"$caso.pdf\""},
    {"it's", "'it'\\''s'", "\"it's\""},
    {"a&b^c", "'a&b^c'", "\"a&b^c\""},
    {"(1)<2>|3", "'(1)<2>|3'", "\"(1)<2>|3\""},
    {"%OS%.pdf", "%OS%.pdf", "\"\"%\"OS\"%\".pdf\""},
    {"50%", "50%", "\"50\"%\"\""},
    {"%%", "%%", "\"\"%\"\"%\"\""},
    {"C:\\a b\\%x", "'C:\\a b\\%x'", "\"C:\\a b\\\\\"%\"x\""},
    {"C:\\a b\\", "'C:\\a b\\'", "\"C:\\a b\\\\\""},
    {"a\"b", "'a\"b'", "\"a\"\\^\"\"b\""},
    {"a\\\"b", "'a\\\"b'", "\"a\\\\\"\\^\"\"b\""},
    {"", "''", "\"\""},
    // Invisible characters: sh gets them as printf escapes that show on the
    // page; cmd has no escape, and gets them as they are, between quotes.
    {"colisión", "colisión", "colisión"},
    {"Atestado\u00A02026", "'Atestado'\"$(printf '\\302\\240')\"'2026'", "\"Atestado\u00A02026\""},
    {"bc\u202Eab", "'bc'\"$(printf '\\342\\200\\256')\"'ab'", "\"bc\u202Eab\""},
    {"\u200B", "\"$(printf '\\342\\200\\213')\"", "\"\u200B\""},
    {"a\u2028\u2029b", "'a'\"$(printf '\\342\\200\\250\\342\\200\\251')\"'b'",
     "\"a\u2028\u2029b\""},
    {"日本\u3000語", "'日本'\"$(printf '\\343\\200\\200')\"'語'", "\"日本\u3000語\""},
    {"x\U000E0041", "'x'\"$(printf '\\363\\240\\201\\201')\"", "\"x\U000E0041\""},
    {"\xF1\u00A0", "\"$(printf '\\361\\302\\240')\"", "\"\xF1\u00A0\""},
};

class ShellQuoteTest : public testing::TestWithParam<QuoteCase> {};

TEST_P(ShellQuoteTest, QuotesAsTheShellsRulesSay) {
    const QuoteCase &row = GetParam();
    EXPECT_EQ(shellQuoted(row.argument, CommandShell::posix), row.posix);
    EXPECT_EQ(shellQuoted(row.argument, CommandShell::cmd), row.cmd);
}

INSTANTIATE_TEST_SUITE_P(Arguments, ShellQuoteTest, testing::ValuesIn(quoteCases));

TEST(ShellQuoteProgramTest, APathIsOneQuotedWordForCmd) {
    EXPECT_EQ(shellQuotedProgram("C:\\Program Files\\Quarnel\\quarnel-calc.exe", CommandShell::cmd),
              "\"C:\\Program Files\\Quarnel\\quarnel-calc.exe\"");
    EXPECT_EQ(shellQuotedProgram("C:\\Apps 50%\\quarnel-calc.exe", CommandShell::cmd),
              "\"C:\\Apps 50%\\quarnel-calc.exe\"");
    EXPECT_EQ(shellQuotedProgram("C:\\Quarnel\\quarnel-calc.exe", CommandShell::cmd),
              "C:\\Quarnel\\quarnel-calc.exe");
    EXPECT_EQ(shellQuotedProgram("quarnel-calc", CommandShell::posix), "quarnel-calc");
    EXPECT_EQ(shellQuotedProgram("/opt/a b/quarnel-calc", CommandShell::posix),
              "'/opt/a b/quarnel-calc'");
}

// ---- what cmd makes of a line typed at its prompt, by its rules, and how the
// C run-time then splits the program's command line.

using Environment = std::map<std::string, std::string>;

// %NAME% becomes the variable's value where NAME is a variable; anything else
// stays as it is (at the prompt; a batch file would drop it), and the search
// goes on from the second %. This runs before quotes and carets are looked at.
std::string expandPercents(const std::string &line, const Environment &environment) {
    std::string out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t open = line.find('%', at);
        const std::size_t close = open == std::string::npos ? open : line.find('%', open + 1);
        if (close == std::string::npos) {
            out += line.substr(at);
            break;
        }
        out += line.substr(at, open - at);
        const auto variable = environment.find(line.substr(open + 1, close - open - 1));
        if (variable != environment.end()) {
            out += variable->second;
            at = close + 1;
        } else {
            out += line.substr(open, close - open);
            at = close;
        }
    }
    return out;
}

// Outside quotes a caret makes the next character plain (a quote too, which
// then opens nothing) and goes; & | < > ( ) there would end or redirect the
// command: the line is then no single command (nothing).
std::optional<std::string> resolveQuotesAndCarets(const std::string &line) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '^') {
            if (++i == line.size())
                return std::nullopt;
            out += line[i];
            continue;
        } else if (!quoted && std::string_view("&|<>()").find(c) != std::string_view::npos) {
            return std::nullopt;
        }
        out += c;
    }
    return out;
}

// The C run-time's split (CommandLineToArgvW's, past the program name): blanks
// part the arguments outside quotes; 2n backslashes and a quote are n
// backslashes and a quote that opens or closes; 2n+1 and a quote are n
// backslashes and a plain quote; other backslashes are plain.
std::vector<std::string> splitArguments(const std::string &line) {
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i == line.size())
            return arguments;
        std::string argument;
        bool quoted = false;
        for (; i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t')); ++i) {
            std::size_t backslashes = 0;
            while (i < line.size() && line[i] == '\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == '"') {
                argument.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1)
                    argument += '"';
                else
                    quoted = !quoted;
            } else {
                argument.append(backslashes, '\\');
                if (i == line.size())
                    break;
                if (!quoted && (line[i] == ' ' || line[i] == '\t'))
                    break;
                argument += line[i];
            }
        }
        arguments.push_back(argument);
    }
}

std::optional<std::vector<std::string>> readThroughCmd(const std::string &line,
                                                       const Environment &environment) {
    const auto resolved = resolveQuotesAndCarets(expandPercents(line, environment));
    if (!resolved)
        return std::nullopt;
    return splitArguments(*resolved);
}

// Names a Windows user may give a report, and inputs, each of which one of
// the shells treats specially; among them the names of variables that every
// Windows session has.
const std::vector<std::string> awkwardArguments = {
    "%OS%",
    "%USERNAME%.pdf",
    "C:\\Casos\\%OS%\\informe.pdf",
    "50%",
    "%%",
    "100%%done",
    "%PATH:~0,3%",
    "informe,final.pdf",
    "$caso.pdf",
    "it's",
    "informe final.pdf",
    "  dos  espacios  ",
    "a&b",
    "a^b",
    "^",
    "(1)<2>|3",
    "!x!",
    "C:\\Casos\\2026\\",
    ",;=",
    "`~#[]{}",
    "ñandú–½€ 日本.pdf",
    "9,5..10,5",
    "",
    // A quote: no Windows file name holds one, and no input holding one is a
    // number, but the quoting is right for it too.
    "a\"b",
    "C:\\x\\\"y",
    "&&^^%%\"\"",
    // Invisible characters, each of the kinds: an override left open, a
    // no-break space, a zero width space, the line and paragraph separators,
    // a byte-order mark, an isolate, a tag character, an ideographic space.
    "a\u202Eb 10 0.7",
    "\u00A0",
    "Atestado\u00A02026/0457",
    "\u200B",
    "x\u2028y\u2029z",
    "\uFEFFinicio",
    "\u2067\u05E9\u05DC\u05D5\u05DD\u2069 5",
    "tag\U000E0041",
    "日本\u3000語",
};

const Environment sessionVariables = {
    {"OS", "Windows_NT"}, {"USERNAME", "ana"}, {"PATH", "C:\\Windows"}, {"caso", "7"}};

TEST(CmdReadingTest, EveryArgumentComesBackAlone) {
    for (const std::string &argument : awkwardArguments) {
        const std::string quoted = shellQuoted(argument, CommandShell::cmd);
        const auto read = readThroughCmd(quoted, sessionVariables);
        ASSERT_TRUE(read.has_value()) << argument << " quoted as " << quoted;
        EXPECT_EQ(*read, std::vector<std::string>{argument}) << "quoted as " << quoted;
    }
}

TEST(CmdReadingTest, AllArgumentsOnOneLineComeBack) {
    std::string line;
    for (const std::string &argument : awkwardArguments)
        line.append(line.empty() ? "" : " ").append(shellQuoted(argument, CommandShell::cmd));
    EXPECT_EQ(readThroughCmd(line, sessionVariables), awkwardArguments) << line;
}

// The reading is no mirror of the quoting: it finds the faults that the
// quoting avoids.
TEST(CmdReadingTest, SeesWhatPlainQuotesLeaveOpen) {
    EXPECT_EQ(readThroughCmd("\"%OS%.pdf\"", sessionVariables),
              (std::vector<std::string>{"Windows_NT.pdf"}));
    EXPECT_EQ(readThroughCmd("\"a\\\"b&c\"", sessionVariables), std::nullopt);
    EXPECT_EQ(readThroughCmd("a&b", sessionVariables), std::nullopt);
    EXPECT_EQ(readThroughCmd("\"C:\\a b\\\"", sessionVariables),
              (std::vector<std::string>{"C:\\a b\""}));
}

// ---- the round trip through the shell of this system.
// (Strings are appended piece by piece: chains of "literal" + std::string draw
// GCC 12's false -Wrestrict report at -O3.)

#ifdef _WIN32

std::wstring wide(const std::string &utf8) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), size);
    return text;
}

std::vector<std::string> ownArguments(int, char **) {
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 2; i < count; ++i)
        utf8.push_back(quarnel::utf8FromUtf16(std::wstring_view(arguments[i])));
    LocalFree(arguments);
    return utf8;
}

// wine's cmd keeps the caret of ^" (Windows' removes it), so a quote inside
// an argument is read back there only on Windows itself.
bool underWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// cmd /s /c "LINE" runs LINE as if typed at the prompt.
std::optional<std::string> runInShell(const std::string &line) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("quarnel-shell-quote-" + std::to_string(GetCurrentProcessId()) + ".txt");
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE out = CreateFileW(file.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                   CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return std::nullopt;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring command = L"cmd.exe /d /s /c \"" + wide(line) + L"\"";
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    CloseHandle(out);
    if (!started)
        return std::nullopt;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    std::filesystem::remove(file);
    return text;
}

#else

std::vector<std::string> ownArguments(int argc, char **argv) {
    return {argv + 2, argv + argc};
}

bool underWine() {
    return false;
}

std::optional<std::string> runInShell(const std::string &line) {
    FILE *pipe = popen(line.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

#endif

// Each argument in brackets on a line of its own.
int printArguments(const std::vector<std::string> &arguments) {
    std::string text;
    for (const std::string &argument : arguments)
        text.append("[").append(argument).append("]\n");
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

TEST(ShellRoundTripTest, TheSystemsShellGivesEveryArgumentBack) {
    std::vector<std::string> sent;
    for (const std::string &argument : awkwardArguments)
        if (!underWine() || argument.find('"') == std::string::npos)
            sent.push_back(argument);
    std::string line = shellQuotedProgram(ownPath) + " --print-arguments";
    std::string expected;
    for (const std::string &argument : sent) {
        line.append(" ").append(shellQuoted(argument));
        expected.append("[").append(argument).append("]\n");
    }
    EXPECT_EQ(runInShell(line), expected) << line;
}

} // namespace

int main(int argc, char **argv) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // "\n" stays "\n"
#endif
    if (argc > 1 && std::string_view(argv[1]) == "--print-arguments")
        return printArguments(ownArguments(argc, argv));
#ifdef _WIN32
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    ownPath = quarnel::utf8FromUtf16(std::wstring_view(path));
#else
    ownPath = std::filesystem::canonical("/proc/self/exe").string();
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
