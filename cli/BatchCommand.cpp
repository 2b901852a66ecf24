#include "cli/BatchCommand.h"

#include "cli/Batch.h"
#include "cli/RangeBatch.h"
#include "host/BoundedFile.h"
#include "host/ExitStatus.h"
#include "messages/Messages.h"

#include <filesystem>
#include <streambuf>
#include <string>

namespace quarnel::cli {
namespace {

// A file's bytes, read in place.
class BytesBuffer final : public std::streambuf {
public:
    explicit BytesBuffer(std::string &bytes) {
        char *const first = bytes.data();
        setg(first, first, first + bytes.size());
    }
};

UsageError fileRefusal(std::string_view path, host::FileRefusal refusal) {
    switch (refusal) {
    case host::FileRefusal::notAFile:
        return usageError("--batch: '%1' is not a file (rows from a pipe or a device come on "
                          "standard input: --batch -)",
                          {path});
    case host::FileRefusal::tooLarge:
        return usageError("--batch: '%1' is larger than %2 MiB (give it on standard input: "
                          "--batch - < FILE)",
                          {path, std::to_string(largestBatchFile >> 20)});
    default:
        return usageError("--batch: '%1' cannot be read", {path});
    }
}

} // namespace

BatchSettings batchSettingsOf(const CommandLine &command) {
    BatchSettings settings;
    settings.separators = separatorsOf(command);
    settings.delimiter = csvDelimiterOf(command);
    settings.format = command.format;
    settings.decimalComma = command.decimalComma;
    return settings;
}

int runBatchCommand(std::istream &in, std::ostream &out, std::ostream &errors,
                    const BatchSettings &settings, bool range) {
    const BatchOutcome outcome =
        range ? runRangeBatch(in, out, errors, settings) : runBatch(in, out, errors, settings);
    if (outcome.refused) {
        errors << outcome.refused->shown << '\n';
    }
    return batchExitStatus(outcome);
}

int runBatchFile(std::string_view path, std::ostream &out, std::ostream &errors,
                 const BatchSettings &settings, bool range) {
    const std::string name(path);
    auto content = host::boundedFileContent(
        std::filesystem::path(std::u8string(name.begin(), name.end())), largestBatchFile);
    if (const auto *refusal = std::get_if<host::FileRefusal>(&content)) {
        errors << "quarnel-calc: " << fileRefusal(path, *refusal).shown << '\n';
        return host::exitUsage;
    }
    BytesBuffer bytes(std::get<std::string>(content));
    std::istream in(&bytes);
    return runBatchCommand(in, out, errors, settings, range);
}

} // namespace quarnel::cli
