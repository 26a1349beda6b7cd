// Cost objects (STRED_CINZAK): rows, the four caches by kind, look-ups and fillers; and the
// helpers that the cost-object, division and unit services share.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CItemSink.h"
#include "common/CListRowSink.h"
#include "db/CDaoCasovyStav.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasData.h"
#include "db/DaoErrorReport.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/FirmaRecordsets.h"

#include <functional>
#include <utility>

namespace {

const QString kId = QStringLiteral("[strcinzak_id]");
const QString kDruhStrediska = QStringLiteral("[druh]");

CDaoStredCinnZakHodnoty hodnotyZ(const CDaoStredCinnZak& rs)
{
    return {rs.m_druh,     rs.m_nazev,     rs.m_ucetni_kod,  rs.m_stat_nuts,
            rs.m_druh_zar, rs.m_divize_id, rs.m_platnost_od, rs.m_platnost_do,
            rs.m_bezny_md, rs.m_bezny_dal, rs.m_poznamka};
}

bool jeDruhStredu(quint8 druh)
{
    return druh == CDaoZulpasData::kDruhZdroj || druh == CDaoZulpasData::kDruhStred ||
           druh == CDaoZulpasData::kDruhCinnost || druh == CDaoZulpasData::kDruhZakazka;
}

} // namespace

// ---- shared helpers ----

qint32 CDaoZulpasDataFirma::firmaSluzeb() const
{
    return m_casovyStav ? m_casovyStav->GetFirmaId() : 0;
}

bool CDaoZulpasDataFirma::platnyVObdobiVUziti(const CAoUtvaryInfo& info) const
{
    const CAoObdobi obdobi = m_casovyStav ? m_casovyStav->GetObdobi() : CAoObdobi();
    if (obdobi.GetMesic() == 0)
        return true;
    return IsPlatnyVObdobi(info.platnost_od, info.platnost_do, obdobi);
}

void CDaoZulpasDataFirma::nacistRadky(CDaoODBCRecordset& rs, const CDaoRowFilter& filter,
                                      const QString& sort, const std::function<void()>& radek)
{
    try {
        CDaoRowMapper(*this).Load(rs, filter, sort, radek);
    } catch (const CDaoException& exception) {
        FailFatally(exception, QStringLiteral("Open RecordSet"));
    }
}

int CDaoZulpasDataFirma::nacistPrvniRadek(CDaoODBCRecordset& rs, const CDaoRowFilter& filter,
                                          const std::function<void()>& prvni)
{
    int found = 0;
    nacistRadky(rs, filter, {}, [&] {
        if (found++ == 0)
            prvni();
    });
    return found != 0 ? 1 : 0;
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::najdiVCache(const UtvaryCache& cache, qint32 id)
{
    const auto found = cache.find(id);
    return found == cache.end() ? nullptr : &found->second;
}

QString CDaoZulpasDataFirma::ucetniKodCast(const QString& ucetniKod)
{
    return ucetniKod.section(u';', 0, 0);
}

std::function<int(const QString&, qint32)> CDaoZulpasDataFirma::doComba(CItemSink* combo)
{
    return
        [combo](const QString& text, qint32 id) { return AddComboItemTextLong(combo, text, id); };
}

std::function<int(const QString&, qint32)> CDaoZulpasDataFirma::doListBoxu(CItemSink* list)
{
    return [list](const QString& text, qint32 id) { return AddListItemText(list, text, id); };
}

void CDaoZulpasDataFirma::naplnitZCache(
    const UtvaryCache& cache, const std::function<bool(qint32, const CAoUtvaryInfo&)>& vyber,
    const std::function<int(const QString&, qint32)>& pridat, int& pocet, qint32& posledni)
{
    for (const auto& [id, info] : cache) {
        if (vyber(id, info) && pridat(info.GetNazev(), id) != 0) {
            ++pocet;
            posledni = id;
        }
    }
}

// ---- the caches by kind ----

CDaoZulpasDataZaklad::UtvaryCache& CDaoZulpasDataFirma::cacheStredu(quint8 druh)
{
    return *const_cast<UtvaryCache*>(std::as_const(*this).cacheStredu(druh));
}

const CDaoZulpasDataZaklad::UtvaryCache* CDaoZulpasDataFirma::cacheStredu(quint8 druh) const
{
    switch (druh) {
    case kDruhZdroj:
        return &m_zdroje;
    case kDruhStred:
        return &m_strediska;
    case kDruhCinnost:
        return &m_cinnosti;
    case kDruhZakazka:
        return &m_zakazky;
    default:
        return nullptr;
    }
}

bool& CDaoZulpasDataFirma::nactenoStredu(quint8 druh)
{
    switch (druh) {
    case kDruhZdroj:
        return m_zdrojeLoaded;
    case kDruhStred:
        return m_strediskaLoaded;
    case kDruhCinnost:
        return m_cinnostiLoaded;
    default:
        return m_zakazkyLoaded;
    }
}

// ---- rows ----

namespace {

// The written columns of a cost object, all of them and those a unit keeps in step; the firm
// and the id come with each call as the key, the kind is never rewritten.
struct VazbaStredu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& h) const
    {
        p("nazev", h.nazev);
        p("stat_nuts", h.stat_nuts);
        p("druh_zar", h.druh_zar);
        CDaoVazbaRadku::CisloNeboNull(p, "divize_id", h.divize_id);
        p("ucetni_kod", h.ucetni_kod);
        p("poznamka", h.poznamka);
        p("bezny_md", h.bezny_md);
        p("bezny_dal", h.bezny_dal);
        p("platnost_od", h.platnost_od);
        p("platnost_do", h.platnost_do);
    }
};

