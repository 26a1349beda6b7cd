#include "../PayrollTestSupport.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPracMes.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// Item 6000 flags: overrides the relation, social, health, tax, minimum base, sickness, social
// decided, health decided; pension insurance only is the same without sickness insurance.
constexpr quint16 kPojPomeruPlna =
    0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0020 | 0x0100 | 0x0200 | 0x0400;
constexpr quint16 kPojPomeruDuchodove = kPojPomeruPlna & ~0x0100;

CAoPojPPInfo PojisteniPomeruInfo(quint16 cislo, quint8 kod1, quint8 kod2, quint8 kod3,
                                 qint32 p0 = 0, qint32 p1 = 0, qint32 p2 = 0)
{
    CAoPojPPInfo info;
    info.cisloPp = cislo;
    info.kod1 = kod1;
    info.kod2 = kod2;
    info.kod3 = kod3;
    info.podil3000 = p0;
    info.podil3001 = p1;
    info.podil3002 = p2;
    return info;
}

// Three relation months of May 2010 computed with the engine's own steps; the firm's current
// period is May 2010 unless a test moves it.
class PojisteniPomeruTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        aktualni(CAoObdobi(5, 2010));
        for (CAoPracPomerS& pomer : m_pomery)
            m_mesic.AddPomerMes(&pomer);
    }
    void aktualni(const CAoObdobi& obdobi)
    {
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, obdobi.GetMesic(), obdobi.GetRok(), 0, 0, 0, 0, 0,
                                0);
    }
    CBoPomerMes& Pomer(quint16 cislo) { return *m_mesic.FindPomer(cislo); }
    static CBoMzdaS polozka(quint16 kod, qint32 hodnota, qint32 pocjed = 0, quint16 informace = 0)
    {
        return CBoMzdaS(hodnota, 0, pocjed, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod, 0);
    }
    void Zaklad(quint16 cislo, quint16 kod, qint32 pocjed)
    {
        Pomer(cislo).AddPolozka(polozka(kod, 0, pocjed));
    }
    void Soc(const CAoPojPPInfo& info)
    {
        m_mesic.m_ucastSoc.push_back({info, m_mesic.FindPomer(info.cisloPp)});
    }
    void Zdr(const CAoPojPPInfo& info)
    {
        m_mesic.m_ucastZdr.push_back({info, m_mesic.FindPomer(info.cisloPp)});
    }
    // A stored month row of the relation with its social, pension and health bases.
    void Radek(quint16 cislo, const CAoObdobi& obdobi, qint32 soc, qint32 duch, qint32 zdr = 0)
    {
        CAoPomerMesS radek;
        radek.mesic = quint16(obdobi.GetMesic() + 100 * (obdobi.GetRok() % 100));
        radek.spoj_odvodzakl = soc;
        radek.dpoj_odvodzakl = duch;
        radek.zpoj_odvodzakl = zdr;
        m_pomery[cislo - 1].AddMesRadek(radek);
    }
    // The relation's result item of the code as "value base" (social base in pocjed), its
    // contribution shares as "social/pension/health", empty when there is none.
    QString vysledek(quint16 cislo, quint16 kod)
    {
        const CBoMzdaS* p = Pomer(cislo).FindPolozka(0, kod, 0);
        if (!p)
            return {};
        if (kod >= 3000 && kod <= 3002)
            return QStringLiteral("%1/%2/%3").arg(p->pocjed).arg(p->sazba).arg(p->pocdal);
        return QStringLiteral("%1 %2").arg(p->hodnota).arg(kod >= 6000 ? p->sazba : p->pocjed);
    }

    CAoPracPomerS m_pomery[3] = {CAoPracPomerS(1), CAoPracPomerS(2), CAoPracPomerS(3)};
    CBoPracMes m_mesic{CAoObdobi(5, 2010)};
    CBoMzdyStroj m_stroj;
    CBoMzdyStrojKroky m_kroky{m_stroj};
};

} // namespace

