#include "forms/CBoKXPuvazWiz.h"

#include "PomerFixture.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "support/KontextTestu.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class XPuvazWizTest : public PomerTest
{
protected:
    // The relation's item 6000 of January 2010 as stored: regime, agreed daily minutes and the
    // packed kinds (working-time kind << 16 | remuneration kind << 8 | holiday options).
    QString polozka6000(qint32 id)
    {
        return Value(QStringLiteral("SELECT hodnota || '|' || sazba || '|' || pocjed FROM MZDA "
                                    "WHERE pracovnik_id = %1 AND cislo_pp = 1 AND kod = 6000")
                         .arg(id))
            .toString();
    }

    // The shortened week: a 40-hour regime, a load of 33 h 20 min a week, holiday on a public
    // holiday, a set working time of 37.5 hours a week.
    static void zkracenyTyden(CBoKXPuvazWiz& w)
    {
        w.m_rozvrh = 1;
        w.m_rezimMinut = 2400;
        w.m_uvazekMinut = 2000;
        w.m_dovolenaVeSvatek = 1;
        w.m_pracDobaPolozka = 0;
        w.m_pracDobaMinut = 2250;
    }
};

// A shortened week typed for the relation reaches the stored month and loads back, with the
// month's figures of January 2010.
TEST_F(XPuvazWizTest, AShortenedWeekIsStoredAndLoadsBackWithTheMonthFigures)
{
    novyPomer();
    CBoKXPuvazWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    EXPECT_EQ(w.GetCisloPP(), 1);
    zkracenyTyden(w);
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    const qint32 id = ulozitAOtevrit();

    // Daily: regime 2400 / 5 = 480, load 2000 / 5 = 400; kind 1 << 16 = 65536 plus the holiday
    // option 1; the set working time 2250 / 5 = 450 a day.
    EXPECT_EQ(polozka6000(id), "480|400|65537");
    EXPECT_EQ(ppomer(QStringLiteral("stan_pdoba"), id), "450");

    CBoKXPuvazWiz r(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(r.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    EXPECT_EQ(r.m_rozvrh, 1);
    EXPECT_EQ(r.m_rezimMinut, 2400);
    EXPECT_EQ(r.m_rezimPolozka, 2400); // a listed item
    EXPECT_EQ(r.m_uvazekMinut, 2000);
    EXPECT_EQ(r.m_uvazekPolozka, 0); // not listed: typed in hours
    EXPECT_EQ(r.m_uvazekDenne, 400);
    // 2000 / 2400 = 83.33 %.
    EXPECT_DOUBLE_EQ(r.m_uvazekProcenta, 83.33);
    EXPECT_EQ(r.m_dovolenaVeSvatek, 1);
    EXPECT_EQ(r.m_dovolenaDleRezimu, 0);
    EXPECT_EQ(r.m_pracDobaPolozka, 2250);
    EXPECT_EQ(r.m_pracDobaMinut, 2250);
    // January 2010 has 21 weekdays (Friday the 1st is New Year's Day, a public holiday):
    // Fridays 1, 8, 15, 22, 29 and four of each other weekday.
    EXPECT_EQ(r.m_uvazekDny, 21);
    EXPECT_EQ(r.m_uvazekMinutMesic, 21 * 400);
    EXPECT_EQ(r.m_uvazekSvatkyDny, 1);
    EXPECT_EQ(r.m_uvazekSvatkyMinut, 400);
    // The planned minutes: Friday 1st 400, Saturday 2nd and Sunday 3rd none, Monday 4th 400.
    EXPECT_EQ(r.m_dnyMesice[0], 400);
    EXPECT_EQ(r.m_dnyMesice[1], 0);
    EXPECT_EQ(r.m_dnyMesice[2], 0);
    EXPECT_EQ(r.m_dnyMesice[3], 400);
}

// A controller shown by no form (the exchange import's) loads and stores the work load as a
// form's does, leaving out only the month's totals a form shows: the shortened week of the
// test above stored through it gives the same item 6000 and working time, and loaded through
// it the inputs are those of a form's load while the totals stay 0.
TEST_F(XPuvazWizTest, AControllerShownByNoFormStoresWhatAFormsDoesWithoutTheMonthsTotals)
{
    novyPomer();
    {
        CBoKXPuvazWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.SetNezobrazeny();
        ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
        zkracenyTyden(w);
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
        // Not loaded again after the save: the totals a load would give stay 0.
        EXPECT_EQ(w.m_uvazekDny, 0);
        EXPECT_EQ(w.m_uvazekMinutMesic, 0);
    }
    const qint32 id = ulozitAOtevrit();
    EXPECT_EQ(polozka6000(id), "480|400|65537");
    EXPECT_EQ(ppomer(QStringLiteral("stan_pdoba"), id), "450");

    CBoKXPuvazWiz formular(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(formular.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    CBoKXPuvazWiz r(nullptr, 0, ParamKontextu(casovyStav));
    r.SetNezobrazeny();
    ASSERT_EQ(r.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    EXPECT_EQ(r.m_rozvrh, 1);
    EXPECT_EQ(r.m_rezimMinut, 2400);
    EXPECT_EQ(r.m_uvazekMinut, 2000);
    EXPECT_EQ(r.m_dovolenaVeSvatek, 1);
    EXPECT_EQ(r.m_pracDobaPolozka, 2250);
    EXPECT_EQ(r.m_pracDobaMinut, 2250);
    EXPECT_EQ(r.m_dnyMesice, formular.m_dnyMesice);
    EXPECT_EQ(r.m_dnyMesice[3], 400);
    // The form's totals of January 2010 (21 weekdays, New Year's Day among them), the other's 0.
    EXPECT_EQ(formular.m_uvazekDny, 21);
    EXPECT_EQ(formular.m_uvazekSvatkyDny, 1);
    EXPECT_EQ(r.m_uvazekDny, 0);
    EXPECT_EQ(r.m_uvazekMinutMesic, 0);
    EXPECT_EQ(r.m_uvazekSvatkyDny, 0);
    EXPECT_EQ(r.m_rezimDny, 0);
}

// The immediate save hands on nothing that its checks refuse; the stored working time stays.
TEST_F(XPuvazWizTest, TheImmediateSaveRefusesWhatCannotBeSplitOverFiveDays)
{
    novyPomer();
    {
        CBoKXPuvazWiz w(nullptr, 0, ParamKontextu(casovyStav));
        ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
        w.m_rozvrh = 1;
        w.m_uvazekMinut = 2100;
        ASSERT_EQ(w.UlozitZmenu(), 0);
    }
    const struct
    {
        const char* pripad;
        std::function<void(CBoKXPuvazWiz&)> uprava;
        int kod;
    } pripady[] = {
        // 40 hours 2 minutes a week.
        {"regime not divisible by five", [](CBoKXPuvazWiz& w) { w.m_rezimMinut = 2402; }, 15116},
        {"no regime", [](CBoKXPuvazWiz& w) { w.m_rezimMinut = 0; }, 15126},
        {"load not divisible by five", [](CBoKXPuvazWiz& w) { w.m_uvazekMinut = 2003; }, 15130},
        {"no load", [](CBoKXPuvazWiz& w) { w.m_uvazekMinut = 0; }, 15131},
        {"no weekly working time",
         [](CBoKXPuvazWiz& w) {
             w.m_pracDobaPolozka = 0;
             w.m_pracDobaMinut = 0;
         },
         15132},
        {"weekly working time not divisible by five",
         [](CBoKXPuvazWiz& w) {
             w.m_pracDobaPolozka = 0;
             w.m_pracDobaMinut = 2401;
         },
         15133},
        // The engine's own check: more load than regime.
        {"load above the regime", [](CBoKXPuvazWiz& w) { w.m_uvazekMinut = 2500; }, 15120},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        CBoKXPuvazWiz w(nullptr, 0, ParamKontextu(casovyStav));
        ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
        p.uprava(w);
        EXPECT_EQ(w.UlozitZmenu(), p.kod);
        // The month keeps the load of 2100 a week: 420 a day.
        quint8 rozvrh = 0;
        qint32 rezim = 0;
        qint32 uvazek = 0;
        ASSERT_NE(stroj().GetPracMes()->FindPomer(1)->GetUvazek(&rozvrh, &rezim, &uvazek), nullptr);
        EXPECT_EQ(rezim, 480);
        EXPECT_EQ(uvazek, 420);
    }
    // Remuneration without a calendar keeps month minutes, which need not split over a week.
    CBoKXPuvazWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    w.m_odmenovani = 3;
    w.m_rozvrh = 41;
    w.m_rezimMinut = 10081;
    w.m_uvazekMinut = 9001;
    EXPECT_EQ(w.UlozitZmenu(), 0);
    quint8 rozvrh = 0;
    qint32 rezim = 0;
    qint32 uvazek = 0;
    stroj().GetPracMes()->FindPomer(1)->GetUvazek(&rozvrh, &rezim, &uvazek);
    EXPECT_EQ(rozvrh, 41);
    EXPECT_EQ(rezim, 10081);
    EXPECT_EQ(uvazek, 9001);
}

// The remuneration kind brings the defaults of its kind; the regime item 0 asks for the hours
// and leaves the stored regime as it was.
TEST_F(XPuvazWizTest, TheListsChooseKindsAndItems)
{
    novyPomer();
    CBoKXPuvazWiz w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    CAoKontrolaZpravyZaznam zpravy;
    w.SetZpravy(&zpravy);

    CAoKontrolaPrvek odmena;
    odmena.m_polozky = {QStringLiteral("Časové bez kalendáře")};
    odmena.m_data = {3};
    odmena.m_nIndex = 0;
    EXPECT_EQ(w.OnOdmenovani(CAoKontrolaData::kSmerSave, odmena, 55, KontrolaPole(&w.m_odmenovani)),
              0);
    // Month-full schedule with 168 hours (21 days of 8 hours) a month.
    EXPECT_EQ(w.m_rozvrh, 40);
    EXPECT_EQ(w.m_rezimMinut, 10080);
    EXPECT_EQ(w.m_rezimPolozka, 10080);
    quint8 rozvrh = 0;
    qint32 rezim = 0;
    stroj().GetPracMes()->FindPomer(1)->GetUvazek(&rozvrh, &rezim);
    EXPECT_EQ(rozvrh, 40);
    EXPECT_EQ(rezim, 10080);

    // The regime list of this kind offers month minutes; item 0 asks for the hours.
    CAoKontrolaOkno okno;
    okno.AddPrvek(CBoKXPuvazWiz::kIdRezim);
    okno.AddPrvek(CBoKXPuvazWiz::kIdRozvrh);
    ASSERT_EQ(w.SetupControl(&okno, CBoKXPuvazWiz::kIdRezim, 53), 1);
    ASSERT_EQ(w.SetupControl(&okno, CBoKXPuvazWiz::kIdRozvrh, 55), 1);
    CAoKontrolaPrvek* rezimy = okno.FindPrvek(CBoKXPuvazWiz::kIdRezim);
    EXPECT_EQ(rezimy->m_data.first(), 11040);
    EXPECT_EQ(rezimy->m_data.last(), 0);
    EXPECT_EQ(rezimy->m_polozky.last(), QStringLiteral("Počet hodin v měsíci"));
    EXPECT_EQ(okno.FindPrvek(CBoKXPuvazWiz::kIdRozvrh)->m_data, QList<qint32>({40, 41}));

    rezimy->m_nIndex = qint32(rezimy->m_data.size() - 1);
    EXPECT_EQ(w.OnRezim(CAoKontrolaData::kSmerSave, *rezimy, 53, KontrolaPole(&w.m_rezimPolozka)),
              15126);
    stroj().GetPracMes()->FindPomer(1)->GetUvazek(&rozvrh, &rezim);
    EXPECT_EQ(rezim, 10080);
}

// A relation of the guided sequence without a work load (an agreement to complete a job,
// activity code 40) starts without one.
TEST_F(XPuvazWizTest, ARelationWithoutParticipationStartsWithoutWorkLoad)
{
    novyPomer(40);
    CBoKXPuvazWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.InitNovy(stroj());
    EXPECT_EQ(w.m_odmenovani, 0);
    w.SetPomer(stroj(), *stroj().GetPomer(1));
    EXPECT_EQ(w.GetCisloPP(), 1);
    EXPECT_EQ(w.m_odmenovani, 50);
    EXPECT_EQ(w.m_rozvrh, 50);
    EXPECT_EQ(w.m_rezimMinut, 0);
}

} // namespace
