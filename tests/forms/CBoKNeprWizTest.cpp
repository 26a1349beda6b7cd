// The absence controller of the older rules on a data set made by the program: an employee
// saved through the payroll engine, opened again, an absence entered through the controller's
// field operations, checked, saved and the month recomputed; the pay worked out by hand.

#include "forms/CBoKNeprWiz.h"

#include "common/CAoPomerDovRok.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

class CBoKNeprWizTest : public CelyMesicFixture
{
protected:
    // March 2010 of relation 1 with the quarter's average of 120 Kč an hour and 20 days of
    // holiday granted for the year, saved and opened again.
    CBoMzdyStroj& brezen2010()
    {
        return spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
            CAoPomerDovRok narok(2010);
            narok.letosni = narok.letuvaz = 20;
            narok.dvanact = 12;
            narok.flg_dovolena = 0x02;
            stroj.m_pomery.front().dovRoky.try_emplace(2010, narok);
        });
    }

    // A controller over a new absence of the code in relation 1, loaded as the dialog loads it.
    void otevri(CBoMzdyStroj& s, quint16 kod)
    {
        CBoInterval* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval(interval, kod, 1, nullptr), 0);
        wiz.SetInterval(interval);
        wiz.AfterLoad();
    }

    // The controller is made before the fixture opens its period state, and works in it.
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        wiz.SetKontext(CBoFormKontext(*m_stav));
    }

    CBoKNeprWiz wiz{nullptr, 0, CAoParamKontextDDX({}, CBoFormKontext())};
};

} // namespace

// Validate and Save need an interval of the engine; after a cancel the controller holds none.
TEST_F(CBoKNeprWizTest, WithoutAnIntervalNothingIsCheckedOrSaved)
{
    EXPECT_EQ(wiz.Validate(1), CBoKNeprWiz::kChybaBezIntervalu);
    EXPECT_EQ(wiz.Save(1), CBoKNeprWiz::kChybaBezIntervalu);
    CBoMzdyStroj& s = brezen2010();
    otevri(s, kDovolena);
    ASSERT_NE(wiz.GetInterval(), nullptr);
    CBoInterval* interval = wiz.GetInterval();
    ASSERT_FALSE(wiz.m_prumerText.isEmpty());
    wiz.ClearResults();
    EXPECT_EQ(interval->m_kod, 0); // the engine's interval is free again
    EXPECT_TRUE(wiz.m_prumerText.isEmpty()); // nothing of the released absence is shown
    EXPECT_EQ(wiz.Validate(1), CBoKNeprWiz::kChybaBezIntervalu);
    EXPECT_EQ(wiz.Save(1), CBoKNeprWiz::kChybaBezIntervalu);
    QString text;
    wiz.GetMessageText(text, CBoKNeprWiz::kChybaBezIntervalu, {});
    EXPECT_EQ(text,
              QStringLiteral("Nejednoznačné označení pracovního poměru nebo poměr nenalezen!"));
}

// An interval whose component is gone from the catalogue is refused with the code named, and
// an import that met an existing absence adds its warning first.
TEST_F(CBoKNeprWizTest, AnIntervalOfNoComponentIsRefused)
{
    CBoMzdyStroj& s = brezen2010();
    otevri(s, kDovolena);
    wiz.m_existujici = 1;
    wiz.GetInterval()->m_kod = 0;
    EXPECT_EQ(wiz.Validate(1), CBoKNeprWiz::kChybaNeznamyKod);
    EXPECT_EQ(wiz.Save(1), CBoKNeprWiz::kChybaNeznamyKod);
    ASSERT_EQ(wiz.GetResults().size(), 1);
    EXPECT_EQ(wiz.GetResults().front().kod, CBoKNeprWiz::kVarovaniExistuje);
}

