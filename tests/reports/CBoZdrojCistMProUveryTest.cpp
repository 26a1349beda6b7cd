// The average net monthly earnings for a loan of a report run over a firm whose March 2010 the
// program computed and stored.

#include "reports/CBoZdrojCistMProUvery.h"

#include "NemocnyFixture.h"
#include "PotvrzeniFixture.h"
#include "common/VypocetCisla.h"
#include "reports/CAoZdrojParam.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr quint16 kLstUvery = 27;

// The clerk's months in the period dialog; none closes it.
class VolbaObdobiUvery : public IVolbaObdobi
{
public:
    int Zvolit(const std::vector<CAoObdobi>&, const QString&, quint16, CAoObdobi& od, CAoObdobi& po,
               bool, bool) override
    {
        ++m_volano;
        if (!m_zvoleno)
            return 2;
        od = po = *m_zvoleno;
        if (m_od)
            od = *m_od;
        return 1;
    }

    std::optional<CAoObdobi> m_zvoleno;
    std::optional<CAoObdobi> m_od; // an earlier first month of the chosen period
    int m_volano = 0;
};

class CBoZdrojCistMProUveryTest : public PotvrzeniFixture
{
protected:
    void spustit(IVolbaObdobi* volba)
    {
        CBoZdrojeTovarna tovarna;
        RegisterZdrojCistMProUvery(tovarna, volba);
        spustitZTovarny(kLstUvery, tovarna);
    }

    std::vector<CAoPrijemSSPRadek> radky()
    {
        std::vector<CAoPrijemSSPRadek> r;
        CDBSestavyPrijemSSP(m_sestavy).LoadPrijemSSP(kLstUvery, r);
        return r;
    }
};

class CistMProUveryNemocTest : public NemocnyFixture
{
protected:
    // The average of March 2010 with the definition's parameters.
    qint32 prumer(const char* parametry)
    {
        definice(kLstUvery, CBoZdrojCistMProUvery::kKodData, QString::fromLatin1(parametry));
        VolbaObdobiUvery volba;
        volba.m_zvoleno = CAoObdobi(3, 2010);
        CBoZdrojeTovarna tovarna;
        RegisterZdrojCistMProUvery(tovarna, &volba);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.SetTovarna(tovarna);
        beh.AddZdroj(kLstUvery);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
        std::vector<CAoPrijemSSPRadek> r;
        CDBSestavyPrijemSSP(m_sestavy).LoadPrijemSSP(kLstUvery, r);
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? -1 : r[0].prijem_cistmes;
    }
};

} // namespace

// Ill from 22 March 2010 at 20 000 Kč (see the sickness fixture), by hand: the wage for 15 of
// 23 days 13 043, the employer's compensation 2 592; social 848, health 587, tax 945; the net
// wage with the compensation 13 043 + 2 592 - 848 - 587 - 945 = 13 255, the settled net wage
// (12108) without it 10 663. A one-off sickness benefit (2800) entered at 1 000 Kč a month and
// paid for the days worked, 1 000 x 15 / 23 = 652, neither taxed nor insured. Only the option
// line "1" exactly takes the net wage with the sickness benefits (13106): 10 663 + 2 592 + 652.
TEST_F(CistMProUveryNemocTest, TheOptionOneAddsTheCompensationAndTheSicknessBenefits)
{
    const qint32 id = nemocny("Nováková", nemocBrezen());
    definuj(2800, 1, 0, CAoObdobi(3, 2010));
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    s.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(2800, 0, 100000));
    UlozitOtevritSpocitat(s);
    EXPECT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    const std::pair<const char*, qint32> pripady[] = {
        {"", 10663}, {"0\n", 10663}, {"11\n", 10663}, {"1 \n", 10663}, {"1\n", 13907}, {"1", 13907},
    };
    for (const auto& [parametry, cista] : pripady)
        EXPECT_EQ(prumer(parametry), cista) << '"' << parametry << '"';
}

