#include "desktop/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quarnel {
namespace {

// Where Qt's translations are installed: beside the program on Windows, where
// the program is shipped with its own Qt; Qt's own folder elsewhere.
QString qtTranslationFolder() {
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

bool installQtSpanishTranslation(QCoreApplication *application) {
    auto *translator = new QTranslator(application);
    if (translator->load(QStringLiteral("qtbase_es"), qtTranslationFolder()) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace quarnel
