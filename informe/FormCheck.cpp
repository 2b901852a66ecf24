/*
 * Turns the text typed in the form into a list of Spanish messages, keyed by field, and a list of
 * inputs still blank. checkForm builds a Checker for one pass: it reads the fields of each of the
 * four inputs as numbers, compares those that belong together, and then hands the input's case
 * text to the readers of the analysis. The options follow, when the Monte Carlo runs. A blank
 * field counts as missing and an unreadable one as a fault, and an input with either does not
 * reach the whole-text check. skidsSummaryOf stands apart and reads the friction's skids again for
 * display.
 */
#include "informe/FormCheck.h"

#include "analysis/uncertainty/DistributionText.h"
#include "analysis/uncertainty/SkidsText.h"
#include "analysis/uncertainty/UncertaintySetup.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "informe/FieldKeys.h"
#include "messages/Messages.h"

#include <cmath>

namespace quarnel::informe {
namespace {

// What a field asks for beyond being a finite number. Zero fails positive; 1 and 2.5 both fail
// wholeAtLeastTwo, while 2 passes.
enum class Need { number, positive, wholeAtLeastTwo };

// The length is passed along with the bytes, so the conversion does not depend on a terminating
// null.
QString markText(DecimalSeparator mark) {
    return QString::fromUtf8(mark.utf8().data(), qsizetype(mark.utf8().size()));
}

// A number field: empty (nothing), or the value the computation reads, or
// the Spanish reason it cannot.
struct Reading {
    // Each reading ends in one of three states: value set, problem filled, or empty true. Callers
    // test empty first, since a blank field also has no value.
    std::optional<double> value;
    QString problem;
    bool empty = false;
};

Reading readField(const QString &text, DecimalSeparator mark, Need need) {
    Reading reading;
    if (text.trimmed().isEmpty()) {
        reading.empty = true;
        return reading;
    }
    const std::string utf8 = text.toStdString();
    double value = 0;
    try {
        // The reader's wider result is narrowed here because the computation works in double. The
        // finite test below therefore looks at the narrowed value, and has to come before the sign
        // and whole-number tests, which infinity would pass.
        value = static_cast<double>(textToNumber(utf8, mark));
    } catch (const EConvertError &) {
        // Both arguments go in one call, so a «%2» typed by the user is shown as typed and not
        // replaced by the mark.
        reading.problem = QStringLiteral("«%1» no es un número (la marca decimal es «%2»).")
                              .arg(text, markText(mark));
        return reading;
    }
    if (!std::isfinite(value)) {
        reading.problem = QStringLiteral("«%1» es demasiado grande.").arg(text);
    } else if (need == Need::positive && !(value > 0)) {
        reading.problem = QStringLiteral("Debe ser mayor que cero.");
    } else if (need == Need::wholeAtLeastTwo && !(value >= 2 && value == std::floor(value))) {
        reading.problem = QStringLiteral("Debe ser un número entero igual o mayor que 2.");
    } else {
        reading.value = value;
    }
    return reading;
}

// Serves for one run: run() moves the problems out. It keeps a reference to the form, which must
// outlive it.
class Checker {
public:
    explicit Checker(const FormState &form)
        : form_(form) {}

    FormProblems run() {
        for (int i = 0; i < 4; ++i) {
            checkInput(i);
        }
        // Without the Monte Carlo the options are not looked at, so leftover text in one cannot
        // stop an exact result. caseOfForm leaves them out on the same condition.
        if (runsMonteCarlo(form_)) {
            checkOptions();
        }
        return std::move(problems_);
    }

private:
    // Marks the field; gives its value when it has one.
    std::optional<double> field(const QString &key, const QString &text, Need need,
                                const QString &missingName) {
        // No value comes back for a blank field or for a faulty one; the difference is kept in
        // problems_ alone. An input with several blank fields is named once: a normal with both
        // blank adds a single "distancia".
        Reading reading = readField(text, form_.mark, need);
        if (reading.empty) {
            if (!problems_.missing.contains(missingName)) {
                problems_.missing << missingName;
            }
        } else if (!reading.value) {
            problems_.byField.insert(key, reading.problem);
        }
        return reading.value;
    }

