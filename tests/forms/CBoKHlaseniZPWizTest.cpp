#include "forms/CBoKHlaseniZPWiz.h"

#include "HlaseniZPFixture.h"
#include "common/CAoHlaseniZPS.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

// A new notice takes the insurer of the employee's insurance item and, without a number
// there, the birth number; a foreigner without a number gets "Z" (a woman: month 55 > 50) and
// the birth date 12 05 1985.
TEST_F(HlaseniZPTest, ANewNoticeTakesTheEmployeesInsurerAndNumber)
{
    ASSERT_TRUE(stroj().SetZdravPoj(pojistovna, QString(), false, false));
    CBoKHlaseniZPWiz w(0, ParamKontextu(casovyStav));
    w.InitNovy(stroj());
    EXPECT_EQ(w.m_pojistovna, pojistovna);
    EXPECT_EQ(w.m_organizace.zkratka, QStringLiteral("VZP"));
    EXPECT_EQ(w.m_organizace.nazev, QStringLiteral("Pojišťovna 901"));
    EXPECT_TRUE(w.m_adresaText.contains(QStringLiteral("Praha")));
    EXPECT_EQ(w.m_cislo, QStringLiteral("8555120002"));
    EXPECT_EQ(w.m_cizinec, 0);
    EXPECT_EQ(w.m_informace, CBoKHlaseniZPWiz::kInfoRucne);
    EXPECT_EQ(w.m_mesic, 1001);
    EXPECT_EQ(w.m_mesicZad, 1001);
    EXPECT_EQ(w.m_druhDatumu, 1);
    EXPECT_EQ(w.GetHlaseni(), nullptr);

    ASSERT_TRUE(stroj().SetZdravPoj(pojistovna, QString(), true, false));
    CBoKHlaseniZPWiz cizinec(0, ParamKontextu(casovyStav));
    cizinec.InitNovy(stroj());
    EXPECT_EQ(cizinec.m_cislo, QStringLiteral("Z12051985"));
    EXPECT_EQ(cizinec.m_cizinec, 1);
    EXPECT_EQ(cizinec.m_cizinec1, 0);

    ASSERT_TRUE(stroj().SetZdravPoj(pojistovna, QStringLiteral("123"), true, false));
    CBoKHlaseniZPWiz sCislem(0, ParamKontextu(casovyStav));
    sCislem.InitNovy(stroj());
    EXPECT_EQ(sCislem.m_cislo, QStringLiteral("123"));
}

