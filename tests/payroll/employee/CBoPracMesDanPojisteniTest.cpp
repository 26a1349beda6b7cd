#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/employee/CBoDanPojisteniZdroje.h"

#include <gtest/gtest.h>
#include <map>

// The tax and insurance step at the end of a pass over fixture relation months. Every expected
// amount below is worked out by hand from the statutory rules of the month's year: social
// insurance of the employer 25 % (pension alone 21.5 %), health insurance 13.5 % of which the
// employer pays two thirds (the total and the employee's third each rounded up to whole
// crowns), the super-gross base rounded up to hundreds of crowns, advance tax 15 %, the
// withholding limit 5 000 Kč, the basic relief 2 070 Kč (24 840 a year from 2008), the child
// advantage 890 Kč (2009) / 967 Kč (2010), the bonus from 50 Kč to 4 350 Kč for an income of at
// least half the minimum wage (4 000 Kč).

namespace {

constexpr quint16 kMzda = 1000;        // wage, class 1, social and health base
constexpr quint16 kSrazkova = 1500;    // withholding at 15 %
constexpr quint16 kSrazkova2 = 1501;   // another component withheld at 15 %
constexpr quint16 kSrazkova10 = 1502;  // withholding at 10 %
constexpr quint16 kSrazkovaPoj = 1600; // withholding at 15 % with the employer's premiums

CBoMzdaS danPojPolozka(quint16 kod, qint32 hodnota, qint32 sazba = 0, qint32 pocjed = 0,
                       quint8 cislo = 1, quint16 informace = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod,
                    cislo);
}

class DanPojZdroje : public CBoDanPojisteniZdroje
{
public:
    DanPojZdroje()
    {
        slozka(kMzda, 0x01 | 0x08 | 0x10, 0);
        slozka(kSrazkova, 0x04, 1500);
        slozka(kSrazkova2, 0x04, 1500);
        slozka(kSrazkova10, 0x04, 1000);
        slozka(kSrazkovaPoj, 0x06 | 0x08 | 0x10, 1500);
    }
    void slozka(quint16 kod, quint8 danzapocet, qint16 sazba)
    {
        CAoPopisSlozka popis;
        popis.danzapocet = danzapocet;
        popis.sazbaproc = sazba;
        slozky.SetPopis(kod, popis);
    }

    CAoObdobi GetAktualniObdobi() override { return aktualni; }
    const CBoSlozkyStav& GetSlozky() override { return slozky; }
    qint32 PrepocetNaKc(quint16 mena, const CAoObdobi&, qint32 castka) override
    {
        return mena == 978 ? castka * 25 : castka; // 25 Kč for a euro
    }
    qint64 SumUlozeneZaklady(const CBoPomerMes& pomer, UlozeneZaklady druh, int,
                             int doMesice) override
    {
        dotazanoDoMesice = doMesice;
        const auto it = ulozene.find({pomer.GetCisloPomeru(), druh});
        return it == ulozene.end() ? 0 : it->second;
    }
    const CBoPracMes* GetHistorickyMesic() override { return historie; }

    CAoObdobi aktualni{3, 2009};
    CBoSlozkyStav slozky;
    std::map<std::pair<quint16, UlozeneZaklady>, qint64> ulozene;
    const CBoPracMes* historie = nullptr;
    int dotazanoDoMesice = -1;
};

