#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class CBoFormKontext;

class QWidget;

// The modal pickers behind the "..." buttons of forms. Both write the chosen path into the text
// the caller passes and answer whether a choice was made; a cancelled picker leaves it as it was.

// Chooses a folder; the title is the string-table text of titleId. The picker starts at `path`
// when it is a folder, else at the folder last chosen for the kind of output `druh`, else at
// the open data set's folder (never the working folder); the chosen folder is kept as the
// kind's last one and returned with a closing "/" when appendSeparator holds.
bool BrowseForAdresar(QWidget* owner, int titleId, QString& path, bool appendSeparator,
                      const QString& druh, const CBoFormKontext& kontext);

// Chooses a file to open. The filter is the list of pairs "description", "pattern", each ended
// by a zero character, the list by a second zero (none: every file); initialDir none opens the
// current directory. With mustExist only an existing file can be confirmed and initialName is
// not used; otherwise initialName fills the file-name field and a new file in an existing folder
// can be confirmed. The pickers report no failures of their own, so quiet has nothing to
// silence.
bool BrowseForSoubor(QWidget* owner, QString& path, const std::optional<QString>& title,
                     const std::optional<QString>& filter, const std::optional<QString>& initialDir,
                     bool quiet, bool mustExist, const std::optional<QString>& initialName);

// How the pickers are set up, apart from showing them.

// The folder a folder picker starts at: a closing separator is dropped unless the path is a
// root; an empty path gives the current directory.
QString GetStartAdresar(const QString& path);
// The chosen folder as returned: with a closing "/" when asked for and not there already.
QString GetVybranyAdresar(const QString& chosen, bool appendSeparator);
// The zero-separated filter list as name filters of the file picker: "Description (*.a *.b)".
// A description that ends with its own patterns in parentheses is not given them twice.
QStringList GetNameFilters(const QString& filter);

struct CAoSouborVyber
{
    QString caption;
    QString directory;
    QStringList nameFilters;
    QString fileName;
    bool fileMustExist = false;
};
// The set-up of a file picker from BrowseForSoubor's arguments.
CAoSouborVyber GetSouborVyber(const std::optional<QString>& title,
                              const std::optional<QString>& filter,
                              const std::optional<QString>& initialDir, bool mustExist,
                              const std::optional<QString>& initialName);
