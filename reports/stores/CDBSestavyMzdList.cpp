// The store of the annual payroll record sheet: the month lines and the tax allowances of each
// employee of the last run of the firm and user, read back employee by employee by the printed
// sheet.

#include "reports/stores/CDBSestavyMzdList.h"

#include "common/RodneCislo.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace {

// The group of an allowance is the first line of its reason.
constexpr char kPrvniDalsiSkupina[] = "1\n";

// The firm-and-user filter and one employee, bound.
CDaoSqlText filtrPracovnika(const QString& uzivFiltr, qint32 pracovnik)
{
    // The text opens with the caller's own condition, so uzivFiltr has to be a complete condition:
    // what follows joins on with " AND ".
    CDaoSqlText filtr(uzivFiltr);
    filtr += " AND pracovnik_id=";
    filtr.appendValue(pracovnik);
    return filtr;
}

} // namespace

CDBSestavyMzdList::CDBSestavyMzdList(CDBSestavy& rozsah)
    : m_zaklad(rozsah), m_mesice(rozsah), m_pomery(rozsah), m_neprit(rozsah), m_nezdan(rozsah),
      m_pracovnici(rozsah)
{
}

CDBSestavyMzdList::~CDBSestavyMzdList() = default;

// Asked of the scope again on each call and not kept here, so reads, deletes and counts share
// whatever filter the scope gives at that moment.
QString CDBSestavyMzdList::uzivFiltr() const
{
    return m_zaklad.GetRozsah().GetUzivFiltr();
}

// Leaves the rows of m_pracovnici alone: a run that renews the whole sheet also has to call
// OpenPracovnici. Without the flag nothing happens at all, and new lines join the rows already
// stored.
void CDBSestavyMzdList::OpenMzdList(bool vyprazdnitTabulky)
{
    if (!vyprazdnitTabulky)
        return;
    // A failed delete is shown; the others are still emptied.
    const CDaoSqlText filtr(uzivFiltr());
    m_mesice.Smazat(filtr);
    m_pomery.Smazat(filtr);
    m_neprit.Smazat(filtr);
    m_nezdan.Smazat(filtr);
}

void CDBSestavyMzdList::CloseMzdList()
{
    // Drops the rows buffered by the three readers and nothing in the database. The Add methods do
    // not depend on it, as they insert without any reader being open.
    CloseMlPomery();
    CloseMlMesice();
    CloseMlNezdan();
}

void CDBSestavyMzdList::AddMlMesiceRadek(qint32 pracovnik, qint32 skupina, qint32 kod,
                                         const QString& oprava,
                                         const std::array<QString, 12>& mesice,
                                         const QString& celkem)
{
    // The values fill the record by position, so their order here must follow the order of the
    // members of CAoMlMesiceRadek.
    m_mesice.Vlozit(CAoMlMesiceRadek{pracovnik, skupina, kod, oprava, mesice, celkem});
}

void CDBSestavyMzdList::AddMlPomeryRadek(const CAoMlPomerRadek& radek)
{
    m_pomery.Vlozit(radek);
}

void CDBSestavyMzdList::OpenPracovnici(bool vyprazdnitTabulku)
{
    if (vyprazdnitTabulku)
        m_pracovnici.Smazat(CDaoSqlText(uzivFiltr()));
}

void CDBSestavyMzdList::AddPracovnikRadek(const CAoMlPracovnikRadek& radek)
{
    m_pracovnici.Vlozit(radek);
}

std::vector<qint32> CDBSestavyMzdList::ListPracovnici()
{
    std::vector<CAoMlPracovnikRadek> radky;
    // The order by pracovnik_id settles namesakes: the stable sort below leaves equal names as
    // they were read, so of two people with one name, 7 comes before 12.
    m_pracovnici.Cist(CDaoSqlText(uzivFiltr()), QStringLiteral("pracovnik_id"), radky, false);
    std::vector<std::pair<QString, qint32>> jmena;
    for (const CAoMlPracovnikRadek& radek : radky)
        jmena.emplace_back(radek.uplne_jmeno, radek.pracovnik_id);
    // By name as Czech orders it ("Č" after "C", "ch" after "h"), namesakes by id.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    // Names that differ in case alone count as equal and fall back to the id order too.
    razeni.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(jmena.begin(), jmena.end(), [&razeni](const auto& a, const auto& b) {
        return razeni.compare(a.first, b.first) < 0;
    });
    std::vector<qint32> pracovnici;
    for (const auto& [jmeno, id] : jmena)
        pracovnici.push_back(id);
    return pracovnici;
}

bool CDBSestavyMzdList::ReadPracovnik(qint32 pracovnik, CAoMlPracovnikRadek& radek)
{
    std::vector<CAoMlPracovnikRadek> radky;
    // The filter should match one row at most; if there were more, the first one read would be
    // taken.
    m_pracovnici.Cist(filtrPracovnika(uzivFiltr(), pracovnik), QString(), radky, false);
    if (radky.empty())
        return false;
    radek = std::move(radky.front());
    radek.rodne_cislo = GetRodneCisloText(radek.rodne_cislo, false);
    return true;
}

void CDBSestavyMzdList::AddMlNepritRadek(const CAoMlNepritRadek& radek)
{
    m_neprit.Vlozit(radek);
}

void CDBSestavyMzdList::AddMlNezdanRadek(qint32 pracovnik, const QString& jmeno,
                                         const QString& rodneCislo, int skupina,
                                         const QString& duvod, const QString& snizDo,
                                         const QString& castka)
{
    // Group and reason share one text: group 0 with reason "abc" is stored as "0\nabc\n".
    // NextMlNezdanRadek splits it again and CountMlNezdan compares its start, so the three must
    // change together. The reason has to be a single line, because the reader takes just the
    // second line.
    const QString radky = QStringLiteral("%1\n%2\n").arg(skupina).arg(duvod);
    m_nezdan.Vlozit(CAoMlNezdanRadek{pracovnik, jmeno, rodneCislo, radky, snizDo, castka});
}

