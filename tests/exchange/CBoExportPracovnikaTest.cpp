// The employee records' field forms and the values an item exports by the calculation method of
// its component, each worked out by hand from the record layouts.

#include "exchange/CBoExportPracovnika.h"

#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "platform/COleDateTime.h"

#include <gtest/gtest.h>

TEST(CBoExportPracovnikaTest, DatesAndMonthStatesHaveTheirFixedForms)
{
    // Day and month two characters wide, a blank before a single digit; the year's four digits
    // as they are, zeros inside it included.
    const struct
    {
        quint16 rok;
        quint16 mesic;
        quint16 den;
        const char16_t* text;
    } datumy[] = {{2009, 3, 5, u" 5. 3.2009"},   {2010, 12, 31, u"31.12.2010"},
                  {2009, 10, 10, u"10.10.2009"}, {1900, 1, 1, u" 1. 1.1900"},
                  {2000, 9, 20, u"20. 9.2000"},  {9999, 12, 31, u"31.12.9999"}};
    for (const auto& d : datumy)
        EXPECT_EQ(CBoExportPracovnika::FormatDatum(InitDatum(d.rok, d.mesic, d.den)),
                  QString::fromUtf16(d.text))
            << d.rok << '-' << d.mesic << '-' << d.den;
    // No date is an empty field, never "#".
    EXPECT_EQ(CBoExportPracovnika::FormatDatum(InitDatumNull()), QString());
    // State 1 in January (bits 0-1) and 3 in April (bits 6-7): 1 + 3 * 64 = 193.
    EXPECT_EQ(CBoExportPracovnika::FormatMesice(193), QStringLiteral("100300000000"));
    EXPECT_EQ(CBoExportPracovnika::FormatMesice(0), QStringLiteral("000000000000"));
}

TEST(CBoExportPracovnikaTest, AWageItemExportsTheValuesOfItsMethod)
{
    CBoMzdaS p;
    p.sazba = 2000000;
    p.pocjed = (0x1203 << 16) | 160; // high half the tariff code, low half the minutes
    p.pocdal = 7;
    p.cislo_obj = 3;
    p.informace = 0x02;
    struct Radek
    {
        quint8 vypocet;
        bool exportovana;
        CBoExportMzdaHodnoty h;
    };
    const qint32 cele = p.pocjed;
    const Radek radky[] = {
        // 1 KCS_MES: the amount only.
        {1, true, {0, 0, 0, 2000000, 0, 0, 0, 0}},
        // 5 KCS_ODHOD: the whole units as minutes and the rate.
        {5, true, {cele, 0, 0, 2000000, 0, 0, 0, 0}},
        // 9 KCS_ODUKOL: low half minutes, high half (0x1203 = 4611) norm minutes.
        {9, true, {160, 4611, 0, 2000000, 0, 0, 0, 0}},
        // 32 TARIF_MES: table 3 of type 1 is class 0x0103 = 259, grade 2, automatic flag 0x02.
        {32, true, {160, 0, 0, 2000000, 0, 259, 2, 1}},
        // 125 TARIF_MESINT: the object number as units.
        {125, true, {160, 0, 3, 2000000, 0, 259, 2, 1}},
        // 40 VALUTA_MES: the second count as the amount.
        {40, true, {0, 0, 0, 7, 0, 0, 0, 0}},
        // 20 PROC_PLATU: units as the amount, the rate as the percentage.
        {20, true, {0, 0, 0, cele, 2000000, 0, 0, 0}},
        // 60 PRUMER_VYDEL and 0 (unknown code) are not exported.
        {60, false, {}},
        {0, false, {}},
    };
    for (const Radek& r : radky) {
        CBoExportMzdaHodnoty h;
        EXPECT_EQ(CBoExportPracovnika::GetMzdaExportHodnoty(r.vypocet, p, h), r.exportovana)
            << int(r.vypocet);
        const auto pole = [](const CBoExportMzdaHodnoty& x) {
            return std::tuple(x.minuty, x.minutyNorm, x.jednotky, x.sazbaKc, x.sazbaProc,
                              x.tarifTrida, x.tarifStupen, x.tarifAuto);
        };
        EXPECT_EQ(pole(h), pole(r.h)) << int(r.vypocet);
    }
}

