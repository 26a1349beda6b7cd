#include "forms/CBoKUzivcisWiz.h"

#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A firm whose lists hold the ISPV edition, written by the data layer itself.
class UzivcisTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        data.LoadUzivCiselniky(kFirma);
        data.InitUzivCiselniky();
    }

    QString radek(int kod)
    {
        return Value(QStringLiteral("SELECT uzc_text || '|' || uzc_stat || '|' || czm_vkod || "
                                    "'|' || zruseno FROM UZIV_CISELNIK WHERE uzc_kod = %1")
                         .arg(kod))
            .toString();
    }

    StavProgramu casovyStav{&DataCelek(data)};
};

std::vector<int> Cisla(const CBoKUzivcisWiz& wiz)
{
    std::vector<int> cisla;
    for (const CAoUzivCiselnik& p : wiz.GetPolozky())
        cisla.push_back(p.GetCislo());
    return cisla;
}

TEST_F(UzivcisTest, NewItemsAreNumberedFrom101AndAfterTheHighest)
{
    CBoKUzivcisWiz rodinny(nullptr, 0, ParamKontextu(casovyStav));
    rodinny.SetDruh(13);
    EXPECT_EQ(rodinny.m_nazev, QStringLiteral("Rodinný stav"));
    EXPECT_EQ(Cisla(rodinny), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The highest number is 5: the first added item gets 101 (13 x 256 + 101 = 3429), then 102.
    EXPECT_EQ(rodinny.AddPolozka(QStringLiteral("partner"), QStringLiteral("7"), {}, 0), 3429);
    EXPECT_EQ(rodinny.AddPolozka(QStringLiteral("jiný"), QStringLiteral("8"), {}, 0), 3430);
    rodinny.RemovePolozka(3430);
    EXPECT_EQ(rodinny.AddPolozka(QStringLiteral("znovu"), {}, {}, 0), 3430);

    // The country list's built-in numbers run up to 242: the next one is 243 (512 + 243).
    CBoKUzivcisWiz staty(nullptr, 0, ParamKontextu(casovyStav));
    staty.SetDruh(2);
    EXPECT_EQ(staty.GetPolozky().size(), 235u);
    EXPECT_EQ(staty.AddPolozka(QStringLiteral("Kosovo"), QStringLiteral("XK"), {}, 0), 755);
    // Numbers 244 to 255 still fit; after 255 the list is full and nothing is added.
    for (int i = 244; i <= 255; ++i)
        EXPECT_EQ(staty.AddPolozka(QStringLiteral("stát"), {}, {}, 0), 512 + i);
    EXPECT_EQ(staty.AddPolozka(QStringLiteral("navíc"), {}, {}, 0), 0);
    EXPECT_EQ(staty.GetPolozky().size(), 235u + 13u);
}

TEST_F(UzivcisTest, LockingOfItemsAndFixedLists)
{
    CBoKUzivcisWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetDruh(13);
    EXPECT_TRUE(wiz.IsPolozkaZamcena(-1));
    EXPECT_TRUE(wiz.IsPolozkaZamcena(3328)); // item 0
    EXPECT_FALSE(wiz.IsPolozkaZamcena(3329));
    EXPECT_FALSE(wiz.IsPevnyDruh());
    wiz.SetReadOnly(true);
    EXPECT_TRUE(wiz.IsPolozkaZamcena(3329));
    for (quint8 druh : {19, 22}) {
        CBoKUzivcisWiz pevny(nullptr, 0, ParamKontextu(casovyStav));
        pevny.SetDruh(druh);
        EXPECT_TRUE(pevny.IsPevnyDruh()) << int(druh);
    }
}

TEST_F(UzivcisTest, SaveWritesOnlyTheDifferencesAndReloadsTheCache)
{
    Exec("CREATE TABLE zapisy (co TEXT, kod INTEGER)");
    Exec("CREATE TRIGGER zi AFTER INSERT ON UZIV_CISELNIK BEGIN INSERT INTO zapisy VALUES "
         "('I', NEW.uzc_kod); END");
    Exec("CREATE TRIGGER zu AFTER UPDATE ON UZIV_CISELNIK BEGIN INSERT INTO zapisy VALUES "
         "('U', NEW.uzc_kod); END");
    Exec("CREATE TRIGGER zd AFTER DELETE ON UZIV_CISELNIK BEGIN INSERT INTO zapisy VALUES "
         "('D', OLD.uzc_kod); END");
    // Number 4 (3332) is held by a worker, number 5 (3333) by nobody.
    Exec("INSERT INTO PRAC (firma_id, ppracovnik_id, rodst_kod) VALUES (1, 1, 3332)");

    CBoKUzivcisWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetDruh(13);
    CAoUzivCiselnik* svobodny = wiz.FindPolozka(3329);
    ASSERT_NE(svobodny, nullptr);
    svobodny->Set(svobodny->GetStat(), svobodny->GetNazev(), svobodny->GetVkod(), 1);
    wiz.RemovePolozka(3333);
    wiz.RemovePolozka(3332); // in use: its row is cancelled, not deleted
    const quint16 novy =
        wiz.AddPolozka(QStringLiteral("partner's"), QStringLiteral("7"), QStringLiteral("P"), 0);
    EXPECT_EQ(wiz.FindPolozka(4444), nullptr);
    ASSERT_EQ(wiz.Save(0), 0);

    EXPECT_EQ(Value("SELECT group_concat(co || kod) FROM zapisy").toString(),
              QStringLiteral("U3329,U3332,D3333,I3429"));
    EXPECT_EQ(radek(3329), QStringLiteral("Svobodný(á)|1|1|1")); // only the flag changed
    EXPECT_EQ(radek(novy), QStringLiteral("partner's|7|P|0"));   // an apostrophe is data
    EXPECT_EQ(Pocet("UZIV_CISELNIK", "uzc_kod = 3333"), 0);
    EXPECT_EQ(radek(3332), QStringLiteral("Ovdovělý(á)|5|5|1"));
    EXPECT_EQ(data.GetUzivCiselnikText(kFirma, novy), QStringLiteral("partner's"));
    EXPECT_EQ(data.FindUzivCiselnikStat(13, QStringLiteral("7")), novy);

    // The saved state is the next reference: removing the new item now deletes its row.
    Exec("DELETE FROM zapisy");
    wiz.RemovePolozka(novy);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(Value("SELECT group_concat(co || kod) FROM zapisy").toString(),
              QStringLiteral("D3429"));

    // Read-only: nothing is written.
    Exec("DELETE FROM zapisy");
    wiz.SetReadOnly(true);
    wiz.RemovePolozka(3330);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(Pocet("zapisy"), 0);
}

// Handed the form context of the firm's period state while the program holds another one,
// without a data set, the controller reads the list from the context's firm and stores an
// added item there.
TEST_F(UzivcisTest, TheListIsReadAndStoredInTheContextItIsHanded)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKUzivcisWiz rodinny(nullptr, 0, ParamKontextu(casovyStav));
    rodinny.SetKontext(CBoFormKontext(casovyStav));
    rodinny.SetDruh(13);
    EXPECT_EQ(Cisla(rodinny), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(
        rodinny.AddPolozka(QStringLiteral("partner"), QStringLiteral("7"), QStringLiteral("P"), 0),
        3429);
    ASSERT_EQ(rodinny.Save(0), 0);
    EXPECT_EQ(radek(3429), QStringLiteral("partner|7|P|0"));
}

} // namespace