class CBoPracMesDanPojisteniTest : public ::testing::Test
{
protected:
    // A month with one relation running since 2008 that takes part in everything.
    void mesic(int mesic, int rok)
    {
        m_zdroje.aktualni = CAoObdobi(quint8(mesic), quint16(rok));
        m_mesic = CBoPracMes(CAoObdobi(quint8(mesic), quint16(rok)));
        m_pomery[0].praczac = InitDatum(2008, 1, 1);
        m_pomery[1].praczac = InitDatum(2008, 1, 1);
        m_mesic.AddPomerMes(&m_pomery[0]);
        ucast(1, 1, 1, 1);
    }
    // The participation records of the relation for social (kod1 social, kod2 pension, kod3
    // required) and for health insurance.
    void ucast(quint16 cislo, quint8 kod1, quint8 kod2, quint8 kod3)
    {
        CAoPojPPInfo info;
        info.cisloPp = cislo;
        info.kod1 = kod1;
        info.kod2 = kod2;
        info.kod3 = kod3;
        m_mesic.m_ucastSoc.push_back({info, m_mesic.FindPomer(cislo)});
        CAoPojPPInfo zdr = info;
        zdr.kod2 = 1;
        zdr.kod3 = 1;
        m_mesic.m_ucastZdr.push_back({zdr, m_mesic.FindPomer(cislo)});
    }
    CBoPomerMes& pomer(quint16 cislo = 1) { return *m_mesic.FindPomer(cislo); }
    void mzda(qint32 hodnota, quint16 kod = kMzda, quint16 cislo = 1)
    {
        pomer(cislo).AddPolozka(danPojPolozka(kod, hodnota));
    }
    // The relation month's own premiums as its computation leaves them.
    void pojistnePomeru(qint32 socZam, qint32 socOrg, qint32 zaklad, qint32 zdrZam, qint32 zdrOrg,
                        quint16 cislo = 1)
    {
        pomer(cislo).AddPolozka(danPojPolozka(3016, socZam));
        pomer(cislo).AddPolozka(danPojPolozka(6006, socOrg, zaklad));
        pomer(cislo).AddPolozka(danPojPolozka(3025, zdrZam));
        pomer(cislo).AddPolozka(danPojPolozka(6008, zdrOrg, zaklad));
    }
    void polozka(quint16 kod, qint32 hodnota, qint32 sazba = 0, qint32 pocjed = 0, quint8 cislo = 1,
                 quint16 informace = 0)
    {
        m_mesic.InsertPolozka(danPojPolozka(kod, hodnota, sazba, pocjed, cislo, informace));
    }
    const CBoMzdaS* najdi(quint16 kod, quint8 cislo = 0)
    {
        return m_mesic.FindPolozka(0, kod, cislo);
    }
    qint32 hodnota(quint16 kod)
    {
        const CBoMzdaS* p = najdi(kod);
        return p ? p->hodnota : -999999;
    }
    void spocitej() { m_mesic.ComputeDanPojisteni(m_zdroje, 0); }

    DanPojZdroje m_zdroje;
    CAoPracPomerS m_pomery[2] = {CAoPracPomerS(1), CAoPracPomerS(2)};
    CBoPracMes m_mesic;
};

} // namespace

TEST_F(CBoPracMesDanPojisteniTest, WithholdingUpToTheLimitWithoutDeclarationAdvanceAbove)
{
    struct Pripad
    {
        qint32 prijem;
        bool srazkova;
        qint32 castka3005; // hundredths
        qint32 castka3007;
        qint32 zaklad; // the super-gross base, hundredths
        qint32 dan;
    };
    // 5 000: 1 250.00 + 675 - 225 = 450.00 -> 6 700 Kč, 15 % = 1 005 withheld.
    // 5 001: 1 250.25 up to 1 251.00; 675.135 up to 676, 226 -> 450.00; 6 702 up to 6 800
    // hundreds, 15 % = 1 020 advance.
    const Pripad pripady[] = {
        {5000, true, 125000, 45000, 670000, 1005},
        {5001, false, 125100, 45000, 670200, 1020},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.prijem);
        mesic(3, 2009);
        mzda(p.prijem);
        // The relation's own premiums: 6.5 % and 25 % rounded up, health 225 / 450.
        pojistnePomeru(p.prijem == 5000 ? 325 : 326, p.prijem == 5000 ? 1250 : 1251, p.prijem, 225,
                       450);
        polozka(3003, 0); // no signed declaration
        polozka(3008, 0); // an advance item of an earlier pass
        spocitej();

        const CBoMzdaS* p3004 = najdi(3004);
        ASSERT_NE(p3004, nullptr);
        EXPECT_EQ(p3004->sazba, p.prijem);
        EXPECT_EQ(p3004->pocjed, p.zaklad);
        const CBoMzdaS* p3005 = najdi(3005);
        const CBoMzdaS* p3007 = najdi(3007);
        ASSERT_NE(p3005, nullptr);
        ASSERT_NE(p3007, nullptr);
        EXPECT_EQ(p3005->sazba, p.castka3005);
        EXPECT_EQ(p3005->pocjed, p.prijem);
        EXPECT_EQ(p3007->sazba, p.castka3007);
        for (const CBoMzdaS* o : {p3004, p3005, p3007, najdi(6006), najdi(6008)}) {
            ASSERT_NE(o, nullptr);
            EXPECT_EQ((o->informace & 0x0004) != 0, p.srazkova) << o->kod;
        }
        if (p.srazkova) {
            EXPECT_EQ(p3004->hodnota, 0);
            EXPECT_EQ(p3005->hodnota, 0);
            EXPECT_EQ(p3007->hodnota, 0);
            EXPECT_EQ(najdi(6006)->cislo_zdroj, 0u);
            EXPECT_EQ(najdi(3008), nullptr);
            const CBoMzdaS* p3009 = najdi(3009);
            ASSERT_NE(p3009, nullptr);
            EXPECT_EQ(p3009->sazba, 1500);
            EXPECT_EQ(p3009->pocjed, p.zaklad);
            EXPECT_EQ(p3009->hodnota, p.dan);
            EXPECT_EQ(p3009->informace & 0x0002, 0x0002);
        } else {
            EXPECT_EQ(p3004->hodnota, p.prijem);
            EXPECT_EQ(p3005->hodnota, p.castka3005);
            EXPECT_EQ(najdi(6006)->cislo_zdroj, 326u);
            EXPECT_EQ(najdi(3009), nullptr);
            ASSERT_NE(najdi(3008), nullptr);
            EXPECT_EQ(najdi(3008)->hodnota, p.dan);
            EXPECT_EQ(najdi(3008)->pocjed, p.zaklad);
        }
    }
}

