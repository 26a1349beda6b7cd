// The sickness controller of the 2009 rules on a data set made by the program: an employee
// saved through the payroll engine and opened again, a sickness entered through the
// controller, checked, saved and the month recomputed; the compensation worked out by hand
// from the 2009 and 2010 rules.

#include "forms/CBoKNeprNemoc09Wiz.h"

#include "common/CAoPomerDovRok.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

class CBoKNeprNemoc09WizTest : public CelyMesicFixture
{
protected:
    // The month of relation 1 with the quarter's average earnings of 120 Kč an hour.
    CBoMzdyStroj& mesic(quint8 m, quint16 rok)
    {
        return spocitej(m, rok, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        });
    }

    // A controller over a new sickness of relation 1, loaded as the dialog loads it.
    void otevri(CBoMzdyStroj& s)
    {
        CBoInterval09* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval09(interval, kNemoc, 1, nullptr), 0);
        wiz.SetInterval(interval);
        wiz.AfterLoad();
    }

    // The sickness's first and last day and its certificate typed in the form.
    void zadej(const COleDateTime& od, const COleDateTime& doDne, qint32 doklad)
    {
        EXPECT_LT(wiz.ZmenDatumOd(od), 15000);
        EXPECT_LT(wiz.ZmenDatumDo(doDne), 15000);
        EXPECT_EQ(wiz.ZmenDoklad(doklad), 0);
    }

    // The controller is made before the fixture opens its period state, and works in it.
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        wiz.SetKontext(CBoFormKontext(*m_stav));
    }

    CBoKNeprNemoc09Wiz wiz{nullptr, 0, CAoParamKontextDDX({}, CBoFormKontext())};
};

struct ZakladPripad
{
    quint8 druhMzdy;
    CAoObdobi obdobi;
    double vydelek;
    double zaklad;
};

} // namespace

// The assessment base by pay kind and year.
TEST(VymerovaciZaklad09Test, ReducesByTheBandsOfTheYear)
{
    const ZakladPripad pripady[] = {
        // Kind 9, daily 1 000 Kč in 2009: 786 x 0.9 + (1 000 - 786) x 0.6 = 707.40 + 128.40 =
        // 835.80, raised to whole crowns: 836.
        {9, CAoObdobi(3, 2009), 1000.0, 836.0},
        // Kind 6 keeps the daily earnings, four decimals.
        {6, CAoObdobi(3, 2009), 1234.5678, 1234.5678},
        // An average of 120 Kč an hour in 2009 lies below 137.55: 90 % = 108.00.
        {0, CAoObdobi(3, 2009), 120.0, 108.0},
        // 180 Kč in 2010: 138.43 x 0.9 + (180 - 138.43) x 0.6 = 124.587 + 24.942 = 149.53.
        {0, CAoObdobi(3, 2010), 180.0, 149.53},
        // Before 2009 these rules reduce nothing: 0, except for the daily wage kinds.
        {0, CAoObdobi(11, 2008), 120.0, 0.0},
        {9, CAoObdobi(11, 2008), 1000.0, 0.0},
        {10, CAoObdobi(11, 2008), 1000.0, 1000.0},
    };
    for (const ZakladPripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.druhMzdy) << " " << p.obdobi.rok);
        EXPECT_DOUBLE_EQ(VymerovaciZaklad09(p.druhMzdy, p.obdobi, p.vydelek), p.zaklad);
    }
}

// Without an interval nothing is checked or saved, also after a cancel; the interval's own
// check is passed on (no end date yet).
TEST_F(CBoKNeprNemoc09WizTest, ChecksWithoutAndWithAnInterval)
{
    EXPECT_EQ(wiz.Validate(1), CBoKNeprNemoc09Wiz::kChybaBezIntervalu);
    EXPECT_EQ(wiz.Save(1), CBoKNeprNemoc09Wiz::kChybaBezIntervalu);
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    EXPECT_LT(wiz.ZmenDatumOd(InitDatum(2009, 3, 23)), 15000);
    EXPECT_EQ(wiz.Validate(1), 15206); // the whole interval must be given
    wiz.GetInterval()->m_kod = 0;
    EXPECT_EQ(wiz.Validate(1), CBoKNeprNemoc09Wiz::kChybaNeznamyKod);
    wiz.ClearResults();
    EXPECT_EQ(wiz.Validate(1), CBoKNeprNemoc09Wiz::kChybaBezIntervalu);
    EXPECT_EQ(wiz.Save(1), CBoKNeprNemoc09Wiz::kChybaBezIntervalu);
}