// Two days of holiday, Wednesday 10 and Thursday 11 March 2010, typed in the holiday form (the
// first and last day whole: choice 2). 2 days x 8 h = 16 h at 120 Kč = 1 920 Kč. The wage: fund
// 23 working days x 480 = 11 040 minutes, 21 days worked = 10 080: 20 000 x 10 080 / 11 040 =
// 18 260.87, 18 261. A second holiday over the 11th collides with the first.
TEST_F(CBoKNeprWizTest, AHolidayIsEnteredSplitAndTheMonthRecomputed)
{
    CBoMzdyStroj& s = brezen2010();
    otevri(s, kDovolena);
    EXPECT_TRUE(wiz.IsDovolenaMetoda());
    EXPECT_EQ(wiz.m_sazba, -1);
    // A holiday is paid from the quarter's average (120 Kč an hour), shown but not entered.
    EXPECT_EQ(wiz.m_prumerText, QStringLiteral("Platný pro toto čtvrtletí (120,00)"));
    EXPECT_EQ(wiz.m_prumer, -1.0);
    EXPECT_TRUE(wiz.m_denniZakladText.isEmpty());
    EXPECT_EQ(wiz.m_dovolenaZbyva, 10.0); // the entitlement of 20 is kept in half days
    EXPECT_LT(wiz.ZmenDatumOd(InitDatum(2010, 3, 10)), 15000);
    EXPECT_LT(wiz.ZmenDatumDo(InitDatum(2010, 3, 11)), 15000);
    EXPECT_EQ(wiz.ZmenPrvniDen(2), 0);
    EXPECT_EQ(wiz.ZmenPosledniDen(2), 0);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_kalendarniDny, 2);
    EXPECT_EQ(wiz.m_prvniDen, 2);
    EXPECT_EQ(wiz.m_posledniDen, 2);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(wiz.GetInterval()->m_kod, 0);

    CBoPracMes& m = s.m_mesic;
    const CBoNeprS* dovolena = nepr(m, kDovolena, 1);
    ASSERT_NE(dovolena, nullptr);
    EXPECT_TRUE(IsDatumEqual(dovolena->zacatek, InitDatum(2010, 3, 10)));
    EXPECT_TRUE(IsDatumEqual(dovolena->konec, InitDatum(2010, 3, 11)));
    EXPECT_EQ(dovolena->pocjed, (2 << 16) | 960); // 2 days, 960 minutes
    EXPECT_EQ(dovolena->hodnota, 1920);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 18261);

    wiz.ClearResults();
    otevri(s, kDovolena);
    // The start alone collides with nothing yet; the end makes the interval overlap.
    EXPECT_EQ(wiz.ZmenDatumOd(InitDatum(2010, 3, 11)), 0);
    ASSERT_EQ(wiz.ZmenDatumDo(InitDatum(2010, 3, 12)), CBoKNeprWiz::kChybaKolize);
    QString text;
    wiz.GetMessageText(text, CBoKNeprWiz::kChybaKolize, {});
    EXPECT_EQ(text, QStringLiteral("Zadaný interval nepřítomnosti koliduje s nepřítomností od ") +
                        FormatDatum(InitDatum(2010, 3, 10)) + QStringLiteral(" do ") +
                        FormatDatum(InitDatum(2010, 3, 11)) + u'!');
    // The refused end leaves the month as it was: one holiday item.
    EXPECT_NE(nepr(m, kDovolena, 1), nullptr);
    EXPECT_EQ(nepr(m, kDovolena, 2), nullptr);
}

// The rates a sickness of the older rules offers: from 2008 the rates of its code (25 % from
// September 2008, then 60, 66 and 72 %); a benefit continuing one of 2007 keeps 50 and 69 %.
// A stored rate that is not offered is dropped when the rate control is prepared.
TEST_F(CBoKNeprWizTest, TheRatesOfASicknessFollowItsPeriod)
{
    struct Pripad
    {
        quint8 mesic;
        bool navazuje2007;
        std::vector<qint32> sazby;
        qint32 sazbaPo; // the stored 5000 after the control is prepared
    };
    const Pripad pripady[] = {
        {10, false, {-1, 0, 2500, 6000, 6600, 7200}, -1},
        {8, false, {-1, 0, 6000, 6600, 7200}, -1},
        {10, true, {-1, 0, 5000, 6900}, 5000},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(int(p.mesic));
        CBoMzdyStroj& s = spocitej(p.mesic, 2008, {Pomer{}}, [&p](CBoMzdyStroj&) {
            definuj(2400, 61, 0, CAoObdobi(p.mesic, 2008)); // INT_DAV_MINZ
        });
        otevri(s, 2400);
        if (p.navazuje2007) {
            ASSERT_EQ(wiz.GetInterval()->SetNavazuje2007(true), 0);
        }
        EXPECT_EQ(wiz.GetNabidkaSazeb(), p.sazby);
        wiz.m_sazba = 5000;
        wiz.SetupControl(nullptr, CBoKNeprWiz::kIdSazba, 0);
        EXPECT_EQ(wiz.m_sazba, p.sazbaPo);
        wiz.ClearResults();
        s.ResetPracovnik();
    }
}

