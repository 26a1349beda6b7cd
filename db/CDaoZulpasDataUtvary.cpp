// Divisions (DIVIZE_STRED) and units (UTVAR): rows, caches, look-ups and fillers.

#include "common/CItemSink.h"
#include "common/CListRowSink.h"
#include "db/CDaoDivizeHodnoty.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZdrojRadku.h"
#include "db/CDaoZulpasData.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DataSqlNames.h"
#include "db/recordsets/FirmaRecordsets.h"

namespace {

const QString kDivize = QStringLiteral("[ddivize_id]");
const QString kUtvar = QStringLiteral("[uutvar_id]");

// Filled by position, so this list must follow the member order of CDaoDivizeHodnoty. That is not
// the order of VazbaDivize: stat_nuts comes before druh_zar here and after it there.
CDaoDivizeHodnoty divizeZ(const CDaoDivizeStred& rs)
{
    return {rs.m_diviznazev,  rs.m_ucetni_kod,  rs.m_stat_nuts, rs.m_druh_zar,
            rs.m_platnost_od, rs.m_platnost_do, rs.m_poznamka};
}

// Eighteen values by position; ids standing side by side could be swapped without the compiler
// objecting, and the unit would then get the wrong owner or viewer.
CDaoUtvarHodnoty utvarZ(const CDaoUtvar& rs)
{
    return {rs.m_uzivatel_id, rs.m_personal_id, rs.m_prohlizet_id, rs.m_omezproh_id,
            rs.m_referzp_id,  rs.m_utvnazev,    rs.m_ucetni_kod,   rs.m_stat_nuts,
            rs.m_vyuctgr,     rs.m_druh_zar,    rs.m_zdroj_id,     rs.m_stred_id,
            rs.m_cinn_id,     rs.m_zakaz_id,    rs.m_zeme_cislo,   rs.m_platnost_od,
            rs.m_platnost_do, rs.m_poznamka};
}

// The written columns of a division and of a unit; the firm and the id come with each call as
// the key.
struct VazbaDivize
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& h) const
    {
        p("diviznazev", h.diviznazev);
        p("ucetni_kod", h.ucetni_kod);
        p("druh_zar", h.druh_zar);
        p("stat_nuts", h.stat_nuts);
        p("poznamka", h.poznamka);
        p("platnost_od", h.platnost_od);
        p("platnost_do", h.platnost_do);
    }
};

struct VazbaUtvaru
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& h) const
    {
        using CDaoVazbaRadku::CisloNeboNull;
        p("uzivatel_id", h.uzivatel_id);
        p("platnost_od", h.platnost_od);
        p("platnost_do", h.platnost_do);
        p("personal_id", h.personal_id);
        p("prohlizet_id", h.prohlizet_id);
        p("omezproh_id", h.omezproh_id);
        p("referzp_id", h.referzp_id);
        p("utvnazev", h.utvnazev);
        p("ucetni_kod", h.ucetni_kod);
        p("stat_nuts", h.stat_nuts);
        p("druh_zar", h.druh_zar);
        p("vyuctgr", h.vyuctgr);
        // For these four ids 0 means no value and is written as NULL. The ids from uzivatel_id to
        // referzp_id go through the plain pass above, without that change.
        CisloNeboNull(p, "zdroj_id", h.zdroj_id);
        CisloNeboNull(p, "stred_id", h.stred_id);
        CisloNeboNull(p, "cinn_id", h.cinn_id);
        CisloNeboNull(p, "zakaz_id", h.zakaz_id);
        p("zeme_cislo", h.zeme_cislo);
        p("poznamka", h.poznamka);
    }
};

const auto& divize()
{
    return TabulkaRadku<CDaoDivizeHodnoty, VazbaDivize, "DIVIZE_STRED">();
}

const auto& utvary()
{
    return TabulkaRadku<CDaoUtvarHodnoty, VazbaUtvaru, "UTVAR">();
}

} // namespace

// ---- divisions: rows ----