// Each relation of the social list gets the employer's contribution shares on the side it is
// insured on before any premium is computed, so the premiums include them; the health list
// then does the same for health. May 2010, rates: social 6.5 % and 25 %, pension only 6.5 % and
// 21.5 %, health 13.5 % (the employee a third), each rounded up.
// - relation 2, fully insured, base 20 000: shares 100 + 200 + 300 on the social side, base
//   20 600, premium 1 339, the employer's 5 150;
// - relation 1, pension only, base 10 000: shares 10 + 20 + 30 on the pension side, base 10 060,
//   premium 653.90 up to 654, the employer's 2 162.90 up to 2 163; in the health list with
//   5 + 6 + 7: base 10 018, 1 352.43 up to 1 353, the employee 450.81 up to 451, the employer
//   902;
// - relation 3, not decided in the social list and not in health: no shares, its own base
//   30 000 gives 1 950 and 7 500, health 4 050 with 1 350 and 2 700.
TEST_F(PojisteniPomeruTest, SharesGoToEachRelationsSideBeforeItsPremiums)
{
    for (quint16 c : {1, 2, 3}) {
        Pomer(c).AddPolozka(polozka(6000, 0, 0, c == 1 ? kPojPomeruDuchodove : kPojPomeruPlna));
        Pomer(c).AddPolozka(polozka(c == 1 ? 3018 : 3015, 10000 * c));
        Pomer(c).AddPolozka(polozka(3021, 10000 * c));
    }
    Soc(PojisteniPomeruInfo(2, 1, 1, 1, 100, 200, 300)); // social: shares go to the social side
    Soc(PojisteniPomeruInfo(1, 0, 1, 1, 10, 20, 30));    // pension only
    Soc(PojisteniPomeruInfo(3, 1, 1, 0, 7, 8, 9));       // not decided: no share
    Zdr(PojisteniPomeruInfo(1, 1, 1, 1, 5, 6, 7));
    Zdr(PojisteniPomeruInfo(3, 1, 0, 1, 5, 6, 7));

    // The step interface's own insurance step runs the employee month's driver.
    m_kroky.ComputePojisteniPomeru(m_mesic);

    struct Ocekavano
    {
        quint16 pomer;
        quint16 kod;
        const char* hodnota; // empty: no item
    };
    const Ocekavano ocekavano[] = {
        {2, 3000, "100/0/0"},    {2, 3001, "200/0/0"},    {2, 3002, "300/0/0"},
        {2, 3016, "1339 20600"}, {2, 6006, "5150 20600"}, {2, 3025, ""},
        {1, 3000, "0/10/5"},     {1, 3001, "0/20/6"},     {1, 3002, "0/30/7"},
        {1, 3016, ""},           {1, 3019, "654 10060"},  {1, 6007, "2163 10060"},
        {1, 3025, "451 10018"},  {1, 6008, "902 10018"},  {3, 3000, ""},
        {3, 3016, "1950 30000"}, {3, 6006, "7500 30000"}, {3, 3025, "1350 30000"},
        {3, 6008, "2700 30000"}};
    for (const Ocekavano& o : ocekavano)
        EXPECT_EQ(vysledek(o.pomer, o.kod), QString::fromLatin1(o.hodnota))
            << o.pomer << "/" << o.kod;
}

// The insurance steps run from 2009 on, and for a past month only within the current year:
// the relation's base of 10 000 gives its premium of 650 when they run.
TEST_F(PojisteniPomeruTest, RunsOnlyFrom2009AndNotForAPastMonthOfAnotherYear)
{
    struct Pripad
    {
        CAoObdobi mesic;
        CAoObdobi aktualni;
        bool bezi;
    };
    const Pripad pripady[] = {
        {CAoObdobi(12, 2008), CAoObdobi(12, 2008), false},
        {CAoObdobi(1, 2009), CAoObdobi(1, 2009), true},
        {CAoObdobi(12, 2009), CAoObdobi(1, 2010), false}, // past, another year
        {CAoObdobi(3, 2010), CAoObdobi(5, 2010), true},   // past, the same year
    };
    Soc(PojisteniPomeruInfo(1, 1, 1, 1));
    Zdr(PojisteniPomeruInfo(1, 1, 1, 1));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.mesic.GetMesic() * 10000 + p.mesic.GetRok());
        Pomer(1).m_vysledky.clear();
        Pomer(1).m_polozky.clear();
        Pomer(1).AddPolozka(polozka(6000, 0, 0, kPojPomeruPlna));
        Pomer(1).AddPolozka(polozka(3015, 10000));
        aktualni(p.aktualni);
        m_mesic.SetObdobi(p.mesic);
        m_mesic.ComputePojisteniPomeru(m_kroky);
        EXPECT_EQ(vysledek(1, 3016), p.bezi ? "650 10000" : QString());
    }
}

