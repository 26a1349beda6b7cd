/*
 * Exercises the controller behind the firm form: a firm is typed in, validated, saved, and read
 * back by SQL and from the period state. `LoadFromStav` ties a controller to that state, so the
 * same `Save` creates a firm when none is open and updates it when one is. The later tests run the
 * creating save in another program, end that program before a chosen statement or commit, and
 * examine the data set left on disk. The two programs share the environment variables, the
 * database path, the program folder with the demo file and one printed line of counts.
 */
#include "forms/CBoKFirDataWiz.h"

#include "FirDataFixture.h"
#include "common/AdresarProgramu.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKOrgdataWiz.h"
#include "payroll/PayrollTestSupport.h"
#include "payroll/core/CBoStavMes.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "support/ZabitiPrikazu.h"

#include <QDate>
#include <QDateTime>
#include <QUuid>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

TEST(CBoKFirDataWizVerzeTest, TheDataVersionIsShownAsMajorAndTwoDigitMinor)
{
    const struct
    {
        // Two values share this number: the set-up stage in the high word and the data version in
        // the low word. Unmasked, 0x10000 | 1000 = 66536 would come out as 665.36.
        qint32 verze;
        const char* text;
    } pripady[] = {
        {1000, "10.00"},           // 1000 / 100 = 10, 1000 % 100 = 0
        {704, " 7.04"},            // "%2i" pads 7 with a blank
        {0x10000 | 1000, "10.00"}, // the set-up stage in the high word is not shown
        {5, " 0.05"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(CBoKFirDataWiz::FormatVerze(p.verze), QString::fromLatin1(p.text)) << p.verze;
}

// A new firm typed into the controller: short name, start March 2010 and the firm's own
// organisation with a seat and a valid account (19-2000145399: 2*6+0+0+0+1*10+4*5+5*8+3*4+9*2+
// 9*1 = 121 = 11*11, prefix 19: 1*2+9*1 = 11).
void vyplnit(CBoKFirDataWiz& wiz)
{
    wiz.m_zkratka = QStringLiteral("Pila");
    wiz.m_rejstrik = QStringLiteral("C 12");
    wiz.m_cisloPrac = 2;
    // The start and the processed period are both set here, because writing the members directly
    // bypasses `OnZacatek`, which otherwise copies the start into `m_mesic` and `m_rok`.
    wiz.m_zacatekMesic = 3;
    wiz.m_zacatekRok = 2010;
    wiz.m_mesic = 3;
    wiz.m_rok = 2010;
    // The outer call gives the nested organisation controller, the inner one its data. Both `org`
    // and `adr` are references, so the assignments land in `wiz` itself.
    CAoKSrazkaOData& org = wiz.GetOrganizace().GetOrganizace();
    org.nazev = QStringLiteral("Pila Praskačka s.r.o.");
    org.misto = QStringLiteral("Praskačka");
    org.ico_kod = QStringLiteral("12345678");
    CAoKSrazkaAData& adr = wiz.GetOrganizace().GetAdresa();
    adr.obec = QStringLiteral("Praskačka");
    adr.cisdom_hod = 12;
    adr.ucet = QStringLiteral("19-2000145399");
    adr.ustav = QStringLiteral("0710");
}

// The firm of `vyplnit` created through a controller on the period state.
void zalozitFirmu(CBoCasovyStav& stav)
{
    CBoKFirDataWiz nova(nullptr, 0, ParamKontextu(stav));
    nova.LoadFromStav(stav);
    vyplnit(nova);
    // A failed ASSERT leaves this helper, not the test that called it, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(nova.Save(1), 0);
}

TEST_F(FirDataTest, ValidationStopsAtTheOrganisationThenTheStartThenTheShortName)
{
    CBoKFirDataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadFromStav(casovyStav);
    // A new firm starts in this year with no month chosen.
    const quint16 letos = quint16(QDateTime::currentDateTimeUtc().date().year());
    EXPECT_EQ(wiz.m_zacatekRok, letos);
    EXPECT_EQ(wiz.m_rok, letos);
    EXPECT_EQ(wiz.m_zacatekMesic, 0);
    EXPECT_TRUE(wiz.m_verze.isEmpty());
    vyplnit(wiz);

    // Rows with one fault pin the code of that fault; rows with two pin the order of the checks,
    // since `Validate` returns the first code it meets: 15308 (place), then 15301 (start), then
    // 15302 (short name).
    const struct
    {
        const char* popis;
        std::function<void(CBoKFirDataWiz&)> zmena;
        int kod;
    } pripady[] = {
        {"all given", [](CBoKFirDataWiz&) {}, 0},
        {"no name", [](CBoKFirDataWiz& w) { w.GetOrganizace().GetOrganizace().nazev.clear(); },
         15303},
        {"no place", [](CBoKFirDataWiz& w) { w.GetOrganizace().GetOrganizace().misto.clear(); },
         15308},
        {"no place and no start month",
         [](CBoKFirDataWiz& w) {
             // Both the place and the start are wrong here. The expected 15308 shows that the
             // organisation is looked at before the start.
             w.GetOrganizace().GetOrganizace().misto.clear();
             w.m_zacatekMesic = 0;
         },
         15308},
        {"start month 0", [](CBoKFirDataWiz& w) { w.m_zacatekMesic = 0; }, 15301},
        {"start month 13", [](CBoKFirDataWiz& w) { w.m_zacatekMesic = 13; }, 15301},
        {"start year 1990", [](CBoKFirDataWiz& w) { w.m_zacatekRok = 1990; }, 15301},
        {"start 1/1991", [](CBoKFirDataWiz& w) { w.m_zacatekMesic = 1, w.m_zacatekRok = 1991; }, 0},
        {"no short name", [](CBoKFirDataWiz& w) { w.m_zkratka.clear(); }, 15302},
        {"no short name, start 0",
         [](CBoKFirDataWiz& w) {
             // Alone, the missing short name gives 15302 and month 0 gives 15301; together the
             // start wins.
             w.m_zkratka.clear();
             w.m_zacatekMesic = 0;
         },
         15301},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // A new controller for each row keeps the change made by one row out of the next.
        CBoKFirDataWiz pokus(nullptr, 0, ParamKontextu(casovyStav));
        pokus.LoadFromStav(casovyStav);
        vyplnit(pokus);
        p.zmena(pokus);
        EXPECT_EQ(pokus.Validate(1), p.kod);
    }
    // A read-only controller passes whatever it holds.
    CBoKFirDataWiz prazdny(nullptr, 0, ParamKontextu(casovyStav));
    prazdny.SetReadOnly(true);
    EXPECT_EQ(prazdny.Validate(1), 0);
}

TEST_F(FirDataTest, TheShortNameFillsAnEmptyNameAndTheStartMovesTheProcessedPeriod)
{
    CBoKFirDataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadFromStav(casovyStav);
    // The handlers are called directly with controls built here, so no window is needed.
    // `kSmerSave` is the direction from the control to the form's data.
    CAoKontrolaPrvek zkratka(5024);
    zkratka.m_text = QStringLiteral("Pila");
    wiz.OnZkratka(CAoKontrolaData::kSmerSave, zkratka, 1, &wiz.m_zkratka);
    EXPECT_EQ(wiz.GetOrganizace().GetOrganizace().nazev, "Pila");
    // A name already typed stays.
    zkratka.m_text = QStringLiteral("Pila 2");
    wiz.OnZkratka(CAoKontrolaData::kSmerSave, zkratka, 1, &wiz.m_zkratka);
    EXPECT_EQ(wiz.GetOrganizace().GetOrganizace().nazev, "Pila");

    CAoKontrolaPrvek mesic(5022);
    mesic.m_polozky = {QStringLiteral("Leden"), QStringLiteral("Únor"), QStringLiteral("Březen")};
    mesic.m_data = {1, 2, 3};
    // The index picks the third entry, and the value taken is its data, 3, not the index 2. That
    // is why `m_mesic` is expected to be 3.
    mesic.m_nIndex = 2;
    wiz.OnZacatek(CAoKontrolaData::kSmerSave, mesic, 55, &wiz.m_zacatekMesic);
    CAoKontrolaPrvek rok(5028);
    rok.m_text = QStringLiteral("2011");
    // The same handler takes the month from a combo's data and the year from an edit's text. This
    // second call must leave the month 3 set by the first one.
    wiz.OnZacatek(CAoKontrolaData::kSmerSave, rok, 7, &wiz.m_zacatekRok);
    EXPECT_EQ(wiz.m_mesic, 3);
    EXPECT_EQ(wiz.m_rok, 2011);

    // The hidden preset decides the English flag.
    CAoKontrolaPrvek nastaveni(5055);
    nastaveni.m_polozky = {QStringLiteral("Standard"), QStringLiteral("Zahr.spol.(Varnik)")};
    nastaveni.m_data = {0, 1};
    nastaveni.m_nIndex = 1;
    wiz.OnNastaveni(CAoKontrolaData::kSmerSave, nastaveni, 54, &wiz.m_nastaveni);
    EXPECT_EQ(wiz.m_anglictina, 1);
}

TEST_F(FirDataTest, SavingANewFirmCreatesItWithItsOrganisationAndGoesOnToTheNextStep)
{
    novaFirmaVKroku();
    // The file has to be in place before `Save`, which looks for it. Its content does not matter
    // in this test, which checks just the path handed to the import.
    demo(QStringLiteral("@900|x\n"));
    CBoKFirDataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadFromStav(casovyStav);
    vyplnit(wiz);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);

    // Id 0 means that no firm is open, so a nonzero id shows that `Save` also opened the firm it
    // created.
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_EQ(casovyStav.GetFirmaNazev(), "Pila");
    EXPECT_EQ(firma("firnazev || '|' || zap_obchrej || '|' || cislo_prac"), "Pila|C 12|2");
    // Set-up stage 1 in the high word.
    EXPECT_EQ(firma("verze >> 16"), "1");
    // The processed period lives in two places, the stored configuration and the period state in
    // memory. Both are checked, because a save that updated one alone would leave them
    // disagreeing.
    EXPECT_EQ(konfig("pocitanymes || '/' || pocitanyrok"), "3/2010");
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2010));
    EXPECT_EQ(organizace("ORGANIZACE", "nazev || '|' || misto || '|' || ico_kod"),
              "Pila Praskačka s.r.o.|Praskačka|12345678");
    EXPECT_EQ(organizace("ADRESA", "obec || ' ' || cisdom_hod"), "Praskačka 12");
    EXPECT_EQ(organizace("BANK_SPOJ", "ucet || '/' || ustav"), "19-2000145399/0710");
    // The sequence stands at 'P' before the first save and a refused save leaves it there, so 'Q'
    // shows that this one moved it on.
    EXPECT_EQ(dokument.krok, 'Q');
    // The demo-firm file is imported into the new firm, and the reports follow the firm.
    EXPECT_EQ(dokument.importy, QStringList{program.file(QStringLiteral("FIRMDEMO.TXT"))});
    EXPECT_EQ(dokument.pripojeni, 1);
    // `Save` takes the login lock of the new firm itself; no separate login follows the creation.
    EXPECT_TRUE(CBoCasovyStav::ProgramovyStav()->HasSemafor(CBoCasovyStav::kSemaforLogin));
}

