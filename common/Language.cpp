#include "common/Language.h"

#include "platform/StringTable.h"

#include <QLocale>

void SetCzechLocale()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

bool IsCzechLocale()
{
    return QLocale().language() == QLocale::Czech;
}

bool LoadStringJazyk(QString& text, int id, quint8 jazyk, const platform::StringTables* modul)
{
    const platform::StringTables& own = platform::StringTables::compiled();
    if (jazyk != 1) {
        const platform::Language language =
            jazyk == 2 ? platform::Language::English : platform::Language::German;
        const platform::StringTables& tables = modul ? *modul : own;
        const std::optional<QString> found = tables.table(language).find(id);
        if (found && !found->isEmpty()) {
            text = *found;
            return true;
        }
    }
    const std::optional<QString> found = own.table(platform::Language::Czech).find(id);
    if (!found)
        return false;
    text = *found;
    return true;
}