// A new cost object: its kind, then every written column.
struct VazbaNovehoStredu
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& h) const
    {
        p("druh", h.druh);
        VazbaStredu()(p, h);
    }
};

struct VazbaStreduZUtvaru
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& h) const
    {
        p("nazev", h.nazev);
        p("stat_nuts", h.stat_nuts);
        p("druh_zar", h.druh_zar);
        p("ucetni_kod", h.ucetni_kod);
        p("platnost_od", h.platnost_od);
        p("platnost_do", h.platnost_do);
    }
};

const auto& strediska()
{
    return TabulkaRadku<CDaoStredCinnZakHodnoty, VazbaStredu, "STRED_CINZAK">();
}

const auto& strediskaZUtvaru()
{
    return TabulkaRadku<CDaoStredCinnZakHodnoty, VazbaStreduZUtvaru, "STRED_CINZAK">();
}

} // namespace

int CDaoZulpasDataFirma::LoadStredCinnZak(qint32 firma, qint32 id, CDaoStredCinnZakHodnoty* hodnoty)
{
    CDaoStredCinnZak rs(&GetDatabase());
    return nacistPrvniRadek(rs, CDaoRowValues().Long(kFirma, firma).Long(kId, id), [&] {
        if (hodnoty)
            *hodnoty = hodnotyZ(rs);
    });
}

qint32 CDaoZulpasDataFirma::InsertStredCinnZak(bool updateCache, qint32 firma,
                                               const CDaoStredCinnZakHodnoty& hodnoty)
{
    const qint32 id = InsertSIdNeboUkaz<"STRED_CINZAK", "strcinzak_id", VazbaNovehoStredu>(
        *this, {firma}, hodnoty);
    if (updateCache && id != 0)
        CacheStredCinnZak(id, hodnoty);
    return id;
}

void CDaoZulpasDataFirma::UpdateStredCinnZak(bool updateCache, qint32 firma, qint32 id,
                                             const CDaoStredCinnZakHodnoty& hodnoty)
{
    CDaoStredCinnZakHodnoty stored;
    LoadStredCinnZak(firma, id, &stored);
    CDaoTransScopeGuard scope(GetTransScope());
    strediska().Update(*this, {firma, id}, hodnoty);
    scope.Commit();
    if (updateCache) {
        CDaoStredCinnZakHodnoty cached = hodnoty;
        cached.druh = stored.druh;
        CacheStredCinnZak(id, cached);
    }
}

