#include "forms/CBoKXPomerWiz.h"

#include "PomerFixture.h"
#include "PracovFixture.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "forms/CBoKMzdaWiz.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKProhlaseniWiz.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/KontextTestu.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class XPomerWizTest : public PomerTest
{
protected:
    // A relation from 1 January 2010, the firm's first month, so that no question is queued.
    void vyplnit(CBoKXPomerWiz& w)
    {
        w.NovyPomer(stroj());
        w.m_zacatek = COleDateTime(2010, 1, 1, 0, 0, 0);
        w.m_zpracovaniOd = COleDateTime(2010, 1, 1, 0, 0, 0);
        w.m_cinnostPoj = 1;
        w.m_cinnostPoj09 = 1;
    }
};

// The first relation of an employee is described with number 1.
TEST_F(XPomerWizTest, ANewRelationIsDescribedWithTheNextNumber)
{
    novyPracovnik();
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.NovyPomer(stroj());
    EXPECT_EQ(w.m_popis, QStringLiteral("(1) Pracovní poměr"));
    EXPECT_EQ(w.m_druhPomeru, 1024);   // kind 4 x 256, item 0
    EXPECT_EQ(w.m_duvodKonce, 1536);   // kind 6 x 256
    EXPECT_EQ(w.m_duvodNastupu, 1792); // kind 7 x 256
    EXPECT_DOUBLE_EQ(w.m_minMzda, 100.0);
}

// A later relation takes the number above the highest in use, not above the count: with
// relations 1 and 3 left after relation 2 was deleted, the next is number 4.
TEST_F(XPomerWizTest, ANewRelationIsNumberedAboveTheHighestNumberInUse)
{
    novyPomer();
    ASSERT_NO_FATAL_FAILURE(dalsiPomer(2));
    ASSERT_NO_FATAL_FAILURE(dalsiPomer(3));
    ASSERT_EQ(stroj().DeletePomer(stroj().GetPomer(2), false, false, false), 0);
    ASSERT_EQ(stroj().GetPocetPomeru(), 2);
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.NovyPomer(stroj());
    EXPECT_EQ(w.m_popis, QStringLiteral("(4) Pracovní poměr"));
    ASSERT_NO_FATAL_FAILURE(dalsiPomer(4));
}

// A relation controller shown by no form stores the new relation as a form's does and keeps
// the number the engine gave it, which the import's later records use.
TEST_F(XPomerWizTest, AControllerShownByNoFormKeepsItsNumberWithoutLoadingAgain)
{
    novyPracovnik();
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.SetNezobrazeny();
    vyplnit(w);
    w.m_popis = QStringLiteral("Zedník");
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(w.GetCisloPP(), 1);
    ASSERT_NE(stroj().GetPomer(1), nullptr);
    EXPECT_EQ(stroj().GetPomer(1)->pompopis, QStringLiteral("Zedník"));
    EXPECT_EQ(stroj().GetPomer(1)->praczac, COleDateTime(2010, 1, 1, 0, 0, 0));
}

