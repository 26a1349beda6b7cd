// The certificates for the health insurers (ZSEST_POTVRZ_ZP) and of the social insurance bases
// (ZSEST_POTVRZ_SP), per firm and user: a run's rows, read back per relation and page.

#include "reports/stores/CDBSestavyPotvrz.h"

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/ZsestPotvrz.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <vector>

namespace {

// The certificate page the filter selects into `radek`; false (the record as it was) without one.
template <class Vazba, class Radek>
bool nacistStranku(CDBSestavy& rozsah, const CDaoSqlText& filtr, Radek& radek)
{
    // Takes the first row found; the filter of potvrzFiltr names employee, relation and page, so
    // one row is expected.
    std::vector<typename Vazba::Zapis> zapisy;
    SestavyUloziste<Vazba>(rozsah).Cist(filtr, QString(), zapisy, false);
    if (zapisy.empty())
        return false;
    radek = zapisy.front().radek;
    return true;
}

} // namespace

CDBSestavyPotvrz::CDBSestavyPotvrz(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyPotvrz::~CDBSestavyPotvrz() = default;

// Serves both certificates, so their tables have to share these three column names. The 16-bit
// numbers are widened before they are appended as values.
CDaoSqlText CDBSestavyPotvrz::potvrzFiltr(qint32 pracovnik, qint16 pomer, qint16 stranka) const
{
    CDaoSqlText filtr = m_zaklad.Filtr(std::nullopt);
    filtr += " AND pracovnik_id = ";
    filtr.appendValue(pracovnik);
    filtr += " AND pomer_id = ";
    filtr.appendValue(static_cast<qint32>(pomer));
    filtr += " AND pomer_pg = ";
    filtr.appendValue(static_cast<qint32>(stranka));
    return filtr;
}

// Clears the user's rows of an earlier run. It has to come before WritePotvrzZP, which only adds
// rows and would otherwise put new pages beside the old ones.
void CDBSestavyPotvrz::OpenPotvrzZP()
{
    SestavyUloziste<VazbaPotvrzZP> tabulka(m_zaklad.GetRozsah());
    tabulka.Zacit(std::nullopt);
    tabulka.Zavrit();
}

void CDBSestavyPotvrz::OpenPotvrzSP()
{
    SestavyUloziste<VazbaPotvrzSP> tabulka(m_zaklad.GetRozsah());
    tabulka.Zacit(std::nullopt);
    tabulka.Zavrit();
}

// Adds the rows through one store object for the whole batch and deletes nothing, so a run may
// hand over its pages in several calls.
void CDBSestavyPotvrz::WritePotvrzZP(const std::vector<CAoPotvrzZapis<CAoPotvrzZPRadek>>& radky)
{
    SestavyUloziste<VazbaPotvrzZP> tabulka(m_zaklad.GetRozsah());
    for (const auto& r : radky)
        tabulka.Vlozit(r);
}

void CDBSestavyPotvrz::WritePotvrzSP(const std::vector<CAoPotvrzZapis<CAoPotvrzSPRadek>>& radky)
{
    SestavyUloziste<VazbaPotvrzSP> tabulka(m_zaklad.GetRozsah());
    for (const auto& r : radky)
        tabulka.Vlozit(r);
}

// On false the record is empty, not the one the caller passed in, because it is reset before the
// page is looked for.
bool CDBSestavyPotvrz::LoadPotvrzZP(qint32 pracovnik, qint16 pomer, qint16 stranka,
                                    CAoPotvrzZPRadek& radek)
{
    // A record reused for another page never keeps the previous one's values.
    radek = CAoPotvrzZPRadek();
    return nacistStranku<VazbaPotvrzZP>(m_zaklad.GetRozsah(),
                                        potvrzFiltr(pracovnik, pomer, stranka), radek);
}

bool CDBSestavyPotvrz::LoadPotvrzSP(qint32 pracovnik, qint16 pomer, qint16 stranka,
                                    CAoPotvrzSPRadek& radek)
{
    radek = CAoPotvrzSPRadek();
    return nacistStranku<VazbaPotvrzSP>(m_zaklad.GetRozsah(),
                                        potvrzFiltr(pracovnik, pomer, stranka), radek);
}

// ---- income documents for state social support (ZSEST_POTVDAV_SSP) ----

CDaoSqlText CDBSestavyPotvrz::potvDavSSPFiltr(quint16 kodLst, qint32 pracovnik) const
{
    CDaoSqlText filtr = m_zaklad.Filtr(std::nullopt);
    filtr += " AND kod_lst = ";
    filtr.appendValue(static_cast<qint32>(kodLst));
    // Zero means every employee. OpenPotvDavSSP and LoadPotvDavSSPPracovnici use it to reach all
    // rows of the list code.
    if (pracovnik != 0) {
        filtr += " AND pracovnik_id = ";
        filtr.appendValue(pracovnik);
    }
    return filtr;
}

void CDBSestavyPotvrz::OpenPotvDavSSP(quint16 kodLst)
{
    // The table keeps no data code: the rows of the list code alone go.
    SestavyUloziste<VazbaPotvDavSSP>(m_zaklad.GetRozsah()).Smazat(potvDavSSPFiltr(kodLst, 0));
}

// The list code is stored with each row; the filter above relies on it to keep the lists in one
// table apart.
void CDBSestavyPotvrz::WritePotvDavSSP(
    quint16 kodLst, const std::vector<std::pair<qint32, CAoPotvDavSSPRadek>>& radky)
{
    SestavyUloziste<VazbaPotvDavSSP> tabulka(m_zaklad.GetRozsah());
    for (const auto& [pracovnik, radek] : radky)
        tabulka.Vlozit({kodLst, pracovnik, radek});
}

// Returns the periods by their start date, earliest first, which LoadPotvDavSSPFirst depends on.
// An employee number of 0 would return the periods of everyone on the list.
void CDBSestavyPotvrz::LoadPotvDavSSP(qint32 pracovnik, quint16 kodLst,
                                      std::vector<CAoPotvDavSSPRadek>& radky)
{
    radky.clear();
    std::vector<PotvDavSSPZapis> zapisy;
    SestavyUloziste<VazbaPotvDavSSP>(m_zaklad.GetRozsah())
        .Cist(potvDavSSPFiltr(kodLst, pracovnik), QStringLiteral("dateOd"), zapisy, false);
    for (const PotvDavSSPZapis& z : zapisy)
        radky.push_back(z.radek);
}

bool CDBSestavyPotvrz::LoadPotvDavSSPFirst(qint32 pracovnik, quint16 kodLst,
                                           CAoPotvDavSSPRadek& radek)
{
    // Emptied first, so that no employee's document shows another's first period.
    radek = CAoPotvDavSSPRadek();
    std::vector<CAoPotvDavSSPRadek> radky;
    LoadPotvDavSSP(pracovnik, kodLst, radky);
    if (radky.empty())
        return false;
    // The rows come sorted by dateOd, so the front one is the earliest period.
    radek = radky.front();
    return true;
}

// Lists each employee of the list code once, sorted by name. The table has a row per period, so
// the names are taken from the first row read for each employee.
void CDBSestavyPotvrz::LoadPotvDavSSPPracovnici(quint16 kodLst, std::vector<qint32>& pracovnici)
{
    pracovnici.clear();
    struct Osoba
    {
        QString prijmeni;
        QString jmeno;
        qint32 id;
    };
    std::vector<Osoba> osoby;
    std::set<qint32> videni;
    std::vector<PotvDavSSPZapis> zapisy;
    SestavyUloziste<VazbaPotvDavSSP>(m_zaklad.GetRozsah())
        .Cist(potvDavSSPFiltr(kodLst, 0), QStringLiteral("pracovnik_id"), zapisy, false);
    for (const PotvDavSSPZapis& z : zapisy)
        if (videni.insert(z.pracovnik_id).second)
            osoby.push_back({z.radek.prijmeni, z.radek.jmeno, z.pracovnik_id});
    // By surname, then first name, in Czech order.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    // Because the rows were read by employee number and the sort is stable, people with the same
    // name stay in the order of their numbers.
    std::stable_sort(osoby.begin(), osoby.end(), [&razeni](const Osoba& a, const Osoba& b) {
        if (const int v = razeni.compare(a.prijmeni, b.prijmeni); v != 0)
            return v < 0;
        return razeni.compare(a.jmeno, b.jmeno) < 0;
    });
    for (const Osoba& o : osoby)
        pracovnici.push_back(o.id);
}

namespace {

// One body for both certificate tables, chosen by the binding. It works only for bindings whose
// record has vtrideni, pracovnik_id and a radek with pomer_id and pomer_pg.
template <class Vazba>
std::vector<std::array<qint32, 3>> potvrzStranky(CDBSestavy& rozsah, const QString& filtr)
{
    struct Stranka
    {
        QString trideni;
        std::array<qint32, 3> klic;
    };
    std::vector<Stranka> stranky;
    std::vector<typename Vazba::Zapis> zapisy;
    SestavyUloziste<Vazba>(rozsah).Cist(
        CDaoSqlText(filtr), QStringLiteral("pracovnik_id, pomer_id, pomer_pg"), zapisy, false);
    for (const auto& z : zapisy)
        stranky.push_back({z.vtrideni, {z.pracovnik_id, z.radek.pomer_id, z.radek.pomer_pg}});
    // The sort texts in Czech order, then employee, relation and page.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    // Compares the sort text alone. The order by employee, relation and page comes from the read
    // above and survives among equal texts only because the sort is stable; a plain std::sort
    // could mix up the pages of one certificate.
    std::stable_sort(stranky.begin(), stranky.end(), [&razeni](const Stranka& a, const Stranka& b) {
        return razeni.compare(a.trideni, b.trideni) < 0;
    });
    std::vector<std::array<qint32, 3>> klice;
    for (const Stranka& s : stranky)
        klice.push_back(s.klic);
    return klice;
}

} // namespace

// Picks the table by socialni and returns keys as employee, relation and page, the order in which
// LoadPotvrzSP or LoadPotvrzZP takes them. An employee number of 0 lists the pages of all
// employees.
std::vector<std::array<qint32, 3>> CDBSestavyPotvrz::ListPotvrzStranky(bool socialni,
                                                                       qint32 pracovnik)
{
    QString filtr = m_zaklad.GetRozsah().GetUzivFiltr();
    if (pracovnik != 0)
        filtr += QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik);
    return socialni ? potvrzStranky<VazbaPotvrzSP>(m_zaklad.GetRozsah(), filtr)
                    : potvrzStranky<VazbaPotvrzZP>(m_zaklad.GetRozsah(), filtr);
}