int CDaoZulpasDataFirma::LoadDivizeStred(qint32 firma, qint32 id, CDaoDivizeHodnoty* hodnoty)
{
    // hodnoty may be null for a caller who just wants to know whether the division exists. The
    // lambda runs for a row that was found, so without one *hodnoty keeps its earlier content.
    CDaoDivizeStred rs(&GetDatabase());
    return nacistPrvniRadek(rs, CDaoRowValues().Long(kFirma, firma).Long(kDivize, id), [&] {
        if (hodnoty)
            *hodnoty = divizeZ(rs);
    });
}

qint32 CDaoZulpasDataFirma::InsertDivizeStred(bool updateCache, qint32 firma,
                                              const CDaoDivizeHodnoty& hodnoty)
{
    // A date that is not valid is an open bound, stored as NULL.
    const qint32 id =
        InsertSIdNeboUkaz<"DIVIZE_STRED", "ddivize_id", VazbaDivize>(*this, {firma}, hodnoty);
    // An id of 0 means that no row came into being, and caching it would offer a division that the
    // table does not have.
    if (updateCache && id != 0)
        CacheDivize(id, hodnoty);
    return id;
}

// The cache is changed after the commit: if the update throws, the cached entry is left as it was.
// With updateCache false the old entry stays in m_divize until it is cached again or removed.
void CDaoZulpasDataFirma::UpdateDivizeStred(bool updateCache, qint32 firma, qint32 id,
                                            const CDaoDivizeHodnoty& hodnoty)
{
    CDaoTransScopeGuard scope(GetTransScope());
    divize().Update(*this, {firma, id}, hodnoty);
    scope.Commit();
    if (updateCache)
        CacheDivize(id, hodnoty);
}

void CDaoZulpasDataFirma::DeleteDivizeStred(bool updateCache, qint32 firma, qint32 id)
{
    CDaoTransScopeGuard scope(GetTransScope());
    divize().DeletePodle(*this, {firma, id});
    scope.Commit();
    if (updateCache)
        UncacheDivize(id);
}

// ---- divisions: cache and look-ups ----

void CDaoZulpasDataFirma::LoadDivizeCache(qint32 firma)
{
    CDaoDivizeStred rs(&GetDatabase());
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), {}, [&] { CacheDivizeRow(rs); });
    // An empty table stays unloaded, so that the next filler looks again.
    if (!m_divize.empty())
        m_divizeLoaded = true;
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::LoadDivizeToCache(qint32 id)
{
    CDaoDivizeStred rs(&GetDatabase());
    const CAoUtvaryInfo* info = nullptr;
    nacistPrvniRadek(rs, CDaoRowValues().Long(kFirma, firmaSluzeb()).Long(kDivize, id),
                     [&] { info = CacheDivizeRow(rs); });
    return info;
}

