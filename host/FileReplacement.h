#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarnel::host {

// Writes the bytes (a page, a case file) to a temporary file beside the path
// and puts it in the path's place only when it is complete, so a failure leaves whatever was
// there as it was; an existing file keeps its permissions (not its owner nor
// its other hard links: the page is a new file), and one that may not be
// written is left alone. Only a regular file is replaced: a folder, a device,
// a FIFO or a socket at the path is refused, as is a link that another user
// may have put in a shared sticky folder; a link that may be followed keeps
// leading to the new page. The temporary name has a fixed length, so it fits
// wherever the path's name does. The path is as quarnel-calc was given it: on POSIX systems
// bytes in whatever encoding the folder's names are, written to exactly those
// bytes (a conversion of the name would turn every byte that is not UTF-8 into
// U+FFFD);
// on Windows UTF-8. Gives the system's reason when the file could not be
// written (a missing folder, a folder at the path, no permission, a full
// disk), nothing when it was.
std::optional<std::string> replaceFile(std::string_view path, std::string_view bytes);

} // namespace quarnel::host
