#pragma once

#include "common/UserPrompt.h"

#include <QString>
#include <QStringList>

// Result codes of CreateShortcut, as the shell gave them: 0 success, negative failure.
inline constexpr qint32 kShortcutOk = 0;
inline constexpr qint32 kShortcutFailed = static_cast<qint32>(0x80004005u);

// Writes a desktop launcher (a freedesktop ".desktop" file; a ".lnk" name takes that extension)
// that starts `target` with `arguments`, each passed as one argument whatever it contains.
// A failed step is told through `box` (without one, in a message box) and the work goes on;
// the result is that of saving the file.
qint32 CreateShortcut(const QString& target, const QString& linkFile, const QString& description,
                      const QStringList& arguments, const ShowMessage& box = {});

// The user's desktop folder; false (and `path` unchanged) when there is none.
bool GetDesktopPath(QString& path);
