// A relation month computed and saved through the payroll engine writes its results into the
// relation's month rows of a real data set; a second computation and save rewrites nothing.

#include "../PayrollTestSupport.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPomerMesSuma.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <array>
#include <gtest/gtest.h>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

CBoMzdaS zapisMesPolozka(quint16 kod, qint32 hodnota, qint32 sazba = 0)
{
    CBoMzdaS p;
    p.kod = kod;
    p.cislo = 1;
    p.hodnota = hodnota;
    p.sazba = sazba;
    return p;
}

// An employee of a real data set computed by the engine's own steps for March 2009 (22
// working days, no public holiday).
class ZapisMesiceStrojTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);
        // A monthly tariff counted into the social and health bases and into the averages.
        CAoPopisSlozka mzda;
        mzda.vypocet = 1;
        mzda.danzapocet = 0x08 | 0x10 | 0x20;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(1000, mzda);
    }

    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    static CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }

    // A full-time relation (480 minutes a day) with a monthly wage of 20 000, registered from
    // `evidzac` (null: no registration date), stored and opened again.
    qint32 ulozenyPracovnik(const COleDateTime& evidzac,
                            const CAoPracPomerS::PriznakyUcasti& ucast = {})
    {
        CBoMzdyStroj& s = stroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Malá");
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2008, 1, 1);
        pomer.evidzac = evidzac;
        pomer.SetPriznakyUcasti(ucast);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(zapisMesPolozka(1000, 0, 20000'00));
        CBoMzdaS uvazek = zapisMesPolozka(6000, 480, 480);
        uvazek.informace = 0x0200; // participation decided for the month
        mes.AddPolozka(uvazek);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        EXPECT_EQ(s.OpenPracovnik(id), 0);
        return id;
    }

    void spocitatAUlozit()
    {
        CBoMzdyStroj& s = stroj();
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        ASSERT_TRUE(s.SavePracovnik());
    }

    QString radek(const QString& sloupce, const QString& tabulka)
    {
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE cislo_pp = 1 AND mesic = 903")
                         .arg(sloupce, tabulka))
            .toString();
    }

    // Triggers that note every write of the month-row tables.
    void stopovat()
    {
        sql("CREATE TABLE ZAPIS_STOPA (radek TEXT)");
        for (const char* tabulka :
             {"PPOMER_MES", "PPOMER_SUM", "PPOMER_DOV", "PPOMER_OZP", "PPOMER_DOV_ROK"})
            for (const char* akce : {"INSERT", "UPDATE", "DELETE"})
                sql(QStringLiteral("CREATE TRIGGER zapis_%1_%2 AFTER %2 ON %1 BEGIN INSERT INTO "
                                   "ZAPIS_STOPA VALUES ('%1 %2'); END")
                        .arg(QString::fromLatin1(tabulka), QString::fromLatin1(akce)));
    }
};

} // namespace

// Hand-worked figures of March 2009: 22 days Monday to Friday, all within the relation; a fund
// of 22 x 480 = 10 560 minutes, all worked; the wage of 20 000 counted into the average and
// into the bases.
TEST_F(ZapisMesiceStrojTest, ComputedMonthWritesItsRowsAndASecondSaveChangesNone)
{
    ulozenyPracovnik(InitDatumNull());
    spocitatAUlozit();

    EXPECT_EQ(radek(QStringLiteral("prum_rozhodzac || ' ' || prum_mesicdny || ' ' || "
                                   "prum_rozhoddny || ' ' || prum_uvazekdny || ' ' || "
                                   "prum_uvazekhod || ' ' || prum_rozhodhod || ' ' || "
                                   "prum_vydelek"),
                    QStringLiteral("PPOMER_MES")),
              QStringLiteral("0 22 22 22 10560 10560 20000"));
    EXPECT_EQ(
        radek(QStringLiteral("rokh_odpracov || ' ' || rokh_prescasc || ' ' || "
                             "rokh_prescasp || ' ' || rokd_davkynem || ' ' || rokd_odpracdov"),
              QStringLiteral("PPOMER_SUM")),
        QStringLiteral("10560 0 0 0 22"));

    const CAoPracPomerS& pomer = stroj().m_pomery.front();
    const CAoPomerMesS* mes = pomer.FindMesRadek(903);
    ASSERT_NE(mes, nullptr);
    const CBoPomerMes& pomerMes = *stroj().m_mesic.FindPomer(1);
    // The base sums and the premium bases are those of the month's premium items.
    EXPECT_EQ(mes->spoj_sumavzakl, pomerMes.SumaDanPolozka3016());
    EXPECT_EQ(mes->zpoj_odvodzakl, pomerMes.SumaDanPolozka3025(true));

    stopovat();
    spocitatAUlozit();
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(radek, ', ') FROM ZAPIS_STOPA")).toString(),
              QString());
}