TEST_F(FirDataTest, WithoutTheDemoFileNothingIsImported)
{
    novaFirmaVKroku();
    CBoKFirDataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    // `demo` was not called, so there is no file to read: `NacistDemo` returns false, and the form
    // can still be loaded, filled and saved as usual.
    EXPECT_FALSE(wiz.NacistDemo(casovyStav));
    wiz.LoadFromStav(casovyStav);
    vyplnit(wiz);
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_TRUE(dokument.importy.isEmpty());
}

TEST_F(FirDataTest, TheDemoFilePreFillsTheFirmsOwnOrganisationOnly)
{
    // The first record of kind 1 counts; a bank record before it is skipped.
    demo(QStringLiteral(
        "@100|0|5|Banka|Praha|KB|||0100||\n"
        "\n"
        "@100 | 0 | 1 | Demo s.r.o. | Brno | | | 87654321 | CZ87654321 | Brno | Žabovřesky | 5 "
        "| 1 | Minská | 61600 | Brno 16 | 3 | # | 19-2000145399 | 0710 | | | \n"));
    CBoKFirDataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    // The third field is the kind: 5 in the first record, 1 in the last. The blank line is passed
    // over, and the blanks around the separators are trimmed, as " Demo s.r.o. " must arrive as
    // "Demo s.r.o.".
    ASSERT_TRUE(wiz.NacistDemo(casovyStav));
    const CAoKSrazkaOData& org = wiz.GetOrganizace().GetOrganizace();
    EXPECT_EQ(org.nazev, "Demo s.r.o.");
    EXPECT_EQ(org.misto, "Brno");
    EXPECT_EQ(org.dic, "CZ87654321");
    const CAoKSrazkaAData& adr = wiz.GetOrganizace().GetAdresa();
    EXPECT_EQ(adr.cast_obce, "Žabovřesky");
    EXPECT_EQ(adr.ulice, "Minská");
    EXPECT_EQ(adr.ucet, "19-2000145399");
    // No variable symbol in the record: the firm's own record gives none yet either.
    EXPECT_TRUE(adr.varsymb.isEmpty());

    // This replaces the earlier file. With kinds 5 and 8 but no kind 1 there is nothing to take,
    // so the result is false and the name stays empty.
    demo(QStringLiteral("@100|0|5|Banka|Praha|KB|||0100||\n@100|0|8|Jiná|Brno\n"));
    CBoKFirDataWiz jine(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_FALSE(jine.NacistDemo(casovyStav));
    EXPECT_TRUE(jine.GetOrganizace().GetOrganizace().nazev.isEmpty());
}

TEST_F(FirDataTest, SavingAnOpenFirmWritesItsNamesButNeverItsPeriods)
{
    CBoKFirDataWiz nova(nullptr, 0, ParamKontextu(casovyStav));
    nova.LoadFromStav(casovyStav);
    vyplnit(nova);
    ASSERT_EQ(nova.Save(1), 0);

    // A second controller on the same state now finds a firm open, so it loads the stored values
    // and its `Save` updates instead of creating.
    CBoKFirDataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadFromStav(casovyStav);
    // The set-up stamps the data version of the program's data sets, 1000 (10.00).
    EXPECT_EQ(wiz.m_verze, "10.00");
    EXPECT_EQ(wiz.m_zkratka, "Pila");
    EXPECT_EQ(wiz.m_zacatekMesic, 3);
    EXPECT_EQ(wiz.m_rok, 2010);
    EXPECT_EQ(wiz.GetOrganizace().GetOrganizace().nazev, "Pila Praskačka s.r.o.");
    EXPECT_EQ(wiz.GetOrganizace().GetAdresa().ucet, "19-2000145399");
    wiz.m_zkratka = QStringLiteral("Pila Nová");
    wiz.m_rejstrik = QStringLiteral("C 13");
    wiz.m_cisloPrac = 4;
    // Both months are changed on purpose, to 5 and 6, though a save of an existing firm must
    // ignore them. The processed period is moved through `ZmenitPocitaneObdobi` instead.
    wiz.m_zacatekMesic = 5;
    wiz.m_mesic = 6;
    wiz.GetOrganizace().GetAdresa().ulice = QStringLiteral("Lesní");
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(firma("firnazev || '|' || zap_obchrej || '|' || cislo_prac"), "Pila Nová|C 13|4");
    // The name held in the period state has to follow the save at once, without the firm being
    // opened again.
    EXPECT_EQ(casovyStav.GetFirmaNazev(), "Pila Nová");
    // Start month, processed month and processed year are still 3, 3 and 2010, the values of the
    // first save.
    EXPECT_EQ(konfig("meszacatek || '/' || pocitanymes || '/' || pocitanyrok"), "3/3/2010");
    EXPECT_EQ(organizace("ADRESA", "ulice"), "Lesní");
    EXPECT_EQ(dokument.krok, 'e');
}

TEST_F(FirDataTest, CancellingTheFirstStepLeavesNoFirmOpen)
{
    CBoKFirDataWiz nova(nullptr, 0, ParamKontextu(casovyStav));
    nova.LoadFromStav(casovyStav);
    vyplnit(nova);
    ASSERT_EQ(nova.Save(1), 0);
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    // Outside the sequence clearing the form keeps the firm.
    nova.ClearResults();
    EXPECT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_TRUE(nova.m_zkratka.isEmpty());
    // This flag puts the form inside the set-up sequence. The same `ClearResults` that kept the
    // firm a moment ago now closes it as well.
    pristup.krok = true;
    nova.ClearResults();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    // The count covers the whole test: one change of firm is reported although the form was
    // cleared twice.
    EXPECT_EQ(dokument.zmenyFirmy, 1);
}

TEST_F(FirDataTest, APeriodChangeOffersTheOldestElevenMonthsAndMovesFirmAndEmployees)
{
    CBoKFirDataWiz nova(nullptr, 0, ParamKontextu(casovyStav));
    nova.LoadFromStav(casovyStav);
    vyplnit(nova);
    ASSERT_EQ(nova.Save(1), 0);
    const qint32 firmaId = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    // Twelve months 3/2010 to 2/2011 in the month state: the offer stops at 1/2011.
    for (int i = 0; i < 12; ++i)
        CBoCasovyStav::ProgramovyStav()->GetStavMes().EnsureMonth(
            false, GetObdobiKod(CAoObdobi(3, 2010).GetPlusMesice(i)));
    const QList<CAoObdobi> nabidka = CBoKFirDataWiz::GetNabidkaObdobi(casovyStav);
    ASSERT_EQ(nabidka.size(), 11);
    EXPECT_EQ(nabidka.first(), CAoObdobi(3, 2010));
    EXPECT_EQ(nabidka.last(), CAoObdobi(1, 2011));

    // The employee's period is stored as a key, (year % 100) * 100 + month, so March 2010 is 10 *
    // 100 + 3 = 1003.
    Exec(QStringLiteral("INSERT INTO PRAC (firma_id, prijmeni, pocitane_obdobi) VALUES "
                        "(%1, 'Novák', 1003)")
             .arg(firmaId));
    // Another run logged in to the firm: nothing is written.
    TestSettings jineNastaveni;
    // `jinyCelek` owns the second data set and `jiny` is a reference into it, so the owner has to
    // stay alive as long as `jiny` is used. It opens the same file through a connection of its
    // own.
    CDaoZulpasDataVlastnik jinyCelek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& jiny = *DataCast<CDaoZulpasDataPrihlaseni>(jinyCelek.get());
    ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(jiny, jineNastaveni, path));
    {
        CDaoTransScopeGuard scope(jiny.GetTransScope());
        jiny.AcquireSemafor(firmaId, 2, 10, 0, CDaoZulpasDataPrihlaseni::kSerialNum,
                            QStringLiteral("{B}"));
        // Until the commit the lock row is invisible to the first connection, and the refusal
        // expected below would not come.
        scope.Commit();
    }
    EXPECT_EQ(CBoKFirDataWiz::ZmenitPocitaneObdobi(casovyStav, CAoObdobi(5, 2010), true), 15501);
    EXPECT_EQ(konfig("pocitanymes || '/' || pocitanyrok"), "3/2010");
    {
        CDaoTransScopeGuard scope(jiny.GetTransScope());
        // The firm, 2 and 10 are the same values as in the acquire above and name the lock to
        // free.
        jiny.ReleaseSemafor(firmaId, 2, 10);
        scope.Commit();
    }
    // Alone: the firm and, when asked, its employees (key (2010 % 100) * 100 + 5 = 1005).
    EXPECT_EQ(CBoKFirDataWiz::ZmenitPocitaneObdobi(casovyStav, CAoObdobi(5, 2010), false), 0);
    EXPECT_EQ(konfig("pocitanymes || '/' || pocitanyrok"), "5/2010");
    // With `false` as the last argument the firm moves to 5/2010 while the employee keeps key
    // 1003.
    EXPECT_EQ(Value(QStringLiteral("SELECT pocitane_obdobi FROM PRAC")).toInt(), 1003);
    // The firm already stands at 5/2010. The call must still go through and move the employees, so
    // an unchanged period is no reason to return early.
    EXPECT_EQ(CBoKFirDataWiz::ZmenitPocitaneObdobi(casovyStav, CAoObdobi(5, 2010), true), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT pocitane_obdobi FROM PRAC")).toInt(), 1005);
    // The move must not leave the exclusive lock held after it ends.
    EXPECT_FALSE(casovyStav.HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
}

// Whether the firm is new is asked of the context the controller is handed, and the offer of
// periods and the move of the processed period work on the period state handed, whatever
// period state the program holds (another one, of no firm).
TEST_F(FirDataTest, TheControllerWorksInTheContextItIsHanded)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(casovyStav));
    const qint32 firmaId = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    ASSERT_NE(firmaId, 0);
    // The month has to be added before `jiny` is constructed below; from then on `ProgramovyStav`
    // returns `jiny`, and the month would go into the wrong state. `firmaId` is read early for the
    // same reason.
    CBoCasovyStav::ProgramovyStav()->GetStavMes().EnsureMonth(false,
                                                              GetObdobiKod(CAoObdobi(4, 2010)));
    CBoKFirDataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetKontext(CBoFormKontext(casovyStav));
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);

    EXPECT_FALSE(wiz.IsNovaFirma());
    // The counterpart: a controller handed the state without a firm answers that the firm is new,
    // which shows that the answer comes from the context handed over.
    CBoKFirDataWiz programu(nullptr, 0, ParamKontextu(jiny));
    EXPECT_TRUE(programu.IsNovaFirma());
    EXPECT_TRUE(CBoKFirDataWiz::GetNabidkaObdobi(casovyStav).contains(CAoObdobi(4, 2010)));
    EXPECT_TRUE(CBoKFirDataWiz::GetNabidkaObdobi(jiny).isEmpty());
    EXPECT_EQ(CBoKFirDataWiz::ZmenitPocitaneObdobi(casovyStav, CAoObdobi(4, 2010), false), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT pocitanymes || '/' || pocitanyrok FROM STAV_KONFIG "
                                   "WHERE firma_id = %1")
                        .arg(firmaId))
                  .toString(),
              "4/2010");
}

