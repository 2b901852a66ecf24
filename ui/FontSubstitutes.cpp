#include "FontSubstitutes.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace quarnel {
namespace {

// Registers the given font files that exist; true when at least one loaded.
bool registerFaces(const QStringList &files) {
    bool any = false;
    for (const QString &file : files) {
        if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) != -1)
            any = true;
    }
    return any;
}

} // namespace

void installFontSubstitutes() {
    const QString wineFonts = QStringLiteral("/usr/share/wine/fonts/");
    const QStringList sansFallbacks{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("DejaVu Sans")};

    QFont::insertSubstitutions(QStringLiteral("Arial"), sansFallbacks);

    // Only the regular Tahoma face: the window shows no bold Tahoma text, and
    // each registered file costs a full scan of its character map at start-up.
    const bool tahoma = registerFaces({wineFonts + QStringLiteral("tahoma.ttf")});
    if (!tahoma)
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), sansFallbacks);

    // A bitmap face, regular only, in 13, 16 and 20 pixels. Bitmap glyphs cannot
    // be emboldened: bold text (which asks for an outline face) and a missing
    // face both take the substitutes.
    registerFaces({wineFonts + QStringLiteral("ms_sans_serif.ttf")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansFallbacks);
}

} // namespace quarnel
