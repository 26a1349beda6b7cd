#include "../PayrollTestSupport.h"
#include "common/CAoAutomatPrac.h"
#include "common/CAoObdobi.h"
#include "common/CAoParamDDX.h"
#include "common/CAoPracPomerS.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/TarifKody.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"

#include <gtest/gtest.h>

namespace {

// A relation month with a catalogue of its own: the fixture adds components and items the
// way the month holds them.
class MzdoveZakladyPomerMes : public testing::Test
{
protected:
    void SetUp() override
    {
        slozky.AddVestaveneRozlozeni();
        mes.SetPomer(&pomer);
    }

    void slozka(quint16 kod, quint8 vypocet, quint32 infsumace = 0, quint32 infstatist = 0)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.infsumace = infsumace;
        popis.infstatist = infstatist;
        slozky.SetPopis(kod, popis);
    }

    CBoMzdaS& polozka(quint16 kod, qint32 hodnota, qint32 sazba = 0, qint32 pocjed = 0,
                      quint8 odkud = 0)
    {
        CBoMzdaS m;
        m.odkud = odkud;
        m.kod = kod;
        m.hodnota = hodnota;
        m.sazba = sazba;
        m.pocjed = pocjed;
        return mes.AddPolozka(m);
    }

    // Item 6000: remuneration kind, working-time kind, regime and agreed daily minutes.
    CBoMzdaS& param(int odmenovani, int druh = 0, qint32 rezim = 480, qint32 uvazek = 480)
    {
        return polozka(6000, rezim, uvazek, (druh << 16) | (odmenovani << 8));
    }

    const CAoObdobi obdobi{3, 2010};
    CBoSlozkyStav slozky;
    CAoPracPomerS pomer;
    CBoPomerMes mes;
};

} // namespace

TEST_F(MzdoveZakladyPomerMes, RemunerationKindChoosesTheSubGroup)
{
    slozka(1000, 1, 0x1100); // monthly salary in the overtime and standby bases
    slozka(1200, 4, 0x1100);
    slozka(1400, 4, 0x1100);
    polozka(1000, 0, 1000000);
    polozka(1200, 0, 20000);
    polozka(1400, 0, 30000);

    struct Pripad
    {
        int odmenovani;
        qint32 prescas;
    };
    const Pripad pripady[] = {
        {0, 1000000}, {1, 20000}, {2, 30000}, {3, 20000}, {7, 1050000}, {50, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.odmenovani);
        mes.m_polozky.clear();
        param(p.odmenovani);
        EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 1.0), p.prescas);
        EXPECT_EQ(mes.ZakladPrescas2003(slozky, obdobi, 1.0), p.prescas);
        EXPECT_EQ(mes.ZakladPohotovost(slozky, obdobi, 1.0), p.prescas);
        qint32 hodiny = -1;
        mes.ZakladHodinovy(slozky, obdobi, hodiny);
        if (p.odmenovani == 50) {
            EXPECT_EQ(mes.ZakladProcHod(slozky, obdobi, 1.0), 0);
            EXPECT_EQ(mes.ZakladProcPlatu(slozky, obdobi), 0);
            EXPECT_EQ(hodiny, 0);
        }
    }
    // Without item 6000 the relation is paid monthly.
    mes.m_polozky.clear();
    EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 1.0), 1000000);
}

TEST_F(MzdoveZakladyPomerMes, OvertimeEntersThePremiumBaseNotTheOvertimeBase)
{
    slozka(1001, 1, 0x100);
    slozka(1501, 2, 0x100); // PRHOD
    slozka(1502, 6, 0x100); // KCS_PRHOD
    slozka(1503, 44);       // PRHOD_KL
    param(7);
    polozka(1001, 0, 3000000);
    polozka(1501, 450);
    polozka(1502, 120);
    polozka(1503, 80);
    // PRHOD is priced at 0 in its own base; the crown-per-hour supplement enters it.
    EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 1.0), 3000000 + 12000);
    // Only the overtime items below 1500 enter the premium bases: the walk ends at 1501.
    EXPECT_EQ(mes.ZakladPremiePrescas(slozky), 0);
    mes.m_mzdy.clear();
    slozka(1301, 2, 0x100);
    slozka(1302, 6, 0x100);
    slozka(1303, 44);
    polozka(1301, 450);
    polozka(1302, 120);
    polozka(1303, 80);
    EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 1.0), 12000);
    EXPECT_EQ(mes.ZakladPremiePrescas(slozky), 57000);
    EXPECT_EQ(mes.ZakladPremiePrescasKlid(slozky), 8000);
    EXPECT_EQ(mes.ZakladPremieNadUvazek(slozky), 0);
}

