/*
 * Checks the calendar arithmetic of CAoStavKonfig in memory: pay, preliminary and advance dates of
 * a period, steps over working days, the holidays of a month one by one and as a bit mask, and the
 * pay day texts. The helper konfig() builds a configuration from five values through SetAll, and
 * pridejVanoce2010() adds the holidays that three tests share. Dates are mostly compared as
 * yyyymmdd numbers from GetDatumInt. Where no date can be given the tests look at GetStatus, and
 * there null and invalid are different answers.
 */
#include "payroll/core/CAoStavKonfig.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

// For vpocmesv and vpocmesvpred, 0 puts the day into the month after the period and 1 into the
// period's own month. A day of 0 in denvyplpred or denzaloh means that no day of its own is set.
CAoStavKonfig konfig(quint8 denvyplaty, qint32 vpocmesv, quint8 denvyplpred = 0,
                     qint32 vpocmesvpred = 0, quint8 denzaloh = 0)
{
    CAoStavKonfigHodnoty h;
    h.denvyplaty = denvyplaty;
    h.vpocmesv = vpocmesv;
    h.denvyplpred = denvyplpred;
    h.vpocmesvpred = vpocmesvpred;
    h.denzaloh = denzaloh;
    CAoStavKonfig k;
    k.SetAll(h);
    return k;
}

void pridejVanoce2010(CAoStavKonfig& k)
{
    for (int den : {24, 25, 26})
        k.AddSvatek(InitDatum(2010, 12, quint16(den)), 0);
    k.AddSvatek(InitDatum(2011, 1, 1), 0);
    // Added last although it is the earliest day, so the list is not filled in date order. Of
    // these five days only 17 November and 24 December fall on a weekday; the others are weekend
    // days anyway.
    k.AddSvatek(InitDatum(2010, 11, 17), 0);
}

} // namespace

TEST(CAoStavKonfigTest, PayAndAdvanceDatesOfAPeriod)
{
    enum Druh
    {
        Vyplata,
        VyplataPred,
        Zaloha
    };
    struct Pripad
    {
        const char* popis;
        CAoStavKonfig konfig;
        Druh druh;
        CAoObdobi obdobi;
        qint32 ocekavane;
    };
    CAoStavKonfig svatek = konfig(28, 1);
    svatek.AddSvatek(InitDatum(2009, 10, 28), 0);
    // A day past the month's end becomes its last day, then weekends and holidays push the date
    // back, even into the month before: 1 February 2009 is a Sunday, so pay day 0 gives 30
    // January. An advance without its own day takes the preliminary day, or else the pay day. When
    // pay falls into the next month, an advance day smaller than the pay day goes there too,
    // otherwise it stays in the period: with pay day 15, day 10 for March is 10 April, but day 20
    // is 20 March.
    const Pripad pripady[] = {
        {"day 31 of February, a Saturday", konfig(31, 0), Vyplata, {1, 2009}, 20090227},
        {"day 0 on a Sunday goes back a month", konfig(0, 1), Vyplata, {2, 2009}, 20090130},
        {"a holiday goes back a day", svatek, Vyplata, {10, 2009}, 20091027},
        {"the next month over the year end", konfig(10, 0), Vyplata, {12, 2009}, 20100108},
        {"preliminary without its own day", konfig(15, 0, 0, 1), VyplataPred, {4, 2009}, 20090415},
        {"preliminary day on a Sunday", konfig(15, 0, 5, 1), VyplataPred, {4, 2009}, 20090403},
        {"preliminary in the next month", konfig(15, 1, 5, 0), VyplataPred, {4, 2009}, 20090505},
        {"advance not before the pay day", konfig(15, 0, 0, 0, 20), Zaloha, {3, 2009}, 20090320},
        {"advance before the pay day", konfig(15, 0, 0, 0, 10), Zaloha, {3, 2009}, 20090410},
        {"advance in the month paid for", konfig(15, 1, 0, 0, 10), Zaloha, {3, 2009}, 20090310},
        {"advance on the preliminary day", konfig(25, 0, 12, 0, 0), Zaloha, {3, 2009}, 20090410},
        {"advance on the pay day", konfig(25, 0, 0, 0, 0), Zaloha, {3, 2009}, 20090325},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        COleDateTime datum;
        switch (p.druh) {
        case Vyplata:
            datum = p.konfig.GetDatumVyplaty(p.obdobi);
            break;
        case VyplataPred:
            datum = p.konfig.GetDatumVyplatyPred(p.obdobi);
            break;
        case Zaloha:
            datum = p.konfig.GetDatumZalohy(p.obdobi);
            break;
        }
        EXPECT_EQ(GetDatumInt(datum), p.ocekavane);
    }
}