TEST_F(CBoPracMesDanPojisteniTest, RepeatedPassGivesTheSameItems)
{
    mesic(3, 2009);
    mzda(5000);
    polozka(3003, 0);
    spocitej();
    spocitej();
    int pocet3009 = 0;
    for (const CBoMzdaS& p : m_mesic.m_dane)
        pocet3009 += p.kod == 3009;
    EXPECT_EQ(pocet3009, 1);
    EXPECT_EQ(hodnota(3009), 1005);
}

TEST_F(CBoPracMesDanPojisteniTest, ReliefsChildReliefAndBonus)
{
    struct Pripad
    {
        int rok;
        qint32 prijem;
        qint32 sleva;     // monthly basic relief
        qint32 naDite;    // monthly child advantage per child
        int deti;         // disabled children count twice
        bool zdravotne;   // the children are disabled
        qint32 dan;       // advance tax 3008
        qint32 sleva3070; // -used
        qint32 sleva3075; // -used
        qint32 bonus3076; // paid bonus (negative), 0 none
    };
    const Pripad pripady[] = {
        // 20 000: 5 000.00 + 1 800.00 -> 26 800 Kč, tax 4 020; relief 2 070, child 890.
        {2009, 20000, 2070, 890, 1, false, 4020, -2070, -890, 0},
        // 10 000: 2 500.00 + 900.00 -> 13 400 Kč, tax 2 010 all taken by the relief; the child
        // advantage 890 is paid as bonus.
        {2009, 10000, 2070, 890, 1, false, 2010, -2010, 0, -890},
        // 3 000 is below half the minimum wage: 750.00 + 270.00 -> 4 020 up to 4 100, tax 615;
        // no bonus.
        {2009, 3000, 2070, 890, 1, false, 615, -615, 0, 0},
        // A disabled child counts twice: 1 780.
        {2009, 20000, 2070, 890, 1, true, 4020, -2070, -1780, 0},
        // 2010: the relief 2 070 takes all of the tax 2 010, the child advantage 967 is the bonus.
        {2010, 10000, 2070, 967, 1, false, 2010, -2010, 0, -967},
        // 15 000: 3 750.00 + 1 350.00 -> 20 100, tax 3 015; relief 2 070, the child takes 945
        // of 967, the 22 left is below the 50 Kč bonus minimum.
        {2010, 15000, 2070, 967, 1, false, 3015, -2070, -945, 0},
        // Exactly 4 000: 1 000.00 + 360.00 -> 5 360 up to 5 400, tax 810; three disabled
        // children 5 802 give a bonus capped at 4 350.
        {2010, 4000, 2070, 967, 3, true, 810, -810, 0, -4350},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.rok << " " << p.prijem);
        mesic(5, p.rok);
        mzda(p.prijem);
        polozka(3060, p.sleva);
        for (int i = 1; i <= p.deti; ++i)
            polozka(3065, 0, p.naDite, p.zdravotne ? 1 : 0, quint8(i));
        spocitej();

        EXPECT_EQ(hodnota(3008), p.dan);
        EXPECT_EQ(hodnota(3070), p.sleva3070);
        EXPECT_EQ(najdi(3070)->pocjed, p.sleva);
        const qint32 deti = p.deti * p.naDite * (p.zdravotne ? 2 : 1);
        EXPECT_EQ(hodnota(3065), p.naDite * (p.zdravotne ? 2 : 1));
        if (p.sleva3075 != 0) {
            EXPECT_EQ(hodnota(3075), p.sleva3075);
            EXPECT_EQ(najdi(3075)->pocjed, deti);
        } else {
            EXPECT_EQ(najdi(3075), nullptr);
        }
        if (p.bonus3076 != 0) {
            EXPECT_EQ(hodnota(3076), p.bonus3076);
            EXPECT_EQ(najdi(3076)->pocjed, deti + p.sleva3075);
        } else {
            EXPECT_EQ(najdi(3076), nullptr);
        }
    }
}

