#include "desktop/FontSubstitutes.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace quarnel {
namespace {

// Registers the font file if it exists; true when it loaded.
bool registerFace(const QString &file) {
    return QFile::exists(file) && QFontDatabase::addApplicationFont(file) != -1;
}

} // namespace

void installFontSubstitutes() {
#ifdef Q_OS_WIN
    // The system's own faces; MS Sans Serif is a bitmap face, and where an
    // outline face is needed (ScaledFaces.h) its outline successor, which
    // has its metrics, then Arial.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")});
#else
    installFontSubstitutesFrom(QStringLiteral("/usr/share/wine/fonts"));
#endif
}

void installFontSubstitutesFrom(const QString &faceFolder) {
    const QDir folder(faceFolder);
    const QStringList sansFallbacks{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("DejaVu Sans")};

    QFont::insertSubstitutions(QStringLiteral("Arial"), sansFallbacks);

    // Only the regular Tahoma face: the window shows no bold Tahoma text, and
    // each registered file costs a full scan of its character map at start-up.
    if (!registerFace(folder.filePath(QStringLiteral("tahoma.ttf"))))
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), sansFallbacks);

    // A bitmap face, regular only, in 13, 16 and 20 pixels. Bitmap glyphs cannot
    // be emboldened: bold text (which asks for an outline face) and a missing
    // face both take the substitutes.
    registerFace(folder.filePath(QStringLiteral("ms_sans_serif.ttf")));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sansFallbacks);
}

} // namespace quarnel