// Each check of the relation in the order they are made; the first fault wins.
TEST_F(XPomerWizTest, ValidationGivesTheFirstFaultInOrder)
{
    novyPracovnik();
    const struct
    {
        const char* pripad;
        std::function<void(CBoKXPomerWiz&)> uprava;
        int kod;
    } pripady[] = {
        {"complete", [](CBoKXPomerWiz&) {}, 0},
        {"minimum wage above 100 %", [](CBoKXPomerWiz& w) { w.m_minMzda = 100.5; }, 15320},
        {"minimum wage below 0", [](CBoKXPomerWiz& w) { w.m_minMzda = -1.0; }, 15320},
        // The description is checked before the dates.
        {"no description and no start",
         [](CBoKXPomerWiz& w) {
             w.m_popis.clear();
             w.m_zacatek = InitDatumNull();
         },
         15051},
        {"no start", [](CBoKXPomerWiz& w) { w.m_zacatek = InitDatumNull(); }, 15050},
        {"end before start",
         [](CBoKXPomerWiz& w) { w.m_konec = COleDateTime(2009, 12, 31, 0, 0, 0); }, 15052},
        {"end on the start day",
         [](CBoKXPomerWiz& w) { w.m_konec = COleDateTime(2010, 1, 1, 0, 0, 0); }, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
        vyplnit(w);
        p.uprava(w);
        EXPECT_EQ(w.Validate(0), p.kod);
    }
}

// A relation saved through the engine is stored with the employee and loads back the same.
TEST_F(XPomerWizTest, SavedRelationLoadsBackFromTheStoredEmployee)
{
    novyPracovnik();
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    vyplnit(w);
    w.m_konec = COleDateTime(2010, 6, 30, 0, 0, 0);
    w.m_minMzda = 75.0;
    w.m_poplatnik = 0;
    w.m_zdravotni = 0;
    w.m_duvodKonce = 6 * 256 + 2;
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(w.GetCisloPP(), 1);
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    stroj().ClosePracovnik();

    // 75 % of the minimum wage is kept as its complement, 25 % in hundredths: 2500.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT proc_mm FROM PPOMER WHERE pracovnik_id = %1").arg(id)).toInt(),
        2500);

    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKXPomerWiz r(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(r.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    EXPECT_EQ(r.GetCisloPP(), 1);
    EXPECT_EQ(r.m_popis, QStringLiteral("(1) Pracovní poměr"));
    EXPECT_EQ(r.m_zacatek, COleDateTime(2010, 1, 1, 0, 0, 0));
    EXPECT_EQ(r.m_konec, COleDateTime(2010, 6, 30, 0, 0, 0));
    EXPECT_DOUBLE_EQ(r.m_minMzda, 75.0);
    EXPECT_EQ(r.m_poplatnik, 0);
    EXPECT_EQ(r.m_zdravotni, 0);
    EXPECT_EQ(r.m_socialni, 1);
    EXPECT_EQ(r.m_duvodKonce, 6 * 256 + 2);

    // A change of the loaded relation goes back into the same relation.
    r.m_popis = QStringLiteral("Dělník");
    ASSERT_EQ(r.Validate(0), 0);
    ASSERT_EQ(r.Save(0), 0);
    EXPECT_EQ(stroj().GetPocetPomeru(), 1);
    EXPECT_EQ(stroj().GetPomer(1)->pompopis, QStringLiteral("Dělník"));
}

// A relation that is not there loads nothing.
TEST_F(XPomerWizTest, LoadingNoRelationKeepsTheDefaults)
{
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_EQ(w.LoadPomer(stroj(), nullptr), 0);
    EXPECT_EQ(w.GetCisloPP(), 0);
    EXPECT_TRUE(w.m_popis.isEmpty());
}

} // namespace

namespace {

class XPomerUcastTest : public PomerTest
{
protected:
    CAoKontrolaPrvek zaskrtnuti(bool zapnuto)
    {
        CAoKontrolaPrvek prvek;
        prvek.m_nIndex = zapnuto ? 1 : 0;
        return prvek;
    }
};

// The attributes, the holiday entitlement and the employment category are kept in the
// relation's words; the verdicts follow the category.
TEST_F(XPomerUcastTest, AttributesAndCategoryAreStoredAndTheVerdictsFollow)
{
    novyPomer();
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    EXPECT_EQ(w.m_kategorie, 0);
    EXPECT_EQ(w.m_vypocitatUcast, 1);
    w.m_mimoEvidenci = 1;
    w.m_statOrganEldp = 1;
    w.m_vypocitatUcast = 0;
    w.m_bezNarokuDovolene = 1;
    w.m_kategorie = 2;
    ASSERT_EQ(w.Validate(1), 0);
    ASSERT_EQ(w.Save(1), 0);
    const qint32 id = ulozitAOtevrit();
    // Outside the headcount 0x04, statutory body of a company 0x10, participation start typed
    // 0x40: 0x54 = 84; no holiday entitlement 0x01; category 2 is the type bits 0x2 and 0x4.
    EXPECT_EQ(ppomer(QStringLiteral("(zapoc_trvale & 1116) || '|' || (flg_dovolena & 1) || '|' "
                                    "|| (zapoc_mucast & 7)"),
                     id),
              "84|1|6");

    CBoKXPomerWiz r(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(r.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    EXPECT_EQ(r.m_kategorie, 2);
    EXPECT_EQ(r.m_vypocitatUcast, 0);
    EXPECT_EQ(r.m_bezNarokuDovolene, 1);
    // A short employment of 2 000 Kč and more without an earlier relation.
    EXPECT_EQ(r.m_verdikt[0], QStringLiteral(" ANO, 2 000 Kč a více"));
    EXPECT_EQ(r.m_verdikt[1], QStringLiteral(" NE, KRÁTKÁ"));
    EXPECT_EQ(r.m_verdikt[2], QStringLiteral(" NE, NEBYLA"));
    EXPECT_EQ(r.m_verdikt[3], QStringLiteral(" NE, NENÍ"));
    EXPECT_TRUE(r.m_verdiktSplnen[0]);
    EXPECT_FALSE(r.m_verdiktSplnen[1]);
    EXPECT_FALSE(r.m_verdiktSplnen[2]);
    EXPECT_FALSE(r.m_verdiktSplnen[3]);
}

// Turning pension insurance off for an employment relation is asked first: No leaves the
// relation as it was, Yes saves it at once without sickness insurance and category.
TEST_F(XPomerUcastTest, PensionInsuranceOffIsAskedAndSavedAtOnce)
{
    novyPomer();
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    CAoKontrolaZpravyZaznam zpravy;
    w.SetZpravy(&zpravy);

    CAoKontrolaPrvek vypnout = zaskrtnuti(false);
    EXPECT_EQ(w.OnDuchodove(CAoKontrolaData::kSmerSave, vypnout, 80, KontrolaPole(&w.m_socialni)),
              0);
    // Asked (No then puts the focus on the box).
    ASSERT_FALSE(zpravy.GetZpravy().isEmpty());
    EXPECT_EQ(zpravy.GetZpravy().first().druh, CAoKontrolaZpravyZaznam::Druh::Otazka);
    EXPECT_EQ(zpravy.GetZpravy().first().kod, 10208);
    EXPECT_EQ(w.m_socialni, 1);
    EXPECT_EQ(stroj().GetPomer(1)->zapoc_mesice & 0x21, 0);

    zpravy.Clear();
    zpravy.AddOdpovedi({true});
    EXPECT_EQ(w.OnDuchodove(CAoKontrolaData::kSmerSave, vypnout, 80, KontrolaPole(&w.m_socialni)),
              0);
    EXPECT_EQ(zpravy.GetKody(), QList<int>({10208}));
    EXPECT_EQ(w.m_socialni, 0);
    EXPECT_EQ(w.m_nemocenske, 0);
    EXPECT_EQ(w.m_kategorie, -1);
    // Pension 0x01 and sickness 0x20 cleared in the engine's relation at once.
    EXPECT_EQ(stroj().GetPomer(1)->zapoc_mesice & 0x21, 0x21);
    EXPECT_FALSE(w.IsModified());

    // Back on in the firm's first month: sickness insurance follows without a question and the
    // category of an employment relation is 0.
    zpravy.Clear();
    CAoKontrolaPrvek zapnout = zaskrtnuti(true);
    EXPECT_EQ(w.OnDuchodove(CAoKontrolaData::kSmerSave, zapnout, 80, KontrolaPole(&w.m_socialni)),
              0);
    EXPECT_TRUE(zpravy.GetKody().isEmpty());
    EXPECT_EQ(w.m_nemocenske, 1);
    EXPECT_EQ(w.m_kategorie, 0);
    EXPECT_EQ(stroj().GetPomer(1)->zapoc_mesice & 0x21, 0);
}

// The earlier relation whose participation carries over is the one of the lowest number that
// qualifies, the relation itself left out: of three open relations from the same day, 1 with
// sickness insurance and 2 without it, relation 3 takes relation 1's ("ANO"), relation 1 takes
// relation 2's (without participation "NE, MALÝ PŘÍJEM").
TEST_F(XPomerUcastTest, TheEarlierRelationOfTheLowestNumberGivesTheParticipation)
{
    novyPomer();
    ASSERT_NO_FATAL_FAILURE(dalsiPomer(2));
    ASSERT_NO_FATAL_FAILURE(dalsiPomer(3));
    {
        CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
        ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(2)), 0);
        CAoKontrolaZpravyZaznam zpravy;
        w.SetZpravy(&zpravy);
        zpravy.AddOdpovedi({true});
        CAoKontrolaPrvek vypnout = zaskrtnuti(false);
        ASSERT_EQ(
            w.OnDuchodove(CAoKontrolaData::kSmerSave, vypnout, 80, KontrolaPole(&w.m_socialni)), 0);
        ASSERT_EQ(stroj().GetPomer(2)->zapoc_mesice & 0x21, 0x21);
    }
    const struct
    {
        quint16 cislo;
        const char* verdikt;
    } pripady[] = {{3, " ANO"}, {1, " NE, MALÝ PŘÍJEM"}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.cislo);
        CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
        ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(pripad.cislo)), 0);
        ASSERT_GE(w.m_kategorie, 0);
        EXPECT_EQ(w.m_verdikt[2], QString::fromUtf8(pripad.verdikt));
    }
}

