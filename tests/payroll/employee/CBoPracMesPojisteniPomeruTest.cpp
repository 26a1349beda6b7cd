#include "../PrazdneKroky.h"
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "payroll/core/CBoPracMes.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>

namespace {

// Relation-month insurance steps that write down what they are asked, and stored month rows of
// the earlier months given by the test per relation and selector.
class PojisteniPomeruKroky : public PrazdneKroky
{
public:
    // The engine is not ready and the tax step does nothing.
    qint32 GetStavStroje() override { return 0; }
    void ComputeDan(CBoPracMes&, qint64) override {}

    CAoObdobi GetAktualniObdobi() override { return aktualni; }
    void SetPodilSoc(CBoPomerMes& p, quint16 kod, qint32 castka) override
    {
        log << QStringLiteral("soc%1 %2=%3").arg(p.GetCisloPomeru()).arg(kod).arg(castka);
    }
    void SetPodilDuch(CBoPomerMes& p, quint16 kod, qint32 castka) override
    {
        log << QStringLiteral("duch%1 %2=%3").arg(p.GetCisloPomeru()).arg(kod).arg(castka);
    }
    void SetPodilZdr(CBoPomerMes& p, quint16 kod, qint32 castka) override
    {
        log << QStringLiteral("zdr%1 %2=%3").arg(p.GetCisloPomeru()).arg(kod).arg(castka);
    }
    void ComputeKrokPojisteni(CBoPomerMes& p, KrokPojisteni krok, const CAoObdobi& obdobi,
                              CBoPracMes&) override
    {
        static const char* const kJmena[] = {"SetSoc",  "SetDuch",   "UpravSoc", "UpravDuch",
                                             "OmezSoc", "OmezDuch",  "Zaklady",  "UpravZdr",
                                             "Stat",    "MinZaklad", "OmezZdr"};
        log << QStringLiteral("%1 %2 %3/%4")
                   .arg(QString::fromLatin1(kJmena[static_cast<int>(krok)]))
                   .arg(p.GetCisloPomeru())
                   .arg(obdobi.GetMesic())
                   .arg(obdobi.GetRok());
    }
    qint64 SumMesRadky(const CBoPomerMes& p, int vyber, int rok, int odMesice,
                       int doMesice) override
    {
        rozsahy << QStringLiteral("%1 %2-%3").arg(rok).arg(odMesice).arg(doMesice);
        const auto it = radky.find({p.GetCisloPomeru(), vyber});
        return it == radky.end() ? 0 : it->second;
    }

    bool IsUcastNavaz(const CAoPracPomerS& pomer, const CAoObdobi& obdobi) override
    {
        dotazy << QStringLiteral("%1 %2/%3")
                      .arg(pomer.cislo_pp)
                      .arg(obdobi.GetMesic())
                      .arg(obdobi.GetRok());
        return navaz.count(pomer.cislo_pp) != 0;
    }
    bool IsUcastNavaz2(const CAoPracPomerS& pomer, const CAoObdobi&) override
    {
        return navaz2.count(pomer.cislo_pp) != 0;
    }

    std::set<quint16> navaz;
    std::set<quint16> navaz2;
    QStringList dotazy;
    CAoObdobi aktualni;
    QStringList log;
    QStringList rozsahy;
    std::map<std::pair<quint16, int>, qint64> radky;
};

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

class PojisteniPomeruTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (CAoPracPomerS& pomer : m_pomery)
            m_mesic.AddPomerMes(&pomer);
    }
    CBoPomerMes& Pomer(quint16 cislo) { return *m_mesic.FindPomer(cislo); }
    void Zaklad(quint16 cislo, quint16 kod, qint32 pocjed)
    {
        Pomer(cislo).AddPolozka(
            CBoMzdaS(0, 0, pocjed, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, 0));
    }
    void Soc(const CAoPojPPInfo& info)
    {
        m_mesic.m_ucastSoc.push_back({info, m_mesic.FindPomer(info.cisloPp)});
    }
    void Zdr(const CAoPojPPInfo& info)
    {
        m_mesic.m_ucastZdr.push_back({info, m_mesic.FindPomer(info.cisloPp)});
    }

    CAoPracPomerS m_pomery[3] = {CAoPracPomerS(1), CAoPracPomerS(2), CAoPracPomerS(3)};
    CBoPracMes m_mesic{CAoObdobi(5, 2010)};
    PojisteniPomeruKroky m_kroky;
};

