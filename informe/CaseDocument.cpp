/*
 * Reads and writes case files and turns what goes wrong into a Spanish sentence that names the
 * file. Reading goes through readCaseAndBytes, which limits the size, parses the bytes and hands
 * back both; readCaseFromFile keeps only the case. Problems are returned as the other alternative
 * of the variant.
 */
#include "informe/CaseDocument.h"

#include "case/CaseFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace quarnel::informe {
namespace {

QString shownName(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString problemText(const QString &path, const casefile::CaseFileProblem &problem) {
    using Kind = casefile::CaseFileProblem::Kind;
    const QString name = shownName(path);
    switch (problem.kind) {
    case Kind::damaged:
        return QStringLiteral("«%1» está dañado en la línea %2, columna %3.")
            .arg(name)
            .arg(problem.line)
            .arg(problem.column);
    case Kind::notACaseFile:
        return QStringLiteral("«%1» no es un archivo de caso de Quarnel.").arg(name);
    case Kind::newerFormat:
        return QStringLiteral("«%1» es un archivo de caso de la versión %2, escrito por un Quarnel "
                              "más reciente; este lee hasta la versión %3.")
            .arg(name)
            .arg(problem.version)
            .arg(casefile::caseFileFormatVersion);
    case Kind::missingKey:
        return QStringLiteral("A «%1» le falta la clave \"%2\".")
            .arg(name, QString::fromStdString(problem.key));
    case Kind::unknownKey:
        return QStringLiteral("«%1» tiene la clave \"%2\", que esta versión no conoce.")
            .arg(name, QString::fromStdString(problem.key));
    // Leaves the switch for the return after it, which also gives the function a result on every
    // path; with no default, a compiler can warn of a kind that is not handled.
    case Kind::wrongType:
        break;
    }
    return QStringLiteral("En «%1» la clave \"%2\" tiene un valor de otra clase.")
        .arg(name, QString::fromStdString(problem.key));
}

} // namespace

std::variant<CaseAndBytes, FileProblem> readCaseAndBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileProblem{
            QStringLiteral("No se puede leer «%1»: %2").arg(shownName(path), file.errorString())};
    }
    // Refuses a large file by its reported size, before any of it is read into memory.
    if (file.size() > qint64(casefile::largestCaseFile)) {
        return FileProblem{
            QStringLiteral("«%1» es mayor de lo que puede ser un archivo de caso (1 MiB).")
                .arg(shownName(path))};
    }
    // The size may have changed since it was asked, so one byte beyond the limit is requested:
    // with a limit of N, a file grown to N + 5 gives N + 1 bytes and is refused below, while one
    // of exactly N passes.
    const QByteArray bytes = file.read(qint64(casefile::largestCaseFile) + 1);
    if (bytes.size() > qsizetype(casefile::largestCaseFile)) {
        return FileProblem{
            QStringLiteral("«%1» es mayor de lo que puede ser un archivo de caso (1 MiB).")
                .arg(shownName(path))};
    }
    std::string text(bytes.constData(), std::size_t(bytes.size()));
    auto read = casefile::readCaseFile(text);
    if (const auto *problem = std::get_if<casefile::CaseFileProblem>(&read)) {
        return FileProblem{problemText(path, *problem)};
    }
    // The text is moved out only now, after the reader has parsed it, so the bytes returned are
    // those the case came from.
    return CaseAndBytes{std::get<casefile::Case>(std::move(read)), std::move(text)};
}

std::variant<casefile::Case, FileProblem> readCaseFromFile(const QString &path) {
    auto read = readCaseAndBytes(path);
    if (auto *problem = std::get_if<FileProblem>(&read)) {
        return std::move(*problem);
    }
    return std::get<CaseAndBytes>(std::move(read)).theCase;
}

std::variant<std::monostate, FileProblem> writeCaseToFile(const casefile::Case &theCase,
                                                          const QString &path) {
    const std::string text = casefile::caseFileText(theCase, workbenchProgramName);
    QSaveFile file(path);
    // The order matters: each step runs only if the one before succeeded, and a short write counts
    // as a failure. Without commit() the old file stays as it was, since QSaveFile drops its
    // temporary file when destroyed.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        return FileProblem{QStringLiteral("No se puede guardar «%1»: %2")
                               .arg(shownName(path), file.errorString())};
    }
    return std::monostate{};
}

} // namespace quarnel::informe
