#pragma once

#include "cli/BatchRows.h"
#include "cli/CommandLine.h"

#include <istream>
#include <ostream>
#include <string_view>

namespace quarnel::cli {

// The largest file --batch FILE reads (it is read whole); larger inputs come
// on standard input, which is read a block at a time.
inline constexpr std::size_t largestBatchFile = std::size_t{256} << 20;

// The settings of the command's --batch: its separators, the field delimiter,
// --format and --decimal-comma.
BatchSettings batchSettingsOf(const CommandLine &command);

// --batch (or --range --batch, when range) reading the rows from the stream:
// the rows on out, messages on errors (in the user's language). Gives the
// exit status: 0 every row computed, 1 one was not, 2 the input was refused.
int runBatchCommand(std::istream &in, std::ostream &out, std::ostream &errors,
                    const BatchSettings &settings, bool range);

// The same reading the rows from the file at the path (UTF-8): a file that
// cannot be read, or is no regular file, or is larger than largestBatchFile
// is refused with a message and exit status 2, nothing written.
int runBatchFile(std::string_view path, std::ostream &out, std::ostream &errors,
                 const BatchSettings &settings, bool range);

} // namespace quarnel::cli
