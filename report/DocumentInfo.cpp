#include "DocumentInfo.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quarnel::report {
namespace {

// A PDF text string: UTF-16 big-endian after its byte-order mark, with the
// bytes that end or escape a literal string escaped.
QByteArray textString(const QString &value) {
    QByteArray out("(\xFE\xFF");
    for (const QChar unit : value) {
        for (const char byte : {char(unit.unicode() >> 8), char(unit.unicode() & 0xFF)}) {
            if (byte == '(' || byte == ')' || byte == '\\')
                out.append('\\');
            out.append(byte);
        }
    }
    return out.append(')');
}

// The whole number written at `at` (digits only), and where it ends.
std::optional<std::pair<long long, qsizetype>> numberAt(const QByteArray &pdf, qsizetype at) {
    long long value = 0;
    const char *begin = pdf.constData() + at;
    const auto [end, error] = std::from_chars(begin, pdf.constData() + pdf.size(), value);
    if (error != std::errc() || end == begin)
        return std::nullopt;
    return std::pair{value, qsizetype(end - pdf.constData())};
}

} // namespace

QByteArray withDocumentInfo(QByteArray pdf, const QString &author, const QString &subject) {
    QByteArray entries;
    if (!author.isEmpty())
        entries.append("/Author ").append(textString(author)).append('\n');
    if (!subject.isEmpty())
        entries.append("/Subject ").append(textString(subject)).append('\n');
    if (entries.isEmpty())
        return pdf;

    const qsizetype trailer = pdf.lastIndexOf("\ntrailer\n");
    const qsizetype startXref = pdf.lastIndexOf("\nstartxref\n");
    if (trailer < 0 || startXref < trailer || pdf.indexOf("\ntrailer\n") != trailer)
        return pdf;
    const qsizetype infoKey = pdf.indexOf("/Info ", trailer);
    const auto info =
        infoKey < 0 || infoKey > startXref ? std::nullopt : numberAt(pdf, infoKey + 6);
    const auto xref = numberAt(pdf, startXref + 11);
    if (!info || !xref || xref->first <= 0 || xref->first >= trailer)
        return pdf;
    // "xref\n0 N\n" and N entries of 20 bytes each: "0000012345 00000 n \n".
    const qsizetype table = qsizetype(xref->first);
    if (!pdf.mid(table, 7).startsWith("xref\n0 "))
        return pdf;
    const auto count = numberAt(pdf, table + 7);
    if (!count || count->second >= pdf.size() || pdf.at(count->second) != '\n')
        return pdf;
    const qsizetype firstEntry = count->second + 1;
    const long long objects = count->first;
    if (info->first <= 0 || info->first >= objects || firstEntry + objects * 20 > trailer + 1)
        return pdf;
    const auto entryOffset = [&](long long object) {
        return numberAt(pdf, firstEntry + qsizetype(object) * 20);
    };
    const auto infoAt = entryOffset(info->first);
    if (!infoAt)
        return pdf;
    const QByteArray opening = QByteArray::number(info->first) + " 0 obj\n<<\n";
    if (pdf.mid(qsizetype(infoAt->first), opening.size()) != opening)
        return pdf;
    const qsizetype insertion = qsizetype(infoAt->first) + opening.size();
    // A dictionary that has either entry already (a later Qt) is kept whole.
    const qsizetype dictionaryEnd = pdf.indexOf(">>", insertion);
    const QByteArray dictionary = pdf.mid(insertion, dictionaryEnd - insertion);
    if (dictionaryEnd < 0 || dictionary.contains("/Author") || dictionary.contains("/Subject"))
        return pdf;

    // Every object behind the insertion moves; the entries keep their width.
    // All are read and checked before any is changed.
    const long long shift = entries.size();
    std::vector<std::pair<qsizetype, QByteArray>> moved;
    for (long long object = 1; object < objects; ++object) {
        const qsizetype entry = firstEntry + qsizetype(object) * 20;
        const auto offset = entryOffset(object);
        if (!offset || offset->second != entry + 10 || pdf.mid(entry + 10, 9) != " 00000 n ")
            return pdf;
        if (offset->first >= insertion) {
            const QByteArray digits = QByteArray::number(offset->first + shift);
            if (digits.size() > 10)
                return pdf;
            moved.emplace_back(entry, QByteArray(10 - digits.size(), '0') + digits);
        }
    }
    for (const auto &[entry, digits] : moved)
        pdf.replace(entry, 10, digits);
    pdf.replace(startXref + 11, xref->second - (startXref + 11),
                QByteArray::number(xref->first + shift));
    pdf.insert(insertion, entries);
    return pdf;
}

} // namespace quarnel::report