TEST_F(FirDataTest, AFirmWhoseOrganisationIsRefusedLeavesNothingAndCanBeSavedAgain)
{
    novaFirmaVKroku();
    // The database refuses the firm's own organisation (kind 1), written after the firm.
    Exec(QStringLiteral("CREATE TRIGGER odmitnout_vlastni BEFORE INSERT ON ORGANIZACE WHEN "
                        "NEW.druh = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // In SQLite, RAISE(ABORT) undoes the failing statement but keeps the earlier changes of the
    // transaction. The empty tables checked below therefore depend on the save rolling back the
    // firm's rows itself.
    CBoKFirDataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadFromStav(casovyStav);
    vyplnit(wiz);
    ASSERT_EQ(wiz.Validate(1), 0);
    // The refusal may surface as a nonzero code or as a `CDaoException`, and both are accepted.
    // What matters is the state left behind.
    try {
        EXPECT_NE(wiz.Save(1), 0);
    } catch (const CDaoException&) {
    }
    // The refusal was expected, so whatever errors the handler recorded for it are dropped before
    // the test goes on.
    handler.errors.clear();
    // Nothing of the firm stayed, no firm is open and the sequence is still at its first step.
    EXPECT_EQ(Pocet(QStringLiteral("FIRMA")), 0);
    EXPECT_EQ(Pocet(QStringLiteral("STAV_KONFIG")), 0);
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE")), 0);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_EQ(dokument.krok, 'P');

    // The same form saves the firm whole once the database takes it.
    Exec(QStringLiteral("DROP TRIGGER odmitnout_vlastni"));
    // The controller is neither reloaded nor refilled, so the failed save must have left its typed
    // values intact and must still treat the firm as new.
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(Pocet(QStringLiteral("FIRMA")), 1);
    EXPECT_EQ(organizace("ORGANIZACE", "nazev || '|' || ico_kod"),
              "Pila Praskačka s.r.o.|12345678");
    EXPECT_EQ(organizace("BANK_SPOJ", "ucet || '/' || ustav"), "19-2000145399/0710");
    EXPECT_EQ(dokument.krok, 'Q');
}

// ---- the new firm's save in another program, killed at each step ----

const char* const kNovaCesta = "ZULPAS_NOVA_FIRMA_CESTA";
// Folder the other program uses as its program directory; the demo-firm file is looked up there.
const char* const kNovaProgram = "ZULPAS_NOVA_FIRMA_PROGRAM";
// Number of the statement to be killed before, counted from 1 within the save; 0 turns this kill
// off.
const char* const kNovaPrikaz = "ZULPAS_NOVA_FIRMA_PRIKAZ";
// The same for commits. A run sets at most one of the two numbers, and with both at 0 it finishes
// normally.
const char* const kNovaCommit = "ZULPAS_NOVA_FIRMA_COMMIT";

// The demo-firm import as the program makes it: the bank of the demo file is written into the
// new firm.
class NovaFirmaDokument : public FirDataDokument
{
public:
    explicit NovaFirmaDokument(CBoCasovyStav& stav) : m_stav(stav) {}

    void ImportDatFirmy(const QString& cesta) override
    {
        // The base class still notes the path; the bank is written in addition to that.
        FirDataDokument::ImportDatFirmy(cesta);
        CBoKOrgdataWiz banka(nullptr, 0, ParamKontextu(m_stav));
        // Kind 5 in the third field makes this a bank record. `overit` later counts exactly this
        // organisation, by kind 5 and the name "Banka".
        banka.LoadFromVeta(5, CAoVeta{"@100", "0", "5", "Banka", "Praha", "KB", "", "", "0100"}, 7);
        banka.SaveShown(1);
    }

private:
    // Not owned: the state has to outlive the document, which the test below ensures by declaring
    // `stav` before `dokument`.
    CBoCasovyStav& m_stav;
};

// The other program: creates the new firm through the form, killed before the statement or
// the commit the environment names; prints what it ran when nothing killed it.
TEST(NovaFirmaJinyProgram, DISABLED_ZalozitFirmu)
{
    // GoogleTest skips a DISABLED_ test in an ordinary run; `spustit` starts it with the
    // environment filled in. Without a path it stops here, before any data set is opened.
    const QString cesta = qEnvironmentVariable(kNovaCesta);
    ASSERT_FALSE(cesta.isEmpty());
    RecordingHandler handler;
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(data, settings, cesta));
    FirmaFake firma;
    data.SetCasovyStav(&firma);
    StavProgramu stav(&DataCelek(data));
    // No firm is open, so the form loaded below describes a new one.
    stav.SetFirma(0, 0);
    NovaFirmaDokument dokument(stav);
    dokument.krok = 'P';
    FirDataPristup pristup;
    pristup.krok = true;
    // The registrations made here keep pointers to locals of this test, so they are withdrawn at
    // the end, before those objects are destroyed.
    SetFirmaDokument(&dokument);
    SetKontrolaPristup(&pristup);
    SetAdresarProgramu(qEnvironmentVariable(kNovaProgram));

    ZabitiPrikazu zabijeni;
    zabijeni.prikaz = qEnvironmentVariableIntValue(kNovaPrikaz);
    zabijeni.commit = qEnvironmentVariableIntValue(kNovaCommit);
    zabijeni.sledovat(data.GetDatabase().GetSqliteHandle());
    CBoKFirDataWiz wiz(nullptr, 0, ParamKontextu(stav));
    wiz.LoadFromStav(stav);
    vyplnit(wiz);
    // Counting is switched on around the save alone. Opening, loading and filling stay out of it,
    // so statement 1 is the first one of `Save` in the counting run and in the killed runs alike.
    zabijeni.aktivni = true;
    // EXPECT rather than ASSERT, so that the counts are printed and the registrations withdrawn
    // even when the save fails.
    EXPECT_EQ(wiz.Save(1), 0);
    zabijeni.aktivni = false;
    // A killed run never gets here. The parent parses this exact wording with sscanf, so the two
    // formats must be changed together.
    std::printf("prikazu %d commitu %d\n", zabijeni.prikazu, zabijeni.commitu);
    std::fflush(stdout);
    SetAdresarProgramu(QString());
    SetKontrolaPristup(nullptr);
    SetFirmaDokument(nullptr);
}

class NovaFirmaZabitiTest : public FirDataTest
{
protected:
    // Runs the other program on a new data set of its own; true when it ended by the kill.
    bool spustit(const QString& cesta, int prikaz, int commit, QByteArray* vystup = nullptr)
    {
        return SpustitZabijenyProgram(QStringLiteral("NovaFirmaJinyProgram.*"),
                                      {{QString::fromLatin1(kNovaCesta), cesta},
                                       {QString::fromLatin1(kNovaProgram), program.path()},
                                       {QString::fromLatin1(kNovaPrikaz), QString::number(prikaz)},
                                       {QString::fromLatin1(kNovaCommit), QString::number(commit)}},
                                      vystup);
    }

    static QString hodnota(const QString& cesta, const QString& sql)
    {
        // A separate connection opened for each query reads what the ended program really left in
        // the file, not anything held in memory.
        return SideConnection(cesta).value(sql).toString();
    }

    // What a kill left: no firm at all, or the whole firm with its organisation, its address and
    // account, the demo firm's bank and its set-up stage; then the next login takes the firm.
    void overit(const QString& cesta, const std::string& kde)
    {
        SCOPED_TRACE(kde);
        const int firem = hodnota(cesta, QStringLiteral("SELECT count(*) FROM FIRMA")).toInt();
        if (firem == 0) {
            // With no firm row, none of these tables may hold a row either: a leftover
            // organisation, unit or lock would belong to a firm that does not exist.
            for (const char* tabulka :
                 {"STAV_KONFIG", "ORGANIZACE", "ADRESA", "BANK_SPOJ", "UTVAR", "STAV_SEMAFOR"})
                EXPECT_EQ(hodnota(cesta, QStringLiteral("SELECT count(*) FROM %1")
                                             .arg(QString::fromLatin1(tabulka)))
                              .toInt(),
                          0)
                    << tabulka;
            // There is no firm to log in to, so the login check below does not apply.
            return;
        }
        ASSERT_EQ(firem, 1);
        const QString firma = hodnota(cesta, QStringLiteral("SELECT ffirma_id FROM FIRMA"));
        EXPECT_EQ(hodnota(cesta, QStringLiteral("SELECT firnazev || '|' || (verze >> 16) FROM "
                                                "FIRMA")),
                  "Pila|1");
        // A subquery kept as text and appended to the queries below, so that each looks at the
        // firm's own organisation (kind 1) and not at the demo bank.
        const QString vlastni = QStringLiteral("(SELECT org_id FROM ORGANIZACE WHERE firma_id = "
                                               "%1 AND druh = 1)")
                                    .arg(firma);
        EXPECT_EQ(hodnota(cesta, QStringLiteral("SELECT nazev || '|' || ico_kod FROM ORGANIZACE "
                                                "WHERE org_id = ") +
                                     vlastni),
                  "Pila Praskačka s.r.o.|12345678");
        EXPECT_EQ(
            hodnota(cesta, QStringLiteral("SELECT obec FROM ADRESA WHERE org_id = ") + vlastni),
            "Praskačka");
        EXPECT_EQ(
            hodnota(cesta, QStringLiteral("SELECT ucet FROM BANK_SPOJ WHERE org_id = ") + vlastni),
            "19-2000145399");
        // The bank comes from the demo import, which runs during the save. A firm stored without
        // it would count as half created, so the import has to become permanent together with the
        // firm.
        EXPECT_EQ(hodnota(cesta, QStringLiteral("SELECT count(*) FROM ORGANIZACE WHERE druh = 5 "
                                                "AND nazev = 'Banka'"))
                      .toInt(),
                  1);

        // The next login: the killed run's lock is freed and the firm taken.
        TestSettings nastaveni;
        CDaoZulpasDataVlastnik dalsiCelek = VytvorZulpasData();
        CDaoZulpasDataPrihlaseni& dalsi = *DataCast<CDaoZulpasDataPrihlaseni>(dalsiCelek.get());
        ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(dalsi, nastaveni, cesta));
        QString nazev, rejstrik;
        qint32 verze = 0;
        quint16 cisloPrac = 0;
        ASSERT_TRUE(dalsi.ReadFirmaStav(firma.toInt(), nazev, rejstrik, verze, cisloPrac));
        EXPECT_EQ(nazev, "Pila");
        qint32 prihlaseni = 0;
        {
            CDaoTransScopeGuard scope(dalsi.GetTransScope());
            // The killed run had no chance to release its login lock. This login carries a new
            // identifier, so it cannot pass for the same run, and it must still get the lock,
            // reported as 1.
            prihlaseni = dalsi.AcquireSemafor(firma.toInt(), 1, CBoCasovyStav::kSemaforLogin, 0, 1,
                                              QUuid::createUuid().toString());
            scope.Commit();
        }
        EXPECT_EQ(prihlaseni, 1);
        dalsi.Close();
    }
};

