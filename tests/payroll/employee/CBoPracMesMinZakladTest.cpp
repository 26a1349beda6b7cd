#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPracMes.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A packed date of a value field: year in the low 16 bits, month, then day in the high byte.
qint32 minZakladDatum(int rok, int mesic, int den)
{
    return qint32(quint32(rok) | (quint32(mesic) << 16) | (quint32(den) << 24));
}

// Item 3014 with its first period (from, to) and optionally a second one.
CBoMzdaS minZakladPolozka3014(qint32 od1, qint32 do1, qint32 od2 = 0, qint32 do2 = 0,
                              qint32 zaklad = 0)
{
    const qint32 sazba = (od2 || do2) ? 0x0100 : 0;
    return CBoMzdaS(do1, sazba, zaklad, 0, 0, 0, 0, 0, 0, 0, 0, 0, od1, od2, quint32(do2), 0, 3014,
                    0);
}

struct MinZakladPomer
{
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();
};

class CBoPracMesMinZakladTest : public ::testing::Test
{
protected:
    void naplnit(quint8 mesic, quint16 rok, const std::vector<MinZakladPomer>& pomery)
    {
        m_pomery.clear();
        m_pomery.reserve(pomery.size());
        m_mesic = CBoPracMes(CAoObdobi(mesic, rok));
        quint16 cislo = 1;
        for (const MinZakladPomer& p : pomery) {
            CAoPracPomerS& pomer = m_pomery.emplace_back(cislo++);
            pomer.praczac = p.od;
            pomer.prackon = p.do_;
        }
        for (CAoPracPomerS& pomer : m_pomery)
            m_mesic.AddPomerMes(&pomer);
        // Each relation month in health insurance with the minimum base, as the month's
        // preparation decides it from 2009 (item 6000: decided 0x0400, minimum base 0x0020).
        for (CBoPomerMes& pomerMes : m_mesic.m_pomery)
            pomerMes.AddPolozka(
                CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0x0420, 0, 0, 0, 0, 0, 0, 0, 6000, 0));
    }

    int dny(const CBoPracMes::MinZakladOsoba& osoba = {})
    {
        return m_mesic.GetDnyMinZaklad(m_dny, osoba);
    }

    std::vector<CAoPracPomerS> m_pomery;
    CBoPracMes m_mesic;
    std::array<quint8, 31> m_dny{};
};

// Minimum base = minimum wage of the month's first day x counting days / days of the month,
// whole crowns. Worked by hand: 8 000 Kč in 2008 to 2010; 7 570 Kč up to June 2006, 7 955 Kč
// from July 2006.
TEST_F(CBoPracMesMinZakladTest, MinimumBaseOfTheMonthWorkedByHand)
{
    struct Pripad
    {
        const char* popis;
        quint8 mesic;
        quint16 rok;
        MinZakladPomer pomer;
        qint32 statniOd, statniDo; // item 3014, 0: none
        COleDateTime osvobozeni;
        int dny;
        qint64 zaklad;
    };
    const COleDateTime zadne = InitDatumNull();
    const Pripad pripady[] = {
        {"whole month 2009", 5, 2009, {}, 0, 0, zadne, 31, 8000},
        // 19 of 29 days: 8 000 x 19 / 29 = 5 241,38 Kč.
        {"relation from 11 Feb 2008", 2, 2008, {InitDatum(2008, 2, 11)}, 0, 0, zadne, 19, 5241},
        // 20 of 30 days: 5 333,33 Kč.
        {"relation ends 20 Nov 2010",
         11,
         2010,
         {InitDatum(2007, 1, 1), InitDatum(2010, 11, 20)},
         0,
         0,
         zadne,
         20,
         5333},
        // 15 of 30 days: 4 000 Kč.
        {"exemption from 16 Apr 2009", 4, 2009, {}, 0, 0, InitDatum(2009, 4, 16), 15, 4000},
        // State pays for 1 to 10 March: 21 of 31 days, 5 419,35 Kč.
        {"state-insured 1-10 Mar 2010",
         3,
         2010,
         {},
         minZakladDatum(2010, 3, 1),
         minZakladDatum(2010, 3, 10),
         zadne,
         21,
         5419},
        // An open state-insured period covers the whole month.
        {"state-insured whole 2008 month", 9, 2008, {}, minZakladDatum(2008, 1, 1), 0, zadne, 0, 0},
        // By the date of the first day: 7 570 Kč in June, 7 955 Kč in July 2006.
        {"June 2006", 6, 2006, {}, 0, 0, zadne, 30, 7570},
        {"July 2006, 10 of 31 days", 7, 2006, {InitDatum(2006, 7, 22)}, 0, 0, zadne, 10, 2566},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        naplnit(pripad.mesic, pripad.rok, {pripad.pomer});
        if (pripad.statniOd)
            m_mesic.InsertPolozka(minZakladPolozka3014(pripad.statniOd, pripad.statniDo));
        CBoPracMes::MinZakladOsoba osoba;
        osoba.osvobozeni = pripad.osvobozeni;
        EXPECT_EQ(dny(osoba), pripad.dny);
        EXPECT_EQ(m_mesic.GetMinZakladMes(osoba), pripad.zaklad);
        EXPECT_EQ(m_mesic.GetZbyvaMinZaklad(0, osoba), pripad.zaklad);
    }
}

