/*
 * Gives report stores their common database work: filters by firm and user, emptying and opening
 * of work tables, scalar queries, bank connections and access to media settings. Init or InitBasic
 * comes first, since it sets the data, state and database pointers that the other methods use. The
 * firm and user numbers are cached, and RefreshFiltry renews them together with the filter texts
 * built from them. Bank connections are cached too, and a lookup that finds the cache empty loads
 * them again.
 */
#include "reports/stores/CDBSestavy.h"

#include "common/CAoOrganAdresa.h"
#include "common/CisloUctu.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "db/DaoErrorReport.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTime.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"

#include <QStringList>

CDBSestavy::CDBSestavy() = default;

CDBSestavy::~CDBSestavy() = default;

// The connections and the header belong to the previous data, so they are dropped here.
// RefreshFiltry comes last because it reads m_stav.
void CDBSestavy::initZaklad(CDaoZulpasData& data, CBoCasovyStav& stav)
{
    clearSpojeni();
    m_data = &data;
    m_stav = &stav;
    m_database = &DataCast<CDaoZulpasDataZaklad>(&data)->GetDatabase();
    m_hlavicka = nullptr;
    RefreshFiltry();
}

void CDBSestavy::InitBasic(CDaoZulpasData& data, CBoCasovyStav& stav)
{
    initZaklad(data, stav);
}

void CDBSestavy::Init(CDaoZulpasData& data, CBoCasovyStav& stav)
{
    initZaklad(data, stav);
    // Without an organisation the object stays as InitBasic leaves it: the header is null and no
    // connections are loaded yet.
    const qint32 orgId = stav.GetOrganizaceId();
    if (orgId == 0)
        return;
    // A nonzero uzivsidlo wins over the organisation: 12 with organisation 5 takes address 12, 0
    // takes address 5. The header is a borrowed pointer into the data layer, not a copy.
    const qint32 sidlo = stav.GetUzivatelRef().GetHodnoty().uzivsidlo;
    m_hlavicka = &DataCast<CDaoZulpasDataFirma>(&data)->GetOrganAdresa(sidlo != 0 ? sidlo : orgId);
    LoadBankSpojeni();
    m_platby.Clear();
    DataCast<CDaoZulpasDataMedia>(&data)->LoadPlatbyKonfig(m_platby);
}

// Must run again after the firm or the user changes, because the filters use the cached numbers.
// Without a state both numbers are 0.
void CDBSestavy::RefreshFiltry()
{
    m_firmaId = m_stav ? m_stav->GetFirma() : 0;
    m_uzivatelId = m_stav ? m_stav->GetUzivatelRef().GetSestavyId() : 0;
    formatFiltry();
}

const CBoMesicKontext* CDBSestavy::FindKontext() const
{
    return m_stav ? m_stav->GetMzdyStrojRef().FindKontext() : nullptr;
}

void CDBSestavy::formatFiltry()
{
    // The closing blank lets StoreFiltr append its AND directly: firm 3, user 7 and code 12 give
    // "firma_id=3 AND uzivatel_id=7 AND kod_data=12".
    m_uzivFiltr = QStringLiteral("firma_id=") + SqlCislo(m_firmaId) +
                  QStringLiteral(" AND uzivatel_id=") + SqlCislo(m_uzivatelId) + u' ';
    m_firmaFiltr = QStringLiteral("firma_id=") + SqlCislo(m_firmaId) + u' ';
}

// ---- stores ----

CDaoSqlText CDBSestavy::StoreFiltr(std::optional<qint16> kodData) const
{
    CDaoSqlText filtr(m_uzivFiltr);
    if (kodData)
        filtr += QStringLiteral("AND kod_data=") + SqlCislo(*kodData);
    return filtr;
}

// Builds the condition from the cached numbers, not from m_uzivFiltr, and always includes the data
// code, which StoreFiltr may leave out.
CDaoSqlText CDBSestavy::StoreVyber(quint16 kodData) const
{
    CDaoSqlText vyber("firma_id=");
    vyber.appendValue(m_firmaId);
    vyber += " AND uzivatel_id=";
    vyber.appendValue(m_uzivatelId);
    vyber += " AND kod_data=";
    vyber.appendValue(kodData);
    return vyber;
}