TEST_F(CBoPracMesDanPojisteniTest, NoBonusFlagAndBonusWithoutIncomeCondition)
{
    mesic(5, 2010);
    mzda(3000); // below the bonus limit
    polozka(3065, 0, 967);
    polozka(3008, 0, 0, 0, 1, 0x0008); // bonus without the income condition
    spocitej();
    // 3 000: tax 615 all taken by the child relief, 352 left is paid without the income test.
    EXPECT_EQ(hodnota(3008), 615);
    EXPECT_EQ(hodnota(3075), -615);
    EXPECT_EQ(hodnota(3076), -352);

    mesic(5, 2010);
    mzda(10000);
    polozka(3065, 0, 967);
    polozka(3008, 0, 0, 0, 1, 0x0010); // no bonus
    spocitej();
    EXPECT_EQ(najdi(3076), nullptr);
    EXPECT_EQ(hodnota(3075), -967);
}

TEST_F(CBoPracMesDanPojisteniTest, AnnualMaximumCapsTheEmployerAmounts)
{
    // 2010 maximum 1 707 048 Kč; 1 700 000 Kč used by the earlier months leaves 7 048 Kč of the
    // 20 000 Kč social base: 25 % = 1 762 Kč. The health base has no earlier months.
    mesic(6, 2010);
    mzda(20000);
    m_zdroje.ulozene[{1, CBoDanPojisteniZdroje::UlozeneZaklady::SocDan}] = 1700000;
    spocitej();
    EXPECT_EQ(m_zdroje.dotazanoDoMesice, 5);
    EXPECT_EQ(najdi(3005)->pocjed, 7048);
    EXPECT_EQ(najdi(3005)->sazba, 176200);
    EXPECT_EQ(najdi(3007)->sazba, 180000);
    // 20 000 + 1 762 + 1 800 = 23 562 -> 23 600, tax 3 540.
    EXPECT_EQ(hodnota(3008), 3540);
}

TEST_F(CBoPracMesDanPojisteniTest, PensionOnlyRelationGivesThePensionAmount)
{
    mesic(3, 2009);
    m_mesic.m_ucastSoc.clear();
    m_mesic.m_ucastZdr.clear();
    ucast(1, 0, 1, 1);
    mzda(10000);
    spocitej();
    EXPECT_EQ(najdi(3005), nullptr);
    ASSERT_NE(najdi(3006), nullptr);
    EXPECT_EQ(najdi(3006)->sazba, 215000); // 21.5 % of 10 000
    EXPECT_EQ(najdi(3006)->pocjed, 10000);
    // 10 000 + 2 150 + 900 = 13 050 -> 13 100, tax 1 965.
    EXPECT_EQ(hodnota(3008), 1965);
}

TEST_F(CBoPracMesDanPojisteniTest, ExtraBaseAndForeignAmountStayOnTheEmployerAmount)
{
    mesic(3, 2009);
    // An entered extra base of 1 000 Kč and 10 EUR (in hundredths of the currency).
    CBoMzdaS p3005 = danPojPolozka(3005, 0);
    p3005.cislo_zdroj = 1000;
    p3005.cislo_stred = 1000;
    p3005.cislo_obj = 978;
    m_mesic.InsertPolozka(p3005);
    mzda(4000);
    spocitej();
    // (4 000 + 1 000) x 25 % = 1 250; 10 EUR = 250 Kč in `pocdal`.
    EXPECT_EQ(najdi(3005)->sazba, 125000);
    EXPECT_EQ(najdi(3005)->pocjed, 4000);
    EXPECT_EQ(najdi(3005)->pocdal, 25000);
    EXPECT_EQ(m_mesic.GetCastkaOdpSoc(), 150000);
    // The tax base adds `sazba` + `pocdal`: 400 000 + 150 000 + 36 000 hundredths.
    EXPECT_EQ(najdi(3004)->pocjed, 586000);

    // Without any taxable base only the converted amount is kept.
    mesic(3, 2009);
    p3005.cislo_zdroj = 0;
    m_mesic.InsertPolozka(p3005);
    spocitej();
    ASSERT_NE(najdi(3005), nullptr);
    EXPECT_EQ(najdi(3005)->sazba, 0);
    EXPECT_EQ(najdi(3005)->pocdal, 25000);
}

