#include "forms/CBoKFirnastWiz.h"

#include "NastavFirmaFixture.h"
#include "db/TestProgress.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

namespace {

using FirnastTest = NastavFirmaTest;

TEST_F(FirnastTest, PremiumSetUpCreatesTheMissingForeignComponentsAndStoresFiveWords)
{
    // A firm that has 3005, 3007 and 3030, but neither 3032 nor 3033.
    Exec("DELETE FROM POPIS_SLOZKA_T WHERE psloz_kod IN (3032, 3033)");
    Exec("DELETE FROM POPIS_SLOZKA_H WHERE psloz_kod IN (3032, 3033)");
    Exec("DELETE FROM POPIS_SLOZKA WHERE ppsloz_kod IN (3032, 3033)");
    ASSERT_EQ(Pocet("POPIS_SLOZKA_H", "psloz_kod IN (3032, 3033)"), 0);
    const qint64 pred3030 = sloupec("informace", 3030);
    const qint64 vypocet3030 = sloupec("vypocet", 3030);
    // A cleared bit 0x01 on 3005 shows that the set-up writes it back.
    Exec("UPDATE POPIS_SLOZKA_H SET informace = informace & ~1 WHERE psloz_kod = 3005");
    nactiKatalog();
    const qint64 pred3005 = sloupec("informace", 3005);
    const qint64 pred3007 = sloupec("informace", 3007);

    CBoKFirnastWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.NastavSlozkyPojistne();

    EXPECT_EQ(sloupec("informace", 3005), pred3005 | 0x01);
    EXPECT_EQ(sloupec("informace", 3007), pred3007 | 0x01);
    // 3030 kept its row: low four bits 0xF and bit 0x80, the rest as it was.
    EXPECT_EQ(sloupec("informace", 3030), (pred3030 & ~0xF) | 0x8F);
    EXPECT_EQ(sloupec("vypocet", 3030), vypocet3030);
    // 3032 and 3033 are new, typed amounts (method 158) with their texts 20000 + code.
    for (int kod : {3032, 3033}) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(sloupec("vypocet", kod), 158);
        EXPECT_EQ(sloupec("sazbaproc", kod), 0);
        EXPECT_EQ(Pocet("POPIS_SLOZKA_T", QStringLiteral("psloz_kod = %1").arg(kod)), 1);
    }
    EXPECT_EQ(sloupec("informace", 3032) & 0x8F, 0x8D);
    EXPECT_EQ(sloupec("informace", 3033) & 0x8F, 0x8F);
    // The catalogue was reloaded and holds the stored words.
    const CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    EXPECT_EQ(katalog.GetInformace(3032), sloupec("informace", 3032));
    EXPECT_EQ(katalog.GetInformace(3005), sloupec("informace", 3005));

    // Again: nothing new is created and the words stay.
    const qint32 pocet = Pocet("POPIS_SLOZKA_H");
    const qint64 po3032 = sloupec("informace", 3032);
    wiz.NastavSlozkyPojistne();
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H"), pocet);
    EXPECT_EQ(sloupec("informace", 3032), po3032);
}

// The set-up writes the firm of the context the controller is handed and reloads that context's
// catalogue, whatever period state the program holds (another one, without a data set).
TEST_F(FirnastTest, TheSetUpWorksInTheContextItIsHanded)
{
    Exec("DELETE FROM POPIS_SLOZKA_T WHERE psloz_kod = 3032");
    Exec("DELETE FROM POPIS_SLOZKA_H WHERE psloz_kod = 3032");
    Exec("DELETE FROM POPIS_SLOZKA WHERE ppsloz_kod = 3032");
    nactiKatalog();
    const CBoFormKontext kontext(casovyStav);
    CBoKFirnastWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetKontext(kontext);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);

    wiz.NastavSlozkyPojistne();
    EXPECT_EQ(sloupec("vypocet", 3032), 158);
    EXPECT_EQ(sloupec("informace", 3032) & 0x8F, 0x8D);
    EXPECT_EQ(kontext.GetSlozkyStav().GetInformace(3032), sloupec("informace", 3032));
}