// A change of the relation keeps the year's holiday figures of the holiday form; a change of
// the entitlement sets them anew.
TEST_F(XPomerUcastTest, TheYearsHolidayFiguresSurviveAChangeUnlessReset)
{
    novyPomer();
    stroj().GetPomer(1)->dovRoky[2010].letosni = 40;
    stroj().GetPomer(1)->dovRoky[2010].kraceno = 2;
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    w.m_popis = QStringLiteral("Dělník");
    ASSERT_EQ(w.UlozitZmenu(), 0);
    EXPECT_EQ(stroj().GetPomer(1)->pompopis, QStringLiteral("Dělník"));
    EXPECT_EQ(stroj().GetPomer(1)->dovRoky[2010].letosni, 40);
    EXPECT_EQ(stroj().GetPomer(1)->dovRoky[2010].kraceno, 2);

    // A new end outside the guided sequence leaves the figures to the holiday form.
    CAoKontrolaPrvek konec;
    konec.m_text = QStringLiteral("30.6.2010");
    EXPECT_EQ(w.OnKonec(CAoKontrolaData::kSmerSave, konec, 11, KontrolaPole(&w.m_konec)), 0);
    EXPECT_EQ(stroj().GetPomer(1)->prackon, COleDateTime(2010, 6, 30, 0, 0, 0));
    EXPECT_EQ(stroj().GetPomer(1)->dovRoky[2010].letosni, 40);

    CAoKontrolaPrvek zapnout = zaskrtnuti(true);
    EXPECT_EQ(w.OnBezNarokuDovolene(CAoKontrolaData::kSmerSave, zapnout, 80,
                                    KontrolaPole(&w.m_bezNarokuDovolene)),
              0);
    EXPECT_EQ(stroj().GetPomer(1)->dovRoky[2010].letosni, 0);
    EXPECT_EQ(stroj().GetPomer(1)->dovRoky[2010].kraceno, 0);
    EXPECT_EQ(stroj().GetPomer(1)->dovRoky[2010].flg_dovolena & 0x01, 0x01);
}

