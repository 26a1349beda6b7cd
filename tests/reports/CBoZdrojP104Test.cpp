// The P1-04 statistics source over a firm whose March 2010 the program computed: the rows of
// ZSEST_P104 a run over the month writes, worked out from the two employees' months.
//
// Novák, a teacher (job code 232110, staff list 1, group A), 20 000; Bartoš, a school's manager
// (121070, list 5, group B), 30 000; both full time for the whole month, without any funding
// source (so in the main group). The salary (1000) is marked as the salary tariff and as the
// personal bonus. The computed items hold whole crowns: salaries 20 000 + 30 000 = 50 000;
// headcounts in thousandths of a full-time person, one each.

#include "P104Fixture.h"
#include "common/DatumInline.h"
#include "reports/stores/CDBSestavyP104.h"
#include "support/ZaznamZruseni.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr quint16 kLstP104 = 49;

using CBoZdrojP104Test = P104Fixture;

} // namespace

TEST_F(CBoZdrojP104Test, TheMonthsWagesAndHeadcountsByStaffGroup)
{
    definice(kLstP104, CBoZdrojP104::kKodData);
    spustit({kLstP104});
    const CAoP104Radek r = radek();
    EXPECT_EQ(r.druh_zar, 0);
    struct Ocekavani
    {
        quint16 kod;
        qint32 hodnota;
    };
    const Ocekavani ocekavani[] = {
        // Salaries of both: all wages, main group, tariff, personal bonus, staff total.
        {107, 50000},
        {108, 50000},
        {109, 50000},
        {111, 50000},
        {503, 50000},
        {517, 50000},
        // Novák's in group A and list 1.
        {303, 20000},
        {304, 20000},
        {306, 20000},
        {341, 20000},
        {505, 20000},
        {507, 20000},
        {314, 20000},
        // Bartoš's in group B and list 5.
        {320, 30000},
        {321, 30000},
        {323, 30000},
        {343, 30000},
        {513, 30000},
        {331, 30000},
        // Headcounts over the one month: both, then each group and list.
        {102, 2000},
        {106, 2000},
        {501, 2000},
        {502, 2000},
        {504, 1000},
        {512, 1000},
        {302, 1000},
        {319, 1000},
        {506, 1000},
        {313, 1000},
        {330, 1000},
        {340, 1000},
        {342, 1000},
        // 103 = 302 + 319; 102 - 103 leaves nothing for 104 and 105.
        {103, 2000},
        {104, 0},
        {105, 0},
        // The personal bonus's headcount on the period's last day, once per salary item.
        {601, 2000},
        // No bonus, overtime, other personal costs or other sources.
        {112, 0},
        {116, 0},
        {118, 0},
        {121, 0},
        {132, 0},
        {201, 0}};
    for (const Ocekavani& o : ocekavani)
        EXPECT_EQ(hodnota(r, o.kod), o.hodnota) << o.kod;
}

// Parameter sources 7 and 9 in lines 1 and 2: items without a funding source still count, in
// the main group; an earlier run's rows are replaced.

// A run cancelled in its walk keeps the figures of the employees processed before the Storno
// and none of the earlier run's (perhaps another quarter's): the tables are emptied when the
// source opens them.
TEST_F(CBoZdrojP104Test, ACancelledRunKeepsTheEmployeesProcessedBeforeIt)
{
    definice(kLstP104, CBoZdrojP104::kKodData);
    spustit({kLstP104});
    EXPECT_EQ(hodnota(radek(), 107), 50000);
    // The clerk's Storno at the walk's first look, when Novák (personal number 3, walked before
    // Bartoš's 5) is done.
    QStringList zaznam;
    ZaznamZruseni zruseni(zaznam, 1, ZaznamZruseni::Pocitat::Dotazy);
    spustit({kLstP104}, 1, 1, &zruseni);
    EXPECT_TRUE(zaznam.contains(QStringLiteral("cancel")));
    const CAoP104Radek r = radek();
    // Novák alone: one full-time person in rows 102 and 501, his salary of 20 000 (not the
    // two's 50 000) in row 107.
    EXPECT_EQ(hodnota(r, 102), 1000);
    EXPECT_EQ(hodnota(r, 501), 1000);
    EXPECT_EQ(hodnota(r, 107), 20000);
}