TEST(CBoZdrojCistMProUveryPohybliveTest, TheBasicWagesAndTheFixedSupplementsAreLeftOut)
{
    for (const auto& [kod, pohyblivy] : std::vector<std::pair<quint16, bool>>{
             {1000, false}, {1003, false}, {1004, true},  {1010, true},  {1099, true},
             {1100, false}, {1150, false}, {1215, false}, {1216, true},  {1300, true},
             {1399, true},  {1400, false}, {1406, false}, {1407, true},  {1500, true},
             {1899, true},  {1900, false}, {1999, false}, {2300, false}, {999, false}})
        EXPECT_EQ(CBoZdrojCistMProUvery::JePohyblivaSlozka(kod), pohyblivy) << kod;
}

TEST_F(CBoZdrojCistMProUveryTest, TheChosenMonthGivesTheAverageNetWageAndItsDays)
{
    // A wage of 20 000 (code 1000, no variable part) in March 2010, by hand: social 6.5 %
    // 1 300, health 4.5 % 900, super-gross 26 800, tax 15 % 4 020 less the relief 2 070 =
    // 1 950; net 20 000 - 1 300 - 900 - 1 950 = 15 850, averaged over the one month counted.
    definice(kLstUvery, CBoZdrojCistMProUvery::kKodData);
    const qint32 novak = zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    VolbaObdobiUvery volba;
    volba.m_zvoleno = CAoObdobi(3, 2010);
    spustit(&volba);
    EXPECT_EQ(volba.m_volano, 1);
    const std::vector<CAoPrijemSSPRadek> r = radky();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].pracovnik_id, novak);
    EXPECT_EQ(r[0].uplne_jmeno, QStringLiteral("Novák Jan"));
    EXPECT_EQ(r[0].rok, 2010);
    EXPECT_EQ(r[0].ctvrtleti, 3);
    EXPECT_EQ(r[0].prijem_cistmes, 15850);
    EXPECT_EQ(r[0].dnp_pohyblive, 0);
    EXPECT_EQ(r[0].nahrzp, 0);
    EXPECT_EQ(r[0].utvar_nazev, QStringLiteral("Výroba"));
    EXPECT_TRUE(r[0].texty.startsWith(QStringLiteral("Novák\nJan\n")));
    EXPECT_EQ(r[0].pomer[2].simplified(), QStringLiteral("1. 3.2010"));
    EXPECT_EQ(r[0].pomer[3].simplified(), QStringLiteral("31. 3.2010"));
}

// January to March 2010 chosen, only March entered and computed (15 850 net): January and
// February carry no assignment, so they are not counted, and the average is March's alone, not
// a third of it. The row holds the period's first month and both ends.
TEST_F(CBoZdrojCistMProUveryTest, OnlyTheMonthsWithAnAssignmentAreAveraged)
{
    definice(kLstUvery, CBoZdrojCistMProUvery::kKodData);
    zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    VolbaObdobiUvery volba;
    volba.m_zvoleno = CAoObdobi(3, 2010);
    volba.m_od = CAoObdobi(1, 2010);
    spustit(&volba);
    const std::vector<CAoPrijemSSPRadek> r = radky();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].prijem_cistmes, 15850);
    EXPECT_EQ(r[0].ctvrtleti, 1);
    EXPECT_EQ(r[0].pomer[2].simplified(), QStringLiteral("1. 1.2010"));
    EXPECT_EQ(r[0].pomer[3].simplified(), QStringLiteral("31. 3.2010"));
}

TEST_F(CBoZdrojCistMProUveryTest, ClosingTheDialogKeepsThePreviousRows)
{
    definice(kLstUvery, CBoZdrojCistMProUvery::kKodData);
    zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    VolbaObdobiUvery volba;
    volba.m_zvoleno = CAoObdobi(3, 2010);
    spustit(&volba);
    ASSERT_EQ(radky().size(), 1u);
    volba.m_zvoleno.reset();
    spustit(&volba);
    EXPECT_EQ(volba.m_volano, 2);
    ASSERT_EQ(radky().size(), 1u);
    EXPECT_EQ(radky()[0].prijem_cistmes, 15850);
}