void CDBSestavyMzdList::OpenMlMesice(qint32 pracovnik, bool jenKlice)
{
    // Kept for the whole reading, as NextMlMesiceRadek looks at it on each row.
    m_mlJenKlice = jenKlice;
    m_mesice.Cist(filtrPracovnika(uzivFiltr(), pracovnik), QString(), m_mlMesice, false);
    m_mlMesiceDalsi = 0;
}

bool CDBSestavyMzdList::NextMlMesiceRadek(qint32& skupina, qint32& kod, QString& oprava,
                                          std::array<QString, 12>& mesice, QString& celkem)
{
    // Also the answer before any opening and after closing, when the buffer is empty and the
    // position 0. The caller's variables are then left untouched.
    if (m_mlMesiceDalsi >= m_mlMesice.size())
        return false;
    const CAoMlMesiceRadek& radek = m_mlMesice[m_mlMesiceDalsi++];
    skupina = radek.skupina;
    kod = radek.kod;
    oprava = radek.oprava;
    if (!m_mlJenKlice) {
        mesice = radek.mesice;
        celkem = radek.celkem;
    }
    return true;
}

void CDBSestavyMzdList::CloseMlMesice()
{
    m_mlMesice.clear();
    m_mlMesiceDalsi = 0;
}

void CDBSestavyMzdList::OpenMlPomery(qint32 pracovnik, bool jenKlice)
{
    // A flag apart from that of the month lines, so both readers can be open together, one with
    // keys and the other with full rows.
    m_mlPomeryJenKlice = jenKlice;
    m_pomery.Cist(filtrPracovnika(uzivFiltr(), pracovnik), QStringLiteral("pomer_id"), m_mlPomery,
                  false);
    m_mlPomeryDalsi = 0;
}

bool CDBSestavyMzdList::NextMlPomeryRadek(CAoMlPomerRadek& radek)
{
    // At the end the record keeps the values of the last row delivered.
    if (m_mlPomeryDalsi >= m_mlPomery.size())
        return false;
    const CAoMlPomerRadek& precteny = m_mlPomery[m_mlPomeryDalsi++];
    if (m_mlPomeryJenKlice)
        radek.pomer_id = precteny.pomer_id;
    else
        radek = precteny;
    return true;
}

void CDBSestavyMzdList::CloseMlPomery()
{
    m_mlPomery.clear();
    m_mlPomeryDalsi = 0;
}

void CDBSestavyMzdList::OpenMlNezdan(qint32 pracovnik)
{
    m_nezdan.Cist(filtrPracovnika(uzivFiltr(), pracovnik), QStringLiteral("uplne_jmeno"),
                  m_mlNezdan, false);
    m_mlNezdanDalsi = 0;
}

bool CDBSestavyMzdList::NextMlNezdanRadek(QString& jmeno, QString& rodneCislo, int& skupina,
                                          QString& duvod, QString& snizDo, QString& castka)
{
    if (m_mlNezdanDalsi >= m_mlNezdan.size())
        return false;
    const CAoMlNezdanRadek& radek = m_mlNezdan[m_mlNezdanDalsi++];
    jmeno = radek.jmeno;
    rodneCislo = radek.rodneCislo;
    // "0\nabc\n" splits into "0", "abc" and an empty last part. value() gives an empty text for a
    // missing part, so a shorter text yields group 0 or an empty reason instead of an access out
    // of range.
    const QStringList radky = radek.duvod.split(QLatin1Char('\n'));
    skupina = radky.value(0).toInt();
    duvod = radky.value(1);
    snizDo = radek.snizDo;
    castka = radek.castka;
    return true;
}

void CDBSestavyMzdList::CloseMlNezdan()
{
    m_mlNezdan.clear();
    m_mlNezdanDalsi = 0;
}

qint32 CDBSestavyMzdList::CountMlNezdan(qint32 pracovnik, bool dalsi)
{
    // A text comparison with "1" and a line feed: a reason whose first line is 0 lies below
    // it, one whose first line is 1 or more above it.
    CDaoSqlText podminka = filtrPracovnika(uzivFiltr(), pracovnik);
    // "0\nabc\n" is below "1\n" by its first character; "1\nabc\n" is above because it goes on
    // after the same start. Even an empty reason of group 1 is stored as "1\n\n", longer than the
    // bound.
    podminka += dalsi ? " AND duvod > " : " AND duvod < ";
    podminka.appendValue(QString::fromLatin1(kPrvniDalsiSkupina));
    CDaoODBCRecordset rs(databaze());
    // Counted in the table and not in m_mlNezdan, so an open reader keeps its position. The column
    // name given here must match the one read below.
    rs.OpenSQL(m_nezdan.Dotaz().Pocet("pocet").Kde(podminka).Text());
    qint32 pocet = 0;
    if (!rs.IsEOF())
        rs.GetFieldLong(QStringLiteral("pocet"), pocet);
    return pocet;
}

std::vector<CAoMlNepritRadek> CDBSestavyMzdList::ListMlNeprit(qint32 pracovnik)
{
    // The rows go straight to the caller, so this reading has no position to keep and needs no
    // closing.
    std::vector<CAoMlNepritRadek> radky;
    m_neprit.Cist(filtrPracovnika(uzivFiltr(), pracovnik), QStringLiteral("datum_od, pomer_id"),
                  radky, false);
    return radky;
}
