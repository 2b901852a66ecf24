/*
 * Rewrites an sfnt font in memory so that it carries another family name. withFamilyName reads the
 * table directory, passes the name table through nameRecords and nameTable and copies the other
 * tables apart from DSIG. It then lays out a new directory and body, because the changed sizes
 * move the tables. The checksum over the whole file comes last, as it needs every other byte in
 * place. A table or string that would reach past its input ends the work with nullopt.
 */
#include "page/FaceNaming.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace quarnel::page {
namespace {

struct Table {
    QByteArray tag;
    QByteArray data;
};

struct NameRecord {
    std::uint16_t platform, encoding, language, name;
    QByteArray text;
};

// Neither this nor u32 checks bounds: the callers make sure of the size first.
std::uint16_t u16(const QByteArray &bytes, qsizetype at) {
    return qFromBigEndian<std::uint16_t>(bytes.constData() + at);
}
std::uint32_t u32(const QByteArray &bytes, qsizetype at) {
    return qFromBigEndian<std::uint32_t>(bytes.constData() + at);
}
void put16(QByteArray &bytes, std::uint16_t value) {
    const std::array<char, 2> be{char(value >> 8), char(value & 0xFF)};
    bytes.append(be.data(), 2);
}
void put32(QByteArray &bytes, std::uint32_t value) {
    put16(bytes, std::uint16_t(value >> 16));
    put16(bytes, std::uint16_t(value & 0xFFFF));
}

// Adds big-endian 32-bit words, wrapping modulo 2^32. A copy is filled with zeros to a multiple of
// four, so 5 bytes are summed as 8.
std::uint32_t checksum(const QByteArray &data) {
    QByteArray padded = data;
    padded.append((4 - data.size() % 4) % 4, '\0');
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at < padded.size(); at += 4)
        sum += u32(padded, at);
    return sum;
}

// The style is only read; records of the other five ids are dropped, and three of those ids are
// written anew.
constexpr std::uint16_t familyId = 1, styleId = 2, fullId = 4, postScriptId = 6,
                        typographicFamilyId = 16, typographicStyleId = 17;

std::optional<std::vector<NameRecord>> nameRecords(const QByteArray &table) {
    if (table.size() < 6)
        return std::nullopt;
    const std::uint16_t count = u16(table, 2);
    const std::uint16_t strings = u16(table, 4);
    if (table.size() < 6 + qsizetype(count) * 12)
        return std::nullopt;
    std::vector<NameRecord> records;
    for (std::uint16_t i = 0; i < count; ++i) {
        const qsizetype at = 6 + qsizetype(i) * 12;
        const qsizetype length = u16(table, at + 8);
        // A record's offset counts from the string area, whose start the table's header gives.
        const qsizetype offset = strings + u16(table, at + 10);
        if (offset + length > table.size())
            return std::nullopt;
        records.push_back({u16(table, at), u16(table, at + 2), u16(table, at + 4),
                           u16(table, at + 6), table.mid(offset, length)});
    }
    return records;
}

QByteArray utf16(const QString &text) {
    QByteArray bytes;
    for (const QChar c : text)
        put16(bytes, c.unicode());
    return bytes;
}

// The face's style name as its Windows English record gives it.
QString styleName(const std::vector<NameRecord> &records) {
    for (const NameRecord &r : records) {
        if (r.platform == 3 && r.language == 0x409 && r.name == styleId) {
            QString style;
            for (qsizetype at = 0; at + 1 < r.text.size(); at += 2)
                style += QChar(u16(r.text, at));
            return style;
        }
    }
    return QStringLiteral("Regular");
}

