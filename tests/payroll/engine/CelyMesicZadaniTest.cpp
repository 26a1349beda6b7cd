// Whole employee months whose absences are entered the way the clerk enters them: one absence
// interval through the payroll engine's absence services, split and written by the interval
// engines, saved with the employee, opened again and computed; and the pay run that carries a
// sick employee into the next month. Where a month has a counterpart whose absence parts are
// stored ready-made (CelyMesicNemocTest, CelyMesicNepritomnostiTest), the parts written here
// must lead to the same pay.

#include "CelyMesicFixture.h"
#include "common/CAoObdobiInline.h"
#include "common/DatumInline.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoInterval09.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct ZadaniCast
{
    COleDateTime od;
    COleDateTime doDne;
    quint16 informace;
    qint32 sazba = -1; // compared when not -1
};

class CelyMesicZadaniTest : public CelyMesicFixture
{
protected:
    // The month of relation 1 with the average fixed for the quarter (hundredths of a crown an
    // hour; none for 0) and a holiday entitlement, opened again from the data set and
    // computed.
    CBoMzdyStroj& mesic(quint8 m, quint16 rok, qint32 prumer)
    {
        return spocitej(m, rok, {Pomer{}}, [prumer, rok](CBoMzdyStroj& stroj) {
            if (prumer > 0)
                stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, prumer, 0, 0x0002));
            narokDovolene(stroj, rok);
        });
    }

    // Saves the employee, opens it again and computes the month: what was written must come
    // back from the data set.
    static CBoPracMes& znovu(CBoMzdyStroj& s)
    {
        UlozitOtevritSpocitat(s);
        return s.m_mesic;
    }

    // The own parts of the code in relation 1, by their from dates.
    static std::vector<ZadaniCast> casti(const CBoPracMes& m, quint16 kod)
    {
        std::vector<ZadaniCast> v;
        for (const CBoNeprS& n : m.FindPomer(1)->m_neprit)
            if (n.odkud == 0 && n.kod == kod)
                v.push_back({n.zacatek, n.konec, n.informace, n.sazba});
        std::sort(v.begin(), v.end(),
                  [](const ZadaniCast& a, const ZadaniCast& b) { return a.od < b.od; });
        return v;
    }

    static void porovnej(const std::vector<ZadaniCast>& skutecne,
                         const std::vector<ZadaniCast>& ocekavane, quint16 maska)
    {
        ASSERT_EQ(skutecne.size(), ocekavane.size());
        for (std::size_t i = 0; i < skutecne.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(IsDatumEqual(skutecne[i].od, ocekavane[i].od));
            EXPECT_TRUE(IsDatumEqual(skutecne[i].doDne, ocekavane[i].doDne));
            EXPECT_EQ(skutecne[i].informace & maska, ocekavane[i].informace);
            if (ocekavane[i].sazba != -1) {
                EXPECT_EQ(skutecne[i].sazba, ocekavane[i].sazba);
            }
        }
    }

    // An absence of the older rules entered in the form's engine of the payroll engine: a
    // new interval of relation 1 from `od` to `do_`, checked, written and the month computed.
    static void zadejInterval(CBoMzdyStroj& s, quint16 kod, const COleDateTime& od,
                              const COleDateTime& do_)
    {
        CBoInterval* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval(interval, kod, 1, nullptr), 0);
        ASSERT_NE(interval, nullptr);
        ASSERT_LT(interval->SetOd(od), 15000);
        ASSERT_LT(interval->SetDo(do_), 15000);
        ASSERT_EQ(interval->Rozdel(true, true, true), 0);
    }

    // The daily benefit and the amount of one benefit part.
    struct Davka
    {
        qint32 denni;
        qint32 castka;
    };

    // The two benefit parts 1 and 2 of code 2400 in relation 1: the reduced daily base of the
    // first (whole crowns), and the daily benefit and the amount of each.
    static void overDavky(const CBoPracMes& m, qint64 zaklad, Davka prvni, Davka druha)
    {
        const CBoNeprS* casti[] = {nepr(m, 2400, 1), nepr(m, 2400, 2)};
        ASSERT_NE(casti[0], nullptr);
        ASSERT_NE(casti[1], nullptr);
        EXPECT_EQ(CBoPomerMes::GetRedukovanyZaklad(*casti[0]), zaklad);
        EXPECT_EQ(CBoPomerMes::GetDenniDavka(*casti[0]), prvni.denni);
        EXPECT_EQ(casti[0]->hodnota, prvni.castka);
        EXPECT_EQ(CBoPomerMes::GetDenniDavka(*casti[1]), druha.denni);
        EXPECT_EQ(casti[1]->hodnota, druha.castka);
    }

    // A sickness under the older rules (code 2400, method INT_DAV_MINZ) entered by the clerk
    // in month `mesic` of `rok` and carried from month to month by the pay runs, each month
    // computed: `mesice` holds the parts of code 2400 expected in the month of entry and in
    // each month after it (the bits of `maska` of their flags compared). The employee is left
    // open in the last month.
    CBoMzdyStroj& nemocPoMesicich(quint8 mesic, quint16 rok, const COleDateTime& od,
                                  const COleDateTime& do_,
                                  const std::vector<std::vector<ZadaniCast>>& mesice,
                                  quint16 maska = 0)
    {
        CBoMzdyStroj& s = spocitej(mesic, rok, {Pomer{}}, [mesic, rok](CBoMzdyStroj& stroj) {
            definuj(2400, 61, 0, CAoObdobi(mesic, rok));
            pokracujDal(stroj);
        });
        zadejNemocStara(s, od, do_);
        znovu(s);
        CAoObdobi obdobi(mesic, rok);
        for (std::size_t i = 0; i < mesice.size(); ++i) {
            SCOPED_TRACE(obdobi.mesic);
            if (i > 0) {
                vyuctuj(s, obdobi.mesic, obdobi.rok);
                obdobi = obdobi.GetNext();
                EXPECT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
            }
            porovnej(casti(s.m_mesic, 2400), mesice[i], maska);
        }
        return s;
    }

    // March of `rok` with the wage and the working time marked to go on into April, the
    // quarter's average 120 Kč an hour, and a sickness entered from `od` to `do_`; computed,
    // saved and computed again.
    CBoMzdyStroj& brezenNemoc(quint16 rok, const COleDateTime& od, const COleDateTime& do_)
    {
        CBoMzdyStroj& s = spocitej(3, rok, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            pokracujDal(stroj);
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        });
        zadejNemoc09(s, od, do_);
        znovu(s);
        return s;
    }

    // April computed with the average of 120 Kč an hour that the clerk fixes for the quarter.
    static CBoPracMes& spocitejDuben(CBoMzdyStroj& s)
    {
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        if (CBoMzdaS* prumer = mes.FindPolozka(0, 6002, 1)) {
            prumer->hodnota = 12000;
            prumer->informace = 0x0002;
        } else {
            mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        }
        EXPECT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        return s.m_mesic;
    }

    static const CBoNeprS* nahrada(const CBoPracMes& m, quint8 cislo)
    {
        return nepr(m, kNahradaPN, cislo);
    }
};

} // namespace

