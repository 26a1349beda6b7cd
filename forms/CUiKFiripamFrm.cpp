/*
 * Lays out three setting rows and sends a pressed button to the shared statistics helpers. The
 * constructor hands the base class the texts of the rows together with their button ids, and
 * OnTlacitko later gets an id back and picks the action by it. The id is the one link between a
 * row and its work, so a row and its branch must change together.
 */
#include "forms/CUiKFiripamFrm.h"

#include "forms/CAoSlozPrepStat.h"
#include "forms/FirStatAkce.h"

#include <QString>

CUiKFiripamFrm::CUiKFiripamFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiKNastavRadkyFrm<CBoKFiripamWiz>(
          kIdd,
          FirStatRadky(
              {{kIdCiselniky, QStringLiteral("Nastavení číselníků:"),
                QStringLiteral("Provede nastavení číselníků pro statistiku PAM-ID (školy)"),
                QStringLiteral("Nastavit"), true},
               {kIdSkupinyPamId, QStringLiteral("Nastavení složek:"),
                QStringLiteral("Provede nastavení skupin pro statistiku PAM-ID (školy) u složek "
                               "předdefinovaných v počátečním nastavení firmy, složky doplněné "
                               "uživatelem je nutno nastavit v menu SKUPINY."),
                QStringLiteral("Nastavit"), true},
               {kIdSkupinyP104, QStringLiteral("Nastavení složek:"),
                QStringLiteral("Provede nastavení skupin pro statistiku P 1-04 (školy) u složek "
                               "předdefinovaných v počátečním nastavení firmy, složky doplněné "
                               "uživatelem je nutno nastavit v menu SKUPINY P 1-04."),
                QStringLiteral("Nastavit"), true}}),
          kontext, parent)
{
}

void CUiKFiripamFrm::OnTlacitko(int id)
{
    // An id other than these three falls through and does nothing.
    if (id == kIdCiselniky) {
        FirStatCiselniky(this, CBoKFirStatWiz::Edice::PamId, Kontext());
    } else if (id == kIdSkupinyPamId) {
        const CAoSlozPrepPAMID zdroj;
        FirStatSkupiny(this, CBoKFirStatWiz::Sloupec::InfStatist, zdroj,
                       QStringLiteral("statistiku PAM-ID (školy)"), Kontext());
    } else if (id == kIdSkupinyP104) {
        const CAoSlozPrepP104 zdroj;
        // Source and column go in pairs: PAM-ID takes CAoSlozPrepPAMID with InfStatist, P 1-04
        // takes CAoSlozPrepP104 with InfStat104. Crossing them would put the groups of one report
        // in the column of the other.
        FirStatSkupiny(this, CBoKFirStatWiz::Sloupec::InfStat104, zdroj,
                       QStringLiteral("statistiku P 1-04 (školy)"), Kontext());
    }
}
