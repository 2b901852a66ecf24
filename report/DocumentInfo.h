#pragma once

#include <QByteArray>
#include <QString>

namespace quarnel::report {

// Qt 6.4's PDF writer puts only a title and a creator into the document's
// information dictionary; a report also names its author and its subject (the
// case). Adds /Author and /Subject (each only when not empty) to the
// dictionary Qt wrote, as UTF-16 text strings, and moves every
// cross-reference offset behind them by the bytes added, so the file stays
// valid. A document not laid out as Qt 6.4 writes it (one cross-reference
// table, the dictionary named by the trailer's /Info) is given back
// unchanged.
QByteArray withDocumentInfo(QByteArray pdf, const QString &author, const QString &subject);

} // namespace quarnel::report
