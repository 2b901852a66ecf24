#pragma once

#include "informe/FormState.h"

#include <QMap>
#include <QString>

namespace quarnel::informe {

// The inputs with a value outside those met in practice (the report page's
// ranges: a slip of the keyboard is more likely than such a measurement),
// and a speed below the one both vehicles slid off with (postImpactNotice,
// beside the weight of vehicle 2), by field key, in Spanish, one a line. A
// warning never stops the result.
QMap<QString, QString> formWarnings(const FormState &form);

} // namespace quarnel::informe