TEST_F(PojisteniPomeruTest, SharesThenEachStepOverTheWholeListInOrder)
{
    m_kroky.aktualni = CAoObdobi(5, 2010);
    Soc(PojisteniPomeruInfo(2, 1, 1, 1, 100, 200, 300)); // social: shares go to the social side
    Soc(PojisteniPomeruInfo(1, 0, 1, 1, 10, 20, 30));    // pension only
    Soc(PojisteniPomeruInfo(3, 1, 1, 0, 7, 8, 9));       // not decided: no share
    Zdr(PojisteniPomeruInfo(1, 1, 1, 1, 5, 6, 7));
    Zdr(PojisteniPomeruInfo(3, 1, 0, 1, 5, 6, 7));

    // The step interface's own insurance step runs the employee month's driver.
    m_kroky.ComputePojisteniPomeru(m_mesic);

    const QStringList ocekavano = {
        "duch2 3000=0",       "soc2 3000=100",      "duch2 3001=0",      "soc2 3001=200",
        "duch2 3002=0",       "soc2 3002=300",      "soc1 3000=0",       "duch1 3000=10",
        "soc1 3001=0",        "duch1 3001=20",      "soc1 3002=0",       "duch1 3002=30",
        "soc3 3000=0",        "duch3 3000=0",       "soc3 3001=0",       "duch3 3001=0",
        "soc3 3002=0",        "duch3 3002=0",       "SetSoc 2 5/2010",   "SetDuch 2 5/2010",
        "SetSoc 1 5/2010",    "SetDuch 1 5/2010",   "SetSoc 3 5/2010",   "SetDuch 3 5/2010",
        "UpravSoc 2 5/2010",  "UpravDuch 2 5/2010", "UpravSoc 1 5/2010", "UpravDuch 1 5/2010",
        "UpravSoc 3 5/2010",  "UpravDuch 3 5/2010", "OmezSoc 2 5/2010",  "OmezDuch 2 5/2010",
        "OmezSoc 1 5/2010",   "OmezDuch 1 5/2010",  "OmezSoc 3 5/2010",  "OmezDuch 3 5/2010",
        "zdr1 3000=5",        "zdr1 3001=6",        "zdr1 3002=7",       "zdr3 3000=0",
        "zdr3 3001=0",        "zdr3 3002=0",        "Zaklady 1 5/2010",  "Zaklady 3 5/2010",
        "UpravZdr 1 5/2010",  "UpravZdr 3 5/2010",  "Stat 1 5/2010",     "Stat 3 5/2010",
        "MinZaklad 1 5/2010", "MinZaklad 3 5/2010", "OmezZdr 1 5/2010",  "OmezZdr 3 5/2010"};
    EXPECT_EQ(m_kroky.log, ocekavano);
}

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
        m_kroky.log.clear();
        m_kroky.aktualni = p.aktualni;
        m_mesic.SetObdobi(p.mesic);
        m_mesic.ComputePojisteniPomeru(m_kroky);
        EXPECT_EQ(!m_kroky.log.isEmpty(), p.bezi) << p.mesic.GetMesic() << "/" << p.mesic.GetRok();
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
// with the year's maximum (2008: 1034880, 2009: 1130640, 2010: 1707048).
TEST_F(PojisteniPomeruTest, PartAboveTheAnnualMaximumAcrossTwoRelations)
{
    struct Pripad
    {
        const char* nazev;
        CAoObdobi obdobi;
        qint64 soc1, duch1, soc2, duch2; // earlier months of the year, by relation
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
        // January has no earlier months, whatever the rows hold.
        {"2010 January", CAoObdobi(1, 2010), 2000000, 0, 0, 0, 15000, 0, 9000, 0, 0, 0, 0, 0},
    };
    Soc(PojisteniPomeruInfo(1, 1, 1, 1));
    Soc(PojisteniPomeruInfo(2, 1, 1, 1));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (quint16 c : {1, 2})
            Pomer(c).m_vysledky.clear();
        Zaklad(1, 3016, p.z3016a);
        Zaklad(1, 3019, p.z3019a);
        Zaklad(2, 3016, p.z3016b);
        Zaklad(2, 3019, p.z3019b);
        m_kroky.radky = {{{1, 1}, p.soc1}, {{1, 2}, p.duch1}, {{2, 1}, p.soc2}, {{2, 2}, p.duch2}};
        m_kroky.rozsahy.clear();
        m_mesic.SetObdobi(p.obdobi);

        EXPECT_EQ(m_mesic.GetPresahMaxZakladSoc(m_kroky, p.obdobi, 1), p.socA);
        EXPECT_EQ(m_mesic.GetPresahMaxZakladSoc(m_kroky, p.obdobi, 2), p.socB);
        EXPECT_EQ(m_mesic.GetPresahMaxZakladDuch(m_kroky, p.obdobi, 1), p.duchA);
        EXPECT_EQ(m_mesic.GetPresahMaxZakladDuch(m_kroky, p.obdobi, 2), p.duchB);
        const QString rozsah =
            QStringLiteral("%1 1-%2").arg(p.obdobi.GetRok()).arg(p.obdobi.GetMesic() - 1);
        for (const QString& r : m_kroky.rozsahy)
            EXPECT_EQ(r, rozsah);
    }
}