TEST_F(CBoPracMesDanPojisteniTest, WithholdingComponentsByRate)
{
    mesic(3, 2009);
    mzda(10000);
    mzda(1000, kSrazkova);
    mzda(2000, kSrazkova2);
    mzda(3000, kSrazkova10);
    spocitej();
    std::map<qint32, const CBoMzdaS*> podleSazby;
    for (const CBoMzdaS& p : m_mesic.m_dane) {
        if (p.kod == 3009)
            podleSazby[p.sazba] = &p;
    }
    ASSERT_EQ(podleSazby.size(), 2u);
    EXPECT_EQ(podleSazby[1500]->pocjed, 300000);
    EXPECT_EQ(podleSazby[1500]->hodnota, 450);
    EXPECT_EQ(podleSazby[1500]->informace & 0x0002, 0);
    EXPECT_EQ(podleSazby[1000]->hodnota, 300);
    // The withheld components are not in the taxable income.
    EXPECT_EQ(najdi(3004)->sazba, 10000);
}

TEST_F(CBoPracMesDanPojisteniTest, WithholdingWithEmployerPremiumsInItsBase)
{
    mesic(3, 2009);
    mzda(10000, kSrazkovaPoj);
    spocitej();
    // 10 000 + 2 500 + 900 = 13 400 Kč, 15 % = 2 010.
    const CBoMzdaS* p3009 = najdi(3009);
    ASSERT_NE(p3009, nullptr);
    EXPECT_EQ(p3009->pocjed, 1000000);
    EXPECT_EQ(p3009->pocdal, 340000);
    EXPECT_EQ(p3009->hodnota, 2010);
    // A relation outside social insurance adds only the health part.
    mesic(3, 2009);
    m_mesic.m_ucastSoc.clear();
    m_mesic.m_ucastZdr.clear();
    ucast(1, 0, 0, 1);
    mzda(10000, kSrazkovaPoj);
    spocitej();
    EXPECT_EQ(najdi(3009)->pocdal, 90000);
    EXPECT_EQ(najdi(3009)->hodnota, 1635); // 10 900 x 15 %
}

TEST_F(CBoPracMesDanPojisteniTest, WithoutTaxedRelationTheDeclarationGoes)
{
    mesic(3, 2009);
    m_pomery[0].zapoc_mesice = 0x0004; // not taxed
    mzda(10000);
    polozka(3060, 2070);
    polozka(3065, 0, 890);
    polozka(3012, 500, 1500, 100000);
    polozka(3008, 700);
    spocitej();
    EXPECT_EQ(najdi(3004), nullptr);
    EXPECT_EQ(najdi(3060), nullptr);
    EXPECT_EQ(najdi(3065), nullptr);
    EXPECT_EQ(najdi(3008), nullptr);
    EXPECT_EQ(hodnota(3012), 0);

    // Taxed, the entered withholding of 1 000 Kč at 15 % is 150.
    m_pomery[0].zapoc_mesice = 0;
    mesic(3, 2009);
    mzda(10000);
    polozka(3012, 500, 1500, 100099);
    spocitej();
    EXPECT_EQ(hodnota(3012), 150);
}

TEST_F(CBoPracMesDanPojisteniTest, PastMonthOfAnEarlierYearIsLeftAlone)
{
    mesic(12, 2009);
    m_zdroje.aktualni = CAoObdobi(1, 2010);
    mzda(10000);
    polozka(3009, 77, 1500);
    spocitej();
    EXPECT_EQ(hodnota(3009), 77);
    EXPECT_EQ(najdi(3004), nullptr);
}