TEST_F(MzdoveZakladyPomerMes, RatioScalesMonthlyAmountsUnlessFixed)
{
    slozka(1000, 1, 0x100);
    slozka(1001, 1, 0x2100);
    param(0);
    CBoMzdaS& plat = polozka(1000, 30000, 3000000);
    EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 0.5), 1500000);
    EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 1.0), 3000000);
    plat.kod = 1001;
    EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 0.5), 3000000);
    // The split bases: the fixed amount is the part the ratio does not scale.
    EXPECT_EQ(mes.ZakladKraceny(slozky, obdobi, 0), 0);
    EXPECT_EQ(mes.ZakladNekraceny(slozky, obdobi, 0), 3000000);
    plat.kod = 1000;
    EXPECT_EQ(mes.ZakladKraceny(slozky, obdobi, 0), 3000000);
    EXPECT_EQ(mes.ZakladNekraceny(slozky, obdobi, 0), 0);
    // A class filter takes only items whose relation info names the class.
    plat.relace_info = 1;
    EXPECT_EQ(mes.ZakladKraceny(slozky, obdobi, 2), 3000000);
    EXPECT_EQ(mes.ZakladKraceny(slozky, obdobi, 1), 0);
}

TEST_F(MzdoveZakladyPomerMes, HourlyBaseAddsOnlyListedMethods)
{
    slozka(1200, 5); // KCS_ODHOD: amount, rate and hours
    slozka(1201, 9);
    slozka(1202, 19); // KCS_JED: not listed for amount and hours
    param(1);
    polozka(1200, 2000, 12500, 160 * 60);
    polozka(1201, 500, 0, 40);
    polozka(1202, 999, 0, 77);
    qint32 hodiny = -5;
    EXPECT_EQ(mes.ZakladHodinovy(slozky, obdobi, hodiny), 250000);
    EXPECT_EQ(hodiny, 160 * 60 + 40);
}

TEST_F(MzdoveZakladyPomerMes, AnItemOfAnotherOriginEndsEveryWalk)
{
    slozka(1000, 1, 0x1140);
    slozka(1200, 5, 0x1100);
    param(7);
    // A correction read before the month's own items ends the walk at once, even though the
    // month's own item follows.
    CBoMzdaS oprava;
    oprava.odkud = 2;
    oprava.kod = 1000;
    oprava.sazba = 1000000;
    mes.m_mzdy.push_back(oprava);
    CBoMzdaS vlastni;
    vlastni.kod = 1200;
    vlastni.hodnota = 300;
    mes.m_mzdy.push_back(vlastni);
    EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 1.0), 0);
    EXPECT_EQ(mes.ZakladPohotovost(slozky, obdobi, 1.0), 0);
    EXPECT_EQ(mes.ZakladDalsiPlat(slozky, obdobi), 0);
    EXPECT_EQ(mes.ZakladProcHod(slozky, obdobi, 1.0), 0);
    EXPECT_EQ(mes.ZakladPremieCasJed(slozky), 0);
    // In list order (origin 0 first) the same items count.
    mes.m_mzdy.reverse();
    EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 1.0), 30000);
    EXPECT_EQ(mes.ZakladPremieCasJed(slozky), 30000);
}