// Sickness from Monday 23 March to 30 April 2009 entered as one interval, average 120 Kč an
// hour: the employer's period is the 4th to the 14th day (26 March to 5 April), the benefit
// from 6 April. The parts and the pay are those worked out for the stored parts: 2 074 Kč of
// compensation for 26, 27, 30 and 31 March, the wage 13 636, net 13 219.
TEST_F(CelyMesicZadaniTest, SicknessEnteredAcrossTheEndOfMarch2009)
{
    CBoMzdyStroj& s = mesic(3, 2009, 12000);
    zadejNemoc09(s, InitDatum(2009, 3, 23), InitDatum(2009, 4, 30));
    CBoPracMes& m = znovu(s);
    porovnej(casti(m, kNemoc),
             {{InitDatum(2009, 3, 23), InitDatum(2009, 3, 31), 0x0800},
              {InitDatum(2009, 4, 1), InitDatum(2009, 4, 5), 0x0800},
              {InitDatum(2009, 4, 6), InitDatum(2009, 4, 30), 0}},
             0x0800);
    ASSERT_NE(nahrada(m, 1), nullptr);
    ASSERT_NE(nahrada(m, 2), nullptr);
    EXPECT_EQ(nahrada(m, 1)->prac_dny, 3);
    EXPECT_EQ(nahrada(m, 1)->hodnota, 0);
    EXPECT_EQ(nahrada(m, 2)->prac_dny, 4);
    EXPECT_EQ(nahrada(m, 2)->hodnota, 2074);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 13636);
    EXPECT_EQ(hodnota(m, 3004), 15710);
    EXPECT_EQ(hodnota(m, 3016), 887);
    EXPECT_EQ(hodnota(m, 3025), 614);
    EXPECT_EQ(hodnota(m, 3008), 3060);
    EXPECT_EQ(hodnota(m, 5099), 13219);
    EXPECT_EQ(pojistneOrg(m, 6006), 3409);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1227);
    // Every calendar day of the incapacity is excluded from the insurance period: 23 to 31
    // March.
    EXPECT_EQ(s.GetVyloucDny(1, CAoObdobi(3, 2009)), 9);
}

// Sickness from Monday 22 March to 30 April 2010 entered as one interval, average 120 Kč an
// hour: in 2010 the employer pays from the 4th to the 14th day (25 March to 4 April; 22 March
// is day 1, 4 April day 14), the benefit from 5 April. The parts and the pay are those worked
// out for the stored parts: 2 592 Kč of compensation for 25, 26, 29, 30 and 31 March, the wage
// 13 043, net 13 255.
TEST_F(CelyMesicZadaniTest, SicknessEnteredAcrossTheEndOfMarch2010)
{
    CBoMzdyStroj& s = mesic(3, 2010, 12000);
    // The form's engine accepts the interval as the clerk types it and splits it the same way.
    CBoInterval09* formular = nullptr;
    ASSERT_EQ(s.GetNeprInterval09(formular, kNemoc, 1, nullptr), 0);
    ASSERT_LT(formular->SetZacatek(InitDatum(2010, 3, 22)), 15000);
    ASSERT_LT(formular->SetKonec(InitDatum(2010, 4, 30)), 15000);
    ASSERT_EQ(formular->SetDokladCislo(1234567), 0);
    EXPECT_EQ(formular->Kontrola(true), 0);
    ASSERT_EQ(formular->m_casti.size(), 3u);
    EXPECT_TRUE(IsDatumEqual(formular->m_casti[1].konec, InitDatum(2010, 4, 4)));
    zadejNemoc09(s, InitDatum(2010, 3, 22), InitDatum(2010, 4, 30));
    CBoPracMes& m = znovu(s);
    porovnej(casti(m, kNemoc),
             {{InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), 0x0800},
              {InitDatum(2010, 4, 1), InitDatum(2010, 4, 4), 0x0800},
              {InitDatum(2010, 4, 5), InitDatum(2010, 4, 30), 0}},
             0x0800);
    ASSERT_NE(nahrada(m, 1), nullptr);
    ASSERT_NE(nahrada(m, 2), nullptr);
    EXPECT_EQ(nahrada(m, 1)->prac_dny, 3);
    EXPECT_EQ(nahrada(m, 1)->hodnota, 0);
    EXPECT_EQ(nahrada(m, 2)->prac_dny, 5);
    EXPECT_EQ(nahrada(m, 2)->sazba, 6000);
    EXPECT_EQ(nahrada(m, 2)->hodnota, 2592);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 13043);
    EXPECT_EQ(hodnota(m, 3004), 15635);
    EXPECT_EQ(hodnota(m, 3016), 848);
    EXPECT_EQ(hodnota(m, 3025), 587);
    EXPECT_EQ(hodnota(m, 3008), 3015);
    EXPECT_EQ(hodnota(m, 5099), 13255);
    EXPECT_EQ(pojistneOrg(m, 6006), 3261);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1174);
    EXPECT_EQ(s.GetVyloucDny(1, CAoObdobi(3, 2010)), 10); // 22 to 31 March
}

