/*
 * Stores the heads of confirmations, the three tables of an employment certificate and the months
 * of a court inquiry, and reads them back by data code, employee and relation. A run starts with a
 * Begin or Open method, which deletes the rows of an earlier run, so it has to come before the
 * inserts. The inserts go row by row through m_zaklad with SestavyTabulka objects, while the reads
 * build a short-lived SestavyUloziste over the same scope. An inquiry shares the head table with
 * the other confirmations, and its reader looks for relation 0.
 */
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include "common/CAoObdobiInline.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/stores/CAoPotvrz313Zapis.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/RozhObdRadky.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SlotZapisu.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace {

// A store's begin: its rows of the data code go, then it opens on them. A failed delete is
// shown by the recordset; an exception of the open is passed on.
template <class Recordset>
void zacitPotvrzSlot(std::unique_ptr<Recordset>& slot, CDaoODBCDatabase* database,
                     const CDaoSqlText& filtr)
{
    VytvoritSlot(slot, database);
    // A slot still open from an earlier run is closed, so that the Open below runs with the new
    // filter.
    if (slot->IsOpen())
        slot->Close();
    // The one filter bounds both the delete and the open, so it is set before either. Without it
    // DeleteByFilter would work on whatever condition the recordset held before.
    slot->m_strFilter = filtr;
    slot->DeleteByFilter();
    slot->Open();
}

} // namespace

CDBSestavyPotvrzeni::CDBSestavyPotvrzeni(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

// A unique_ptr needs the complete recordset type where it destroys it, and CDaoSestTabulka.h is
// included here.
CDBSestavyPotvrzeni::~CDBSestavyPotvrzeni() = default;

QString CDBSestavyPotvrzeni::uzivFiltr() const
{
    return m_zaklad.GetRozsah().GetUzivFiltr();
}

// ---- head store ----

void CDBSestavyPotvrzeni::CreatePotvrzHlav()
{
    VytvoritSlot(m_potvrzHlav, databaze());
}

void CDBSestavyPotvrzeni::BeginPotvrzHlav(quint16 kodData)
{
    VytvoritSlot(m_potvrzHlav, databaze());
    // The sort is set before zacitPotvrzSlot, because that opens the recordset; the slot is
    // created first, because the pointer is used here.
    m_potvrzHlav->m_strSort = QStringLiteral("vtrideni");
    zacitPotvrzSlot(m_potvrzHlav, databaze(), m_zaklad.Filtr(static_cast<qint16>(kodData)));
}

void CDBSestavyPotvrzeni::ClosePotvrzHlav()
{
    ZavritSlot(m_potvrzHlav);
}

void CDBSestavyPotvrzeni::InsertPotvrzHlav(quint16 kodData, const CBoMzdyStroj& stroj,
                                           const CAoPotvrzHlav& h, const QString& trideni)
{
    static const SestavyTabulka<VazbaPotvrzHlav> tabulka;
    CreatePotvrzHlav();
    m_zaklad.VlozitRadek(tabulka, {stroj.GetPracovnikId(), trideni, h, {}}, kodData);
}

// The key of one relation under a data code: for code 5, employee 12 and relation 1 the user
// filter is followed by " AND kod_data=5 AND pracovnik_id=12 AND pomer_id=1". The inquiry's month
// rows carry no data code, so ReadPotOsr111 builds its own condition.
CDaoSqlText CDBSestavyPotvrzeni::potvrzFiltr(quint16 kodData, qint32 pracovnik, quint16 pomer) const
{
    return CDaoSqlText(uzivFiltr() + QStringLiteral(" AND kod_data=") + SqlCislo(kodData) +
                       QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                       QStringLiteral(" AND pomer_id=") + SqlCislo(pomer));
}

std::vector<std::pair<qint32, quint16>> CDBSestavyPotvrzeni::ListPotvrzHlav(quint16 kodData,
                                                                            qint32 pracovnik)
{
    // Keeps the sort text beside the key until the rows are ordered; the result holds only the
    // key.
    struct Hlava
    {
        QString trideni;
        qint32 pracovnik;
        quint16 pomer;
    };
    QString filtr = uzivFiltr() + QStringLiteral(" AND kod_data=") + SqlCislo(kodData);
    if (pracovnik != 0)
        filtr += QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik);
    std::vector<PotvrzHlavZapis> radky;
    // The database orders by employee and relation, which settles the order of heads with equal
    // sort texts later on.
    SestavyUloziste<VazbaPotvrzHlav>(m_zaklad.GetRozsah())
        .Cist(CDaoSqlText(filtr), QStringLiteral("pracovnik_id, pomer_id"), radky, false);
    std::vector<Hlava> hlavy;
    for (const PotvrzHlavZapis& z : radky)
        hlavy.push_back({z.trideni, z.pracovnik, z.hlava.pomer_id});
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    // Sorted here and not in the query, so that the order follows the Czech alphabet, where CH
    // comes after H. The sort has to be stable: relations 1 and 2 of one employee with the same
    // text stay in that order.
    std::stable_sort(hlavy.begin(), hlavy.end(), [&razeni](const Hlava& a, const Hlava& b) {
        return razeni.compare(a.trideni, b.trideni) < 0;
    });
    std::vector<std::pair<qint32, quint16>> klice;
    for (const Hlava& h : hlavy)
        klice.emplace_back(h.pracovnik, h.pomer);
    return klice;
}