TEST_F(CBoPracMesMinZakladTest, RelationsNotSubjectToTheMinimumBaseLeaveTheirDaysOut)
{
    // Relation 1 is not subject (its item 6000 without 0x0020); relation 2 runs from the 16th.
    naplnit(6, 2009, {{}, {InitDatum(2009, 6, 16)}});
    m_mesic.FindPomer(1)->FindPolozka6000()->informace = 0x0400;
    EXPECT_EQ(dny(), 15);
    EXPECT_EQ(m_dny[14], 0);
    EXPECT_EQ(m_dny[15], 1);
    // The item 6000 decides over the record.
    m_pomery[0].zapoc_mesice = 0x0008;
    m_mesic.FindPomer(1)->FindPolozka6000()->informace = 0x0420;
    EXPECT_EQ(dny(), 30);
    EXPECT_EQ(m_mesic.GetMinZakladMes(), 8000);
    // Before 2009 the record decides while the month has no item 6000.
    naplnit(6, 2008, {{}, {InitDatum(2008, 6, 16)}});
    for (CBoPomerMes& pomerMes : m_mesic.m_pomery)
        pomerMes.m_polozky.clear();
    m_pomery[0].zapoc_mesice = 0x0008;
    EXPECT_EQ(dny(), 15);
    // No relation month at all: no day counts.
    naplnit(6, 2009, {});
    EXPECT_EQ(dny(), 0);
}

TEST_F(CBoPracMesMinZakladTest, StatePaidDaysCountWhileTheEmployeeIsNotEmployed)
{
    // The relation months mark the whole month, the engine knows the employee employed only
    // from the 11th; the state pays for the 1st to the 15th.
    naplnit(4, 2010, {{}});
    m_mesic.InsertPolozka(
        minZakladPolozka3014(minZakladDatum(2010, 4, 1), minZakladDatum(2010, 4, 15)));
    CBoPracMes::MinZakladOsoba osoba;
    osoba.stavDne = [](const COleDateTime& den) -> qint8 { return den.GetDay() >= 11 ? 0 : -1; };
    EXPECT_EQ(dny(osoba), 15 + 10);
    EXPECT_EQ(m_dny[9], 1);
    EXPECT_EQ(m_dny[10], 0);
    EXPECT_EQ(m_dny[15], 1);
    // The second period counts only with bits 8 to 15 of `sazba`.
    naplnit(4, 2010, {{}});
    CBoMzdaS polozka = minZakladPolozka3014(minZakladDatum(2010, 4, 1), minZakladDatum(2010, 4, 5),
                                            minZakladDatum(2010, 4, 21), 0);
    m_mesic.InsertPolozka(polozka);
    EXPECT_EQ(dny(), 30 - 5 - 10);
    m_mesic.FindPolozka(0, 3014, 0)->sazba = 0;
    EXPECT_EQ(dny(), 25);
}

TEST_F(CBoPracMesMinZakladTest, MissingAmounts)
{
    naplnit(2, 2009, {{InitDatum(2009, 2, 8)}});
    // 21 of 28 days: 6 000 Kč.
    ASSERT_EQ(m_mesic.GetMinZakladMes(), 6000);
    struct Pripad
    {
        qint64 castka, zbyvaZdr, zbyva;
    };
    for (const Pripad& p :
         {Pripad{1000, 5000, 5000}, Pripad{6000, 0, 0}, Pripad{7000, 0, 0},
          Pripad{-500, 6500, 6000}, Pripad{5999, 1, 1}}) {
        SCOPED_TRACE(p.castka);
        EXPECT_EQ(m_mesic.GetZbyvaMinZakladZdr(p.castka), p.zbyvaZdr);
        EXPECT_EQ(m_mesic.GetZbyvaMinZaklad(p.castka), p.zbyva);
    }
    // The employer's health premiums of the relations (items 6008) are what is covered.
    m_mesic.FindPomer(1)->AddPolozka(
        CBoMzdaS(0, 2500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6008, 0));
    EXPECT_EQ(m_mesic.GetDoplatekMinZaklad(), 3500);
}

