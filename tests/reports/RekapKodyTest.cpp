// The row codes of the recapitulation and the payroll sheet, and the printed texts of the
// payroll sheet's values.

#include "reports/RekapKody.h"

#include "common/CAoObdobi.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"

#include <gtest/gtest.h>

TEST(RekapKodyTest, RangesOfComponentsAndTheirSubtotalCodes)
{
    qint32 kod = 0;
    // 1200 to 1399: 7000 + 100*1 + 10*2 + 3.
    EXPECT_EQ(KodRozsahuSlozek(1200, 1399, kod), 3);
    EXPECT_EQ(kod, 7123);
    qint32 od = 0;
    qint32 po = 0;
    RozsahSlozek(7123, od, po);
    EXPECT_EQ(od, 1200);
    EXPECT_EQ(po, 1399);
    // 2000 to 2799 is the subtotal 7207.
    EXPECT_EQ(KodRozsahuSlozek(2000, 2799, kod), 7);
    EXPECT_EQ(kod, 7207);
    RozsahSlozek(7207, od, po);
    EXPECT_EQ(od, 2000);
    EXPECT_EQ(po, 2799);
    // Outside the subtotals a code covers itself.
    RozsahSlozek(1350, od, po);
    EXPECT_EQ(od, 1350);
    EXPECT_EQ(po, 1350);
}

TEST(RekapKodyTest, GroupAndClassRowsOfAComponent)
{
    struct Pripad
    {
        qint32 slozka;
        qint32 skupina; // hundreds group in the month
        qint32 trida;   // class total in the month
    };
    const Pripad pripady[] = {
        {1000, 8100, 8108}, // 8000 + 100 + 0; 8109 is the wage total 8108
        {1350, 8123, 8108}, // 8133 is shown with 8122 as 8123
        {1500, 8156, 8108}, // 8155 with 8166 as 8156
        {1950, 8199, 8108},
        {2100, 8201, 8290}, // 8211 with 8200 as 8201; 2xxx below 2800: 8208, shown as 8290
        {2750, 8291, 8290}, // 8277 with 8222 as 8291
        {2850, 8288, 8293}, // 8000 + 200 + 88; 2800 and above: 8299, shown as 8293
        {3010, 8300, 8309},
        {4010, 8400, 8409},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(KodSkupinySlozky(p.slozka, false), p.skupina) << p.slozka;
        EXPECT_EQ(KodSkupinySlozky(p.slozka, true), p.skupina + 1000) << p.slozka;
        EXPECT_EQ(KodTridySlozky(p.slozka, false), p.trida) << p.slozka;
        EXPECT_EQ(KodTridySlozky(p.slozka, true), p.trida + 1000) << p.slozka;
    }
    EXPECT_EQ(SlucSkupinyKod(8144), 8144);
}

TEST(RekapKodyTest, EveryRowFamilyReducesToTheCodeOfItsCaption)
{
    const std::pair<qint32, qint32> pripady[] = {
        {30120, 30120}, {31120, 30120}, {32120, 30120}, {33120, 30120},
        {11021, 35001},                                 // (11021 - 11000) mod 20 = 1
        {11531, 35101},                                 // (11531 - 11500) mod 30 = 1
        {12000, 30160}, {15499, 30160}, {15521, 36031}, // (15521 - 15500) mod 20 = 1
        {17051, 35201},                                 // (17051 - 17000) mod 50 = 1
        {19008, 35301},                                 // 8 mod 7 = 1
        {20007, 35401},                                 // 7 mod 6 = 1
        {21005, 35501},                                 // 5 mod 4 = 1
        {36000, 36000}, {36127, 36127}, {36140, 0},     {1000, 1000},
        {6299, 6299},   {35200, 2200},  {50100, 100},   {8123, 7123},
        {9123, 7123},   {10803, 7803},  {7108, 7108},   {500, 0},
        {6300, 0},      {34000, 0},
    };
    for (const auto& [kod, vysledek] : pripady)
        EXPECT_EQ(NormalizeRekapKod(kod), vysledek) << kod;
}

TEST(RekapKodyTest, PayrollSheetValuesPrintByTheirRow)
{
    // Pay form and working-time regime texts by the value.
    EXPECT_EQ(FormatMzdListHodnota(2009, 30052, 1, 0), u"Časové/Úkolové");
    EXPECT_EQ(FormatMzdListHodnota(2009, 30052, 50, 0), u"Bez úvazku");
    EXPECT_EQ(FormatMzdListHodnota(2009, 30053, 0, 0), u"Týd.plný");
    EXPECT_EQ(FormatMzdListHodnota(2009, 30053, 7, 0), u"Bez rež./úv.");
    // 5000 hundredths of a percent with a decimal point; an amount in crowns and hundredths
    // with a comma; a whole part 12 and 3456 ten-thousandths with four decimals and a decimal
    // point (not the locale's comma of format 68); a negative whole part is none.
    EXPECT_EQ(FormatMzdListHodnota(2009, 30058, 5000, 0), u"50.00");
    EXPECT_EQ(FormatMzdListHodnota(2009, 30112, -12345, 0), u"-123,45");
    EXPECT_EQ(FormatMzdListHodnota(2009, 30120, 12, 3456), u"12.3456");
    EXPECT_EQ(FormatMzdListHodnota(2009, 30120, -5, 3456), u"-1.0000");
    // The ten-thousandths are 16 bits without sign: -1 is 65535, 12 * 10000 + 65535 = 185535.
    EXPECT_EQ(FormatMzdListHodnota(2009, 30120, 12, -1), u"18.5535");
    // Hours and minutes from 450 minutes.
    EXPECT_EQ(FormatMzdListHodnota(2009, 30054, 450, 0), u"  7:30");
    // Before 2009 the rates print with both decimals, from 2009 the decimals only when not 0.
    EXPECT_EQ(FormatMzdListHodnota(2008, 30012, 123400, 0), u"1 234,00");
    EXPECT_EQ(FormatMzdListHodnota(2009, 30012, 123400, 0), u"1 234");
    EXPECT_EQ(FormatMzdListHodnota(2009, 30012, 123456, 0), u"1 234,56");
    // Other rows are whole crowns.
    EXPECT_EQ(FormatMzdListHodnota(2009, 1000, 1234, 0), u"1 234");

    // The rows that print their value elsewhere leave the line empty.
    for (const qint32 kod : {30037, 30051, 30052, 30056, 30058, 30119, 30120, 30124})
        EXPECT_TRUE(FormatMzdListHodnotaRadku(2009, kod, 5).isEmpty()) << kod;
    EXPECT_EQ(FormatMzdListHodnotaRadku(2009, 30057, 450), u"  7:30");
}