void CDaoZulpasDataFirma::UpdateStredZUtvaru(bool updateCache, qint32 firma, qint32 id,
                                             const QString& nazev, const QString& ucetniKod,
                                             const QString& statNuts, qint16 druhZar,
                                             const COleDateTime& platnostOd,
                                             const COleDateTime& platnostDo)
{
    CDaoStredCinnZakHodnoty stored;
    LoadStredCinnZak(firma, id, &stored);
    CDaoTransScopeGuard scope(GetTransScope());
    CDaoStredCinnZakHodnoty hodnoty;
    hodnoty.nazev = nazev;
    hodnoty.stat_nuts = statNuts;
    hodnoty.druh_zar = druhZar;
    hodnoty.ucetni_kod = ucetniKod;
    hodnoty.platnost_od = platnostOd;
    hodnoty.platnost_do = platnostDo;
    strediskaZUtvaru().Update(*this, {firma, id}, hodnoty);
    scope.Commit();
    if (updateCache)
        RefreshStredZUtvaru(id, stored.druh, nazev, ucetniKod, statNuts, druhZar, platnostOd,
                            platnostDo);
}

void CDaoZulpasDataFirma::DeleteStredCinnZak(bool updateCache, qint32 firma, qint32 id)
{
    CDaoStredCinnZakHodnoty stored;
    LoadStredCinnZak(firma, id, &stored);
    CDaoTransScopeGuard scope(GetTransScope());
    strediska().DeletePodle(*this, {firma, id});
    scope.Commit();
    if (updateCache)
        UncacheStredCinnZak(stored.druh, id);
}

int CDaoZulpasDataFirma::CanDeleteStredCinnZak(qint32 firma, qint32 id)
{
    const quint16 mesic =
        m_casovyStav ? GetObdobiKod(m_casovyStav->GetAktualniObdobi()) : quint16(0);
    // The items of the current month that carry the cost object in one of their four columns.
    struct Pouziti
    {
        const char* tabulka;
        const char* kody;
    };
    static constexpr Pouziti pouziti[] = {
        {"[DAN]", " AND [kod] IN ( 3004,3005,3006,3007,3008,3009,3010,3011,3012,3013,6101)"},
        {"[MZDA]", " AND [kod] BETWEEN 1000 AND 6000"},
        {"[NEPRIT]", " AND [kod] BETWEEN 1000 AND 6000"},
        {"[SRAZKA]", " AND [kod] BETWEEN 1000 AND 6000"},
    };
    CDaoODBCRecordset rs(&GetDatabase());
    for (const Pouziti& p : pouziti) {
        CDaoSqlText query(QStringLiteral(" FROM ") + QString::fromLatin1(p.tabulka) +
                          QStringLiteral(" WHERE "));
        AddWhereLong(query, QStringLiteral(" AND"), QStringLiteral("firma_id"), firma);
        AddWhereWord(query, QStringLiteral(" AND"), QStringLiteral("[mesic]"), mesic);
        query += QStringLiteral("[odkud] = 0") + QString::fromLatin1(p.kody) +
                 QStringLiteral(" AND [cislo] = 1 AND (");
        AddWhereLong(query, QStringLiteral(" OR"), QStringLiteral("[cislo_zdroj]"), id);
        AddWhereLong(query, QStringLiteral(" OR"), QStringLiteral("[cislo_stred]"), id);
        AddWhereLong(query, QStringLiteral(" OR"), QStringLiteral("[cislo_cinnost]"), id);
        AddWhereLong(query, {}, QStringLiteral("[cislo_zakazka]"), id);
        query += QStringLiteral(")");
        if (CountRecordsOn(query, true, rs) > 0)
            return 0;
    }
    CDaoStredCinnZakHodnoty stored;
    if (LoadStredCinnZak(firma, id, &stored) == 0)
        return 1;
    // The last cost object of a kind stays: the forms need one of each.
    CDaoStredCinnZak table(nullptr);
    if (CDaoRowMapper(*this).Count(
            table, CDaoRowValues().Long(kFirma, firma).Byte(kDruhStrediska, stored.druh)) < 2)
        return 0;
    return 1;
}

qint32 CDaoZulpasDataFirma::CountStredDivize(qint32 firma, qint32 divize)
{
    CDaoStredCinnZak rs(nullptr);
    return CDaoRowMapper(*this).Count(
        rs, CDaoRowValues().Long(kFirma, firma).Long(QStringLiteral("[divize_id]"), divize));
}

