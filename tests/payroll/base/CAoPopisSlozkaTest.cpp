/*
 * Checks a payroll look-up record: its defaults, its copying and comparing, the flag words that
 * its setters change in place, and the display name built from a separate text record. The flag
 * checks form a chain in which a call starts from the value the previous one left, so their order
 * matters.
 */
#include "payroll/base/CAoPopisSlozka.h"

#include "payroll/base/CAoPopisSlozkaText.h"

#include <gtest/gtest.h>

TEST(CAoPopisSlozkaTest, LookUpRecordAndConstruction)
{
    const CAoPopisSlozka prazdny;
    EXPECT_EQ(prazdny.vypocet, 0);
    EXPECT_EQ(prazdny.danzapocet, 0x40);
    EXPECT_EQ(prazdny.informace, 0);
    EXPECT_TRUE(prazdny.rozp_akce.isEmpty());

    // The numbers all differ, so two swapped constructor arguments cannot pass unnoticed in the
    // fields checked below.
    const CAoPopisSlozka popis(1, 0x49, 1500, 0x81, 0x40, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                               "KAP", "ORJ", "ODPA", "PPO", "POL", "UCL", "ZP", "ORG");
    EXPECT_EQ(popis.vypocet, 1);
    EXPECT_EQ(popis.sazbaproc, 1500);
    EXPECT_EQ(popis.infkategor, 2u);
    EXPECT_EQ(popis.infstat104, 4u);
    EXPECT_EQ(popis.dal_ucet_kod, 6);
    EXPECT_EQ(popis.default_org, 13);
    EXPECT_EQ(popis.rozp_kompetent, "ORJ");
    EXPECT_EQ(popis.rozp_akce, "ORG");
    CAoPopisSlozka kopie = popis;
    EXPECT_EQ(kopie, popis);
    kopie.SetAll(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "", "", "", "", "", "");
    EXPECT_EQ(kopie, CAoPopisSlozka(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "",
                                    "", "", "", "", ""));
}

TEST(CAoPopisSlozkaTest, InformationAndStatisticsBits)
{
    CAoPopisSlozka popis;
    popis.informace = 0x0032;
    // Only part of the low byte is replaced: 141 is 0x8D, bits 0x30 of the old 0x32 stay and bit
    // 0x02 goes, which gives 0xBD.
    popis.SetInformaceLow(141);
    EXPECT_EQ(popis.informace, 0x00BD);
    popis.SetInformace01(false);
    popis.SetInformace20(false);
    EXPECT_EQ(popis.informace, 0x009C);
    popis.SetInformace20(true);
    EXPECT_EQ(popis.informace, 0x00BC);

    popis.infstatist = 0x0F;
    EXPECT_EQ(popis.ToggleInfStatist(0x11), 0x1Eu);
    EXPECT_EQ(popis.ToggleInfStatist(0x11), 0x0Fu);
    EXPECT_EQ(popis.ClearInfStatist(0x03), 0x0Cu);
    EXPECT_EQ(popis.SetInfStatist(0x100), 0x10Cu);
    EXPECT_EQ(popis.SetInfStat104(0x5), 0x5u);
    EXPECT_EQ(popis.ToggleInfStat104(0x5), 0u);
    EXPECT_EQ(popis.ClearInfStat104(0x1), 0u);
}

TEST(CAoPopisSlozkaTest, TextsAndDisplayName)
{
    CAoPopisSlozkaText text("MZ1", "Mzda", "Mz", u'M');
    EXPECT_EQ(GetNazevZobraz(text, true), "MZ1 Mzda");
    EXPECT_EQ(GetNazevZobraz(text, false), "Mzda");
    // With an empty code the separating space is dropped too, even though the flag asks for the
    // code.
    text.SetAll("", "Mzda", "Mz", QChar());
    EXPECT_EQ(GetNazevZobraz(text, true), "Mzda");
    EXPECT_EQ(CAoPopisSlozkaText(), CAoPopisSlozkaText("", "", "", QChar()));
}