TEST_F(NovaFirmaZabitiTest, AKillAtAnyStepLeavesTheWholeFirmOrNone)
{
    // The file goes into the program folder handed to each run. Without it nothing would be
    // imported and the bank check in `overit` would fail.
    demo(QStringLiteral("@900|x\n"));
    int kolo = 0;
    // Each run gets a database file of its own, since a firm left by one round would spoil the
    // count of firms in the next.
    const auto novaCesta = [&] {
        const QString cesta = folder.file(QStringLiteral("kolo%1.db").arg(++kolo));
        CreateDataSetDatabase(cesta);
        return cesta;
    };
    // A run nobody kills counts the statements and commits of the save.
    const QString cela = novaCesta();
    QByteArray vystup;
    ASSERT_FALSE(spustit(cela, 0, 0, &vystup));
    int prikazu = 0, commitu = 0;
    // The output also holds the test framework's own lines, so parsing starts at the first
    // "prikazu".
    ASSERT_EQ(std::sscanf(vystup.mid(vystup.indexOf("prikazu")).constData(),
                          "prikazu %d commitu %d", &prikazu, &commitu),
              2)
        << vystup.toStdString();
    // More than 10 statements also keep the kill points valid: with 11, the first is 11 * 1 / 9 =
    // 1. A result of 0 would mean no kill at all.
    ASSERT_GT(prikazu, 10);
    ASSERT_GE(commitu, 1);
    overit(cela, "not killed");

    // Killed before each commit (and so right after the one before it)...
    for (int commit = 1; commit <= commitu; ++commit) {
        const QString cesta = novaCesta();
        ASSERT_TRUE(spustit(cesta, 0, commit)) << commit;
        overit(cesta, "before commit " + std::to_string(commit));
    }
    // ...and in the middle of the writes, at eight points spread over them.
    for (int cast = 1; cast <= 8; ++cast) {
        // Integer division spreads the points evenly: 90 statements would give 10, 20 and so on up
        // to 80. Stopping at eight ninths keeps each point inside the save.
        const int prikaz = prikazu * cast / 9;
        const QString cesta = novaCesta();
        ASSERT_TRUE(spustit(cesta, prikaz, 0)) << prikaz;
        overit(cesta, "before statement " + std::to_string(prikaz));
    }
}

} // namespace