TEST_F(PojisteniPomeruTest, HealthPartAboveTheMaximumFollowsTheHealthListOrder)
{
    struct Pripad
    {
        CAoObdobi obdobi;
        qint64 zdr1;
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
        for (quint16 c : {1, 2})
            Pomer(c).m_vysledky.clear();
        Zaklad(1, 3025, p.z3025a);
        Zaklad(2, 3025, p.z3025b);
        m_kroky.radky = {{{1, 3}, p.zdr1}};
        EXPECT_EQ(m_mesic.GetPresahMaxZakladZdr(m_kroky, p.obdobi, 1), p.zdrA);
        EXPECT_EQ(m_mesic.GetPresahMaxZakladZdr(m_kroky, p.obdobi, 2), p.zdrB);
    }
}

TEST_F(PojisteniPomeruTest, NoPartAboveTheMaximumWithoutEntryOrMaximumAndBeyond32BitsRefused)
{
    Soc(PojisteniPomeruInfo(1, 1, 1, 1));
    Zaklad(1, 3016, 15000);
    Zaklad(3, 3016, 15000);
    m_kroky.radky = {{{1, 1}, 1707048}};
    const CAoObdobi obdobi(9, 2010);
    EXPECT_EQ(m_mesic.GetPresahMaxZakladSoc(m_kroky, obdobi, 1), 15000);
    // Relation 3 has a base but no entry in the list: it takes no part in the maximum.
    EXPECT_EQ(m_mesic.GetPresahMaxZakladSoc(m_kroky, obdobi, 3), 0);
    // A year without a maximum has nothing above it.
    EXPECT_EQ(m_mesic.GetPresahMaxZakladSoc(m_kroky, CAoObdobi(9, 2007), 1), 0);

    // Earlier months beyond 32 bits are refused, not wrapped.
    m_kroky.radky = {{{1, 1}, 3000000000LL}};
    EXPECT_THROW(m_mesic.GetPresahMaxZakladSoc(m_kroky, obdobi, 1), CZulpasException);
    // So is a relation's own base beyond 32 bits.
    m_kroky.radky.clear();
    Zaklad(1, 3016, 2000000000);
    Zaklad(1, 3016, 2000000000);
    EXPECT_THROW(m_mesic.GetPresahMaxZakladSoc(m_kroky, obdobi, 1), CZulpasException);
}