// A sickness of 30 calendar days from a Monday in March, average 120 Kč an hour (below the
// first reduction limit of each of these years, so 90 % = 108.00 and 60 % of that = 64.80 an
// hour). The employer pays the compensation from the 4th day to the end of its period; the
// first three days (Monday to Wednesday, 3 x 480 minutes) are waiting days. Its period is 14
// calendar days for an incapacity that began in 2010 or 2014, 21 for one that began from 2011 to
// 2013, and the benefit runs from the day after.
// - 2010: Monday 1 to Tuesday 30 March; days 1 to 14 = 1 to 14 March, the benefit from 15 March.
//   Paid 4 to 14 March: 11 calendar days, 7 working days (4, 5, 8 to 12 March), 56 h x 64.80 =
//   3 628.80, 3 629 Kč.
// - 2012: Monday 5 March to Tuesday 3 April; days 1 to 21 = 5 to 25 March, the benefit from 26
//   March (cut at the end of March). Paid 8 to 25 March: 18 calendar days, 12 working days (8, 9,
//   12 to 16, 19 to 23 March), 96 h x 64.80 = 6 220.80, 6 221 Kč.
// - 2014: Monday 3 March to Tuesday 1 April; days 1 to 14 = 3 to 16 March, the benefit from 17
//   March. Paid 6 to 16 March: 11 calendar days, 7 working days (6, 7, 10 to 14 March), 3 629 Kč.
TEST_F(CelyMesicZadaniTest, TheEmployersPeriodFollowsTheYearTheSicknessBegan)
{
    struct Pripad
    {
        quint16 rok;
        int odDen;       // Monday in March
        int posledniDen; // the employer's last day, in March
        int konecDuben;  // the sickness ends in April on this day; 0: on 30 March
        qint16 pracDny;  // paid working days
        quint16 kalDny;  // paid calendar days
        qint32 nahrada;  // crowns
    };
    const Pripad pripady[] = {
        {2010, 1, 14, 0, 7, 11, 3629},
        {2012, 5, 25, 3, 12, 18, 6221},
        {2014, 3, 16, 1, 7, 11, 3629},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.rok);
        const COleDateTime od = InitDatum(p.rok, 3, quint16(p.odDen));
        const COleDateTime konec =
            p.konecDuben ? InitDatum(p.rok, 4, quint16(p.konecDuben)) : InitDatum(p.rok, 3, 30);
        ASSERT_EQ(GetRozdilDnu(konec, od) + 1, 30);
        CBoMzdyStroj& s = brezenNemoc(p.rok, od, konec);
        CBoPracMes& m = s.m_mesic;
        std::vector<ZadaniCast> ocekavane = {
            {od, InitDatum(p.rok, 3, quint16(p.posledniDen)), 0x0800},
            {InitDatum(p.rok, 3, quint16(p.posledniDen + 1)),
             p.konecDuben ? InitDatum(p.rok, 3, 31) : konec, 0}};
        if (p.konecDuben)
            ocekavane.push_back({InitDatum(p.rok, 4, 1), konec, 0});
        porovnej(casti(m, kNemoc), ocekavane, 0x0800);
        const CBoNeprS* cekani = nahrada(m, 1);
        const CBoNeprS* placeno = nahrada(m, 2);
        ASSERT_NE(cekani, nullptr);
        ASSERT_NE(placeno, nullptr);
        EXPECT_EQ(cekani->prac_dny, 3);
        EXPECT_EQ(cekani->pocjed & 0xFFFF, 1440);
        EXPECT_EQ(cekani->hodnota, 0);
        EXPECT_TRUE(IsDatumEqual(placeno->zacatek, PlusDny(od, 3)));
        EXPECT_TRUE(IsDatumEqual(placeno->konec, InitDatum(p.rok, 3, quint16(p.posledniDen))));
        EXPECT_EQ(placeno->prac_dny, p.pracDny);
        EXPECT_EQ(quint32(placeno->pocjed) >> 16, p.kalDny);
        EXPECT_EQ(placeno->sazba, 6000);
        EXPECT_EQ(placeno->hodnota, p.nahrada);
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
    }
}

// An incapacity keeps the employer's period of the year it began in when it runs into the next
// year, carried by the pay run of December.
// - Monday 20 December 2010 to 31 January 2011: 14 days, 20 December (day 1) to 2 January (day
//   14); January holds 1 and 2 January in the employer's period and the benefit from 3 January.
// - Monday 16 December 2013 to 31 January 2014: 21 days, 16 December (day 1) to 5 January (day
//   21); January holds 1 to 5 January in the employer's period and the benefit from 6 January.
TEST_F(CelyMesicZadaniTest, ASicknessIntoTheNewYearKeepsThePeriodOfItsFirstDay)
{
    struct Pripad
    {
        quint16 rok; // the year of December
        int odDen;
        int posledniDen; // the employer's last day, in January
    };
    for (const Pripad& p : {Pripad{2010, 20, 2}, Pripad{2013, 16, 5}}) {
        SCOPED_TRACE(p.rok);
        const quint16 dalsi = quint16(p.rok + 1);
        CBoMzdyStroj& s = spocitej(12, p.rok, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            pokracujDal(stroj);
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        });
        zadejNemoc09(s, InitDatum(p.rok, 12, quint16(p.odDen)), InitDatum(dalsi, 1, 31));
        const std::vector<ZadaniCast> leden = {
            {InitDatum(dalsi, 1, 1), InitDatum(dalsi, 1, quint16(p.posledniDen)), 0x0800},
            {InitDatum(dalsi, 1, quint16(p.posledniDen + 1)), InitDatum(dalsi, 1, 31), 0}};
        std::vector<ZadaniCast> prosinec = {
            {InitDatum(p.rok, 12, quint16(p.odDen)), InitDatum(p.rok, 12, 31), 0x0800}};
        prosinec.insert(prosinec.end(), leden.begin(), leden.end());
        porovnej(casti(znovu(s), kNemoc), prosinec, 0x0800);
        // January splits the rest again, continuing the absence that ran to the end of
        // December.
        vyuctuj(s, 12, p.rok);
        pokracujDal(s);
        EXPECT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        porovnej(casti(s.m_mesic, kNemoc), leden, 0x0800);
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
    }
}

