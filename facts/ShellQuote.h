#pragma once

#include <string>
#include <string_view>

namespace quarnel::facts {

// The shells a reproducing command is written for.
enum class CommandShell {
    posix, // sh and its kin
    // Windows' Command Prompt (cmd.exe), and the command line a program gets
    // from it, split by the C run-time's rules (CommandLineToArgvW). Chosen
    // over PowerShell, which Windows Terminal opens by default, because it is
    // on every Windows and reads a program's command line in one way, where
    // PowerShell's passing of quotes to programs changed between versions.
    cmd,
};

// The shell a user of this system types into: cmd on Windows, sh elsewhere.
CommandShell hostShell();

// The argument as the shell reads it back whole, to the byte: as it stands
// when it holds only letters, digits and marks that no shell treats specially
// (and, for cmd, the backslash), and no invisible character
// (isInvisibleCharacter); otherwise quoted.
//  posix: '...', a ' inside written '\''. An argument is bytes there: a run
//         of them that is not UTF-8 (a file name from a Latin-1 folder) is
//         written "$(printf '\361')", so that the text is UTF-8 throughout
//         and sh still gives back exactly those bytes; so is a run of
//         invisible characters ("$(printf '\342\200\256')" for U+202E),
//         which a reader then sees and which cannot turn the line around.
//  cmd:   "...", with the C run-time's rule for backslashes before a quote. A
//         % is written outside the quotes, between them ("50"%""): cmd
//         expands %NAME% even inside quotes, but no variable's name holds a
//         quote, so no two of the line's % then enclose a name. A " inside is
//         written \^" between quotes: the caret keeps cmd from taking it for
//         the start of a quoted part. (Delayed expansion, !NAME!, is off in a
//         Command Prompt unless turned on.) cmd has no escape for a
//         character: an invisible one is written as it is, between quotes.
std::string shellQuoted(std::string_view argument, CommandShell shell = hostShell());

// A program's path as the first word of a command. For cmd it is quoted whole
// when it needs quotes at all: Windows takes a program name that starts with
// a quote to end at the next one, so its % stay inside (a folder name with
// two % around a variable's name would be expanded). A path holds no quote.
std::string shellQuotedProgram(std::string_view path, CommandShell shell = hostShell());

} // namespace quarnel::facts