QByteArray nameTable(std::vector<NameRecord> records, const QString &family) {
    const QString style = styleName(records);
    // The typographic names get no replacement: software that prefers them to the family name
    // would otherwise still show the old family.
    std::erase_if(records, [](const NameRecord &r) {
        return r.name == familyId || r.name == fullId || r.name == postScriptId ||
               r.name == typographicFamilyId || r.name == typographicStyleId;
    });
    // "Quarnel Page Sans" with the style "Bold" gives "Quarnel Page Sans Bold" and
    // "QuarnelPageSans-Bold"; a PostScript name may hold no spaces.
    const QString full = family + u' ' + style;
    const QString postScript = QString(family).remove(u' ') + u'-' + QString(style).remove(u' ');
    for (const auto &[id, text] : {std::pair{familyId, family}, std::pair{fullId, full},
                                   std::pair{postScriptId, postScript}}) {
        records.push_back({3, 1, 0x409, id, utf16(text)});
        records.push_back({1, 0, 0, id, text.toLatin1()});
    }
    // The name table's format asks for its records in the order of these four fields.
    std::sort(records.begin(), records.end(), [](const NameRecord &a, const NameRecord &b) {
        return std::tie(a.platform, a.encoding, a.language, a.name) <
               std::tie(b.platform, b.encoding, b.language, b.name);
    });
    QByteArray table;
    put16(table, 0);
    put16(table, std::uint16_t(records.size()));
    put16(table, std::uint16_t(6 + records.size() * 12));
    QByteArray strings;
    for (const NameRecord &r : records) {
        // The size of `strings` is taken before this record's text is appended, so it is the
        // text's offset.
        for (const std::uint16_t value :
             {r.platform, r.encoding, r.language, r.name, std::uint16_t(r.text.size()),
              std::uint16_t(strings.size())})
            put16(table, value);
        strings += r.text;
    }
    return table + strings;
}

} // namespace

std::optional<QByteArray> withFamilyName(const QByteArray &face, const QString &family) {
    if (face.size() < 12 || (u32(face, 0) != 0x00010000 && !face.startsWith("true")))
        return std::nullopt;
    const std::uint16_t count = u16(face, 4);
    if (face.size() < 12 + qsizetype(count) * 16)
        return std::nullopt;
    std::vector<Table> tables;
    bool named = false;
    for (std::uint16_t i = 0; i < count; ++i) {
        const qsizetype at = 12 + qsizetype(i) * 16;
        const QByteArray tag = face.mid(at, 4);
        const qsizetype offset = u32(face, at + 8);
        const qsizetype length = u32(face, at + 12);
        if (offset + length > face.size())
            return std::nullopt;
        if (tag == "DSIG")
            continue;
        QByteArray data = face.mid(offset, length);
        if (tag == "name") {
            const auto records = nameRecords(data);
            if (!records)
                return std::nullopt;
            data = nameTable(*records, family);
            named = true;
        }
        // The field must be zero while the table's own checksum and the whole file's are taken.
        if (tag == "head" && data.size() >= 12)
            qToBigEndian<std::uint32_t>(0, data.data() + 8); // checkSumAdjustment, set below
        tables.push_back({tag, data});
    }
    if (!named)
        return std::nullopt;
    // The directory must be in the order of the tags, as readers may search it by halves.
    std::sort(tables.begin(), tables.end(),
              [](const Table &a, const Table &b) { return a.tag < b.tag; });

    const auto n = std::uint16_t(tables.size());
    std::uint16_t power = 1, log2 = 0;
    // Finds the largest power of two not above n, for the directory's search fields: 17 tables
    // give power 16 and log2 4, written as 256, 4 and 16.
    while (power * 2 <= n) {
        power *= 2;
        ++log2;
    }
    QByteArray result;
    put32(result, 0x00010000);
    put16(result, n);
    put16(result, std::uint16_t(power * 16));
    put16(result, log2);
    put16(result, std::uint16_t(n * 16 - power * 16));
    // Offsets count from the start of the file, and the body follows the directory: with 10 tables
    // it begins at byte 172.
    qsizetype offset = 12 + qsizetype(n) * 16;
    QByteArray body;
    qsizetype headAt = -1;
    for (const Table &t : tables) {
        result += t.tag;
        put32(result, checksum(t.data));
        put32(result, std::uint32_t(offset + body.size()));
        // The length leaves out the padding: a table of 5 bytes is entered as 5 and followed by
        // three zero bytes.
        put32(result, std::uint32_t(t.data.size()));
        if (t.tag == "head")
            headAt = offset + body.size();
        body += t.data;
        body.append((4 - t.data.size() % 4) % 4, '\0');
    }
    result += body;
    // The padding keeps this field on a four-byte boundary, so storing the difference makes the
    // whole file sum to 0xB1B0AFBA, as the format requires.
    if (headAt >= 0)
        qToBigEndian<std::uint32_t>(0xB1B0AFBA - checksum(result), result.data() + headAt + 8);
    return result;
}

} // namespace quarnel::page