// Two days of holiday (Wednesday 10th and Thursday 11th March 2010) entered in the form's
// engine, average 120 Kč an hour: one part of 2 days (4 half days, 16 h), 16 h x 120 = 1 920 Kč;
// the wage 18 261, net 15 965 as worked out for the stored part.
TEST_F(CelyMesicZadaniTest, HolidayEnteredInMarch2010)
{
    CBoMzdyStroj& s = mesic(3, 2010, 12000);
    zadejInterval(s, kDovolena, InitDatum(2010, 3, 10), InitDatum(2010, 3, 11));
    CBoPracMes& m = znovu(s);
    porovnej(casti(m, kDovolena), {{InitDatum(2010, 3, 10), InitDatum(2010, 3, 11), 0}}, 0);
    const CBoNeprS* dovolena = nepr(m, kDovolena, 1);
    ASSERT_NE(dovolena, nullptr);
    EXPECT_EQ(dovolena->pocjed, (2 << 16) | 960); // 2 days, 960 minutes
    EXPECT_EQ(dovolena->sazba, 4);                // taken in half days
    EXPECT_EQ(dovolena->hodnota, 1920);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 18261);
    EXPECT_EQ(hodnota(m, 3016), 1312);
    EXPECT_EQ(hodnota(m, 3025), 909);
    EXPECT_EQ(hodnota(m, 3008), 4065);
    EXPECT_EQ(hodnota(m, 5099), 15965);
    EXPECT_EQ(pojistneOrg(m, 6006), 5046);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1816);
}

// Two days of unpaid leave (Wednesday 11th and Thursday 12th March 2009) entered in the form's
// engine: the wage 18 182 for 9 600 of 10 560 minutes, the health base raised by 516 for the
// unpaid days, net 14 568 as worked out for the stored part.
TEST_F(CelyMesicZadaniTest, UnpaidLeaveEnteredInMarch2009)
{
    CBoMzdyStroj& s = mesic(3, 2009, 0);
    zadejInterval(s, kNeplacene, InitDatum(2009, 3, 11), InitDatum(2009, 3, 12));
    CBoPracMes& m = znovu(s);
    porovnej(casti(m, kNeplacene), {{InitDatum(2009, 3, 11), InitDatum(2009, 3, 12), 0}}, 0);
    const CBoMzdaS* cas = polozka(m, 1, 6001);
    ASSERT_NE(cas, nullptr);
    EXPECT_EQ(cas->sazba, 10560);
    EXPECT_EQ(cas->hodnota, 9600);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 18182);
    const CBoNeprS* volno = nepr(m, kNeplacene, 1);
    ASSERT_NE(volno, nullptr);
    EXPECT_EQ(volno->hodnota, 0);
    EXPECT_EQ(volno->sazba, 516);
    EXPECT_EQ(hodnota(m, 3016), 1182);
    EXPECT_EQ(hodnota(m, 3025), 842);
    EXPECT_EQ(hodnota(m, 3008), 3660);
    EXPECT_EQ(hodnota(m, 5099), 14568);
    EXPECT_EQ(pojistneOrg(m, 6006), 4546);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 1683);
}

// A sickness item of the month that belongs to no interval yet (case number 0, as a stored
// item without one comes), split again with the month's other absences and computed: it
// becomes one case of three parts, written once, however often the month is split again, and
// the month pays as the sickness entered by the form, net 13 219.
TEST_F(CelyMesicZadaniTest, ASicknessItemOfNoCaseIsSplitOnce)
{
    CBoMzdyStroj& s = mesic(3, 2009, 12000);
    CBoMzdaS hodnoty;
    hodnoty.informace = 0x0002 | 0x0040;
    hodnoty.sazba = -1;
    s.m_mesic.FindPomer(1)->PridejNepr(InitDatum(2009, 3, 23), -1, InitDatum(2009, 4, 30), -1, -1,
                                       1234567, 0, 10000, hodnoty, 0, 0, 0, 0, QString(), 0, kNemoc,
                                       0);
    s.RozdelitNepritomnosti(s.m_mesic);
    s.RozdelitNepritomnosti(s.m_mesic);
    CBoPracMes& m = znovu(s);
    porovnej(casti(m, kNemoc),
             {{InitDatum(2009, 3, 23), InitDatum(2009, 3, 31), 0x0800},
              {InitDatum(2009, 4, 1), InitDatum(2009, 4, 5), 0x0800},
              {InitDatum(2009, 4, 6), InitDatum(2009, 4, 30), 0}},
             0x0800);
    for (const CBoNeprS& n : m.FindPomer(1)->m_neprit)
        EXPECT_NE(n.cislo_obj, 0);
    ASSERT_NE(nahrada(m, 2), nullptr);
    EXPECT_EQ(nahrada(m, 2)->hodnota, 2074);
    EXPECT_EQ(nahrada(m, 3), nullptr);
    EXPECT_EQ(hodnota(m, 5099), 13219);
}

// November 2008, a sickness under the older rules entered in the form's engine from Monday 3 to
// Friday 14 November with assessable daily earnings of 611 Kč; the employer pays the benefit
// (the clerk clears "not paid by the employer"). From autumn 2008: 25 % for the first 3 days,
// 60 % from the 4th. From 2008 the daily base counts at 90 % up to the first limit 550 Kč and
// at 60 % up to the second, 790 Kč: 495 + 61 x 0.6 = 531.60, up to 532 whole crowns. 25 % =
// 133, x 3 = 399; 60 % = 319.20, up to 320, x 9 (6 to 14 November) = 2 880;
// neither taxed nor insured. The wage: fund 20 days, 10 of them sick: 20 000 x 10 / 20 =
// 10 000. 2008: social 8 % = 800, employer 26 % = 2 600; health 13.5 % = 1 350, the employee
// 450, the employer 900. Super-gross 10 000 + 2 600 + 900 = 13 500, advance 15 % = 2 025,
// covered by the relief 2 070. Net 10 000 - 800 - 450 + 3 279 = 12 029.
TEST_F(CelyMesicZadaniTest, OlderRulesSicknessEnteredInNovember2008)
{
    CBoMzdyStroj& s = spocitej(11, 2008, {Pomer{}}, [](CBoMzdyStroj&) {
        definuj(2400, 61, 0, CAoObdobi(11, 2008)); // INT_DAV_MINZ
    });
    zadejNemocStara(s, InitDatum(2008, 11, 3), InitDatum(2008, 11, 14));
    CBoPracMes& m = znovu(s);
    porovnej(casti(m, 2400),
             {{InitDatum(2008, 11, 3), InitDatum(2008, 11, 5), 0x0020},
              {InitDatum(2008, 11, 6), InitDatum(2008, 11, 14), 0x0020}},
             0x0220);
    ASSERT_NE(nepr(m, 2400, 1), nullptr);
    ASSERT_NE(nepr(m, 2400, 2), nullptr);
    EXPECT_EQ(nepr(m, 2400, 1)->sazba, 2500);
    EXPECT_EQ(nepr(m, 2400, 2)->sazba, 6000);
    overDavky(m, 532, {133, 399}, {320, 2880});
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 10000);
    EXPECT_EQ(hodnota(m, 3004), 10000);
    EXPECT_EQ(hodnota(m, 3016), 800);
    EXPECT_EQ(hodnota(m, 3025), 450);
    EXPECT_EQ(hodnota(m, 3008), 2025);
    EXPECT_EQ(hodnota(m, 5099), 12029);
    EXPECT_EQ(m.FindPolozka6006()->hodnota, 2600);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 900);
}

