#include "reports/stores/CDBSestavyPrijemSSP.h"

#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <utility>

CDBSestavyPrijemSSP::CDBSestavyPrijemSSP(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavyPrijemSSP::~CDBSestavyPrijemSSP() = default;

CDaoSqlText CDBSestavyPrijemSSP::prijemSSPFiltr(quint16 kodLst) const
{
    CDaoSqlText filtr(m_uloziste.GetRozsah().GetUzivFiltr());
    filtr += " AND kod_lst = ";
    filtr.appendValue(static_cast<qint32>(kodLst));
    return filtr;
}

void CDBSestavyPrijemSSP::SavePrijemSSP(quint16 kodLst, const std::vector<CAoPrijemSSPRadek>& radky)
{
    // The list code's earlier rows go and the run's come in one transaction; a row the database
    // refuses is shown and the others are still written.
    CDaoTransScopeGuard scope(m_uloziste.GetTransScope());
    m_uloziste.Smazat(prijemSSPFiltr(kodLst));
    for (const CAoPrijemSSPRadek& r : radky)
        m_uloziste.Vlozit({kodLst, r});
    scope.Commit();
}

void CDBSestavyPrijemSSP::LoadPrijemSSP(quint16 kodLst, std::vector<CAoPrijemSSPRadek>& radky) const
{
    radky.clear();
    std::vector<PrijemSSPZapis> zapisy;
    m_uloziste.Cist(prijemSSPFiltr(kodLst), QStringLiteral("rok, ctvrtleti"), zapisy, false);
    for (PrijemSSPZapis& z : zapisy)
        radky.push_back(std::move(z.radek));
    // By name in Czech order ("Č" after "C"), then year and quarter as read.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::stable_sort(radky.begin(), radky.end(),
                     [&razeni](const CAoPrijemSSPRadek& a, const CAoPrijemSSPRadek& b) {
                         return razeni.compare(a.uplne_jmeno, b.uplne_jmeno) < 0;
                     });
}

CDaoSqlText CDBSestavyPrijemSSP::prijmySSPObdobi(const char* sloupce) const
{
    // The distinct values in any order, the map orders them: SQLite keeps the few values seen
    // in a small tree, where a grouping sorted every income record of the firm first. On the
    // desktop kind, when no other firm has an income record (two look-ups in the key's
    // index), the table is read straight in its stored order: through the firm's part of the
    // index every record is looked for again in the table. Which way SQLite goes changes only
    // the order of the values, not which rows it reads.
    CDaoSqlText sql("SELECT DISTINCT ");
    sql += sloupce;
    sql += " FROM PRIJMY_SSP";
    if (m_uloziste.GetDatabase()->GetDatabaseKind() == 1) {
        CDaoSqlText jine("SELECT EXISTS (SELECT 1 FROM PRIJMY_SSP WHERE firma_id < ");
        jine.appendValue(m_uloziste.GetRozsah().GetFirmaId());
        jine += ") + EXISTS (SELECT 1 FROM PRIJMY_SSP WHERE firma_id > ";
        jine.appendValue(m_uloziste.GetRozsah().GetFirmaId());
        jine += ") AS pocet";
        if (m_uloziste.GetRozsah().QueryCount(jine) == 0)
            sql += " NOT INDEXED";
    }
    sql += " WHERE firma_id = ";
    sql.appendValue(m_uloziste.GetRozsah().GetFirmaId());
    return sql;
}

void CDBSestavyPrijemSSP::LoadPrijmySSPRoky(std::map<qint32, QString>& roky) const
{
    roky.clear();
    const CDaoSqlText sql = prijmySSPObdobi("rok");
    CDaoODBCRecordset rs(m_uloziste.GetDatabase());
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 rok = 0;
        rs.GetFieldLong(QStringLiteral("rok"), rok);
        roky.emplace(rok, QString());
    }
}

void CDBSestavyPrijemSSP::LoadPrijmySSPCtvrtleti(std::map<qint32, QString>& ctvrtleti) const
{
    ctvrtleti.clear();
    const CDaoSqlText sql = prijmySSPObdobi("rok, ctvrtleti");
    CDaoODBCRecordset rs(m_uloziste.GetDatabase());
    rs.OpenSQL(sql);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 rok = 0;
        qint32 q = 0;
        rs.GetFieldLong(QStringLiteral("rok"), rok);
        rs.GetFieldLong(QStringLiteral("ctvrtleti"), q);
        ctvrtleti.emplace(rok * 65536 + q, QString());
    }
}

qint32 CDBSestavyPrijemSSP::SumVzSpoj(quint16 rok, quint8 ctvrtleti, qint32 pracovnik) const
{
    CDaoSqlText podminka("firma_id=");
    podminka.appendValue(m_uloziste.GetRozsah().GetFirmaId());
    podminka += " AND ctvrtleti=";
    podminka.appendValue(ctvrtleti);
    podminka += " AND pracovnik_id=";
    podminka.appendValue(pracovnik);
    podminka += " AND rok=";
    podminka.appendValue(rok);
    return m_uloziste.GetRozsah().QueryCount(
        SestavyDotaz("PRIJMY_SSP").Soucet("vzspoj", "pocet").Kde(podminka).Text());
}
