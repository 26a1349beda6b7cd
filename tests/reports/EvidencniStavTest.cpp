// Presence days and headcount coefficients of relations in March 2009, a month computed
// through the payroll engine. March 2009 has 31 days, begins on a Sunday and has no public
// holiday: its working days are 2-6, 9-13, 16-20, 23-27, 30 and 31, 22 days.

#include "reports/variables/EvidencniStav.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/CAoPomerKalendarS.h"
#include "common/DatumInline.h"
#include "reports/CBoUzivNavesti.h"

#include <optional>

namespace {

class EvidencniStavTest : public CelyMesicFixture
{
protected:
    CBoMzdyStroj& mesic(const std::vector<Pomer>& pomery,
                        const std::function<void(CBoMzdyStroj&)>& pridej = {})
    {
        return spocitej(3, 2009, pomery, pridej);
    }

    static CBoMzdyStroj::PomerPos pomer(CBoMzdyStroj& s, quint16 cislo)
    {
        return s.FindPomer(cislo);
    }

    // Everything read of one relation, with the headcount of the relation and of the employee.
    struct Stav
    {
        qint32 koef;       // GetKoefEvidPomer (0, 0, 1, 3)
        qint32 koefBez;    // the same with the absence option clear
        qint32 dny;        // GetDnyEvidPomer
        qint32 posledni;   // GetPosledniDenEvid
        qint32 evidStav;   // GetKoefEvidStavu of the relation
        qint32 pracDny;    // GetPocetPracDnu of the relation
        qint32 koefPrac;   // GetKoefEvidPracDny of the relation
        qint32 prepocteny; // GetKoefEvidPrepocteny of the relation
        bool veStavu;      // IsPomerVeStavu (1, 0, 3)
    };

    static Stav stav(CBoMzdyStroj& s, quint16 cislo)
    {
        const CBoMzdyStroj::PomerPos pos = pomer(s, cislo);
        return {GetKoefEvidPomer(s, pos, false, false, true, 3),
                GetKoefEvidPomer(s, pos, false, false, false, 3),
                GetDnyEvidPomer(s, pos, false),
                GetPosledniDenEvid(s, pos, true, false),
                GetKoefEvidStavu(s, true, {}, &cislo),
                GetPocetPracDnu(s, true, {}, &cislo),
                GetKoefEvidPracDny(s, true, {}, &cislo),
                GetKoefEvidPrepocteny(s, true, {}, &cislo),
                CBoUzivNavesti::IsPomerVeStavu(s, pos, true, false, 3)};
    }

    static void porovnej(const Stav& v, const Stav& o)
    {
        EXPECT_EQ(v.koef, o.koef);
        EXPECT_EQ(v.koefBez, o.koefBez);
        EXPECT_EQ(v.dny, o.dny);
        EXPECT_EQ(v.posledni, o.posledni);
        EXPECT_EQ(v.evidStav, o.evidStav);
        EXPECT_EQ(v.pracDny, o.pracDny);
        EXPECT_EQ(v.koefPrac, o.koefPrac);
        EXPECT_EQ(v.prepocteny, o.prepocteny);
        EXPECT_EQ(v.veStavu, o.veStavu);
    }
};

} // namespace

// One relation for the whole month, one that begins on Monday 16 March, one sick from Monday
// 23 March to the end of the month; each alone in its employee.
TEST_F(EvidencniStavTest, OneRelationInTheMonth)
{
    struct Pripad
    {
        const char* nazev;
        std::function<void(CBoMzdyStroj&)> pridej;
        Stav ocekavano;
        qint32 kalendarni; // GetDnyPomeruVMesici: the relation's calendar days in March
    };
    const Pripad pripady[] = {
        // 31 of 31 days: 1000; 22 scheduled days, all present.
        {"whole month", {}, {1000, 1000, 3100, 20090331, 1000, 22, 1000, 1000, true}, 31},
        // Days 16-31: 16 000 / 31 = 516.13 -> 516; scheduled 16-20, 23-27, 30, 31: 12 days,
        // all present: 1000.
        {"begins on the 16th",
         [](CBoMzdyStroj& s) { s.m_pomery.front().praczac = InitDatum(2009, 3, 16); },
         {516, 516, 1600, 20090331, 516, 12, 1000, 516, true},
         16},
        // Present 1-22: 22 000 / 31 = 709.68 -> 710, with the absence option clear 1000; last
        // present day the 22nd; scheduled 22 days of which 2-6, 9-13, 16-20 present: 15 000 /
        // 22 = 681.82 -> 682.
        {"sick from the 23rd",
         [](CBoMzdyStroj& s) {
             // The firm's catalogue counts sickness days out of the headcount.
             CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
             CAoPopisSlozka popis;
             ASSERT_TRUE(katalog.FindPopis(kNemoc, popis));
             popis.infsumace |= 0x08;
             katalog.SetPopis(kNemoc, popis);
             CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
             mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
             mes.AddNeprit(nemocCast(1, InitDatum(2009, 3, 23), InitDatum(2009, 3, 31), true));
         },
         {710, 1000, 2200, 20090322, 710, 22, 682, 710, true},
         31},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CBoMzdyStroj& s = mesic({Pomer{}}, p.pridej);
        porovnej(stav(s, 1), p.ocekavano);
        EXPECT_EQ(GetDnyPomeruVMesici(*pomer(s, 1), s.GetPracMes()->GetObdobi()), p.kalendarni);
        s.ResetPracovnik();
    }
}