TEST_F(CBoPracMesDanPojisteniTest, PastMonthNumbersWithholdingAsTheStoredMonth)
{
    mesic(2, 2009);
    m_zdroje.aktualni = CAoObdobi(4, 2009);
    CBoPracMes ulozeny(CAoObdobi(2, 2009));
    ulozeny.InsertPolozka(danPojPolozka(3009, 10, 1000, 0, 1));
    ulozeny.InsertPolozka(danPojPolozka(3009, 20, 1500, 0, 3));
    m_zdroje.historie = &ulozeny;
    mzda(10000);
    mzda(1000, kSrazkova);
    spocitej();
    ASSERT_NE(najdi(3009, 3), nullptr);
    EXPECT_EQ(najdi(3009, 3)->hodnota, 150);
}

TEST_F(CBoPracMesDanPojisteniTest, EmployeeLevelPremiumsFrom2009SumTheRelations)
{
    mesic(3, 2009);
    m_mesic.AddPomerMes(&m_pomery[1]);
    mzda(20000);
    pojistnePomeru(1300, 5000, 20000, 900, 1800);
    pojistnePomeru(650, 2500, 10000, 450, 900, 2);
    pomer(1).AddPolozka(danPojPolozka(3019, 0));
    // A month stored with the relations' employer premiums in its own item loses them.
    m_mesic.InsertPolozka(danPojPolozka(6006, 7500, 30000));
    spocitej();
    const CBoMzdaS* p3016 = najdi(3016);
    ASSERT_NE(p3016, nullptr);
    EXPECT_EQ(p3016->hodnota, 1950);
    EXPECT_EQ(p3016->pocjed, 30000);
    // The employer's premiums (5 000 + 2 500) stay with the relations' own items.
    const CBoMzdaS* p6006 = najdi(6006);
    EXPECT_EQ(p6006->sazba, 30000);
    EXPECT_EQ(p6006->hodnota, 0);
    EXPECT_EQ(p6006->cislo_zakazka, 1950u);
    const CBoMzdaS* p6008 = najdi(6008);
    EXPECT_EQ(p6008->hodnota, 2700);
    EXPECT_EQ(p6008->pocjed, 1350 + 2700);
    EXPECT_EQ(najdi(3025)->hodnota, 1350);
    EXPECT_EQ(najdi(3019), nullptr); // nothing to carry

    // Relation months without insurance items leave the month without its premium items.
    for (CBoPomerMes& p : m_mesic.m_pomery) {
        p.m_vysledky.clear();
        p.m_polozky.clear();
    }
    spocitej();
    for (quint16 kod : {3016, 3019, 3025, 6006, 6007, 6008})
        EXPECT_EQ(najdi(kod), nullptr) << kod;
}