    bool checkInput(int input) {
        const InputEntry &entry = form_.inputs[std::size_t(input)];
        const QString name = inputName(input);
        const auto key = [&](int f) { return inputFieldKey(input, f); };
        const auto &f = entry.fields;
        // Problems are counted before and after to learn whether this input added one. That works
        // because the field keys and the name belong to this input, so nothing recorded earlier
        // can hide a new entry.
        const std::size_t before = std::size_t(problems_.byField.size() + problems_.missing.size());
        switch (entry.kind) {
        case InputKind::exact:
            // formOfCase puts a skids text it cannot show in a table into the first field. It is
            // caught before the number reading, which would only say that it is not a number.
            if (f[0].startsWith(QLatin1StringView(analysis::skidsPrefix))) {
                // Kept whole from a case file: skids the table cannot hold.
                problems_.byField.insert(
                    key(0), input == frictionInput
                                ? QStringLiteral("Estos ensayos de frenada no caben en la tabla, "
                                                 "que los lleva todos de una forma: coeficientes "
                                                 "medidos, o velocidades y distancias de parada. "
                                                 "quarnel-calc --open calcula el caso tal cual.")
                                : QStringLiteral("Solo el rozamiento se conoce por ensayos de "
                                                 "frenada. quarnel-calc --open calcula el caso "
                                                 "tal cual."));
                break;
            }
            field(key(0), f[0], Need::positive, name);
            break;
        case InputKind::interval: {
            const auto low = field(key(0), f[0], Need::positive, name);
            const auto high = field(key(1), f[1], Need::positive, name);
            // The ends are compared once both have been read, and equal ends pass. With 0.8 and
            // 0.6 the maximum is the field marked.
            if (low && high && *low > *high) {
                problems_.byField.insert(key(1),
                                         QStringLiteral("El máximo es menor que el mínimo."));
            }
            break;
        }
        case InputKind::normal:
            field(key(0), f[0], Need::positive, name);
            field(key(1), f[1], Need::positive, name);
            break;
        case InputKind::triangular: {
            const auto low = field(key(0), f[0], Need::positive, name);
            const auto mode = field(key(1), f[1], Need::positive, name);
            const auto high = field(key(2), f[2], Need::positive, name);
            // The ends are compared before the mode, since no mode fits between reversed ends and
            // a second message would mislead. The mode may equal either end: 0.6, 0.9, 0.8 marks
            // the mode, 0.6, 0.8, 0.8 passes.
            if (low && high && *low > *high) {
                problems_.byField.insert(key(2),
                                         QStringLiteral("El máximo es menor que el mínimo."));
            } else if (low && mode && high && (*mode < *low || *mode > *high)) {
                problems_.byField.insert(
                    key(1), QStringLiteral("La moda debe estar entre el mínimo y el máximo."));
            }
            break;
        }
        case InputKind::student:
            field(key(0), f[0], Need::positive, name);
            field(key(1), f[1], Need::positive, name);
            field(key(2), f[2], Need::wholeAtLeastTwo, name);
            break;
        case InputKind::skids:
            checkSkids(input, entry);
            break;
        }
        // An input with a blank or faulty field stops here, so the whole-text readers do not add a
        // second message about the same cause.
        if (std::size_t(problems_.byField.size() + problems_.missing.size()) != before) {
            return false;
        }
        return checkWhole(input, entry);
    }

    // Reads the table row by row. The second cell counts only for stops; for measured coefficients
    // it is ignored even if it holds text.
    void checkSkids(int input, const InputEntry &entry) {
        const QString name = inputName(input);
        const bool stops = entry.skidsForm == SkidsForm::stops;
        int complete = 0;
        bool rowFault = false;
        for (std::size_t r = 0; r < entry.skids.size(); ++r) {
            const SkidRow &row = entry.skids[r];
            if (row.first.trimmed().isEmpty() && (!stops || row.second.trimmed().isEmpty())) {
                continue; // a row not yet typed in
            }
            const int at = int(r);
            // Both cells are read into their own variables before being combined, so a row with
            // two bad cells has both marked.
            const bool first =
                field(skidFieldKey(at, 0), row.first, Need::positive, name).has_value();
            const bool second =
                !stops || field(skidFieldKey(at, 1), row.second, Need::positive, name).has_value();
            complete += first && second ? 1 : 0;
            rowFault = rowFault || !(first && second);
        }
        // The request for two skids is held back while a started row is unfinished or faulty. One
        // good row beside one with "abc" marks just that cell; one good row beside blank ones
        // gives this message.
        if (complete < 2 && !rowFault) {
            problems_.byField.insert(skidsTableKey,
                                     QStringLiteral("Hacen falta al menos 2 ensayos de frenada."));
        }
    }

