/*
 * Builds two setting rows, code lists and groups, and maps their button ids to the shared
 * statistics helpers. The ids passed to the base class in the constructor are the ones OnTlacitko
 * compares, so both places have to agree.
 */
#include "forms/CUiKFirispvFrm.h"

#include "forms/CAoSlozPrepStat.h"
#include "forms/FirStatAkce.h"

#include <QString>

CUiKFirispvFrm::CUiKFirispvFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiKNastavRadkyFrm<CBoKFirispvWiz>(
          kIdd,
          FirStatRadky({{kIdCiselniky, QStringLiteral("Nastavení číselníků:"),
                         QStringLiteral("Provede nastavení číselníků pro statistiku ISPV "
                                        "(Informační systém o průměrném výdělku)"),
                         QStringLiteral("Nastavit"), true},
                        {kIdSkupiny, QStringLiteral("Nastavení složek:"),
                         QStringLiteral("Provede nastavení skupin pro statistiku ISPV u složek "
                                        "předdefinovaných v počátečním nastavení firmy, složky "
                                        "doplněné uživatelem je nutno nastavit v menu SKUPINY."),
                         QStringLiteral("Nastavit"), true}}),
          kontext, parent)
{
}

void CUiKFirispvFrm::OnTlacitko(int id)
{
    if (id == kIdCiselniky) {
        // The Edice value is what selects the ISPV lists; the ISROPO page makes the same call with
        // its own value.
        FirStatCiselniky(this, CBoKFirStatWiz::Edice::Ispv, Kontext());
    } else if (id == kIdSkupiny) {
        // ISPV and ISROPO share their groups.
        const CAoSlozPrepROPO zdroj;
        // Source and column are the same as on the ISROPO page, so a change to either here has to
        // be made there too.
        FirStatSkupiny(this, CBoKFirStatWiz::Sloupec::InfStatist, zdroj,
                       QStringLiteral("statistiku ISPV"), Kontext());
    }
}
