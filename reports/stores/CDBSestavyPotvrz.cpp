// The certificates for the health insurers (ZSEST_POTVRZ_ZP) and of the social insurance bases
// (ZSEST_POTVRZ_SP), per firm and user: a run's rows, read back per relation and page.

#include "reports/stores/CDBSestavyPotvrz.h"

#include "common/CAoObdobi.h"
#include "common/TruncateText.h"
#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/PrijmyRecordsets.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

constexpr int kPotvrzSirka = 255;

// The firm, the user, the employee, the relation, the page and the sort key of a certificate row.
template <class Pruchod, class Zapis>
void potvrzZapsatKlic(Pruchod& p, const Zapis& z, const SestavyKontext& k)
{
    p("firma_id", k.firmaId);
    p("uzivatel_id", k.uzivatelId);
    p("pracovnik_id", z.pracovnik_id);
    p("pomer_id", z.radek.pomer_id);
    p("pomer_pg", z.radek.pomer_pg);
    p("vtrideni", TruncateText(z.vtrideni, kPotvrzSirka));
}

// The certificate page the filter selects, handed to `cist`; false without one.
template <class Recordset, class Cist>
bool potvrzNacistStranku(CDaoODBCDatabase* database, const CDaoSqlText& filtr, Cist&& cist)
{
    Recordset rs(database);
    rs.m_strFilter = filtr;
    rs.Open();
    const bool nalezen = !rs.IsEOF();
    if (nalezen)
        cist(rs);
    rs.Close();
    return nalezen;
}

struct VazbaPotvrzZP
{
    static constexpr const char* kTabulka = "ZSEST_POTVRZ_ZP";
    using Zapis = CAoPotvrzZapis<CAoPotvrzZPRadek>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoPotvrzZPRadek& r = z.radek;
        potvrzZapsatKlic(p, z, k);
        p("zdravA_kod", TruncateText(r.zdravA_kod, kPotvrzSirka));
        p("zdravA_zak", r.zdravA_zak);
        p("zdravA_poj", r.zdravA_poj);
        p("zdravB_kod", TruncateText(r.zdravB_kod, kPotvrzSirka));
        p("zdravB_zak", r.zdravB_zak);
        p("zdravB_poj", r.zdravB_poj);
    }
};

struct VazbaPotvrzSP
{
    static constexpr const char* kTabulka = "ZSEST_POTVRZ_SP";
    using Zapis = CAoPotvrzZapis<CAoPotvrzSPRadek>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoPotvrzSPRadek& r = z.radek;
        potvrzZapsatKlic(p, z, k);
        p("soc_kod", TruncateText(r.soc_kod, kPotvrzSirka));
        p("soc_zak", r.soc_zak);
        p("soc_poj", r.soc_poj);
    }
};

} // namespace

CDBSestavyPotvrz::CDBSestavyPotvrz(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyPotvrz::~CDBSestavyPotvrz() = default;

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

void CDBSestavyPotvrz::WritePotvrzZP(const std::vector<CAoPotvrzZapis<CAoPotvrzZPRadek>>& radky)
{
    SestavyUloziste<VazbaPotvrzZP, CDaoSestPotvZP>(m_zaklad.GetRozsah())
        .Nahradit(m_zaklad.Filtr(std::nullopt), radky);
}

void CDBSestavyPotvrz::WritePotvrzSP(const std::vector<CAoPotvrzZapis<CAoPotvrzSPRadek>>& radky)
{
    SestavyUloziste<VazbaPotvrzSP, CDaoSestPotvSP>(m_zaklad.GetRozsah())
        .Nahradit(m_zaklad.Filtr(std::nullopt), radky);
}

bool CDBSestavyPotvrz::LoadPotvrzZP(qint32 pracovnik, qint16 pomer, qint16 stranka,
                                    CAoPotvrzZPRadek& radek)
{
    // A record reused for another page never keeps the previous one's values.
    radek = CAoPotvrzZPRadek();
    return potvrzNacistStranku<CDaoSestPotvZP>(
        databaze(), potvrzFiltr(pracovnik, pomer, stranka), [&radek](const CDaoSestPotvZP& rs) {
            radek = {rs.m_pomer_id,   rs.m_pomer_pg,   rs.m_zdravA_kod, rs.m_zdravA_zak,
                     rs.m_zdravA_poj, rs.m_zdravB_kod, rs.m_zdravB_zak, rs.m_zdravB_poj};
        });
}

bool CDBSestavyPotvrz::LoadPotvrzSP(qint32 pracovnik, qint16 pomer, qint16 stranka,
                                    CAoPotvrzSPRadek& radek)
{
    radek = CAoPotvrzSPRadek();
    return potvrzNacistStranku<CDaoSestPotvSP>(
        databaze(), potvrzFiltr(pracovnik, pomer, stranka), [&radek](const CDaoSestPotvSP& rs) {
            radek = {rs.m_pomer_id, rs.m_pomer_pg, rs.m_soc_kod, rs.m_soc_zak, rs.m_soc_poj};
        });
}

// ---- income documents for state social support (ZSEST_POTVDAV_SSP) ----

namespace {

struct PotvDavSSPZapis
{
    quint16 kodLst = 0;
    qint32 pracovnik_id = 0;
    CAoPotvDavSSPRadek radek;
};

struct VazbaPotvDavSSP
{
    static constexpr const char* kTabulka = "ZSEST_POTVDAV_SSP";
    using Zapis = PotvDavSSPZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoPotvDavSSPRadek& r = z.radek;
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik_id);
        p("kod_lst", static_cast<qint16>(z.kodLst));
        p("jmeno", TruncateText(r.jmeno, kPotvrzSirka));
        p("prijmeni", TruncateText(r.prijmeni, kPotvrzSirka));
        p("rod_prijm", TruncateText(r.rod_prijm, kPotvrzSirka));
        p("titul", TruncateText(r.titul, kPotvrzSirka));
        // The birth number is never cut.
        p("rodne_cislo", r.rodne_cislo);
        p("dateOd", r.dateOd);
        p("dateDo", r.dateDo);
        p("ctvrtleti", r.ctvrtleti);
        p("zdanit_prij_zavcin", r.zdanit_prij_zavcin);
        p("prij_uziv_vozidla", r.prij_uziv_vozidla);
        p("nahrada_mzdy", r.nahrada_mzdy);
        p("prij_pracnesch", r.prij_pracnesch);
        p("davky_nempoj", r.davky_nempoj);
        p("odpocet_soczab", r.odpocet_soczab);
        p("odpocet_dane_zprijmu", r.odpocet_dane_zprijmu);
    }
};