// The bases of the employer's premiums in the super-gross base: a relation insured here has
// them as its premium bases (the super-gross parts 0); one insured abroad pays no premiums
// here, so its premium bases are 0 and the month's base of 20 000 (the wage) is its
// super-gross part, of the social or, without sickness insurance, of the pension insurance,
// and of the health insurance. Both together are what the year's maximum base has used.
TEST_F(ZapisMesiceStrojTest, ARelationInsuredAbroadKeepsItsBasesAsSuperGrossParts)
{
    struct Pripad
    {
        const char* nazev;
        bool zahrSoc, nemocenske, zahrZdr;
        const char* odvod;
        const char* superParts;
    };
    const Pripad pripady[] = {
        {"insured here", false, true, false, "20000 0 20000", "0 0 0"},
        {"social abroad", true, true, false, "0 0 20000", "20000 0 0"},
        {"pension abroad, no sickness insurance", true, false, false, "0 0 20000", "0 20000 0"},
        {"health abroad", false, true, true, "20000 0 0", "0 0 20000"},
    };
    // The wage is income of tax class 1, which the super-gross base counts.
    CAoPopisSlozka mzda;
    mzda.vypocet = 1;
    mzda.danzapocet = 0x01 | 0x08 | 0x10 | 0x20;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(1000, mzda);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CAoPracPomerS::PriznakyUcasti ucast;
        ucast.zahranicniSoc = p.zahrSoc;
        ucast.nemocenske = p.nemocenske;
        ucast.zahranicniZdr = p.zahrZdr;
        const qint32 id = ulozenyPracovnik(InitDatumNull(), ucast);
        ASSERT_NO_FATAL_FAILURE(spocitatAUlozit());
        const QString kde =
            QStringLiteral(" FROM PPOMER_MES WHERE mesic = 903 AND pracovnik_id = ") +
            QString::number(id);
        EXPECT_EQ(value(QStringLiteral("SELECT spoj_odvodzakl || ' ' || dpoj_odvodzakl || "
                                       "' ' || zpoj_odvodzakl") +
                        kde)
                      .toString(),
                  QString::fromLatin1(p.odvod));
        EXPECT_EQ(value(QStringLiteral("SELECT spoj_sumasuper || ' ' || dpoj_sumasuper || ' ' || "
                                       "zpoj_sumasuper") +
                        kde)
                      .toString(),
                  QString::fromLatin1(p.superParts));
        stroj().ClosePracovnik();
    }
}

TEST_F(ZapisMesiceStrojTest, MonthBeforeRegistrationStartWritesNoRow)
{
    ulozenyPracovnik(InitDatum(2009, 4, 1));
    spocitatAUlozit();
    for (const char* tabulka : {"PPOMER_MES", "PPOMER_SUM", "PPOMER_DOV"})
        EXPECT_EQ(
            value(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(tabulka)).toInt(),
            0)
            << tabulka;
}

// A past month keeps its average data while the firm says so; otherwise they are rewritten.
// All running sums 0 remove the month's row.
TEST_F(ZapisMesiceStrojTest, PastMonthAverageDataAndEmptySums)
{
    ulozenyPracovnik(InitDatumNull());
    CBoMzdyStroj& s = stroj();
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    CAoPracPomerS& pomer = s.m_pomery.front();
    CAoPomerMesS stary(903);
    stary.prum_mesicdny = 7;
    pomer.SetMesPrumer(903, stary);
    pomer.SetMesVZ(903, 1, 2, 3);
    CAoPomerSumS sum(903);
    sum.rokh_odpracov = 99;
    pomer.SetSumRadek(sum);

    CBoCasovyStav::ProgramovyStav()->GetKonfig().neprepoc_ppv = 1;
    mes.UlozPrumerMesic(CAoObdobi(3, 2009), true, s.m_mesic);
    EXPECT_EQ(pomer.FindMesRadek(903)->prum_mesicdny, 7);
    mes.UlozMesicDoPomeru(CAoObdobi(3, 2009), true, s.m_mesic);
    EXPECT_EQ(pomer.FindMesRadek(903)->prum_mesicdny, 7);
    EXPECT_EQ(pomer.FindMesRadek(903)->dpoj_odvodzakl, 2) << "a past month's premium bases stay";
    // The month has no time summary: nothing worked.
    EXPECT_EQ(pomer.FindSumRadek(903)->rokd_odpracdov, 22) << "the days of the working regime";
    EXPECT_EQ(pomer.FindSumRadek(903)->rokh_odpracov, 0);
    // A relation that ended before the month has nothing to sum: its row goes.
    pomer.prackon = InitDatum(2009, 2, 28);
    mes.UlozSumyMesic(CAoObdobi(3, 2009), true, s.m_mesic);
    EXPECT_EQ(pomer.FindSumRadek(903), nullptr);
    pomer.prackon = InitDatumNull();

    CBoCasovyStav::ProgramovyStav()->GetKonfig().neprepoc_ppv = 0;
    mes.UlozPrumerMesic(CAoObdobi(3, 2009), true, s.m_mesic);
    EXPECT_EQ(pomer.FindMesRadek(903)->prum_mesicdny, 22);
}

// The leave half-days of March that the holiday may not be cut by (flag 0x100) go into the
// month's running sums, and the holiday entitlement reads them as the days that reduce
// nothing: 3 + 2 half days of two such leaves; a leave without the flag and one that began in
// February add nothing. Leave already entered for April is expected on top: 5 + 4.
TEST_F(ZapisMesiceStrojTest, UncuttableLeaveHalfDaysGoIntoTheRunningSums)
{
    ulozenyPracovnik(InitDatumNull());
    CAoPopisSlozka dovolena;
    dovolena.vypocet = 64; // leave in half days
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(2000, dovolena);
    CBoMzdyStroj& s = stroj();
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    const auto volno = [&mes](const COleDateTime& od, const COleDateTime& do_, qint32 pul,
                              quint16 informace) {
        CBoNeprS n;
        n.kod = 2000;
        n.zacatek = od;
        n.konec = do_;
        n.sazba = pul;
        n.informace = informace;
        mes.AddNeprit(n);
    };
    volno(InitDatum(2009, 2, 27), InitDatum(2009, 2, 27), 5, 0x100);
    volno(InitDatum(2009, 3, 2), InitDatum(2009, 3, 3), 3, 0x100);
    volno(InitDatum(2009, 3, 9), InitDatum(2009, 3, 9), 2, 0x100);
    volno(InitDatum(2009, 3, 16), InitDatum(2009, 3, 17), 4, 0);
    volno(InitDatum(2009, 4, 6), InitDatum(2009, 4, 7), 4, 0x100);
    const CAoObdobi brezen(3, 2009);
    mes.UlozSumyMesic(brezen, false, s.m_mesic);
    CAoPracPomerS& pomer = s.m_pomery.front();
    ASSERT_NE(pomer.FindSumRadek(903), nullptr);
    EXPECT_EQ(pomer.FindSumRadek(903)->rokd_nekratdov, 5);

    CAoPomerDovRok rok;
    quint8 dvanactiny = 0;
    qint16 narok = 0, kracenoDoba = 0, kracenoNepritomnost = 0, nekraceno = 0;
    pomer.ComputeDovNarok(rok, nullptr, pomer.praczac, InitDatumNull(), 40, brezen, dvanactiny,
                          narok, kracenoDoba, kracenoNepritomnost, nekraceno);
    EXPECT_EQ(nekraceno, 5);
    pomer.ComputeDovNarok(rok, &mes, pomer.praczac, InitDatumNull(), 40, brezen, dvanactiny, narok,
                          kracenoDoba, kracenoNepritomnost, nekraceno);
    EXPECT_EQ(nekraceno, 9);
}

