#include "views/RozpocetSeznam.h"

#include "common/CAoUzivCiselnik.h"
#include "db/CDaoZulpasData.h"
#include "db/DataSqlNames.h"
#include "db/StavRows.h"
#include "payroll/core/CBoStavRozp.h"

#include <algorithm>

std::vector<CDaoStredRozpocetRow> RozpocetRadky(const CBoStavRozp& rozpocet)
{
    std::vector<CDaoStredRozpocetRow> radky;
    for (const CAoStavRozp* r : rozpocet.GetList().GetIndex()) {
        CDaoStredRozpocetRow radek;
        radek.rozpocet_id = r->key;
        radek.strcinzak_id = r->strcinzak_id;
        radek.strcinzak_druh = r->strcinzak_druh;
        radek.strcinzak_nazev = r->strcinzak_nazev;
        radek.platnost_od = r->platnost_od;
        radek.platnost_do = r->platnost_do;
        radek.rok = r->rok;
        radek.datum = r->datum;
        radek.druh = r->druh;
        radek.zmena_kod = r->zmena_kod;
        std::copy(r->rozp_data.begin(), r->rozp_data.end(), radek.rozp_data.begin());
        radek.poznamka = r->poznamka;
        radky.push_back(radek);
    }
    return radky;
}

QList<CAoRozpocetSloupec> RozpocetSloupce(const CDaoZulpasData& data)
{
    CAoUzivCiselnikList polozky;
    data.GetUzivCiselnikDruh(kDruhRozpoctoveHodnoty, polozky);
    QList<CAoRozpocetSloupec> sloupce;
    for (const CAoUzivCiselnik& polozka : polozky) {
        const int cislo = polozka.GetCislo();
        if (polozka.GetDruh() != kDruhRozpoctoveHodnoty || cislo < 1 ||
            cislo > CDaoStredRozpocetRow::kHodnoty || polozka.GetZruseno() != 0)
            continue;
        sloupce.append({cislo, polozka.GetNazev()});
    }
    std::sort(
        sloupce.begin(), sloupce.end(),
        [](const CAoRozpocetSloupec& a, const CAoRozpocetSloupec& b) { return a.cislo < b.cislo; });
    return sloupce;
}
