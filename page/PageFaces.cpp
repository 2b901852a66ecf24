#include "page/PageFaces.h"

#include "page/FaceNaming.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>

#include <algorithm>

// Outside any namespace, as Q_INIT_RESOURCE requires: the faces live in a
// static library, whose resources are registered only when asked for.
static void initialisePageFaceResources() {
    Q_INIT_RESOURCE(page_faces);
}

namespace quarnel::page {
namespace {

// WHITE SQUARE, which every page face has (Cousine has no U+FFFD).
constexpr QChar replacementMark(0x25A1);

bool registerFace(const QString &resource, const char *family) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto renamed = withFamilyName(file.readAll(), QString::fromLatin1(family));
    if (!renamed)
        return false;
    const int id = QFontDatabase::addApplicationFontFromData(*renamed);
    return id >= 0 &&
           QFontDatabase::applicationFontFamilies(id).contains(QString::fromLatin1(family));
}

} // namespace

bool registerPageFaces() {
    initialisePageFaceResources();
    const QString folder = QStringLiteral(":/quarnel/faces/");
    // Every face is tried, so that all are there whenever the result is true.
    const bool sans = registerFace(folder + QStringLiteral("Arimo-Regular.ttf"), pageSansFamily);
    const bool bold = registerFace(folder + QStringLiteral("Arimo-Bold.ttf"), pageSansFamily);
    const bool mono = registerFace(folder + QStringLiteral("Cousine-Regular.ttf"), pageMonoFamily);
    return sans && bold && mono;
}

QFont inPageFace(QFont font, const char *family) {
    font.setFamilies({QString::fromLatin1(family)});
    font.setStyleStrategy(QFont::NoFontMerging);
    // A letter spacing, even one that changes nothing (100 %), makes Qt
    // leave out the optional ligatures ("fi" as one glyph), whose text a
    // reader of the PDF would find as a ligature character.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    // Unhinted: the glyphs' own widths, not ones fitted to the pixels by the
    // hinting that each machine's fontconfig settings choose.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

PageText drawableText(std::string_view utf8, const QFont &font) {
    const QRawFont face = QRawFont::fromFont(font);
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    QString drawn;
    std::vector<std::string> missing;
    for (const char32_t c : text.toUcs4()) {
        const auto category = QChar::category(c);
        const bool notDrawn = category == QChar::Other_Control || category == QChar::Other_Format;
        if (notDrawn || face.supportsCharacter(uint(c))) {
            drawn += QString::fromUcs4(&c, 1);
            continue;
        }
        drawn += replacementMark;
        const std::string code =
            "U+" + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0').toStdString();
        if (std::find(missing.begin(), missing.end(), code) == missing.end())
            missing.push_back(code);
    }
    return {drawn.toStdString(), missing};
}

} // namespace quarnel::page