TEST_F(CBoZdrojP104Test, TheParameterSourcesAdmitTheirItems)
{
    definice(kLstP104, CBoZdrojP104::kKodData, QStringLiteral("7\n9"));
    spustit({kLstP104});
    spustit({kLstP104});
    const CAoP104Radek r = radek();
    EXPECT_EQ(hodnota(r, 108), 50000);
    EXPECT_EQ(hodnota(r, 118), 0);
}

TEST(CBoZdrojP104Zdroje, AdmittedSourcesAndTheMainGroup)
{
    CAoZdrojParam param;
    CAoSestParam definice;
    definice.lst_param = QStringLiteral("11\n12\n13\n14\n15");
    const CBoZdrojP104 z(nullptr, param, &definice);
    struct Pripad
    {
        qint32 zdroj;
        bool povolen;
        bool hlavni;
    };
    const Pripad pripady[] = {{0, true, true},   {11, true, true},  {12, true, false},
                              {13, true, true},  {14, true, false}, {15, true, false},
                              {16, false, false}};
    for (const Pripad& p : pripady) {
        EXPECT_EQ(z.IsZdrojPovolen(p.zdroj), p.povolen) << p.zdroj;
        if (p.povolen) {
            EXPECT_EQ(z.IsHlavni(p.zdroj), p.hlavni) << p.zdroj;
        }
    }
}

// The share of a relation on a leave on 31 December among the employee's relations on the same
// leave that day: two of three relations on parental leave (2500) share it half and half, 500
// thousandths each; the third, on maternity leave ending that day (2450), is alone on it,
// 1 000; a leave ending the day before counts for no relation, and an open end lasts.
TEST_F(CBoZdrojP104Test, TheRelationsShareOfALeaveOnADay)
{
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    s.NovyPracovnik();
    s.m_pomery.clear();
    for (quint8 cislo = 1; cislo <= 3; ++cislo) {
        CAoPracPomerS p(cislo);
        p.praczac = InitDatum(2005, 1, 1);
        s.m_pomery.push_back(p);
    }
    s.CreatePomerMesice(s.m_mesic);
    const COleDateTime den = InitDatum(2010, 12, 31);
    s.m_mesic.FindPomer(1)->AddNeprit(
        nepritomnost(2500, 1, InitDatum(2010, 6, 1), InitDatumNull()));
    s.m_mesic.FindPomer(2)->AddNeprit(
        nepritomnost(2500, 1, InitDatum(2010, 6, 1), InitDatum(2011, 5, 31)));
    s.m_mesic.FindPomer(3)->AddNeprit(
        nepritomnost(2450, 1, InitDatum(2010, 7, 1), InitDatum(2010, 12, 31)));
    s.m_mesic.FindPomer(3)->AddNeprit(
        nepritomnost(2350, 2, InitDatum(2010, 7, 1), InitDatum(2010, 12, 30)));
    struct Pripad
    {
        qint32 pomer;
        quint16 kod;
        int desetin;
        qint32 podil;
    };
    const Pripad pripady[] = {{1, 2500, 3, 500},  {2, 2500, 3, 500}, {3, 2500, 3, 0},
                              {3, 2450, 3, 1000}, {1, 2450, 3, 0},   {3, 2350, 3, 0},
                              {1, 2500, 0, 1}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(GetNepritPodil(s, p.pomer, den, p.kod, p.desetin), p.podil)
            << p.pomer << " " << p.kod;
    // A day of the first leave alone: relation 2's leave has not begun.
    s.m_mesic.FindPomer(2)->m_neprit.front().zacatek = InitDatum(2011, 1, 1);
    EXPECT_EQ(GetNepritPodil(s, 1, den, 2500, 3), 1000);
    s.ClosePracovnik();
}

namespace {

// December 2010 computed for Nováková on maternity leave (2450) from October to April, Bartoš
// on parental leave (2500) from June 2010 to May 2012 and Dvořák with a maternity leave of his
// own (2450, a father's), each with one relation; and Malá on parental leave that ended on
// 30 December.
class CBoZdrojP104ProsinecTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 12, 2010, 0, 0, 0, 0, 0, 0);
        definujSlozkyBrezna();
        zamestnanec("Nováková", 2, 2450, InitDatum(2010, 10, 1), InitDatum(2011, 4, 30));
        zamestnanec("Bartoš", 1, 2500, InitDatum(2010, 6, 1), InitDatum(2012, 5, 31), m_zpsBartos);
        zamestnanec("Dvořák", 1, 2450, InitDatum(2010, 11, 1), InitDatum(2011, 2, 28), m_zpsDvorak);
        zamestnanec("Malá", 2, 2500, InitDatum(2010, 6, 1), InitDatum(2010, 12, 30));
    }

    // The run over December and the value of a row of the one row ZSEST_P104 then holds.
    std::function<qint32(quint16)> spustitProsinec()
    {
        definice(kLstP104, CBoZdrojP104::kKodData);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.AddZdroj(kLstP104);
        beh.RunForVyber(CAoObdobi(12, 2010), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
        std::vector<CAoP104Radek> radky;
        std::vector<CAoP104TarRadek> tarify;
        CDBSestavyP104(m_sestavy).ReadP104(radky, tarify);
        EXPECT_EQ(radky.size(), 1u);
        const CAoP104Radek r = radky.empty() ? CAoP104Radek() : radky.front();
        return [r](quint16 kod) {
            const auto& k = CAoP104Radek::Kody();
            return r.hodnoty.at(std::size_t(std::find(k.begin(), k.end(), kod) - k.begin()));
        };
    }

    // The work-capacity kinds of Bartoš and Dvořák.
    qint16 m_zpsBartos = 0;
    qint16 m_zpsDvorak = 0;

    void zamestnanec(const char* prijmeni, quint8 pohlavi, quint16 kod, const COleDateTime& od,
                     const COleDateTime& do_, qint16 zps = 0)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jana");
        s.m_pracovnik.osobni_cislo = QString::number(m_ids.size() + 1);
        s.m_pracovnik.nema_rodcis = 1;
        s.m_pracovnik.pohlavi = pohlavi;
        s.m_pracovnik.zpsst_kod = zps;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        mes.AddNeprit(nepritomnost(kod, 1, od, do_));
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar, 0));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        m_ids.insert(UlozitOtevritSpocitat(s));
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }
};

} // namespace

