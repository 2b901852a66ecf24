#pragma once

namespace quarnel::host {

// The exit statuses of quarnel-calc and of the report program it hands
// --report to, one for each kind of outcome, so that a script can tell them
// apart (docs/command-line.md, the help, the manual page).
inline constexpr int exitDone = 0;             // computed, written, validated
inline constexpr int exitComputationError = 1; // a computation failed; a --batch row has an error
inline constexpr int exitUsage = 2;            // a command line or input the program cannot act on
inline constexpr int exitValidationFailed = 3; // --validate: a case failed or a file differs
inline constexpr int exitNotWritten = 4;       // a report, case file or standard output not written

} // namespace quarnel::host
