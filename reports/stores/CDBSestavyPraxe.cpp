#include "reports/stores/CDBSestavyPraxe.h"

#include "common/TruncateText.h"
#include "db/recordsets/ZsestPotvrzeniRecordsets.h"
#include "reports/stores/CAoPraxeRadek.h"
#include "reports/stores/SestavyTabulka.h"

namespace {

struct VazbaPraxe
{
    static constexpr const char* kTabulka = "ZSEST_PPOMER_PRAXE";
    using Zapis = CAoPraxeRadek;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& z, const SestavyKontext& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", z.pracovnik_id);
        p("pomer_id", static_cast<qint16>(z.pomer_id));
        p("uplne_jmeno", TruncateText(z.uplne_jmeno, 255));
        p("poradi", z.poradi);
        p("praxe_zac", z.praxe_zac);
        p("praxe_kon", z.praxe_kon);
        p("kraceni_kod", z.kraceni_kod);
        p("delka_dny", z.delka_dny);
        p("kratit_vzdel", z.kratit_vzdel);
        p("trideni", TruncateText(z.trideni, 255));
    }
};

// The rows of the filter in the order of the sort, appended to the list.
void praxeRadky(CDaoODBCDatabase* db, const CDaoSqlText& filtr, const QString& trideni,
                std::vector<CAoPraxeRadek>& radky)
{
    CDaoSestPPomerPrax rs(db);
    rs.m_strFilter = filtr;
    rs.m_strSort = trideni;
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoPraxeRadek r;
        r.pracovnik_id = rs.m_pracovnik_id;
        r.pomer_id = static_cast<quint16>(rs.m_pomer_id);
        r.poradi = rs.m_poradi;
        r.uplne_jmeno = rs.m_uplne_jmeno;
        r.praxe_zac = rs.m_praxe_zac;
        r.praxe_kon = rs.m_praxe_kon;
        r.kraceni_kod = rs.m_kraceni_kod;
        r.delka_dny = rs.m_delka_dny;
        r.kratit_vzdel = rs.m_kratit_vzdel;
        r.trideni = rs.m_trideni;
        radky.push_back(r);
    }
}

} // namespace

CDBSestavyPraxe::CDBSestavyPraxe(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyPraxe::~CDBSestavyPraxe() = default;

void CDBSestavyPraxe::WritePraxe(const std::vector<CAoPraxeRadek>& radky)
{
    SestavyUloziste<VazbaPraxe, CDaoSestPPomerPrax>(m_zaklad.GetRozsah())
        .Nahradit(m_zaklad.Filtr(), radky);
}

void CDBSestavyPraxe::LoadPraxe(std::vector<CAoPraxeRadek>& radky) const
{
    radky.clear();
    praxeRadky(m_zaklad.GetDatabase(), m_zaklad.Filtr(),
               QStringLiteral("trideni, pracovnik_id, pomer_id, poradi"), radky);
}

void CDBSestavyPraxe::ReadPPomerPraxe(qint32 pracovnik, quint16 pomer,
                                      std::vector<CAoPraxeRadek>& radky) const
{
    CDaoSqlText filtr = m_zaklad.Filtr();
    filtr += " AND pracovnik_id = ";
    filtr.appendValue(pracovnik);
    filtr += " AND pomer_id = ";
    filtr.appendValue(qint32(pomer));
    praxeRadky(m_zaklad.GetDatabase(), filtr, QStringLiteral("poradi"), radky);
}