TEST(RekapKodyTest, CaptionsAndTheYearsPercentages)
{
    QString text;
    LoadRekapText(text, 5436);
    EXPECT_EQ(text, u"Sběrná média");
    LoadRekapText(text, 99999);
    EXPECT_EQ(text, u"Bez txt 99999");

    CBoStavDefault defaulty;
    defaulty.SetProcenta(false, 2009, 1, 2, 3, 4, 5);
    EXPECT_EQ(GetProcKooperRoku(defaulty, CAoObdobi(6, 2009)), 3);
    EXPECT_EQ(GetProcPlFkspRoku(defaulty, CAoObdobi(6, 2009)), 4);
    EXPECT_EQ(GetProcKooperRoku(defaulty, CAoObdobi(6, 2010)), 0);
    EXPECT_EQ(GetProcPlFkspRoku(defaulty, CAoObdobi(1, 2008)), 0);
}

TEST(RekapKodyTest, RowCaptionsByFamily)
{
    CAoStavKonfigHodnoty konfig;
    CBoSlozkyStav slozky;
    slozky.SetKonfig(&konfig);
    slozky.SetText(1000, QStringLiteral("ZM"), QStringLiteral("Základní mzda"),
                   QStringLiteral("Zákl.mzda"), u'Z');
    slozky.SetText(2400, QStringLiteral("NEM"), QStringLiteral("Nemoc"), QStringLiteral("Nem."),
                   u'N');
    const auto text = [&](qint32 kod, quint16 rok = 2009, bool kratce = true) {
        return FormatRekapKodText(slozky, kod, rok, kratce);
    };
    EXPECT_EQ(text(1000), u"Zákl.mzda");
    EXPECT_EQ(text(1000, 2009, false), u"Základní mzda");
    EXPECT_EQ(text(500), u"Zálohové daně");
    EXPECT_EQ(text(506), u"Odvod na FKSP");
    // Month, previous month and both: the base caption with its suffix.
    EXPECT_EQ(text(8123), u"Mzda časová celkem v měs.");
    EXPECT_EQ(text(9123), u"Mzda časová celkem z min. měs.");
    EXPECT_EQ(text(10123), u"Mzda časová celkem");
    EXPECT_EQ(text(31036), u"Zdravotní stát v měs.");
    EXPECT_EQ(text(33036), u"Zdravotní stát");
    // The social-insurance block had the health-insurance texts up to 2008.
    EXPECT_EQ(text(11500), u"Název pojišťovny");
    EXPECT_EQ(text(11500, 2008), u"Název pojišťovny");
    EXPECT_EQ(text(11520), u"Vrácená sleva");
    EXPECT_EQ(text(11520, 2008), u"Bez txt 35020");
    EXPECT_EQ(text(11023), u"Vyměřovací základ;minulost"); // offset 3 of the second block
    EXPECT_EQ(text(15501, 2008), u"SP prac. nemoc 1,1%");
    EXPECT_EQ(text(15501), u"NP prac. nemoc 0,0%");
    EXPECT_EQ(text(17051), u"Daň zálohová"); // offset 1 of the second block of 50
    EXPECT_EQ(text(19013), u"Odvod (Kč)");   // 13 mod 7 = 6
    EXPECT_EQ(text(14000), u"Částka ve valutách");
    EXPECT_EQ(text(36150), u"Cel.za všechny fin.úřady");
    // Absence hours by the absence component; a component of the previous month.
    EXPECT_EQ(text(35400), u"Nem.");
    EXPECT_EQ(text(51000), u"  Zákl.mzda z min. měs.");
    EXPECT_EQ(text(50500), u"Bez txt 500");
    // Codes without a text.
    EXPECT_EQ(text(33999), u"Bez txt 33999");
    EXPECT_EQ(text(7310), u"Bez txt 7310");
    EXPECT_EQ(text(8310), u"Bez txt 7310 v měs.");

    // With the codes shown the components' captions start with their mnemonic code.
    konfig.slozka_mkod = 1;
    EXPECT_EQ(text(1000), u"ZM Zákl.mzda");
    EXPECT_EQ(text(1000, 2009, false), u"ZM Základní mzda");

    EXPECT_EQ(FormatExportKodText(slozky, 8123, 2009), u"Mzda časová celkem v měs.");
    EXPECT_EQ(FormatExportKodText(slozky, 15000, 2009), u"Sběrná média");
    EXPECT_EQ(FormatExportKodText(slozky, 20000, 2009), u"");
    EXPECT_EQ(FormatExportKodText(slozky, 20001, 2009), u"Sběrná média - poplatky");
}
