#pragma once

#include <QString>

class QWidget;

namespace quarnel::informe {

// The platform's dialogs to choose a file to open or a name to save under.
// Qt's file dialog where this Qt has one; on Windows the system's own common
// dialogs (the Qt built for Windows here leaves its file dialog out).
// `filter` is "Description (*.ext)"; nothing chosen gives an empty text.
QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &start,
                         const QString &description, const QString &extension);
QString chooseFileToSave(QWidget *parent, const QString &title, const QString &start,
                         const QString &description, const QString &extension);

} // namespace quarnel::informe