// The pay run of March 2009 whose sickness runs on into April. March pays its compensation of
// 2 074 Kč within the amount paid out, 13 219; the month's money covers that amount, so no
// overpayment goes on into April.
TEST_F(CelyMesicZadaniTest, APayRunOverSickPayCarriesNoOverpayment)
{
    CBoMzdyStroj& s = brezenNemoc(2009, InitDatum(2009, 3, 23), InitDatum(2009, 4, 17));
    const qint32 id = s.GetPracovnikId();
    vyuctuj(s, 3, 2009);
    EXPECT_EQ(value(QStringLiteral("SELECT hodnota FROM SRAZKA WHERE pracovnik_id=%1 AND "
                                   "mesic=903 AND kod=5099")
                        .arg(id))
                  .toInt(),
              13219);
    for (const CBoSrazkaS& z : s.m_mesic.m_zalohy)
        EXPECT_NE(z.kod, 4004) << z.hodnota;
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM SRAZKA WHERE pracovnik_id=%1 AND kod=4004")
                        .arg(id))
                  .toInt(),
              0);
    // The wage and the working time went on into April.
    EXPECT_NE(polozka(s.m_mesic, 1, kPlat), nullptr);
    EXPECT_NE(polozka(s.m_mesic, 1, 6000), nullptr);
}

// April 2009 of the sickness from Monday 23 March to Friday 17 April, carried by the pay run of
// March (firm holiday Easter Monday, 13 April). The employer's period ends on 5 April (its 14th
// day); its waiting days lay in March, so April pays 1, 2 and 3 April: 24 h x 64.80 = 1 555.20,
// 1 555 Kč. The benefit from 6 April is the state's and is not paid here. Every day of the
// incapacity in April (1 to 17) is excluded from the insurance period. The wage: fund 22
// weekdays (Easter Monday among them) = 10 560 minutes, 9 worked (20 to 30 April): 20 000 x
// 4 320 / 10 560 = 8 181.82, 8 182; the insurance bases 8 182 (the compensation is not
// insured). Social 531.83, up to 532, employer 2 045.50, up to 2 046; health 1 104.57, up to
// 1 105, the employee 368.33, up to 369, the employer 736. Super-gross 8 182 + 1 555 + 2 046 +
// 736 = 12 519, up to 12 600; advance 1 890, all of it covered by the relief. Net 8 182 +
// 1 555 - 532 - 369 = 8 836.
//
// April holds the sickness only through the month-end chain's carry of the relation's
// absences, and pays no waiting days again only because April takes the absence that ran to
// the end of March as the one it continues.
TEST_F(CelyMesicZadaniTest, SicknessGoesOnIntoApril2009)
{
    sql("INSERT INTO SVATEK (firma_id, datum, velikonoce) VALUES (1, '2009-04-13', 1)");
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    CBoMzdyStroj& s = brezenNemoc(2009, InitDatum(2009, 3, 23), InitDatum(2009, 4, 17));
    vyuctuj(s, 3, 2009);
    CBoPracMes& m = spocitejDuben(s);
    porovnej(casti(m, kNemoc),
             {{InitDatum(2009, 4, 1), InitDatum(2009, 4, 5), 0x0800},
              {InitDatum(2009, 4, 6), InitDatum(2009, 4, 17), 0}},
             0x0802);
    const CBoNeprS* placeno = nahrada(m, 1);
    ASSERT_NE(placeno, nullptr);
    EXPECT_TRUE(IsDatumEqual(placeno->zacatek, InitDatum(2009, 4, 1)));
    EXPECT_TRUE(IsDatumEqual(placeno->konec, InitDatum(2009, 4, 5)));
    EXPECT_EQ(placeno->prac_dny, 3);
    EXPECT_EQ(placeno->sazba, 6000);
    EXPECT_EQ(placeno->hodnota, 1555);
    EXPECT_EQ(nahrada(m, 2), nullptr);
    EXPECT_EQ(s.GetVyloucDny(1, CAoObdobi(4, 2009)), 17);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 8182);
    EXPECT_EQ(m.FindPolozka6006()->sazba, 8182);
    EXPECT_EQ(m.FindPolozka6008()->sazba, 8182);
    EXPECT_EQ(hodnota(m, 3016), 532);
    EXPECT_EQ(hodnota(m, 3025), 369);
    EXPECT_EQ(pojistneOrg(m, 6006), 2046);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 736);
    EXPECT_EQ(hodnota(m, 3008), 1890);
    EXPECT_EQ(hodnota(m, 3070), -1890);
    EXPECT_EQ(hodnota(m, 5099), 8836);
}

