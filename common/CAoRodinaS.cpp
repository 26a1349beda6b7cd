#include "common/CAoRodinaS.h"

bool CAoRodinaS::IsEqual(const CAoRodinaS& o) const
{
    return cislo_prisl == o.cislo_prisl && rodcislo_ico == o.rodcislo_ico &&
           IsDatumEqual(datum_narozeni, o.datum_narozeni) && pohlavi == o.pohlavi &&
           nema_rodcis == o.nema_rodcis && prijmeni_nazev == o.prijmeni_nazev && jmeno == o.jmeno &&
           titul_pred == o.titul_pred && titul_za == o.titul_za && pomer == o.pomer &&
           sniz_urok == o.sniz_urok && sniz_dan == o.sniz_dan;
}
