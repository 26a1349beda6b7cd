#include "forms/NastaveniHlaseni.h"

#include "forms/NastaveniSoubor.h"
#include "platform/StringTable.h"

#include <QMessageBox>

namespace NastaveniHlaseni {

bool Export(QWidget* okno, const QString& titulek, const QString& cesta, const QString& nazev,
            bool zapsano, const QString& hotovo)
{
    if (!zapsano) {
        QMessageBox::warning(okno, titulek,
                             QStringLiteral("Soubor nelze vytvořit: ") +
                                 (cesta.isEmpty() ? nazev : cesta));
        return false;
    }
    QMessageBox::information(okno, titulek, QString(hotovo).replace(QStringLiteral("%s"), cesta));
    return true;
}

bool Import(QWidget* okno, const QString& cesta, bool otevreno, int chyba)
{
    if (!otevreno) {
        QMessageBox::warning(okno, {}, QStringLiteral("Soubor nelze otevřít: ") + cesta);
        return false;
    }
    if (chyba != 0)
        QMessageBox::warning(
            okno, {},
            platform::tr(chyba).replace(QStringLiteral("%s"), NastaveniSoubor::CestaLogu(cesta)));
    return true;
}

} // namespace NastaveniHlaseni
