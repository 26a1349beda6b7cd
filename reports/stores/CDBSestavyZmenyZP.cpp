/*
 * Replaces the user's change notices as a whole and reads them back in two steps: first the
 * insurer and month pairs with their counts, then the notices of one such pair. A caller that goes
 * through the pairs has to pass the same employee to both steps, or the counts will not match the
 * rows.
 */
#include "reports/stores/CDBSestavyZmenyZP.h"

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/SestavyCteni.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

CDBSestavyZmenyZP::CDBSestavyZmenyZP(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavyZmenyZP::~CDBSestavyZmenyZP() = default;

// Shared by the counting and the reading, so that both select by the same rule.
CDaoSqlText CDBSestavyZmenyZP::vyber(qint32 pracovnik) const
{
    CDaoSqlText filtr = m_uloziste.VyberUzivatele();
    if (pracovnik > 0) {
        filtr += " AND pracovnik_id = ";
        filtr.appendValue(pracovnik);
    }
    return filtr;
}

void CDBSestavyZmenyZP::WriteZmenyZP(const std::vector<CAoZmenaZP>& zmeny)
{
    m_uloziste.Nahradit(m_uloziste.Filtr(), zmeny);
}

void CDBSestavyZmenyZP::ReadPocetZdravpojMesic(std::vector<CAoZmenyZPPocet>& pocty,
                                               qint32 pracovnik) const
{
    pocty.clear();
    const CDaoSqlText sql = m_uloziste.Dotaz()
                                .Sloupce({"zdravpoj_id", "mesic"})
                                .Pocet("pocet")
                                .Kde(vyber(pracovnik))
                                .Seskupit({"zdravpoj_id", "mesic"})
                                .Seradit(QStringLiteral("1, 2"))
                                .Text();
    m_uloziste.Projit(sql, {}, [&](CDaoODBCRecordset& rs) {
        CAoZmenyZPPocet p;
        qint16 mesic = 0;
        rs.GetFieldShort(QStringLiteral("mesic"), mesic);
        p.mesic = mesic;
        rs.GetFieldLong(QStringLiteral("zdravpoj_id"), p.zdravpoj_id);
        rs.GetFieldLong(QStringLiteral("pocet"), p.pocet);
        pocty.push_back(p);
    });
}

void CDBSestavyZmenyZP::ReadZmenyZP(qint32 zdravpoj, qint16 mesic, std::vector<CAoZmenaZP>& zmeny,
                                    qint32 pracovnik) const
{
    CDaoSqlText podminka = vyber(pracovnik);
    podminka += " AND zdravpoj_id=";
    podminka.appendValue(zdravpoj);
    podminka += " AND mesic=";
    podminka.appendValue(mesic);
    m_uloziste.Cist(podminka, QStringLiteral("uplne_jmeno, datum, kod_zmeny"), zmeny, false);
    // By name in Czech order ("Č" after "C"); a person's notices stay by date and code as read.
    const QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    // The comparison sees the name alone, so the stable sort is what keeps the date and code order
    // of the query. Two people of the same name compare equal, and their notices run together by
    // date.
    std::stable_sort(zmeny.begin(), zmeny.end(),
                     [&razeni](const CAoZmenaZP& a, const CAoZmenaZP& b) {
                         return razeni.compare(a.uplne_jmeno, b.uplne_jmeno) < 0;
                     });
}