TEST_F(PojisteniPomeruTest, ContinuingRelationCoversUpToSixMonthsAfterItsEnd)
{
    // Relation 1 is the one asked about; relation 2 ended, relation 3 runs on.
    m_pomery[0].praczac = InitDatum(2009, 1, 1);
    m_pomery[1].praczac = InitDatum(2008, 3, 1);
    m_pomery[2].praczac = InitDatum(2010, 2, 1);
    m_kroky.navaz = {1, 2};
    struct Pripad
    {
        const char* nazev;
        COleDateTime konec2;
        COleDateTime datum;
        bool nalezen;
        quint16 pomer;  // whose dates come out
        QString dotaz2; // the period relation 2 is asked for, empty when not asked
    };
    const Pripad pripady[] = {
        // 31 August moved on six months is 31 February, which is no date: the limit is open.
        {"end 31.8., late date", InitDatum(2010, 8, 31), InitDatum(2011, 3, 15), true, 2,
         "2 8/2010"},
        {"end 15.8., on the limit", InitDatum(2010, 8, 15), InitDatum(2011, 2, 15), true, 2,
         "2 8/2010"},
        {"end 15.8., after the limit", InitDatum(2010, 8, 15), InitDatum(2011, 2, 16), false, 0,
         ""},
        {"end 15.11., into the next year", InitDatum(2010, 11, 15), InitDatum(2011, 5, 15), true, 2,
         "2 11/2010"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        m_pomery[1].prackon = p.konec2;
        m_kroky.dotazy.clear();
        bool prvni = false;
        COleDateTime zacatek, konec;
        EXPECT_EQ(m_mesic.FindNavazujiciPomer(m_kroky, CAoObdobi(9, 2010), 1, p.datum, prvni,
                                              zacatek, konec),
                  p.nalezen);
        EXPECT_EQ(prvni, p.nalezen);
        EXPECT_EQ(GetDatumInt(zacatek), p.pomer ? GetDatumInt(m_pomery[p.pomer - 1].praczac) : 0);
        EXPECT_EQ(m_kroky.dotazy.join(QLatin1Char(',')),
                  p.dotaz2); // relation 3 only covers September
    }
}

TEST_F(PojisteniPomeruTest, ContinuingRelationWithoutEndCoversTheMonthAndTheLastMatchWins)
{
    m_pomery[1].praczac = InitDatum(2008, 3, 1);
    m_pomery[2].praczac = InitDatum(2009, 6, 1);
    m_pomery[2].prackon = InitDatum(2010, 4, 30);
    m_kroky.navaz = {1};
    m_kroky.navaz2 = {2, 3};
    bool prvni = true;
    COleDateTime zacatek, konec;
    // An empty date is the first day of the period; both relations match the second test, the
    // later one in the list gives the outputs.
    EXPECT_TRUE(m_mesic.FindNavazujiciPomer(m_kroky, CAoObdobi(5, 2010), 1, InitDatumNull(), prvni,
                                            zacatek, konec));
    EXPECT_FALSE(prvni);
    EXPECT_EQ(GetDatumInt(zacatek), 20090601);
    EXPECT_EQ(GetDatumInt(konec), 20100430);
    EXPECT_EQ(m_kroky.dotazy.join(','), "2 5/2010,3 4/2010"); // never the asked relation 1

    // After the end of the month a relation without an end no longer covers the date.
    m_pomery[2].praczac = InitDatumNull(); // an empty start counts as not yet begun
    EXPECT_FALSE(m_mesic.FindNavazujiciPomer(m_kroky, CAoObdobi(5, 2010), 1, InitDatum(2010, 6, 1),
                                             prvni, zacatek, konec));
    EXPECT_EQ(GetDatumInt(zacatek), 0);
    EXPECT_EQ(GetDatumInt(konec), 0);
}

} // namespace