    // The input's text as quarnel-calc reads it for this case: the rules of
    // the distributions (and of the weights' common error) with the Monte
    // Carlo, else those of a number or an interval.
    bool checkWhole(int input, const InputEntry &entry) {
        const std::string text = caseTextOf(entry, form_.mark);
        // A refusal of the whole text has no single field to blame, so it goes to the table for
        // skids and to the first field otherwise.
        const QString target =
            entry.kind == InputKind::skids ? skidsTableKey : inputFieldKey(input, 0);
        if (entry.kind == InputKind::skids) {
            auto skids = analysis::readSkids(inputName(input).toStdString(), text, form_.mark);
            if (const auto *usage = std::get_if<Refusal>(&skids)) {
                problems_.byField.insert(target, QString::fromStdString(messages::message(*usage)));
                return false;
            }
        }
        // A plain number or an interval has had its rules checked field by field already. Skids do
        // not leave here, as their kind alone makes the Monte Carlo run.
        if (!runsMonteCarlo(form_)) {
            return true;
        }
        auto read = analysis::readDistribution(inputName(input).toStdString(), text, form_.mark);
        if (const auto *usage = std::get_if<Refusal>(&read)) {
            problems_.byField.insert(target, QString::fromStdString(messages::message(*usage)));
            return false;
        }
        return true;
    }

    // Each option alone beside inputs that pass, so that a refusal is the
    // option's own and is marked at it; the trials with the coverage, which
    // sets their fewest.
    void checkOptions() {
        struct Option {
            const QString &key;
            const QString &text;
            std::optional<std::string_view> analysis::UncertaintyOptionTexts::*member;
        };
        // Coverage has to stay ahead of trials: the loop looks up whether coverage was refused
        // when it reaches trials.
        const Option options[] = {
            {coverageKey, form_.coverage, &analysis::UncertaintyOptionTexts::coverage},
            {trialsKey, form_.trials, &analysis::UncertaintyOptionTexts::trials},
            {seedKey, form_.seed, &analysis::UncertaintyOptionTexts::seed},
            {limitKey, form_.limit, &analysis::UncertaintyOptionTexts::limit},
            {commonWeightErrorKey, form_.commonWeightError,
             &analysis::UncertaintyOptionTexts::commonWeightError},
        };
        // One uncertain input: a run with none is refused whatever its options.
        constexpr std::array<std::string_view, 4> passing = {"1..2", "1", "1", "1"};
        for (const Option &option : options) {
            const std::string text = option.text.trimmed().toStdString();
            if (text.empty()) {
                continue;
            }
            // Starts afresh for each option, so none carries over to the next. It holds views into
            // text and coverage, which must live until the setup has been read.
            analysis::UncertaintyOptionTexts texts;
            texts.requested = true;
            texts.*option.member = text;
            const std::string coverage = form_.coverage.trimmed().toStdString();
            // A refused coverage is left out, or its refusal would appear again at the trials. The
            // test compares addresses, so key must remain a reference to trialsKey and not become
            // a copy.
            if (&option.key == &trialsKey && !coverage.empty() &&
                !problems_.byField.contains(coverageKey)) {
                texts.coverage = coverage;
            }
            auto setup = analysis::readUncertaintySetup(passing, texts, form_.mark);
            if (const auto *usage = std::get_if<Refusal>(&setup)) {
                problems_.byField.insert(option.key,
                                         QString::fromStdString(messages::message(*usage)));
            }
        }
    }

    const FormState &form_;
    FormProblems problems_;
};

} // namespace

// The order is that of FormState::inputs. The index is not checked and must lie between 0 and 3.
QString inputName(int input) {
    static const std::array<const char16_t *, 4> names = {
        u"distancia", u"rozamiento", u"peso del vehículo 1", u"peso del vehículo 2"};
    return QString::fromUtf16(names[std::size_t(input)]);
}

FormProblems checkForm(const FormState &form) {
    return Checker(form).run();
}

std::optional<analysis::SkidsSummary> skidsSummaryOf(const FormState &form) {
    const InputEntry &entry = form.inputs[frictionInput];
    if (entry.kind != InputKind::skids) {
        return std::nullopt;
    }
    // The name given here would show only in a refusal, and a refusal is dropped: the caller just
    // gets no summary.
    auto read = analysis::readSkids("friction", caseTextOf(entry, form.mark), form.mark);
    if (auto *summary = std::get_if<analysis::SkidsSummary>(&read)) {
        return std::move(*summary);
    }
    return std::nullopt;
}

} // namespace quarnel::informe
