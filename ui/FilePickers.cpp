/*
 * Sets up and runs the folder and file pickers. The helpers turn paths and zero-separated filter
 * lists into the forms the dialogs take, without showing anything; the two Browse functions show a
 * dialog and write the caller's path only after a choice was made.
 */
#include "ui/FilePickers.h"

#include "platform/StringTable.h"
#include "ui/SlozkaVystupu.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace {

bool EndsWithSeparator(const QString& path)
{
    return path.endsWith(u'/') || path.endsWith(u'\\');
}

// "/" and drive roots such as "C:\" keep their separator.
bool IsRoot(const QString& path)
{
    // Matches a drive letter, colon and one separator only, so "C:\Data\" is no root. Without its
    // separator "C:" would mean the current folder of that drive.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]$"));
    return path == u"/" || drive.match(path).hasMatch();
}

// Gives patterns one comparable form: "*.a; *.b" and "*.a;*.b" both become "*.a *.b".
QString PatternsOf(const QString& pattern)
{
    return pattern.split(u';', Qt::SkipEmptyParts).join(u' ').simplified();
}

// The description without trailing parentheses that merely repeat the patterns (listed there
// with ";" or ",").
QString DescriptionOf(const QString& description, const QString& patterns)
{
    static const QRegularExpression trailing(QStringLiteral("\\s*\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = trailing.match(description);
    // Only parentheses that list exactly the same patterns in the same order are cut: with "*.txt
    // *.csv", "Text (*.txt,*.csv)" becomes "Text", while "Text (old)" stays whole.
    if (match.hasMatch() && PatternsOf(match.captured(1).replace(u',', u';')) == patterns)
        return description.left(match.capturedStart()).trimmed();
    return description.trimmed();
}

} // namespace

QString GetStartAdresar(const QString& path)
{
    if (path.isEmpty())
        return QDir::currentPath();
    if (EndsWithSeparator(path) && !IsRoot(path))
        return path.chopped(1);
    return path;
}

QString GetVybranyAdresar(const QString& chosen, bool appendSeparator)
{
    if (appendSeparator && !EndsWithSeparator(chosen))
        return chosen + u'/';
    return chosen;
}

QStringList GetNameFilters(const QString& filter)
{
    QStringList filters;
    const QStringList parts = filter.split(QChar(u'\0'));
    // Descriptions stand at even places and their patterns right after them. "Text", zero,
    // "*.txt", zero, zero splits into "Text", "*.txt" and two empty parts, giving one filter,
    // "Text (*.txt)". A last description without a pattern is left out.
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        const QString& description = parts.at(index);
        if (description.isEmpty())
            break; // the second zero ends the list
        const QString patterns = PatternsOf(parts.at(index + 1));
        filters.append(DescriptionOf(description, patterns) + u" (" + patterns + u')');
    }
    return filters;
}

CAoSouborVyber GetSouborVyber(const std::optional<QString>& title,
                              const std::optional<QString>& filter,
                              const std::optional<QString>& initialDir, bool mustExist,
                              const std::optional<QString>& initialName)
{
    CAoSouborVyber vyber;
    vyber.caption = title.value_or(QString());
    vyber.directory = initialDir ? *initialDir : QDir::currentPath();
    if (filter)
        vyber.nameFilters = GetNameFilters(*filter);
    if (!mustExist && initialName)
        vyber.fileName = *initialName;
    vyber.fileMustExist = mustExist;
    return vyber;
}

bool BrowseForAdresar(QWidget* owner, int titleId, QString& path, bool appendSeparator,
                      const QString& druh, const CBoFormKontext& kontext)
{
    // An empty path is passed on as empty, because GetStartAdresar would turn it into the working
    // folder and the picker could not fall back to the last chosen one.
    const QString chosen =
        VybratSlozkuVystupu(owner, platform::tr(titleId), druh,
                            path.isEmpty() ? QString() : GetStartAdresar(path), kontext);
    if (chosen.isEmpty())
        return false;
    path = GetVybranyAdresar(chosen, appendSeparator);
    return true;
}

bool BrowseForSoubor(QWidget* owner, QString& path, const std::optional<QString>& title,
                     const std::optional<QString>& filter, const std::optional<QString>& initialDir,
                     bool /*quiet*/, bool mustExist, const std::optional<QString>& initialName)
{
    const CAoSouborVyber vyber = GetSouborVyber(title, filter, initialDir, mustExist, initialName);
    QFileDialog dialog(owner, vyber.caption, vyber.directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(vyber.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Without filters the dialog keeps its own default, which shows all files.
    if (!vyber.nameFilters.isEmpty())
        dialog.setNameFilters(vyber.nameFilters);
    if (!vyber.fileName.isEmpty())
        dialog.selectFile(vyber.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().constFirst();
    return true;
}
