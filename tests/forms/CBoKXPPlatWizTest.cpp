#include "forms/CBoKXPPlatWiz.h"

#include "PomerFixture.h"
#include "forms/CAoKontrolaPrvek.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

class XPPlatWizTest : public PomerTest
{
};

// A relation without pay data shows no salary table and item 0 of each code list.
TEST_F(XPPlatWizTest, ANewRelationHasNoTableAndTheFirstItems)
{
    novyPomer();
    CBoKXPPlatWiz w(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_EQ(w.m_tabulka, 7);
    EXPECT_EQ(w.m_zakon, 2816);       // kind 11 x 256
    EXPECT_EQ(w.m_zvyseni, 3072);     // kind 12 x 256
    EXPECT_EQ(w.m_kvalifikace, 2048); // kind 8 x 256
    EXPECT_EQ(w.m_cinnost, 4352);     // kind 17 x 256
    EXPECT_EQ(w.m_doba, 1280);        // kind 5 x 256
    EXPECT_EQ(w.m_zakonnePoj, 1);

    // The table list offers "no table" under its text, the class list nothing without a table.
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKXPPlatWiz::kIdTabulka);
    okno.AddPrvek(CBoKXPPlatWiz::kIdTrida);
    ASSERT_EQ(w.SetupControl(&okno, CBoKXPPlatWiz::kIdTabulka, 55), 1);
    ASSERT_EQ(w.SetupControl(&okno, CBoKXPPlatWiz::kIdTrida, 54), 1);
    const CAoKontrolaPrvek* tabulky = okno.FindPrvek(CBoKXPPlatWiz::kIdTabulka);
    ASSERT_TRUE(tabulky->m_data.contains(7));
    EXPECT_EQ(tabulky->m_polozky.at(tabulky->m_data.indexOf(7)),
              QStringLiteral("<Tabulka nezadána> "));
    EXPECT_TRUE(okno.FindPrvek(CBoKXPPlatWiz::kIdTrida)->m_polozky.isEmpty());
}

