/*
 * Exercises the CAoPracovnik setters that store several related fields in one call, and the free
 * function that builds a full name with titles. Both tests start from a default record, fill it
 * and compare the public fields or the finished text.
 */
#include "common/CAoPracovnik.h"

#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

namespace {

TEST(CAoPracovnikSTest, GroupedSettersStoreTheirFieldsOnly)
{
    CAoPracovnik p;
    p.SetZapocet(InitDatum(2005, 6, 1), 12, 200);
    p.SetLogickyZrusen(0xFF); // a byte of the table, widened
    p.SetLogickyNeuplny(-1);
    // The period is packed as year and month: 903 = 9 x 100 + 3, read back as month 3 of 2009.
    p.SetPocitaneObdobi(903);
    EXPECT_TRUE(IsDatumEqual(p.zapocet_datum, InitDatum(2005, 6, 1)));
    EXPECT_EQ(p.zapocet_roku, 12);
    EXPECT_EQ(p.zapocet_dnu, 200);
    EXPECT_EQ(p.logicky_zrusen, 255);
    EXPECT_EQ(p.logicky_neuplny, -1);
    EXPECT_EQ(p.pocitane_obdobi.GetMesic(), 3);
    EXPECT_EQ(p.pocitane_obdobi.GetRok(), 2009);
    // The initial credited service is a group of its own.
    EXPECT_EQ(p.zap_puv_datum.GetStatus(), COleDateTime::null);
    EXPECT_EQ(p.zap_puv_roku, 0);

    // The values differ from the first group's, so a setter writing to the wrong group would show;
    // the negative day count is stored unchanged.
    p.SetZapocetPuvodni(InitDatum(1999, 1, 4), 3, -5);
    EXPECT_TRUE(IsDatumEqual(p.zap_puv_datum, InitDatum(1999, 1, 4)));
    EXPECT_EQ(p.zap_puv_roku, 3);
    EXPECT_EQ(p.zap_puv_dnu, -5);
    EXPECT_EQ(p.zapocet_roku, 12);
}

TEST(CAoPracovnikSTest, FullNameTrimsAndAppendsTheTitles)
{
    struct Case
    {
        const char* prijmeni;
        const char* jmeno;
        const char* pred;
        const char* za;
        const char* text;
    };
    // Two titles are joined with a comma, one alone follows the name without it, and a title made
    // of blanks counts as missing. With nothing filled in, the blank between the two names still
    // remains.
    const Case cases[] = {
        {"Novák", "Jan", "", "", "Novák Jan"},
        {" Novák ", " Jan ", " Ing. ", " CSc. ", "Novák Jan Ing., CSc."},
        {"Nováková", "Eva", "", "Ph.D.", "Nováková Eva Ph.D."},
        {"Dvořák", "Petr", "MUDr.", "  ", "Dvořák Petr MUDr."},
        {"", "", "", "", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CAoPracovnik p;
        p.prijmeni = QString::fromUtf8(c.prijmeni);
        p.jmeno = QString::fromUtf8(c.jmeno);
        p.titul_pred = QString::fromUtf8(c.pred);
        p.titul_za = QString::fromUtf8(c.za);
        EXPECT_EQ(FormatJmenoPracovnika(p), QString::fromUtf8(c.text));
    }
}

} // namespace
