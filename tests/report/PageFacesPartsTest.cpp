// The report's faces and the PDF/A rewriting on their own: a renamed face
// keeps its glyphs and widths and its checksums are right (the sfnt rules,
// computed here anew); a text keeps what the faces draw and marks the rest;
// the rewritten file's cross-reference table points at its objects.
#include "page/FaceNaming.h"
#include "page/PageFaces.h"
#include "page/PageStyle.h"
#include "page/PdfArchive.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace quarnel::page;

// Holds the one QGuiApplication that the fonts, raw faces and painter in these tests need, from
// before the first test until after the last.
class QtApplication : public testing::Environment {
public:
    // The order matters: the platform variable is read when the application is constructed, and
    // the faces are registered once the application exists. A failed registration is a fatal
    // failure here, so no test runs without the faces.
    void SetUp() override {
        // The platform the test is given (on Windows the windows platform
        // with the FreeType engine, as quarnel-report uses), else offscreen.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps references to argc and argv, so they are static to outlive this
        // function.
        static int argc = 1;
        static char name[] = "quarnel_report_unit_tests";
        static char *argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
        ASSERT_TRUE(registerPageFaces());
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};

// Registered while globals are initialised, before the tests are run. GoogleTest owns and deletes
// the environment; the variable exists only to have the call made.
[[maybe_unused]] const auto *const application =
    testing::AddGlobalTestEnvironment(new QtApplication);

// A file that cannot be opened gives no bytes, which callers have to check for.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Four bytes must remain from this position, as nothing is checked here; the position need not be
// aligned.
std::uint32_t u32(const QByteArray &bytes, qsizetype at) {
    return qFromBigEndian<std::uint32_t>(bytes.constData() + at);
}

// The sum of the big-endian 32-bit words, the last one padded with zeros.
std::uint32_t wordSum(QByteArray bytes) {
    // The padding goes into the by-value copy only. The sum wraps modulo 2^32, as sfnt checksums
    // do: the bytes 00 00 00 01 02 are read as 00000001 and 02000000 and give 02000001.
    while (bytes.size() % 4 != 0)
        bytes.append('\0');
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 4)
        sum += u32(bytes, at);
    return sum;
}

const char *const faceFiles[] = {":/quarnel/faces/Arimo-Regular.ttf",
                                 ":/quarnel/faces/Arimo-Bold.ttf",
                                 ":/quarnel/faces/Cousine-Regular.ttf"};

TEST(FaceNamingTest, RenamedFaceKeepsGlyphsAndWidthsUnderTheNewName) {
    const QString sample = QStringLiteral("Velocidad mínima: 48,53 km/h · μ 0.65 ½ √ ▲ □");
    for (const char *path : faceFiles) {
        const QByteArray original = fileBytes(QString::fromLatin1(path));
        ASSERT_FALSE(original.isEmpty()) << path;
        const auto renamed = withFamilyName(original, QStringLiteral("Quarnel Test Face"));
        ASSERT_TRUE(renamed) << path;
        const QRawFont before(original, 12);
        const QRawFont after(*renamed, 12);
        ASSERT_TRUE(after.isValid()) << path;
        EXPECT_EQ(after.familyName(), QStringLiteral("Quarnel Test Face"));
        EXPECT_EQ(after.styleName(), before.styleName());
        EXPECT_EQ(after.weight(), before.weight());
        // The glyph indexes found in the original are used for both width queries, so the widths
        // compared belong to the same glyphs.
        const QList<quint32> glyphs = before.glyphIndexesForString(sample);
        EXPECT_EQ(after.glyphIndexesForString(sample), glyphs);
        EXPECT_EQ(after.advancesForGlyphIndexes(glyphs), before.advancesForGlyphIndexes(glyphs));
    }
}

TEST(FaceNamingTest, ChecksumsFollowTheSfntRules) {
    for (const char *path : faceFiles) {
        const auto face = withFamilyName(fileBytes(QString::fromLatin1(path)),
                                         QStringLiteral("Quarnel Test Face"));
        ASSERT_TRUE(face) << path;
        // The whole file sums to the magic number once head's adjustment is in.
        EXPECT_EQ(wordSum(*face), 0xB1B0AFBAu) << path;
        const int tables = qFromBigEndian<std::uint16_t>(face->constData() + 4);
        for (int i = 0; i < tables; ++i) {
            // The directory follows a 12-byte header, 16 bytes a table: tag, checksum, offset and
            // length, four bytes each. Table 2 has its record at 44, hence its checksum at 48, its
            // offset at 52 and its length at 56.
            const qsizetype record = 12 + qsizetype(i) * 16;
            const QByteArray tag = face->mid(record, 4);
            QByteArray data = face->mid(u32(*face, record + 8), u32(*face, record + 12));
            // The checksum of head is defined with its adjustment field, bytes 8 to 11, taken as
            // zero. Only the copy in data is changed.
            if (tag == "head")
                qToBigEndian<std::uint32_t>(0, data.data() + 8);
            EXPECT_EQ(u32(*face, record + 4), wordSum(data)) << path << ' ' << tag.constData();
            // A digital signature made over the original bytes would no longer match the renamed
            // face.
            EXPECT_NE(tag, "DSIG");
        }
    }
}

TEST(FaceNamingTest, RefusesWhatIsNoFace) {
    // In turn: nothing, plain text, a header announcing 32 tables with no directory after it, and
    // a real face cut at 400 bytes, too short for its tables. The length 6 is given because the
    // zero bytes would otherwise end the string at once.
    for (const QByteArray &bytes :
         {QByteArray(), QByteArray("hello"), QByteArray("\x00\x01\x00\x00\x00\x20", 6),
          fileBytes(QString::fromLatin1(faceFiles[0])).left(400)})
        EXPECT_FALSE(withFamilyName(bytes, QStringLiteral("X")));
}