TEST_F(FirnastTest, ReversedSignPostingIsSwitchedOffInTheRangeOnly)
{
    // Bit 0x20 on two wage components and on 10002, outside 1000 to 6999.
    Exec("UPDATE POPIS_SLOZKA_H SET informace = informace | 32 WHERE psloz_kod IN (1100, 2210)");
    const bool mimo = Pocet("POPIS_SLOZKA_H", "psloz_kod > 6999") > 0;
    Exec("UPDATE POPIS_SLOZKA_H SET informace = informace | 32 WHERE psloz_kod > 6999");
    nactiKatalog();
    const qint64 pred1100 = sloupec("informace", 1100);
    ASSERT_EQ(pred1100 & 0x20, 0x20);

    CBoKFirnastWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.VypniObracenouUcetni();
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "psloz_kod BETWEEN 1000 AND 6999 AND (informace & 32) <> 0"),
              0);
    EXPECT_EQ(sloupec("informace", 1100), pred1100 & ~0x20);
    if (mimo) {
        EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "psloz_kod > 6999 AND (informace & 32) = 0"), 0);
    }
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().IsInformace20(2210));
}

// The database refuses the row of 2210: 1100, before it in code order, is switched off and
// stored; 2210 keeps its bit, and the catalogue holds what stays stored.
TEST_F(FirnastTest, ARefusedComponentKeepsTheOnesSwitchedOffBeforeIt)
{
    Exec("UPDATE POPIS_SLOZKA_H SET informace = informace | 32 WHERE psloz_kod IN (1100, 2210)");
    nactiKatalog();
    const qint64 pred1100 = sloupec("informace", 1100);
    Exec("CREATE TRIGGER firnast_odmitnout BEFORE UPDATE ON POPIS_SLOZKA_H WHEN OLD.psloz_kod = "
         "2210 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CBoKFirnastWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_ANY_THROW(wiz.VypniObracenouUcetni());
    EXPECT_EQ(sloupec("informace", 1100), pred1100 & ~0x20);
    EXPECT_EQ(sloupec("informace", 2210) & 0x20, 0x20);
    const CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    EXPECT_FALSE(katalog.IsInformace20(1100));
    EXPECT_TRUE(katalog.IsInformace20(2210));
}

TEST_F(FirnastTest, RestoreOfTheBuiltInSettingsKeepsTheFirmsOwnBits)
{
    const qint64 kategor = sloupec("infkategor", 1100);
    // 0x8c are the firm's own bits, which the restore keeps.
    Exec("UPDATE POPIS_SLOZKA_H SET infkategor = 0, informace = (informace | 0x8c) WHERE "
         "psloz_kod = 1100");
    Exec("UPDATE POPIS_SLOZKA_H SET danzapocet = 7 WHERE psloz_kod IN (2210, 2211)");
    nactiKatalog();

    CBoKFirnastWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    TestProgress progress;
    ASSERT_TRUE(wiz.ObnovNastaveniSlozek(progress));
    EXPECT_EQ(sloupec("infkategor", 1100), kategor);
    // The own bits that were set stay set, the default part comes back.
    EXPECT_EQ(sloupec("informace", 1100) & 0x8c, 0x8c);
    EXPECT_EQ(sloupec("danzapocet", 2210), 1);
    EXPECT_EQ(sloupec("danzapocet", 2211), 1);
    EXPECT_EQ(progress.kurzor, 0);
}

TEST_F(FirnastTest, ReportListWithSortingThenWithoutLeavesNoSortingKeys)
{
    CBoKFirnastWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(false);
    wiz.AktualizujSestavy(true);
    // Report 12 belongs to the pay group "01.vyp".
    EXPECT_EQ(Value("SELECT trideni FROM SESTAVY_LST WHERE kod_lst = 12").toString(), "01.vyp");
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().IsZmeneno(), true);
    const qint32 radkyUzivatelu = Pocet("SESTAVY_ULST");

    wiz.AktualizujSestavy(false);
    EXPECT_EQ(Pocet("SESTAVY_LST", "trideni <> ''"), 0);
    // Users keep their rows; nothing is doubled.
    EXPECT_EQ(Pocet("SESTAVY_ULST"), radkyUzivatelu);
}

} // namespace
