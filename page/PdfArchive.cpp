/*
 * Turns a finished PDF into a PDF/A-2b by editing its objects in memory. asPdfA2b has PdfObjects
 * split the bytes, writes the information dictionary anew, adds metadata, colour profile and
 * output intent, and links them from the catalogue. Two passes then amend existing objects, the
 * groups of soft masks and the font dictionaries, before everything is written out with fresh
 * offsets. The helpers return object bodies without the "N 0 obj" and "endobj" lines, which
 * PdfObjects adds.
 */
#include "page/PdfArchive.h"

#include "page/PdfObjects.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <vector>

namespace quarnel::page {
namespace {

// A text for the document information: UTF-16 with its byte-order mark, in hex.
QByteArray pdfText(const QString &text) {
    // Two bytes for each UTF-16 unit, high byte first: "A" gives <feff0041>. Characters beyond 16
    // bits pass through as their surrogate pairs. Hex also spares escaping brackets and
    // backslashes.
    QByteArray utf16("\xFE\xFF");
    for (const QChar c : text) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex() + '>';
}

QString xmlText(QString text) {
    // The ampersand goes first; otherwise the "&lt;" made from "<" would become "&amp;lt;". Quotes
    // are left alone, so the result suits element content, not attributes.
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

// XML has no place for most control characters; the information dictionary
// then says the same as the metadata.
QString withoutControls(QString text) {
    text.removeIf([](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') ||
               c.unicode() == 0xFFFE || c.unicode() == 0xFFFF;
    });
    return text;
}

// Shared by the information dictionary and the metadata, so that both name the same producer.
QString producer() {
    return QStringLiteral("Qt " QT_VERSION_STR);
}

// created must already be in UTC, because the "Z" is appended as plain text; asPdfA2b converts it.
// Creation and modification get the same time.
QByteArray information(const DocumentProperties &p, const QDateTime &created) {
    const QByteArray date =
        "(D:" + created.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
    QByteArray info = "<<\n";
    const auto entry = [&info](const char *key, const QString &value) {
        if (!value.isEmpty())
            info += QByteArray("/") + key + ' ' + pdfText(value) + '\n';
    };
    entry("Title", p.title);
    entry("Author", p.author);
    entry("Subject", p.subject);
    entry("Creator", p.creator);
    entry("Producer", producer());
    info += "/CreationDate " + date + "\n/ModDate " + date + "\n>>\n";
    return info;
}

QByteArray metadata(const DocumentProperties &p, const QDateTime &created) {
    const QString date = created.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + u'Z';
    // Title and description are language alternatives in Dublin Core, hence the Alt list with a
    // default entry, while the author below goes into an ordered Seq. Both values go into one arg
    // call, so a "%1" inside a title is not taken for a placeholder.
    const auto alternative = [](const char *name, const QString &value) {
        return value.isEmpty() ? QString()
                               : QStringLiteral("   <dc:%1><rdf:Alt><rdf:li xml:lang=\"x-default\">"
                                                "%2</rdf:li></rdf:Alt></dc:%1>\n")
                                     .arg(QLatin1String(name), xmlText(value));
    };
    QString xmp =
        QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                       " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                       "  <rdf:Description rdf:about=\"\"\n"
                       "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
                       "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
                       "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"\n"
                       "    xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
                       "   <dc:format>application/pdf</dc:format>\n");
    xmp += alternative("title", p.title);
    if (!p.author.isEmpty())
        xmp +=
            QStringLiteral("   <dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n")
                .arg(xmlText(p.author));
    xmp += alternative("description", p.subject);
    if (!p.creator.isEmpty())
        xmp += QStringLiteral("   <xmp:CreatorTool>%1</xmp:CreatorTool>\n").arg(xmlText(p.creator));
    xmp += QStringLiteral("   <xmp:CreateDate>%1</xmp:CreateDate>\n"
                          "   <xmp:ModifyDate>%1</xmp:ModifyDate>\n"
                          "   <pdf:Producer>%2</pdf:Producer>\n"
                          "   <pdfaid:part>2</pdfaid:part>\n"
                          "   <pdfaid:conformance>B</pdfaid:conformance>\n"
                          "  </rdf:Description>\n"
                          " </rdf:RDF>\n"
                          "</x:xmpmeta>\n"
                          "<?xpacket end=\"w\"?>")
               .arg(date, xmlText(producer()));
    // /Length counts bytes, so it is taken after the conversion to UTF-8, where "ó" is two bytes.
    // The newline before "endstream" is not part of it.
    const QByteArray bytes = xmp.toUtf8();
    // Uncompressed, so that any reader of metadata finds it.
    return "<<\n/Type /Metadata\n/Subtype /XML\n/Length " + QByteArray::number(bytes.size()) +
           "\n>>\nstream\n" + bytes + "\nendstream\n";
}

std::optional<QByteArray> colourProfile() {
    // sRGB IEC 61966-2.1, as the ICC publishes it for free use, in Qt's own
    // resources (Qt's PDF/A-1b output intent embeds the same file).
    QFile profile(QStringLiteral(":/qpdf/sRGB2014.icc"));
    if (!profile.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = profile.readAll();
    // An ICC profile begins with a 128-byte header that has the signature "acsp" at offset 36;
    // anything else is refused rather than embedded.
    if (data.size() < 128 || data.mid(36, 4) != "acsp")
        return std::nullopt;
    // qCompress puts the length before the zlib stream that FlateDecode reads.
    const QByteArray flate = qCompress(data, 9).mid(4);
    // /N is the number of colour components, three for RGB, and must agree with the profile.
    return "<<\n/N 3\n/Alternate /DeviceRGB\n/Length " + QByteArray::number(flate.size()) +
           "\n/Filter /FlateDecode\n>>\nstream\n" + flate + "\nendstream\n";
}

// profile is the object number of the ICC stream, which has to be added to the file beforehand.
QByteArray outputIntent(int profile) {
    return "<<\n/Type /OutputIntent\n/S /GTS_PDFA1\n"
           "/OutputConditionIdentifier (sRGB_IEC61966-2-1_black_scaled)\n"
           "/Info (sRGB IEC61966 v2.1 with black scaling)\n"
           "/RegistryName (http://www.color.org)\n/DestOutputProfile " +
           QByteArray::number(profile) + " 0 R\n>>\n";
}

// A luminosity mask's group must name the colour space its grey levels are
// in (the mask's luminosity is computed in it); Qt's groups name none.
void nameMaskGroupSpaces(PdfObjects &file) {
    static const QRegularExpression mask(
        QStringLiteral(R"(/S\s*/Luminosity\s*/G\s+(\d+)\s+0\s+R)"));
    // The group numbers are gathered first, so that no object is changed while the loop walks over
    // them.
    std::vector<int> groups;
    for (const auto &[number, body] : file.objects()) {
        // Bodies with stream data are passed over: their bytes could match the pattern by chance.
        if (body.contains("stream"))
            continue;
        auto matches = mask.globalMatch(QString::fromLatin1(body));
        while (matches.hasNext())
            groups.push_back(matches.next().captured(1).toInt());
    }
    static constexpr QByteArrayView written = "/Group <</S /Transparency >>";
    for (const int group : groups) {
        QByteArray body = file.object(group);
        // Only a match ahead of the "stream" keyword lies in the dictionary; one behind it is
        // content and stays. A number without an object gives an empty body and is skipped, as is
        // a group listed twice, since the first replacement removes the text searched for.
        const qsizetype streamAt = body.indexOf("stream");
        const qsizetype at = body.indexOf(written);
        if (at < 0 || (streamAt >= 0 && at > streamAt))
            continue;
        body.replace(at, written.size(), "/Group <</S /Transparency /CS /DeviceGray >>");
        file.replace(group, body);
    }
}

// The name after "/Key /" in the text; empty when absent.
QByteArray nameAfter(const QByteArray &text, const char *key) {
    // The name ends at white space or a PDF delimiter: "/FontName /QSBAAA+Name" gives
    // "QSBAAA+Name".
    const QRegularExpression pattern(QStringLiteral("/%1\\s*/([^\\s/<>\\[\\]()]+)").arg(key));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

QByteArray withBaseFont(QByteArray font, const QByteArray &name) {
    static const QRegularExpression baseFont(QStringLiteral(R"(/BaseFont\s*/[^\s/<>\[\]()]+)"));
    // Latin-1 maps each byte to one character, so the match's positions are valid in the byte
    // array too. A font without /BaseFont comes back unchanged.
    const QRegularExpressionMatch match = baseFont.match(QString::fromLatin1(font));
    if (match.hasMatch())
        font.replace(match.capturedStart(), match.capturedLength(), "/BaseFont /" + name);
    return font;
}

// Qt names a subset face in its descriptor with the subset's tag
// ("QSBAAA+Name") but not in the font dictionaries, which must name it alike.
void nameSubsetFaces(PdfObjects &file) {
    static const QRegularExpression descriptor(
        QStringLiteral(R"(/FontDescriptor\s+(\d+)\s+0\s+R)"));
    static const QRegularExpression descendant(
        QStringLiteral(R"(/DescendantFonts\s*\[\s*(\d+)\s+0\s+R)"));
    // From a CID font's object number to the name in its descriptor. It is filled completely
    // before the Type0 fonts are looked at, because they may come before their descendants in the
    // file.
    std::map<int, QByteArray> cidFontNames;
    for (const auto &[number, body] : file.objects()) {
        if (body.contains("stream") || !body.contains("/Subtype /CIDFontType2"))
            continue;
        const auto match = descriptor.match(QString::fromLatin1(body));
        if (match.hasMatch())
            cidFontNames[number] = nameAfter(file.object(match.captured(1).toInt()), "FontName");
    }
    // New bodies wait here until both loops are done. For example, a Type0 font 7 with descendant
    // 8, whose descriptor 9 says "QSBAAA+Name", leads to new bodies for 7 and 8; 9 stays as it is.
    std::map<int, QByteArray> renamed;
    for (const auto &[number, name] : cidFontNames) {
        if (!name.isEmpty())
            renamed[number] = withBaseFont(file.object(number), name);
    }
    for (const auto &[number, body] : file.objects()) {
        if (body.contains("stream") || !body.contains("/Subtype /Type0"))
            continue;
        const auto match = descendant.match(QString::fromLatin1(body));
        const auto name =
            match.hasMatch() ? cidFontNames.find(match.captured(1).toInt()) : cidFontNames.end();
        if (name != cidFontNames.end() && !name->second.isEmpty())
            renamed[number] = withBaseFont(body, name->second);
    }
    for (const auto &[number, body] : renamed)
        file.replace(number, body);
}

} // namespace

std::optional<QByteArray> asPdfA2b(const QByteArray &pdf, const DocumentProperties &properties,
                                   const QDateTime &created) {
    auto file = PdfObjects::read(pdf);
    const auto profile = colourProfile();
    // Both are checked before anything is edited, so a failure yields nothing rather than a
    // half-converted file.
    if (!file || !profile)
        return std::nullopt;
    QByteArray catalogue = file->object(file->catalogue());
    // The last ">>" closes the catalogue's own dictionary, since nested ones close before it; the
    // new entries go in just ahead of it. A catalogue that already has either key is refused,
    // because a dictionary may not hold a key twice.
    const qsizetype end = catalogue.lastIndexOf(">>");
    if (end < 0 || catalogue.contains("/Metadata") || catalogue.contains("/OutputIntents"))
        return std::nullopt;

    const DocumentProperties clean{
        withoutControls(properties.title), withoutControls(properties.author),
        withoutControls(properties.subject), withoutControls(properties.creator)};
    const QDateTime time = created.toUTC();
    // Replaced under its old number, so the trailer's /Info reference still holds.
    file->replace(file->information(), information(clean, time));
    const int metadataObject = file->add(metadata(clean, time));
    // The inner add runs first and supplies the profile's number. If the highest object was 40,
    // the metadata becomes 41, the profile 42 and the intent 43.
    const int intentObject = file->add(outputIntent(file->add(*profile)));
    catalogue.insert(end, "/Metadata " + QByteArray::number(metadataObject) +
                              " 0 R\n/OutputIntents [" + QByteArray::number(intentObject) +
                              " 0 R]\n");
    file->replace(file->catalogue(), catalogue);
    nameMaskGroupSpaces(*file);
    nameSubsetFaces(*file);
    // The identifier is a hash of the input bytes, so the same input gets the same one, whatever
    // the properties say.
    return file->write(QCryptographicHash::hash(pdf, QCryptographicHash::Md5));
}

} // namespace quarnel::page
