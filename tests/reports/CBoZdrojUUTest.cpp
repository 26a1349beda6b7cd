// The user-defined indicators of March 2009 kept in the payroll engine's indicator records of
// the month: report 41 per employee, report 42 per relation, for an employee whose month is
// computed through the engine (relations of 20 000 Kč and 10 000 Kč, the second beginning only
// in April).

#include "reports/CBoZdrojUU.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "UkazateleFixture.h"
#include "UzivSestSloupec.h"
#include "common/CAoObdobiInline.h"
#include "common/DatumInline.h"
#include "db/CBoUUKodHodnota.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/rules/CBoUzivUkazatele.h"
#include "reports/CBoUUZdrojeSestav.h"
#include "reports/CBoZdrojeMzdyStroj.h"
#include "reports/stores/CDBSestavy.h"

#include <memory>

namespace {

class CBoZdrojUUTest : public CelyMesicFixture
{
protected:
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        Pomer prvni;
        Pomer druhy;
        druhy.cislo = 2;
        druhy.mzda = 10000;
        m_stroj = &spocitej(3, 2009, {prvni, druhy}, [](CBoMzdyStroj& s) {
            for (CAoPracPomerS& p : s.m_pomery)
                if (p.cislo_pp == 2)
                    p.praczac = InitDatum(2009, 4, 1);
        });
        m_kod = GetObdobiKod(CAoObdobi(3, 2009));
    }

    static CAoUSestSloupec sloupec(quint8 poradi, qint32 id, quint8 format, quint32 info = 0,
                                   qint16 kod = 0)
    {
        CAoUSestSloupec s;
        s.poradi = poradi;
        s.navesti_id = id;
        s.format = format;
        s.info = info;
        s.kod_detail = kod;
        return s;
    }

    void spustit(quint16 kodData, quint8 typ, std::vector<CAoUSestSloupec> sloupce)
    {
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        param.kod_data = kodData;
        param.typ_lst = CBoZdroj::kTypBezStavu;
        param.tridit = typ;
        param.obdobi_od = param.obdobi_do = CAoObdobi(3, 2009);
        CBoZdrojUU zdroj(&m_sestavy, param, std::move(sloupce));
        ASSERT_TRUE(zdroj.ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 1, 1, 1, 1));
        zdroj.Finish();
    }

    CDBSestavy m_sestavy;
    CBoMzdyStroj* m_stroj = nullptr;
    quint16 m_kod = 0;
};

} // namespace

// The employee's record: the wage of the month as a number and a text, the surname as a text
// alone, an unstored column's text without its number.
TEST_F(CBoZdrojUUTest, EmployeeIndicators)
{
    ASSERT_NE(m_stroj->GetUUMesData(m_kod), nullptr);
    spustit(41, CBoZdrojUU::kTypPracovnik,
            {sloupec(1, 12203, 9, 0, 1000), sloupec(2, 12493, 1),
             sloupec(3, 12203, 2, CBoZdrojUU::kNeukladatSloupecBit, 1000)});
    const CBoUUKodHodnota& r = m_stroj->GetUUMesData(m_kod)->pracovnik;
    // Only relation 1 has its wage in March.
    EXPECT_EQ(r.cisla, (std::map<quint8, qint32>{{1, 20000}}));
    EXPECT_EQ(r.texty, (std::map<quint8, QString>{{1, QStringLiteral("20 000")},
                                                  {2, QStringLiteral("Nováková")},
                                                  {3, QStringLiteral("20000")}}));
}

// The relation records: relation 1 gets its number and wage; relation 2, which begins after
// the month, keeps an empty record.
TEST_F(CBoZdrojUUTest, RelationIndicators)
{
    spustit(42, CBoZdrojUU::kTypPomer, {sloupec(1, 12181, 2), sloupec(2, 12303, 2, 0, 1000)});
    const CBoUUKodHodnota* prvni = m_stroj->GetUUPomerData(m_kod, 1);
    const CBoUUKodHodnota* druhy = m_stroj->GetUUPomerData(m_kod, 2);
    ASSERT_NE(prvni, nullptr);
    ASSERT_NE(druhy, nullptr);
    EXPECT_EQ(prvni->cisla, (std::map<quint8, qint32>{{1, 1}, {2, 20000}}));
    EXPECT_TRUE(druhy->cisla.empty());
    EXPECT_TRUE(druhy->texty.empty());
}