TEST_F(PojisteniPomeruTest, LooksUpTheDecisionsInTheLists)
{
    Soc(PojisteniPomeruInfo(1, 0, 1, 1));
    Soc(PojisteniPomeruInfo(2, 1, 0, 0));
    Soc(PojisteniPomeruInfo(2, 1, 1, 1)); // a later entry of the same relation is not seen
    Zdr(PojisteniPomeruInfo(1, 0, 1, 1));
    Zdr(PojisteniPomeruInfo(2, 1, 1, 0));

    EXPECT_EQ(m_mesic.FindUcastSoc(2), &m_mesic.m_ucastSoc[1]);
    EXPECT_EQ(m_mesic.FindUcastZdr(3), nullptr);
    EXPECT_TRUE(m_mesic.IsUcastSocRozhodnuta(1));
    EXPECT_FALSE(m_mesic.IsUcastSocRozhodnuta(2));
    EXPECT_FALSE(m_mesic.IsUcastSocRozhodnuta(3));
    EXPECT_TRUE(m_mesic.IsUcastZdrRozhodnuta(1));
    EXPECT_FALSE(m_mesic.IsUcastZdrRozhodnuta(2));
    EXPECT_TRUE(CBoPracMes::IsUcastSocInfo(PojisteniPomeruInfo(0, 1, 0, 1)));
    EXPECT_FALSE(CBoPracMes::IsUcastObeInfo(PojisteniPomeruInfo(0, 1, 0, 1)));
    EXPECT_TRUE(CBoPracMes::IsUcastObeInfo(PojisteniPomeruInfo(0, 1, 1, 1)));
}

// Two relations in the social list, relation 1 listed first; whole crowns, worked out by hand
// with the year's maximum (2008: 1034880, 2009: 1130640, 2010: 1707048). The earlier months of
// the year are the relations' stored month rows from January to the month before: each case
// stores them in the month before, plus a row of the month itself and one of the December
// before, which do not count.
TEST_F(PojisteniPomeruTest, PartAboveTheAnnualMaximumAcrossTwoRelations)
{
    struct Pripad
    {
        const char* nazev;
        CAoObdobi obdobi;
        qint32 soc1, duch1, soc2, duch2; // earlier months of the year, by relation
        qint32 z3016a, z3019a, z3016b, z3019b;
        qint32 socA, socB, duchA, duchB;
    };
    const Pripad pripady[] = {
        // room 34880; relation 1 takes 20000, relation 2 gets 14880 of its 25000.
        {"2008 June", CAoObdobi(6, 2008), 600000, 0, 400000, 0, 20000, 0, 25000, 0, 0, 10120, 0, 0},
        // room 30640; relation 1 takes 30000, the pension base of relation 2 gets 640.
        {"2009 October", CAoObdobi(10, 2009), 1080000, 0, 0, 20000, 30000, 0, 0, 25000, 0, 0, 0,
         24360},
        // room 17048; relation 1 takes 12000, relation 2 gets 5048 of its 9000.
        {"2010 September", CAoObdobi(9, 2010), 1650000, 0, 40000, 0, 12000, 0, 9000, 0, 0, 3952, 0,
         0},
        // relation 1 uses both its bases (10000 + 5000) before relation 2 gets the last 2048.
        {"2010 both bases", CAoObdobi(9, 2010), 1650000, 0, 40000, 0, 10000, 5000, 9000, 0, 0, 6952,
         0, 0},
        // the earlier months reached the maximum: the whole base is above it.
        {"2010 reached", CAoObdobi(11, 2010), 1707048, 0, 0, 0, 15000, 0, 9000, 0, 15000, 9000, 0,
         0},
        // January has no earlier months: the rows of January itself do not count.
        {"2010 January", CAoObdobi(1, 2010), 2000000, 0, 0, 0, 15000, 0, 9000, 0, 0, 0, 0, 0},
    };
    Soc(PojisteniPomeruInfo(1, 1, 1, 1));
    Soc(PojisteniPomeruInfo(2, 1, 1, 1));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (quint16 c : {1, 2}) {
            Pomer(c).m_vysledky.clear();
            m_pomery[c - 1].mesRadky.clear();
        }
        Zaklad(1, 3016, p.z3016a);
        Zaklad(1, 3019, p.z3019a);
        Zaklad(2, 3016, p.z3016b);
        Zaklad(2, 3019, p.z3019b);
        CAoObdobi predchozi = p.obdobi;
        if (p.obdobi.GetMesic() > 1)
            predchozi.Prev();
        Radek(1, predchozi, p.soc1, p.duch1);
        Radek(2, predchozi, p.soc2, p.duch2);
        if (predchozi != p.obdobi) {
            Radek(1, p.obdobi, 900000, 900000);
            Radek(2, p.obdobi, 900000, 900000);
        }
        Radek(1, CAoObdobi(12, p.obdobi.GetRok() - 1), 900000, 900000);
        m_mesic.SetObdobi(p.obdobi);

        EXPECT_EQ(m_mesic.GetPresahMaxZakladSoc(m_kroky, p.obdobi, 1), p.socA);
        EXPECT_EQ(m_mesic.GetPresahMaxZakladSoc(m_kroky, p.obdobi, 2), p.socB);
        EXPECT_EQ(m_mesic.GetPresahMaxZakladDuch(m_kroky, p.obdobi, 1), p.duchA);
        EXPECT_EQ(m_mesic.GetPresahMaxZakladDuch(m_kroky, p.obdobi, 2), p.duchB);
    }
}