TEST_F(MzdoveZakladyPomerMes, AdditionalSalaryBase)
{
    slozka(1000, 1, 0x40);
    slozka(1010, 4, 0x40);   // KCS: only the second form
    slozka(1020, 147, 0x40); // KCS_ROKINT
    slozka(1030, 19, 0x40);  // not a monthly method
    param(0);
    polozka(1000, 0, 2000000);
    polozka(1010, 0, 50000);
    CBoMzdaS& rocni = polozka(1020, 0, 1200000);
    rocni.pocdal = 120000;
    polozka(1030, 70);
    EXPECT_EQ(mes.ZakladDalsiPlat(slozky, obdobi), 2000000 + 120000);
    EXPECT_EQ(mes.ZakladDalsiPlat2(slozky, obdobi, false), 2000000 + 50000 + 120000);
    EXPECT_EQ(mes.ZakladDalsiPlat2(slozky, obdobi, true), 0);
    EXPECT_EQ(mes.SumaRocniCastky(slozky, obdobi), 1200000);
}

TEST_F(MzdoveZakladyPomerMes, RepresentativesOvertimeBaseFromSubGroupEight)
{
    slozka(1000, 1, 0x100);
    slozka(1800, 1, 0x100);
    param(0);
    polozka(1000, 0, 1000000);
    polozka(1800, 0, 400000);
    EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 1.0), 1000000);
    EXPECT_EQ(mes.ZakladPrescas2003(slozky, obdobi, 1.0), 1000000);
    pomer.plzak_kod = 0x0109; // the law code is the low byte
    EXPECT_EQ(mes.ZakladPrescas2003(slozky, obdobi, 1.0), 1400000);
    EXPECT_EQ(mes.ZakladPrescas(slozky, obdobi, 1.0), 1000000);
}

TEST_F(MzdoveZakladyPomerMes, PayScaleClassAndGradeOfTheMonth)
{
    const quint16 tridaA = MakeTridaId(4, 1);
    const quint16 tridaB = MakeTridaId(7, 1);
    pomer.platova_trida = MakeTridaId(2, 1);
    pomer.platovy_stupen = 9;
    EXPECT_EQ(mes.GetPlatovaTridaTarif(slozky, true, obdobi), pomer.platova_trida);
    EXPECT_EQ(mes.GetPlatovyStupenTarif(slozky, true, obdobi), 9);

    struct Pripad
    {
        quint8 vypocet1001;
        quint8 vypocet1002;
        quint16 trida;
        quint8 stupen;
    };
    // 1001 holds class A grade 3, 1002 class B grade 5.
    const Pripad pripady[] = {
        {32, 151, tridaB, 5}, // the time-wage tariff item gives both
        {151, 32, tridaA, 5}, // class of the first 151 item, grade of the last item
        {32, 32, tridaB, 5},  // the last monthly tariff item
        {32, 1, tridaA, 3},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.vypocet1001) << "/" << int(p.vypocet1002));
        mes.m_mzdy.clear();
        slozka(1001, p.vypocet1001);
        slozka(1002, p.vypocet1002);
        polozka(1001, 0, 0, qint32(quint32(MakeKodZTridy(tridaA, 3)) << 16));
        polozka(1002, 0, 0, qint32(quint32(MakeKodZTridy(tridaB, 5)) << 16));
        EXPECT_EQ(mes.GetPlatovaTridaTarif(slozky, true, obdobi), p.trida);
        EXPECT_EQ(mes.GetPlatovyStupenTarif(slozky, true, obdobi), p.stupen);
    }
    // An item of another origin counts only without the only-current flag.
    mes.m_mzdy.clear();
    slozka(1001, 32);
    polozka(1001, 0, 0, qint32(quint32(MakeKodZTridy(tridaA, 3)) << 16), 2);
    EXPECT_EQ(mes.GetPlatovaTridaTarif(slozky, true, obdobi), pomer.platova_trida);
    EXPECT_EQ(mes.GetPlatovaTridaTarif(slozky, false, obdobi), tridaA);
    EXPECT_EQ(mes.GetPlatovyStupenTarif(slozky, false, obdobi), 3);
}