// The months and the insurer's blocks come from the context the controller is handed,
// whatever period state the program holds (another one, without a data set, in March 2015).
TEST_F(HlaseniZPTest, ANewNoticeWorksInTheContextItIsHanded)
{
    ASSERT_TRUE(stroj().SetZdravPoj(pojistovna, QString(), false, false));
    CBoMzdyStroj& s = stroj();
    CBoKHlaseniZPWiz w(0, ParamKontextu(casovyStav));
    w.SetKontext(CBoFormKontext(casovyStav));
    StavProgramu jiny(nullptr);
    jiny.SetKonfigObdobi(1, 2015, 1, 2015, 3, 2015, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    w.InitNovy(s);
    EXPECT_EQ(w.m_mesic, 1001);
    EXPECT_EQ(w.m_mesicZad, 1001);
    EXPECT_EQ(w.m_organizace.nazev, QStringLiteral("Pojišťovna 901"));
    EXPECT_TRUE(w.m_adresaText.contains(QStringLiteral("Praha")));
}

// The checks in their order: the insurer, then the kind, then the date; a read-only
// controller checks nothing.
TEST_F(HlaseniZPTest, ValidateWantsAnInsurerAKindAndADate)
{
    CBoKHlaseniZPWiz w(0, ParamKontextu(casovyStav));
    w.InitNovy(stroj());
    EXPECT_EQ(w.Validate(0), CBoKHlaseniZPWiz::kChybaPojistovna);
    w.SetPojistovna(pojistovna);
    EXPECT_EQ(w.Validate(0), CBoKHlaseniZPWiz::kChybaKod);
    w.m_druh = 6;
    EXPECT_EQ(w.Validate(0), CBoKHlaseniZPWiz::kChybaDatum);
    w.m_datum = COleDateTime(2010, 1, 31, 0, 0, 0);
    EXPECT_EQ(w.Validate(0), 0);
    w.m_datum = InitDatumNull();
    w.SetReadOnly(true);
    EXPECT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(w.GetHlaseni(), nullptr);
}

// The first notice of an empty list is number 1; after a last notice numbered 7 (of another
// month) a new one is 8. A registration's end is kind code 2 x 256 + 6 = 518. The notice is
// stored with the employee.
TEST_F(HlaseniZPTest, ANewNoticeIsNumberedAfterTheLastAndStored)
{
    ASSERT_TRUE(stroj().SetZdravPoj(pojistovna, QStringLiteral("8555120002"), false, false));
    const auto ulozit = [this](quint16 druh, quint16 druhDatumu) {
        CBoKHlaseniZPWiz w(0, ParamKontextu(casovyStav));
        w.InitNovy(stroj());
        w.m_druh = druh;
        w.m_druhDatumu = druhDatumu;
        w.m_datum = COleDateTime(2010, 1, 31, 0, 0, 0);
        w.m_nehlasit = 1;
        EXPECT_EQ(w.Validate(0), 0);
        EXPECT_EQ(w.Save(0), 0);
        return w.GetHlaseni();
    };
    stroj().m_hlaseni.clear();
    const CAoHlaseniZPS* prvni = ulozit(8, 1);
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(prvni->cislo, 1);
    EXPECT_EQ(prvni->kod, 0x0108);

    stroj().m_hlaseni.clear();
    generovane(7, QStringLiteral("8555120002"));
    const CAoHlaseniZPS* h = ulozit(6, 2);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->cislo, 8);
    EXPECT_EQ(h->kod, 518);
    EXPECT_EQ(h->mesic, 1001);
    EXPECT_EQ(h->mesic_zad, 1001);
    // Entered by hand (bit 0) and not to be reported (bit 1).
    EXPECT_EQ(h->informace, 3);
    EXPECT_EQ(h->zdravpoj_id, pojistovna);
    EXPECT_EQ(&stroj().m_hlaseni.back(), h);

    const qint32 id = ulozitAOtevrit();
    EXPECT_EQ(Value(QStringLiteral("SELECT kod || ':' || informace || ':' || cislo_pojist || ':' "
                                   "|| zruseno FROM HLASENI_ZP WHERE pracovnik_id = %1 AND "
                                   "cislo = 8 AND mesic = 1001")
                        .arg(id))
                  .toString(),
              QStringLiteral("518:3:8555120002:0"));
}

// An edited notice shows its own data; a number "#" shows the insurance item's number. Saving
// writes the marks and the data into the notice in the list, which keeps its number.
TEST_F(HlaseniZPTest, EditingANoticeChangesItInPlace)
{
    ASSERT_TRUE(stroj().SetZdravPoj(pojistovna, QStringLiteral("777"), false, false));
    stroj().m_hlaseni.clear();
    CAoHlaseniZPS& h = generovane(3, QStringLiteral("#"));
    h.informace = 0x02;
    CBoKHlaseniZPWiz w(0, ParamKontextu(casovyStav));
    w.InitOprava(stroj(), h);
    EXPECT_EQ(w.m_cislo, QStringLiteral("777"));
    EXPECT_EQ(w.m_druh, 6);
    EXPECT_EQ(w.m_druhDatumu, 1);
    EXPECT_EQ(w.m_nehlasit, 1);
    EXPECT_EQ(w.m_zruseno, 0);
    EXPECT_FALSE(w.IsRucne());
    EXPECT_EQ(w.m_organizace.nazev, QStringLiteral("Pojišťovna 901"));
    w.m_nehlasit = 0;
    w.m_zruseno = 1;
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(w.GetHlaseni(), &h);
    EXPECT_EQ(h.cislo, 3);
    EXPECT_EQ(h.zruseno, 1);
    EXPECT_EQ(h.informace, 0);
    EXPECT_EQ(h.cislo_pojist, QStringLiteral("777"));
    EXPECT_EQ(h.kod, 0x0106);
}

} // namespace