TEST_F(CBoPracMesMinZakladTest, DayWithoutMinimumBase)
{
    naplnit(3, 2010, {{InitDatum(2010, 3, 5)}});
    m_mesic.InsertPolozka(
        minZakladPolozka3014(minZakladDatum(2010, 3, 1), minZakladDatum(2010, 3, 10)));
    CBoPracMes::MinZakladOsoba osoba;
    osoba.osvobozeni = InitDatum(2010, 3, 25);
    const CAoObdobi obdobi(3, 2010);
    struct Pripad
    {
        int den, vychozi;
        qint32 kontrola;
        bool vysledek;
    };
    for (const Pripad& p : {
             Pripad{3, 0, 1, false},        // state-insured, but not employed yet
             Pripad{6, 0, 1, true},         // state-insured and employed
             Pripad{15, 0, 1, false},       // nothing applies
             Pripad{15, 1, 1, true},        // the start value stands
             Pripad{26, 0, 1, true},        // exempt
             Pripad{26, 0, 0x10000, false}, // only the low 16 bits check
             Pripad{26, 1, 0, true},
         }) {
        SCOPED_TRACE(p.den);
        EXPECT_EQ(m_mesic.IsDenBezMinZakladu(obdobi, InitDatum(2010, 3, quint16(p.den)), p.vychozi,
                                             p.kontrola, osoba),
                  p.vysledek);
    }
}

TEST_F(CBoPracMesMinZakladTest, StatePaidBaseLooksAtTheFirstItemOnly)
{
    naplnit(5, 2009, {{InitDatum(2009, 1, 1)}});
    m_mesic.InsertPolozka(minZakladPolozka3014(minZakladDatum(2009, 5, 10),
                                               minZakladDatum(2009, 5, 20), 0, 0, 123400));
    EXPECT_EQ(m_mesic.GetZdrStatZaklad(), 123400);

    naplnit(5, 2009, {{InitDatum(2009, 1, 1)}});
    // The first item's period lies in another month; the second would apply.
    m_mesic.InsertPolozka(minZakladPolozka3014(minZakladDatum(2009, 1, 1),
                                               minZakladDatum(2009, 2, 28), 0, 0, 111100));
    m_mesic.InsertPolozka(minZakladPolozka3014(minZakladDatum(2009, 5, 1),
                                               minZakladDatum(2009, 5, 31), 0, 0, 222200));
    EXPECT_EQ(m_mesic.GetZdrStatZaklad(), 0);

    naplnit(5, 2009, {{InitDatum(2009, 1, 1)}});
    EXPECT_EQ(m_mesic.GetZdrStatZaklad(), 0);
}

TEST_F(CBoPracMesMinZakladTest, StartAndEndOfTheRelations)
{
    // Ends 30 June, open and 31 March in this order give 31 March; the open end last gives
    // an open end. Relation 4 begins after the month and is not taken into account.
    naplnit(3, 2009,
            {{InitDatum(2008, 5, 1), InitDatum(2009, 6, 30)},
             {InitDatum(2008, 2, 1)},
             {InitDatumNull(), InitDatum(2009, 3, 31)},
             {InitDatum(2009, 4, 1)}});
    EXPECT_EQ(m_mesic.GetKonecPomeru(), InitDatum(2009, 3, 31));
    // An empty start replaces no known start: the earliest known start wins.
    EXPECT_EQ(m_mesic.GetZacatekPomeru(), InitDatum(2008, 2, 1));

    naplnit(3, 2009,
            {{InitDatum(2008, 5, 1), InitDatum(2009, 6, 30)},
             {InitDatum(2008, 2, 1), InitDatum(2009, 3, 31)},
             {InitDatum(2008, 1, 1)}});
    EXPECT_EQ(m_mesic.GetKonecPomeru().GetStatus(), COleDateTime::null);

    // Health participation: relation 1 from April (not begun), relation 2 from February,
    // relation 3 without a start.
    m_pomery[0].zdrpzac = InitDatum(2009, 4, 1);
    m_pomery[1].zdrpzac = InitDatum(2009, 2, 1);
    EXPECT_EQ(m_mesic.GetZacatekUcastiZdr(), InitDatum(2009, 2, 1));
    m_pomery[1].zdrpzac = InitDatumNull();
    EXPECT_EQ(m_mesic.GetZacatekUcastiZdr().GetStatus(), COleDateTime::null);

    naplnit(3, 2009, {});
    EXPECT_NE(m_mesic.GetZacatekPomeru().GetStatus(), COleDateTime::valid);
}

} // namespace