TEST(CBoExportPracovnikaTest, AbsencesAndDeductionsExportByTheirMethods)
{
    CBoNeprS n;
    n.sazba = 6000;
    n.zapvyd = 123400;
    n.doklad_cislo = -1;
    n.informace = 0x04;
    CBoExportNepritHodnoty h;
    // 61 INT_DAV_MINZ: rate, assessable earnings, no certificate (0), not paid (0x04 set).
    ASSERT_TRUE(CBoExportPracovnika::GetNepritExportHodnoty(61, n, h));
    EXPECT_EQ(std::tuple(h.sazbaKc, h.sazbaProc, h.zapVyd, h.doklad, h.platit),
              std::tuple(0, 6000, 123400, 0, 0));
    // 64 (holiday) is exported without the benefit's values; 70 is not an absence.
    ASSERT_TRUE(CBoExportPracovnika::GetNepritExportHodnoty(64, n, h));
    EXPECT_EQ(std::tuple(h.sazbaProc, h.zapVyd, h.platit), std::tuple(0, 0, 0));
    EXPECT_FALSE(CBoExportPracovnika::GetNepritExportHodnoty(70, n, h));

    // Deductions keep most amounts in whole crowns; the records carry them in hundredths, as
    // the deduction import reads them.
    CBoSrazkaS s;
    s.hodnota = 500;
    s.sazba = 1200;
    s.pocjed = (5 << 24) | (3 << 16) | 2010; // 5 March 2010 packed
    s.pocdal = 9;
    CBoExportSrazkaHodnoty d;
    // 80 ZALOHY_DATPLUS: the value (500 Kč = 50000) monthly and the packed date.
    ASSERT_TRUE(CBoExportPracovnika::GetSrazkaExportHodnoty(80, s, d));
    EXPECT_EQ(std::tuple(d.mesicne, d.den, d.mesic, d.rok), std::tuple(50000, 5, 3, 2010));
    // 81 ZALOHY_DATMINUS keeps the advance returned negative; its record carries it positive.
    s.hodnota = -500;
    ASSERT_TRUE(CBoExportPracovnika::GetSrazkaExportHodnoty(81, s, d));
    EXPECT_EQ(d.mesicne, 50000);
    // 135 SRAZKY_SRAZKAOSR: the rate monthly, the units as the last instalment.
    ASSERT_TRUE(CBoExportPracovnika::GetSrazkaExportHodnoty(135, s, d));
    EXPECT_EQ(std::tuple(d.mesicne, d.posledni, d.jednotky),
              std::tuple(120000, qint64(s.pocjed) * 100, 0));
    // 91 SRAZKY_KC (any other method): the rate monthly and the units.
    ASSERT_TRUE(CBoExportPracovnika::GetSrazkaExportHodnoty(91, s, d));
    EXPECT_EQ(std::tuple(d.mesicne, d.jednotky, d.celkem),
              std::tuple(120000, qint64(s.pocjed) * 100, 0));
    // 98 SRAZKY_KCSJED keeps its price and units, already in hundredths.
    ASSERT_TRUE(CBoExportPracovnika::GetSrazkaExportHodnoty(98, s, d));
    EXPECT_EQ(std::tuple(d.mesicne, d.jednotky), std::tuple(1200, s.pocjed));
    // 159 SRAZKY_VALUTA: 150.00 of currency 7 as the total, its 3 970 Kč monthly.
    s.pocdal = 15000;
    s.sazba = 3970;
    s.cislo_obj = 7;
    ASSERT_TRUE(CBoExportPracovnika::GetSrazkaExportHodnoty(159, s, d));
    EXPECT_EQ(std::tuple(d.celkem, d.mesicne, d.mena), std::tuple(15000, 397000, 7));
    EXPECT_FALSE(CBoExportPracovnika::GetSrazkaExportHodnoty(90, s, d));
}