// The returned pointer leads into m_divize and belongs to the cache; it is no longer valid once
// UncacheDivize removes that id. Inserts, updates and loads from the table end here, so an entry
// is built the same way whatever its source.
const CAoUtvaryInfo* CDaoZulpasDataFirma::CacheDivize(qint32 id, const CDaoDivizeHodnoty& h)
{
    // The name and the accounting code share one text, parted by a line feed: Sever and 120 become
    // Sever, line feed, 120. The note is parsed here, when the entry is made. The 1 near the end
    // stands where CacheUtvar passes pristupny, so the access filter for units does not touch
    // divisions.
    const CAoUtvaryInfo info(0, 0, 0, h.druh_zar, 0, 0, 0, 0, h.platnost_od, h.platnost_do, 0, 0,
                             h.diviznazev + u'\n' + h.ucetni_kod, h.stat_nuts,
                             CAoUtvaryInfo::ParsePoznamkaNM(h.poznamka),
                             CAoUtvaryInfo::ParsePoznamkaNO(h.poznamka), 1, 0);
    return &m_divize.insert_or_assign(id, info).first->second;
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::CacheDivizeRow(const CDaoDivizeStred& rs)
{
    return CacheDivize(rs.m_ddivize_id, divizeZ(rs));
}

void CDaoZulpasDataFirma::UncacheDivize(qint32 id)
{
    m_divize.erase(id);
}

QString CDaoZulpasDataFirma::LookupDivizeText(qint32 id)
{
    if (!najdiVCache(m_divize, id))
        LoadDivizeToCache(id);
    return GetDivizeText(id);
}

QString CDaoZulpasDataFirma::GetDivizeText(qint32 id) const
{
    return GetCachedText(m_divize, id);
}

QString CDaoZulpasDataFirma::GetDivizeUcetniKod(qint32 id) const
{
    return GetCachedCode(m_divize, id);
}

QString CDaoZulpasDataFirma::GetDivizeUcetniKodCast(qint32 id) const
{
    return ucetniKodCast(GetDivizeUcetniKod(id));
}

qint32 CDaoZulpasDataFirma::FindDivizeId(const QString& nazev) const
{
    return FindCachedId(m_divize, nazev);
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::FindDivize(qint32 id) const
{
    return najdiVCache(m_divize, id);
}

qint32 CDaoZulpasDataFirma::GetDivizeIdProStred(qint32 stred)
{
    // With stred 0 the answer is the first division of the cache, or 0 when the cache is empty.
    // That branch loads nothing, so its result depends on what was cached before the call.
    if (stred != 0)
        return LookupStredDivizeId(stred);
    return m_divize.empty() ? 0 : m_divize.begin()->first;
}

// ---- divisions: fillers ----

int CDaoZulpasDataFirma::naplnitDivize(qint32 firma, qint32 vybrany,
                                       const std::function<int(const QString&, qint32)>& pridat)
{
    // firma matters for the load alone. Once m_divizeLoaded is set, later calls fill from the
    // cache as it stands, so they have to mean the same firm.
    if (!m_divizeLoaded)
        LoadDivizeCache(firma);
    int pocet = 0;
    qint32 posledni = 0;
    naplnitZCache(
        m_divize,
        [&](qint32 id, const CAoUtvaryInfo& info) {
            // The entry already chosen is offered even when it fails the validity test, so that
            // opening an old record does not lose its value.
            return platnyVObdobiVUziti(info) || id == vybrany;
        },
        pridat, pocet, posledni);
    // With a single entry of id 12 the result is 12; with none or three it is 0, as there is no
    // sole candidate.
    return pocet == 1 ? posledni : 0;
}

int CDaoZulpasDataFirma::FillComboDivize(CItemSink* combo, qint32 firma, qint32 vybrany)
{
    return naplnitDivize(firma, vybrany, doComba(combo));
}

int CDaoZulpasDataFirma::FillListBoxDivize(CItemSink* list, qint32 firma, qint32 vybrany)
{
    return naplnitDivize(firma, vybrany, doListBoxu(list));
}

// Reads the table itself instead of the cache, so divisions are listed regardless of their
// validity, ordered by name.
int CDaoZulpasDataFirma::FillListDivize(CListRowSink* list, int image)
{
    CDaoDivizeStred rs(&GetDatabase());
    int row = 0;
    bool refused = false;
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firmaSluzeb()), QStringLiteral("[diviznazev]"),
                [&] {
                    // The lambda has no return value to stop nacistRadky with, so after a refusal
                    // it skips the rows that still come.
                    if (refused)
                        return;
                    // The first column carries the id. A negative result means the list did not
                    // take the row, and the other columns would have nowhere to go.
                    if (SetListItem(list, row, 0, rs.m_diviznazev, rs.m_ddivize_id, image) < 0) {
                        refused = true;
                        return;
                    }
                    SetListItem(list, row, 1, rs.m_ucetni_kod);
                    // replace changes the string in place, so it works on a copy and the
                    // recordset's field stays as read. A note with the lines a and b shows as a;
                    // b.
                    QString poznamka = rs.m_poznamka;
                    SetListItem(list, row, 2, poznamka.replace(QStringLiteral("\r\n"), "; "));
                    ++row;
                });
    // A refusal gives 0 even when earlier rows are already in the list.
    return refused ? 0 : row;
}

// ---- units: rows ----

