#include "common/DesktopShortcut.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace {

// Escapes of a desktop-entry string value.
QString escapeValue(const QString& value)
{
    QString escaped;
    for (const QChar character : value) {
        switch (character.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

// One argument of the Exec key: quoted when it holds a reserved character, so that a name with
// blanks or shell characters stays one argument and runs nothing.
QString execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    text.replace(u'%', QStringLiteral("%%"));
    const bool quote = text.isEmpty() || std::any_of(text.cbegin(), text.cend(),
                                                     [](QChar c) { return reserved.contains(c); });
    if (!quote)
        return text;
    QString quoted = QStringLiteral("\"");
    for (const QChar character : text) {
        if (character == u'"' || character == u'`' || character == u'$' || character == u'\\')
            quoted += u'\\';
        quoted += character;
    }
    return quoted + u'"';
}

QString launcherPath(const QString& linkFile)
{
    if (linkFile.endsWith(QStringLiteral(".lnk"), Qt::CaseInsensitive))
        return linkFile.left(linkFile.size() - 4) + QStringLiteral(".desktop");
    return linkFile;
}

} // namespace

qint32 CreateShortcut(const QString& target, const QString& linkFile, const QString& description,
                      const QStringList& arguments, const ShowMessage& box)
{
    const auto tell = [&box](const QString& text) {
        if (box)
            box(text);
        else
            ShowErrorBox(text, QCoreApplication::applicationName());
    };
    if (target.isEmpty())
        tell(QStringLiteral("Zástupci chybí cesta ke spouštěnému programu."));

    QStringList exec{execArgument(target)};
    for (const QString& argument : arguments)
        exec.append(execArgument(argument));
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Comment=%1\n"
                                         "Exec=%2\n"
                                         "Terminal=false\n")
                              .arg(escapeValue(description), escapeValue(exec.join(u' ')));

    const QString path = launcherPath(linkFile);
    QSaveFile file(path);
    const QByteArray bytes = entry.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        tell(QStringLiteral("Zástupce se nepodařilo uložit do souboru %1:\n%2")
                 .arg(path, file.errorString()));
        return kShortcutFailed;
    }
    // Desktops start only launchers that their owner may execute.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    return kShortcutOk;
}

bool GetDesktopPath(QString& path)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        return false;
    path = desktop;
    return true;
}
