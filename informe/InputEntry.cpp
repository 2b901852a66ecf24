/*
 * Turns the form's entry for one input into the case text and back, and gives the Spanish names
 * the form shows. Going out, the entry's kind decides how the typed numbers are joined. Coming
 * back, the text is tried as skids, then as a named form, then as an interval, and what fits none
 * of these becomes an exact entry. The functions share no state, so the two directions agree only
 * as long as their prefixes, separators and field order do.
 */
#include "informe/InputEntry.h"

#include "analysis/range/IntervalText.h"
#include "analysis/uncertainty/SkidsText.h"

#include <QStringList>

#include <algorithm>

namespace quarnel::informe {
namespace {

struct NamedForm {
    std::string_view prefix;
    InputKind kind;
};
// Only the reading side uses this table. caseTextOf writes the same prefixes as literals, so a
// prefix has to change in both places or a written text no longer reads back.
constexpr std::array<NamedForm, 3> namedForms{{
    {"normal:", InputKind::normal},
    {"triangular:", InputKind::triangular},
    {"student:", InputKind::student},
}};

// The length is passed because a string_view need not end in a zero.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QChar markChar(DecimalSeparator mark) {
    return mark.codePoint() == U',' ? QChar(u',') : QChar(u'.');
}

} // namespace

// Skids count 0 because their numbers lie in the rows, not in `fields`. entryOfCaseText compares
// this count with the parts it has split, which also keeps its index inside the three fields.
int fieldCount(InputKind kind) {
    switch (kind) {
    case InputKind::exact:
        return 1;
    case InputKind::interval:
    case InputKind::normal:
        return 2;
    case InputKind::triangular:
    case InputKind::student:
        return 3;
    case InputKind::skids:
        return 0;
    }
    return 0;
}

QString kindName(InputKind kind) {
    switch (kind) {
    case InputKind::exact:
        return QStringLiteral("Exacto");
    case InputKind::interval:
        return QStringLiteral("Intervalo");
    case InputKind::normal:
        return QStringLiteral("Normal");
    case InputKind::triangular:
        return QStringLiteral("Triangular");
    case InputKind::student:
        return QStringLiteral("Media de N medidas");
    case InputKind::skids:
        return QStringLiteral("Ensayos de frenada");
    }
    return {};
}

// The last name of each kind also answers for any higher index, so callers should stay below
// fieldCount(kind).
QString fieldName(InputKind kind, int field) {
    switch (kind) {
    case InputKind::exact:
        return QStringLiteral("valor");
    case InputKind::interval:
        return field == 0 ? QStringLiteral("mínimo") : QStringLiteral("máximo");
    case InputKind::normal:
        return field == 0 ? QStringLiteral("media") : QStringLiteral("desv. típica");
    case InputKind::triangular:
        return field == 0   ? QStringLiteral("mínimo")
               : field == 1 ? QStringLiteral("moda")
                            : QStringLiteral("máximo");
    case InputKind::student:
        return field == 0   ? QStringLiteral("media")
               : field == 1 ? QStringLiteral("s")
                            : QStringLiteral("N");
    case InputKind::skids:
        break;
    }
    return {};
}

QString withMark(const QString &text, DecimalSeparator from, DecimalSeparator to) {
    QString rewritten = text;
    // Replaces every occurrence, not just the first, so the text passed should be one number and
    // not a whole list.
    return rewritten.replace(markChar(from), markChar(to));
}