// Ticking "continues a benefit from 2007" drops the rate chosen under the newer rates; an
// exchange that leaves the flag as it was keeps it.
TEST_F(CBoKNeprWizTest, TheContinuesFlagsResetTheRateOnlyWhenTheyChange)
{
    CBoMzdyStroj& s = spocitej(10, 2008, {Pomer{}}, [](CBoMzdyStroj&) {
        definuj(2400, 61, 0, CAoObdobi(10, 2008)); // INT_DAV_MINZ
    });
    otevri(s, 2400);
    ASSERT_EQ(wiz.ZmenSazba(6000), 0);
    EXPECT_EQ(wiz.ZmenNavazuje2007(false), 0);
    EXPECT_EQ(wiz.GetInterval()->m_sazba, 6000);
    EXPECT_EQ(wiz.ZmenNavazuje2007(true), 0);
    EXPECT_EQ(wiz.GetInterval()->m_sazba, -1);
    ASSERT_EQ(wiz.ZmenSazba(5000), 0);
    EXPECT_EQ(wiz.ZmenNavazuje2007(true), 0);
    EXPECT_EQ(wiz.GetInterval()->m_sazba, 5000);
    wiz.ClearResults();
}

// A maternity count of 259 days shows as 37 weeks only for a start before 2008; 196 days are
// 28 weeks whenever the absence starts.
TEST_F(CBoKNeprWizTest, TheMaternityWeeksFollowTheStartYear)
{
    CBoMzdyStroj& s = brezen2010();
    otevri(s, kDovolena);
    CBoInterval& interval = *wiz.GetInterval();
    const struct
    {
        quint16 rok;
        quint16 dny;
        qint16 tydny;
    } pripady[] = {{2007, 259, 37}, {2009, 259, 0}, {2009, 196, 28}, {2007, 200, 0}};
    for (const auto& p : pripady) {
        interval.m_od = InitDatum(p.rok, 3, 1);
        interval.m_kalendarniDny = p.dny;
        wiz.AfterLoad();
        EXPECT_EQ(wiz.m_tydny, p.tydny) << p.rok << " " << p.dny;
        EXPECT_EQ(wiz.m_kalendarniDny, p.dny);
    }
    wiz.ClearResults();
}

// The form's two-way choices go to the interval and come back from it by AfterLoad: the pay
// pair (low byte pay the benefits, high byte pay the loss of earnings), the military pay pair
// (low byte pay in the month before, high byte already paid), the benefit and base choices,
// the civil-service flag and the public-holiday code (day + 100 x month + 10000 x year +
// 100000000 x days: 3 and 4 November 2008 give 220081103).
TEST_F(CBoKNeprWizTest, TheFormsChoicesGoToTheIntervalAndBack)
{
    CBoMzdyStroj& s = spocitej(11, 2008, {Pomer{}}, [](CBoMzdyStroj&) {
        definuj(2402, 61, 0, CAoObdobi(11, 2008)); // INT_DAV_MINZ
    });
    otevri(s, 2402);
    for (const quint16 par : {257, 0, 1, 256}) {
        SCOPED_TRACE(par);
        ASSERT_EQ(wiz.ZmenPlatbaPar(par), 0);
        wiz.AfterLoad();
        EXPECT_EQ(wiz.m_platbaPar, par);
        EXPECT_EQ(wiz.m_volbaDavek, par & 0xFF);
    }
    for (const quint16 par : {1, 0, 256}) {
        SCOPED_TRACE(par);
        ASSERT_EQ(wiz.ZmenVojenskyPar(par), 0);
        wiz.AfterLoad();
        EXPECT_EQ(wiz.m_vojenskyPar, par);
    }
    ASSERT_EQ(wiz.ZmenVolbaDavek(1), 0);
    ASSERT_EQ(wiz.ZmenVolbaZakladu(0), 0);
    ASSERT_EQ(wiz.ZmenCivilniSluzba(true), 0);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_volbaDavek, 1);
    EXPECT_EQ(wiz.m_volbaZakladu, 0);
    EXPECT_EQ(wiz.m_civilniSluzba, 1);
    EXPECT_EQ(wiz.m_platiOrganizace, 0); // the same flag, the other way round
    wiz.ClearResults();

    otevri(s, kDovolena);
    EXPECT_EQ(wiz.ZmenSvatek(220081103), 0);
    wiz.AfterLoad();
    EXPECT_TRUE(IsDatumEqual(wiz.m_datumOd, InitDatum(2008, 11, 3)));
    EXPECT_TRUE(IsDatumEqual(wiz.m_datumDo, InitDatum(2008, 11, 4)));
    EXPECT_EQ(wiz.m_svatek, 220081103);
}