TEST(CAoStavKonfigTest, DatesOfTheCurrentPeriodOfThePeriodState)
{
    const CAoStavKonfig k = konfig(31, 0, 5, 1, 20);
    // The overload without a period needs a period state around the configuration; a free-standing
    // one answers with an invalid date.
    EXPECT_EQ(k.GetDatumVyplaty().GetStatus(), COleDateTime::invalid);

    // The configuration a period state holds takes that state's current period.
    StavProgramu stav(nullptr);
    stav.SetKonfigObdobi(1, 2008, 1, 2008, 1, 2009, 0, 0, 0, 0, 0, 0);
    // The assignment brings the values over while the held object stays tied to stav: it answers
    // for January 2009 below, and k itself still cannot.
    stav.GetKonfigZmeny() = k;
    const CAoStavKonfig& drzena = stav.GetKonfigRef();
    EXPECT_EQ(GetDatumInt(drzena.GetDatumVyplaty()), 20090227);
    EXPECT_EQ(GetDatumInt(drzena.GetDatumVyplatyPred()), 20090105);
    EXPECT_EQ(GetDatumInt(drzena.GetDatumZalohy()), 20090220);
    EXPECT_EQ(k.GetDatumVyplaty().GetStatus(), COleDateTime::invalid);
}

TEST(CAoStavKonfigTest, WorkingDaysSkipWeekendsAndHolidays)
{
    CAoStavKonfig k;
    pridejVanoce2010(k);
    const COleDateTime ctvrtek = InitDatum(2010, 12, 23);
    EXPECT_EQ(GetDatumInt(k.AddPracovniDny(ctvrtek, 1)), 20101227);
    EXPECT_EQ(GetDatumInt(k.AddPracovniDny(InitDatum(2010, 12, 27), -1)), 20101223);
    // The five days are 27 to 31 December. A sixth skips Saturday 1 and Sunday 2 January and lands
    // on the 3rd.
    EXPECT_EQ(GetDatumInt(k.AddPracovniDny(ctvrtek, 5)), 20101231);
    EXPECT_EQ(GetDatumInt(k.AddPracovniDny(ctvrtek, 6)), 20110103);
    EXPECT_EQ(GetDatumInt(k.AddPracovniDny(InitDatum(2010, 12, 10), 1)), 20101213);
    // Zero days give the date back unmoved, even a holiday on a Saturday.
    EXPECT_EQ(GetDatumInt(k.AddPracovniDny(InitDatum(2010, 12, 25), 0)), 20101225);
    EXPECT_EQ(k.AddPracovniDny(InitDatumNull(), 3).GetStatus(), COleDateTime::null);

    EXPECT_FALSE(k.IsPracovniDen(InitDatum(2010, 12, 24)));
    EXPECT_TRUE(k.IsPracovniDen(ctvrtek));
    // This static check knows weekends only, so Friday 24 December passes here and fails in
    // IsPracovniDen.
    EXPECT_TRUE(CAoStavKonfig::IsVsedniDen(InitDatum(2010, 12, 24)));
    EXPECT_FALSE(CAoStavKonfig::IsVsedniDen(InitDatumNull()));
    EXPECT_EQ(GetDatumInt(k.GetPredchoziPracovniDen(InitDatum(2010, 12, 26))), 20101223);
    // A date that is a working day already is returned as it is, not the day before it.
    EXPECT_EQ(GetDatumInt(k.GetPredchoziPracovniDen(ctvrtek)), 20101223);
    // A null date gives invalid here, whereas AddPracovniDny above gives null back.
    EXPECT_EQ(k.GetPredchoziPracovniDen(InitDatumNull()).GetStatus(), COleDateTime::invalid);
}

