/*
 * Collects cautions for values that can be read but lie outside the practical ranges, and adds the
 * notice about the speed after the impact. It gathers the fields worth comparing for each input,
 * then tests each text by itself. Blank and unreadable texts give no warning, since checkForm
 * deals with them.
 */
#include "informe/FormWarnings.h"

#include "analysis/Plausibility.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "informe/FieldKeys.h"
#include "informe/PostImpactNotice.h"

namespace quarnel::informe {
namespace {

// Must agree with analysis::practicalRanges, which makes the decision; these are just the words
// for it. The two weights share the default case.
QString rangeText(int input) {
    switch (input) {
    case 0:
        return QStringLiteral("más de 300 m, más de lo que se da en la práctica");
    case 1:
        return QStringLiteral("fuera de 0,1 a 1,2, lo que se da en la práctica");
    default:
        return QStringLiteral("fuera de 50 a 60.000 kg, lo que se da en la práctica");
    }
}

} // namespace

QMap<QString, QString> formWarnings(const FormState &form) {
    QMap<QString, QString> warnings;
    for (int input = 0; input < 4; ++input) {
        const InputEntry &entry = form.inputs[std::size_t(input)];
        const analysis::PracticalRange range = analysis::practicalRanges[std::size_t(input)];
        const auto outside = [&](const QString &text) {
            try {
                const long double value = textToNumber(text.toStdString(), form.mark);
                // A low end of zero means there is no lower limit to warn about. Values equal to
                // either end pass.
                return value > range.high || (range.low > 0 && value < range.low);
            } catch (const EConvertError &) {
                return false; // a fault, marked as such
            }
        };
        std::vector<std::pair<QString, QString>> typed; // key, text
        if (entry.kind == InputKind::skids) {
            for (std::size_t r = 0; r < entry.skids.size(); ++r) {
                // Only measured coefficients can be compared with the friction's range; a table of
                // stops holds speeds and distances.
                if (entry.skidsForm == SkidsForm::frictions) {
                    typed.emplace_back(skidFieldKey(int(r), 0), entry.skids[r].first);
                }
            }
        } else {
            const int count = entry.kind == InputKind::normal || entry.kind == InputKind::student
                                  ? 1 // the mean; the others are spreads and counts
                                  : fieldCount(entry.kind);
            for (int f = 0; f < count; ++f) {
                typed.emplace_back(inputFieldKey(input, f), entry.fields[std::size_t(f)]);
            }
        }
        for (const auto &[key, text] : typed) {
            if (!text.trimmed().isEmpty() && outside(text)) {
                warnings.insert(key, QStringLiteral("Aviso: %1 está %2; el informe lo señala.")
                                         .arg(text.trimmed(), rangeText(input)));
            }
        }
    }
    if (const auto notice = postImpactNotice(form)) {
        // Beside the weight of vehicle 2: the model fails where it is below weight 1.
        const QString key = inputFieldKey(3, 0);
        // The weight may already have a warning of its own, so the notice goes on a second line
        // and does not replace it.
        warnings.insert(key,
                        warnings.contains(key) ? warnings.value(key) + u'\n' + *notice : *notice);
    }
    return warnings;
}

} // namespace quarnel::informe