// Employment of small scope takes part in the sickness insurance only in a month whose
// earnings reach the limit, and only the insured are paid the wage compensation. March 2010,
// average fixed at 120 Kč an hour, ill from Monday 1 to Saturday 20 March. With a monthly wage of
// 300 (300 x 64 / 184 = 104 for the 8 days worked) the month is not insured and nothing is paid.
// The clerk then raises the wage to 30 000 (30 000 x 64 / 184 = 10 434.78, 10 435) and the month
// is computed once: the month is insured and the compensation is due at once, from the 4th to
// the 14th day (the employer's 14 days of an incapacity begun in 2010): 7 working days (4, 5, 8
// to 12 March), 56 h x 64.80 (120 below the first limit 138.43: 90 % = 108.00, 60 % of it) =
// 3 628.80, 3 629; the benefit runs from 15 March.
// Lowered again to 300, the same single computation takes it away.
TEST_F(CelyMesicZadaniTest, ASmallScopeSicknessIsPaidInTheComputationThatInsuresTheMonth)
{
    Pomer maly;
    maly.mzda = 300;
    CBoMzdyStroj& s = spocitej(3, 2010, {maly}, [](CBoMzdyStroj& stroj) {
        stroj.m_pomery.front().zapoc_mucast = 0x01; // employment of small scope
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.FindPolozka6000()->informace |= 0x1000;
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
    });
    ASSERT_TRUE(s.m_mesic.FindPomer(1)->IsMalyRozsah(CAoObdobi(3, 2010)));
    zadejNemoc09(s, InitDatum(2010, 3, 1), InitDatum(2010, 3, 20));
    CBoPracMes& m = znovu(s);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 104);
    EXPECT_EQ(nahrada(m, 2), nullptr);
    const auto mzda = [&](qint32 mesicni) {
        m.FindPomer(1)->FindPolozka(0, kPlat, 1)->sazba = mesicni * 100;
        EXPECT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    };
    mzda(30000);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 10435);
    ASSERT_NE(nahrada(m, 2), nullptr);
    EXPECT_TRUE(IsDatumEqual(nahrada(m, 2)->zacatek, InitDatum(2010, 3, 4)));
    EXPECT_TRUE(IsDatumEqual(nahrada(m, 2)->konec, InitDatum(2010, 3, 14)));
    EXPECT_EQ(nahrada(m, 2)->prac_dny, 7);
    EXPECT_EQ(nahrada(m, 2)->hodnota, 3629);
    mzda(300);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 104);
    EXPECT_EQ(nahrada(m, 2), nullptr);
}

// April 2010 of the sickness from Monday 22 March to Friday 16 April, carried by the pay run of
// March. The employer's period ends on Sunday 4 April (its 14th day: 22 to 31 March are days 1
// to 10); its waiting days lay in March. April pays Thursday 1 and Friday 2 April: 16 h x 64.80
// (120 Kč below the first limit 138.43: 90 % = 108.00, 60 % of it) = 1 036.80, 1 037 Kč. Easter
// Monday, 5 April, lies in the benefit period, which is the state's and is not paid here.
// Excluded from the insurance period: 1 to 16 April. The wage: 10 of 22 weekdays worked (19 to
// 30 April): 20 000 x 4 800 / 10 560 = 9 090.91, 9 091; the insurance bases 9 091 (the
// compensation is not insured). Social 590.92, up to 591, employer 2 272.75, up to 2 273;
// health 1 227.29, up to 1 228, the employee 409.33, up to 410, the employer 818. Super-gross
// 9 091 + 1 037 + 2 273 + 818 = 13 219, up to 13 300; advance 15 % = 1 995, all of it covered
// by the relief 2 070. Net 9 091 + 1 037 - 591 - 410 = 9 127.
TEST_F(CelyMesicZadaniTest, SicknessGoesOnIntoApril2010OverEasterMonday)
{
    sql("INSERT INTO SVATEK (firma_id, datum, velikonoce) VALUES (1, '2010-04-05', 1)");
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    CBoMzdyStroj& s = brezenNemoc(2010, InitDatum(2010, 3, 22), InitDatum(2010, 4, 16));
    vyuctuj(s, 3, 2010);
    CBoPracMes& m = spocitejDuben(s);
    porovnej(casti(m, kNemoc),
             {{InitDatum(2010, 4, 1), InitDatum(2010, 4, 4), 0x0800},
              {InitDatum(2010, 4, 5), InitDatum(2010, 4, 16), 0}},
             0x0802);
    const CBoNeprS* placeno = nahrada(m, 1);
    ASSERT_NE(placeno, nullptr);
    EXPECT_TRUE(IsDatumEqual(placeno->zacatek, InitDatum(2010, 4, 1)));
    EXPECT_TRUE(IsDatumEqual(placeno->konec, InitDatum(2010, 4, 4)));
    EXPECT_EQ(placeno->prac_dny, 2);
    EXPECT_EQ(placeno->sazba, 6000);
    EXPECT_EQ(placeno->hodnota, 1037);
    EXPECT_EQ(nahrada(m, 2), nullptr);
    EXPECT_EQ(s.GetVyloucDny(1, CAoObdobi(4, 2010)), 16);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 9091);
    EXPECT_EQ(m.FindPolozka6006()->sazba, 9091);
    EXPECT_EQ(m.FindPolozka6008()->sazba, 9091);
    EXPECT_EQ(hodnota(m, 3016), 591);
    EXPECT_EQ(hodnota(m, 3025), 410);
    EXPECT_EQ(pojistneOrg(m, 6006), 2273);
    EXPECT_EQ(m.FindPolozka6008()->hodnota, 818);
    EXPECT_EQ(hodnota(m, 3008), 1995);
    EXPECT_EQ(hodnota(m, 3070), -1995);
    EXPECT_EQ(hodnota(m, 5099), 9127);
}

