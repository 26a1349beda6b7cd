/*
 * Replaces the health-insurance rows of a data code and derives from them the list of insurers,
 * the totals of an insurer and its printable rows. A run first empties its data code with
 * OpenZdrav and hands over its finished rows at the end in one WriteZdrav. The store keeps no rows
 * in memory, so each reader queries the table and sees what was last written. Where the print
 * needs an order of its own, by code-page bytes or by Czech names, the sorting is done here after
 * the read.
 */
#include "reports/stores/CDBSestavyZdrav.h"

#include "common/CAoOrganizace.h"
#include "common/Money.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "platform/CodePage.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"

#include <QByteArray>
#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <set>
#include <tuple>

CDBSestavyZdrav::CDBSestavyZdrav(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

CDBSestavyZdrav::~CDBSestavyZdrav() = default;

void CDBSestavyZdrav::WriteZdrav(quint16 kodData, const std::vector<CAoZdravRadek>& radky)
{
    // The filter names the old rows to remove and the last argument the code the new rows are
    // stored under. Both must be the same code, or the readers would not find the new rows and the
    // next write would not replace them.
    m_uloziste.Nahradit(m_uloziste.Filtr(static_cast<qint16>(kodData)), radky, kodData);
}

void CDBSestavyZdrav::OpenZdrav(quint16 kodData)
{
    // The begin is wanted here just for its delete. The table is closed again at once, since
    // WriteZdrav does its own replacing later.
    m_uloziste.Zacit(static_cast<qint16>(kodData));
    m_uloziste.Zavrit();
}

void CDBSestavyZdrav::ReadZdrav(quint16 kodData, std::vector<CAoZdravRadek>& radky) const
{
    radky.clear();
    m_uloziste.Cist(m_uloziste.Filtr(static_cast<qint16>(kodData)),
                    QStringLiteral("pracovnik_id, cislo_pp"), radky, false);
}

// The two "no restriction" values differ: an insurer of 0 is a real condition and a negative one
// means none, while an employee of 0 means everyone. So (-1, 0) selects the whole data code and
// (0, 7) selects insurer 0 of employee 7.
CDaoSqlText CDBSestavyZdrav::filtr(quint16 kodData, qint32 pojistovna, qint32 pracovnik) const
{
    CDaoSqlText filtr = m_uloziste.Filtr(static_cast<qint16>(kodData));
    if (pojistovna >= 0) {
        filtr += " AND zdravpoj_id = ";
        filtr.appendValue(pojistovna);
    }
    if (pracovnik != 0) {
        filtr += " AND pracovnik_id = ";
        filtr.appendValue(pracovnik);
    }
    return filtr;
}

void CDBSestavyZdrav::GetZdravPojistovny(quint16 kodData, qint32 organizace,
                                         std::vector<qint32>& pojistovny, qint32 pracovnik) const
{
    pojistovny.clear();
    CDaoSqlText podminka = filtr(kodData, -1, pracovnik);
    if (organizace >= 0) {
        podminka += " AND info_org = ";
        podminka.appendValue(organizace);
    }
    // The ids are gathered first and the organisations looked up after the read has ended, so no
    // lookup runs inside the open query.
    std::set<qint32> ids;
    m_uloziste.Projit(
        m_uloziste.Dotaz().Sloupec("zdravpoj_id").Kde(podminka).Seskupit({"zdravpoj_id"}).Text(),
        {},
        [&](CDaoODBCRecordset& rs) {
            qint32 id = 0;
            rs.GetFieldLong(QStringLiteral("zdravpoj_id"), id);
            ids.insert(id);
        },
        false);
    // By the insurer's code, then its name, then its id as a text, each compared by its bytes
    // in code page 1250 (the order the insurers' files and overviews have always had); an
    // insurer without its organisation comes first.
    struct Klic
    {
        QByteArray kod;
        QByteArray nazev;
        QByteArray id;
        qint32 pojistovna;
    };
    const auto bajty = [](const QString& text) {
        return platform::encode(text, platform::CodePage::Windows1250);
    };
    std::vector<Klic> klice;
    CDBSestavy& rozsah = m_uloziste.GetRozsah();
    for (const qint32 id : ids) {
        CAoOrganizace org;
        // When the lookup finds nothing, the organisation is set back to a blank one, so the
        // insurer stays in the list with an empty code and name and sorts by its id alone.
        if (!rozsah.GetData<CDaoZulpasDataFirma>() ||
            rozsah.GetData<CDaoZulpasDataFirma>()->LoadOrganizace(rozsah.GetFirmaId(), id, &org) ==
                0)
            org = CAoOrganizace();
        klice.push_back({bajty(org.ico_kod), bajty(org.nazev), QByteArray::number(id), id});
    }
    // QByteArray compares its bytes unsigned, a shorter text before a longer one it begins.
    std::sort(klice.begin(), klice.end(), [](const Klic& a, const Klic& b) {
        // Ids are compared as digits, so with equal code and name 10 comes before 9. The ids are
        // distinct, which leaves no ties and makes a stable sort needless.
        return std::tie(a.kod, a.nazev, a.id) < std::tie(b.kod, b.nazev, b.id);
    });
    for (const Klic& k : klice)
        pojistovny.push_back(k.pojistovna);
}

void CDBSestavyZdrav::SumZdravPojistovna(quint16 kodData, qint32 pojistovna, qint32 pracovnik,
                                         qint32& pocet, qint32& zaklady, qint32& pojistne) const
{
    pocet = 0;
    zaklady = 0;
    pojistne = 0;
    // Every row of the insurer counts, taking part or not; the coefficients are hundredths
    // of a person. The database adds them up: a large firm's rows are not read one by one.
    qint64 koeficienty = 0;
    m_uloziste.Projit(
        m_uloziste.Dotaz()
            .Soucet("koef_poj", "koeficienty")
            .Soucet("zap_prijem", "zaklady")
            .Soucet("pojistne_zam", "zamestnanci")
            .Soucet("pojist_org", "organizace")
            .Kde(filtr(kodData, pojistovna, pracovnik))
            .Text(),
        {},
        [&](CDaoODBCRecordset& rs) {
            qint64 soucet[3] = {};
            rs.GetFieldInt64(QStringLiteral("koeficienty"), koeficienty);
            rs.GetFieldInt64(QStringLiteral("zaklady"), soucet[0]);
            rs.GetFieldInt64(QStringLiteral("zamestnanci"), soucet[1]);
            rs.GetFieldInt64(QStringLiteral("organizace"), soucet[2]);
            // Both premiums are added in 64 bits before the result is narrowed; the bases and the
            // joint premium must each fit a qint32.
            zaklady = static_cast<qint32>(soucet[0]);
            pojistne = static_cast<qint32>(soucet[1] + soucet[2]);
        },
        false);
    // Rounded once on the total, not row by row: three rows of 50 make 150, that is 1.5 and so 2
    // persons, where rounding each row would give 3.
    pocet = CeilAbs(static_cast<double>(koeficienty) / 100.0);
}

void CDBSestavyZdrav::GetZdravRadky(quint16 kodData, std::vector<CAoZdravRadek>& radky,
                                    qint32 pojistovna, qint32 pracovnik) const
{
    radky.clear();
    CDaoSqlText podminka = filtr(kodData, pojistovna, pracovnik);
    // Rows with neither participation nor a premium are left out here but counted by
    // SumZdravPojistovna, so its totals can cover more rows than this list shows.
    podminka += " AND (ucast_poj <> 0 OR pojistne_zam <> 0 OR pojist_org <> 0)";
    m_uloziste.Cist(podminka, QStringLiteral("pracovnik_id, cislo_pp"), radky, false);
    // By name in Czech order ("Č" after "C"), then relation.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    // Namesakes are ordered by relation before employee: employees 5 and 8 of one name, each with
    // relations 1 and 2, come as 5/1, 8/1, 5/2, 8/2. Being stable, the sort keeps the employee
    // order of the read for equal name and relation.
    std::stable_sort(radky.begin(), radky.end(),
                     [&razeni](const CAoZdravRadek& a, const CAoZdravRadek& b) {
                         if (const int v = razeni.compare(a.uplne_jmeno, b.uplne_jmeno); v != 0)
                             return v < 0;
                         return a.cislo_pp < b.cislo_pp;
                     });
}
