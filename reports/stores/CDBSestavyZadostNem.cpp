#include "reports/stores/CDBSestavyZadostNem.h"

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestPojisteniRecordsets.h"
#include "payroll/absence/CBoNemDavkyRozh.h"
#include "payroll/absence/NemDavkyPredchNesch.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/RozhObdRadky.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavySqlKlauzule.h"
#include "reports/stores/SestavyTabulka.h"

namespace {

template <class Recordset>
void beginSlot(std::unique_ptr<Recordset>& slot, CDaoODBCDatabase* database, const QString& filtr)
{
    slot = std::make_unique<Recordset>(database);
    slot->m_strFilter = CDaoSqlText(filtr);
    // A failed delete is shown by the recordset; the begin goes on.
    slot->DeleteByFilter();
    slot->Open();
}

template <class Recordset> void closeSlot(std::unique_ptr<Recordset>& slot)
{
    if (slot && slot->IsOpen())
        slot->Close();
    slot.reset();
}

// The employee, relation and claim number every row of a claim carries.
struct ZadNemKlic
{
    qint32 pracovnik = 0;
    quint16 pomer = 0;
    quint16 cisloObj = 0;
};

template <class Pruchod, class Klic, class K> void vazbaKlice(Pruchod& p, Klic& klic, K& k)
{
    using SestavyVazba::Upraveny;
    const auto kratke = [](quint16 cislo) { return static_cast<qint16>(cislo); };
    p("firma_id", k.firmaId);
    p("uzivatel_id", k.uzivatelId);
    p("pracovnik_id", klic.pracovnik);
    Upraveny(p, "pomer_id", klic.pomer, kratke);
    Upraveny(p, "cislo_obj", klic.cisloObj, kratke);
}

struct ZadNemZapis
{
    ZadNemKlic klic;
    CBoNemDavkyRozh zadost = CBoNemDavkyRozh();
    QString trideni;
};

struct VazbaZadNem
{
    static constexpr const char* kTabulka = "ZSEST_ZAD_NEM";
    using Zapis = ZadNemZapis;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        using SestavyVazba::Upraveny;
        auto& z = r.zadost;
        vazbaKlice(p, r.klic, k);
        p("uplne_jmeno", z.m_uplneJmeno);
        p("cislo_socpoj", z.m_cisloSocPoj);
        p("druh_duchodu", z.m_druhDuchodu);
        p("dat_duchod_pob", z.m_datumDuchodu);
        p("dat_zacatek_nesch", z.m_zacatekNeschopnosti);
        p("dat_zamest_zac", z.m_zacatekZamestnani);
        p("dat_zamest_kon", z.m_konecZamestnani);
        p("kod_zamest_cinn", z.m_druhCinnosti);
        Upraveny(p, "kod_neprit", z.m_kodNepritomnosti,
                 [](quint16 kod) { return static_cast<qint16>(kod); });
        p("prac_dny", z.m_pracovniDny);
        p("zbyva_zac", z.m_zbyvaZacatek);
        p("smena_zac", z.m_smenaZacatek);
        p("obdobi_zac", z.m_obdobiOd);
        p("obdobi_kon", z.m_obdobiDo);
        p("trideni", r.trideni);
        Upraveny(p, "cinn_mr", z.m_malyRozsah,
                 [](qint32 cinnost) { return static_cast<qint16>(cinnost); });
        p("prij_mr", z.m_prijemMalyRozsah);
        p("cis_rozhod", z.m_cisloRozhodnuti);
    }
};

struct ZadNemNeschZapis
{
    ZadNemKlic klic;
    CAoPredchNesch nesch;
    qint16 poradi = 0;
};

struct VazbaZadNemNesch
{
    static constexpr const char* kTabulka = "ZSEST_ZAD_NEM_NESCH";
    using Zapis = ZadNemNeschZapis;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        vazbaKlice(p, r.klic, k);
        p("nesch_kod", r.nesch.kod);
        p("nesch_druh", r.nesch.nazev);
        p("nesch_zacatek", r.nesch.od);
        p("nesch_konec", r.nesch.doDne);
        SestavyVazba::Upraveny(p, "poc_kaldnu", r.nesch.dny,
                               [](auto dny) { return static_cast<qint16>(dny); });
        p("poradi", r.poradi);
    }
};

struct ZadNemRozhObdZapis
{
    ZadNemKlic klic;
    quint16 kod = 0;
    CAoRozhObdMes mesic;
};

struct VazbaZadNemRozhObd
{
    static constexpr const char* kTabulka = "ZSEST_ZAD_NEM_ROZHOBD";
    using Zapis = ZadNemRozhObdZapis;
    template <class Pruchod>
    void operator()(Pruchod& p, const Zapis& r, const SestavyKontext& k) const
    {
        vazbaKlice(p, r.klic, k);
        VazbaRozhObdMesice(p, r.kod, r.mesic);
    }
};

} // namespace

CDBSestavyZadostNem::CDBSestavyZadostNem(CDBSestavy& rozsah) : m_zaklad(rozsah) {}

CDBSestavyZadostNem::~CDBSestavyZadostNem() = default;

void CDBSestavyZadostNem::BeginZadostNem()
{
    beginSlot(m_zadNem, m_zaklad.GetDatabase(), m_zaklad.GetRozsah().GetUzivFiltr());
    beginSlot(m_zadNemNesch, m_zaklad.GetDatabase(), m_zaklad.GetRozsah().GetUzivFiltr());
    beginSlot(m_zadNemRozhObd, m_zaklad.GetDatabase(), m_zaklad.GetRozsah().GetUzivFiltr());
}