// An employment agreed for no more than three calendar months earns no premium discount: the
// start and end typed propose "Bez nároku - délka zaměstnání do 3 kalend. měsíců" (the end
// before the start's day three months on), and the clerk may still untick it.
TEST_F(XPomerUcastTest, TheAgreedLengthProposesTheDiscountsThreeMonthBox)
{
    novyPomer();
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    const auto datum = [](const char* text) {
        CAoKontrolaPrvek prvek;
        prvek.m_text = QString::fromLatin1(text);
        return prvek;
    };
    const struct
    {
        const char* zacatek;
        const char* konec;
        bool bezNaroku;
    } pripady[] = {
        {"1.1.2010", "31.3.2010", true},   // January to March: three months
        {"1.1.2010", "1.4.2010", false},   // a day more
        {"15.1.2010", "14.4.2010", true},  // three months from the 15th
        {"15.1.2010", "15.4.2010", false}, // three months and a day
        {"1.1.2010", "", false},           // open-ended
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.zacatek) + " - " + p.konec);
        CAoKontrolaPrvek zacatek = datum(p.zacatek);
        ASSERT_EQ(w.OnZacatek(CAoKontrolaData::kSmerSave, zacatek, 11, KontrolaPole(&w.m_zacatek)),
                  0);
        CAoKontrolaPrvek konec = datum(p.konec);
        ASSERT_EQ(w.OnKonec(CAoKontrolaData::kSmerSave, konec, 11, KontrolaPole(&w.m_konec)), 0);
        EXPECT_EQ(w.m_bezNarokuDelka, p.bezNaroku ? 1 : 0);
        EXPECT_EQ((stroj().GetPomer(1)->zapoc_mesice & 0x0800) != 0, p.bezNaroku);
    }

    // The clerk's own choice stands until a date changes again.
    CAoKontrolaPrvek konec = datum("31.3.2010");
    ASSERT_EQ(w.OnKonec(CAoKontrolaData::kSmerSave, konec, 11, KontrolaPole(&w.m_konec)), 0);
    CAoKontrolaPrvek vypnout = zaskrtnuti(false);
    ASSERT_EQ(w.OnBezNarokuSlevy(CAoKontrolaData::kSmerSave, vypnout, 80,
                                 KontrolaPole(&w.m_bezNarokuDelka)),
              0);
    EXPECT_EQ(stroj().GetPomer(1)->zapoc_mesice & 0x0800, 0);
    w.m_popis = QStringLiteral("Sezónní");
    ASSERT_EQ(w.UlozitZmenu(), 0);
    EXPECT_EQ(stroj().GetPomer(1)->zapoc_mesice & 0x0800, 0);
}