// The numbers go in as typed, neither checked nor trimmed: an interval of "9,5" and "10,5" gives
// "9,5..10,5", and a normal entry with both fields empty gives "normal::". The mark only chooses
// the separator of the skids list; it does not rewrite a number.
std::string caseTextOf(const InputEntry &entry, DecimalSeparator mark) {
    const auto &f = entry.fields;
    QString text;
    switch (entry.kind) {
    case InputKind::exact:
        text = f[0];
        break;
    case InputKind::interval:
        text = f[0] + QStringLiteral("..") + f[1];
        break;
    case InputKind::normal:
        text = QStringLiteral("normal:") + f[0] + u':' + f[1];
        break;
    case InputKind::triangular:
        text = QStringLiteral("triangular:") + f[0] + u':' + f[1] + u':' + f[2];
        break;
    case InputKind::student:
        text = QStringLiteral("student:") + f[0] + u':' + f[1] + u':' + f[2];
        break;
    case InputKind::skids: {
        QStringList items;
        for (const SkidRow &row : entry.skids) {
            // Only a row with both cells blank is dropped. A stop with just its speed, 50, is kept
            // as "50/", so the half-typed row stays in the text.
            if (row.first.trimmed().isEmpty() && row.second.trimmed().isEmpty()) {
                continue; // a row not typed in
            }
            items << (entry.skidsForm == SkidsForm::stops ? row.first + u'/' + row.second
                                                          : row.first);
        }
        text =
            fromUtf8(analysis::skidsPrefix) + items.join(QChar(analysis::skidsListSeparator(mark)));
        break;
    }
    }
    return text.toStdString();
}

// For example "normal:0.7:0.05", read from a point to a comma, gives the kind normal with the
// fields "0,7" and "0,05". The text is split first and the marks are rewritten part by part, so
// the separators of the form are never touched.
InputEntry entryOfCaseText(std::string_view text, DecimalSeparator from, DecimalSeparator to) {
    InputEntry entry;
    const auto number = [&](std::string_view part) { return withMark(fromUtf8(part), from, to); };
    // An empty list here means that the prefix is absent. The prefix alone still gives one empty
    // item, hence a skids entry with one blank row, which caseTextOf skips when it writes the text
    // again.
    const QStringList items = text.starts_with(analysis::skidsPrefix)
                                  ? fromUtf8(text.substr(analysis::skidsPrefix.size()))
                                        .split(QChar(analysis::skidsListSeparator(from)))
                                  : QStringList();
    const bool stops = !items.isEmpty() && items.front().contains(u'/');
    // The table holds skids of one form; a list that mixes coefficients with
    // speeds and distances (which quarnel-calc reads) is kept whole below.
    const bool oneForm = std::all_of(items.begin(), items.end(), [stops](const QString &item) {
        return item.contains(u'/') == stops;
    });
    if (!items.isEmpty() && oneForm) {
        entry.kind = InputKind::skids;
        entry.skidsForm = stops ? SkidsForm::stops : SkidsForm::frictions;
        for (const QString &item : items) {
            // Cuts at the first slash; a further one stays in the distance cell, so "50/20/3"
            // gives "50" and "20/3".
            const qsizetype slash = stops ? item.indexOf(u'/') : -1;
            if (slash >= 0) {
                entry.skids.push_back({withMark(item.left(slash), from, to),
                                       withMark(item.mid(slash + 1), from, to)});
            } else {
                entry.skids.push_back({withMark(item, from, to), {}});
            }
        }
        return entry;
    }
    for (const NamedForm &form : namedForms) {
        if (!text.starts_with(form.prefix)) {
            continue;
        }
        const QStringList parts = fromUtf8(text.substr(form.prefix.size())).split(u':');
        if (parts.size() != fieldCount(form.kind)) {
            // With the wrong number of parts, as in "normal:5", the text still holds a colon, so
            // the interval test below refuses it and it ends whole in the first field.
            break; // kept whole below
        }
        entry.kind = form.kind;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            entry.fields[std::size_t(i)] = withMark(parts[i], from, to);
        }
        return entry;
    }
    const auto interval = analysis::splitInterval(text);
    if (interval && interval->isInterval && text.find(':') == std::string_view::npos) {
        entry.kind = InputKind::interval;
        entry.fields[0] = number(interval->low);
        entry.fields[1] = number(interval->high);
        return entry;
    }
    // A text with a colon is a form that could not be read, so it keeps its marks as typed.
    // Without one it is taken as a single number: "12.5" becomes "12,5".
    entry.fields[0] = text.find(':') == std::string_view::npos ? number(text) : fromUtf8(text);
    return entry;
}

} // namespace quarnel::informe
