#pragma once

#include "page/PdfArchive.h"

#include <QSizeF>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QPainter;

namespace quarnel::page {

// Starts the next page of the document being painted.
using NewPage = std::function<void()>;

// Writes an A4 PDF/A-2b document (PdfArchive.h) with the given properties to
// the path (as replaceFile takes it: the bytes given on POSIX systems, UTF-8 on
// Windows), painted by the given function in pixels at 96 per inch over the
// whole page; the function starts any further page itself. The document is written beside the path
// under a temporary name and renamed over it only when it is complete, so a failure leaves whatever
// was there as it was; an existing file that is read-only (a signed report, say) is not replaced.
// Gives the reason when the document could not be written (a missing folder, a folder at the path,
// a read-only file, no permission, a full disk), nothing when it was.
std::optional<std::string>
writePdf(std::string_view path, const DocumentProperties &properties,
         const std::function<void(QPainter &, QSizeF, const NewPage &)> &paint);

} // namespace quarnel::page
