#include "reports/stores/CDBSestavyPotVpt.h"

#include "common/TruncateText.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "reports/stores/CAoPotVptZapis.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/RozhObdRadky.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"

#include <algorithm>
#include <tuple>

namespace {

template <class Pruchod>
void vazbaKliceVpt(Pruchod& p, const CAoPotVptZapis& z, const SestavyKontext& k)
{
    p("firma_id", k.firmaId);
    p("uzivatel_id", k.uzivatelId);
    p("pracovnik_id", z.pracovnik);
    p("pomer_id", static_cast<qint16>(z.pomer));
    p("cislo_obj", static_cast<qint16>(z.cisloObj));
}

struct VazbaPotVpt
{
    static constexpr const char* kTabulka = "ZSEST_POT_VPT";
    using Zapis = CAoPotVptZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        const CBoNemDavkyRozh& z = r.data;
        vazbaKliceVpt(p, r, k);
        p("uplne_jmeno", TruncateText(z.m_uplneJmeno, 255));
        // The insurance number (a birth number) is never cut.
        p("cislo_socpoj", z.m_cisloSocPoj);
        p("dat_zamest_zac", z.m_zacatekZamestnani);
        p("dat_zamest_kon", z.m_konecZamestnani);
        p("kod_zamest_cinn", z.m_druhCinnosti);
        p("kod_neprit", static_cast<qint16>(z.m_kodNepritomnosti));
        p("cis_rozhod", TruncateText(z.m_cisloRozhodnuti, 255));
        p("trideni", TruncateText(r.trideni, 255));
    }
};

struct PotVptMesic
{
    const CAoPotVptZapis* objekt = nullptr;
    quint16 kod = 0;
    CAoRozhObdMes mesic;
};

struct VazbaPotVptRozhObd
{
    static constexpr const char* kTabulka = "ZSEST_POT_VPT_ROZHOBD";
    using Zapis = PotVptMesic;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        static const CAoPotVptZapis prazdny;
        vazbaKliceVpt(p, r.objekt ? *r.objekt : prazdny, k);
        VazbaRozhObdMesice(p, r.kod, r.mesic);
    }
};

} // namespace

CDBSestavyPotVpt::CDBSestavyPotVpt(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyPotVpt::~CDBSestavyPotVpt() = default;

void CDBSestavyPotVpt::WritePotVpt(const std::vector<CAoPotVptZapis>& zapisy)
{
    static const SestavyTabulka<VazbaPotVpt> objekty;
    static const SestavyTabulka<VazbaPotVptRozhObd> mesice;
    CDaoTransScopeGuard scope(
        m_zaklad.GetRozsah().GetData<CDaoZulpasDataZaklad>()->GetTransScope());
    SmazatRadkyFiltru(CDaoSestPotVpt(m_zaklad.GetDatabase()),
                      CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr()));
    SmazatRadkyFiltru(CDaoSestPotVptRozhObd(m_zaklad.GetDatabase()),
                      CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr()));
    for (const CAoPotVptZapis& z : zapisy) {
        m_zaklad.ZapsatRadek(objekty, z);
        for (const auto& [kod, mesic] : z.data.m_mesice)
            m_zaklad.ZapsatRadek(mesice, {&z, kod, mesic});
    }
    scope.Commit();
}

void CDBSestavyPotVpt::ListPotVpt(std::vector<qint32>& pracovnici, std::vector<qint32>& pomery,
                                  std::vector<qint32>& objekty) const
{
    pracovnici.clear();
    pomery.clear();
    objekty.clear();
    CDaoSestPotVpt rs(m_zaklad.GetDatabase());
    rs.m_strFilter = CDaoSqlText(m_zaklad.GetRozsah().GetUzivFiltr());
    rs.m_strSort = QStringLiteral("trideni, pracovnik_id, pomer_id, cislo_obj");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        pracovnici.push_back(rs.m_pracovnik_id);
        pomery.push_back(rs.m_pomer_id);
        objekty.push_back(rs.m_cislo_obj);
    }
    rs.Close();
}

void CDBSestavyPotVpt::ReadPotVpt(qint32 pracovnik, quint16 pomer, quint16 cisloObj,
                                  CBoNemDavkyRozh& z) const
{
    const CDaoSqlText filtr(m_zaklad.GetRozsah().GetUzivFiltr() +
                            QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                            QStringLiteral(" AND pomer_id=") + SqlCislo(pomer) +
                            QStringLiteral(" AND cislo_obj=") + SqlCislo(cisloObj));
    {
        CDaoSestPotVpt rs(m_zaklad.GetDatabase());
        rs.m_strFilter = filtr;
        rs.Open();
        if (!rs.IsEOF())
            NacistHlavuZadosti(rs, z);
        rs.Close();
    }
    z.m_mesice = NacistRozhObdMesice<CDaoSestPotVptRozhObd, VazbaPotVptRozhObd>(
        m_zaklad.GetDatabase(), filtr);
}