TEST_F(PojisteniPomeruTest, HealthPartAboveTheMaximumFollowsTheHealthListOrder)
{
    struct Pripad
    {
        CAoObdobi obdobi;
        qint32 zdr1;
        qint32 z3025a, z3025b;
        qint32 zdrA, zdrB;
    };
    const Pripad pripady[] = {
        // room 4880; relation 2, listed first, takes 3000; relation 1 gets 1880 of its 5000.
        {CAoObdobi(12, 2008), 1030000, 5000, 3000, 3120, 0},
        // room 640; relation 2 takes 2000 with 1360 above; nothing is left for relation 1.
        {CAoObdobi(10, 2009), 1130000, 1000, 2000, 1000, 1360},
        // room 7048; relation 2 takes 4000, relation 1 gets 3048 of its 5000.
        {CAoObdobi(9, 2010), 1700000, 5000, 4000, 1952, 0},
    };
    Zdr(PojisteniPomeruInfo(2, 1, 1, 1));
    Zdr(PojisteniPomeruInfo(1, 1, 1, 1));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obdobi.GetRok());
        for (quint16 c : {1, 2}) {
            Pomer(c).m_vysledky.clear();
            m_pomery[c - 1].mesRadky.clear();
        }
        Zaklad(1, 3025, p.z3025a);
        Zaklad(2, 3025, p.z3025b);
        Radek(1, CAoObdobi(1, p.obdobi.GetRok()), 0, 0, p.zdr1);
        EXPECT_EQ(m_mesic.GetPresahMaxZakladZdr(m_kroky, p.obdobi, 1), p.zdrA);
        EXPECT_EQ(m_mesic.GetPresahMaxZakladZdr(m_kroky, p.obdobi, 2), p.zdrB);
    }
}

TEST_F(PojisteniPomeruTest, NoPartAboveTheMaximumWithoutEntryOrMaximumAndBeyond32BitsRefused)
{
    Soc(PojisteniPomeruInfo(1, 1, 1, 1));
    Zaklad(1, 3016, 15000);
    Zaklad(3, 3016, 15000);
    Radek(1, CAoObdobi(8, 2010), 1707048, 0);
    const CAoObdobi obdobi(9, 2010);
    EXPECT_EQ(m_mesic.GetPresahMaxZakladSoc(m_kroky, obdobi, 1), 15000);
    // Relation 3 has a base but no entry in the list: it takes no part in the maximum.
    EXPECT_EQ(m_mesic.GetPresahMaxZakladSoc(m_kroky, obdobi, 3), 0);
    // A year without a maximum has nothing above it.
    EXPECT_EQ(m_mesic.GetPresahMaxZakladSoc(m_kroky, CAoObdobi(9, 2007), 1), 0);

    // Earlier months beyond 32 bits are refused, not wrapped.
    m_pomery[0].mesRadky.clear();
    Radek(1, CAoObdobi(7, 2010), 1500000000, 0);
    Radek(1, CAoObdobi(8, 2010), 1500000000, 0);
    EXPECT_THROW(m_mesic.GetPresahMaxZakladSoc(m_kroky, obdobi, 1), CZulpasException);
    // So is a relation's own base beyond 32 bits.
    m_pomery[0].mesRadky.clear();
    Zaklad(1, 3016, 2000000000);
    Zaklad(1, 3016, 2000000000);
    EXPECT_THROW(m_mesic.GetPresahMaxZakladSoc(m_kroky, obdobi, 1), CZulpasException);
}

