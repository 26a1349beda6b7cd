/*
 * Builds the code-list row and the group row for ISROPO and starts the matching shared helper when
 * a button id arrives in OnTlacitko. The helpers get the page itself and its context, so the page
 * keeps no state of its own for the work.
 */
#include "forms/CUiKFirisrpFrm.h"

#include "forms/CAoSlozPrepStat.h"
#include "forms/FirStatAkce.h"

#include <QString>

CUiKFirisrpFrm::CUiKFirisrpFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiKNastavRadkyFrm<CBoKFirisrpWiz>(
          kIdd,
          FirStatRadky(
              {{kIdCiselniky, QStringLiteral("Nastavení číselníků:"),
                QStringLiteral("Provede nastavení číselníků pro statistiku ISROPO (Informační "
                               "systém o mzdách v rozpočtové a příspěvkové sféře)"),
                QStringLiteral("Nastavit"), true},
               {kIdSkupiny, QStringLiteral("Nastavení složek:"),
                QStringLiteral("Provede nastavení skupin pro statistiku ISROPO u složek "
                               "předdefinovaných v počátečním nastavení firmy, složky "
                               "doplněné uživatelem je nutno nastavit v menu SKUPINY."),
                QStringLiteral("Nastavit"), true}}),
          kontext, parent)
{
}

void CUiKFirisrpFrm::OnTlacitko(int id)
{
    if (id == kIdCiselniky) {
        // Edice::Isropo is the difference from the ISPV page, whose button 5055 runs the same
        // helper.
        FirStatCiselniky(this, CBoKFirStatWiz::Edice::Isropo, Kontext());
    } else if (id == kIdSkupiny) {
        // ISPV and ISROPO share their groups.
        const CAoSlozPrepROPO zdroj;
        // The pair of CAoSlozPrepROPO and InfStatist matches the ISPV page; what differs is the
        // text, which names this survey to the helper.
        FirStatSkupiny(this, CBoKFirStatWiz::Sloupec::InfStatist, zdroj,
                       QStringLiteral("statistiku ISROPO"), Kontext());
    }
}
