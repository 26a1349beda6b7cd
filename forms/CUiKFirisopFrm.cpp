/*
 * Builds a page with a single setting row and, when its id comes back through OnTlacitko, runs the
 * shared group helper with the ISP source.
 */
#include "forms/CUiKFirisopFrm.h"

#include "forms/CAoSlozPrepStat.h"
#include "forms/FirStatAkce.h"

#include <QString>

CUiKFirisopFrm::CUiKFirisopFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiKNastavRadkyFrm<CBoKFirisopWiz>(
          kIdd,
          FirStatRadky({{kIdSkupiny, QStringLiteral("Nastavení složek:"),
                         QStringLiteral("Provede nastavení skupin pro Informační systém o platech "
                                        "u složek předdefinovaných v počátečním nastavení firmy, "
                                        "složky doplněné uživatelem je nutno nastavit v menu "
                                        "SKUPINY."),
                         QStringLiteral("Nastavit"), true}}),
          kontext, parent)
{
}

void CUiKFirisopFrm::OnTlacitko(int id)
{
    // Id 5055 means the groups on this page, while the PAM-ID, ISPV and ISROPO pages give 5055 to
    // their code lists. Branches therefore cannot be copied between the pages by number.
    if (id == kIdSkupiny) {
        const CAoSlozPrepISP zdroj;
        FirStatSkupiny(this, CBoKFirStatWiz::Sloupec::InfStatist, zdroj,
                       QStringLiteral("Informační systém o platech"), Kontext());
    }
}
