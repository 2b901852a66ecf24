#include "page/PdfSoftMasks.h"

#include <QRegularExpression>

namespace quarnel::page {
namespace {

// The text between "N 0 obj" and its "endobj"; empty when there is no such
// object.
QString objectBody(const QByteArray &pdf, const QByteArray &number) {
    const QByteArray start = '\n' + number + " 0 obj";
    const qsizetype at = pdf.indexOf(start);
    if (at < 0)
        return {};
    const qsizetype from = at + start.size();
    const qsizetype end = pdf.indexOf("endobj", from);
    return end < 0 ? QString() : QString::fromLatin1(pdf.mid(from, end - from));
}

// The group Qt 6.4 writes for a gradient's alpha: a transparency group whose
// only content paints one shading, unfiltered, with nothing of its own
// transparency; and that shading is in grey levels.
bool paintsAlphaAsGreyLevels(const QByteArray &pdf, const QByteArray &group) {
    static const QRegularExpression greyLevelsGroup(
        QStringLiteral(R"(^\s*<<\s*/Type /XObject\s*/Subtype /Form\s*/BBox \[[-0-9. ]*\]\s*)"
                       R"(/Group <</S /Transparency >>\s*/Resources <<\s*)"
                       R"(/Shading << /(Shader\d+) (\d+) 0 R >>\s*>>\s*/Length \d+ ?\s*>>\s*)"
                       R"(stream\r?\n/\1 sh\s*endstream\s*$)"));
    const QRegularExpressionMatch match = greyLevelsGroup.match(objectBody(pdf, group));
    if (!match.hasMatch())
        return false;
    static const QRegularExpression greyShading(
        QStringLiteral(R"(^\s*<<\s*/ShadingType [23]\s*/ColorSpace /DeviceGray\s)"));
    return greyShading.match(objectBody(pdf, match.captured(2).toLatin1())).hasMatch();
}

} // namespace

QByteArray withLuminositySoftMasks(QByteArray pdf) {
    static constexpr QByteArrayView written = "<< /SMask << /S /Alpha /G ";
    static constexpr QByteArrayView meant = "<</SMask<</S/Luminosity/G ";
    static_assert(written.size() == meant.size());
    static constexpr QByteArrayView writtenEnd = " 0 R >> >>";
    static constexpr QByteArrayView meantEnd = " 0 R>>>>  "; // the same length
    static_assert(writtenEnd.size() == meantEnd.size());

    for (qsizetype at = pdf.indexOf(written); at >= 0; at = pdf.indexOf(written, at)) {
        const qsizetype numberStart = at + written.size();
        qsizetype end = numberStart;
        while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9')
            ++end;
        const QByteArray group = pdf.mid(numberStart, end - numberStart);
        if (end > numberStart && QByteArrayView(pdf).sliced(end).startsWith(writtenEnd) &&
            paintsAlphaAsGreyLevels(pdf, group)) {
            pdf.replace(at, written.size(), meant.data(), meant.size());
            pdf.replace(end, writtenEnd.size(), meantEnd.data(), meantEnd.size());
        }
        at = end;
    }
    return pdf;
}

} // namespace quarnel::page
