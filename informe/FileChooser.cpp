/*
 * Asks the user for a file to open or to save and returns its path, empty when none was chosen.
 * Both public functions go through chooseFile and differ only in its save flag; the build decides
 * whether that uses Qt's dialog, the Windows common dialog or none at all.
 */
#include "informe/FileChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#if QT_CONFIG(filedialog)
#include <QFileDialog>
#elif defined(Q_OS_WIN)
#include <windows.h>

#include <commdlg.h>

#include <vector>
#endif

namespace quarnel::informe {
namespace {

#if QT_CONFIG(filedialog)

QString qtFilter(const QString &description, const QString &extension) {
    return QStringLiteral("%1 (*.%2);;Todos los archivos (*)").arg(description, extension);
}

#elif defined(Q_OS_WIN)

// The common dialog's filter: pairs of NUL-ended texts, ended by a second NUL.
std::wstring windowsFilter(const QString &description, const QString &extension) {
    const QString pattern = QStringLiteral("*.") + extension;
    // For the description "Caso" and the extension "quarnel" the first pair is "Caso (*.quarnel)"
    // and "*.quarnel"; the second lets every file be shown.
    std::wstring filter = (description + QStringLiteral(" (") + pattern + u')').toStdWString();
    filter.push_back(L'\0');
    filter += pattern.toStdWString();
    filter.push_back(L'\0');
    filter += L"Todos los archivos (*.*)";
    filter.push_back(L'\0');
    filter += L"*.*";
    // Ends the last pair; the second NUL that closes the list is the one c_str() puts after the
    // string's end.
    filter.push_back(L'\0');
    return filter;
}

QString commonDialog(QWidget *parent, const QString &title, const QString &start,
                     const QString &description, const QString &extension, bool save) {
    constexpr DWORD longestPath = 32768;
    // A folder to start in, and the name offered when `start` names a file.
    const QFileInfo startInfo(start);
    // A start of "C:/casos/a.quarnel" that is no folder opens "C:\casos" and offers "a.quarnel";
    // an existing folder, or an empty start, offers no name.
    const bool startsInFolder = start.isEmpty() || startInfo.isDir();
    const std::wstring folder =
        QDir::toNativeSeparators(startsInFolder ? start : startInfo.absolutePath()).toStdWString();
    // The dialog reads the offered name from this buffer and writes the chosen path into it, so it
    // has room for a long path and not just for the name.
    std::vector<wchar_t> name(longestPath, L'\0');
    const std::wstring startName =
        startsInFolder ? std::wstring() : startInfo.fileName().toStdWString();
    // copy() adds no NUL: the buffer is filled with zeros and at most longestPath - 1 characters
    // are copied, so the name is always ended.
    startName.copy(name.data(), std::min<std::size_t>(startName.size(), longestPath - 1));
    // The dialog structure holds bare pointers into these strings, so they must be locals that
    // live until the call returns, not temporaries.
    const std::wstring filter = windowsFilter(description, extension);
    const std::wstring caption = title.toStdWString();
    const std::wstring suffix = extension.toStdWString();
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = longestPath;
    dialog.lpstrTitle = caption.c_str();
    // Null leaves the choice of the first folder to Windows.
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrDefExt = suffix.c_str();
    // Saving asks before an existing file is replaced; opening accepts only a file that exists.
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    // Both calls give zero when the user cancels and also when the dialog fails, so the caller
    // gets the same empty path for either.
    const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    return chosen ? QDir::fromNativeSeparators(QString::fromWCharArray(name.data())) : QString();
}

#endif

} // namespace

namespace {

// The file the user picks to open or to save as, by Qt's dialog where the
// build has it, else by Windows' common dialog.
QString chooseFile(QWidget *parent, const QString &title, const QString &start,
                   const QString &description, const QString &extension, bool save) {
#if QT_CONFIG(filedialog)
    const QString filter = qtFilter(description, extension);
    return save ? QFileDialog::getSaveFileName(parent, title, start, filter)
                : QFileDialog::getOpenFileName(parent, title, start, filter);
#elif defined(Q_OS_WIN)
    return commonDialog(parent, title, start, description, extension, save);
#else
    // Without a dialog the answer is an empty path, which callers see as a cancelled choice.
    Q_UNUSED(parent)
    Q_UNUSED(title)
    Q_UNUSED(start)
    Q_UNUSED(description)
    Q_UNUSED(extension)
    Q_UNUSED(save)
    return {};
#endif
}

} // namespace

QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &start,
                         const QString &description, const QString &extension) {
    return chooseFile(parent, title, start, description, extension, false);
}

QString chooseFileToSave(QWidget *parent, const QString &title, const QString &start,
                         const QString &description, const QString &extension) {
    return chooseFile(parent, title, start, description, extension, true);
}

} // namespace quarnel::informe
