// Writes fonts that claim the report's own family names: copies of other
// faces (of other widths) renamed "Quarnel Page Sans" and "Quarnel Page
// Mono", for the test that installs them beside the system's fonts and finds
// the page unchanged. Usage: quarnel_shadow_faces FOLDER SANS.ttf MONO.ttf
#include "page/FaceNaming.h"
#include "page/PageFaces.h"

#include <QFile>
#include <QString>

#include <iostream>

namespace {

bool writeRenamed(const QString &from, const QString &to, const char *family) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const auto renamed = quarnel::page::withFamilyName(in.readAll(), QString::fromLatin1(family));
    QFile out(to);
    return renamed && out.open(QIODevice::WriteOnly) && out.write(*renamed) == renamed->size();
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::cerr << "usage: quarnel_shadow_faces FOLDER SANS.ttf MONO.ttf\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool written =
        writeRenamed(QString::fromLocal8Bit(argv[2]), folder + QStringLiteral("/shadow-sans.ttf"),
                     quarnel::page::pageSansFamily) &&
        writeRenamed(QString::fromLocal8Bit(argv[3]), folder + QStringLiteral("/shadow-mono.ttf"),
                     quarnel::page::pageMonoFamily);
    return written ? 0 : 1;
}
