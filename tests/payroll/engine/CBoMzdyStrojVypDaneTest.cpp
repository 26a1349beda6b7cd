// The texts of the annual income-tax computation sheet built from the engine's settlement.

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/employee/CBoVypDaneData.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

class VypDaneI8Test : public testing::Test
{
protected:
    void SetUp() override
    {
        stroj.m_otevren = true;
        stroj.m_pracovnik.prijmeni = QStringLiteral("Novák");
        stroj.m_pracovnik.jmeno = QStringLiteral("Jan");
        stroj.m_pracovnik.titul_pred = QStringLiteral("Ing.");
        stroj.m_pracovnik.rodne_cislo = QStringLiteral("7001011234");
        stroj.m_pracovnik.nema_rodcis = 0;
        stroj.m_mesic.SetObdobi(CAoObdobi(3, 2010));
    }

    CAoDanRok& radek(quint16 rok, qint32 prijem, qint32 pojistne)
    {
        CAoDanRok r = CAoDanRok::CreateRok(rok, 1, true);
        r.zal_prijem = prijem;
        r.zal_pojistne = pojistne;
        return *stroj.InsertDanRok(r);
    }
    void polozka3013()
    {
        CBoMzdaS p;
        p.kod = 3013;
        p.cislo = 1;
        stroj.m_mesic.InsertPolozka(p);
    }
    // The amount lines 1 to 45 (index 0 unused).
    static QStringList radky(const CBoVypDaneData& data)
    {
        QStringList r = data.m_castky.split(u'\n');
        EXPECT_EQ(r.size(), CBoVypDaneData::kPocetRadkuCastek + 1);
        EXPECT_TRUE(r.last().isEmpty());
        r.prepend(QString());
        return r;
    }

    StavProgramu stav{nullptr};
    CBoMzdyStroj stroj;
    CBoVypDaneData data{&stroj, 5};
};

TEST_F(VypDaneI8Test, NothingWithoutTheYearsOwnRecord)
{
    EXPECT_TRUE(data.HasStroj());
    EXPECT_FALSE(CBoVypDaneData(12).HasStroj());
    polozka3013();
    EXPECT_FALSE(data.FillRok(2009, false));
    EXPECT_EQ(data.m_jmeno, FormatJmenoPracovnika(stroj.m_pracovnik));
    EXPECT_EQ(data.m_rok, 2009);
    EXPECT_TRUE(data.m_rokText.isEmpty());
    EXPECT_TRUE(data.m_castky.isEmpty());
}

TEST_F(VypDaneI8Test, SettlementMonthOrTheSettlementItem)
{
    CAoStavMes::Hodnoty unor;
    unor.vyuct = InitDatum(2010, 2, 12);
    CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(false, 1002, unor);
    radek(2009, 100000, 0).mesic_zuctovani = 1002;
    ASSERT_TRUE(data.FillRok(2009, false));
    EXPECT_TRUE(IsDatumEqual(data.m_datumZuctovani, InitDatum(2010, 2, 12)));
    EXPECT_EQ(data.m_rokText, QStringLiteral("2009"));
    // Forced, the month must hold the settlement item.
    EXPECT_FALSE(data.FillRok(2009, true));
    polozka3013();
    EXPECT_TRUE(data.FillRok(2009, true));
    // Without the settlement month the item is required as well; the date stays.
    radek(2008, 100000, 0);
    EXPECT_TRUE(data.FillRok(2008, false));
    EXPECT_TRUE(IsDatumEqual(data.m_datumZuctovani, InitDatum(2010, 2, 12)));
    stroj.m_mesic.m_dane.clear();
    EXPECT_FALSE(data.FillRok(2008, false));
}

TEST_F(VypDaneI8Test, InsuranceAndBaseShowHundredthsOnlyIn2008)
{
    polozka3013();
    struct Pripad
    {
        quint16 rok;
        qint32 pojistne;
        const char* radek2;
        const char* radek3;
    };
    const Pripad pripady[] = {
        {2008, 3450050, "34 500,50", "134 500,50"}, // base = income x 100 + insurance
        {2009, 3450050, "34 500", "134 500"},
        {2007, 3450050, "34 500", "65 499"}, // base = income x 100 - insurance
        {2009, -5, "-1", "99 999"},
        {2007, 20000050, "200 000", "-1"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pojistne);
        SCOPED_TRACE(p.rok);
        stroj.m_danRoky.clear();
        radek(p.rok, 100000, p.pojistne);
        ASSERT_TRUE(data.FillRok(p.rok, false));
        const QStringList r = radky(data);
        EXPECT_EQ(r[1], QStringLiteral("100 000"));
        EXPECT_EQ(r[2], QString::fromUtf8(p.radek2));
        EXPECT_EQ(r[3], QString::fromUtf8(p.radek3));
    }
}