TEST(CBoPracMesPojisteniStaryTest, BeforeTwoThousandEightTheMonthSumsItsRelations)
{
    CAoPracPomerS pomery[2] = {CAoPracPomerS(1), CAoPracPomerS(2)};
    CBoPracMes mesic(CAoObdobi(4, 2007));
    for (CAoPracPomerS& p : pomery) {
        p.praczac = InitDatum(2006, 1, 1);
        mesic.AddPomerMes(&p);
    }
    mesic.FindPomer(1)->AddPolozka(danPojPolozka(3016, 500));
    mesic.FindPomer(1)->AddPolozka(danPojPolozka(6006, 520, 2000));
    mesic.FindPomer(2)->AddPolozka(danPojPolozka(3016, 300));
    mesic.FindPomer(2)->AddPolozka(danPojPolozka(6006, 312, 1200));
    mesic.SumSocPojisteniPomery();
    const CBoMzdaS* p3016 = mesic.FindPolozka(0, 3016, 0);
    ASSERT_NE(p3016, nullptr);
    EXPECT_EQ(p3016->hodnota, 800);
    EXPECT_EQ(p3016->sazba, 0);
    EXPECT_EQ(p3016->pocjed, 3200);
    const CBoMzdaS* p6006 = mesic.FindPolozka(0, 6006, 0);
    EXPECT_EQ(p6006->cislo_zdroj, 800u);
    EXPECT_EQ(p6006->cislo_zakazka, 800u);
    EXPECT_EQ(p6006->hodnota, 0); // the relations' employer premiums (520 + 312) stay theirs
    // Health: 3025 = (451 + 270, 0, 10 018 + 6 000); the relations' employer
    // premiums (902 + 540) only keep the items: 6008 carries no amount, only the
    // employee's 721.
    mesic.FindPomer(1)->AddPolozka(danPojPolozka(3025, 451));
    mesic.FindPomer(1)->AddPolozka(danPojPolozka(6008, 902, 10018));
    mesic.FindPomer(2)->AddPolozka(danPojPolozka(3025, 270));
    mesic.FindPomer(2)->AddPolozka(danPojPolozka(6008, 540, 6000));
    mesic.SumZdrPojisteniPomery();
    const CBoMzdaS* p3025 = mesic.FindPolozka(0, 3025, 0);
    ASSERT_NE(p3025, nullptr);
    EXPECT_EQ(p3025->hodnota, 721);
    EXPECT_EQ(p3025->pocjed, 16018);
    const CBoMzdaS* p6008 = mesic.FindPolozka(0, 6008, 0);
    ASSERT_NE(p6008, nullptr);
    EXPECT_EQ(p6008->hodnota, 0);
    EXPECT_EQ(p6008->cislo_zdroj, 721u);
    EXPECT_EQ(p6008->cislo_zakazka, 721u);
    // Only the employer's premiums left: the items stay.
    for (const qint32 cislo : {1, 2})
        for (CBoMzdaS& p : mesic.FindPomer(cislo)->m_vysledky)
            if (p.kod == 3025)
                p.hodnota = 0;
    for (const qint32 cislo : {1, 2})
        for (CBoMzdaS& p : mesic.FindPomer(cislo)->m_polozky)
            if (p.kod == 6008)
                p.sazba = 0;
    mesic.SumZdrPojisteniPomery();
    EXPECT_NE(mesic.FindPolozka(0, 6008, 0), nullptr);
    EXPECT_EQ(mesic.FindPolozka(0, 6008, 0)->hodnota, 0);
    // The functions of the other years do nothing in 2007.
    mesic.FindPomer(1)->AddPolozka(danPojPolozka(3019, 100));
    mesic.SumDuchPojisteni09();
    EXPECT_EQ(mesic.FindPolozka(0, 3019, 0), nullptr);
}

TEST_F(CBoPracMesDanPojisteniTest, WithholdingBaseOf2008AddsTheExactEmployerShare)
{
    mesic(4, 2008);
    // 10 000 + 26 % (2 600.00) + 900.00 = 13 500 Kč, 15 % = 2 025; a second 1 000 with the same
    // rate: 11 000 + 2 860.00 + 990.00 = 14 850, 15 % = 2 227.
    CBoMzdaS* p = m_mesic.AddSrazkovaDan(m_zdroje, 1500, 1000000, 0, true, false, true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pocdal, 350000);
    EXPECT_EQ(p->hodnota, 2025);
    p = m_mesic.AddSrazkovaDan(m_zdroje, 1500, 100000, 0, true, false, true);
    EXPECT_EQ(p->pocjed, 1100000);
    EXPECT_EQ(p->pocdal, 385000);
    EXPECT_EQ(p->hodnota, 2227);
    EXPECT_EQ(m_mesic.AddSrazkovaDan(m_zdroje, 1500, 0, 0, true, false, true), nullptr);
}

TEST_F(CBoPracMesDanPojisteniTest, PassOf2008ComputesTheInsuranceOfTheWholeMonth)
{
    mesic(4, 2008);
    mzda(20001);
    pomer().AddPolozka(danPojPolozka(3015, 20001));
    pomer().AddPolozka(danPojPolozka(3021, 20001));
    spocitej();
    // Social: 8 % of 20 001 = 1 600.08 up to 1 601, employer 26 % = 5 200.26 up to 5 201.
    EXPECT_EQ(hodnota(3016), 1601);
    EXPECT_EQ(hodnota(6006), 5201);
    EXPECT_EQ(najdi(6006)->sazba, 20001);
    // Health: 13.5 % = 2 700.135 up to 2 701, the employee's third 900.33 up to 901.
    EXPECT_EQ(hodnota(3025), 901);
    EXPECT_EQ(hodnota(6008), 1800);
    // The tax base: 20 001 + 5 200.26 (exact) + 1 800.00 = 27 001.26 -> 27 100, 15 % = 4 065.
    EXPECT_EQ(najdi(3005)->sazba, 520026);
    EXPECT_EQ(najdi(3007)->sazba, 180000);
    EXPECT_EQ(najdi(3004)->pocjed, 2700126);
    EXPECT_EQ(hodnota(3008), 4065);
}