// The pension-age questions quote the dates of the open employee's retirement data.
TEST_F(CBoKNeprWizTest, ThePensionQuestionsQuoteTheEmployeesDates)
{
    CBoMzdyStroj& s = brezen2010();
    s.m_pracovnik.duchod_nar = InitDatum(2009, 5, 14);
    s.m_pracovnik.duchod_spl = InitDatum(2009, 6, 1);
    s.m_pracovnik.duchod_pob = InitDatum(2009, 7, 1);
    const std::pair<int, QString> pripady[] = {
        {10013, QStringLiteral("Pracovník dosáhl dne ") + FormatDatum(InitDatum(2009, 5, 14)) +
                    QStringLiteral(" věku pro nárok na důchod\n")},
        {10014, QStringLiteral("a ode dne ") + FormatDatum(InitDatum(2009, 6, 1)) +
                    QStringLiteral(" splňuje podmínky")},
        {10015, QStringLiteral("a ode dne ") + FormatDatum(InitDatum(2009, 7, 1)) +
                    QStringLiteral(" starobní důchod pobírá.\n")}};
    for (const auto& [kod, cast] : pripady) {
        QString text;
        wiz.GetMessageText(text, kod, {});
        EXPECT_TRUE(text.contains(cast)) << text.toStdString();
    }
}

// The public holidays the form offers: each holiday of the period in use (and, while the
// current period is in use, of the month after it) for one day, its code day + 100 x month +
// 10000 x year + 100000000; after a run of consecutive holidays a line for the whole run, its
// code with the run's days. 24 and 25 March 2010: the two days, then "24. - 25. 3.2010" with
// 24 + 300 + 20100000 + 200000000. December 2009 with 24 to 26 December and 1 January: the
// four days, then the run 24 to 26 December, 24 + 1200 + 20090000 + 300000000.
TEST_F(CBoKNeprWizTest, TheHolidayChoiceOffersDaysAndRuns)
{
    using Nabidka = CBoKNeprWiz::NabidkaSvatku;
    struct Pripad
    {
        quint8 mesic;
        quint16 rok;
        std::vector<COleDateTime> svatky;
        std::vector<Nabidka> nabidka;
    };
    const COleDateTime d24 = InitDatum(2010, 3, 24);
    const COleDateTime d25 = InitDatum(2010, 3, 25);
    const COleDateTime v24 = InitDatum(2009, 12, 24);
    const COleDateTime v25 = InitDatum(2009, 12, 25);
    const COleDateTime v26 = InitDatum(2009, 12, 26);
    const COleDateTime n1 = InitDatum(2010, 1, 1);
    const Pripad pripady[] = {
        {3,
         2010,
         {d24, d25, InitDatum(2010, 5, 1)},
         {{FormatDatum(d24), 120100324},
          {FormatDatum(d25), 120100325},
          {QStringLiteral("24. - ") + FormatDatum(d25), 220100324}}},
        {12,
         2009,
         {v24, v25, v26, n1},
         {{FormatDatum(v24), 120091224},
          {FormatDatum(v25), 120091225},
          {FormatDatum(v26), 120091226},
          {FormatDatum(n1), 120100101},
          {QStringLiteral("24. - ") + FormatDatum(v26), 320091224}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(int(p.mesic));
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, p.mesic, p.rok, 0, 0, 0, 0, 0, 0);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().ClearSvatky();
        for (const COleDateTime& svatek : p.svatky)
            CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(svatek, 0);
        EXPECT_EQ(CBoKNeprWiz::GetNabidkaSvatku(CBoFormKontext(*m_stav)), p.nabidka);
    }
}

// Handed the form context of its data set, the holiday choice offers the holidays of that
// period while the program holds another period state, one without a data set, whose period
// has no holidays.
TEST_F(CBoKNeprWizTest, TheHolidayChoiceTakesThePeriodOfTheContextItIsHanded)
{
    brezen2010();
    const COleDateTime d24 = InitDatum(2010, 3, 24);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().ClearSvatky();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(d24, 0);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2010, 5, 1), 0);
    const CBoFormKontext kontext(*m_stav);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);

    // 24 + 100 x 3 + 10000 x 2010 + 100000000 for the one day of March.
    const std::vector<CBoKNeprWiz::NabidkaSvatku> nabidka = {{FormatDatum(d24), 120100324}};
    EXPECT_EQ(CBoKNeprWiz::GetNabidkaSvatku(kontext), nabidka);
    EXPECT_TRUE(CBoKNeprWiz::GetNabidkaSvatku(CBoFormKontext(jiny)).empty());
}

