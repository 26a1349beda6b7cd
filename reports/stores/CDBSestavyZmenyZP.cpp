// The store of the health-insurer change notices: the rows of the last run of the firm and
// user, counted and read per insurer and month by the printed notice and its writers.

#include "common/CAoObdobi.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {

struct VazbaZmenyZP
{
    static constexpr const char* kTabulka = "ZSEST_ZMENY_ZP";
    using Zapis = CAoZmenaZP;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("zdravpoj_id", r.zdravpoj_id);
        p("pracovnik_id", r.pracovnik_id);
        p("kod_zmeny", TruncateText(r.kod_zmeny, 2));
        // The insurers know the person by this number: cut, it would name nobody (or someone
        // else), so it is kept whole; the slash of a birth number is not part of it.
        p("rodne_cislo", QString(r.rodne_cislo).remove(QLatin1Char('/')));
        p("uplne_jmeno", TruncateText(r.uplne_jmeno, 255));
        p("datum", r.datum);
        p("mesic", static_cast<qint16>(GetObdobiKodDatumu(r.datum)));
    }
};

// The firm-and-user filter with the employee when one is given, bound.
CDaoSqlText zmenyFiltr(const QString& uzivFiltr, qint32 pracovnik)
{
    CDaoSqlText filtr(uzivFiltr);
    if (pracovnik > 0) {
        filtr += " AND pracovnik_id = ";
        filtr.appendValue(pracovnik);
    }
    return filtr;
}

} // namespace

void CDBSestavy::WriteZmenyZP(const std::vector<CAoZmenaZP>& zmeny)
{
    nahraditRadky<VazbaZmenyZP, CDaoSestZmenyZP>(CDaoSqlText(m_uzivFiltr), zmeny);
}

void CDBSestavy::ReadPocetZdravpojMesic(std::vector<CAoZmenyZPPocet>& pocty, qint32 pracovnik)
{
    CDaoSqlText sql("SELECT zdravpoj_id, mesic, COUNT(*) as pocet FROM ZSEST_ZMENY_ZP WHERE ");
    sql += zmenyFiltr(m_uzivFiltr, pracovnik);
    sql += " GROUP BY zdravpoj_id, mesic  ORDER BY 1, 2";
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    pocty.clear();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoZmenyZPPocet p;
        qint16 mesic = 0;
        rs.GetFieldShort(QStringLiteral("mesic"), mesic);
        p.mesic = mesic;
        rs.GetFieldLong(QStringLiteral("zdravpoj_id"), p.zdravpoj_id);
        rs.GetFieldLong(QStringLiteral("pocet"), p.pocet);
        pocty.push_back(p);
    }
}

void CDBSestavy::ReadZmenyZP(qint32 zdravpoj, qint16 mesic, std::vector<CAoZmenaZP>& zmeny,
                             qint32 pracovnik)
{
    CDaoSestZmenyZP rs(m_database);
    CDaoSqlText filtr = zmenyFiltr(m_uzivFiltr, pracovnik);
    filtr += " AND zdravpoj_id=";
    filtr.appendValue(zdravpoj);
    filtr += " AND mesic=";
    filtr.appendValue(mesic);
    rs.m_strFilter = filtr;
    rs.m_strSort = QStringLiteral("uplne_jmeno, datum, kod_zmeny");
    rs.Open();
    zmeny.clear();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoZmenaZP z;
        z.zdravpoj_id = rs.m_zdravpoj_id;
        z.pracovnik_id = rs.m_pracovnik_id;
        z.kod_zmeny = rs.m_kod_zmeny;
        z.rodne_cislo = rs.m_rodne_cislo;
        z.uplne_jmeno = rs.m_uplne_jmeno;
        z.datum = rs.m_datum;
        zmeny.push_back(z);
    }
    rs.Close();
    // By name in Czech order ("Č" after "C"); a person's notices stay by date and code as read.
    const QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::stable_sort(zmeny.begin(), zmeny.end(),
                     [&razeni](const CAoZmenaZP& a, const CAoZmenaZP& b) {
                         return razeni.compare(a.uplne_jmeno, b.uplne_jmeno) < 0;
                     });
}