TEST(CAoStavKonfigTest, HolidaysOfAPeriodOneAfterAnother)
{
    CAoStavKonfig k;
    pridejVanoce2010(k);
    const CAoObdobi prosinec(12, 2010);
    const CAoSvatek* prvni = k.FindSvatek(prosinec);
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(GetDatumInt(prvni->datum), 20101224);
    const CAoSvatek* druhy = k.FindSvatek(prosinec, prvni);
    ASSERT_NE(druhy, nullptr);
    EXPECT_EQ(GetDatumInt(druhy->datum), 20101225);
    // The starting holiday need not be an element of the list: this local copy of the last
    // December day ends the search just as well.
    const CAoSvatek posledni{InitDatum(2010, 12, 26), 0};
    EXPECT_EQ(k.FindSvatek(prosinec, &posledni), nullptr);
    EXPECT_EQ(k.FindSvatek(CAoObdobi(2, 2011)), nullptr);
    // A holiday given from another month still leads to the first one of the period after it.
    const CAoSvatek listopad{InitDatum(2010, 11, 17), 0};
    EXPECT_EQ(k.FindSvatek(prosinec, &listopad), prvni);
}

TEST(CAoStavKonfigTest, TheHolidaysOfAMonthAreTheDaysThatAreHolidays)
{
    CAoStavKonfig k;
    pridejVanoce2010(k);
    // The last day of a leap February, the 31st, a first day, and a holiday with a time of day
    // (never a midnight of its day), besides Christmas 2010.
    k.AddSvatek(InitDatum(2012, 2, 29), 0);
    k.AddSvatek(InitDatum(2010, 3, 31), 0);
    k.AddSvatek(InitDatum(2010, 5, 1), 0);
    COleDateTime sCasem(2010, 6, 10, 12, 0, 0);
    k.AddSvatek(sCasem, 0);
    // Bit 0 the 1st: December 2010 24th-26th, March the 31st, May the 1st, February 2012 the
    // 29th, by hand.
    EXPECT_EQ(k.GetSvatkyMesice(CAoObdobi(12, 2010)), (1U << 23) | (1U << 24) | (1U << 25));
    EXPECT_EQ(k.GetSvatkyMesice(CAoObdobi(11, 2010)), 1U << 16);
    EXPECT_EQ(k.GetSvatkyMesice(CAoObdobi(1, 2011)), 1U);
    EXPECT_EQ(k.GetSvatkyMesice(CAoObdobi(3, 2010)), 1U << 30);
    EXPECT_EQ(k.GetSvatkyMesice(CAoObdobi(5, 2010)), 1U);
    EXPECT_EQ(k.GetSvatkyMesice(CAoObdobi(2, 2012)), 1U << 28);
    EXPECT_EQ(k.GetSvatkyMesice(CAoObdobi(6, 2010)), 0U);
    // Month 0 and month 13 give an empty mask.
    EXPECT_EQ(k.GetSvatkyMesice(CAoObdobi(0, 0)), 0U);
    EXPECT_EQ(k.GetSvatkyMesice(CAoObdobi(13, 2010)), 0U);
    // Every day of the months around them as IsSvatek takes it.
    for (quint16 rok = 2009; rok <= 2012; ++rok)
        for (quint8 mesic = 1; mesic <= 12; ++mesic) {
            const quint32 dny = k.GetSvatkyMesice(CAoObdobi(mesic, rok));
            for (int den = 1; den <= 31; ++den) {
                const COleDateTime datum = InitDatum(rok, mesic, quint16(den));
                // Days such as 30 February give no valid date and count as no holiday, so the loop
                // also demands that bits past the month's end stay clear.
                const bool svatek = datum.GetStatus() == COleDateTime::valid && k.IsSvatek(datum);
                EXPECT_EQ((dny >> (den - 1) & 1U) != 0, svatek)
                    << rok << '-' << int(mesic) << '-' << den;
            }
        }
}

TEST(CAoStavKonfigTest, PayDayTexts)
{
    // The two month values differ, so each text has to name its own month: the following one for
    // pay, the period's own for the preliminary pay.
    const CAoStavKonfig k = konfig(10, 0, 5, 1);
    EXPECT_EQ(k.FormatDenVyplaty(),
              QStringLiteral("10. den v kalendářním měsíci následujícím po měsíci za který je "
                             "mzda vyplácena"));
    EXPECT_EQ(k.FormatDenVyplatyPred(),
              QStringLiteral("5. den v kalendářním měsíci za který je mzda vyplácena"));
}