// A relation that begins in the month with its sickness insurance from Wednesday 18 March:
// with the sickness-start option the stretch runs 18-31 (14 000 / 31 = 451.61 -> 452); with
// the insurance start left empty it has no stretch at all.
TEST_F(EvidencniStavTest, SicknessInsuranceStartOption)
{
    CBoMzdyStroj& s = mesic({Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_pomery.front().praczac = InitDatum(2009, 3, 16);
        // Entered by hand, so the month does not compute it from the start date.
        stroj.m_pomery.front().zapoc_trvale |= 0x0040;
        stroj.m_pomery.front().nempzac = InitDatum(2009, 3, 18);
    });
    const CBoMzdyStroj::PomerPos pos = pomer(s, 1);
    ASSERT_EQ(GetDatumInt(pos->nempzac), 20090318);
    EXPECT_EQ(GetKoefEvidPomer(s, pos, false, true, true, 3), 452);
    EXPECT_EQ(GetDnyEvidPomer(s, pos, true), 1400);
    EXPECT_EQ(GetKoefEvidPomer(s, pos, false, false, true, 3, {}, InitDatum(2009, 3, 17)), 1000);
    EXPECT_EQ(GetKoefEvidPomer(s, pos, false, true, true, 3, {}, InitDatum(2009, 3, 17)), 0);
    EXPECT_EQ(GetKoefEvidPomer(s, pos, false, false, true, 3, {}, InitDatum(2009, 3, 15)), 0);

    pos->nempzac = InitDatumNull();
    EXPECT_EQ(GetKoefEvidPomer(s, pos, false, true, true, 3), 0);
    EXPECT_EQ(GetDnyEvidPomer(s, pos, true), 0);
    EXPECT_EQ(GetPosledniDenEvid(s, pos, true, true), -1);
    EXPECT_EQ(GetKoefEvidPodilDny(s, pos, true, true, 3), 0);
    // Without the option the start date still opens the stretch.
    EXPECT_EQ(GetPosledniDenEvid(s, pos, true, false), 20090331);
}

