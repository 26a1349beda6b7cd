// The controllers of one filter of a collecting and of a payment medium: what they store
// into the medium's list of filters, headless.

#include "forms/CBoKFiltrmediaWiz.h"

#include "forms/CBoKFiltrPmediaWiz.h"

#include <gtest/gtest.h>

namespace {

TEST(FiltrmediaWizTest, ANewCollectingFilterStoresPatternOrCodesByItsWay)
{
    CBoKFiltrmediaWiz::Seznam seznam;
    CBoKFiltrmediaWiz wiz(nullptr, 0, {});
    wiz.InitNew(&seznam, 7);
    // Defaults: to an account, every group taken.
    EXPECT_EQ(wiz.m_zpusob, CAoFiltrMedia::kNaUcet);
    for (qint32 skupina : wiz.m_skupiny)
        EXPECT_EQ(skupina, 1);
    EXPECT_EQ(wiz.Validate(0), CBoKFiltrmediaWiz::kChybaPopis);
    wiz.m_popis = "KB";
    EXPECT_EQ(wiz.Validate(0), CBoKFiltrmediaWiz::kChybaPobocka);
    wiz.m_cisloPobocky = "0100";
    // A filter with nothing but its description and branch is accepted without a question.
    EXPECT_EQ(wiz.Validate(0), 0);
    wiz.m_znaky[0] = "1";
    wiz.m_znaky[1] = "2";
    wiz.m_konsymb = "0558";
    wiz.m_ucetniKod = "UK";
    ASSERT_EQ(wiz.Save(0), 0);

    // A second filter paid in cash: no pattern, the accounting and component codes in the
    // symbols' columns; the box "Zálohy" cleared sets 0x40 beside way 0.
    CBoKFiltrmediaWiz hotove(nullptr, 0, {});
    hotove.InitNew(&seznam, 7);
    hotove.m_zpusob = CAoFiltrMedia::kHotove;
    hotove.m_popis = "Hotove";
    hotove.m_cisloPobocky = "1";
    hotove.m_znaky[0] = "9";
    hotove.m_ucetniKod = "311";
    hotove.m_slozkaKod = "700";
    hotove.m_specsymb = "55";
    hotove.m_skupiny[1] = 0;
    ASSERT_EQ(hotove.Save(0), 0);
    EXPECT_EQ(hotove.m_cislo, 2);

    ASSERT_EQ(seznam.GetCount(), 2u);
    const CAoFiltrMedia& ucet = *seznam.begin();
    EXPECT_EQ(ucet.cislo, 1);
    EXPECT_EQ(ucet.smedium_id, 7);
    // "12" and fourteen blanks.
    EXPECT_EQ(ucet.cislo_uctu, QStringLiteral("12") + QString(14, u' '));
    EXPECT_EQ(ucet.konsymb, "0558");
    EXPECT_EQ(ucet.zpusob, 3);
    const CAoFiltrMedia& cash = *std::next(seznam.begin());
    EXPECT_EQ(cash.cislo_uctu, "");
    EXPECT_EQ(cash.konsymb, "311");
    EXPECT_EQ(cash.varsymb, "700");
    EXPECT_EQ(cash.specsymb, "55");
    EXPECT_EQ(cash.zpusob, 0x40);
}

TEST(FiltrmediaWizTest, AnEditedFilterKeepsItsIdAndKeyAndItsClearedBoxes)
{
    CBoKFiltrmediaWiz::Seznam seznam;
    // Way 2 with "Zálohy" and "Výplaty" cleared: 2 | 0x40 | 0x2000.
    seznam.Insert(
        CAoFiltrMedia(41, 7, 0x2042, {}, "700", "311", "9", "Posta", "1", 3, 0, 0, 0, 0, 0, 0));
    CBoKFiltrmediaWiz wiz(nullptr, 0, {});
    wiz.LoadFiltr(seznam.begin());
    EXPECT_EQ(wiz.m_zpusob, 2);
    EXPECT_EQ(wiz.m_skupiny[1], 0);
    EXPECT_EQ(wiz.m_skupiny[9], 0);
    EXPECT_EQ(wiz.m_skupiny[0], 1);
    EXPECT_EQ(wiz.m_ucetniKod, "311");
    EXPECT_EQ(wiz.m_slozkaKod, "700");
    EXPECT_EQ(wiz.m_utvar, 3);
    wiz.m_skupiny[9] = 1;
    wiz.m_popis = "Posta 2";
    ASSERT_EQ(wiz.Save(0), 0);
    ASSERT_EQ(seznam.GetCount(), 1u);
    EXPECT_EQ(seznam.begin()->filtr_id, 41);
    EXPECT_EQ(seznam.begin()->cislo, 1);
    EXPECT_EQ(seznam.begin()->zpusob, 0x42);
    EXPECT_EQ(seznam.begin()->popis, "Posta 2");
    EXPECT_EQ(seznam.begin()->filtr_utvar, 3);
}

TEST(FiltrmediaWizTest, AReadOnlyControllerAcceptsAndStoresNothing)
{
    CBoKFiltrmediaWiz::Seznam seznam;
    CBoKFiltrmediaWiz wiz(nullptr, 0, {});
    wiz.InitNew(&seznam, 7);
    wiz.SetReadOnly(true);
    EXPECT_EQ(wiz.Validate(0), 0);
    EXPECT_EQ(wiz.Save(0), 0);
    EXPECT_TRUE(seznam.IsEmpty());
}

TEST(FiltrPmediaWizTest, APaymentFilterAsksWithoutCriteriaAndStoresPriorityAndBoxes)
{
    CBoKFiltrPmediaWiz::Seznam seznam;
    CBoKFiltrPmediaWiz wiz(nullptr, 0, {});
    wiz.InitNew(&seznam, 5);
    // The default priority 0 stands for "Priorita [15]".
    EXPECT_EQ(wiz.m_priorita, 0);
    EXPECT_EQ(wiz.Validate(0), CBoKFiltrPmediaWiz::kChybaPopis);
    wiz.m_popis = "Vyplaty";
    EXPECT_EQ(wiz.Validate(0), CBoKFiltrPmediaWiz::kDotazBezFiltru);
    wiz.m_specsymb = "1";
    EXPECT_EQ(wiz.Validate(0), 0);
    wiz.m_specsymb.clear();
    wiz.m_znaky[15] = "7";
    EXPECT_EQ(wiz.Validate(0), 0);
    // Priority "<nezadáno>" (100) with "Zálohy" cleared: 100 | 0x10000.
    wiz.m_priorita = 100;
    wiz.m_skupiny[1] = 0;
    wiz.GetBanka().ustav = "0800";
    ASSERT_EQ(wiz.Save(0), 0);
    ASSERT_EQ(seznam.GetCount(), 1u);
    const CAoFiltrPMedia& f = *seznam.begin();
    EXPECT_EQ(f.zpusob, 0x10064);
    EXPECT_EQ(f.pmedium_id, 5);
    EXPECT_EQ(f.cislo_pobocky, "0800");
    EXPECT_EQ(f.cislo_uctu, QString(15, u' ') + QStringLiteral("7"));
    EXPECT_EQ(f.FormatPriorita(), "<nezadáno>");
}

TEST(FiltrSezTest, InsertNumbersNewFiltersAndKeepsAPresentKeyOnce)
{
    CBoFiltrSez<CAoFiltrPMedia> seznam;
    CAoFiltrPMedia f;
    f.popis = "a";
    EXPECT_EQ(seznam.Insert(f)->cislo, 1);
    f.popis = "b";
    EXPECT_EQ(seznam.Insert(f)->cislo, 2);
    f.cislo = 1;
    f.popis = "c";
    // Key 1 is present: the present filter is returned and nothing is added.
    EXPECT_EQ(seznam.Insert(f)->popis, "a");
    EXPECT_EQ(seznam.GetCount(), 2u);
    seznam.Erase(seznam.Find(1));
    f.cislo = 0;
    f.popis = "d";
    EXPECT_EQ(seznam.Insert(f)->cislo, 3);
}

} // namespace
