#pragma once

#include "case/Case.h"

#include <QString>

#include <optional>

namespace quarnel::informe {

// The copy of unsaved changes that the workbench keeps while it runs, so that
// a crash or a power cut loses at most a few seconds of typing. It lies in the
// user's application data folder, with the name of the case file it belongs
// to; a clean end (or a save) removes it.
class RecoveryCopy {
public:
    // The folder: the user's application data folder unless given.
    explicit RecoveryCopy(QString folder = {});

    struct Found {
        casefile::Case theCase;
        QString originalPath; // empty for a case never saved
    };

    // What a previous run left, if it ended without removing its copy.
    std::optional<Found> left() const;
    void write(const casefile::Case &theCase, const QString &originalPath) const;
    void remove() const;

    QString casePath() const;

private:
    QString folder_;
};

} // namespace quarnel::informe
