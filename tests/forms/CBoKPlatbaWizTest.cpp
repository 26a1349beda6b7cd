#include "PlatbaFixture.h"
#include "common/PlatbyKody.h"
#include "forms/CBoKPlatbykonfigWiz.h"
#include "forms/CBoKPlatbyutvaryWiz.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

using W = CBoKPlatbaZaklad;

TEST_F(PlatbaTest, FirmRowLoadsDueKindNameAndTheFirmsMainAccount)
{
    konfig(3000, kPlatbaZHlavnihoUctu, -3, 14);
    CBoKPlatbykonfigWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadPlatba(3000);
    EXPECT_EQ(wiz.m_nazev, "Zálohová daň");
    EXPECT_EQ(wiz.m_zpusob, kPlatbaZHlavnihoUctu);
    // -3 stored days: 3 working days before the pay day.
    EXPECT_EQ(wiz.m_splatnost, W::kPredVyplatou);
    EXPECT_EQ(wiz.m_dny, 3);
    EXPECT_EQ(wiz.m_priorita, 14);
    // Method 1 shows the main account of the firm's own organisation.
    EXPECT_EQ(wiz.m_banka.ucet, "19");
    EXPECT_EQ(wiz.m_banka.ustav, "0800");
    // Not paid: no account at all.
    konfig(3001, kPlatbaNeplatit, 0, 0, hlavniBspoj);
    wiz.LoadPlatba(3001);
    EXPECT_EQ(wiz.m_banka.ucet, "");
    EXPECT_EQ(wiz.m_splatnost, W::kVDenVyplaty);
}

TEST_F(PlatbaTest, DueKindAndDaysAreStoredSignedAndReadBack)
{
    struct Pripad
    {
        quint16 splatnost;
        quint16 dny;
        int ulozeno;
        quint16 znovuSplatnost;
        quint16 znovuDny;
    };
    // Before the pay day is negative, after it positive, on it 0; 0 days after it is the pay
    // day itself.
    const Pripad pripady[] = {
        {W::kPredVyplatou, 5, -5, W::kPredVyplatou, 5},
        {W::kPoVyplate, 5, 5, W::kPoVyplate, 5},
        {W::kVDenVyplaty, 0, 0, W::kVDenVyplaty, 0},
        {W::kPoVyplate, 0, 0, W::kVDenVyplaty, 0},
    };
    konfig(3002, kPlatbaZHlavnihoUctu, 7, 3);
    for (const Pripad& p : pripady) {
        CBoKPlatbykonfigWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.LoadPlatba(3002);
        wiz.m_splatnost = p.splatnost;
        wiz.m_dny = p.dny;
        ASSERT_EQ(wiz.ValidateAll(0), 0);
        ASSERT_EQ(wiz.Save(0), 0);
        EXPECT_EQ(konfigSloupce(3002, "splat_dny").toInt(), p.ulozeno) << p.splatnost << p.dny;
        wiz.LoadPlatba(3002);
        EXPECT_EQ(wiz.m_splatnost, p.znovuSplatnost);
        EXPECT_EQ(wiz.m_dny, p.znovuDny);
    }
}