// Two relations of the employee all month, the second part-time (4 of 8 hours a day): every
// day is shared, so each relation holds half of the month and of each day, the employee the
// whole; converted by the working time the second is 500 x 1 200 / 2 400 = 250.
TEST_F(EvidencniStavTest, TwoRelationsOnePartTime)
{
    Pomer prvni;
    Pomer druhy;
    druhy.cislo = 2;
    druhy.mzda = 10000;
    druhy.sjednany = 240;
    CBoMzdyStroj& s = mesic({prvni, druhy});
    const CBoMzdyStroj::PomerPos p1 = pomer(s, 1);
    const CBoMzdyStroj::PomerPos p2 = pomer(s, 2);
    const CBoMzdyStroj::PomerPos konec = s.m_pomery.end();
    const quint16 c1 = 1;
    const quint16 c2 = 2;

    EXPECT_EQ(GetKoefEvidPodilDny(s, p1, true, false, 3), 500);
    EXPECT_EQ(GetKoefEvidPodilDny(s, p2, true, false, 3), 500);
    EXPECT_EQ(GetKoefEvidPodilDny(s, konec, true, false, 3), 1000);
    EXPECT_EQ(GetPodilDne(s, p2, InitDatum(2009, 3, 10), true, false, 3), 500);
    EXPECT_EQ(GetPodilDne(s, konec, InitDatum(2009, 3, 10), true, false, 2), 100);
    EXPECT_EQ(GetKoefEvidPomer(s, p2, false, false, true, 3), 1000);
    EXPECT_EQ(GetKoefEvidPomerPodil(s, p2, false, false, true, 3), 500);

    EXPECT_EQ(GetKoefEvidStavu(s, true, {}, nullptr), 1000);
    EXPECT_EQ(GetKoefEvidStavu(s, true, {}, &c1), 500);
    EXPECT_EQ(GetKoefEvidStavu(s, true, {}, &c2), 500);
    EXPECT_EQ(GetKoefEvidPracDny(s, true, {}, &c2), 500);
    EXPECT_EQ(GetPocetPracDnu(s, true, {}, nullptr), 22);
    EXPECT_EQ(GetKoefEvidPrepocteny(s, true, {}, &c1), 500);
    EXPECT_EQ(GetKoefEvidPrepocteny(s, true, {}, &c2), 250);
    EXPECT_EQ(GetKoefEvidPrepocteny(s, true, {}, nullptr), 0);
    EXPECT_DOUBLE_EQ(PrepocetUvazkem(1.0, s.GetPracMes()->FindPomer(2), CAoObdobi(3, 2009)), 0.5);
    EXPECT_DOUBLE_EQ(PrepocetUvazkem(1.0, nullptr, CAoObdobi(3, 2009)), 0.0);
    EXPECT_TRUE(CBoUzivNavesti::IsPomerVeStavu(s, p2, true, false, 3));
    EXPECT_FALSE(CBoUzivNavesti::IsPomerVeStavu(s, konec, true, false, 3));
}

// A relation on a shift calendar of four 8-hour days a week (Monday to Thursday from Monday 2
// March) has an agreed week of 4 x 480 = 1920 minutes against the full 5 x 480 = 2400: its
// converted headcount is 1000 x 1920 / 2400 = 800, not the 1000 that five times its daily 480
// would give.
TEST_F(EvidencniStavTest, ConvertedHeadcountOfAShiftCalendar)
{
    Pomer smeny;
    smeny.druh = 2;
    CBoMzdyStroj& s = mesic({smeny}, [](CBoMzdyStroj& stroj) {
        CAoPomerKalendarS k;
        k.odkud = 0;
        k.kod = 1;
        k.obdobi = CAoObdobi(3, 2009);
        k.delkatur = 7;
        k.zactur = 2;
        k.delkames = 31;
        for (std::size_t d = 0; d < 4; ++d)
            k.minsmena[d] = 480;
        for (int d = 1; d <= 31; ++d)
            k.minden[std::size_t(d - 1)] =
                GetDenTydne(InitDatum(2009, 3, quint16(d))) <= 4 ? 480 : 0;
        stroj.m_mesic.FindPomer(1)->AddUvazek(k);
    });
    const quint16 c1 = 1;
    EXPECT_EQ(GetKoefEvidStavu(s, true, {}, &c1), 1000);
    EXPECT_EQ(GetKoefEvidPrepocteny(s, true, {}, &c1), 800);
    EXPECT_DOUBLE_EQ(PrepocetUvazkem(1.0, s.GetPracMes()->FindPomer(1), CAoObdobi(3, 2009)), 0.8);
}

