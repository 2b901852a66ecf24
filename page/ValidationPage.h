#pragma once

#include "page/ReportFile.h"
#include "validation/Validation.h"

#include <QSizeF>
#include <QString>

class QPainter;

namespace quarnel::page {

// Lays out the validation statement on A4 pages in the painter's units
// (pixels at 96 per inch), starting each further page with newPage as the
// case table needs: the heading and verdict, the
// installation's identity with the SHA-256 of its program files, the scope of
// the model, the case table (expected, obtained, result), whose heading and
// column titles are repeated on every page it continues on, and the lines the
// laboratory fills in. Every page carries its number out of the total.
void paintValidationStatement(QPainter &painter, QSizeF page, const NewPage &newPage,
                              const validation::ValidationStatement &statement,
                              const QString &generatedAt);

} // namespace quarnel::page
