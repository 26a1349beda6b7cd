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
#include <type_traits>

namespace {

struct VazbaZmenyZP
{
    static constexpr const char* kTabulka = "ZSEST_ZMENY_ZP";
    using Zapis = CAoZmenaZP;
    // Writes a row (`r` const) and reads one back; the month is written from the date and
    // read into nothing.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using SestavyVazba::Upraveny;
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("zdravpoj_id", r.zdravpoj_id);
        p("pracovnik_id", r.pracovnik_id);
        Upraveny(p, "kod_zmeny", r.kod_zmeny, [](const QString& t) { return TruncateText(t, 2); });
        // The insurers know the person by this number: cut, it would name nobody (or someone
        // else), so it is kept whole; the slash of a birth number is not part of it.
        Upraveny(p, "rodne_cislo", r.rodne_cislo,
                 [](const QString& t) { return QString(t).remove(QLatin1Char('/')); });
        Upraveny(p, "uplne_jmeno", r.uplne_jmeno,
                 [](const QString& t) { return TruncateText(t, 255); });
        p("datum", r.datum);
        if constexpr (std::is_const_v<std::remove_reference_t<Z>>) {
            p("mesic", static_cast<qint16>(GetObdobiKodDatumu(r.datum)));
        } else {
            qint16 mesic = 0;
            p("mesic", mesic);
        }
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
    CDaoSqlText sql("SELECT * FROM ZSEST_ZMENY_ZP WHERE ");
    sql += zmenyFiltr(m_uzivFiltr, pracovnik);
    sql += " AND zdravpoj_id=";
    sql.appendValue(zdravpoj);
    sql += " AND mesic=";
    sql.appendValue(mesic);
    CDaoODBCRecordset rs(m_database);
    rs.m_strSort = QStringLiteral("uplne_jmeno, datum, kod_zmeny");
    rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE, sql);
    zmeny.clear();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoZmenaZP z;
        SestavyTabulka<VazbaZmenyZP>::Nacti(rs, z);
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