// The hour accounts of the month's wage items that move hours into and out of the account:
// plus items of 600 hours' minutes (300 norm minutes) and 90 minutes, minus items of 120 (60)
// and 30. The running sums keep them negated: -(600 - 120), -(300 - 60), -(90 - 30), -(0 - 0).
// Beside them 150 minutes of paid overtime (item 1505).
TEST_F(ZapisMesiceStrojTest, HourAccountItemsGoIntoTheRunningSumsNegated)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    ulozenyPracovnik(InitDatumNull());
    CBoPomerMes& mes = *stroj().m_mesic.FindPomer(1);
    for (const auto& [kod, vypocet, normy, minuty] :
         {std::tuple<quint16, quint8, quint16, quint16>{1601, 128, 300, 600},
          {1602, 129, 60, 120},
          {1603, 130, 0, 90},
          {1604, 131, 0, 30},
          {1505, 2, 0, 150}}) {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
        CBoMzdaS p = zapisMesPolozka(kod, 0, 100'00);
        p.pocjed = qint32((quint32(normy) << 16) | minuty);
        mes.AddPolozka(p);
    }
    spocitatAUlozit();
    EXPECT_EQ(radek(QStringLiteral("konh_odpracov || ' ' || konh_odpracnh || ' ' || "
                                   "konh_prescasc || ' ' || konh_prescsnh || ' ' || rokh_prescasp"),
                    QStringLiteral("PPOMER_SUM")),
              QStringLiteral("-480 -240 -60 0 150"));
}

// Full time of 480 minutes a day; a whole-day absence 2001 from 16 to 18 March 2009 and an
// absence 2002 of 120 minutes on 10 March.
TEST_F(ZapisMesiceStrojTest, MinutesOfADayAgainstTheAbsences)
{
    CBoMzdyStroj& s = stroj();
    s.NovyPracovnik();
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2008, 1, 1);
    s.m_pomery = {pomer};
    s.CreatePomerMesice(s.m_mesic);
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    mes.AddPolozka(zapisMesPolozka(6000, 480, 480));
    CBoNeprS nemoc;
    nemoc.kod = 2001;
    nemoc.cislo = 1;
    nemoc.hodnota = 100;
    nemoc.zacatek = InitDatum(2009, 3, 16);
    nemoc.konec = InitDatum(2009, 3, 18);
    mes.AddNeprit(nemoc);
    CBoNeprS prekazka;
    prekazka.kod = 2002;
    prekazka.cislo = 1;
    prekazka.hodnota = 50;
    prekazka.zacatek = InitDatum(2009, 3, 10);
    prekazka.konec = prekazka.zacatek;
    prekazka.minzac = 120;
    mes.AddNeprit(prekazka);

    const struct
    {
        int den;
        qint32 odprac;
        qint32 bez2001;
        qint32 neprit;
        qint32 polozky2001;
    } dny[] = {
        {10, 360, 360, 120, 0}, // the first and only day of the short absence
        {11, 480, 480, 0, 0},   // between the two
        {14, 0, 0, 0, 0},       // a Saturday
        {16, 0, 480, 480, 480}, // the first day of the whole-day absence
        {17, 0, 480, 480, 480}, // inside it
        {19, 480, 480, 0, 0},   // after it
    };
    for (const auto& d : dny) {
        SCOPED_TRACE(d.den);
        const COleDateTime datum = InitDatum(2009, 3, quint16(d.den));
        EXPECT_EQ(mes.GetMinutyOdpracDne(datum, 1000), d.odprac);
        EXPECT_EQ(mes.GetMinutyOdpracDneBez2001(datum, 1000), d.bez2001);
        EXPECT_EQ(mes.GetMinutyNepritDne(datum), d.neprit);
        EXPECT_EQ(mes.GetMinutyNepritPolozky(datum, nemoc), d.polozky2001);
    }
    // An absence without an amount is not time not worked.
    mes.m_neprit.front().hodnota = 0;
    mes.m_neprit.back().hodnota = 0;
    EXPECT_EQ(mes.GetMinutyNepritDne(InitDatum(2009, 3, 17)), 0);
}

// A calendar of 480 minutes on weekdays, a 7-day cycle from Monday 5 October 2009.
CAoPomerKalendarS zapisMesKalendar()
{
    CAoPomerKalendarS k;
    k.odkud = 0;
    k.kod = 1;
    k.obdobi = CAoObdobi(10, 2009);
    k.delkatur = 7;
    for (int d = 0; d < 5; ++d)
        k.minsmena[std::size_t(d)] = 480;
    for (int d = 1; d <= 31; ++d)
        k.minden[std::size_t(d - 1)] = GetDenTydne(InitDatum(2009, 10, quint16(d))) <= 5 ? 480 : 0;
    k.zactur = 5;
    k.delkames = 31;
    return k;
}

