// The certificates for the health insurers (ZSEST_POTVRZ_ZP) and of the social insurance bases
// (ZSEST_POTVRZ_SP), per firm and user: a run's rows, read back per relation and page.

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/NahradaRadku.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/TruncateText.h"

namespace {

constexpr int kPotvrzSirka = 255;

struct VazbaPotvrzZP
{
    static constexpr const char* kTabulka = "ZSEST_POTVRZ_ZP";
    using Zapis = CAoPotvrzZapis<CAoPotvrzZPRadek>;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        const CAoPotvrzZPRadek& r = z.radek;
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik_id);
        p("pomer_id", r.pomer_id);
        p("pomer_pg", r.pomer_pg);
        p("vtrideni", TruncateText(z.vtrideni, kPotvrzSirka));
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
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik_id);
        p("pomer_id", r.pomer_id);
        p("pomer_pg", r.pomer_pg);
        p("vtrideni", TruncateText(z.vtrideni, kPotvrzSirka));
        p("soc_kod", TruncateText(r.soc_kod, kPotvrzSirka));
        p("soc_zak", r.soc_zak);
        p("soc_poj", r.soc_poj);
    }
};

} // namespace

CDaoSqlText CDBSestavy::potvrzFiltr(qint32 pracovnik, qint16 pomer, qint16 stranka) const
{
    CDaoSqlText filtr = StoreFiltr(std::nullopt);
    filtr += " AND pracovnik_id = ";
    filtr.appendValue(pracovnik);
    filtr += " AND pomer_id = ";
    filtr.appendValue(static_cast<qint32>(pomer));
    filtr += " AND pomer_pg = ";
    filtr.appendValue(static_cast<qint32>(stranka));
    return filtr;
}

void CDBSestavy::WritePotvrzZP(const std::vector<CAoPotvrzZapis<CAoPotvrzZPRadek>>& radky)
{
    nahraditRadky<VazbaPotvrzZP, CDaoSestPotvZP>(StoreFiltr(std::nullopt), radky);
}

void CDBSestavy::WritePotvrzSP(const std::vector<CAoPotvrzZapis<CAoPotvrzSPRadek>>& radky)
{
    nahraditRadky<VazbaPotvrzSP, CDaoSestPotvSP>(StoreFiltr(std::nullopt), radky);
}

bool CDBSestavy::LoadPotvrzZP(qint32 pracovnik, qint16 pomer, qint16 stranka,
                              CAoPotvrzZPRadek& radek)
{
    // A record reused for another page never keeps the previous one's values.
    radek = CAoPotvrzZPRadek();
    CDaoSestPotvZP rs(m_database);
    rs.m_strFilter = potvrzFiltr(pracovnik, pomer, stranka);
    rs.Open();
    const bool nalezen = !rs.IsEOF();
    if (nalezen)
        radek = {rs.m_pomer_id,   rs.m_pomer_pg,   rs.m_zdravA_kod, rs.m_zdravA_zak,
                 rs.m_zdravA_poj, rs.m_zdravB_kod, rs.m_zdravB_zak, rs.m_zdravB_poj};
    rs.Close();
    return nalezen;
}

bool CDBSestavy::LoadPotvrzSP(qint32 pracovnik, qint16 pomer, qint16 stranka,
                              CAoPotvrzSPRadek& radek)
{
    radek = CAoPotvrzSPRadek();
    CDaoSestPotvSP rs(m_database);
    rs.m_strFilter = potvrzFiltr(pracovnik, pomer, stranka);
    rs.Open();
    const bool nalezen = !rs.IsEOF();
    if (nalezen)
        radek = {rs.m_pomer_id, rs.m_pomer_pg, rs.m_soc_kod, rs.m_soc_zak, rs.m_soc_poj};
    rs.Close();
    return nalezen;
}