// The pay data typed reach the stored relation and load back; the job texts and switches keep
// their own bits of the relation's attribute and participation words.
TEST_F(XPPlatWizTest, PayDataAreStoredWithTheRelationAndLoadBack)
{
    novyPomer();
    CBoKXPPlatWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    w.m_funkce = QStringLiteral("Účetní");
    w.m_kzam = QStringLiteral("41211");
    w.m_czIcse = QStringLiteral("121");
    w.m_kvalifikace = 8 * 256 + 3;
    w.m_doba = 5 * 256 + 1;
    // 5 years and 100 days: 5 x 512 + 100.
    w.m_praxeZadana = 5 * 512 + 100;
    w.m_zakonnePoj = 0;
    w.m_bezPenzijni = 1;
    w.m_nahradaAuto = 1;
    ASSERT_EQ(w.Validate(1), 0);
    ASSERT_EQ(w.Save(1), 0);
    const qint32 id = ulozitAOtevrit();

    // Statutory insurance off is bit 0x0001 and no pension-fund contribution 0x0080 of the
    // attribute word (0x0081 = 129); the automatic holiday compensation is 0x1000 of the
    // participation word.
    EXPECT_EQ(ppomer(QStringLiteral("funkce || '|' || kzam || '|' || icse || '|' || kvalif_kod "
                                    "|| '|' || tdoba_kod || '|' || praxe_roku || '|' || "
                                    "praxe_dnu || '|' || (zapoc_trvale & 4095) || '|' || "
                                    "(zapoc_mesice & 4096)"),
                     id),
              "Účetní|41211|121|2051|1281|5|100|129|4096");

    CBoKXPPlatWiz r(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(r.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    EXPECT_EQ(r.m_funkce, QStringLiteral("Účetní"));
    EXPECT_EQ(r.m_czIcse, QStringLiteral("121"));
    EXPECT_EQ(r.m_praxeZadana, 5u * 512 + 100);
    EXPECT_EQ(r.m_zakonnePoj, 0);
    EXPECT_EQ(r.m_bezPenzijni, 1);
    EXPECT_EQ(r.m_bezOdbory, 0);
    EXPECT_EQ(r.m_nahradaAuto, 1);
    EXPECT_EQ(r.m_kvalifikace, 8 * 256 + 3);
}

// Another table clears the class, the grade and the entered-practice switch; class 0 clears
// the grade; a CZ-ICSE code of other characters than digits is not taken.
TEST_F(XPPlatWizTest, TableAndClassChangesClearWhatDependsOnThem)
{
    novyPomer();
    CBoKXPPlatWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    w.m_tabulka = 1;
    w.m_trida = 0x0105;
    w.m_stupen = 4;
    w.m_pouzitZadanou = 1;

    CAoKontrolaPrvek tabulka;
    tabulka.m_polozky = {QStringLiteral("A"), QStringLiteral("B")};
    tabulka.m_data = {1, 2};
    tabulka.m_nIndex = 1;
    w.OnTabulka(CAoKontrolaData::kSmerSave, tabulka, 55, KontrolaPole(&w.m_tabulka));
    EXPECT_EQ(w.m_tabulka, 2);
    EXPECT_EQ(w.m_trida, 0);
    EXPECT_EQ(w.m_stupen, 0);
    EXPECT_EQ(w.m_pouzitZadanou, 0);

    w.m_trida = 0x0205;
    w.m_stupen = 3;
    CAoKontrolaPrvek trida;
    trida.m_polozky = {QStringLiteral("<nezad.>"), QStringLiteral("T")};
    trida.m_data = {0, 0x0205};
    trida.m_nIndex = 0;
    w.OnTarifniTrida(CAoKontrolaData::kSmerSave, trida, 54, KontrolaPole(&w.m_trida));
    EXPECT_EQ(w.m_trida, 0);
    EXPECT_EQ(w.m_stupen, 0);

    CAoKontrolaPrvek icse;
    icse.m_text = QStringLiteral("12a");
    w.m_czIcse = QStringLiteral("121");
    w.OnCzIcseKod(CAoKontrolaData::kSmerSave, icse, 1, KontrolaPole(&w.m_czIcse));
    EXPECT_EQ(w.m_czIcse, QStringLiteral("121"));
}

// A relation the open employee no longer has is not saved.
TEST_F(XPPlatWizTest, AMissingRelationIsRefused)
{
    novyPomer();
    CBoKXPPlatWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    stroj().RemovePomer(1);
    EXPECT_EQ(w.Validate(1), 15490);
    EXPECT_EQ(w.Save(1), 15490);
}

// A grade taken from the practice follows the salary grades of the public-sector tariff of
// 2010: grade 4 from 4 to 6 years of practice, grade 7 from 12 to 15 years, grade 1 up to one
// year.
TEST_F(XPPlatWizTest, TheGradeFollowsThePracticeTheSwitchesChoose)
{
    novyPomer();
    CBoKXPPlatWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKXPPlatWiz::kIdTrida);
    w.m_tabulka = 1;
    ASSERT_EQ(w.SetupControl(&okno, CBoKXPPlatWiz::kIdTrida, 54), 1);
    // "<nezad.>" first, then the new firm's tables of type 1, "T 01" the first of them.
    const CAoKontrolaPrvek* tridy = okno.FindPrvek(CBoKXPPlatWiz::kIdTrida);
    ASSERT_GE(tridy->m_data.size(), 2);
    EXPECT_EQ(tridy->m_data.first(), 0);
    EXPECT_EQ(tridy->m_polozky.at(1), QStringLiteral("T 01"));
    w.m_trida = quint16(tridy->m_data.at(1));
    w.m_praxeZadana = 5 * 512 + 100;
    w.m_stupen = 9;

    // Without a switch the grade stays as typed.
    w.PrepocitatStupen();
    EXPECT_EQ(w.m_stupen, 9);

    CAoKontrolaPrvek zapnuto;
    zapnuto.m_nIndex = 1;
    w.OnPouzitZadanou(CAoKontrolaData::kSmerSave, zapnuto, 80, KontrolaPole(&w.m_pouzitZadanou));
    EXPECT_EQ(w.m_stupen, 4);

    CAoKontrolaPrvek praxe;
    praxe.m_text = QStringLiteral("12/0");
    w.OnPraxeZadana(CAoKontrolaData::kSmerSave, praxe, 16, KontrolaPole(&w.m_praxeZadana));
    EXPECT_EQ(w.m_praxeZadana, 12u * 512);
    EXPECT_EQ(w.m_stupen, 7);

    // The computed practice of a relation begun this month without earlier employment: none.
    w.OnPouzitVypoctenou(CAoKontrolaData::kSmerSave, zapnuto, 80,
                         KontrolaPole(&w.m_pouzitVypoctenou));
    EXPECT_LT(w.m_praxeVypoctena, 512u);
    EXPECT_EQ(w.m_stupen, 1);

    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(stroj().GetPomer(1)->platova_trida, w.m_trida);
    EXPECT_EQ(stroj().GetPomer(1)->platovy_stupen, 1);
}

} // namespace