// The activity lists of both code tables; code 5 of the older table only before 2008.
TEST_F(XPomerUcastTest, TheActivityListsFollowTheirTables)
{
    novyPomer();
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKXPomerWiz::kIdCinnostPoj);
    okno.AddPrvek(CBoKXPomerWiz::kIdCinnostPoj09);
    ASSERT_EQ(w.SetupControl(&okno, CBoKXPomerWiz::kIdCinnostPoj, 55), 1);
    ASSERT_EQ(w.SetupControl(&okno, CBoKXPomerWiz::kIdCinnostPoj09, 55), 1);
    // 0 to 9 without 5, then 40, then 10 to 22: 9 + 1 + 13 items.
    const CAoKontrolaPrvek* stary = okno.FindPrvek(CBoKXPomerWiz::kIdCinnostPoj);
    EXPECT_EQ(stary->m_data.size(), 23);
    EXPECT_FALSE(stary->m_data.contains(5));
    EXPECT_EQ(stary->m_data.at(9), 40);
    EXPECT_EQ(stary->m_polozky.first(),
              QStringLiteral("0 - jeden (popř. první) pracovní poměr u organizace"));
    // 1 to 24, then 40.
    const CAoKontrolaPrvek* novy = okno.FindPrvek(CBoKXPomerWiz::kIdCinnostPoj09);
    EXPECT_EQ(novy->m_data.size(), 25);
    EXPECT_EQ(novy->m_data.last(), 40);
    EXPECT_EQ(novy->m_polozky.at(23), QStringLiteral("S - společník"));

    // The start in 2007 brings code 5 back.
    CBoKXPomerWiz s(nullptr, 0, ParamKontextu(casovyStav));
    s.m_zacatek = COleDateTime(2007, 3, 1, 0, 0, 0);
    CAoKontrolaOkno okno2;
    okno2.AddPrvek(CBoKXPomerWiz::kIdCinnostPoj);
    ASSERT_EQ(s.SetupControl(&okno2, CBoKXPomerWiz::kIdCinnostPoj, 55), 1);
    EXPECT_TRUE(okno2.FindPrvek(CBoKXPomerWiz::kIdCinnostPoj)->m_data.contains(5));
}

} // namespace

namespace {

// Agreements to complete a job in 2010: the kind "dohoda o provedení práce" and the insurance
// activity "X" take part in no insurance. The employee has signed no declaration.
class XPomerDohodaTest : public PomerTest
{
protected:
    static CAoKontrolaPrvek volba(qint32 data)
    {
        CAoKontrolaPrvek prvek;
        prvek.m_data = {data};
        prvek.m_nIndex = 0;
        return prvek;
    }

    void cinnost(CBoKXPomerWiz& w, qint32 kod)
    {
        CAoKontrolaPrvek prvek = volba(kod);
        EXPECT_EQ(w.OnCinnostPoj09(CAoKontrolaData::kSmerSave, prvek, 55,
                                   KontrolaPole(&w.m_cinnostPoj09)),
                  0);
    }

    void druh(CBoKXPomerWiz& w, qint32 kod)
    {
        CAoKontrolaPrvek prvek = volba(kod);
        EXPECT_EQ(
            w.OnDruhPomeru(CAoKontrolaData::kSmerSave, prvek, 54, KontrolaPole(&w.m_druhPomeru)),
            0);
    }

    // The reward of the month typed through the wage-item controller: code 1800 "Dohody (Kč,
    // soc. zdrav. poj.)", taxed and insured where the relation takes part in the insurance.
    void odmena(double castka)
    {
        CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        CBoMzdaS* polozka = stroj().GetPracMes()->FindPomer(1)->FindPolozka(0, kOdmena, 1);
        if (polozka)
            wiz.LoadItem(polozka, 1, nullptr);
        else
            wiz.NewItem(kOdmena, 1, nullptr);
        wiz.m_castka = castka;
        wiz.ApplyInputs();
        ASSERT_EQ(wiz.Validate(0), 0);
        ASSERT_EQ(wiz.Save(0), 0);
    }

    // The month's current tax, insurance or deduction item of the code, 0 when it has none.
    qint32 hodnota(quint16 kod)
    {
        const CBoPracMes& mesic = *stroj().GetPracMes();
        for (const CBoMzdaS& p : mesic.m_dane)
            if (p.odkud == 0 && p.kod == kod)
                return p.hodnota;
        for (const CBoSrazkaS& p : mesic.m_srazky)
            if (p.odkud == 0 && p.kod == kod)
                return p.hodnota;
        return 0;
    }