TEST_F(VypDaneI8Test, CreditLinesFollowTheYearsRules)
{
    polozka3013();
    // From 2006 the basic credit makes every credit line shown, also at 0.
    radek(2009, 100000, 0);
    ASSERT_TRUE(data.FillRok(2009, false));
    QStringList r = radky(data);
    for (int i = 20; i <= 25; ++i)
        EXPECT_FALSE(r[i].isEmpty()) << i;
    EXPECT_FALSE(r[27].isEmpty());
    EXPECT_FALSE(r[29].isEmpty());
    EXPECT_TRUE(r[19].isEmpty()); // no child benefits
    EXPECT_TRUE(r[28].isEmpty());
    EXPECT_FALSE(r[38].isEmpty());
    EXPECT_FALSE(r[39].isEmpty());
    EXPECT_TRUE(r[40].isEmpty());
    EXPECT_TRUE(r[44].isEmpty());
    // Before 2006 without credits and children those lines stay empty.
    radek(2004, 100000, 0);
    ASSERT_TRUE(data.FillRok(2004, false));
    r = radky(data);
    for (int i = 20; i <= 25; ++i)
        EXPECT_TRUE(r[i].isEmpty()) << i;
    EXPECT_TRUE(r[29].isEmpty());
    EXPECT_TRUE(r[39].isEmpty());
    EXPECT_FALSE(r[38].isEmpty());
}

TEST_F(VypDaneI8Test, ChildBonusBelowTheIncomeThreshold)
{
    polozka3013();
    // 10 000 crowns is below six minimum wages of 2009: no bonus, line 41 "0".
    radek(2009, 10000, 0).deti_bonus = 3000;
    ASSERT_TRUE(data.FillRok(2009, false));
    const QStringList r = radky(data);
    EXPECT_EQ(r[37], QStringLiteral("3 000"));
    EXPECT_EQ(r[41], QStringLiteral("0"));
    EXPECT_EQ(r[42], r[40]);
    EXPECT_TRUE(r[38].isEmpty());
    EXPECT_TRUE(r[39].isEmpty());
    EXPECT_FALSE(r[19].isEmpty());
    EXPECT_FALSE(r[44].isEmpty());
    EXPECT_FALSE(r[45].isEmpty());
}

// 2005, monthly bonuses of 3 000 paid and no tax credit (the basic credit came in 2006): the
// child tax advantage applies, the credits do not, so the credit lines 20 to 25 stay blank on
// the sheet of 2005 while the advantage's claim (line 19) and the tax after credits (line 29)
// are shown.
TEST_F(VypDaneI8Test, AChildAdvantageWithoutCreditsLeavesTheCreditLinesBlank)
{
    polozka3013();
    radek(2005, 100000, 0).deti_bonus = 3000;
    ASSERT_TRUE(data.FillRok(2005, false));
    const QStringList r = radky(data);
    EXPECT_FALSE(r[19].isEmpty());
    for (int i = 20; i <= 25; ++i)
        EXPECT_TRUE(r[i].isEmpty()) << i << ": " << r[i].toStdString();
    EXPECT_FALSE(r[29].isEmpty());
    EXPECT_EQ(r[37], QStringLiteral("3 000"));
}

TEST_F(VypDaneI8Test, TaxpayerBlock)
{
    polozka3013();
    radek(2009, 100000, 0);
    ASSERT_TRUE(data.FillRok(2009, false));
    EXPECT_EQ(data.m_poplatnik,
              stroj.m_pracovnik.FormatJmenoTituly() + QStringLiteral("\n700101/1234\n\n\n"));
    // Without a birth number the birth date; a permanent address with its postal code.
    stroj.m_pracovnik.nema_rodcis = 1;
    stroj.m_pracovnik.datum_narozeni = InitDatum(1970, 1, 1);
    CAoAdresa adresa;
    adresa.obec = QStringLiteral("Brno");
    adresa.ulice = QStringLiteral("Lidická");
    adresa.psc = QStringLiteral("60200");
    adresa.trv_adr_prac = true;
    stroj.m_adresy.push_back(adresa);
    ASSERT_TRUE(data.FillRok(2009, false));
    const QStringList r = data.m_poplatnik.split(u'\n');
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[1], FormatDatum(InitDatum(1970, 1, 1)));
    EXPECT_EQ(r[2], adresa.FormatRadek(true));
    EXPECT_FALSE(r[2].isEmpty());
    EXPECT_EQ(r[3], QStringLiteral("602 00"));
}

TEST(VypDaneI8Kopie, CopiesKeepEveryField)
{
    CBoVypDaneData a(nullptr, 9);
    a.m_rok = 2009;
    a.m_jmeno = QStringLiteral("x");
    a.m_castky = QStringLiteral("1\n");
    a.m_datumZuctovani = InitDatum(2010, 2, 1);
    CBoVypDaneData b(3);
    b = a;
    EXPECT_EQ(b.m_reference, 9);
    EXPECT_EQ(b.m_castky, a.m_castky);
    EXPECT_TRUE(IsDatumEqual(b.m_datumZuctovani, a.m_datumZuctovani));
    EXPECT_FALSE(b.FillRok(2009, false)); // no engine to build from
}

} // namespace