void CDBSestavy::BeginStore(CDaoODBCRecordset& recordset, std::optional<qint16> kodData)
{
    if (recordset.IsOpen())
        recordset.Close();
    // The filter has to be set before the delete, which is limited by it; the same filter then
    // applies to Open. Without kodData the rows of all data codes of this firm and user are
    // deleted.
    recordset.m_strFilter = StoreFiltr(kodData);
    // A failed delete is shown by the recordset itself; the store still opens.
    recordset.DeleteByFilter();
    try {
        recordset.Open();
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, recordset.GetTableName());
    }
}

int CDBSestavy::SkipToPage(CDaoODBCRecordset& recordset, int strana, int naStranu)
{
    // Pages count from 1: page 3 with 20 rows a page skips 40 rows, while page 0 or a negative
    // page size skips none. The result is lower than that when the rows run out first.
    const int preskocit = qMax(strana - 1, 0) * qMax(naStranu, 0);
    int preskoceno = 0;
    while (preskoceno < preskocit && !recordset.IsEOF()) {
        recordset.MoveNext();
        ++preskoceno;
    }
    return preskoceno;
}

// Needs an initialised object, as m_stav and m_database are used without a check. The insert runs
// between BeginTrans and CommitTrans of the state.
void CDBSestavy::ZapsatVTransakci(const SestavyVlozeni& vlozeni, const CDaoRadekZapisu& hodnoty)
{
    CBoCasovyStav* stav = m_stav;
    stav->AddTransRef();
    stav->BeginTrans();
    vlozeni.ZapsatVeSirce(*m_database, hodnoty);
    stav->CommitTrans();
}

// ---- scalar queries ----

qint32 CDBSestavy::QueryCount(const CDaoSqlText& sql)
{
    // A caller may hand the FROM and WHERE part alone: what selects nothing itself is counted.
    const QString horni = sql.text().toUpper();
    // Upper case serves this test only; the query runs as it was handed over. "FROM t WHERE x=1"
    // becomes "SELECT COUNT(*) as pocet FROM t WHERE x=1".
    const bool vybira = horni.contains(QLatin1String("SELECT")) ||
                        horni.contains(QLatin1String("SUM(")) ||
                        horni.contains(QLatin1String("MAX("));
    CDaoSqlText pocitani("SELECT COUNT(*) as pocet ");
    if (!vybira)
        pocitani += sql;
    CDaoODBCRecordset rs(m_database);
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, vybira ? sql : pocitani);
    // A query that selects for itself must name its column pocet too. A CDaoException passes on to
    // the caller here, while the two queries below report it and return zeros.
    qint32 pocet = 0;
    if (!rs.IsEOF())
        rs.GetFieldLong(QStringLiteral("pocet"), pocet);
    return pocet;
}

// A result of 0.0 can mean a zero value, no row or a reported database error.
double CDBSestavy::QueryDouble(const CDaoSqlText& sql)
{
    try {
        CDaoODBCRecordset rs(m_database);
        rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
        double hodnota = 0.0;
        if (!rs.IsEOF())
            rs.GetFieldDouble(QStringLiteral("pocet"), hodnota);
        return hodnota;
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, sql.text());
        return 0.0;
    }
}

// Reads the first row only; the query must name its columns scastka and spoplat, returned in that
// order.
std::pair<qint32, qint32> CDBSestavy::QueryCastky(const CDaoSqlText& sql)
{
    try {
        CDaoODBCRecordset rs(m_database);
        rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
        qint32 castka = 0;
        qint32 poplatky = 0;
        if (!rs.IsEOF()) {
            rs.GetFieldLong(QStringLiteral("scastka"), castka);
            rs.GetFieldLong(QStringLiteral("spoplat"), poplatky);
        }
        return {castka, poplatky};
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__, sql.text());
        return {0, 0};
    }
}

// ---- bank connections and payments ----

void CDBSestavy::clearSpojeni()
{
    m_spojeni.clear();
    m_vychozi.reset();
    m_vychoziPredcisli.clear();
    m_vychoziCislo.clear();
}

