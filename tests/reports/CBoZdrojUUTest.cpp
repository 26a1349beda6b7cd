// The user-defined indicators of March 2009 kept in the payroll engine's indicator records of
// the month: report 41 per employee, report 42 per relation, for an employee whose month is
// computed through the engine (relations of 20 000 Kč and 10 000 Kč, the second beginning only
// in April).

#include "reports/CBoZdrojUU.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "UzivSestSloupec.h"
#include "db/CBoUUKodHodnota.h"
#include "reports/stores/CDBSestavy.h"

#include <memory>

namespace {

class CBoZdrojUUTest : public CelyMesicFixture
{
protected:
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        CBoCasovyStav::GetSlozkyStav().AddVestaveneRozlozeni();
        m_sestavy.Init(m_data, *m_stav);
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