// The same shifts on the 22 weekdays of March 2009, the first shift on Monday 2 March.
CAoPomerKalendarS zapisMesKalendarBrezen()
{
    CAoPomerKalendarS k = zapisMesKalendar();
    k.obdobi = CAoObdobi(3, 2009);
    for (int d = 1; d <= 31; ++d)
        k.minden[std::size_t(d - 1)] = GetDenTydne(InitDatum(2009, 3, quint16(d))) <= 5 ? 480 : 0;
    k.zactur = 2;
    return k;
}

// A new employee's relation 1 (since 2008) in March 2009 on that calendar, 480 minutes a
// day, the time summary of all 22 days (10 560 minutes) worked.
CBoPomerMes& zapisMesPomerBrezen(CBoMzdyStroj& s)
{
    s.NovyPracovnik();
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2008, 1, 1);
    s.m_pomery = {pomer};
    s.CreatePomerMesice(s.m_mesic);
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    mes.AddPolozka(zapisMesPolozka(6000, 480, 480));
    mes.AddUvazek(zapisMesKalendarBrezen());
    mes.AddPolozka(zapisMesPolozka(6001, 22 * 480, 22 * 480));
    return mes;
}

// A relation from 1 January 2009 with October 2009 as the current period.
CAoPracPomerS zapisMesPomerVRijnu()
{
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(10, 2009);
    CAoPracPomerS pomer(1);
    // A relation of the engine of the program's period state.
    pomer.SetStroj(&CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
    pomer.praczac = InitDatum(2009, 1, 1);
    return pomer;
}

// A whole-day absence of 2 to 4 December 2009 that reduces holiday.
CBoNeprS zapisMesNepritProsinec()
{
    CBoNeprS neprit;
    neprit.kod = 2600;
    neprit.cislo = 1;
    neprit.zacatek = InitDatum(2009, 12, 2);
    neprit.konec = InitDatum(2009, 12, 4);
    return neprit;
}

// In October 2009 the months after it bring their weekdays (November 21, December 23), less
// the days an absence already entered takes; with 50 days worked up to October the year
// reaches the 60 days and earns its twelfths by the calendar.
TEST_F(ZapisMesiceStrojTest, LaterMonthsOfTheYearAddTheirExpectedDaysToTheEntitlement)
{
    const CAoObdobi rijen(10, 2009);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = rijen;
    CAoPracPomerS pomer(1);
    pomer.SetStroj(&CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef());
    pomer.praczac = InitDatum(2009, 1, 1);
    for (int m = 1; m <= 10; ++m) {
        CAoPomerSumS sum(MakeObdobiKod(quint8(m), 2009));
        sum.rokd_odpracdov = 5;
        pomer.SetSumRadek(sum);
    }
    CBoPomerMes mes(&pomer);
    mes.AddPolozka(zapisMesPolozka(6000, 480, 480));
    mes.AddUvazek(zapisMesKalendar());

    EXPECT_EQ(mes.GetDnyOdpracDovOdhad(rijen, CAoObdobi(11, 2009)), 21);
    EXPECT_EQ(mes.GetDnyOdpracDovOdhad(rijen, CAoObdobi(12, 2009)), 23);
    EXPECT_EQ(mes.GetDnyOdpracDovOdhad(rijen, rijen), 0) << "not a later month";
    EXPECT_EQ(mes.GetDnyOdpracDovOdhad(rijen, CAoObdobi(9, 2009)), 0);

    pomer.UpdateDovNarok(&mes, 40, rijen);
    EXPECT_EQ(pomer.FindDovRok(2009)->dvanact, 12);
    EXPECT_EQ(pomer.FindDovRok(2009)->kraceno, 0);
    pomer.UpdateDovNarokDod(&mes, 10, rijen);
    EXPECT_EQ(pomer.FindDovRok(2009)->ddvanact, 4) << "(50 + 21 + 23) / 21";
    // Without the relation month only the stored months count: 50 / 21 = 2 twelfths.
    pomer.UpdateDovNarok(nullptr, 40, rijen);
    EXPECT_EQ(pomer.FindDovRok(2009)->dvanact, 2);

    // The absence of December, entered already.
    mes.AddNeprit(zapisMesNepritProsinec());
    EXPECT_EQ(mes.GetDnyOdpracDovOdhad(rijen, CAoObdobi(12, 2009)), 20);
    EXPECT_EQ(mes.GetDnyKratitDovOdhad(rijen, CAoObdobi(12, 2009)), 3);
}

// An average of the stored quarter (October to December 2008: 96 000 crowns over 504 hours,
// 190.48 an hour, 63 days worked) that the month's computation refills: each computation of
// March 2009 writes it again from the stored rows with the marks of a refilled average, so a
// second computation keeps it.
TEST_F(ZapisMesiceStrojTest, TheMonthsComputationRefillsTheStoredAverageAndKeepsIt)
{
    ulozenyPracovnik(InitDatumNull());
    CBoMzdyStroj& s = stroj();
    CAoPracPomerS& pomer = s.m_pomery.front();
    for (const auto& [mesic, vydelek, minut, dny] :
         {std::tuple<quint8, qint32, qint16, quint8>{10, 30000, 10080, 21},
          {11, 30000, 9600, 20},
          {12, 36000, 10560, 22}}) {
        CAoPomerMesS radek;
        radek.mesic = MakeObdobiKod(mesic, 2008);
        radek.prum_vydelek = vydelek;
        radek.prum_rozhodhod = minut;
        radek.prum_uvazekhod = minut;
        radek.prum_rozhoddny = dny;
        radek.prum_odpracdny = dny;
        pomer.SetMesPrumer(radek.mesic, radek);
    }
    CBoMzdaS prumer = zapisMesPolozka(6002, 0);
    prumer.informace = 0x0102;
    prumer.cislo_stred = qint32(2008U | (10U << 16) | (1U << 24));
    prumer.cislo_cinnost = qint32(2008U | (12U << 16) | (31U << 24));
    prumer.cislo_zdroj = 0x10000;
    s.m_mesic.FindPomer(1)->AddPolozka(prumer);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        const CBoMzdaS* p = s.m_mesic.FindPomer(1)->GetMzdaPlat();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->hodnota, 19048);
        EXPECT_EQ(p->informace, 0x0182);
        EXPECT_EQ(p->cislo_zakazka, 30240u);
    }
}