TEST_F(MzdoveZakladyPomerMes, TariffAmountsFromTheTables)
{
    const quint16 trida = MakeTridaId(4, 1);
    const quint16 jina = MakeTridaId(6, 1);
    CBoTTarifStav tarify;
    tarify.SetObdobi(obdobi, CAoObdobi(1, 2010));
    CDaoTarifRadek radek;
    radek.tridaId = qint16(trida);
    radek.typ = 1;
    radek.hodnoty.stupne[0] = 15000;
    radek.hodnoty.stupne[1] = 16000;
    radek.hodnoty.stupne[2] = 20010;
    tarify.SetCurrent(radek);
    radek.tridaId = qint16(jina);
    radek.hodnoty.stupne[1] = 30000;
    tarify.SetCurrent(radek);

    CBoMzdaS m;
    m.kod = 1001;
    m.sazba = 1234500;
    m.pocjed = qint32(quint32(MakeKodZTridy(trida, 2)) << 16);
    quint16 pozice = 0;
    EXPECT_EQ(mes.GetTarifniPlat(tarify, m, pozice, false, obdobi), 1600000);
    EXPECT_EQ(pozice, MakeKodZTridy(trida, 2));
    EXPECT_EQ(mes.GetTarifNejvyssiZaklad(tarify, m, pozice, false, obdobi), 2001000);
    // The keep flag returns the item's own rate, whatever the tables hold.
    EXPECT_EQ(mes.GetTarifniPlat(tarify, m, pozice, true, obdobi), 1234500);
    // A grade the table does not list prices at 0.
    m.pocjed = qint32(quint32(MakeKodZTridy(trida, 9)) << 16);
    EXPECT_EQ(mes.GetTarifniPlat(tarify, m, pozice, false, obdobi), 0);
    // Class and grade from the relation record.
    m.informace = 0x2;
    pomer.platova_trida = jina;
    pomer.platovy_stupen = 2;
    EXPECT_EQ(mes.GetTarifniPlatZaklad(tarify, m, pozice, false, obdobi), 3000000);
    EXPECT_EQ(pozice, MakeKodZTridy(jina, 2));
    // The month's tariff code (item 6000, bits 16 to 23 of `pocdal`) raises the table by its
    // percentage: 5 % of 20 010 is 1 000.50, up to whole tens.
    m.informace = 0;
    m.pocjed = qint32(quint32(MakeKodZTridy(trida, 3)) << 16);
    param(0).pocdal = 5 << 16;
    EXPECT_EQ(mes.GetTarifniZvyseni(tarify, m, pozice, false, obdobi), 101000);
    EXPECT_EQ(mes.GetTarifniPlat(tarify, m, pozice, false, obdobi), 2001000 + 101000);
    EXPECT_EQ(mes.GetTarifniPlatZaklad(tarify, m, pozice, false, obdobi), 2001000);
}

TEST_F(MzdoveZakladyPomerMes, ClassifiedAmountSums)
{
    slozka(1001, 1, 0, 0x20);      // tariff salary
    slozka(1002, 1, 0x2000, 0x01); // personal bonus, a fixed amount
    slozka(1003, 19, 0, 0x20);     // KCS_JED: no amount by its method
    slozka(2100, 4);               // an absence-wage item with a plain amount
    slozka(2200, 4);
    param(0, 1, 480, 240); // half the regime: ratio 0.5
    polozka(1001, 0, 2000050);
    polozka(1002, 0, 300099);
    polozka(1003, 500);
    polozka(1001, 0, 100000, 0, 2); // a correction of February
    polozka(2100, 0, 70000);
    polozka(2200, 0, 90000, 0, 2); // of another origin: never counted
    CBoMzdaS nepritomnost;
    nepritomnost.kod = 2200;
    nepritomnost.sazba = 40000;
    mes.AddNeprit(CBoNeprS(nepritomnost));
    nepritomnost.odkud = 1;
    mes.AddNeprit(CBoNeprS(nepritomnost));

    EXPECT_EQ(mes.SumaKcStatist(slozky, 0x20, true, obdobi), 20000);
    EXPECT_EQ(mes.SumaKcStatist(slozky, 0x20, false, obdobi), 21000);
    EXPECT_EQ(mes.SumaKcStatistUvazek(slozky, 0x20, true, obdobi), 10000);
    EXPECT_EQ(mes.SumaKcStatist(slozky, 0x01, true, obdobi), 3000);
    EXPECT_EQ(mes.SumaKcStatistUvazek(slozky, 0x01, true, obdobi), 3000);
    // Empty lists take every item of the three lists.
    EXPECT_EQ(mes.SumaKcVyber(slozky, {}, {}, true, obdobi), 20000 + 3000 + 700 + 400);
    EXPECT_EQ(mes.SumaKcVyber(slozky, {}, {}, false, obdobi), 20000 + 3000 + 1000 + 700 + 400);
    EXPECT_EQ(mes.SumaKcVyber(slozky, {1}, {1002}, true, obdobi), 3000);
    EXPECT_EQ(mes.SumaKcVyberUvazek(slozky, {1}, {}, true, obdobi), 10000 + 3000);
    // A ratio of 0.5 halves 20 000.50 (whole crowns, half away from zero).
    mes.m_mzdy.clear();
    polozka(1001, 0, 2000100);
    EXPECT_EQ(mes.SumaKcStatistUvazek(slozky, 0x20, true, obdobi), 10001);
}