// The interval's refusals reach the clerk worded: a holiday that reaches into the next year,
// and a first-day time above the day's 8 hours of an unpaid leave (10 to 12 March 2010).
TEST_F(CBoKNeprWizTest, TheIntervalsRefusalsAreWorded)
{
    CBoMzdyStroj& s = brezen2010();
    QString text;
    otevri(s, kDovolena);
    const int budouci = wiz.ZmenDatumOd(InitDatum(2011, 1, 3));
    EXPECT_EQ(budouci, 15203);
    wiz.GetMessageText(text, budouci, {});
    EXPECT_EQ(text, QStringLiteral("Dovolená nelze zadat v budoucím roce!"));

    wiz.ClearResults();
    otevri(s, kNeplacene);
    ASSERT_EQ(wiz.ZmenDatumOd(InitDatum(2010, 3, 10)), 0);
    ASSERT_EQ(wiz.ZmenDatumDo(InitDatum(2010, 3, 12)), 0);
    const int prilis = wiz.ZmenPrvniDen(500);
    EXPECT_EQ(prilis, 15218);
    wiz.GetMessageText(text, prilis, {});
    EXPECT_EQ(text, QStringLiteral("Zadaná doba nepřítomnosti první den přesahuje úvazek!"));
}

// A holiday and a compensation share Wednesday 10 March 2010: the holiday's half day leaves 4
// of the 8 hours free, the compensation asks for 5 hours of it. The refusal quotes the day's
// hours in the form the firm shows times: decimal hours here, "%5.2f" of 8 and of 4.
TEST_F(CBoKNeprWizTest, TheWorkingTimeRefusalQuotesHoursAsTheFirmShowsThem)
{
    constexpr quint16 kNahrada = 2001;
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(kNahrada, 73, 0, CAoObdobi(3, 2010)); // INT_NAHR_MINZK
        CAoPomerDovRok narok(2010);
        narok.letosni = narok.letuvaz = 20;
        narok.flg_dovolena = 0x02;
        stroj.m_pomery.front().dovRoky.try_emplace(2010, narok);
    });
    otevri(s, kDovolena);
    ASSERT_EQ(wiz.ZmenDatumOd(InitDatum(2010, 3, 8)), 0);
    ASSERT_EQ(wiz.ZmenDatumDo(InitDatum(2010, 3, 10)), 0);
    ASSERT_EQ(wiz.ZmenPosledniDen(1), 0);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);

    CBoKNeprWiz desetinne{nullptr, 0,
                          CAoParamKontextDDX(CAoParamDDX(0, 0), CBoFormKontext(*m_stav))};
    CBoInterval* interval = nullptr;
    ASSERT_EQ(s.GetNeprInterval(interval, kNahrada, 1, nullptr), 0);
    desetinne.SetInterval(interval);
    desetinne.AfterLoad();
    ASSERT_LT(desetinne.ZmenDatumOd(InitDatum(2010, 3, 10)), 15000);
    ASSERT_LT(desetinne.ZmenDatumDo(InitDatum(2010, 3, 12)), 15000);
    const int vysledek = desetinne.ZmenPrvniDen(300);
    ASSERT_EQ(vysledek, CBoKNeprWiz::kChybaUvazekPrvni);
    QString text;
    desetinne.GetMessageText(text, vysledek, {});
    EXPECT_EQ(text, QStringLiteral("Překročen úvazek první den! Ke dni 10. 3.2010 z celkového "
                                   "úvazku  8,00 hodin zbývá pouze  4,00 hodin! "));
    desetinne.ClearResults();
}