// A relation outside the registered headcount and an agreement on work activity do not count
// in it: the other relation then holds every day alone, whatever the left-out one's share.
TEST_F(EvidencniStavTest, RelationsLeftOutOfTheHeadcount)
{
    struct Pripad
    {
        const char* nazev;
        std::function<void(CAoPracPomerS&)> oznac;
    };
    const Pripad pripady[] = {
        {"outside the headcount", [](CAoPracPomerS& p) { p.zapoc_trvale |= 0x0004; }},
        {"agreement on work activity", [](CAoPracPomerS& p) { p.druh = 40; }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Pomer druhy;
        druhy.cislo = 2;
        CBoMzdyStroj& s =
            mesic({Pomer{}, druhy}, [&](CBoMzdyStroj& stroj) { p.oznac(stroj.m_pomery.back()); });
        const CBoMzdyStroj::PomerPos p1 = pomer(s, 1);
        const CBoMzdyStroj::PomerPos p2 = pomer(s, 2);
        const quint16 c1 = 1;
        const quint16 c2 = 2;
        EXPECT_FALSE(CBoUzivNavesti::IsPomerVeStavu(s, p2, true, false, 3));
        EXPECT_TRUE(CBoUzivNavesti::IsPomerVeStavu(s, p1, true, false, 3));
        EXPECT_EQ(GetKoefEvidPodilDny(s, p1, true, false, 3), 1000);
        // Without the skip-agreements option the two share every day.
        EXPECT_EQ(GetKoefEvidPodilDny(s, p1, false, false, 3), 500);
        EXPECT_EQ(GetPosledniDenEvid(s, p2, true, false), -1);
        EXPECT_EQ(GetPosledniDenEvid(s, p2, false, false), 20090331);
        EXPECT_EQ(GetKoefEvidStavu(s, true, {}, &c1), 1000);
        EXPECT_EQ(GetKoefEvidStavu(s, true, {}, &c2), 0);
        EXPECT_EQ(GetKoefEvidStavu(s, false, {}, &c2), 500);
        s.ResetPracovnik();
    }
}

// The kind of each day of March for a relation with a holiday on Tuesday 10 and Wednesday 11
// March and unpaid leave (a component that no other kind claims) on Thursday 12 March: 19 of
// the 22 working days are worked, the weekends have no working time.
TEST_F(EvidencniStavTest, DayKindsOfTheMonth)
{
    CBoMzdyStroj& s = mesic({Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        mes.AddNeprit(nepritomnost(kDovolena, 1, InitDatum(2009, 3, 10), InitDatum(2009, 3, 11)));
        mes.AddNeprit(nepritomnost(kNeplacene, 2, InitDatum(2009, 3, 12), InitDatum(2009, 3, 12)));
    });
    const CBoPomerMes& mes = *s.GetPracMes()->FindPomer(1);
    struct Den
    {
        int den;
        qint32 druh;
    };
    const Den dny[] = {{9, 12591},  {10, 12592}, {11, 12592}, {12, 12599},
                       {13, 12591}, {14, 0},     {15, 0}};
    for (const Den& d : dny)
        EXPECT_EQ(GetKodDne(InitDatum(2009, 3, quint16(d.den)), mes), d.druh) << d.den;

    const quint16 c1 = 1;
    struct Pocet
    {
        qint32 druh;
        qint32 dnu;
    };
    const Pocet pocty[] = {{12591, 19}, {12592, 2}, {12599, 1}, {12594, 0}, {12595, 0}};
    for (const Pocet& p : pocty) {
        EXPECT_EQ(GetPocetDnuKodu(s, p.druh, true, {}, nullptr), p.dnu) << p.druh;
        EXPECT_EQ(GetPocetDnuKodu(s, p.druh, true, {}, &c1), p.dnu) << p.druh;
    }
    const quint16 c9 = 9;
    EXPECT_EQ(GetPocetDnuKodu(s, 12591, true, {}, &c9), 0);
}

// The insurance headcount: a relation that begins on Friday 20 March is insured 20-31, 12 of
// 31 days (12 000 / 31 = 387.1, truncated 387); with a second relation insured all month every
// day counts.
TEST_F(EvidencniStavTest, InsuranceHeadcountOfTheEmployee)
{
    const auto zacatek20 = [](CBoMzdyStroj& stroj) {
        stroj.m_pomery.front().praczac = InitDatum(2009, 3, 20);
    };
    CBoMzdyStroj& s = mesic({Pomer{}}, zacatek20);
    ASSERT_EQ(GetDatumInt(s.m_pomery.front().nempzac), 20090320);
    EXPECT_EQ(GetKoefNemPojisteni(s, false), 387);
    s.ResetPracovnik();

    Pomer druhy;
    druhy.cislo = 2;
    CBoMzdyStroj& dva = mesic({Pomer{}, druhy}, zacatek20);
    EXPECT_EQ(GetKoefNemPojisteni(dva, false), 1000);
}

// A holiday of both relations on Tuesday 10 March and of the first alone on Wednesday 11
// March: each relation holds half of the 10th, the first the whole 11th.
TEST_F(EvidencniStavTest, ShareOfADayOfAnAbsence)
{
    Pomer druhy;
    druhy.cislo = 2;
    CBoMzdyStroj& s = mesic({Pomer{}, druhy}, [](CBoMzdyStroj& stroj) {
        for (const quint16 cislo : {1, 2}) {
            CBoPomerMes& mes = *stroj.m_mesic.FindPomer(cislo);
            mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
            mes.AddNeprit(nepritomnost(kDovolena, 1, InitDatum(2009, 3, 10),
                                       InitDatum(2009, 3, cislo == 1 ? 11 : 10)));
        }
    });
    const CBoMzdyStroj::PomerPos p1 = pomer(s, 1);
    const CBoMzdyStroj::PomerPos p2 = pomer(s, 2);
    const COleDateTime den10 = InitDatum(2009, 3, 10);
    const COleDateTime den11 = InitDatum(2009, 3, 11);
    EXPECT_TRUE(HasNepritomnostKodDne(den11, s.GetPracMes()->FindPomer(1)->m_neprit, kDovolena));
    EXPECT_FALSE(HasNepritomnostKodDne(den11, s.GetPracMes()->FindPomer(2)->m_neprit, kDovolena));
    EXPECT_FALSE(HasNepritomnostKodDne(den11, s.GetPracMes()->FindPomer(1)->m_neprit, kNemoc));
    EXPECT_EQ(GetPodilDneNepritomnost(s, p1, den10, kDovolena, 3), 500);
    EXPECT_EQ(GetPodilDneNepritomnost(s, p2, den10, kDovolena, 3), 500);
    EXPECT_EQ(GetPodilDneNepritomnost(s, p1, den11, kDovolena, 3), 1000);
    EXPECT_EQ(GetPodilDneNepritomnost(s, p2, den11, kDovolena, 3), 0);
    EXPECT_EQ(GetPodilDneNepritomnost(s, s.m_pomery.end(), den10, kDovolena, 2), 100);
    EXPECT_EQ(GetPodilDneNepritomnost(s, p1, InitDatum(2009, 3, 12), kDovolena, 3), 0);
}

// The share of the health-insurance registration: the employee registered with insurer 111
// from 1 January 2009. Relation 2 joins on 31 March: on that day two relations share the
// registration, so each gets half (1000 x 1 / (1 + 1)); the employee as a whole all of it.
TEST_F(EvidencniStavTest, ShareOfTheHealthInsuranceRegistration)
{
    const auto hlaseni = [](quint16 kod, const COleDateTime& datum) {
        CAoHlaseniZPS h;
        h.mesic = GetObdobiKodDatumu(datum);
        h.cislo = 1;
        h.kod = kod;
        h.datum = datum;
        h.zdravpoj_id = 111;
        return h;
    };
    struct Pripad
    {
        const char* nazev;
        COleDateTime nastup2;     // relation 2 begins
        bool odhlasen16;          // deregistered after Monday 16 March
        bool bezZdravotniho2;     // relation 2 takes no part in health insurance
        qint32 prvni, druhy, vse; // shares with n = 3
    };
    const Pripad pripady[] = {
        {"overlap on the 31st", InitDatum(2009, 3, 31), false, false, 500, 500, 1000},
        // Relation 2 outside health insurance leaves relation 1 alone.
        {"second not insured", InitDatum(2009, 3, 31), false, true, 1000, 0, 1000},
        // Registered to the 16th only: relation 2 from the 20th has no registered day.
        {"deregistered", InitDatum(2009, 3, 20), true, false, 1000, 0, 1000},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Pomer druhy;
        druhy.cislo = 2;
        CBoMzdyStroj& s = mesic({Pomer{}, druhy}, [&](CBoMzdyStroj& stroj) {
            stroj.m_pomery.back().praczac = p.nastup2;
            if (p.bezZdravotniho2)
                stroj.m_pomery.back().zapoc_mesice |= 0x0002;
            stroj.m_hlaseni.push_back(hlaseni(0x106, InitDatum(2009, 1, 1)));
        });
        // The month's computation keeps its own notices of the month; the deregistration is
        // the clerk's, entered after it.
        if (p.odhlasen16)
            s.m_hlaseni.push_back(hlaseni(0x206, InitDatum(2009, 3, 16)));
        EXPECT_EQ(GetPodilZdrPojisteni(s, 0, pomer(s, 1), 3), p.prvni);
        EXPECT_EQ(GetPodilZdrPojisteni(s, 0, pomer(s, 2), 3), p.druhy);
        EXPECT_EQ(GetPodilZdrPojisteni(s, 0, s.m_pomery.end(), 3), p.vse);
        // With the insurer named: the same insurer counts, another one none.
        EXPECT_EQ(GetPodilZdrPojisteni(s, 111, pomer(s, 1), 3), p.prvni);
        EXPECT_EQ(GetPodilZdrPojisteni(s, 222, pomer(s, 1), 3), 0);
        s.ResetPracovnik();
    }
}
