/*
 * Keeps the rows of one taxable income run in a work table and hands them back by report kind.
 * OpenDanPrijmy empties the table at the start of a run and WriteDanPrijmy later stores all of its
 * rows at once; both work on the bare user filter, so the kinds are replaced together. The readers
 * narrow that filter through danPrijmyFiltr: LoadDanPrijmyIds lists the employees of a kind, and
 * LoadDanPrijmy fills the record of one of them.
 */
#include "reports/stores/CDBSestavyDanPrijmy.h"

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestDanPrijmy.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <optional>

namespace {

CDaoSqlText danPrijmyFiltr(const QString& uzivFiltr, quint16 kodLst)
{
    CDaoSqlText filtr(uzivFiltr);
    filtr += " AND kod_lst=";
    filtr.appendValue(qint32(kodLst));
    return filtr;
}

} // namespace

CDBSestavyDanPrijmy::CDBSestavyDanPrijmy(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyDanPrijmy::~CDBSestavyDanPrijmy() = default;

void CDBSestavyDanPrijmy::WriteDanPrijmy(const std::vector<CAoDanPrijmyData>& radky)
{
    SestavyUloziste<VazbaDanPrijmy>(m_zaklad.GetRozsah())
        .Nahradit(CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr()), radky);
}

void CDBSestavyDanPrijmy::OpenDanPrijmy()
{
    SestavyUloziste<VazbaDanPrijmy> prijmy(m_zaklad.GetRozsah());
    prijmy.Zacit(std::nullopt);
    prijmy.Zavrit();
}

qint32 CDBSestavyDanPrijmy::LoadDanPrijmyIds(std::vector<qint32>& ids, quint16 kodLst) const
{
    ids.clear();
    std::vector<CAoDanPrijmyData> radky;
    // A failed read is passed on without its dialog, as the caller reports it.
    SestavyUloziste<VazbaDanPrijmy>(m_zaklad.GetRozsah())
        .Cist(danPrijmyFiltr(m_zaklad.GetRozsah().GetUzivFiltr(), kodLst),
              QStringLiteral("uplne_jmeno"), radky, false);
    for (const CAoDanPrijmyData& radek : radky)
        ids.push_back(radek.pracovnik_id);
    return qint32(ids.size());
}

void CDBSestavyDanPrijmy::LoadDanPrijmy(CAoDanPrijmyData& d, quint16 kodLst) const
{
    CDaoSqlText filtr = danPrijmyFiltr(m_zaklad.GetRozsah().GetUzivFiltr(), kodLst);
    filtr += " AND pracovnik_id=";
    filtr.appendValue(d.pracovnik_id);
    std::vector<CAoDanPrijmyData> radky;
    SestavyUloziste<VazbaDanPrijmy>(m_zaklad.GetRozsah()).Cist(filtr, {}, radky, false);
    if (radky.empty())
        return;
    // The first row found overwrites the whole record, so the employee id the query was made for
    // is kept aside and set again together with the kind.
    const qint32 pracovnik = d.pracovnik_id;
    d = radky.front();
    d.pracovnik_id = pracovnik;
    d.kod_lst = kodLst;
}