// Takes the first row found. With no row, or with a null h, nothing is written, so the caller's
// earlier values remain and there is no sign that the head was not found.
void CDBSestavyPotvrzeni::ReadPotvrzHlav(quint16 kodData, qint32 pracovnik, quint16 pomer,
                                         CAoPotvrzHlav* h)
{
    std::vector<PotvrzHlavZapis> radky;
    SestavyUloziste<VazbaPotvrzHlav>(m_zaklad.GetRozsah())
        .Cist(potvrzFiltr(kodData, pracovnik, pomer), QString(), radky, false);
    if (radky.empty() || !h)
        return;
    *h = radky.front().hlava;
    // The id comes from the row's key and is set after the copy, which would overwrite it.
    h->pracovnik_id = radky.front().pracovnik;
}

// ---- employment-certificate store ----

void CDBSestavyPotvrzeni::CreateP313()
{
    VytvoritSlot(m_p313Vedl, databaze());
    VytvoritSlot(m_p313Nesch, databaze());
    VytvoritSlot(m_p313Pohl, databaze());
}

// The three tables are begun one after another with the same filter. An exception from one open
// leaves the tables after it not yet emptied.
void CDBSestavyPotvrzeni::BeginP313(quint16 kodData)
{
    const CDaoSqlText filtr = m_zaklad.Filtr(static_cast<qint16>(kodData));
    zacitPotvrzSlot(m_p313Vedl, databaze(), filtr);
    zacitPotvrzSlot(m_p313Nesch, databaze(), filtr);
    zacitPotvrzSlot(m_p313Pohl, databaze(), filtr);
}

void CDBSestavyPotvrzeni::CloseP313()
{
    ZavritSlot(m_p313Vedl);
    ZavritSlot(m_p313Nesch);
    ZavritSlot(m_p313Pohl);
}

// A null pointer skips its part of the certificate, so a caller can write just the periods, for
// example. Rows are added without looking for earlier ones of the same relation; clearing them is
// the task of BeginP313.
void CDBSestavyPotvrzeni::InsertP313(quint16 kodData, qint32 pracovnik, quint16 pomer,
                                     const CAoP313Vedl* vedl,
                                     const std::vector<CAoP313Nesch>* nesch,
                                     const std::vector<CAoP313Pohl>* pohl)
{
    static const SestavyTabulka<VazbaP313Vedl> vedlejsi;
    static const SestavyTabulka<VazbaP313Nesch> neschopnosti;
    static const SestavyTabulka<VazbaP313Pohl> pohledavky;
    CreateP313();
    if (vedl)
        m_zaklad.VlozitRadek(vedlejsi, {pracovnik, pomer, *vedl}, kodData);
    if (nesch) {
        for (const CAoP313Nesch& n : *nesch)
            m_zaklad.VlozitRadek(neschopnosti, {pracovnik, pomer, n}, kodData);
    }
    if (pohl) {
        for (const CAoP313Pohl& p : *pohl) {
            // Of three lines with the flags 0, 1 and 2 the last two are stored, so ReadP313 cannot
            // return a line with flag 0.
            if (p.priznak != 0)
                m_zaklad.VlozitRadek(pohledavky, {pracovnik, pomer, p}, kodData);
        }
    }
}

