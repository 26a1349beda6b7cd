/*
 * Feeds hand-built health insurance notices to the payroll engine and checks its answers about
 * registration, order and numbering. Each engine test fills its own CBoMzdyStroj in memory through
 * AddReport, then asks it by date, insurer or number, so no test depends on another. The date
 * queries take a final flag that decides whether cancelled notices are left out. The last tests
 * check the code tables and the identity text made from a birth number.
 */
#include "common/CAoHlaseniZPS.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <gtest/gtest.h>

namespace {

// The period code comes from the date, so the two cannot disagree. cislo is not filled in, which
// leaves the numbering to AddReport.
CAoHlaseniZPS hlaseniZPStroj(quint16 kod, const COleDateTime& datum, qint32 pojistovna = 111,
                             quint8 zruseno = 0)
{
    CAoHlaseniZPS h;
    h.kod = kod;
    h.datum = datum;
    h.zdravpoj_id = pojistovna;
    h.mesic = GetObdobiKodDatumu(datum);
    h.zruseno = zruseno;
    return h;
}

// Takes day, month, year, the reverse of InitDatum's order.
COleDateTime d(int den, int mesic, int rok = 2010)
{
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

} // namespace

// A registration from 1 March to 31 May: the end notice's own day still counts as registered.
TEST(CBoMzdyStrojHlaseniZPTest, RegistrationWalkByDate)
{
    CBoMzdyStroj stroj;
    // The end notice is added first, so the expected answers hold only if the engine goes by date
    // and not by the order of adding.
    stroj.AddReport(hlaseniZPStroj(0x206, d(31, 5)));
    stroj.AddReport(hlaseniZPStroj(0x106, d(1, 3)));
    stroj.AddReport(hlaseniZPStroj(0x102, d(1, 4))); // a pensioner from April

    struct Pripad
    {
        COleDateTime den;
        bool prihlasen;
    } const pripady[] = {
        {d(28, 2), false}, {d(1, 3), true},          {d(31, 5), true},
        {d(1, 6), false},  {InitDatumNull(), false}, // an empty day counts as the latest
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(FormatDatum(p.den).toStdString());
        EXPECT_EQ(stroj.IsRegisteredAt(p.den, true), p.prihlasen);
        EXPECT_EQ(stroj.IsRegisteredWithInsurerAt(111, p.den, true), p.prihlasen);
        EXPECT_FALSE(stroj.IsRegisteredWithInsurerAt(222, p.den, true));
    }
    const CAoHlaseniZPS* h = stroj.GetRegistrationAt(d(15, 4), true);
    ASSERT_NE(h, nullptr);
    // The latest notice before 15 April is 0x102 of 1 April, yet the registration given back is
    // still 0x106 of 1 March.
    EXPECT_EQ(h->kod, 0x106);
    // The kind form follows the notices of that kind only.
    EXPECT_FALSE(stroj.IsRegisteredOfKindAt(111, d(31, 3), 2, true));
    EXPECT_TRUE(stroj.IsRegisteredOfKindAt(111, d(1, 4), 2, true));
    EXPECT_FALSE(stroj.IsRegisteredOfKindAt(222, d(1, 4), 2, true));
}

TEST(CBoMzdyStrojHlaseniZPTest, CancelledAndUndatedNotices)
{
    CBoMzdyStroj stroj;
    stroj.AddReport(hlaseniZPStroj(0x106, d(1, 3), 111, 1));
    EXPECT_FALSE(stroj.IsRegisteredAt(d(2, 3), true));
    // With the flag false the cancelled notice counts again.
    EXPECT_TRUE(stroj.IsRegisteredAt(d(2, 3), false));

    // An undated notice sorts first and stops the walk at once.
    CBoMzdyStroj stroj2;
    stroj2.AddReport(hlaseniZPStroj(0x106, d(1, 3)));
    // Checked before the undated notice is added, so the false below can only come from that
    // notice.
    EXPECT_TRUE(stroj2.IsRegisteredAt(d(2, 3), true));
    stroj2.AddReport(hlaseniZPStroj(0x106, InitDatumNull()));
    EXPECT_FALSE(stroj2.IsRegisteredAt(d(2, 3), true));
}

// On one day a deregistration comes after a registration with another insurer whatever their
// numbers, so a change of insurer dated on one day leaves the new registration in force.
TEST(CBoMzdyStrojHlaseniZPTest, DisplayOrderOfOneDay)
{
    CBoMzdyStroj stroj;
    stroj.AddReport(hlaseniZPStroj(0x106, d(1, 1), 111));
    stroj.AddReport(hlaseniZPStroj(0x106, d(1, 3), 222));
    stroj.AddReport(hlaseniZPStroj(0x206, d(1, 3), 111));
    const CAoHlaseniZPS* h = stroj.GetRegistrationAt(d(1, 3), true);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->zdravpoj_id, 222);
    EXPECT_FALSE(stroj.IsRegisteredWithInsurerAt(111, d(2, 3), true));
    // On the day of the change 111 still counts as registered, although GetRegistrationAt names
    // 222 for that day.
    EXPECT_TRUE(stroj.IsRegisteredWithInsurerAt(111, d(1, 3), true));