TEST_F(MzdoveZakladyPomerMes, UnitSums)
{
    slozka(1504, 5); // KCS_ODHOD: units in the whole `pocjed`
    slozka(1505, 5);
    slozka(1509, 70);  // POHOTNA_PROC_HOD
    slozka(1600, 128); // RCASUKOL_HODPLUS
    slozka(1601, 129); // RCASUKOL_HODMINS
    slozka(1700, 19);  // KCS_JED: the layout has no units role
    polozka(1504, 0, 0, 600);
    polozka(1505, 0, 0, 120);
    polozka(1509, 0, 0, 0x20000 | 90);
    polozka(1600, 0, 0, (3 << 16) | 500);
    polozka(1601, 0, 0, (1 << 16) | 200);
    polozka(1700, 0, 0, 999);
    polozka(1504, 0, 0, 1000, 1); // an earlier month's item

    EXPECT_EQ(mes.SumaJednotekKody(slozky, {1504, 1505, 1506, 1507}, false), 720);
    EXPECT_EQ(mes.SumaJednotekKody(slozky, {1504, 1505, 1506, 1507}, true), 1720);
    EXPECT_EQ(mes.SumaJednotekVypocet(slozky, 5, false), 720);
    EXPECT_EQ(mes.SumaJednotekPetKodu(slozky, 1505, 0, 0, 0, 0, false), 120);
    EXPECT_EQ(mes.SumaJednotekKody(slozky, {1700}, false), 0);
    EXPECT_EQ(mes.SumaJednotekRozdil(slozky, 128, 129, obdobi, false), 300);
    EXPECT_EQ(mes.SumaJednotekRozdilHorni(slozky, 128, 129, obdobi, false), 2);
    const qint32 pohotovost = mes.SumaJednotekVyber(slozky, {70}, {1509, 1511}, false);
    EXPECT_EQ(pohotovost, mes.SumaJednotekVypocet(slozky, 70, false));
}

TEST_F(MzdoveZakladyPomerMes, MonthlySlotsOfAParameterItem)
{
    CBoMzdaS& m = polozka(6030, 0, qint32((2u << 16) | 1u), qint32((4u << 16) | 0xFFFFu));
    m.cislo = 10; // the year 2010
    m.cislo_zakazka = quint32(12u << 16);
    EXPECT_EQ(mes.SumaMesicniHodnoty(6030, 2010, 1, 12, false), 1 + 2 - 1 + 4 + 12);
    EXPECT_EQ(mes.SumaMesicniHodnoty(6030, 2010, 3, 3, false), -1);
    EXPECT_EQ(mes.SumaMesicniHodnoty(6030, 2010, 3, 2, false), 0);
    EXPECT_EQ(mes.SumaMesicniHodnoty(6030, 2010, 0, 12, false), 0);
    EXPECT_EQ(mes.SumaMesicniHodnoty(6030, 2009, 1, 12, false), 0);
}

