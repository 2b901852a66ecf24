#include "informe/RecoveryCopy.h"

#include "informe/CaseDocument.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace quarnel::informe {
namespace {

const QString caseName = QStringLiteral("recuperacion.quarnel");
const QString originName = QStringLiteral("recuperacion.origen");

} // namespace

RecoveryCopy::RecoveryCopy(QString folder)
    : folder_(folder.isEmpty()
                  ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                  : std::move(folder)) {}

QString RecoveryCopy::casePath() const {
    return QDir(folder_).filePath(caseName);
}

std::optional<RecoveryCopy::Found> RecoveryCopy::left() const {
    if (!QFile::exists(casePath())) {
        return std::nullopt;
    }
    auto read = readCaseFromFile(casePath());
    if (!std::holds_alternative<casefile::Case>(read)) {
        return std::nullopt;
    }
    Found found{std::get<casefile::Case>(std::move(read)), {}};
    QFile origin(QDir(folder_).filePath(originName));
    if (origin.open(QIODevice::ReadOnly)) {
        found.originalPath = QString::fromUtf8(origin.read(4096)).trimmed();
    }
    return found;
}

void RecoveryCopy::write(const casefile::Case &theCase, const QString &originalPath) const {
    QDir().mkpath(folder_);
    // The file's name first, the case last: the case is what makes a copy
    // found, so a run killed between the two writes never leaves a copy
    // without the name of the file it belongs to.
    QSaveFile origin(QDir(folder_).filePath(originName));
    if (origin.open(QIODevice::WriteOnly)) {
        origin.write(originalPath.toUtf8());
        origin.commit();
    }
    // A copy that cannot be written is no reason to stop the work.
    writeCaseToFile(theCase, casePath());
}

void RecoveryCopy::remove() const {
    QFile::remove(casePath());
    QFile::remove(QDir(folder_).filePath(originName));
}

} // namespace quarnel::informe