// A relation without regime and load has no shift calendar to expect days from: its later
// months bring no days, whatever half-days the current month's time summary holds (42, which
// the month itself counts as 21 days).
TEST_F(ZapisMesiceStrojTest, ARelationWithoutRegimeExpectsNoDaysInLaterMonths)
{
    const CAoObdobi rijen(10, 2009);
    CAoPracPomerS pomer = zapisMesPomerVRijnu();
    CBoPomerMes mes(&pomer);
    CBoMzdaS uvazek = zapisMesPolozka(6000, 0, 0);
    uvazek.pocjed = qint32((50U << 16) | (50U << 8));
    mes.AddPolozka(uvazek);
    CBoMzdaS souhrn = zapisMesPolozka(6001, 0, 0);
    souhrn.pocdal = qint32(42U << 16);
    mes.AddPolozka(souhrn);
    ASSERT_EQ(mes.GetDnyOdpracDovolena(rijen, false), 21);
    EXPECT_EQ(mes.GetDnyOdpracDovOdhad(rijen, CAoObdobi(11, 2009)), 0);
    EXPECT_EQ(mes.GetDnyKratitDovOdhad(rijen, CAoObdobi(11, 2009)), 0);
}

// The basic and the additional entitlement of one computation share the later months'
// expected worked days and reducing days: each month is answered as the relation month answers
// it (November 2009 21 weekdays, December 2009 23, November 2010 22; three days of another
// absence reduce the leave, three unexcused days do not), and another relation month, another
// year or a month not later than the current one is asked anew.
TEST_F(ZapisMesiceStrojTest, TheSharedEstimateAnswersEachLaterMonthAsTheRelationMonthDoes)
{
    const CAoObdobi rijen(10, 2009);
    CAoPracPomerS pomer = zapisMesPomerVRijnu();
    CBoPomerMes mes(&pomer);
    mes.AddPolozka(zapisMesPolozka(6000, 480, 480));
    mes.AddUvazek(zapisMesKalendar());
    CBoPomerMes sNepritomnosti(mes);
    sNepritomnosti.AddNeprit(zapisMesNepritProsinec());
    // The same three days unexcused: not worked, yet not reducing the leave either.
    CBoPomerMes sNeomluvenou(mes);
    CBoNeprS neomluvena = zapisMesNepritProsinec();
    neomluvena.kod = 2011;
    sNeomluvenou.AddNeprit(neomluvena);

    CAoPracPomerS::OdhadOdpracovanych odhad;
    CAoPracPomerS::OdhadOdpracovanych odhadNeomluvene;
    struct Pripad
    {
        CAoPracPomerS::OdhadOdpracovanych* odhad;
        const CBoPomerMes* mesic;
        CAoObdobi obdobi;
        quint8 dny;
        quint8 kratit;
    };
    const Pripad pripady[] = {
        {&odhad, &mes, CAoObdobi(11, 2009), 21, 0},
        {&odhad, &mes, CAoObdobi(12, 2009), 23, 0},
        {&odhad, &mes, CAoObdobi(11, 2009), 21, 0},
        {&odhad, &mes, rijen, 0, 0},
        {&odhad, &mes, CAoObdobi(9, 2009), 0, 0},
        // Asked after the first relation month: its own December, less the absence's 3 days,
        // which reduce the leave.
        {&odhad, &sNepritomnosti, CAoObdobi(12, 2009), 20, 3},
        {&odhad, &mes, CAoObdobi(11, 2010), 22, 0},
        {&odhad, &mes, CAoObdobi(12, 2009), 23, 0},
        {&odhadNeomluvene, &sNeomluvenou, CAoObdobi(12, 2009), 20, 0},
        {&odhadNeomluvene, &sNeomluvenou, CAoObdobi(11, 2009), 21, 0},
    };
    for (const Pripad& p : pripady) {
        const bool kratitPrvni = p.odhad == &odhadNeomluvene;
        if (kratitPrvni) {
            EXPECT_EQ(p.odhad->GetKratit(*p.mesic, rijen, p.obdobi), p.kratit);
        }
        EXPECT_EQ(p.odhad->Get(*p.mesic, rijen, p.obdobi), p.dny)
            << p.obdobi.mesic << "/" << p.obdobi.rok;
        EXPECT_EQ(p.odhad->GetKratit(*p.mesic, rijen, p.obdobi), p.kratit)
            << p.obdobi.mesic << "/" << p.obdobi.rok;
        EXPECT_EQ(p.mesic->GetDnyOdpracDovOdhad(rijen, p.obdobi), p.dny);
        EXPECT_EQ(p.mesic->GetDnyKratitDovOdhad(rijen, p.obdobi), p.kratit);
    }

    // Stored with one estimate, the additional twelfths are those of (0 + 21 + 23) / 21.
    CAoPracPomerS::OdhadOdpracovanych spolecny;
    pomer.UpdateDovNarok(&mes, 40, rijen, &spolecny);
    pomer.UpdateDovNarokDod(&mes, 10, rijen, &spolecny);
    EXPECT_EQ(pomer.FindDovRok(2009)->ddvanact, 2);
}