TEST_F(MzdoveZakladyPomerMes, MergeTextsOfTheRelation)
{
    slozka(1001, 32, 0, 0x20);
    slozka(1002, 1, 0, 0x01);
    slozka(1023, 1);
    const quint16 trida = MakeTridaId(10, 1);
    CBoTTarifStav tarify;
    tarify.AddText(qint16(trida), QStringLiteral("10. platová třída"), QStringLiteral("stupeň "));
    pomer.stan_pdoba = -2;
    param(0, 1, 480, 360);
    polozka(1001, 0, 2000060, qint32(quint32(MakeKodZTridy(trida, 4)) << 16));
    polozka(1002, 0, 150060);
    polozka(1023, 0, 100000);

    CAoAutomatPrac zaznam;
    CAoAutomatPomer texty;
    texty.kzamKod = QStringLiteral("2411");
    mes.FillAutomatPomer(zaznam, texty, obdobi, slozky, tarify, 450, CAoParamDDX());
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomKzamKod), QStringLiteral("2411"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomTydenDoba), QStringLiteral("37,50"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomUvazKoeficient), QStringLiteral("0,75"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomUvazTydenHodin), QStringLiteral("30"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomPlatovaTrida),
              QStringLiteral("10. platová třída"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomPlatovyStupen), QStringLiteral("stupeň 4"));
    // The hundredths are dropped item by item.
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomKcTarifPlat), QStringLiteral("20 000"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomKcOsobni), QStringLiteral("1 500"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomKcSpecial), QStringLiteral("1 000"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomKcSoucet), QStringLiteral("22 500"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomKcUvTarifPlat), QStringLiteral("15 000"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomKcUvSoucet), QStringLiteral("16 875"));

    // Without a tariff salary the bonuses show 0; a class without texts leaves its texts empty;
    // a whole ratio shows as "1"; the relation's own set time counts.
    mes.m_mzdy.clear();
    mes.m_polozky.clear();
    param(0, 0, 480, 480);
    pomer.stan_pdoba = 420;
    pomer.platova_trida = MakeTridaId(11, 1);
    polozka(1002, 0, 150060);
    CAoAutomatPrac bez;
    mes.FillAutomatPomer(bez, texty, obdobi, slozky, tarify, 450, CAoParamDDX());
    EXPECT_EQ(bez.GetText(CAoAutomatPrac::ZulppomTydenDoba), QStringLiteral("35"));
    EXPECT_EQ(bez.GetText(CAoAutomatPrac::ZulppomUvazKoeficient), QStringLiteral("1"));
    EXPECT_TRUE(bez.GetText(CAoAutomatPrac::ZulppomPlatovaTrida).isEmpty());
    EXPECT_TRUE(bez.GetText(CAoAutomatPrac::ZulppomPlatovyStupen).isEmpty());
    EXPECT_EQ(bez.GetText(CAoAutomatPrac::ZulppomKcOsobni), QStringLiteral("0"));
    EXPECT_EQ(bez.GetText(CAoAutomatPrac::ZulppomKcSoucet), QStringLiteral("0"));
}

namespace {

class MzdoveZakladyAutomatStav : public PeriodStateTest
{
};

} // namespace

TEST_F(MzdoveZakladyAutomatStav, MergeTextsFromThePeriodState)
{
    CAoPopisSlozka popis;
    popis.vypocet = 1;
    popis.infstatist = 0x20;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(1001, popis);
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetPracDoby(false, 2010, 450, 0, 0);

    CAoPracPomerS pomer;
    pomer.stan_pdoba = -2; // the firm's setting
    CBoPomerMes mes(&pomer);
    CBoMzdaS plat;
    plat.kod = 1001;
    plat.sazba = 2500000;
    mes.AddPolozka(plat);

    CAoAutomatPrac zaznam;
    mes.FillAutomatPomer(zaznam, CAoAutomatPomer(), CAoObdobi(3, 2010));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomTydenDoba), QStringLiteral("37,50"));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomKcTarifPlat), QStringLiteral("25 000"));
    // Another year without a row of the defaults takes 8 hours a day.
    mes.FillAutomatPomer(zaznam, CAoAutomatPomer(), CAoObdobi(3, 2011));
    EXPECT_EQ(zaznam.GetText(CAoAutomatPrac::ZulppomTydenDoba), QStringLiteral("40"));
}