// The further data are replaced when a row exists, but the two lists are only added to, so a list
// reused for a second relation would still hold the periods or deductions of the first.
void CDBSestavyPotvrzeni::ReadP313(quint16 kodData, qint32 pracovnik, quint16 pomer,
                                   CAoP313Vedl* vedl, std::vector<CAoP313Nesch>& nesch,
                                   std::vector<CAoP313Pohl>& pohl)
{
    const CDaoSqlText filtr = potvrzFiltr(kodData, pracovnik, pomer);
    CDBSestavy& rozsah = m_zaklad.GetRozsah();
    std::vector<P313Zapis<CAoP313Vedl>> vedlejsi;
    SestavyUloziste<VazbaP313Vedl>(rozsah).Cist(filtr, QString(), vedlejsi, false);
    // The relation comes from the row's key after the copy, and ukonceni is reduced to 0 or 1: a
    // stored -1 is returned as 1.
    if (!vedlejsi.empty() && vedl) {
        *vedl = vedlejsi.front().data;
        vedl->pomer_id = vedlejsi.front().pomer;
        vedl->ukonceni = vedl->ukonceni != 0 ? 1 : 0;
    }
    std::vector<P313Zapis<CAoP313Nesch>> neschopnosti;
    SestavyUloziste<VazbaP313Nesch>(rozsah).Cist(filtr, QStringLiteral("nesch_od, nesch_do, druh"),
                                                 neschopnosti, false);
    for (const auto& z : neschopnosti)
        nesch.push_back(z.data);
    std::vector<P313Zapis<CAoP313Pohl>> pohledavky;
    SestavyUloziste<VazbaP313Pohl>(rozsah).Cist(filtr, QStringLiteral("tabulka, poradi, druh"),
                                                pohledavky, false);
    for (const auto& z : pohledavky)
        pohl.push_back(z.data);
}

// ---- court-inquiry store ----

void CDBSestavyPotvrzeni::OpenPotOsr111(quint16 kodData)
{
    // The month rows carry no data code.
    SestavyUloziste<VazbaPotOsr111> mesice(m_zaklad.GetRozsah());
    // Without a data code the delete covers the user's months of every code, while the heads below
    // go only for kodData. The table is closed at once, as the rows are added later by
    // InsertPotOsr111.
    mesice.Zacit(std::nullopt);
    mesice.Zavrit();
    BeginPotvrzHlav(kodData);
    ClosePotvrzHlav();
}

void CDBSestavyPotvrzeni::InsertPotOsr111(quint16 kodData, const CAoPotOsr111Zapis& zapis)
{
    static const SestavyTabulka<VazbaPotvrzHlav> hlavy;
    static const SestavyTabulka<VazbaPotOsr111> mesice;
    // The head and the months of one employee are committed together; a row the database
    // refuses is shown and the others still go in.
    CDaoTransScopeGuard scope(m_zaklad.GetTransScope());
    m_zaklad.VlozitRadek(hlavy, {zapis.hlava.pracovnik_id, zapis.trideni, zapis.hlava, {}},
                         kodData);
    // The period goes into the key as one code made of month and year; ReadPotOsr111 turns it back
    // with ObdobiFromKod and sorts by it.
    for (const CAoPotOsr111Mesic& m : zapis.mesice)
        m_zaklad.VlozitRadek(mesice,
                             {zapis.hlava.pracovnik_id, zapis.hlava.pomer_id,
                              MakeObdobiKod(m.obdobi.GetMesic(), m.obdobi.GetRok()), m},
                             kodData);
    scope.Commit();
}

// Both reads ask for relation 0, so an answer is found only if its head was written with pomer_id
// 0. A null hlava or mesice leaves out that half of the result.
void CDBSestavyPotvrzeni::ReadPotOsr111(quint16 kodData, qint32 pracovnik, CAoPotvrzHlav* hlava,
                                        std::vector<CAoPotOsr111Mesic>* mesice)
{
    ReadPotvrzHlav(kodData, pracovnik, 0, hlava);
    std::vector<PotOsr111Zapis> radky;
    SestavyUloziste<VazbaPotOsr111>(m_zaklad.GetRozsah())
        .Cist(CDaoSqlText(uzivFiltr() + QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                          QStringLiteral(" AND ppomer_id=0")),
              QStringLiteral("mesic"), radky, false);
    if (!mesice)
        return;
    for (const PotOsr111Zapis& z : radky) {
        CAoPotOsr111Mesic m;
        // Init sets up the month from its period before the values are copied in, so that it
        // cannot displace them.
        m.Init(ObdobiFromKod(z.obdobi));
        m.hodnoty = z.mesic.hodnoty;
        mesice->push_back(m);
    }
}