// A sickness under the older rules from New Year's Day, Tuesday 1 January, to Monday 10 March
// 2008, entered in January with assessable daily earnings of 611 Kč and paid by the employer,
// carried into February and into March by the pay runs of January and February. A case that
// began before June 2008 pays nothing for its first 3 days (1 to 3 January), 60 % from the 4th
// to the 30th day (4 to 30 January), 66 % from the 31st to the 60th (31 January to 29 February:
// 1 + 29 days, 2008 being a leap year) and 72 % from the 61st, 1 March, on. March pays 1 to 10
// March at 72 %: the daily base counts at 90 % up to the first limit of 2008, 550 Kč, and at 60
// % up to the second, 790 Kč: 495 + 61 x 0.6 = 531.60, up to 532; 72 % = 383.04, up to 384 Kč
// a calendar day; 10 days = 3 840 Kč.
TEST_F(CelyMesicZadaniTest, OlderRulesSicknessKeepsItsDayCountIntoItsThirdMonth)
{
    CBoMzdyStroj& s = nemocPoMesicich(
        1, 2008, InitDatum(2008, 1, 1), InitDatum(2008, 3, 10),
        {// January holds the parts of the whole interval, cut at the end of January.
         {{InitDatum(2008, 1, 1), InitDatum(2008, 1, 3), 0, 0},
          {InitDatum(2008, 1, 4), InitDatum(2008, 1, 30), 0, 6000},
          {InitDatum(2008, 1, 31), InitDatum(2008, 1, 31), 0, 6600},
          {InitDatum(2008, 2, 1), InitDatum(2008, 2, 29), 0, 6600},
          {InitDatum(2008, 3, 1), InitDatum(2008, 3, 10), 0, 7200}},
         {{InitDatum(2008, 2, 1), InitDatum(2008, 2, 29), 0, 6600},
          {InitDatum(2008, 3, 1), InitDatum(2008, 3, 10), 0, 7200}},
         {{InitDatum(2008, 3, 1), InitDatum(2008, 3, 10), 0, 7200}}});
    const CBoNeprS* brezen = nepr(s.m_mesic, 2400, 1);
    ASSERT_NE(brezen, nullptr);
    EXPECT_EQ(CBoPomerMes::GetDenniDavka(*brezen), 384);
    EXPECT_EQ(brezen->hodnota, 3840);
}

// February 2009 of a sickness under the older rules from Monday 15 December 2008 to Friday 20
// February 2009, entered in December with assessable daily earnings of 611 Kč and paid by the
// employer, carried by the pay runs of December and January. A case that began after August
// 2008: 25 % for days 1 to 3 (15 to 17 December), 60 % for days 4 to 30 (18 December to 13
// January), 66 % for days 31 to 60 (14 January to 12 February), 72 % from day 61 (13 February).
// The incapacity began before 2009, so its benefit stays under the older rules, whose reduced
// daily base counts at 90 % up to the first limit of 2009, 610 Kč, and at 60 % up to the
// second, 870 Kč: 549.00 + 1 x 0.6 = 549.60, up to 550. Daily benefit 66 % = 363, x 12 (1 to
// 12 February) = 4 356; 72 % = 396, x 8 (13 to
// 20 February) = 3 168; 7 524 in all, neither taxed nor insured. The wage: fund 20 days, 15 of
// them sick: 20 000 x 5 / 20 = 5 000. Social 325, employer 1 250; health 675 (the minimum base
// leaves out the 20 days of sickness: 8 000 x 8 / 28 = 2 285.71 lies below the wage), the
// employee 225, the employer 450. Super-gross 6 700, advance 1 005, covered by the relief.
// Net 5 000 - 325 - 225 + 7 524 = 11 974.
TEST_F(CelyMesicZadaniTest, OlderRulesBenefitsOfFebruary2009)
{
    // The engine marks every part of a sickness from 2008 with the reduced base (0x0800).
    CBoMzdyStroj& s =
        nemocPoMesicich(12, 2008, InitDatum(2008, 12, 15), InitDatum(2009, 2, 20),
                        {{{InitDatum(2008, 12, 15), InitDatum(2008, 12, 17), 0x0800, 2500},
                          {InitDatum(2008, 12, 18), InitDatum(2008, 12, 31), 0x0800, 6000},
                          {InitDatum(2009, 1, 1), InitDatum(2009, 1, 13), 0x0800, 6000},
                          {InitDatum(2009, 1, 14), InitDatum(2009, 2, 12), 0x0800, 6600},
                          {InitDatum(2009, 2, 13), InitDatum(2009, 2, 20), 0x0800, 7200}},
                         {{InitDatum(2009, 1, 1), InitDatum(2009, 1, 13), 0x0800, 6000},
                          {InitDatum(2009, 1, 14), InitDatum(2009, 1, 31), 0x0800, 6600},
                          {InitDatum(2009, 2, 1), InitDatum(2009, 2, 12), 0x0800, 6600},
                          {InitDatum(2009, 2, 13), InitDatum(2009, 2, 20), 0x0800, 7200}},
                         {{InitDatum(2009, 2, 1), InitDatum(2009, 2, 12), 0x0800, 6600},
                          {InitDatum(2009, 2, 13), InitDatum(2009, 2, 20), 0x0800, 7200}}},
                        0x0800);
    CBoPracMes& m = s.m_mesic;
    overDavky(m, 550, {363, 4356}, {396, 3168});
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 5000);
    EXPECT_EQ(hodnota(m, 3016), 325);
    EXPECT_EQ(hodnota(m, 3025), 225);
    EXPECT_EQ(hodnota(m, 3008), 1005);
    EXPECT_EQ(hodnota(m, 5099), 11974);
}

// A sickness under the older rules from Friday 27 June to Thursday 31 July 2008, entered in June
// and carried into July by the pay run of June. A case that began on 27 to 29 June 2008 has its
// unpaid days up to 29 June (27 to 29 June, days 1 to 3) and 30 June as a part of its own; 60 %
// runs for 27 days, 30 June to 26 July (days 4 to 30), and 66 % from 27 July (day 31). July
// must see the unpaid days of June as well as 30 June, or it would take the case as one that
// began on 30 June, paid at 60 % for 30 days up to 29 July.
TEST_F(CelyMesicZadaniTest, AJune2008SicknessKeepsItsUnpaidDaysIntoJuly)
{
    nemocPoMesicich(6, 2008, InitDatum(2008, 6, 27), InitDatum(2008, 7, 31),
                    {{{InitDatum(2008, 6, 27), InitDatum(2008, 6, 29), 0, 0},
                      {InitDatum(2008, 6, 30), InitDatum(2008, 6, 30), 0, 6000},
                      {InitDatum(2008, 7, 1), InitDatum(2008, 7, 26), 0, 6000},
                      {InitDatum(2008, 7, 27), InitDatum(2008, 7, 31), 0, 6600}},
                     {{InitDatum(2008, 7, 1), InitDatum(2008, 7, 26), 0, 6000},
                      {InitDatum(2008, 7, 27), InitDatum(2008, 7, 31), 0, 6600}}});
}