int CDaoZulpasDataFirma::LoadUtvar(qint32 firma, qint32 id, CDaoUtvarHodnoty* hodnoty)
{
    CDaoUtvar rs(&GetDatabase());
    return nacistPrvniRadek(rs, CDaoRowValues().Long(kFirma, firma).Long(kUtvar, id), [&] {
        if (hodnoty)
            *hodnoty = utvarZ(rs);
    });
}

qint32 CDaoZulpasDataFirma::InsertUtvar(bool updateCache, qint32 firma, const CDaoUtvarHodnoty& h)
{
    const qint32 id = InsertSIdNeboUkaz<"UTVAR", "uutvar_id", VazbaUtvaru>(*this, {firma}, h);
    // Without a unit row there is nothing for payment rows to belong to.
    if (id == 0)
        return 0;
    if (updateCache)
        CacheUtvar(id, h);
    // The new unit follows the firm's payment settings until it gets its own.
    celek().InsertPlatbyUtvar(firma, id, 100, 100, 100, 0, 0, 0, 0, 0, 0);
    return id;
}

void CDaoZulpasDataFirma::UpdateUtvar(bool updateCache, qint32 firma, qint32 id,
                                      const CDaoUtvarHodnoty& h)
{
    CDaoTransScopeGuard scope(GetTransScope());
    utvary().Update(*this, {firma, id}, h);
    scope.Commit();
    if (updateCache)
        CacheUtvar(id, h);
}

void CDaoZulpasDataFirma::DeleteUtvar(bool updateCache, qint32 firma, qint32 id)
{
    CDaoTransScopeGuard scope(GetTransScope());
    // The payment rows belong to the unit, so they go before it. Both deletes stand ahead of the
    // one Commit, so an exception from the second leaves the first uncommitted too.
    celek().DeletePlatbyUtvar(firma, id);
    utvary().DeletePodle(*this, {firma, id});
    scope.Commit();
    if (updateCache)
        UncacheUtvar(id);
}

// ---- units: cache and look-ups ----