// The compensation hours: 400:00 is cut to 336:00; clearing both fields switches the hours
// off.
TEST_F(CBoKNeprNemoc09WizTest, CompensationHoursAreLimited)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    EXPECT_EQ(wiz.ZmenHodinyNahrady1(24000), 0);
    EXPECT_EQ(wiz.m_hodinyNahrady1, 20160);
    EXPECT_EQ(wiz.m_hodinyNahrady2, -1);
    EXPECT_EQ(wiz.GetInterval()->m_hodinyZadany, 1u);
    EXPECT_EQ(wiz.GetInterval()->m_hodinyNahrady, (20160 << 16) | 0xFFFF);
    EXPECT_EQ(wiz.ZmenHodinyNahrady1(-1), 0);
    EXPECT_EQ(wiz.m_hodinyNahrady1, -1);
    EXPECT_EQ(wiz.m_hodinyNahrady2, -1);
    EXPECT_EQ(wiz.GetInterval()->m_hodinyZadany, 0u);
    // A compensation of 0.00 is a set amount; an empty field clears it.
    EXPECT_LT(wiz.ZmenNahrada(0.0), 15000);
    EXPECT_EQ(wiz.GetInterval()->m_nahradaCelkemZadana, 1);
    EXPECT_LT(wiz.ZmenNahrada(-1.0), 15000);
    EXPECT_EQ(wiz.GetInterval()->m_nahradaCelkemZadana, 0);
}

// Sickness from Monday 23 March to 30 April 2009 with the certificate 1234567, average 120 Kč
// an hour. The form shows the quarter's average and its reduced base: 120 < 137.55, 90 % =
// 108.00. The employer pays from the 4th to the 14th day (26 March to 5 April) 60 % of 108.00 =
// 64.80 an hour; March: 26, 27, 30 and 31 March, 4 days x 8 h = 32 h, 2 073.60, 2 074 Kč; the
// first three days (23 to 25 March) are waiting days without pay. The wage: fund 22 days = 10
// 560 minutes, 7 working days sick: 20 000 x 7 200 / 10 560 = 13 636.36, 13 636.
TEST_F(CBoKNeprNemoc09WizTest, ASicknessIsEnteredAndTheMonthRecomputed)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    EXPECT_EQ(wiz.m_ucastText, QStringLiteral("ANO, účast na nemocenském pojištění"));
    zadej(InitDatum(2009, 3, 23), InitDatum(2009, 4, 30), 1234567);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_kalendarniDny, 39); // 9 days of March, 30 of April
    EXPECT_DOUBLE_EQ(wiz.m_vydelekMesice, 120.0);
    EXPECT_EQ(wiz.m_vydelekText, QStringLiteral("Platný pro toto čtvrtletí (120,00)"));
    EXPECT_DOUBLE_EQ(wiz.m_vymerovaciZaklad, 108.0);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(wiz.GetInterval()->m_kod, 0);

    CBoPracMes& m = s.m_mesic;
    const CBoNeprS* cekani = nepr(m, kNahradaPN, 1);
    const CBoNeprS* placeno = nepr(m, kNahradaPN, 2);
    ASSERT_NE(cekani, nullptr);
    ASSERT_NE(placeno, nullptr);
    EXPECT_EQ(cekani->prac_dny, 3);
    EXPECT_EQ(cekani->hodnota, 0);
    EXPECT_EQ(placeno->prac_dny, 4);
    EXPECT_EQ(placeno->sazba, 6000);
    EXPECT_EQ(placeno->hodnota, 2074);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 13636);
}

