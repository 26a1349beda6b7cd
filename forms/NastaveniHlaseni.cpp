#include "forms/NastaveniHlaseni.h"

#include "forms/NastaveniSoubor.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "ui/CZulpasProgDlg.h"

#include <QMessageBox>

namespace NastaveniHlaseni {

namespace {
constexpr int kTitulExport = 6155;
constexpr int kTitulImport = 6219;
} // namespace

std::unique_ptr<CZulpasProgDlg> Prubeh(QWidget* okno, const CBoFormKontext& kontext, bool import,
                                       const QString& zprava)
{
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    auto prubeh = std::make_unique<CZulpasProgDlg>(import ? kTitulImport : kTitulExport,
                                                   stav ? stav->GetFirmaNazev() : QString(), okno);
    prubeh->Create(okno);
    prubeh->SetStep(1);
    if (!zprava.isEmpty())
        prubeh->SetMessage(zprava);
    prubeh->BeginWaitCursor();
    return prubeh;
}

bool Export(QWidget* okno, const QString& titulek, const QString& cesta, const QString& nazev,
            bool zapsano, const QString& hotovo)
{
    if (!zapsano) {
        // The writer refused the name of an open data set's database: the clerk is told so.
        QString zprava = cesta.isEmpty() ? QString() : CBoExportTxt::OtevrenaSada(cesta);
        if (zprava.isEmpty())
            zprava = QStringLiteral("Soubor nelze vytvořit: ") + (cesta.isEmpty() ? nazev : cesta);
        QMessageBox::warning(okno, titulek, zprava);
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