void CDaoZulpasDataFirma::LoadUtvarCache(qint32 firma)
{
    CDaoUtvar rs(&GetDatabase());
    nacistRadky(rs, CDaoRowValues().Long(kFirma, firma), {}, [&] { CacheUtvarRow(rs); });
    if (!m_utvary.empty())
        m_utvaryLoaded = true;
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::LoadUtvarToCache(qint32 id)
{
    CDaoUtvar rs(&GetDatabase());
    const CAoUtvaryInfo* info = nullptr;
    nacistPrvniRadek(rs, CDaoRowValues().Long(kFirma, firmaSluzeb()).Long(kUtvar, id),
                     [&] { info = CacheUtvarRow(rs); });
    return info;
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::CacheUtvar(qint32 id, const CDaoUtvarHodnoty& h)
{
    // The unit-owner filter holds a user id for a user limited to his own units, 0 for a user
    // who sees every unit. His own are those whose column of his role names him, as his
    // employee selection keeps him: a viewer's the units he views, whoever is their clerk.
    const QString sloupec = CDaoZulpasDataPrihlaseni::GetSloupecVlastnichUtvaru(m_omezeniFunkce);
    // A column name not listed here falls to uzivatel_id. With filter 7 and the column
    // [prohlizet_id], a unit with prohlizet_id 7 and uzivatel_id 3 gives vlastnik 7 and is
    // accessible; judged by uzivatel_id it would be hidden.
    const qint32 vlastnik = sloupec == QLatin1String("[personal_id]")    ? h.personal_id
                            : sloupec == QLatin1String("[prohlizet_id]") ? h.prohlizet_id
                            : sloupec == QLatin1String("[referzp_id]")   ? h.referzp_id
                            : sloupec == QLatin1String("[omezproh_id]")  ? h.omezproh_id
                                                                         : h.uzivatel_id;
    // The flag is worked out once, when the entry is made. If m_omezeniUtvar or m_omezeniFunkce
    // changes, entries already cached keep the old answer until they are cached again.
    const quint8 pristupny = m_omezeniUtvar == 0 || m_omezeniUtvar == vlastnik ? 1 : 0;
    const CAoUtvaryInfo info(h.zeme_cislo, h.vyuctgr, h.uzivatel_id, h.druh_zar, h.zdroj_id,
                             h.stred_id, h.cinn_id, h.zakaz_id, h.platnost_od, h.platnost_do, 0, 0,
                             h.utvnazev + u'\n' + h.ucetni_kod, h.stat_nuts,
                             CAoUtvaryInfo::ParsePoznamkaNM(h.poznamka),
                             CAoUtvaryInfo::ParsePoznamkaNO(h.poznamka), pristupny, 0);
    return &m_utvary.insert_or_assign(id, info).first->second;
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::CacheUtvarRow(const CDaoUtvar& rs)
{
    return CacheUtvar(rs.m_uutvar_id, utvarZ(rs));
}

void CDaoZulpasDataFirma::UncacheUtvar(qint32 id)
{
    m_utvary.erase(id);
}

QString CDaoZulpasDataFirma::LookupUtvarText(qint32 id)
{
    if (!najdiVCache(m_utvary, id)) {
        // A report run asks for the department of every employee, also of those without one:
        // a department its block of employees knows to be missing is not looked for again.
        CDaoZdrojRadku* zdroj = GetDatabase().GetZdrojRadku();
        const qint32 firma = firmaSluzeb();
        if (!zdroj || !zdroj->IsZnamoChybejici("UTVAR", firma, id)) {
            // Without a row source there is nowhere to note the miss, and the table is asked again
            // on the next call.
            if (!LoadUtvarToCache(id) && zdroj)
                zdroj->ZapamatovatChybejici("UTVAR", firma, id);
        }
    }
    return GetUtvarText(id);
}

QString CDaoZulpasDataFirma::GetUtvarText(qint32 id) const
{
    return GetCachedText(m_utvary, id);
}

QString CDaoZulpasDataFirma::GetUtvarUcetniKod(qint32 id) const
{
    return GetCachedCode(m_utvary, id);
}

QString CDaoZulpasDataFirma::GetUtvarUcetniKodCast(qint32 id) const
{
    return ucetniKodCast(GetUtvarUcetniKod(id));
}

qint32 CDaoZulpasDataFirma::FindUtvarId(const QString& nazev) const
{
    return FindCachedId(m_utvary, nazev);
}

qint32 CDaoZulpasDataFirma::FindUtvarIdPodleKodu(const QString& ucetniKod) const
{
    return FindCachedIdByCode(m_utvary, ucetniKod);
}

const CAoUtvaryInfo* CDaoZulpasDataFirma::FindUtvar(qint32 id) const
{
    return najdiVCache(m_utvary, id);
}

bool CDaoZulpasDataFirma::IsUtvarSkupina1(qint32 id) const
{
    const CAoUtvaryInfo* info = najdiVCache(m_utvary, id);
    return info && info->vyuctgr == 1;
}

// Where several cached units share the number, the first in the order of m_utvary wins. 0 means
// that no cached unit has it; nothing is loaded to look further.
qint32 CDaoZulpasDataFirma::FindUtvarIdPodleZeme(qint16 zeme) const
{
    for (const auto& [id, info] : m_utvary) {
        if (info.zeme_cislo == zeme)
            return id;
    }
    return 0;
}

// Loads the cache if needed, unlike the const look-ups around it. A firm without units gives true,
// as the loop finds no counterexample.
bool CDaoZulpasDataFirma::IsBezSkupiny1()
{
    if (!m_utvaryLoaded)
        LoadUtvarCache(firmaSluzeb());
    for (const auto& [id, info] : m_utvary) {
        if (info.IsVyuctgr(true))
            return false;
    }
    return true;
}

// 0 stands both for a unit whose zeme_cislo is 0 and for one that is not cached; GetUtvarZdroj and
// GetUtvarStred answer the same way.
qint16 CDaoZulpasDataFirma::GetUtvarZeme(qint32 id) const
{
    const CAoUtvaryInfo* info = najdiVCache(m_utvary, id);
    return info ? info->zeme_cislo : qint16(0);
}

qint32 CDaoZulpasDataFirma::GetUtvarZdroj(qint32 id) const
{
    const CAoUtvaryInfo* info = najdiVCache(m_utvary, id);
    return info ? info->zdroj_id : 0;
}

qint32 CDaoZulpasDataFirma::GetUtvarStred(qint32 id) const
{
    const CAoUtvaryInfo* info = najdiVCache(m_utvary, id);
    return info ? info->stred_id : 0;
}

qint16 CDaoZulpasDataFirma::GetUtvarDruhZar(qint32 id) const
{
    return GetCachedKod(m_utvary, id);
}

// ---- units: fillers ----

int CDaoZulpasDataFirma::naplnitUtvary(
    qint32 firma, const std::function<bool(qint32, const CAoUtvaryInfo&)>& vyber,
    const std::function<int(const QString&, qint32)>& pridat)
{
    // vyber decides which cached units are offered and pridat puts them into the control; the
    // fillers below differ in these two. The firm counts for the first load, as in naplnitDivize.
    if (!m_utvaryLoaded)
        LoadUtvarCache(firma);
    int pocet = 0;
    qint32 posledni = 0;
    naplnitZCache(m_utvary, vyber, pridat, pocet, posledni);
    return pocet == 1 ? posledni : 0;
}

// uzivatel is not used: whose units may be shown was settled in CacheUtvar through pristupny. The
// chosen unit is offered even when it fails both tests, so that a record keeps the unit it has.
int CDaoZulpasDataFirma::FillComboUtvar(CItemSink* combo, qint32 firma, qint32 /*uzivatel*/,
                                        qint32 vybrany)
{
    return naplnitUtvary(
        firma,
        [&](qint32 id, const CAoUtvaryInfo& info) {
            return (platnyVObdobiVUziti(info) && info.pristupny == 1) || id == vybrany;
        },
        doComba(combo));
}

int CDaoZulpasDataFirma::FillListBoxUtvar(CItemSink* list, qint32 firma, qint32 vybrany)
{
    return naplnitUtvary(
        firma,
        [&](qint32 id, const CAoUtvaryInfo& info) {
            return (platnyVObdobiVUziti(info) && info.pristupny == 1) || id == vybrany;
        },
        doListBoxu(list));
}

int CDaoZulpasDataFirma::FillComboUtvarSkupina(CItemSink* combo, qint32 firma, qint32 /*uzivatel*/,
                                               qint32 vybrany, bool skupina1)
{
    return naplnitUtvary(
        firma,
        [&](qint32 id, const CAoUtvaryInfo& info) {
            // The group test comes before the exception for vybrany, so a chosen unit of the other
            // group is left out. With skupina1 false, a unit with vyuctgr 0 or 2 gets past it and
            // one with 1 does not.
            if ((info.vyuctgr == 1) != skupina1)
                return false;
            return (platnyVObdobiVUziti(info) && info.pristupny == 1) || id == vybrany;
        },
        doComba(combo));
}

// Selects by vlastnik_id and leaves pristupny aside, so the result does not depend on the access
// filter. There is no exception for a chosen unit.
int CDaoZulpasDataFirma::FillComboUtvarUzivatel(CItemSink* combo, qint32 firma, qint32 uzivatel)
{
    return naplnitUtvary(
        firma,
        [&](qint32, const CAoUtvaryInfo& info) {
            return platnyVObdobiVUziti(info) && info.vlastnik_id == uzivatel;
        },
        doComba(combo));
}

int CDaoZulpasDataFirma::FillComboUtvarUzivSkupina(CItemSink* combo, qint32 firma, qint32 uzivatel,
                                                   bool skupina1)
{
    // The group is compared by exact value here: skupina1 false takes units with vyuctgr 0,
    // whereas FillComboUtvarSkupina would let 2 through as well.
    const quint8 skupina = skupina1 ? 1 : 0;
    return naplnitUtvary(
        firma,
        [&](qint32, const CAoUtvaryInfo& info) {
            return platnyVObdobiVUziti(info) && info.vlastnik_id == uzivatel &&
                   info.vyuctgr == skupina;
        },
        doComba(combo));
}