struct TextCase {
    const char *name;
    const char *given;
    const char *drawn;
    // Each character once, in the order of first appearance: the Chinese row has three squares but
    // two entries, and the Arabic one lists U+0644 before U+0627.
    std::vector<std::string> missing;
};

void PrintTo(const TextCase &row, std::ostream *out) {
    *out << row.name;
}

// One square stands for one code point, not for one UTF-16 unit: the emoji takes two units and
// still gives a single square.
const TextCase textCases[] = {
    {"SpanishAndGreek",
     "Conclusión: μ ≈ 0,62; Ñandú «ñ» ¿€?",
     "Conclusión: μ ≈ 0,62; Ñandú «ñ» ¿€?",
     {}},
    {"Chinese", "结论 x 结", "□□ x □", {"U+7ED3", "U+8BBA"}},
    {"Arabic", "خلاصة", "□□□□□", {"U+062E", "U+0644", "U+0627", "U+0635", "U+0629"}},
    {"BeyondTheBasicPlane", "a😀b", "a□b", {"U+1F600"}},
    // Not drawn at all: kept as they are.
    {"FormatCharacters", "\u202Da b\u202C\u200B", "\u202Da b\u202C\u200B", {}},
};

class DrawableTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DrawableTextTest, FacesDrawWhatTheyHaveAndMarkTheRest) {
    const TextCase &row = GetParam();
    // One expectation serves the three fonts, so they must agree on which of these characters they
    // can draw.
    for (const QFont &font : {sans(10), sans(10, true), mono(8.5)}) {
        const PageText text = drawableText(row.given, font);
        EXPECT_EQ(text.utf8, row.drawn) << font.family().toStdString();
        EXPECT_EQ(text.missing, row.missing) << font.family().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DrawableTextTest, testing::ValuesIn(textCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PdfArchiveTest, CrossReferencesPointAtTheObjects) {
    // The inner block destroys the painter and then the writer, which completes the PDF; the
    // buffer must not be read before that.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&written);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        QPainter painter(&writer);
        painter.setFont(sans(12));
        // An alpha of 100 out of 255 puts transparency into the file that is rewritten.
        painter.setBrush(QColor(0, 45, 150, 100));
        painter.drawEllipse(100, 100, 800, 800);
        painter.drawText(200, 1200, QStringLiteral("Página 1 de 1 · μ"));
    }
    const auto pdf = asPdfA2b(written.data(),
                              {QStringLiteral("Título «a»"), QStringLiteral("Autor"),
                               QStringLiteral("Caso & <1>"), QStringLiteral("t")},
                              QDateTime(QDate(2026, 12, 31), QTime(20, 5, 9), Qt::UTC));
    ASSERT_TRUE(pdf);
    // The last startxref is the one that counts. The 10 skips the word and its line end, leaving
    // the offset of the table.
    const qsizetype startMark = pdf->lastIndexOf("startxref\n");
    const qsizetype xref = pdf->mid(startMark + 10).split('\n').value(0).toLongLong();
    ASSERT_TRUE(pdf->mid(xref).startsWith("xref\n0 "));
    const QList<QByteArray> head = pdf->mid(xref).split('\n');
    // The second line reads "0 N", where N counts object 0 too.
    const int count = head.value(1).split(' ').value(1).toInt();
    // Keeps the loop below from passing with hardly an object to check.
    ASSERT_GT(count, 10);
    // The 2 stands for the line ends that split removed: with "xref" and "0 25" the entries begin
    // 4 + 4 + 2 = 10 bytes after the table's start.
    const qsizetype entries = xref + head[0].size() + head[1].size() + 2;
    // Starts at 1 because entry 0 heads the list of free objects and points at none.
    for (int number = 1; number < count; ++number) {
        // An entry is exactly 20 bytes: ten digits of offset, a blank, five of generation, a
        // blank, then at position 17 the letter n and a two-byte line end. One byte more or less
        // would shift all the later entries.
        const QByteArray entry = pdf->mid(entries + qsizetype(number) * 20, 20);
        ASSERT_EQ(entry.mid(17, 3), "n \n") << number;
        const qsizetype offset = entry.left(10).toLongLong();
        EXPECT_TRUE(pdf->mid(offset).startsWith(QByteArray::number(number) + " 0 obj\n"))
            << number << " at " << offset;
    }
    // The properties, escaped for XML in the metadata and in UTF-16 in the
    // document information, with the one time in both.
    EXPECT_TRUE(pdf->contains("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">"
                              "Caso &amp; &lt;1&gt;</rdf:li></rdf:Alt></dc:description>"));
    EXPECT_TRUE(pdf->contains("<xmp:CreateDate>2026-12-31T20:05:09Z</xmp:CreateDate>"));
    EXPECT_TRUE(pdf->contains("/CreationDate (D:20261231200509Z)"));
    EXPECT_TRUE(pdf->contains("/Author <feff004100750074006f0072>"));
}

TEST(PdfArchiveTest, RefusesWhatIsNotAPdfAsQtWritesIt) {
    // The second sample has a startxref, but its offset 9 is just past the 9-byte first line,
    // where the word startxref itself stands instead of a table.
    for (const QByteArray &bytes :
         {QByteArray(), QByteArray("%PDF-1.6\nstartxref\n9\n%%EOF\n"), QByteArray("xref")})
        EXPECT_FALSE(asPdfA2b(bytes, {}, QDateTime::currentDateTimeUtc()));
}

} // namespace