    static constexpr quint16 kOdmena = 1800;
    // Participation bits of the relation's flags word, each set when it is left out: social
    // (pension) 0x01, health 0x02, the health minimum base 0x08, sickness 0x20.
    static constexpr quint16 kBezPojisteni = 0x01 | 0x02 | 0x08 | 0x20;
};

// Entered in the guided sequence, a relation with the activity "X" starts without any
// insurance and without a question; the category no longer applies.
TEST_F(XPomerDohodaTest, TheActivityWithoutParticipationStartsANewRelationUninsured)
{
    novyPracovnik();
    pristup.krok = 'd';
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    CAoKontrolaZpravyZaznam zpravy;
    w.SetZpravy(&zpravy);
    w.NovyPomer(stroj());
    w.m_zacatek = COleDateTime(2010, 1, 1, 0, 0, 0);
    w.m_zpracovaniOd = COleDateTime(2010, 1, 1, 0, 0, 0);
    ASSERT_EQ(w.m_socialni + w.m_nemocenske + w.m_zdravotni, 3);
    cinnost(w, 40);
    EXPECT_TRUE(zpravy.GetKody().isEmpty()) << zpravy.GetKody().size();
    EXPECT_EQ(w.m_socialni, 0);
    EXPECT_EQ(w.m_nemocenske, 0);
    EXPECT_EQ(w.m_zdravotni, 0);
    EXPECT_EQ(w.m_minimalniZP, 0);
    EXPECT_EQ(w.m_kategorie, -1);
    EXPECT_EQ(w.m_poplatnik, 1);
    ASSERT_NE(stroj().GetPomer(1), nullptr);
    EXPECT_EQ(stroj().GetPomer(1)->GetDruh07(), 40);
    const qint32 id = ulozitAOtevrit();
    EXPECT_EQ(ppomer(QStringLiteral("zapoc_mesice & %1").arg(kBezPojisteni), id),
              QString::number(kBezPojisteni));
}

// A stored relation of 2010 paid 5 000 Kč by an agreement, the declaration left unsigned
// ("Nepodepsal, danit do 5000 Kč srážkově", as its form offers it): choosing the activity "X"
// asks before the participation goes (No keeps it) and computes the month again at once.
// By hand, income tax act 2010: income from one employer of at most 5 000 Kč a month, with no
// declaration signed, is a separate base taxed by withholding at 15 % (sections 6 and 36); the
// base is raised by the employer's premiums (25 % social, 9 % health) only where they are due
// (section 6), and in 2010 an agreement to complete a job paid none, so
//   insured: 5 000 + 1 250 + 450 = 6 700, withheld 15 % = 1 005;
//   5 000 uninsured: withheld 15 % x 5 000 = 750, net 5 000 - 750 = 4 250;
//   5 001 uninsured: above 5 000, an advance on 5 001 rounded up to whole hundreds, 5 100
//     (section 38h), 15 % = 765, no relief without a declaration, net 5 001 - 765 = 4 236.
TEST_F(XPomerDohodaTest, AnAgreementWithoutInsuranceIsTaxedByTheStatute)
{
    novyPomer();
    stroj().AddDanRokVlastni(2010, true);
    CBoKProhlaseniWiz prohlaseni(nullptr, 0, ParamKontextu(casovyStav));
    prohlaseni.LoadRok(stroj(), stroj().FindDanRokPos(2010));
    prohlaseni.AfterLoad();
    ASSERT_EQ(prohlaseni.m_anHodnota[1], 1);
    ASSERT_EQ(prohlaseni.Validate(0), 0);
    ASSERT_EQ(prohlaseni.Save(0), 0);
    ulozitAOtevrit();
    ASSERT_NO_FATAL_FAILURE(odmena(5000.0));
    EXPECT_EQ(hodnota(3009), 1005);
    EXPECT_EQ(hodnota(3008), 0);

    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    CAoKontrolaZpravyZaznam zpravy;
    w.SetZpravy(&zpravy);
    cinnost(w, 40);
    // Asked; No keeps the participation (and puts the focus on the list).
    ASSERT_FALSE(zpravy.GetZpravy().isEmpty());
    EXPECT_EQ(zpravy.GetZpravy().first().druh, CAoKontrolaZpravyZaznam::Druh::Otazka);
    EXPECT_EQ(zpravy.GetZpravy().first().kod, 10055);
    EXPECT_EQ(w.m_socialni, 1);
    EXPECT_EQ(w.m_zdravotni, 1);
    EXPECT_EQ(stroj().GetPomer(1)->zapoc_mesice & kBezPojisteni, 0);
    EXPECT_EQ(stroj().GetPomer(1)->GetDruh07(), 40);
    EXPECT_EQ(hodnota(3009), 1005);

    // The activity chosen again, the question answered Yes.
    cinnost(w, 1);
    zpravy.Clear();
    zpravy.AddOdpovedi({true});
    cinnost(w, 40);
    EXPECT_EQ(zpravy.GetKody(), QList<int>({10055}));
    EXPECT_EQ(stroj().GetPomer(1)->zapoc_mesice & kBezPojisteni, kBezPojisteni);
    EXPECT_EQ(w.m_kategorie, -1);
    // Computed at once, no item saved again.
    for (const quint16 kod : {3005, 3006, 3007, 3016, 3019, 3025, 3027, 3008})
        EXPECT_EQ(hodnota(kod), 0) << kod;
    EXPECT_EQ(hodnota(3009), 750);
    EXPECT_EQ(hodnota(5099), 4250);

    ASSERT_NO_FATAL_FAILURE(odmena(5001.0));
    EXPECT_EQ(hodnota(3004), 5001);
    EXPECT_EQ(hodnota(3009), 0);
    EXPECT_EQ(hodnota(3008), 765);
    for (const quint16 kod : {3005, 3007, 3016, 3025, 3060})
        EXPECT_EQ(hodnota(kod), 0) << kod;
    EXPECT_EQ(hodnota(5099), 4236);
}

// The kind "dohoda o provedení práce" asks the same; back to an employment relation, the
// insurance is offered again; a partner's activity offers to leave sickness insurance out and
// an employee's to take it up.
// An agreement to complete a job looks like one: the kind "dohoda o provedení práce" chosen for
// a new relation (its insurance activity left at 1) ticks "Bez nároku na dovolenou" with no
// entitlement (the Labour Code gives an agreement to complete a job no holiday), names the
// relation "(1) Dohoda o provedení práce", and its reward opens without "Trvale", being paid
// for the job; a reward of an employment opens as the catalogue has it.
TEST_F(XPomerDohodaTest, AnAgreementToCompleteAJobLooksLikeOne)
{
    novyPracovnik();
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.NovyPomer(stroj());
    w.m_zacatek = COleDateTime(2010, 1, 1, 0, 0, 0);
    w.m_zpracovaniOd = COleDateTime(2010, 1, 1, 0, 0, 0);
    w.m_cinnostPoj = 1;
    w.m_cinnostPoj09 = 1;
    EXPECT_EQ(w.m_popis, QStringLiteral("(1) Pracovní poměr"));
    druh(w, CBoKXPomerWiz::kDruhPomeruDpp);
    EXPECT_EQ(w.m_bezNarokuDovolene, 1);
    EXPECT_EQ(w.m_popis, QStringLiteral("(1) Dohoda o provedení práce"));
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    const CAoPracPomerS* pomer = stroj().GetPomer(1);
    ASSERT_NE(pomer, nullptr);
    EXPECT_EQ(pomer->narokdovol, 0);
    EXPECT_EQ(pomer->pompopis, QStringLiteral("(1) Dohoda o provedení práce"));
    EXPECT_EQ(pomer->flg_dovolena & 0x01, 0x01);
    const CAoObdobi leden(1, 2010);
    EXPECT_EQ(pomer->GetDovNarokCelkemMes(leden), 0);

    CBoKMzdaWiz dohoda(nullptr, 0, ParamKontextu(casovyStav));
    dohoda.NewItem(kOdmena, 1, nullptr);
    EXPECT_EQ(dohoda.m_trvale, 0);
    dalsiPomer(2);
    CBoKMzdaWiz pomerova(nullptr, 0, ParamKontextu(casovyStav));
    pomerova.NewItem(kOdmena, 2, nullptr);
    EXPECT_EQ(pomerova.m_trvale != 0,
              CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().IsInformace80(kOdmena));
}

TEST_F(XPomerDohodaTest, TheKindAndTheActivityOfferTheirParticipation)
{
    novyPomer();
    CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    CAoKontrolaZpravyZaznam zpravy;
    w.SetZpravy(&zpravy);
    struct Krok
    {
        const char* popis;
        bool druhPomeru;
        qint32 kod;
        QList<int> otazky;
        // Pension, sickness and health insurance and the category after the Yes.
        qint32 socialni, nemocenske, zdravotni, kategorie;
    };
    const Krok kroky[] = {
        {"agreement to complete a job", true, CBoKXPomerWiz::kDruhPomeruDpp, {10055}, 0, 0, 0, -1},
        {"its activity changes nothing", false, 2, {}, 0, 0, 0, -1},
        {"employment relation", true, 4 * 256 + 1, {10063}, 1, 1, 1, 0},
        {"partner", false, 24, {10069}, 1, 0, 1, -1},
        {"first employment relation", false, 1, {10068}, 1, 1, 1, 0},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.popis);
        zpravy.Clear();
        zpravy.AddOdpovedi({true});
        if (k.druhPomeru)
            druh(w, k.kod);
        else
            cinnost(w, k.kod);
        EXPECT_EQ(zpravy.GetKody(), k.otazky);
        EXPECT_EQ(w.m_socialni, k.socialni);
        EXPECT_EQ(w.m_nemocenske, k.nemocenske);
        EXPECT_EQ(w.m_zdravotni, k.zdravotni);
        EXPECT_EQ(w.m_kategorie, k.kategorie);
        // Saved at once.
        const quint16 priznaky = stroj().GetPomer(1)->zapoc_mesice;
        EXPECT_EQ((priznaky & 0x01) == 0, k.socialni != 0);
        EXPECT_EQ((priznaky & 0x20) == 0, k.nemocenske != 0);
        EXPECT_EQ((priznaky & 0x02) == 0, k.zdravotni != 0);
    }
}

} // namespace