TEST_F(CBoZdrojCistMProUveryTest, OnlyTheVariableBonusCountsAsVariableWithEitherNetWage)
{
    // 20 000 wage and a bonus in March 2010, by hand. Bonus 1300 of 1 000: gross 21 000,
    // social 6.5 % 1 365, health 4.5 % 945, super-gross 21 000 x 1.34 = 28 140, to hundreds
    // 28 200, tax 15 % 4 230 - 2 070 = 2 160; net 21 000 - 1 365 - 945 - 2 160 = 16 530, of it
    // 1 000 variable. A basic wage part 1003 of 1 000: the same net, nothing variable.
    // With the option "1" the net wage takes the sickness benefits too: none here, the same.
    const CAoObdobi brezen(3, 2010);
    definuj(1300, 1, 0x01 | 0x08 | 0x10 | 0x40, brezen);
    definuj(1003, 1, 0x01 | 0x08 | 0x10 | 0x40, brezen);
    const qint32 adam =
        zamestnanec({.prijmeni = "Adam", .jmeno = "Jan", .osobniCislo = "1", .odmena = 1000});
    const qint32 bily = zamestnanec({.prijmeni = "Bílý",
                                     .jmeno = "Petr",
                                     .osobniCislo = "2",
                                     .odmena = 1000,
                                     .kodOdmeny = 1003});
    VolbaObdobiUvery volba;
    volba.m_zvoleno = brezen;
    for (const char* parametry : {"", "1\n"}) {
        definice(kLstUvery, CBoZdrojCistMProUvery::kKodData, QString::fromLatin1(parametry));
        spustit(&volba);
        const std::vector<CAoPrijemSSPRadek> r = radky();
        ASSERT_EQ(r.size(), 2u) << parametry;
        EXPECT_EQ(r[0].pracovnik_id, adam);
        EXPECT_EQ(r[0].prijem_cistmes, 16530) << parametry;
        EXPECT_EQ(r[0].dnp_pohyblive, 1000) << parametry;
        EXPECT_EQ(r[1].pracovnik_id, bily);
        EXPECT_EQ(r[1].prijem_cistmes, 16530) << parametry;
        EXPECT_EQ(r[1].dnp_pohyblive, 0) << parametry;
    }
}

TEST_F(CBoZdrojCistMProUveryTest, TheDefaultMonthsBeforeTheMonthInUseHoldNoAssignment)
{
    // Without the dialog the three months before March 2010 are covered; none of them was
    // entered, so nobody is counted and the earlier rows of the report are gone.
    definice(kLstUvery, CBoZdrojCistMProUvery::kKodData);
    zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    VolbaObdobiUvery volba;
    volba.m_zvoleno = CAoObdobi(3, 2010);
    spustit(&volba);
    ASSERT_EQ(radky().size(), 1u);
    spustit(nullptr);
    EXPECT_TRUE(radky().empty());
}

// An employer's pension contribution of 500 Kč a month to an employee of 20 000 whose
// department item was removed: his March holds the contribution's split (item 6102) and the
// insurance items, but no department or accounting item, and still counts. The contribution is
// within the yearly limit of 24 000, so neither taxed nor insured, and not paid to him: the net
// wage stays 20 000 - 1 300 - 900 - 1 950 = 15 850, as without it.
TEST_F(CBoZdrojCistMProUveryTest, AMonthHoldingOnlyThePensionSplitIsCounted)
{
    constexpr quint16 kPenzijni = 4010;
    const CAoObdobi brezen(3, 2010);
    definuj(kPenzijni, quint8(Vypocet::POHLED_PENZZAMT), 0, brezen);
    definice(kLstUvery, CBoZdrojCistMProUvery::kKodData);
    const qint32 novak = zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(novak), 0);
    s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(kPenzijni, 0, 50000)));
    ASSERT_EQ(s.RemoveMzdaKlic(0, 6100, 1, false), 0);
    UlozitOtevritSpocitat(s);
    EXPECT_TRUE(s.SavePracovnik());
    std::set<quint16> zarazeni;
    for (const CBoMzdaS& p : s.m_mesic.m_zarazeni)
        zarazeni.insert(p.kod);
    EXPECT_TRUE(zarazeni.contains(6102));
    EXPECT_FALSE(zarazeni.contains(6100));
    EXPECT_FALSE(zarazeni.contains(6101));
    s.ClosePracovnik();

    VolbaObdobiUvery volba;
    volba.m_zvoleno = brezen;
    spustit(&volba);
    const std::vector<CAoPrijemSSPRadek> r = radky();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].pracovnik_id, novak);
    EXPECT_EQ(r[0].prijem_cistmes, 15850);
}