// The accumulator starts afresh with every call; the statistics' shares of the fund use the
// working days of each row's own month.
TEST_F(ZapisMesiceStrojTest, RowSumsOfARangeAndSharesOfTheFund)
{
    CAoPracPomerS pomer(1);
    CAoPomerMesS mes(902);
    mes.spoj_sumavzakl = 1000;
    pomer.InsertMesRadek(mes);
    mes.mesic = 903;
    mes.spoj_sumavzakl = 2000;
    pomer.InsertMesRadek(mes);
    CAoPomerMesSuma suma;
    suma.zaklady[0] = 77;
    pomer.SumMesRadkyDo(suma, 2009, 2, 3);
    EXPECT_EQ(suma.GetHodnota(1), 3000);
    pomer.SumMesRadkyDo(suma, CAoObdobi(3, 2009), CAoObdobi(4, 2009));
    EXPECT_EQ(suma.GetHodnota(1), 2000);

    // 480 minutes a day; March 2009 has 22 working days, a fund of 10 560 minutes. Half of it
    // worked in total, a quarter of it by a person with a severe disability.
    CAoPomerOzpS ozp(903);
    ozp.stan_pdoba = 480;
    ozp.pocetprac_fpd = 1;
    ozp.odprachod_ph = 5280;
    ozp.odpracztp_ph = 2640;
    pomer.InsertOzpRadek(ozp);
    const auto dny = [](const CAoObdobi& m) { return m.mesic == 3 ? 22 : 0; };
    EXPECT_EQ(pomer.SumOzpRadky(68, 903, 903, dny), 50);
    EXPECT_EQ(pomer.SumOzpRadky(70, 903, 903, dny), 25);
    EXPECT_EQ(pomer.SumOzpRadky(68, 903, 903), 0) << "without the firm's calendar";
    EXPECT_EQ(pomer.SumOzpRadky(69, 903, 903, dny), 0);
    EXPECT_EQ(pomer.SumOzpRadky(71, 903, 903, dny), 5280);
}

// A calendar of 480 minutes on the 22 weekdays of March 2009; no disability, so every day is
// of class 0. The planned minutes follow the worked time of the time summaries.
TEST_F(ZapisMesiceStrojTest, MonthlyDaysAndMinutesByClassFollowTheWorkedTime)
{
    CBoMzdyStroj& s = stroj();
    CBoPomerMes& mes = zapisMesPomerBrezen(s);

    const CAoObdobi brezen(3, 2009);
    qint32 minutyDne = 0;
    std::array<qint32, 15> pocty{};
    ASSERT_TRUE(mes.GetMesicniDny(brezen, minutyDne, pocty, false));
    EXPECT_EQ(minutyDne, 480);
    EXPECT_EQ(pocty[0], 22);
    EXPECT_EQ(pocty[1], 10560);
    for (std::size_t i = 5; i < 15; ++i)
        EXPECT_EQ(pocty[i], 0) << i;

    // 560 minutes less worked: the plan gives them up.
    mes.FindPolozka(0, 6001, 1)->hodnota = 10000;
    mes.GetMesicniDny(brezen, minutyDne, pocty, false);
    EXPECT_EQ(pocty[1], 10000);
    // 600 minutes of overtime over the whole plan: the plan takes them.
    mes.FindPolozka(0, 6001, 1)->hodnota = 10560;
    CBoMzdaS prescas = zapisMesPolozka(6001, 600);
    prescas.cislo = 2;
    mes.AddPolozka(prescas);
    mes.GetMesicniDny(brezen, minutyDne, pocty, false);
    EXPECT_EQ(pocty[1], 11160);
    EXPECT_EQ(pocty[0], 22);

    // A relation whose time is not kept has no figures.
    s.m_pomery.front().zapoc_trvale = 0x04;
    EXPECT_FALSE(mes.GetMesicniDny(brezen, minutyDne, pocty, false));
    EXPECT_EQ(pocty[1], 0);
}

// Wednesday 4 March 2009 made a public holiday: the plan leaves the day out. The worked time of
// the summary counts the holiday's 480 minutes unless the worked time comes from the summary
// itself (worked-time source 1, 3 or 50 in bits 8 to 15 of item 6000's `pocjed`); the working-time
// kind in bits 16 to 23 does not decide it.
TEST_F(ZapisMesiceStrojTest, PublicHolidayLeavesTheWorkedTimeUnlessTheSourceIsTheSummary)
{
    CBoMzdyStroj& s = stroj();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2009, 3, 4), 0);
    CBoPomerMes& mes = zapisMesPomerBrezen(s);
    const CAoObdobi brezen(3, 2009);

    struct Pripad
    {
        quint8 druh;
        quint8 zdroj;
        qint32 planovano;
    };
    const Pripad pripady[] = {
        {0, 0, 21 * 480}, {3, 0, 21 * 480}, {0, 1, 22 * 480}, {0, 3, 22 * 480}, {0, 50, 22 * 480},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << "kind " << int(p.druh) << ", source " << int(p.zdroj));
        mes.FindPolozka6000()->pocjed = qint32((quint32(p.druh) << 16) | (quint32(p.zdroj) << 8));
        qint32 minutyDne = 0;
        std::array<qint32, 15> pocty{};
        mes.GetMesicniDny(brezen, minutyDne, pocty, false);
        EXPECT_EQ(pocty[1], p.planovano);
    }
}