// ---- cache ----

void CDaoZulpasDataFirma::LoadStredCinnZakCache(qint32 firma, quint8 druh)
{
    CDaoRowValues filter;
    filter.Long(kFirma, firma);
    if (druh != 0) {
        if (!jeDruhStredu(druh) || nactenoStredu(druh))
            return;
        filter.Byte(kDruhStrediska, druh);
    } else if (m_zdrojeLoaded && m_strediskaLoaded && m_cinnostiLoaded && m_zakazkyLoaded) {
        return;
    }
    CDaoStredCinnZak rs(&GetDatabase());
    nacistRadky(rs, filter, {}, [&] { CacheStredCinnZakRow(rs); });
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::LoadStredCinnZakToCache(qint32 id, quint8 druh)
{
    CDaoStredCinnZak rs(&GetDatabase());
    const CAoUtvaryInfo* info = nullptr;
    nacistRadky(
        rs, CDaoRowValues().Long(kFirma, firmaSluzeb()).Long(kId, id).Byte(kDruhStrediska, druh),
        {}, [&] { info = CacheStredCinnZakRow(rs); });
    return info;
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::CacheStredCinnZak(qint32 id,
                                                            const CDaoStredCinnZakHodnoty& h)
{
    if (!jeDruhStredu(h.druh))
        return nullptr;
    const CAoUtvaryInfo info(0, 0, h.druh == kDruhStred ? h.divize_id : 0, h.druh_zar, 0, 0, 0, 0,
                             h.platnost_od, h.platnost_do, h.bezny_md, h.bezny_dal,
                             h.nazev + u'\n' + h.ucetni_kod, h.stat_nuts,
                             CAoUtvaryInfo::ParsePoznamkaNM(h.poznamka),
                             CAoUtvaryInfo::ParsePoznamkaNO(h.poznamka), 1, 0);
    UtvaryCache& cache = cacheStredu(h.druh);
    const auto [entry, inserted] = cache.insert_or_assign(id, info);
    nactenoStredu(h.druh) = true;
    return &entry->second;
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::CacheStredCinnZakRow(const CDaoStredCinnZak& rs)
{
    return CacheStredCinnZak(rs.m_strcinzak_id, hodnotyZ(rs));
}

void CDaoZulpasDataFirma::RefreshStredZUtvaru(qint32 id, quint8 druh, const QString& nazev,
                                              const QString& ucetniKod, const QString& statNuts,
                                              qint16 druhZar, const COleDateTime& platnostOd,
                                              const COleDateTime& platnostDo)
{
    if (!jeDruhStredu(druh))
        return;
    UtvaryCache& cache = cacheStredu(druh);
    if (const auto found = cache.find(id); found != cache.end()) {
        CAoUtvaryInfo& info = found->second;
        info.nazev_kod = nazev + u'\n' + ucetniKod;
        info.stat_nuts = statNuts;
        info.druh_zar = druhZar;
        info.platnost_od = platnostOd;
        info.platnost_do = platnostDo;
    }
    nactenoStredu(druh) = true;
}

void CDaoZulpasDataFirma::UncacheStredCinnZak(quint8 druh, qint32 id)
{
    if (jeDruhStredu(druh))
        cacheStredu(druh).erase(id);
}

// ---- look-ups ----

namespace {

qint32 prvniId(const CDaoZulpasDataZaklad::UtvaryCache& cache)
{
    return cache.empty() ? 0 : cache.begin()->first;
}

} // namespace

QString CDaoZulpasDataFirma::LookupZdrojText(qint32 id)
{
    if (!najdiVCache(m_zdroje, id))
        LoadStredCinnZakToCache(id, kDruhZdroj);
    return GetZdrojText(id);
}

QString CDaoZulpasDataFirma::LookupStredText(qint32 id)
{
    if (!najdiVCache(m_strediska, id))
        LoadStredCinnZakToCache(id, kDruhStred);
    return GetStredText(id);
}

QString CDaoZulpasDataFirma::LookupCinnostText(qint32 id)
{
    if (!najdiVCache(m_cinnosti, id))
        LoadStredCinnZakToCache(id, kDruhCinnost);
    return GetCinnostText(id);
}

QString CDaoZulpasDataFirma::LookupZakazkaText(qint32 id)
{
    if (!najdiVCache(m_zakazky, id))
        LoadStredCinnZakToCache(id, kDruhZakazka);
    return GetZakazkaText(id);
}

QString CDaoZulpasDataFirma::GetZdrojText(qint32 id) const
{
    return GetCachedText(m_zdroje, id);
}

QString CDaoZulpasDataFirma::GetStredText(qint32 id) const
{
    return GetCachedText(m_strediska, id);
}

QString CDaoZulpasDataFirma::GetCinnostText(qint32 id) const
{
    return GetCachedText(m_cinnosti, id);
}

QString CDaoZulpasDataFirma::GetZakazkaText(qint32 id) const
{
    return GetCachedText(m_zakazky, id);
}

QString CDaoZulpasDataFirma::GetZdrojUcetniKod(qint32 id) const
{
    return GetCachedCode(m_zdroje, id);
}

QString CDaoZulpasDataFirma::GetStredUcetniKod(qint32 id) const
{
    return GetCachedCode(m_strediska, id);
}

QString CDaoZulpasDataFirma::GetCinnostUcetniKod(qint32 id) const
{
    return GetCachedCode(m_cinnosti, id);
}

QString CDaoZulpasDataFirma::GetZakazkaUcetniKod(qint32 id) const
{
    return GetCachedCode(m_zakazky, id);
}

QString CDaoZulpasDataFirma::GetZdrojUcetniKodCast(qint32 id) const
{
    return ucetniKodCast(GetZdrojUcetniKod(id));
}

QString CDaoZulpasDataFirma::GetStredUcetniKodCast(qint32 id) const
{
    return ucetniKodCast(GetStredUcetniKod(id));
}

QString CDaoZulpasDataFirma::GetCinnostUcetniKodCast(qint32 id) const
{
    return ucetniKodCast(GetCinnostUcetniKod(id));
}

QString CDaoZulpasDataFirma::GetZakazkaUcetniKodCast(qint32 id) const
{
    return ucetniKodCast(GetZakazkaUcetniKod(id));
}

qint32 CDaoZulpasDataFirma::FindZdrojId(const QString& nazev) const
{
    return FindCachedId(m_zdroje, nazev);
}

qint32 CDaoZulpasDataFirma::FindStredId(const QString& nazev) const
{
    return FindCachedId(m_strediska, nazev);
}

qint32 CDaoZulpasDataFirma::FindCinnostId(const QString& nazev) const
{
    return FindCachedId(m_cinnosti, nazev);
}

qint32 CDaoZulpasDataFirma::FindZakazkaId(const QString& nazev) const
{
    return FindCachedId(m_zakazky, nazev);
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::FindZdroj(qint32 id) const
{
    return najdiVCache(m_zdroje, id);
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::FindStred(qint32 id) const
{
    return najdiVCache(m_strediska, id);
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::FindCinnost(qint32 id) const
{
    return najdiVCache(m_cinnosti, id);
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::FindZakazka(qint32 id) const
{
    return najdiVCache(m_zakazky, id);
}

qint32 CDaoZulpasDataFirma::GetPrvniStredId() const
{
    return prvniId(m_strediska);
}

qint32 CDaoZulpasDataFirma::GetPrvniCinnostId() const
{
    return prvniId(m_cinnosti);
}

qint32 CDaoZulpasDataFirma::GetPrvniZakazkaId() const
{
    return prvniId(m_zakazky);
}

qint32 CDaoZulpasDataFirma::GetStredDivizeId(qint32 id) const
{
    return GetCachedWord(m_strediska, id);
}

qint16 CDaoZulpasDataFirma::GetStredDruhZar(qint32 id) const
{
    return GetCachedKod(m_strediska, id);
}

qint32 CDaoZulpasDataFirma::LookupStredDivizeId(qint32 id)
{
    if (!najdiVCache(m_strediska, id))
        LoadStredCinnZakToCache(id, kDruhStred);
    return GetStredDivizeId(id);
}

// ---- fillers ----

int CDaoZulpasDataFirma::naplnitStred(quint8 druh, qint32 firma, qint32 vybrany,
                                      const std::function<int(const QString&, qint32)>& pridat)
{
    if (!nactenoStredu(druh))
        LoadStredCinnZakCache(firma, druh);
    int pocet = 0;
    qint32 posledni = 0;
    naplnitZCache(
        cacheStredu(druh),
        [&](qint32 id, const CAoUtvaryInfo& info) {
            return platnyVObdobiVUziti(info) || id == vybrany;
        },
        pridat, pocet, posledni);
    return pocet == 1 ? posledni : 0;
}

int CDaoZulpasDataFirma::FillComboZdroj(CItemSink* combo, qint32 firma, qint32 vybrany)
{
    return naplnitStred(kDruhZdroj, firma, vybrany, doComba(combo));
}

int CDaoZulpasDataFirma::FillComboStred(CItemSink* combo, qint32 firma, qint32 vybrany)
{
    return naplnitStred(kDruhStred, firma, vybrany, doComba(combo));
}

int CDaoZulpasDataFirma::FillComboCinnost(CItemSink* combo, qint32 firma, qint32 vybrany)
{
    return naplnitStred(kDruhCinnost, firma, vybrany, doComba(combo));
}

int CDaoZulpasDataFirma::FillComboZakazka(CItemSink* combo, qint32 firma, qint32 vybrany)
{
    return naplnitStred(kDruhZakazka, firma, vybrany, doComba(combo));
}

int CDaoZulpasDataFirma::FillListBoxZdroj(CItemSink* list, qint32 firma, qint32 vybrany)
{
    return naplnitStred(kDruhZdroj, firma, vybrany, doListBoxu(list));
}

int CDaoZulpasDataFirma::FillListBoxStred(CItemSink* list, qint32 firma, qint32 vybrany)
{
    return naplnitStred(kDruhStred, firma, vybrany, doListBoxu(list));
}

int CDaoZulpasDataFirma::FillListBoxCinnost(CItemSink* list, qint32 firma, qint32 vybrany)
{
    return naplnitStred(kDruhCinnost, firma, vybrany, doListBoxu(list));
}

int CDaoZulpasDataFirma::FillListBoxZakazka(CItemSink* list, qint32 firma, qint32 vybrany)
{
    return naplnitStred(kDruhZakazka, firma, vybrany, doListBoxu(list));
}

int CDaoZulpasDataFirma::FillComboStredCinnZak(CItemSink* combo, qint32 firma, qint32 vybrany)
{
    if (!m_zdrojeLoaded || !m_strediskaLoaded || !m_cinnostiLoaded || !m_zakazkyLoaded)
        LoadStredCinnZakCache(firma, 0);
    int pocet = 0;
    qint32 posledni = 0;
    for (const quint8 druh : {kDruhZdroj, kDruhStred, kDruhCinnost, kDruhZakazka})
        naplnitZCache(
            cacheStredu(druh),
            [&](qint32 id, const CAoUtvaryInfo& info) {
                return platnyVObdobiVUziti(info) || id == vybrany;
            },
            doComba(combo), pocet, posledni);
    return pocet == 1 ? posledni : 0;
}

int CDaoZulpasDataFirma::FillListStredCinnZak(CListRowSink* list, int imageZdroj, int imageStred,
                                              int imageCinnost, int imageZakazka)
{
    CDaoStredCinnZak rs(&GetDatabase());
    int row = 0;
    bool refused = false;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firmaSluzeb()), QStringLiteral("[druh],[nazev]"),
                [&] {
                    if (refused)
                        return;
                    const int image = rs.m_druh == kDruhZdroj     ? imageZdroj
                                      : rs.m_druh == kDruhStred   ? imageStred
                                      : rs.m_druh == kDruhCinnost ? imageCinnost
                                                                  : imageZakazka;
                    if (SetListItem(list, row, 0, rs.m_nazev, rs.m_strcinzak_id, image) < 0) {
                        refused = true;
                        return;
                    }
                    SetListItem(list, row, 1, rs.m_ucetni_kod);
                    QString poznamka = rs.m_poznamka;
                    SetListItem(list, row, 2, poznamka.replace(QStringLiteral("\r\n"), "; "));
                    ++row;
                });
    return refused ? 0 : row;
}