    CAoHlaseniZPS a = hlaseniZPStroj(0x106, d(1, 3));
    CAoHlaseniZPS b = hlaseniZPStroj(0x206, d(1, 3));
    // The group orders notices of one day: starts take 1, 3 and 4, ends 6, 7 and 9. An end mirrors
    // its start around 5, as 0x102 gives 3 and 0x202 gives 7.
    EXPECT_EQ(a.GetGroup(), 1);
    EXPECT_EQ(b.GetGroup(), 9);
    EXPECT_TRUE(b.IsAfter(a));
    EXPECT_FALSE(a.IsAfter(b));
    EXPECT_EQ(hlaseniZPStroj(0x108, d(1, 3)).GetGroup(), 4);
    EXPECT_EQ(hlaseniZPStroj(0x208, d(1, 3)).GetGroup(), 6);
    EXPECT_EQ(hlaseniZPStroj(0x102, d(1, 3)).GetGroup(), 3);
    EXPECT_EQ(hlaseniZPStroj(0x202, d(1, 3)).GetGroup(), 7);
    EXPECT_EQ(hlaseniZPStroj(0x132, d(1, 3)).GetGroup(), 0);
}

TEST(CBoMzdyStrojHlaseniZPTest, NumberingAndFind)
{
    CBoMzdyStroj stroj;
    EXPECT_EQ(stroj.FindReport(0, 0), nullptr);
    CAoHlaseniZPS pevne = hlaseniZPStroj(0x106, d(1, 3));
    pevne.cislo = 5;
    stroj.AddReport(pevne);
    // A preset number is kept, and a notice without one follows the last: 5 gives 6, even in
    // another month.
    EXPECT_EQ(stroj.AddReport(hlaseniZPStroj(0x206, d(1, 4))).cislo, 6);
    CAoHlaseniZPS druhe = hlaseniZPStroj(0x106, d(1, 1));
    druhe.cislo = 2;
    stroj.AddReport(druhe);
    // Number order: 2, 5, 6.
    ASSERT_EQ(stroj.m_hlaseni.size(), 3u);
    EXPECT_EQ(stroj.m_hlaseni.front().cislo, 2);
    EXPECT_EQ(stroj.m_hlaseni.back().cislo, 6);
    // Zero for the month or the number matches any; if both are given, both must fit, so number 5
    // of March is not found under April.
    EXPECT_EQ(stroj.FindReport(0, 0)->cislo, 2);
    EXPECT_EQ(stroj.FindReport(GetObdobiKodDatumu(d(1, 4)), 0)->cislo, 6);
    EXPECT_EQ(stroj.FindReport(0, 5)->kod, 0x106);
    EXPECT_EQ(stroj.FindReport(GetObdobiKodDatumu(d(1, 4)), 5), nullptr);

    CAoHlaseniZPS h;
    h.cislo = 5;
    // NumberFrom leaves a number already set; only zero is replaced, by the predecessor's plus
    // one, or by 1 without a predecessor.
    h.NumberFrom(&druhe);
    EXPECT_EQ(h.cislo, 5);
    h.cislo = 0;
    CAoHlaseniZPS predchozi;
    predchozi.cislo = 3;
    h.NumberFrom(&predchozi);
    EXPECT_EQ(h.cislo, 4);
    h.cislo = 0;
    h.NumberFrom(nullptr);
    EXPECT_EQ(h.cislo, 1);
}

// A one-byte number would wrap from 255 to 0; the month's lowest free number is taken.
TEST(CBoMzdyStrojHlaseniZPTest, NumberPast255TakesLowestFreeOfTheMonth)
{
    CBoMzdyStroj stroj;
    CAoHlaseniZPS h = hlaseniZPStroj(0x106, d(1, 3));
    h.cislo = 1;
    stroj.AddReport(h);
    h.cislo = 255;
    stroj.AddReport(h);
    // March already has 1 and 255, so 2 is free; April has none and starts at 1. Numbers can
    // therefore repeat across months.
    EXPECT_EQ(stroj.AddReport(hlaseniZPStroj(0x206, d(5, 3))).cislo, 2);
    EXPECT_EQ(stroj.AddReport(hlaseniZPStroj(0x206, d(5, 4))).cislo, 1);
}

TEST(CBoMzdyStrojHlaseniZPTest, CodesOfKinds)
{
    EXPECT_EQ(GetActionCode(6, 1), "0P");
    EXPECT_EQ(GetActionCode(6, 2), "9O");
    EXPECT_EQ(GetActionCode(10, 1), "3?");
    EXPECT_EQ(GetActionCode(9, 2), "7J");
    EXPECT_EQ(GetActionCode(1, 3), "");
    // Indexed by the kind, so its length must match the loop's bound of 10. Kinds 3 and 4 share a
    // category, so the mapping cannot be reversed.
    const quint8 kategorie[] = {0, 1, 2, 3, 3, 9, 4, 0, 5, 0, 0};
    for (quint8 k = 0; k <= 10; ++k)
        EXPECT_EQ(MapKategorieHlaseni(k), kategorie[k]) << int(k);
    EXPECT_EQ(GetReportCategory(5), 9);
    EXPECT_EQ(GetReportCategory(6), 4);
    EXPECT_EQ(GetReportCategory(7), 0);
}

TEST(CBoMzdyStrojHlaseniZPTest, IdentityTextOfTheInsured)
{
    CBoMzdyStroj stroj;
    stroj.m_pracovnik.rodne_cislo = QStringLiteral("8001011234");
    EXPECT_EQ(stroj.GetIdentityText(), "M01011980");
    // A woman's birth number has 50 added to the month: 55 is read as May, giving Z and 23 05
    // 1985.
    stroj.m_pracovnik.rodne_cislo = QStringLiteral("8555231234");
    EXPECT_EQ(stroj.GetIdentityText(), "Z23051985");
}