namespace {

// The view manager answering the choice of actions of a relation change as the clerk would.
class AkceZmenyPristup : public PracovPristup
{
public:
    std::optional<PomerZmenaVolba> VybratAkceZmenyPomeru(const PomerZmenaVstup& v) override
    {
        vstupy.push_back(v);
        return volba;
    }
    std::optional<PomerZmenaVolba> volba;
    std::vector<PomerZmenaVstup> vstupy;
};

} // namespace

// A relation given its end on 31 March asks, once saved, how the declaration goes on from
// April; what the clerk chooses is stored in the declaration's months April to December, the
// months before keep theirs. Month values: 3 signed with the taxpayer's relief, 2 signed
// without it, 0 not signed with the tax withheld, 1 with the advance tax; two bits a month,
// January lowest. January to March signed with the relief: 0x3F = 63. April to December:
// value v gives v x (4^3 + ... + 4^11) = v x 64 x 87 381 = v x 5 592 384.
TEST_F(XPomerUcastTest, AnEndedRelationStoresTheDeclarationChosenFromTheNextMonth)
{
    struct Pripad
    {
        const char* nazev;
        std::optional<PomerZmenaVolba> volba;
        qint32 prohlaseni;
        qint32 invalidita3;
    };
    PomerZmenaVolba nepodepsal;
    nepodepsal.prohlaseni = 1;
    PomerZmenaVolba zalohove;
    zalohove.prohlaseni = 2;
    PomerZmenaVolba podepsalBezSlevy;
    podepsalBezSlevy.prohlaseni = 0;
    podepsalBezSlevy.slevy[2] = true;
    const Pripad pripady[] = {
        {"cancelled: the whole year stays signed", std::nullopt, 16777215, -1},
        {"not signed, withheld", nepodepsal, 63, -1},
        {"not signed, advance tax", zalohove, 63 + 5592384, -1},
        {"signed without the taxpayer's relief, 3rd degree disability", podepsalBezSlevy,
         63 + 2 * 5592384, 5592384},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        AkceZmenyPristup akce;
        akce.volba = p.volba;
        SetKontrolaPristup(&akce);
        novyPomer();
        CBoKProhlaseniWiz prohlaseni(nullptr, 0, ParamKontextu(casovyStav));
        prohlaseni.LoadNovy(stroj());
        ASSERT_NE(stroj().GetDanRok(2010), nullptr);

        CBoKXPomerWiz w(nullptr, 0, ParamKontextu(casovyStav));
        ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
        CAoKontrolaPrvek konec;
        konec.m_text = QStringLiteral("31.3.2010");
        EXPECT_EQ(w.OnKonec(CAoKontrolaData::kSmerSave, konec, 11, KontrolaPole(&w.m_konec)), 0);
        ASSERT_EQ(akce.vstupy.size(), 1u);
        const PomerZmenaVstup& v = akce.vstupy.front();
        EXPECT_EQ(v.zpracovavanyRok, 2010);
        EXPECT_EQ(v.obdobiZmeny, std::optional<CAoObdobi>(CAoObdobi(4, 2010)));
        EXPECT_TRUE(v.prohlaseniPlati);
        EXPECT_FALSE(v.podepsanoPredem);

        CAoDanRok* rok = stroj().GetDanRok(2010);
        ASSERT_NE(rok, nullptr);
        const CAoProhlaseniPolozka* podpis = rok->FindPolozkaKod2(1, 0);
        ASSERT_NE(podpis, nullptr);
        EXPECT_EQ(podpis->obdobi, p.prohlaseni);
        const CAoProhlaseniPolozka* invalidita = rok->FindPolozkaKod2(4, 0);
        EXPECT_EQ(invalidita ? invalidita->obdobi : -1, p.invalidita3);

        // Saving the relation again with the same end asks nothing more.
        w.m_popis = QStringLiteral("Dělník");
        ASSERT_EQ(w.UlozitZmenu(), 0);
        EXPECT_EQ(akce.vstupy.size(), 1u);
        SetKontrolaPristup(&pristup);
        stroj().ResetPracovnik();
    }
}