// The quota figures computed afresh from the same month: 22 weekdays of 480 minutes in March
// 2009, all worked (10 560 minutes), one person. Without a disability they go to the totals
// alone; with health code 6 (severe disability) to the totals and to the severe part.
TEST_F(ZapisMesiceStrojTest, ComputedQuotaFiguresGoToTheTotalsByGroup)
{
    CBoMzdyStroj& s = stroj();
    zapisMesPomerBrezen(s);
    const CAoObdobi brezen(3, 2009);

    for (const qint32 zdravKod : {0, 6}) {
        SCOPED_TRACE(zdravKod);
        s.m_pracovnik.zdrav_kod = zdravKod;
        CAoStavZpsSum rok;
        rok.Init(2009);
        s.AddOzpMesicVypoctem(brezen, rok, false, false, nullptr, false);
        EXPECT_EQ(rok.meszacat, 3);
        EXPECT_EQ(rok.meskonec, 3);
        const CAoStavZpsSPD* polozka = rok.items.Find(480);
        ASSERT_NE(polozka, nullptr);
        EXPECT_EQ(polozka->pocetprac_fpd, 100);
        EXPECT_EQ(polozka->hodiny.odprachod_ph, 10560);
        EXPECT_EQ(polozka->hodiny.odpraczps_ph, 0);
        EXPECT_EQ(polozka->hodiny.odpracztp_ph, zdravKod == 6 ? 10560 : 0);
        EXPECT_EQ(polozka->hodiny.neodovhod_ph + polozka->hodiny.neoprehod_ph +
                      polozka->hodiny.neonemhod_ph,
                  0);
    }

    // A logically incomplete relation adds nothing, not even the month to the range.
    s.m_pomery.front().logicky_neuplny = 1;
    CAoStavZpsSum nic;
    nic.Init(2009);
    s.AddOzpMesicVypoctem(brezen, nic, false, false, nullptr, false);
    EXPECT_EQ(nic.items.Find(480), nullptr);
    EXPECT_EQ(nic.meszacat, 0);

    // The year pass from January walks January and February (each a past month of the period
    // state, where this unsaved employee has no relation month), marks them as the range and
    // leaves the period state on the current period.
    s.m_pomery.front().logicky_neuplny = 0;
    s.m_mesic.SetObdobi(brezen);
    CAoStavZpsSum leden;
    leden.Init(2009);
    s.AddOzpRokVypoctem(CAoObdobi(1, 2009), leden, false);
    EXPECT_EQ(leden.meszacat, 1);
    EXPECT_EQ(leden.meskonec, 2);
    EXPECT_EQ(leden.items.Find(480), nullptr);
    EXPECT_FALSE(s.FindKontext()->IsMinuleObdobi());
}

// The employee of the first test (March 2009, 22 days of 480 minutes, all worked, no
// disability) gets the month's statistics row: 480 minutes a day, a fund of 10 560 minutes,
// the whole of it worked by all employees and none by a disabled one.
TEST_F(ZapisMesiceStrojTest, ComputedMonthWritesItsStatisticsRow)
{
    ulozenyPracovnik(InitDatumNull());
    CBoMzdyStroj& s = stroj();
    s.m_mesic.FindPomer(1)->AddUvazek(zapisMesKalendarBrezen());
    spocitatAUlozit();
    EXPECT_EQ(radek(QStringLiteral("stan_pdoba || ' ' || fpracdhod_fpd || ' ' || pocetprac_fpd || "
                                   "' ' || odprachod_ph || ' ' || odpraczps_ph || ' ' || "
                                   "neodovhod_ph || ' ' || neonemhod_ph"),
                    QStringLiteral("PPOMER_OZP")),
              QStringLiteral("480 10560 100 10560 0 0 0"));
    stopovat();
    spocitatAUlozit();
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(radek, ', ') FROM ZAPIS_STOPA")).toString(),
              QString());
}

// The same month of an employee registered as a person with a disability (the engine's kind-2
// registration, as the disability record's form adds it): each day stands in the group of the
// class valid on it and in no other, so the groups add up to the employee's 22 x 480 minutes.
// Disabled ("OZP", code 2) from 16 March: 2 to 13 March, 10 days, without a disability (4 800),
// 16 to 31 March, 12 days, disabled (5 760); severely disabled ("plná invalidita", code 7) for
// the whole month: all 10 560 in its group.
TEST_F(ZapisMesiceStrojTest, ADisabledEmployeesDaysStandInTheirClassOnly)
{
    const struct
    {
        quint16 zdravi;
        COleDateTime od;
        const char* radek; // worked minutes without a disability, disabled, severely disabled
    } pripady[] = {{2, InitDatum(2009, 3, 16), "100 4800 5760 0"},
                   {7, InitDatum(2009, 3, 1), "100 0 0 10560"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zdravi);
        sql("DELETE FROM PPOMER_OZP");
        ulozenyPracovnik(InitDatumNull());
        CBoMzdyStroj& s = stroj();
        quint16 cislo = 0;
        s.AddPojistitel(cislo, 2 * 256, 0, 0, QString(), 2, 0, 0, 0, 0, 0, qint16(256 + p.zdravi),
                        qint16(15 * 256), p.od, InitDatumNull(), false);
        spocitatAUlozit();
        EXPECT_EQ(radek(QStringLiteral("pocetprac_fpd || ' ' || odprachod_ph || ' ' || "
                                       "odpraczps_ph || ' ' || odpracztp_ph"),
                        QStringLiteral("PPOMER_OZP")),
                  QString::fromLatin1(p.radek));
        s.ClosePracovnik();
    }
}

// A pension contribution of 3 % of the base (method 85): the relation's social base of the
// month, 20 000, gives 600.
TEST_F(ZapisMesiceStrojTest, PercentageContributionTakesTheRelationsBase)
{
    CAoPopisSlozka prispevek;
    prispevek.vypocet = 85;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(4050, prispevek);
    ulozenyPracovnik(InitDatumNull());
    CBoMzdyStroj& s = stroj();
    CBoMzdaS polozka = zapisMesPolozka(4050, 0);
    polozka.pocdal = 300;
    s.m_mesic.AddSrazka(CBoSrazkaS(polozka));
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    const CBoSrazkaS* vypocteny = nullptr;
    for (const CBoSrazkaS& z : s.m_mesic.m_zalohy)
        if (z.kod == 4050 && z.odkud == 0)
            vypocteny = &z;
    ASSERT_NE(vypocteny, nullptr);
    EXPECT_EQ(vypocteny->hodnota, 600);
}

