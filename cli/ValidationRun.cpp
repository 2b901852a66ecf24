/*
 * Joins the validation code to the real machine and to the table file given on the command line.
 * ThisMachine answers the validation's questions about files, folders and the host, mostly by
 * turning file system errors into plain return values. makeValidationStatement chooses the table
 * of cases, stops with a refusal if the given file cannot be used, and otherwise hands the table
 * and a ThisMachine to the validation.
 */
#include "cli/ValidationRun.h"

#include "cli/UncertaintyOutput.h"
#include "host/BoundedFile.h"
#include "host/HostSystem.h"
#include "host/OwnProgramPath.h"

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace quarnel::cli {
namespace {

namespace fs = std::filesystem;
using Files = validation::InstallationFiles;

std::string utf8Name(const fs::path &path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

// The machine this program runs on, as the validation asks of it.
class ThisMachine final : public validation::ValidationHost {
public:
    // The status follows symbolic links, so a link counts as what it points to and a dangling one
    // as none. A path whose status cannot be read is none as well; devices and pipes are another.
    Kind kindOf(const fs::path &path) const override {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (error || !fs::exists(status))
            return Kind::none;
        if (fs::is_regular_file(status))
            return Kind::file;
        return fs::is_directory(status) ? Kind::folder : Kind::another;
    }

    // Lists one level, in the order the file system gives. An empty folder yields an empty vector,
    // while nullopt means the listing failed.
    std::optional<std::vector<fs::path>> filesIn(const fs::path &folder) const override {
        std::error_code error;
        std::vector<fs::path> files;
        fs::directory_iterator entry(folder, error);
        // A failed step sets error and ends the loop; the check after it then drops the partial
        // list, so it is not taken for the whole folder.
        for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
            // An entry whose type cannot be read is left out without failing the listing, hence a
            // separate error code.
            std::error_code ignored;
            if (entry->is_regular_file(ignored))
                files.push_back(entry->path());
        }
        if (error)
            return std::nullopt;
        return files;
    }

    std::variant<std::string, Refused> content(const fs::path &file,
                                               std::size_t maxBytes) const override {
        auto content = host::boundedFileContent(file, maxBytes);
        if (auto *bytes = std::get_if<std::string>(&content))
            return std::move(*bytes);
        switch (std::get<host::FileRefusal>(content)) {
        case host::FileRefusal::notAFile:
            return Refused::notAFile;
        case host::FileRefusal::tooLarge:
            return Refused::tooLarge;
        case host::FileRefusal::unreadable:
            break;
        }
        return Refused::unreadable;
    }

    bool readInPieces(const fs::path &file,
                      const std::function<void(std::string_view)> &piece) const override {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return false;
        std::vector<char> buffer(1 << 16);
        // Pieces hold up to 65536 bytes: a file of 150000 bytes comes as 65536, 65536 and 18928.
        // An empty file, or one whose size is an exact multiple, ends with an empty piece. The
        // view points into the reused buffer and is valid just during the call.
        while (in) {
            in.read(buffer.data(), std::streamsize(buffer.size()));
            piece(std::string_view(buffer.data(), std::size_t(in.gcount())));
        }
        // Reaching the end sets the fail bit too, so bad() alone tells a read error from a normal
        // end.
        return !in.bad();
    }

    // Compares the files the paths lead to, not their spelling; a failed comparison counts as
    // different.
    bool same(const fs::path &a, const fs::path &b) const override {
        std::error_code error;
        return fs::equivalent(a, b, error) && !error;
    }

    fs::path resolved(const fs::path &path) const override { return fs::weakly_canonical(path); }

    std::string operatingSystemName() const override { return host::operatingSystemName(); }
    std::string processorName() const override { return host::processorName(); }
    std::optional<fs::path> ownProgramPath() const override { return host::ownProgramPath(); }
};

// A table of one's own: a regular file of a size a table of cases has.
std::variant<validation::CasesTable, Refusal> casesTableOf(const fs::path &file) {
    auto content = host::boundedFileContent(file, validation::maximumCasesFileBytes);
    if (auto *text = std::get_if<std::string>(&content))
        return validation::CasesTable{utf8Name(file), std::move(*text)};
    switch (std::get<host::FileRefusal>(content)) {
    case host::FileRefusal::notAFile:
        return refusal("the cases '%1' are not a regular file (a folder, a device or a pipe)",
                       {utf8Name(file)});
    case host::FileRefusal::tooLarge:
        return refusal("the cases '%1' are larger than %2 bytes",
                       {utf8Name(file), std::to_string(validation::maximumCasesFileBytes)});
    case host::FileRefusal::unreadable:
        break;
    }
    return refusal("cannot read the cases '%1'", {utf8Name(file)});
}

} // namespace

std::variant<validation::ValidationStatement, Refusal>
makeValidationStatement(const std::optional<fs::path> &casesFile) {
    // The built-in table is the default and is replaced once the given file has been read in full.
    validation::CasesTable table = validation::builtInCasesTable();
    if (casesFile) {
        auto read = casesTableOf(*casesFile);
        if (auto *refused = std::get_if<Refusal>(&read))
            return std::move(*refused);
        table = std::move(std::get<validation::CasesTable>(read));
    }
    // The ThisMachine object lives until this call returns, so the statement must not keep a
    // reference to it.
    return validation::makeValidationStatement(table, ThisMachine(), uncertaintyLines);
}

} // namespace quarnel::cli