// The last day of December: Nováková's maternity leave counts in row 204 with her one
// relation's whole share, 1 000 thousandths; Dvořák's does not, being a man's. Bartoš's
// parental leave counts in row 205, 1 000; Malá's ended the day before and counts nowhere.
TEST_F(CBoZdrojP104ProsinecTest, TheLeavesOverTheLastDayOfDecember)
{
    const auto hodnota = spustitProsinec();
    EXPECT_EQ(hodnota(204), 1000);
    EXPECT_EQ(hodnota(205), 1000);
}

namespace {

// The same December with Bartoš's work capacity reduced by a disability (kind 4) and Dvořák's
// by a health disadvantage without one (kind 1).
class CBoZdrojP104InvaliditaTest : public CBoZdrojP104ProsinecTest
{
protected:
    CBoZdrojP104InvaliditaTest()
    {
        m_zpsBartos = 4;
        m_zpsDvorak = 1;
    }
};

} // namespace

// Row 203 counts the employees with a disability only: Bartoš, one of the four on record at
// the end of December (rows 201 and 202: all four, the two women), not Dvořák.
TEST_F(CBoZdrojP104InvaliditaTest, RowTwoHundredThreeCountsTheDisabledOnly)
{
    const auto hodnota = spustitProsinec();
    const qint32 osoba = hodnota(201) / 4;
    ASSERT_GT(osoba, 0);
    EXPECT_EQ(hodnota(201), 4 * osoba);
    EXPECT_EQ(hodnota(202), 2 * osoba);
    EXPECT_EQ(hodnota(203), osoba);
}
