/*
 * Splits a PDF with a plain cross-reference table into numbered object bodies and puts it together
 * again. read() follows startxref to the table, cuts the bytes at the offsets listed there and
 * finds the catalogue and information objects in the trailer. Bodies can then be fetched, replaced
 * or added by number. write() keeps the numbers, so references between objects stay valid, and
 * works out offsets, table and trailer anew.
 */
#include "page/PdfObjects.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace quarnel::page {
namespace {

// The number after "/Key " in an "/Key N 0 R" of the text; 0 when absent.
int reference(const QByteArray &text, const char *key) {
    const QRegularExpression pattern(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(key));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

std::optional<PdfObjects> PdfObjects::read(const QByteArray &pdf) {
    const qsizetype startMark = pdf.lastIndexOf("startxref");
    if (startMark < 0)
        return std::nullopt;
    bool ok = false;
    // Skips the 9 letters of "startxref" and takes the first line after it as the table's offset.
    // A file with a cross-reference stream has no "xref" there and is refused.
    const qsizetype xref =
        pdf.mid(startMark + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= startMark || !pdf.mid(xref).startsWith("xref"))
        return std::nullopt;

    // "xref", "0 N", then N entries of 20 bytes: offset, generation, n or f.
    const qsizetype sectionAt = pdf.indexOf('\n', xref) + 1;
    const qsizetype entriesAt = pdf.indexOf('\n', sectionAt) + 1;
    const QList<QByteArray> section =
        pdf.mid(sectionAt, entriesAt - sectionAt).trimmed().split(' ');
    if (sectionAt <= 0 || entriesAt <= 0 || section.size() != 2 || section[0] != "0")
        return std::nullopt;
    const int count = section[1].toInt(&ok);
    // The entries must fit before startxref, so a count too large for the file is refused before
    // the loop.
    if (!ok || count < 1 || entriesAt + qsizetype(count) * 20 > startMark)
        return std::nullopt;

    std::vector<std::pair<qsizetype, int>> starts; // offset, object number
    // Object 0 heads the list of free entries and has no body.
    for (int number = 1; number < count; ++number) {
        const QByteArray entry = pdf.mid(entriesAt + qsizetype(number) * 20, 20);
        // Ten digits, a space, five digits and a space put the type letter at index 17. Free
        // entries are skipped and leave a gap in the numbers.
        if (entry.size() < 18 || entry[17] != 'n')
            continue;
        const qsizetype offset = entry.left(10).toLongLong(&ok);
        if (!ok || offset <= 0 || offset >= xref)
            return std::nullopt;
        starts.emplace_back(offset, number);
    }
    if (starts.empty())
        return std::nullopt;
    // The table runs by number, but an object's end is found from the next one in the file, so
    // they are sorted by offset. The last one ends at the table.
    std::sort(starts.begin(), starts.end());

    PdfObjects file;
    file.header_ = pdf.left(starts.front().first);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const auto [offset, number] = starts[i];
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1].first : xref;
        const QByteArray span = pdf.mid(offset, end - offset);
        const QByteArray opening = QByteArray::number(number) + " 0 obj";
        // The last "endobj" in the span counts, as stream data may contain the same word.
        const qsizetype closing = span.lastIndexOf("endobj");
        if (!span.startsWith(opening) || closing < 0)
            return std::nullopt;
        qsizetype bodyAt = opening.size();
        // The line end after "obj" is dropped because write() puts in its own.
        while (bodyAt < closing && (span[bodyAt] == '\r' || span[bodyAt] == '\n'))
            ++bodyAt;
        file.objects_[number] = span.mid(bodyAt, closing - bodyAt);
    }
    const QByteArray trailer = pdf.mid(xref, startMark - xref);
    file.root_ = reference(trailer, "Root");
    file.info_ = reference(trailer, "Info");
    // A reference missing from the trailer comes back as 0, which is never stored, so it is
    // refused here too.
    if (!file.objects_.contains(file.root_) || !file.objects_.contains(file.info_))
        return std::nullopt;
    return file;
}

QByteArray PdfObjects::object(int number) const {
    const auto found = objects_.find(number);
    return found == objects_.end() ? QByteArray() : found->second;
}

void PdfObjects::replace(int number, const QByteArray &body) {
    objects_[number] = body;
}

int PdfObjects::add(const QByteArray &body) {
    // One above the highest number; gaps left by free entries are not filled.
    const int number = objects_.empty() ? 1 : objects_.rbegin()->first + 1;
    objects_[number] = body;
    return number;
}

QByteArray PdfObjects::write(const QByteArray &fileIdentifier) const {
    QByteArray pdf = header_;
    // Needs at least one object, which read() ensures.
    const int size = objects_.rbegin()->first + 1;
    std::vector<qsizetype> offsets(std::size_t(size), 0);
    for (const auto &[number, body] : objects_) {
        offsets[std::size_t(number)] = pdf.size();
        pdf += QByteArray::number(number) + " 0 obj\n" + body;
        if (!body.endsWith('\n'))
            pdf += '\n';
        pdf += "endobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(size) + "\n0000000000 65535 f \n";
    for (int number = 1; number < size; ++number) {
        // Offset 0 marks a number without an object, as the header comes before the first one.
        // Entries must be exactly 20 bytes, hence the space before the newline: 1234 becomes
        // "0000001234 00000 n " and a line end.
        const qsizetype offset = offsets[std::size_t(number)];
        pdf += offset > 0 ? QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n"
                          : QByteArray("0000000000 65535 f \n");
    }
    // The trailer takes two identifiers, the original's and this version's; for a newly written
    // file they are the same.
    const QByteArray id = '<' + fileIdentifier.toHex() + '>';
    pdf += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n/Info " +
           QByteArray::number(info_) + " 0 R\n/Root " + QByteArray::number(root_) + " 0 R\n/ID [" +
           id + ' ' + id + "]\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace quarnel::page