// A sickness under the 2009 rules from Wednesday 20 January to Wednesday 10 March 2010, entered
// in January (average 120 Kč an hour) and carried into February and into March by the pay runs
// of January and February. The absence carried into a month stands for the whole chain up to
// the previous month's end: it starts on 20 January, and its working days (Monday to Friday, no
// public holiday in the stretch) are, after January, 20 to 22 and 25 to 29 January = 8; after
// February, those 8 and the 20 weekdays of February (1 to 26 February, four whole weeks) = 28.
// The employer's period ends on Tuesday 2 February (20 January is day 1, 31 January day 12), so
// March holds only the benefit, which is the insurer's: no compensation and no day of the
// employer's period.
TEST_F(CelyMesicZadaniTest, A2010SicknessCarriedTwiceKeepsTheStartOfItsChain)
{
    CBoMzdyStroj& s = spocitej(1, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        pokracujDal(stroj);
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
    });
    zadejNemoc09(s, InitDatum(2010, 1, 20), InitDatum(2010, 3, 10));
    znovu(s);
    struct Prevzato
    {
        quint8 mesic;
        qint16 pracDny;
    };
    for (const Prevzato& p : {Prevzato{2, 8}, Prevzato{3, 28}}) {
        SCOPED_TRACE(p.mesic);
        vyuctuj(s, quint8(p.mesic - 1), 2010);
        pokracujDal(s);
        EXPECT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        const std::optional<CBoNeprS>& navaz = s.m_mesic.FindPomer(1)->m_pNavazNepr;
        ASSERT_TRUE(navaz.has_value());
        EXPECT_EQ(navaz->kod, kNemoc);
        EXPECT_TRUE(IsDatumEqual(navaz->zacatek, InitDatum(2010, 1, 20)));
        EXPECT_TRUE(
            IsDatumEqual(navaz->konec, InitDatum(2010, p.mesic - 1, p.mesic == 2 ? 31 : 28)));
        EXPECT_EQ(navaz->prac_dny, p.pracDny);
        EXPECT_EQ(navaz->predkal_dny, 0);
        EXPECT_EQ(navaz->predprac_dny, 0);
        // The first day of the chain, Wednesday 20 January, has 8 hours of work load, all of
        // them free of other absences: 480 and 480 minutes. The chain goes on past the month,
        // so it has no last-day minutes.
        EXPECT_EQ(navaz->cislo_cinnost, 480 | (480 << 16));
        EXPECT_EQ(navaz->cislo_zakazka, 0u);
    }
    CBoPracMes& m = s.m_mesic;
    porovnej(casti(m, kNemoc), {{InitDatum(2010, 3, 1), InitDatum(2010, 3, 10), 0}}, 0x0800);
    EXPECT_EQ(nahrada(m, 1), nullptr);
}

// Two sicknesses under the older rules, of a component that is summed (bit 0x08 of its
// summation mask): Saturday 5 to Tuesday 15 January 2008 and, continuing it, Wednesday 16
// January to Monday 10 March, carried into February by the pay run of January. The case began on
// 5 January: 5 to 7 January are its unpaid days 1 to 3, 60 % runs from 8 January (day 4) to 3
// February (day 30). The second sickness's last part of January, 16 to 31 January at 60 %,
// directly continues the run of 60 % that began on 8 January, so the carried summed absence
// starts on 8 January.
TEST_F(CelyMesicZadaniTest, ASummedOlderRulesSicknessCarriesTheStartOfItsRate)
{
    CBoMzdyStroj& s = spocitej(1, 2008, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(2400, 61, 0, CAoObdobi(1, 2008)); // INT_DAV_MINZ
        sectene(2400);
        pokracujDal(stroj);
    });
    zadejNemocStara(s, InitDatum(2008, 1, 5), InitDatum(2008, 1, 15));
    zadejNemocStara(s, InitDatum(2008, 1, 16), InitDatum(2008, 3, 10));
    znovu(s);
    vyuctuj(s, 1, 2008);
    EXPECT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    const std::optional<CBoNeprS>& sum = s.m_mesic.FindPomer(1)->m_pNavazNeprSum;
    ASSERT_TRUE(sum.has_value());
    EXPECT_EQ(sum->kod, 2400);
    EXPECT_EQ(sum->sazba, 6000);
    EXPECT_TRUE(IsDatumEqual(sum->zacatek, InitDatum(2008, 1, 8)));
    EXPECT_TRUE(IsDatumEqual(sum->konec, InitDatum(2008, 1, 31)));
}

// Two sicknesses under the 2009 rules, of a component that is summed (bit 0x08 of its summation
// mask): Monday 4 to Wednesday 20 January 2010 and, continuing it, Thursday 21 January to
// Wednesday 10 March, carried into February by the pay run of January. The first holds the
// employer's 14 days (4 to 17 January) and the benefit from 18 January; the second, past those
// days, is one benefit part in January, 21 to 31 January, at the rate of the benefit part it
// directly continues (the split cuts only at the end of the first month, so the rest is one part,
// 1 February to 10 March). So the carried summed absence starts where the chain began, on 4
// January.
TEST_F(CelyMesicZadaniTest, ASummed2009SicknessCarriesTheStartOfItsChain)
{
    CBoMzdyStroj& s = spocitej(1, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        sectene(kNemoc);
        pokracujDal(stroj);
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
    });
    zadejNemoc09(s, InitDatum(2010, 1, 4), InitDatum(2010, 1, 20));
    zadejNemoc09(s, InitDatum(2010, 1, 21), InitDatum(2010, 3, 10), true);
    CBoPracMes& leden = znovu(s);
    porovnej(casti(leden, kNemoc),
             {{InitDatum(2010, 1, 4), InitDatum(2010, 1, 17), 0x0800},
              {InitDatum(2010, 1, 18), InitDatum(2010, 1, 20), 0},
              {InitDatum(2010, 1, 21), InitDatum(2010, 1, 31), 0},
              {InitDatum(2010, 2, 1), InitDatum(2010, 3, 10), 0}},
             0x0800);
    vyuctuj(s, 1, 2010);
    EXPECT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    const std::optional<CBoNeprS>& sum = s.m_mesic.FindPomer(1)->m_pNavazNeprSum;
    ASSERT_TRUE(sum.has_value());
    EXPECT_EQ(sum->kod, kNemoc);
    EXPECT_TRUE(IsDatumEqual(sum->zacatek, InitDatum(2010, 1, 4)));
    EXPECT_TRUE(IsDatumEqual(sum->konec, InitDatum(2010, 1, 31)));
}