// March 2009, 480 minutes on weekdays; the relation ends on the 10th (weekdays 2 to 6, 9 and
// 10: seven days). 240 minutes missed on the 5th leave half the shift, 300 on the 6th less.
TEST_F(ZapisMesiceStrojTest, DaysCountedAsWorkedWithinTheRelation)
{
    CBoMzdyStroj& s = stroj();
    s.NovyPracovnik();
    CAoPracPomerS pomer(1);
    pomer.praczac = InitDatum(2008, 1, 1);
    pomer.prackon = InitDatum(2009, 3, 10);
    s.m_pomery = {pomer};
    s.CreatePomerMesice(s.m_mesic);
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    const CAoObdobi brezen(3, 2009);
    EXPECT_EQ(mes.GetPocetDnuOdprac(0, 0, 0, 5000, brezen, false), 0) << "no shift calendar";
    mes.AddPolozka(zapisMesPolozka(6000, 480, 480));
    CAoPomerKalendarS k = zapisMesKalendar();
    k.obdobi = brezen;
    for (int d = 1; d <= 31; ++d)
        k.minden[std::size_t(d - 1)] = GetDenTydne(InitDatum(2009, 3, quint16(d))) <= 5 ? 480 : 0;
    k.zactur = 2;
    mes.AddUvazek(k);
    for (const auto& [den, minuty] : {std::pair(5, 240), std::pair(6, 300)}) {
        CBoNeprS neprit;
        neprit.kod = 2002;
        neprit.cislo = quint8(den);
        neprit.hodnota = 1;
        neprit.zacatek = InitDatum(2009, 3, quint16(den));
        neprit.konec = neprit.zacatek;
        neprit.minzac = qint16(minuty);
        neprit.minkon = qint16(minuty);
        mes.AddNeprit(neprit);
    }

    EXPECT_EQ(mes.GetPocetDnuOdprac(0, 0, 0, 5000, brezen, false), 6);
    EXPECT_EQ(mes.GetPocetDnuNeodprac(0, 0, 0, 5000, brezen, false), 1);
    // At least 150 minutes: both short days count (240 and 180 worked).
    EXPECT_EQ(mes.GetPocetDnuOdprac(0, 0, 150, 0, brezen, false), 7);
    EXPECT_EQ(mes.GetPocetDnuOdprac(0, 0, 200, 0, brezen, false), 6);
    // The range from the 6th: the 6th, 9th and 10th.
    EXPECT_EQ(mes.GetPocetDnuOdprac(6, 0, 0, 5000, brezen, false), 2);
    EXPECT_EQ(mes.GetPocetDnuNeodprac(6, 0, 0, 5000, brezen, false), 1);

    // The minutes of the same days: planned less the absences, and the calendar's; days after
    // the relation's end have no planned minutes. The arrays are added to.
    std::array<quint16, 31> odpracovano{};
    std::array<quint16, 31> kalendar{};
    odpracovano[1] = 7;
    mes.AddMinutyKalendare(0, 0, odpracovano, kalendar, brezen, false);
    EXPECT_EQ(odpracovano[1], 487);
    EXPECT_EQ(odpracovano[4], 240);
    EXPECT_EQ(odpracovano[5], 180);
    EXPECT_EQ(odpracovano[10], 0) << "after the relation's end";
    EXPECT_EQ(kalendar[10], 480);
    EXPECT_EQ(kalendar[6], 0) << "a Saturday";
}

// Two relations of March 2009 with the calendar of 480 minutes on its 22 weekdays: the first
// worked the whole plan (10 560 minutes), the second 5 000 minutes, which its plan follows.
// Together: 44 days and 15 560 planned minutes of class 0 from two relations; a relation whose
// time is not kept drops out of the sum and of the count.
TEST_F(ZapisMesiceStrojTest, MonthlyDaysOfOneRelationAndOfAllRelations)
{
    CBoMzdyStroj& s = stroj();
    s.NovyPracovnik();
    CAoPracPomerS prvni(1), druhy(2);
    prvni.praczac = druhy.praczac = InitDatum(2008, 1, 1);
    s.m_pomery = {prvni, druhy};
    s.CreatePomerMesice(s.m_mesic);
    for (auto [cislo, odpracovano] : {std::pair{1, 22 * 480}, {2, 5000}}) {
        CBoPomerMes& mes = *s.m_mesic.FindPomer(quint16(cislo));
        mes.AddPolozka(zapisMesPolozka(6000, 480, 480));
        mes.AddUvazek(zapisMesKalendarBrezen());
        mes.AddPolozka(zapisMesPolozka(6001, odpracovano, 22 * 480));
    }

    std::array<qint32, 15> pocty{};
    EXPECT_EQ(s.m_mesic.SumaMesicniDny(pocty, false), 2);
    EXPECT_EQ(pocty[0], 44);
    EXPECT_EQ(pocty[1], 15560);
    for (std::size_t i = 5; i < 15; ++i)
        EXPECT_EQ(pocty[i], 0) << i;

    qint32 minutyDne = -1;
    EXPECT_TRUE(s.m_mesic.GetPomerMesicniDny(2, minutyDne, pocty, false));
    EXPECT_EQ(minutyDne, 480);
    EXPECT_EQ(pocty[0], 22);
    EXPECT_EQ(pocty[1], 5000);
    EXPECT_FALSE(s.m_mesic.GetPomerMesicniDny(3, minutyDne, pocty, false));
    EXPECT_EQ(minutyDne, 0);
    EXPECT_EQ(pocty[1], 0);

    std::next(s.m_pomery.begin())->zapoc_trvale = 0x04;
    EXPECT_EQ(s.m_mesic.SumaMesicniDny(pocty, false), 1);
    EXPECT_EQ(pocty[0], 22);
    EXPECT_EQ(pocty[1], 10560);
}