CAoPotvDavSSPRadek cistPotvDavSSP(const CDaoSestPotvDavSSP& rs)
{
    return {rs.m_jmeno,
            rs.m_prijmeni,
            rs.m_rod_prijm,
            rs.m_titul,
            rs.m_rodne_cislo,
            rs.m_dateOd,
            rs.m_dateDo,
            rs.m_ctvrtleti,
            rs.m_zdanit_prij_zavcin,
            rs.m_prij_uziv_vozidla,
            rs.m_nahrada_mzdy,
            rs.m_prij_pracnesch,
            rs.m_davky_nempoj,
            rs.m_odpocet_soczab,
            rs.m_odpocet_dane_zprijmu};
}

} // namespace

CDaoSqlText CDBSestavyPotvrz::potvDavSSPFiltr(quint16 kodLst, qint32 pracovnik) const
{
    CDaoSqlText filtr = m_zaklad.Filtr(std::nullopt);
    filtr += " AND kod_lst = ";
    filtr.appendValue(static_cast<qint32>(kodLst));
    if (pracovnik != 0) {
        filtr += " AND pracovnik_id = ";
        filtr.appendValue(pracovnik);
    }
    return filtr;
}

void CDBSestavyPotvrz::WritePotvDavSSP(
    quint16 kodLst, const std::vector<std::pair<qint32, CAoPotvDavSSPRadek>>& radky)
{
    std::vector<PotvDavSSPZapis> zapisy;
    zapisy.reserve(radky.size());
    for (const auto& [pracovnik, radek] : radky)
        zapisy.push_back({kodLst, pracovnik, radek});
    SestavyUloziste<VazbaPotvDavSSP, CDaoSestPotvDavSSP>(m_zaklad.GetRozsah())
        .Nahradit(potvDavSSPFiltr(kodLst, 0), zapisy);
}

void CDBSestavyPotvrz::LoadPotvDavSSP(qint32 pracovnik, quint16 kodLst,
                                      std::vector<CAoPotvDavSSPRadek>& radky)
{
    radky.clear();
    CDaoSestPotvDavSSP rs(databaze());
    rs.m_strFilter = potvDavSSPFiltr(kodLst, pracovnik);
    rs.m_strSort = QStringLiteral("dateOd");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        radky.push_back(cistPotvDavSSP(rs));
    rs.Close();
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
    radek = radky.front();
    return true;
}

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
    CDaoSestPotvDavSSP rs(databaze());
    rs.m_strFilter = potvDavSSPFiltr(kodLst, 0);
    rs.m_strSort = QStringLiteral("pracovnik_id");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        if (videni.insert(rs.m_pracovnik_id).second)
            osoby.push_back({rs.m_prijmeni, rs.m_jmeno, rs.m_pracovnik_id});
    rs.Close();
    // By surname, then first name, in Czech order.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::stable_sort(osoby.begin(), osoby.end(), [&razeni](const Osoba& a, const Osoba& b) {
        if (const int v = razeni.compare(a.prijmeni, b.prijmeni); v != 0)
            return v < 0;
        return razeni.compare(a.jmeno, b.jmeno) < 0;
    });
    for (const Osoba& o : osoby)
        pracovnici.push_back(o.id);
}

namespace {

template <class Recordset>
std::vector<std::array<qint32, 3>> potvrzStranky(CDaoODBCDatabase* database, const QString& filtr)
{
    struct Stranka
    {
        QString trideni;
        std::array<qint32, 3> klic;
    };
    std::vector<Stranka> stranky;
    Recordset rs(database);
    rs.m_strFilter = CDaoSqlText(filtr);
    rs.m_strSort = QStringLiteral("pracovnik_id, pomer_id, pomer_pg");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        stranky.push_back({rs.m_vtrideni, {rs.m_pracovnik_id, rs.m_pomer_id, rs.m_pomer_pg}});
    rs.Close();
    // The sort texts in Czech order, then employee, relation and page.
    QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::stable_sort(stranky.begin(), stranky.end(), [&razeni](const Stranka& a, const Stranka& b) {
        return razeni.compare(a.trideni, b.trideni) < 0;
    });
    std::vector<std::array<qint32, 3>> klice;
    for (const Stranka& s : stranky)
        klice.push_back(s.klic);
    return klice;
}

} // namespace

std::vector<std::array<qint32, 3>> CDBSestavyPotvrz::ListPotvrzStranky(bool socialni,
                                                                       qint32 pracovnik)
{
    QString filtr = m_zaklad.GetRozsah().GetUzivFiltr();
    if (pracovnik != 0)
        filtr += QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik);
    return socialni ? potvrzStranky<CDaoSestPotvSP>(databaze(), filtr)
                    : potvrzStranky<CDaoSestPotvZP>(databaze(), filtr);
}