void CDBSestavy::LoadBankSpojeni()
{
    clearSpojeni();
    if (!m_data)
        return;
    const qint32 orgFirmy = m_stav ? m_stav->GetOrganizaceId() : 0;
    CDaoBankSpoj rs(m_database);
    rs.m_strFilter =
        CDaoSqlText(SqlCislo(m_firmaId) + QStringLiteral("=firma_id AND (pracovnik_id IS NULL OR "
                                                         "pracovnik_id=0)"));
    // Table order is key order; without it the database may read the rows by an index.
    rs.m_strSort = QStringLiteral("bspoj_id");
    rs.Open();
    while (!rs.IsEOF()) {
        // Null keys become 0, so a connection without a bank skips the text lookup and keeps empty
        // bank texts.
        const qint32 banka = rs.IsFieldNull(&rs.m_banka_id) ? 0 : rs.m_banka_id;
        const qint32 org = rs.IsFieldNull(&rs.m_org_id) ? 0 : rs.m_org_id;
        QString zkratka;
        QString nazev;
        QString misto;
        if (banka != 0)
            DataCast<CDaoZulpasDataFirma>(m_data)->GetBankaTexty(m_firmaId, banka, nullptr,
                                                                 &zkratka, &nazev, &misto);
        const CAoBankSpojeni spojeni(rs.m_bspoj_id, rs.m_ucet, rs.m_ustav, rs.m_varsymb,
                                     rs.m_konsymb, rs.m_specsymb, banka, zkratka, nazev, misto, 0,
                                     org);
        m_spojeni.emplace(rs.m_bspoj_id, spojeni);
        // Each match replaces the one before, so among several connections of the firm's
        // organisation the one with the highest bspoj_id becomes the default.
        if (org == orgFirmy)
            m_vychozi = std::make_unique<CAoBankSpojeni>(spojeni);
        rs.MoveNext();
    }
    rs.Close();
    if (m_vychozi)
        SplitCisloUctu(m_vychozi->ucet, m_vychoziPredcisli, m_vychoziCislo);
}

// Falls back to the default connection, and gives null only when there is none. The pointer leads
// into the cache, so it must not be kept past the next LoadBankSpojeni or Init.
const CAoBankSpojeni* CDBSestavy::FindBankSpojeni(qint32 orgId)
{
    if (m_spojeni.empty())
        LoadBankSpojeni();
    for (const auto& [id, spojeni] : m_spojeni) {
        if (spojeni.org_id == orgId)
            return &spojeni;
    }
    return m_vychozi.get();
}

// An unknown id yields the default connection, so a caller that needs the exact one must compare
// the id itself.
const CAoBankSpojeni* CDBSestavy::GetBankSpojeni(qint32 bspojId)
{
    if (m_spojeni.empty())
        LoadBankSpojeni();
    const auto it = m_spojeni.find(bspojId);
    return it != m_spojeni.end() ? &it->second : m_vychozi.get();
}

// ---- medium headers ----

int CDBSestavy::LoadSberneMedium(CAoSberneMedium& medium)
{
    return DataCast<CDaoZulpasDataMedia>(m_data)->LoadSberneMedium(medium);
}

void CDBSestavy::SaveSberneMedium(const CAoSberneMedium& medium)
{
    DataCast<CDaoZulpasDataMedia>(m_data)->UpdateSberneMedium(medium);
}

int CDBSestavy::LoadPlatebniMedium(CAoPlatebniMedium& medium)
{
    return DataCast<CDaoZulpasDataMedia>(m_data)->LoadPlatebniMedium(medium);
}

void CDBSestavy::SavePlatebniMedium(const CAoPlatebniMedium& medium)
{
    DataCast<CDaoZulpasDataMedia>(m_data)->UpdatePlatebniMedium(medium);
}

// Differs from LoadDetailPlMedia only in the last argument, 1 here and 3 there; both read for the
// cached firm number.
int CDBSestavy::LoadDetailSbMedia(qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                                  CBoVector<CAoVetnaPolozka>& zaznam,
                                  CBoVector<CAoVetnaPolozka>& pata)
{
    return DataCast<CDaoZulpasDataMedia>(m_data)->LoadDetailMedia(m_firmaId, medium, hlavicka,
                                                                  zaznam, pata, 1);
}

int CDBSestavy::LoadDetailPlMedia(qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                                  CBoVector<CAoVetnaPolozka>& zaznam,
                                  CBoVector<CAoVetnaPolozka>& pata)
{
    return DataCast<CDaoZulpasDataMedia>(m_data)->LoadDetailMedia(m_firmaId, medium, hlavicka,
                                                                  zaznam, pata, 3);
}