// A relation continues the insurance of another when the other has its sickness-insurance
// start set (the first test); one of participation type 0x2 with 0x4 passes only the second.
TEST_F(PojisteniPomeruTest, ContinuingRelationCoversUpToSixMonthsAfterItsEnd)
{
    // Relation 1 is the one asked about (it would pass the test itself); relation 2 ended,
    // relation 3 runs on without an insurance start.
    m_pomery[0].praczac = InitDatum(2009, 1, 1);
    m_pomery[1].praczac = InitDatum(2008, 3, 1);
    m_pomery[2].praczac = InitDatum(2010, 2, 1);
    m_pomery[0].nempzac = m_pomery[0].praczac;
    m_pomery[1].nempzac = m_pomery[1].praczac;
    struct Pripad
    {
        const char* nazev;
        COleDateTime konec2;
        COleDateTime datum;
        bool nalezen;
    };
    const Pripad pripady[] = {
        // 31 August moved on six months is 31 February, which is no date: the limit is open.
        {"end 31.8., late date", InitDatum(2010, 8, 31), InitDatum(2011, 3, 15), true},
        {"end 15.8., on the limit", InitDatum(2010, 8, 15), InitDatum(2011, 2, 15), true},
        {"end 15.8., after the limit", InitDatum(2010, 8, 15), InitDatum(2011, 2, 16), false},
        {"end 15.11., into the next year", InitDatum(2010, 11, 15), InitDatum(2011, 5, 15), true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        m_pomery[1].prackon = p.konec2;
        bool prvni = false;
        COleDateTime zacatek, konec;
        EXPECT_EQ(m_mesic.FindNavazujiciPomer(m_kroky, CAoObdobi(9, 2010), 1, p.datum, prvni,
                                              zacatek, konec),
                  p.nalezen);
        EXPECT_EQ(prvni, p.nalezen);
        EXPECT_EQ(GetDatumInt(zacatek), p.nalezen ? 20080301 : 0);
        EXPECT_EQ(GetDatumInt(konec), p.nalezen ? GetDatumInt(p.konec2) : 0);
    }
}

TEST_F(PojisteniPomeruTest, ContinuingRelationWithoutEndCoversTheMonthAndTheLastMatchWins)
{
    m_pomery[0].nempzac = InitDatum(2009, 1, 1);
    m_pomery[1].praczac = InitDatum(2008, 3, 1);
    m_pomery[2].praczac = InitDatum(2009, 6, 1);
    m_pomery[2].prackon = InitDatum(2010, 4, 30);
    for (CAoPracPomerS* pomer : {&m_pomery[1], &m_pomery[2]})
        pomer->zapoc_mucast = 0x6;
    bool prvni = true;
    COleDateTime zacatek, konec;
    // An empty date is the first day of the period; both relations match the second test, the
    // later one in the list gives the outputs.
    EXPECT_TRUE(m_mesic.FindNavazujiciPomer(m_kroky, CAoObdobi(5, 2010), 1, InitDatumNull(), prvni,
                                            zacatek, konec));
    EXPECT_FALSE(prvni);
    EXPECT_EQ(GetDatumInt(zacatek), 20090601);
    EXPECT_EQ(GetDatumInt(konec), 20100430);

    // After the end of the month a relation without an end no longer covers the date.
    m_pomery[2].praczac = InitDatumNull(); // an empty start counts as not yet begun
    EXPECT_FALSE(m_mesic.FindNavazujiciPomer(m_kroky, CAoObdobi(5, 2010), 1, InitDatum(2010, 6, 1),
                                             prvni, zacatek, konec));
    EXPECT_EQ(GetDatumInt(zacatek), 0);
    EXPECT_EQ(GetDatumInt(konec), 0);
}