namespace {

// The indicator holder over the program's own report-run manager and indicator sources,
// walking the engine of the period state, for user 7 with reports 41 and 42.
class PrepocetUkazateluTest : public CBoZdrojUUTest
{
protected:
    void SetUp() override
    {
        CBoZdrojUUTest::SetUp();
        // The computed March is stored with the employee's department, by which a run over the
        // firm finds him; the run opens the employee again by itself.
        sql("INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev, uzivatel_id, personal_id, "
            "prohlizet_id, omezproh_id, referzp_id) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)");
        m_stroj->m_mesic.InsertPolozka(celyPolozka(6100, 5, 5));
        ASSERT_TRUE(m_stroj->SavePracovnik());
        m_id = m_stroj->GetPracovnikId();
        m_stroj->ClosePracovnik();
        sql("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) "
            "VALUES (1, 7, 'novak', 4)");
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        // Report 41: the wage of the month stored, the same shown only; report 42: the
        // relation's number.
        definice(41, {sloupec(1, 12203, 9, 0, 1000),
                      sloupec(2, 12203, 2, CBoZdrojUU::kNeukladatSloupecBit, 1000)});
        definice(42, {sloupec(1, 12181, 2)});
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        m_behStroj = std::make_unique<CBoZdrojeMzdyStroj>(
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
        m_ukazatele.SetTvurceZdroju([this]() -> std::unique_ptr<CBoUUZdroje> {
            return std::make_unique<CBoUUZdrojeSestav>(*m_stav, &m_sestavy, *m_behStroj);
        });
        m_ukazatele.InitZdroje();
        ASSERT_TRUE(m_ukazatele.HasZdroje());
    }

    void TearDown() override
    {
        m_ukazatele.ReleaseZdroje();
        CBoZdrojUUTest::TearDown();
    }

    void definice(quint16 kod, const std::vector<CAoUSestSloupec>& sloupce)
    {
        ukazatele::RegistrovatSestavu(m_data, 1, 7, kod, sloupce);
    }

    // The employee's stored indicator values: "relation:month:order=value" each.
    QString ulozene()
    {
        return value(QStringLiteral("SELECT GROUP_CONCAT(cislo_pp || ':' || mesic || ':' || "
                                    "poradi || '=' || hodnota) FROM (SELECT * FROM "
                                    "UZIV_DATA_PPOMER WHERE firma_id = 1 AND pracovnik_id = %1 "
                                    "ORDER BY mesic, cislo_pp, poradi)")
                         .arg(m_id))
            .toString();
    }

    std::unique_ptr<CBoZdrojeMzdyStroj> m_behStroj;
    CBoUzivUkazatele m_ukazatele;
    qint32 m_id = 0;
};

using Volba = CBoUzivUkazatele::Volba;

} // namespace

// The range request comes with the current March as both ends; a cancel asks again, and the
// confirmed February to March becomes the indicator period. The run over the firm computes
// and stores the employee's months of the range: in March the wage of relation 1 (20 000 Kč,
// order 1 of the employee) and relation 1's number (order 1 of relation 1); the column shown
// only stores nothing, nor relation 2, which begins in April. The employee was taken on in
// March: February has no month of his and stores nothing. Opening the employee reads March
// back.
TEST_F(PrepocetUkazateluTest, RecomputationOverAChosenRangeStoresTheValues)
{
    int dotazy = 0;
    const auto zadat = [&](CAoObdobi& od, CAoObdobi& po) {
        ++dotazy;
        EXPECT_TRUE(od.IsEqual(CAoObdobi(3, 2009)));
        EXPECT_TRUE(po.IsEqual(CAoObdobi(3, 2009)));
        if (dotazy == 1)
            return Volba::Zruseno;
        od = CAoObdobi(2, 2009);
        return Volba::Potvrzeno;
    };
    ASSERT_TRUE(m_ukazatele.PrepocetZaObdobi(zadat, CAoObdobi(3, 2009)));
    EXPECT_EQ(dotazy, 2);
    EXPECT_TRUE(m_ukazatele.GetObdobi().IsEqual(CAoObdobi(2, 2009)));

    EXPECT_EQ(ulozene(), QStringLiteral("0:%1:1=20000,1:%1:1=1").arg(m_kod));

    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(m_id), 0);
    ASSERT_NE(stroj.GetUUMesData(m_kod), nullptr);
    EXPECT_EQ(stroj.GetUUMesData(m_kod)->pracovnik.cisla, (std::map<quint8, qint32>{{1, 20000}}));
    stroj.ClosePracovnik();

    // Without the sources (the firm closed) the engine keeps no indicator values.
    EXPECT_TRUE(stroj.IsUUPouzito());
    m_ukazatele.ReleaseZdroje();
    EXPECT_FALSE(stroj.IsUUPouzito());
}

// A request that cannot be shown ends the recomputation: nothing is run, nothing stored, the
// indicator period stays as it was.
TEST_F(PrepocetUkazateluTest, ARequestThatCannotBeShownComputesNothing)
{
    const CAoObdobi pred = m_ukazatele.GetObdobi();
    EXPECT_FALSE(m_ukazatele.PrepocetZaObdobi(
        [](CAoObdobi&, CAoObdobi&) { return Volba::Nenabidnuto; }, CAoObdobi(3, 2009)));
    EXPECT_TRUE(m_ukazatele.GetObdobi().IsEqual(pred));
    EXPECT_EQ(ulozene(), QString());
}

// A user-label column (a negative id) sums the items its label's filter accepts, as in a user
// report: label 5 takes the wage component 1000 (relation 1's 20 000 Kč; relation 2 begins in
// April), label 6 the holiday, which the month does not have.
TEST_F(CBoZdrojUUTest, UserLabelColumnsSumThroughTheirFilters)
{
    VlozFiltrNavesti(m_data, 5, qint16(kPlat));
    VlozFiltrNavesti(m_data, 6, qint16(kDovolena));
    spustit(41, CBoZdrojUU::kTypPracovnik,
            {sloupec(1, -12203, 2, 0, 5), sloupec(2, -12203, 2, 0, 6)});
    const CBoUUKodHodnota& r = m_stroj->GetUUMesData(m_kod)->pracovnik;
    EXPECT_EQ(r.cisla, (std::map<quint8, qint32>{{1, 20000}, {2, 0}}));
}
