/*
 * Fills, compares and numbers an employee's insurer registration and works out its country. The
 * long constructor sets the sequence number and passes the rest to Set, so Set can later replace
 * the contents without renumbering. Both country texts go through GetKodStatu, which looks the
 * insurer up in the data cache and falls back to the registration's own code.
 */
#include "common/CAoPojistitelS.h"

#include "common/CAoAdresa.h"
#include "common/CAoDataCache.h"
#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/Poradi.h"

// A plain COleDateTime has the value 0 and counts as valid, so both dates need InitDatumNull to
// start out empty.
CAoPojistitelS::CAoPojistitelS() : plati_od(InitDatumNull()), plati_do(InitDatumNull()) {}

CAoPojistitelS::CAoPojistitelS(quint16 cislo, quint16 stat_kod, qint32 adresa_id, qint32 org_id,
                               const QString& cislo_poj, qint16 druh_cssz, qint16 info_cssz,
                               qint16 nepritkod, qint32 pocjed, qint32 sazba, qint32 hodnota,
                               qint16 zdrav_kod, qint16 zpsst_kod, const COleDateTime& plati_od,
                               const COleDateTime& plati_do)
    : cislo(cislo)
{
    Set(stat_kod, adresa_id, org_id, cislo_poj, druh_cssz, info_cssz, nepritkod, pocjed, sazba,
        hodnota, zdrav_kod, zpsst_kod, plati_od, plati_do);
}

void CAoPojistitelS::Set(quint16 stat_kod, qint32 adresa_id, qint32 org_id,
                         const QString& cislo_poj, qint16 druh_cssz, qint16 info_cssz,
                         qint16 nepritkod, qint32 pocjed, qint32 sazba, qint32 hodnota,
                         qint16 zdrav_kod, qint16 zpsst_kod, const COleDateTime& plati_od,
                         const COleDateTime& plati_do)
{
    this->stat_kod = stat_kod;
    this->adresa_id = adresa_id;
    this->org_id = org_id;
    this->cislo_poj = cislo_poj;
    this->druh_cssz = druh_cssz;
    this->info_cssz = info_cssz;
    this->nepritkod = nepritkod;
    this->pocjed = pocjed;
    this->sazba = sazba;
    this->hodnota = hodnota;
    this->zdrav_kod = zdrav_kod;
    this->zpsst_kod = zpsst_kod;
    this->plati_od = plati_od;
    this->plati_do = plati_do;
}

bool CAoPojistitelS::IsEqual(const CAoPojistitelS& other) const
{
    // The sequence number takes part, so a renumbered registration counts as changed even when its
    // contents are the same.
    return cislo == other.cislo && cislo_poj == other.cislo_poj && stat_kod == other.stat_kod &&
           adresa_id == other.adresa_id && org_id == other.org_id && druh_cssz == other.druh_cssz &&
           info_cssz == other.info_cssz && nepritkod == other.nepritkod && pocjed == other.pocjed &&
           sazba == other.sazba && hodnota == other.hodnota && zdrav_kod == other.zdrav_kod &&
           zpsst_kod == other.zpsst_kod && IsDatumEqual(plati_od, other.plati_od) &&
           IsDatumEqual(plati_do, other.plati_do);
}

void CAoPojistitelS::AssignCislo(const CAoPojistitelS* predchozi)
{
    // DalsiPoradi gets the current number and the preceding one as a pointer, null when there is
    // no preceding registration.
    cislo = DalsiPoradi(cislo, predchozi ? &predchozi->cislo : nullptr);
}

quint16 CAoPojistitelS::GetKodStatu(const CAoDataCache& cache) const
{
    // An `org_id` of 0 names no insurer, so the cache is not asked. An id the cache does not know
    // gives null and also ends at the registration's own code.
    if (org_id != 0) {
        if (const CAoOrganAdresa* pojistitel = cache.GetOrganAdresa(org_id)) {
            // The order sets the priority: the organisation's country counts just when its address
            // has none entered.
            if (pojistitel->adresa.stat_kod != CAoAdresa::kStatNezadan)
                return pojistitel->adresa.stat_kod;
            if (pojistitel->organizace.stat_kod != CAoAdresa::kStatNezadan)
                return pojistitel->organizace.stat_kod;
        }
    }
    return stat_kod;
}

QString CAoPojistitelS::FormatStat(const CAoDataCache& cache) const
{
    return cache.GetUzivCiselnikText(GetKodStatu(cache));
}

QString CAoPojistitelS::FormatStatZkratka(const CAoDataCache& cache) const
{
    // The code is resolved once, then tested and looked up, so both steps see the same country.
    // FormatStat has no such test and asks the code list for the "not entered" item too.
    const quint16 kod = GetKodStatu(cache);
    if (kod == CAoAdresa::kStatNezadan)
        return {};
    return cache.GetUzivCiselnikZkratka(kod);
}