// Sickness from Tuesday 9 to Monday 22 February 2010 typed in the form. The employer's
// compensation splits it: the waiting days 9 to 11 February (2030/1) and the 4th to the 14th
// day, 12 to 22 February (2030/2); the sickness itself (2300/1) runs 9 to 22 February. In date
// order the sickness comes first, before the compensation of the same first day that ends
// earlier. The walks over the days count the sickness alike: 14 calendar days, of them 10
// working days (9-12, 15-19, 22) x 480 = 4 800 minutes; every one of the 14 days is whole.
// The compensation: 7 working days (12, 15-19, 22) x 8 h = 56 h at 60 % of the base 108.00
// (120 < 138.43, 90 %) = 64.80: 3 628.80, 3 629 Kč.
TEST_F(CBoKNeprNemoc09WizTest, ASicknessComesBeforeTheCompensationOfItsFirstDays)
{
    CBoMzdyStroj& s = mesic(2, 2010);
    otevri(s);
    zadej(InitDatum(2010, 2, 9), InitDatum(2010, 2, 22), 7654321);
    wiz.AfterLoad();
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);

    const CBoPomerMes& pm = *s.m_mesic.FindPomer(1);
    struct Poloha
    {
        quint16 kod;
        quint8 cislo;
        COleDateTime od, doDne;
    };
    const Poloha cekani{kNahradaPN, 1, InitDatum(2010, 2, 9), InitDatum(2010, 2, 11)};
    const Poloha nemoc{kNemoc, 1, InitDatum(2010, 2, 9), InitDatum(2010, 2, 22)};
    const Poloha placeno{kNahradaPN, 2, InitDatum(2010, 2, 12), InitDatum(2010, 2, 22)};
    const std::vector<const CBoNeprS*> poradi = pm.GetNepritPodleData();
    ASSERT_EQ(poradi.size(), 3u);
    const Poloha ocekavane[] = {nemoc, cekani, placeno};
    for (std::size_t i = 0; i < poradi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(poradi[i]->kod, ocekavane[i].kod);
        EXPECT_EQ(poradi[i]->cislo, ocekavane[i].cislo);
        EXPECT_EQ(poradi[i]->zacatek, ocekavane[i].od);
        EXPECT_EQ(poradi[i]->konec, ocekavane[i].doDne);
    }

    const CAoObdobi unor(2, 2010);
    quint8 dny = 0, osetrovani = 0, materska = 0, rodicovska = 0;
    pm.GetDnyDavek(unor, dny, osetrovani, materska, rodicovska);
    EXPECT_EQ(dny, 14);
    quint16 minuty = 0, m2 = 0, m3 = 0, m4 = 0;
    pm.GetMinutyDavek(unor, minuty, m2, m3, m4);
    EXPECT_EQ(minuty, 4800);
    EXPECT_EQ(pm.PocetDnuNepritMesic(unor), 14);
    const CBoNeprS* nahrada = nepr(s.m_mesic, kNahradaPN, 2);
    ASSERT_NE(nahrada, nullptr);
    EXPECT_EQ(nahrada->hodnota, 3629);
}

// An interval record that names no relation of the employee, or no component, leaves no
// interval: the import ends with 0 and Validate reports the missing interval.
TEST_F(CBoKNeprNemoc09WizTest, ARecordOfNoRelationOrComponentLeavesNoInterval)
{
    mesic(3, 2009);
    const CAoVeta bezPomeru{"20", "", "", ":7", "2300", "", "20090323", "20090430"};
    EXPECT_EQ(wiz.ImportInterval(bezPomeru), 0);
    EXPECT_EQ(wiz.Validate(1), CBoKNeprNemoc09Wiz::kChybaBezIntervalu);
    const CAoVeta bezSlozky{"20", "", "", ":1", "", "NEZNAMA", "20090323", "20090430"};
    EXPECT_EQ(wiz.ImportInterval(bezSlozky), 0);
    EXPECT_EQ(wiz.Validate(1), CBoKNeprNemoc09Wiz::kChybaBezIntervalu);
}

// The sickness of March 2009 above arrives as an interval record with the certificate
// 1234567 and cost centre 3: imported, checked as the record dispatcher checks it and saved,
// it pays the same 2 074 Kč for the 4 working days of 26 to 31 March. The imported interval
// continues a preceding absence and is no newly reported case.
TEST_F(CBoKNeprNemoc09WizTest, AnIntervalRecordIsImportedAndSaved)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    const CAoVeta veta{"20", "", "", ":1", "2300", "",        "20090323", "20090430",
                       "",   "", "", "",   "",     "1234567", "",         "3"};
    ASSERT_LT(wiz.ImportInterval(veta), 15000);
    ASSERT_NE(wiz.GetInterval(), nullptr);
    EXPECT_EQ(wiz.m_navazuje, 1);
    EXPECT_EQ(wiz.GetInterval()->m_nenavazuje, 0);
    EXPECT_EQ(wiz.GetInterval()->m_novyPripad, 0u);
    EXPECT_EQ(wiz.GetInterval()->m_dokladCislo, 1234567u);
    EXPECT_EQ(wiz.GetInterval()->m_stredisko, 3);
    EXPECT_EQ(wiz.GetInterval()->m_kalDny, 39);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const CBoNeprS* placeno = nepr(s.m_mesic, kNahradaPN, 2);
    ASSERT_NE(placeno, nullptr);
    EXPECT_EQ(placeno->prac_dny, 4);
    EXPECT_EQ(placeno->hodnota, 2074);
    // The cost centre goes with the absence.
    const CBoNeprS* nemoc = nepr(s.m_mesic, kNemoc, 1);
    ASSERT_NE(nemoc, nullptr);
    EXPECT_EQ(nemoc->cislo_stred, 3);
}

