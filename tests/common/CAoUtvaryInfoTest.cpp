/*
 * Checks a department record: values read from prefixed lines of its note, the settlement group,
 * and the name and code held as two lines of nazev_kod. GetNazev and GetKod split the current text
 * at each call, so assigning the field is enough to change both. The last test covers
 * CAoPlatTarifInfo, which remembers since when a tariff has been valid.
 */
#include "common/CAoUtvaryInfo.h"

#include "common/CAoObdobi.h"
#include "common/CAoPlatTarifInfo.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

TEST(CAoUtvaryInfoTest, NoteValuesByLinePrefix)
{
    const QString poznamka = u"Sklad\r\nFU5459:NM:Brno\r\nFU5459:NM:Olomouc"_qs;
    // Of two NM lines the first wins, and the carriage return before the line feed is not part of
    // the value.
    EXPECT_EQ(CAoUtvaryInfo::ParsePoznamkaNM(poznamka), u"Brno"_qs);
    EXPECT_TRUE(CAoUtvaryInfo::ParsePoznamkaNO(poznamka).isEmpty());
    const QString bezCr = u"Sklad\nFU5459:NM:Brno\nFU5459:NO:Olomouc"_qs;
    EXPECT_EQ(CAoUtvaryInfo::ParsePoznamkaNM(bezCr), u"Brno"_qs);
    EXPECT_EQ(CAoUtvaryInfo::ParsePoznamkaNO(bezCr), u"Olomouc"_qs);
    EXPECT_TRUE(CAoUtvaryInfo::ParsePoznamkaNM(u"FU5459:NM:"_qs).isEmpty());
    // The prefix has to stand at the very start of a line and in this exact case. A prefix with
    // nothing behind it looks the same to the caller as a missing line.
    EXPECT_TRUE(CAoUtvaryInfo::ParsePoznamkaNM(u"x FU5459:NM:Brno"_qs).isEmpty());
    EXPECT_TRUE(CAoUtvaryInfo::ParsePoznamkaNM(u"fu5459:nm:Brno"_qs).isEmpty());
}

TEST(CAoUtvaryInfoTest, SettlementGroupAndRefresh)
{
    CAoUtvaryInfo utvar(203, 1, 4, 0, 1, 2, 3, 4, InitDatum(2009, 1, 1), InitDatumNull(), 0, 0,
                        u"Sklad\n100;A"_qs, u"CZ010"_qs, u"Brno"_qs, {}, 1, 0);
    EXPECT_TRUE(utvar.IsVyuctgr(true));
    EXPECT_FALSE(utvar.IsVyuctgr(false));
    utvar.vyuctgr = 0;
    EXPECT_TRUE(utvar.IsVyuctgr(false));
    // 0 answers to false, but 2 answers to neither argument, so a false result for one argument
    // does not imply true for the other.
    utvar.vyuctgr = 2;
    EXPECT_FALSE(utvar.IsVyuctgr(true));
    EXPECT_FALSE(utvar.IsVyuctgr(false));

    // Set takes the values in the order of the constructor and overwrites with zeros and empty
    // texts too.
    utvar.Set(0, 0, 0, 5, 0, 0, 0, 0, InitDatumNull(), InitDatumNull(), 311, 211,
              u"Centrum\n200"_qs, {}, {}, u"Praha"_qs, 1, 0);
    EXPECT_EQ(utvar.druh_zar, 5);
    EXPECT_EQ(utvar.bezny_md, 311);
    EXPECT_EQ(utvar.nazev_kod, u"Centrum\n200"_qs);
    EXPECT_EQ(utvar.poznamka_no, u"Praha"_qs);
    EXPECT_EQ(utvar.zdroj_id, 0);
}

TEST(CAoUtvaryInfoTest, NameAndCodeAreTheLinesOfTheText)
{
    CAoUtvaryInfo utvar(0, 0, 0, 0, 0, 0, 0, 0, InitDatumNull(), InitDatumNull(), 0, 0,
                        u"Sklad\n100;A"_qs, {}, {}, {}, 1, 0);
    EXPECT_EQ(utvar.GetNazev(), u"Sklad"_qs);
    EXPECT_EQ(utvar.GetKod(), u"100;A"_qs);
    // Without a line break the whole text is the name; with a leading break the name is empty and
    // the rest is the code.
    utvar.nazev_kod = u"Jen nazev"_qs;
    EXPECT_EQ(utvar.GetNazev(), u"Jen nazev"_qs);
    EXPECT_TRUE(utvar.GetKod().isEmpty());
    utvar.nazev_kod = u"\n200"_qs;
    EXPECT_TRUE(utvar.GetNazev().isEmpty());
    EXPECT_EQ(utvar.GetKod(), u"200"_qs);
}

TEST(CAoUtvaryInfoTest, TariffStartMovesOnlyWhenTheTariffChanges)
{
    CAoPlatTarifInfo tarif;
    // Setting 0 on a new object is no change of tariff, so the start stays null.
    tarif.SetTarif(CAoObdobi(3, 2009), 0);
    EXPECT_EQ(tarif.zacatek.GetStatus(), COleDateTime::null);

    tarif.SetTarif(CAoObdobi(3, 2009), 15000);
    EXPECT_EQ(GetDatumInt(tarif.zacatek), 20090301);
    // The same amount in April keeps 1 March as the start. Each call is compared with the amount
    // set last, so months have to be passed in ascending order for zacatek to be the true
    // beginning.
    tarif.SetTarif(CAoObdobi(4, 2009), 15000);
    EXPECT_EQ(GetDatumInt(tarif.zacatek), 20090301);
    tarif.SetTarif(CAoObdobi(5, 2009), 16000);
    EXPECT_EQ(GetDatumInt(tarif.zacatek), 20090501);
    EXPECT_EQ(tarif.tarif, 16000);

    tarif.Init();
    EXPECT_EQ(tarif.tarif, 0);
    EXPECT_EQ(tarif.zacatek.GetStatus(), COleDateTime::null);
}
