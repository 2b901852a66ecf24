#pragma once

#include "analysis/uncertainty/SkidsText.h"
#include "informe/FormState.h"

#include <QMap>
#include <QString>

#include <optional>

namespace quarnel::informe {

// What is wrong with the form, field by field (keys of FieldKeys.h), in
// Spanish. A form with any problem gives no result.
struct FormProblems {
    QMap<QString, QString> byField;
    // The fields still empty, by input name: not marked as faults while the
    // investigator is typing, but they stop the result all the same.
    QStringList missing;

    bool empty() const { return byField.isEmpty() && missing.isEmpty(); }
};

// Checks every number with the computation's own number reading (the one of
// quarnel-calc, with the form's mark), then each input and option as a whole
// with the rules of quarnel-calc for the case the form makes.
FormProblems checkForm(const FormState &form);

// The mean, s and N of the friction's test skids, when they can be read.
std::optional<analysis::SkidsSummary> skidsSummaryOf(const FormState &form);

// The Spanish names of the inputs, as the form labels them.
QString inputName(int input);

} // namespace quarnel::informe
