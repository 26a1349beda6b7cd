// The cost objects a paid wage item is charged to, for the accounting postings.

#include "common/CAoUtvaryInfo.h"
#include "common/CBoMzdaS.h"
#include "common/CBoPlatbyKonfig.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/rules/NakladyPolozky.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

namespace {

// Whether a number is a key of the data-access object's cached cost sources, cost centres,
// activities or job orders.
bool nakladyZnamy(const CDaoZulpasDataPrihlaseni* data,
                  const CAoUtvaryInfo* (CDaoZulpasDataPrihlaseni::*najdi)(qint32) const, qint32 id)
{
    // Without a data-access object every number counts as unknown, so naklad then drops the item's
    // own number and goes on to its fallbacks. The lookup is passed as a pointer to member, which
    // lets one test serve the four caches.
    return data && (data->*najdi)(id) != nullptr;
}

} // namespace

// Picks one cost object by falling through sources in a fixed order: the item's own number, the
// relation's assignment, the month's assignment, the department's record, the wage configuration
// of the department and at last that of the firm. The first nonzero number wins, and 0 means that
// nothing was found. The four public getters differ only in the kind they pass here.
qint32 CBoZdroj::naklad(DruhNakladu druh, const CBoMzdaS& polozka, qint32 utvar,
                        const CAoZarazeniUcet& mesic, const CAoZarazeniUcet& pomer) const
{
    qint32 vlastni = 0;
    bool znamy = false;
    qint32 zPomeru = 0;
    qint32 zMesice = 0;
    qint32 zUtvaru = 0;
    // Stays null when there is no data object or the department is not found; each case below then
    // takes 0 as the department's number.
    const CAoUtvaryInfo* infoUtvaru = m_data ? m_data->FindUtvar(utvar) : nullptr;
    switch (druh) {
    case DruhNakladu::Zdroj:
        // The own number is checked against the cache of the same kind, so a number the cache does
        // not hold is passed over instead of being posted.
        vlastni = static_cast<qint32>(GetZdrojNaklad(polozka));
        znamy = nakladyZnamy(m_data, &CDaoZulpasDataPrihlaseni::FindZdroj, vlastni);
        zPomeru = pomer.zdroj;
        zMesice = mesic.zdroj;
        zUtvaru = infoUtvaru ? infoUtvaru->zdroj_id : 0;
        break;
    case DruhNakladu::Stred:
        vlastni = GetStredNaklad(polozka);
        znamy = nakladyZnamy(m_data, &CDaoZulpasDataPrihlaseni::FindStred, vlastni);
        zPomeru = pomer.stred;
        zMesice = mesic.stred;
        zUtvaru = infoUtvaru ? infoUtvaru->stred_id : 0;
        break;
    case DruhNakladu::Cinnost:
        vlastni = GetCinnostNaklad(polozka);
        znamy = nakladyZnamy(m_data, &CDaoZulpasDataPrihlaseni::FindCinnost, vlastni);
        zPomeru = pomer.cinnost;
        zMesice = mesic.cinnost;
        zUtvaru = infoUtvaru ? infoUtvaru->cinn_id : 0;
        break;
    case DruhNakladu::Zakazka:
        vlastni = static_cast<qint32>(GetZakazkaNaklad(polozka));
        znamy = nakladyZnamy(m_data, &CDaoZulpasDataPrihlaseni::FindZakazka, vlastni);
        zPomeru = pomer.zakazka;
        zMesice = mesic.zakazka;
        zUtvaru = infoUtvaru ? infoUtvaru->zakaz_id : 0;
        break;
    }
    // The item's own number is 0 for the computed items, so they fall through to the rest.
    if (vlastni != 0 && znamy)
        return vlastni;
    // The order of this list is the precedence. With 0 from the relation, 7 from the month and 3
    // from the department the result is 7. Unlike the item's own number, these are returned
    // without a look into the caches.
    for (const qint32 hodnota : {zPomeru, zMesice, zUtvaru}) {
        if (hodnota != 0)
            return hodnota;
    }
    // The configuration is reached through the report service, so without one the search ends here
    // with 0.
    if (!m_sestavy)
        return 0;
    const CBoPlatbyKonfig& konfig = CDBSestavyPlatby(*m_sestavy).GetPlatbyKonfig();
    // The configuration is keyed by the class of the item's code, not by the code itself, so items
    // of one class share their defaults.
    const quint16 trida = GetTridaPlatby(polozka.GetKod());
    switch (druh) {
    case DruhNakladu::Zdroj:
        // The department's setting goes before the firm's; a 0 from the department means not set
        // and lets the firm's number through, which may be 0 as well.
        if (const qint32 v = konfig.GetUcetniZdrUtvaru(trida, utvar))
            return v;
        return konfig.GetUcetniZdrFirmy(trida);
    case DruhNakladu::Stred:
        if (const qint32 v = konfig.GetUcetniStrUtvaru(trida, utvar))
            return v;
        return konfig.GetUcetniStrFirmy(trida);
    case DruhNakladu::Cinnost:
        if (const qint32 v = konfig.GetUcetniCinUtvaru(trida, utvar))
            return v;
        return konfig.GetUcetniCinFirmy(trida);
    case DruhNakladu::Zakazka:
        if (const qint32 v = konfig.GetUcetniZakUtvaru(trida, utvar))
            return v;
        return konfig.GetUcetniZakFirmy(trida);
    }
    // Reached only for a kind outside the four cases.
    return 0;
}

qint32 CBoZdroj::GetNakladZdroj(const CBoMzdaS& polozka, qint32 utvar, const CAoZarazeniUcet& mesic,
                                const CAoZarazeniUcet& pomer) const
{
    return naklad(DruhNakladu::Zdroj, polozka, utvar, mesic, pomer);
}

qint32 CBoZdroj::GetNakladStred(const CBoMzdaS& polozka, qint32 utvar, const CAoZarazeniUcet& mesic,
                                const CAoZarazeniUcet& pomer) const
{
    return naklad(DruhNakladu::Stred, polozka, utvar, mesic, pomer);
}

qint32 CBoZdroj::GetNakladCinnost(const CBoMzdaS& polozka, qint32 utvar,
                                  const CAoZarazeniUcet& mesic, const CAoZarazeniUcet& pomer) const
{
    return naklad(DruhNakladu::Cinnost, polozka, utvar, mesic, pomer);
}

qint32 CBoZdroj::GetNakladZakazka(const CBoMzdaS& polozka, qint32 utvar,
                                  const CAoZarazeniUcet& mesic, const CAoZarazeniUcet& pomer) const
{
    return naklad(DruhNakladu::Zakazka, polozka, utvar, mesic, pomer);
}