void CDBSestavyZadostNem::CloseZadostNem()
{
    closeSlot(m_zadNem);
    closeSlot(m_zadNemNesch);
    closeSlot(m_zadNemRozhObd);
}

void CDBSestavyZadostNem::InsertZadostNem(const CBoMzdyStroj& stroj, quint16 pomer,
                                          quint16 cisloObj, const CBoNemDavkyRozh& z,
                                          const QString& trideni)
{
    InsertZadostNemPracovnika(stroj.GetPracovnikId(), pomer, cisloObj, z, trideni);
}

void CDBSestavyZadostNem::InsertZadostNemPracovnika(qint32 pracovnik, quint16 pomer,
                                                    quint16 cisloObj, const CBoNemDavkyRozh& z,
                                                    const QString& trideni)
{
    const ZadNemKlic klic{pracovnik, pomer, cisloObj};
    CBoCasovyStav* stav = m_zaklad.GetRozsah().GetCasovyStav();
    if (m_zadNem) {
        static const SestavyTabulka<VazbaZadNem> tabulka;
        stav->AddTransRef();
        stav->BeginTrans();
        PozadovatZapis(*m_zadNem);
        m_zaklad.ZapsatRadek(tabulka, {klic, z, trideni});
        stav->CommitTrans();
    }
    if (m_zadNemNesch && !z.m_predchozi.empty()) {
        static const SestavyTabulka<VazbaZadNemNesch> tabulka;
        stav->AddTransRef();
        qint16 poradi = 0;
        for (const CAoPredchNesch& nesch : z.m_predchozi) {
            stav->BeginTrans();
            PozadovatZapis(*m_zadNemNesch);
            m_zaklad.ZapsatRadek(tabulka, {klic, nesch, ++poradi});
        }
        stav->CommitTrans();
    }
    if (m_zadNemRozhObd && !z.m_mesice.empty()) {
        static const SestavyTabulka<VazbaZadNemRozhObd> tabulka;
        stav->AddTransRef();
        for (const auto& [kod, mesic] : z.m_mesice) {
            stav->BeginTrans();
            PozadovatZapis(*m_zadNemRozhObd);
            m_zaklad.ZapsatRadek(tabulka, {klic, kod, mesic});
        }
        stav->CommitTrans();
    }
}

void CDBSestavyZadostNem::ListZadostNemKlice(std::vector<qint32>& pracovnici,
                                             std::vector<qint32>& pomery,
                                             std::vector<qint32>& cisla) const
{
    pracovnici.clear();
    pomery.clear();
    cisla.clear();
    CDaoODBCRecordset rs(m_zaklad.GetDatabase());
    rs.OpenSQL(SestavyDotaz(VazbaZadNem::kTabulka)
                   .Sloupce({"pracovnik_id", "pomer_id", "cislo_obj"})
                   .Kde(m_zaklad.Filtr())
                   .Text());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 hodnota = 0;
        rs.GetFieldLong(QStringLiteral("pracovnik_id"), hodnota);
        pracovnici.push_back(hodnota);
        rs.GetFieldLong(QStringLiteral("pomer_id"), hodnota);
        pomery.push_back(hodnota);
        rs.GetFieldLong(QStringLiteral("cislo_obj"), hodnota);
        cisla.push_back(hodnota);
    }
}

void CDBSestavyZadostNem::ReadZadostNem(qint32 pracovnik, quint16 pomer, quint16 cisloObj,
                                        CBoNemDavkyRozh& z) const
{
    const CDaoSqlText filtr(m_zaklad.GetRozsah().GetUzivFiltr() +
                            QStringLiteral(" AND pracovnik_id=") + SqlCislo(pracovnik) +
                            QStringLiteral(" AND pomer_id=") + SqlCislo(pomer) +
                            QStringLiteral(" AND cislo_obj=") + SqlCislo(cisloObj));
    {
        CDaoODBCRecordset rs(m_zaklad.GetDatabase());
        rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE,
                SestavyDotaz(VazbaZadNem::kTabulka).Kde(filtr).Text());
        if (!rs.IsEOF()) {
            ZadNemZapis zapis;
            zapis.zadost = z;
            SestavyTabulka<VazbaZadNem>::Nacti(rs, zapis);
            z = zapis.zadost;
            z.m_prijmeni = z.m_uplneJmeno.section(u'\n', 0, 0);
            z.m_jmeno = z.m_uplneJmeno.section(u'\n', 1, 1);
        }
    }
    std::vector<CAoPredchNesch> predchozi;
    {
        CDaoODBCRecordset rs(m_zaklad.GetDatabase());
        rs.m_strSort = QStringLiteral("poradi");
        rs.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE,
                SestavyDotaz(VazbaZadNemNesch::kTabulka).Kde(filtr).Text());
        for (; !rs.IsEOF(); rs.MoveNext()) {
            ZadNemNeschZapis zapis;
            SestavyTabulka<VazbaZadNemNesch>::Nacti(rs, zapis);
            predchozi.push_back(zapis.nesch);
        }
    }
    z.m_predchozi = std::move(predchozi);
    z.m_mesice = NacistRozhObdMesice<CDaoSestZadNemRozhObd, VazbaZadNemRozhObd>(
        m_zaklad.GetDatabase(), filtr);
}