// The same sickness with "Neplatit náhradu" ticked and the report flag set: no compensation is
// paid for the employer's period, and the absence opened again shows both choices.
TEST_F(CBoKNeprNemoc09WizTest, TheChoicesOfASicknessAreKeptWithIt)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    zadej(InitDatum(2009, 3, 23), InitDatum(2009, 4, 30), 1234567);
    EXPECT_LT(wiz.ZmenNeplatit(true), 15000);
    EXPECT_LT(wiz.ZmenHlaseni(true), 15000);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const CBoNeprS* placeno = nepr(s.m_mesic, kNahradaPN, 2);
    ASSERT_NE(placeno, nullptr);
    EXPECT_EQ(placeno->prac_dny, 4);
    EXPECT_EQ(placeno->hodnota, 0);

    CBoNeprS* ulozena = s.m_mesic.FindPomer(1)->FindNepr(0, kNemoc, 1);
    ASSERT_NE(ulozena, nullptr);
    CBoInterval09* znovu = nullptr;
    ASSERT_EQ(s.GetNeprInterval09(znovu, kNemoc, 1, ulozena), 0);
    CBoKNeprNemoc09Wiz druhy(nullptr, 0, ParamKontextu(*m_stav));
    druhy.SetInterval(znovu);
    druhy.AfterLoad();
    EXPECT_EQ(druhy.m_neplatit, 1);
    EXPECT_EQ(druhy.m_hlaseni, 1);
    EXPECT_TRUE(IsDatumEqual(druhy.m_datumOd, InitDatum(2009, 3, 23)));
    druhy.ClearResults();
}

// The benefit-type combo of a sickness: unspecified, the employer's first 14 days, then the
// sickness benefit.
TEST_F(CBoKNeprNemoc09WizTest, TheTypeComboFollowsTheKindOfIncapacity)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    CAoKontrolaOkno okno;
    okno.AddPrvek(4230);
    EXPECT_EQ(wiz.SetupControl(&okno, 4230, 54), 1);
    const CAoKontrolaPrvek& prvek = *okno.FindPrvek(4230);
    EXPECT_EQ(prvek.m_polozky,
              QStringList({QStringLiteral("<nespecifikováno>"),
                           QStringLiteral("Náhrada prvních 14 dní prac.neschopnosti"),
                           QStringLiteral("Pobírání dávek - nemocenské")}));
    EXPECT_EQ(prvek.m_data, QList<qint32>({-1, 1, 2}));
}

// The relation ends on 10 March 2009: a sickness to the 20th runs into the protective period
// after it and the interval asks about it once. Refilling the form with the same dates hands
// nothing to the interval again, so the question is not queued a second time.
TEST_F(CBoKNeprNemoc09WizTest, ARefillDoesNotAskAgain)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    s.m_pomery.begin()->prackon = InitDatum(2009, 3, 10);
    otevri(s);
    s.ClearVarovani();
    EXPECT_LT(wiz.ZmenDatumOd(InitDatum(2009, 3, 9)), 15000);
    EXPECT_EQ(wiz.ZmenDatumDo(InitDatum(2009, 3, 20)), 1);
    ASSERT_EQ(s.GetVarovani(), std::vector<qint32>({10071}));
    wiz.AfterLoad();
    EXPECT_EQ(wiz.ZmenDatumOd(wiz.m_datumOd), 0);
    EXPECT_EQ(wiz.ZmenDatumDo(wiz.m_datumDo), 0);
    EXPECT_EQ(wiz.ZmenPrvniDen(wiz.m_prvniDen), 0);
    EXPECT_EQ(wiz.ZmenKalendarniDny(wiz.m_kalendarniDny), 0);
    EXPECT_EQ(s.GetVarovani().size(), 1u);
    s.ClearVarovani();
}