TEST_F(PlatbaTest, AnotherAccountIsInsertedAndBecomesTheRowsConnection)
{
    konfig(3100, kPlatbaZHlavnihoUctu, 0, 9);
    CBoKPlatbykonfigWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadPlatba(3100);
    wiz.m_zpusob = kPlatbaZJinehoUctu;
    wiz.m_bankaWiz.SetDefaults();
    wiz.m_banka.ucet = QStringLiteral("35");
    // Without a bank code the account is refused.
    EXPECT_EQ(wiz.ValidateAll(0), 15292);
    wiz.m_banka.ustav = QStringLiteral("0300");
    wiz.m_cinnost = dilna;
    ASSERT_EQ(wiz.ValidateAll(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    const qint32 novy = konfigSloupce(3100, "bspoj_id").toInt();
    EXPECT_NE(novy, 0);
    EXPECT_NE(novy, hlavniBspoj);
    EXPECT_EQ(Pocet("BANK_SPOJ", QStringLiteral("bspoj_id = %1 AND ucet = '35' AND "
                                                "ustav = '0300'")
                                     .arg(novy)),
              1);
    EXPECT_EQ(konfigSloupce(3100, "platba_zpusob || ';' || ucetni_cin"),
              QStringLiteral("2;%1").arg(dilna));
    // Reopened, the row shows its own account.
    wiz.LoadPlatba(3100);
    EXPECT_EQ(wiz.m_banka.ucet, "35");
}

TEST_F(PlatbaTest, NotPayingKeepsTheStoredConnection)
{
    konfig(3500, kPlatbaZJinehoUctu, 0, 9, hlavniBspoj);
    const qint32 spojeni = Pocet("BANK_SPOJ");
    CBoKPlatbykonfigWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadPlatba(3500);
    EXPECT_EQ(wiz.m_banka.ucet, "19");
    wiz.m_zpusob = kPlatbaNeplatit;
    wiz.m_banka.ustav.clear(); // not checked when nothing is paid
    ASSERT_EQ(wiz.ValidateAll(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(konfigSloupce(3500, "platba_zpusob || ';' || bspoj_id"),
              QStringLiteral("3;%1").arg(hlavniBspoj));
    EXPECT_EQ(Pocet("BANK_SPOJ"), spojeni);
}

TEST_F(PlatbaTest, ReadOnlyOrMissingRowWritesNothing)
{
    konfig(4000, kPlatbaZJinehoUctu, 2, 5);
    CBoKPlatbykonfigWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadPlatba(4000);
    wiz.SetReadOnly(true);
    wiz.m_priorita = 0;
    EXPECT_EQ(wiz.ValidateAll(0), 0); // an empty account of method 2 is not checked
    EXPECT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(konfigSloupce(4000, "platba_priorita"), "5");

    // A code without a row keeps its name; saving it says that the row does not exist.
    CBoKPlatbykonfigWiz chybi(nullptr, 0, ParamKontextu(casovyStav));
    chybi.LoadPlatba(4001);
    EXPECT_EQ(chybi.m_nazev, GetPlatbaKodNazev(4001));
    chybi.m_zpusob = kPlatbaZJinehoUctu;
    chybi.m_banka.ucet = QStringLiteral("35");
    chybi.m_banka.ustav = QStringLiteral("0300");
    const qint32 spojeni = Pocet("BANK_SPOJ");
    EXPECT_EQ(chybi.Save(0), W::kChybaRadekChybi);
    EXPECT_EQ(Pocet("PLATBY_KONFIG", "platba_kod = 4001"), 0);
    EXPECT_EQ(Pocet("BANK_SPOJ"), spojeni);
}

// Two clerks open the same row; no lock is held while the forms are open.
TEST_F(PlatbaTest, ASaveOverAnotherUsersChangeIsRefusedAndTheRowCanBeReopened)
{
    konfig(4000, kPlatbaZHlavnihoUctu, 2, 5);
    CBoKPlatbykonfigWiz prvni(nullptr, 0, ParamKontextu(casovyStav));
    CBoKPlatbykonfigWiz druhy(nullptr, 0, ParamKontextu(casovyStav));
    prvni.LoadPlatba(4000);
    druhy.LoadPlatba(4000);

    druhy.m_priorita = 14;
    ASSERT_EQ(druhy.Save(0), 0);
    // The first clerk's form still holds priority 5 and 2 days after the pay day.
    prvni.m_dny = 7;
    const qint32 spojeni = Pocet("BANK_SPOJ");
    EXPECT_EQ(prvni.Save(0), W::kChybaZmenenJinym);
    EXPECT_EQ(konfigSloupce(4000, "platba_priorita || ';' || splat_dny"), "14;2");
    EXPECT_EQ(Pocet("BANK_SPOJ"), spojeni);

    // Reopened, the form shows the other clerk's priority and its own change goes in.
    prvni.LoadPlatba(4000);
    EXPECT_EQ(prvni.m_priorita, 14);
    prvni.m_dny = 7;
    ASSERT_EQ(prvni.Save(0), 0);
    EXPECT_EQ(konfigSloupce(4000, "platba_priorita || ';' || splat_dny"), "14;7");
    // A form saved twice (a record button after OK) compares with what it wrote itself.
    prvni.m_priorita = 0;
    EXPECT_EQ(prvni.Save(0), 0);
    EXPECT_EQ(konfigSloupce(4000, "platba_priorita || ';' || splat_dny"), "0;7");
    // The other clerk's form is now the stale one.
    druhy.m_priorita = 3;
    EXPECT_EQ(druhy.Save(0), W::kChybaZmenenJinym);
    EXPECT_EQ(konfigSloupce(4000, "platba_priorita"), "0");
}

TEST_F(PlatbaTest, AUnitRowChangedOrDeletedMeanwhileIsNotWritten)
{
    CBoKPlatbyutvaryWiz prvni(nullptr, 0, ParamKontextu(casovyStav));
    CBoKPlatbyutvaryWiz druhy(nullptr, 0, ParamKontextu(casovyStav));
    prvni.LoadPlatba(5100, sklad);
    druhy.LoadPlatba(5100, sklad);
    druhy.m_cinnost = dilna;
    ASSERT_EQ(druhy.Save(0), 0);
    prvni.m_zpusob = kPlatbaNeplatit;
    EXPECT_EQ(prvni.Save(0), W::kChybaZmenenJinym);
    // The row as the other clerk left it: everything deferred to the firm, activity "Dílna".
    EXPECT_EQ(utvarSloupce(5100, "platba_zpusob || ';' || ucetni_cin"),
              QStringLiteral("100;%1").arg(dilna));

    // Another user deletes the unit with its payment rows while the form is open.
    prvni.LoadPlatba(5100, sklad);
    ASSERT_TRUE(prvni.IsRadekNalezen());
    Ulozit([&] { data.DeleteUtvar(false, kFirma, sklad); });
    prvni.m_zpusob = kPlatbaNeplatit;
    EXPECT_EQ(prvni.Save(0), W::kChybaRadekChybi);
    EXPECT_EQ(Pocet("PLATBY_UTVARY", QStringLiteral("utvar_id = %1").arg(sklad)), 0);
}

// Handed the form context of its data set, the firm's and a unit's payment rows are read and
// stored through it while the program holds another period state, one without a data set.
TEST_F(PlatbaTest, TheRowsAreReadAndStoredInTheContextTheyAreHanded)
{
    konfig(3000, kPlatbaZHlavnihoUctu, -3, 14);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);

    CBoKPlatbykonfigWiz firmy(nullptr, 0, ParamKontextu(casovyStav));
    firmy.SetKontext(kontext);
    firmy.LoadPlatba(3000);
    EXPECT_EQ(firmy.m_priorita, 14);
    // The main account of the context's firm.
    EXPECT_EQ(firmy.m_banka.ucet, "19");
    firmy.m_dny = 5;
    ASSERT_EQ(firmy.ValidateAll(0), 0);
    ASSERT_EQ(firmy.Save(0), 0);
    EXPECT_EQ(konfigSloupce(3000, "splat_dny").toInt(), -5);

    CBoKPlatbyutvaryWiz utvaru(nullptr, 0, ParamKontextu(casovyStav));
    utvaru.SetKontext(kontext);
    utvaru.LoadPlatba(5100, sklad);
    EXPECT_TRUE(utvaru.m_utvarText.contains("Sklad")) << utvaru.m_utvarText.toStdString();
    utvaru.m_zpusob = kPlatbaZHlavnihoUctu;
    utvaru.m_priorita = 13;
    ASSERT_EQ(utvaru.ValidateAll(0), 0);
    ASSERT_EQ(utvaru.Save(0), 0);
    EXPECT_EQ(utvarSloupce(5100, "platba_zpusob || ';' || platba_priorita"), "1;13");
}

TEST_F(PlatbaTest, UnitRowDefersToTheFirmWith100)
{
    CBoKPlatbyutvaryWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_EQ(wiz.m_priorita, CBoKPlatbyutvaryWiz::kVychoziPriorita);
    // A new unit's rows defer everything to the firm.
    wiz.LoadPlatba(5100, sklad);
    EXPECT_EQ(wiz.m_utvar, sklad);
    EXPECT_TRUE(wiz.m_utvarText.contains("Sklad")) << wiz.m_utvarText.toStdString();
    EXPECT_EQ(wiz.m_zpusob, W::kPodleFirmy);
    EXPECT_EQ(wiz.m_splatnost, W::kPodleFirmy);
    EXPECT_EQ(wiz.m_dny, 0);
    EXPECT_EQ(wiz.m_priorita, W::kPodleFirmy);

    // Its own settings: 4 days before the pay day, priority 2 (13), the main account.
    wiz.m_zpusob = kPlatbaZHlavnihoUctu;
    wiz.m_splatnost = W::kPredVyplatou;
    wiz.m_dny = 4;
    wiz.m_priorita = 13;
    wiz.m_cinnost = dilna;
    ASSERT_EQ(wiz.ValidateAll(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(utvarSloupce(5100, "platba_zpusob || ';' || splat_dny || ';' || platba_priorita || "
                                 "';' || ucetni_cin"),
              QStringLiteral("1;-4;13;%1").arg(dilna));

    // Back to the firm's: the due kind stores 100.
    wiz.LoadPlatba(5100, sklad);
    wiz.m_zpusob = W::kPodleFirmy;
    wiz.m_splatnost = W::kPodleFirmy;
    wiz.m_priorita = W::kPodleFirmy;
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(utvarSloupce(5100, "platba_zpusob || ';' || splat_dny || ';' || platba_priorita"),
              "100;100;100");
}

TEST_F(PlatbaTest, UnitPayeeLinesAndClearing)
{
    const qint32 pojistovna = prijemce(3, QStringLiteral("Pojišťovna ABC"));
    CBoKPlatbyutvaryWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadPlatba(3100, sklad);
    wiz.SetPrijemce(pojistovna);
    // Name; town, street and number; postcode. Account/bank; variable symbol.
    EXPECT_EQ(wiz.m_prijemce1, "Pojišťovna ABC; Brno, Údolní 7; 60200");
    EXPECT_EQ(wiz.m_prijemce2, "27/0100 KS:0558; VS:77");
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(utvarSloupce(3100, "org_id").toInt(), pojistovna);

    // Reopened, the lines are built again from the stored payee.
    CBoKPlatbyutvaryWiz znovu(nullptr, 0, ParamKontextu(casovyStav));
    znovu.LoadPlatba(3100, sklad);
    EXPECT_EQ(znovu.m_prijemce1, "Pojišťovna ABC; Brno, Údolní 7; 60200");
    znovu.SetPrijemce(0);
    EXPECT_EQ(znovu.m_prijemce1, "");
    EXPECT_EQ(znovu.m_prijemce2, "");
    ASSERT_EQ(znovu.Save(0), 0);
    EXPECT_EQ(utvarSloupce(3100, "coalesce(org_id, 0)").toInt(), 0);
}

TEST(PlatbyutvaryWizTest, PayeeKindFollowsTheLiability)
{
    const std::pair<quint16, quint8> pripady[] = {{3000, 4},  {3001, 4}, {3002, 6},
                                                  {3003, 10}, {3004, 8}, {3100, 3},
                                                  {3500, 2},  {5100, 0}, {10001, 0}};
    for (const auto& [kod, druh] : pripady)
        EXPECT_EQ(CBoKPlatbyutvaryWiz::GetDruhPrijemce(kod), druh) << kod;
}

} // namespace
