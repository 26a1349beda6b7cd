/*
 * Checks the corrections made when an earlier month changes: the new item minus the old one, or
 * the old one negated when it is removed. A table gives, for a code and a computation method, how
 * each of eight fields is treated, and both directions run over the same table, so a rule changed
 * for one must hold for the other. Further tests cover a plain monthly amount, overflow, a counter
 * kept by months, and absences, which go through whole lists of items.
 */
#include "payroll/rules/RozdilPolozek.h"

#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CZulpasException.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/PulSlova.h"
#include "payroll/base/Vypocet.h"
#include "payroll/rules/KorekcePolozek.h"

#include <array>
#include <gtest/gtest.h>
#include <list>
#include <string>

namespace {

// Every subtracted field of the new item holds 0x00020001 and of the old one 0x00010002, so
// that the four ways of taking a field give four different results: a whole subtraction
// borrows from the high half, a subtraction by halves does not, and the low half alone keeps
// the high half of the item the correction is made from.
constexpr qint32 kRozdilNova = 0x00020001;
constexpr qint32 kRozdilStara = 0x00010002;

// Puts one value into all eight fields a rule can touch, so the expected result depends on the
// rule's letter alone. The fields that are copied get separate values derived from informace,
// which tells the new item's from the old one's.
CBoMzdaS rozdilPolozka(quint16 kod, qint32 hodnota, quint16 informace)
{
    CBoMzdaS p;
    p.odkud = 0;
    p.kod = kod;
    p.cislo = 4;
    p.hodnota = p.sazba = p.pocjed = p.pocdal = p.cislo_stred = p.cislo_cinnost = hodnota;
    p.cislo_zdroj = p.cislo_zakazka = quint32(hodnota);
    // The offsets tell the three rates apart. They cancel out in a difference, so it is the
    // removal test that notices one rate taken for another.
    p.sazba_mes = hodnota + 10;
    p.sazba_hod = hodnota + 20;
    p.sazba_ext = hodnota + 30;
    p.cislo_obj = quint16(informace + 1);
    p.informace = informace;
    p.relace_info = qint16(informace + 2);
    p.infoauto = quint16(informace + 3);
    return p;
}

// The fields of an item in the order of a rule's letters.
std::array<qint32, 8> rozdilPole(const CBoMzdaS& p)
{
    // The two unsigned numbers need an explicit cast, because a braced list refuses a narrowing
    // conversion. The tests compare the bit pattern, so the sign does not matter here.
    return {p.hodnota,
            p.sazba,
            p.pocjed,
            p.pocdal,
            qint32(p.cislo_zdroj),
            p.cislo_stred,
            p.cislo_cinnost,
            qint32(p.cislo_zakazka)};
}

struct RozdilPripad
{
    quint16 kod;
    // The method selects the rule for codes such as 1000, 2400 or 10000; code 3004 keeps its own
    // rule whatever method is given.
    quint8 vypocet;
    // One letter a field: C subtracts the whole 32 bits, P subtracts the high and low halves
    // apart, D subtracts the low half and keeps the high one, and a dash copies the field. The
    // string needs exactly eight letters, as the tests index it from 0 to 7.
    const char* pravidlo; // hodnota, sazba, pocjed, pocdal, zdroj, stred, cinnost, zakazka
};

// The rules of the codes and methods, as the clerks' corrections of an earlier month need them.
const RozdilPripad kRozdilPripady[] = {
    {3000, 0, "CCCC----"},
    {3004, Vypocet::KCS_ODUKOL, "CCCC----"}, // the method does not count for 3xxx
    {3025, 0, "CCCC----"},
    {3003, 0, "C-C-----"},
    {3005, 0, "CCCCCCCC"},
    {3033, 0, "CCCCCCCC"},
    {3014, 0, "-C------"},
    {3027, 0, "-C------"},
    {3015, 0, "-C---C--"},
    {3023, 0, "-C---C--"},
    {3017, 0, "--------"},
    {3026, 0, "--------"},
    {3036, 0, "CC------"},
    {3076, 0, "CC------"},
    {3100, 0, "-C--C-C-"},
    {3105, 0, "-C--C-C-"},
    {3008, 0, "CCC-----"},
    {3999, 0, "CCC-----"},
    {6000, Vypocet::KCS_MES, "--------"},
    {6001, 0, "CCCDCCCC"},
    {6006, 0, "CCCCCCCC"},
    {6008, 0, "CCCCCCCC"},
    {6009, 0, "--------"},
    {6050, 0, "PPP-PPPP"},
    {6056, 0, "PPP-PPPP"},
    {6057, 0, "--------"},
    {6060, 0, "PPP-PPPP"},
    {6064, 0, "PPP-PPPP"},
    {6100, 0, "--------"},
    {1000, Vypocet::NEZADAN, "CCC-----"},
    {1000, Vypocet::KCS_MES, "CCC-----"},
    {1000, Vypocet::KCS_ODUKOL, "CCP-----"},
    {1000, Vypocet::KCS_NADNHOD_KL, "CCP-----"},
    {1000, Vypocet::RPREUKOL_HODPRES, "CCP-----"},
    {1000, Vypocet::TARIF_MES, "CCD-----"},
    {1000, Vypocet::TARIF_CASODHOD, "CCD-----"},
    {1000, Vypocet::VOJ_KC, "C-C-----"},
    {1000, Vypocet::VOJPR_KC, "C-C-----"},
    {1000, Vypocet::VALUTA, "CCCC----"},
    {1000, Vypocet::VYSLVALUTA_PRIJEM, "CCCC----"},
    {1000, Vypocet::KCS_CTVRTL, "CC------"},
    {1000, Vypocet::KCS_RDALSIPL, "CC------"},
    {1000, Vypocet::KCS_ROKINT, "CCDC----"},
    {1000, Vypocet::PROC_SMENPRUMV, "CC-D----"},
    {2400, Vypocet::TARPRZA_MESINT, "CCD-----"},
    {4000, Vypocet::VALUTA_MES, "CCCC----"},
    {5100, Vypocet::KCS, "CCC-----"},
    {10000, Vypocet::KCS_NADUKOL, "CCP-----"},
};

} // namespace

TEST(RozdilPolozekTest, ChangeGivesNewMinusOldInTheFieldsOfTheRule)
{
    for (const RozdilPripad& c : kRozdilPripady) {
        // Names the row in a failure message, since the same checks run for every row.
        SCOPED_TRACE(std::to_string(c.kod) + " " + std::to_string(c.vypocet) + " " + c.pravidlo);
        const CBoMzdaS nova = rozdilPolozka(c.kod, kRozdilNova, 0x0100);
        const CBoMzdaS stara = rozdilPolozka(c.kod, kRozdilStara, 0x0200);
        const CBoMzdaS rozdil = RozdilPolozek(nova, stara, c.vypocet);
        const auto pole = rozdilPole(rozdil);
        for (int i = 0; i < 8; ++i) {
            switch (c.pravidlo[i]) {
            case 'C':
                // 0x00020001 - 0x00010002: the low half borrows one from the high half, which
                // drops from 1 to 0.
                EXPECT_EQ(pole[i], 0x0000FFFF) << i;
                break;
            case 'P':
                // High half 2 - 1 = 1, low half 1 - 2 = -1, stored as 0xFFFF without a borrow.
                EXPECT_EQ(pole[i], 0x0001FFFF) << i;
                break;
            case 'D':
                // The low half is again -1, while the high half stays at the new item's 2.
                EXPECT_EQ(pole[i], 0x0002FFFF) << i;
                break;
            default:
                EXPECT_EQ(pole[i], kRozdilNova) << i;
            }
        }
        // The three rates always, every other field from the new item.
        EXPECT_EQ(rozdil.sazba_mes, 0x0000FFFF);
        EXPECT_EQ(rozdil.sazba_hod, 0x0000FFFF);
        EXPECT_EQ(rozdil.sazba_ext, 0x0000FFFF);
        // Holds although the amounts differ, so IsEqual does not compare them; the correction
        // still matches the item it corrects.
        EXPECT_TRUE(rozdil.IsEqual(nova));
        EXPECT_EQ(rozdil.informace, 0x0100);
        EXPECT_EQ(rozdil.cislo_obj, 0x0101);
        EXPECT_EQ(rozdil.relace_info, 0x0102);
        EXPECT_EQ(rozdil.infoauto, 0x0103);
    }
}

TEST(RozdilPolozekTest, RemovalNegatesTheSameFields)
{
    for (const RozdilPripad& c : kRozdilPripady) {
        SCOPED_TRACE(std::to_string(c.kod) + " " + std::to_string(c.vypocet) + " " + c.pravidlo);
        const CBoMzdaS stara = rozdilPolozka(c.kod, kRozdilStara, 0x0200);
        const CBoMzdaS zaporna = ZapornaPolozka(stara, c.vypocet);
        const auto pole = rozdilPole(zaporna);
        for (int i = 0; i < 8; ++i) {
            switch (c.pravidlo[i]) {
            case 'C':
                EXPECT_EQ(pole[i], -kRozdilStara) << i;
                break;
            case 'P':
                // Negating the whole field would give 0xFFFEFFFE, as the low half would borrow
                // from the high one.
                EXPECT_EQ(pole[i], qint32(0xFFFFFFFE)) << i; // -1 and -2
                break;
            case 'D':
                EXPECT_EQ(pole[i], 0x0001FFFE) << i; // the high half kept
                break;
            default:
                // A field outside the rule keeps its old value with its sign, so a removal is not
                // a negation of the entire item.
                EXPECT_EQ(pole[i], kRozdilStara) << i;
            }
        }
        EXPECT_EQ(zaporna.sazba_mes, -(kRozdilStara + 10));
        EXPECT_EQ(zaporna.sazba_hod, -(kRozdilStara + 20));
        EXPECT_EQ(zaporna.sazba_ext, -(kRozdilStara + 30));
        EXPECT_TRUE(zaporna.IsEqual(stara));
        EXPECT_EQ(zaporna.informace, 0x0200);
        EXPECT_EQ(zaporna.infoauto, 0x0203);
    }
}

// Traces the rule CCC- with plain numbers: 12500 - 10000 = 2500, while the unchanged rate and
// units cancel to 0. The last count is not subtracted, so the result holds the new 22 and not 1.
TEST(RozdilPolozekTest, MonthlyAmountChangedByAQuarter)
{
    CBoMzdaS stara = rozdilPolozka(1000, 0, 0);
    stara.hodnota = 10000;
    stara.sazba = 2000000;
    stara.pocjed = 168;
    stara.pocdal = 21;
    CBoMzdaS nova = stara;
    nova.hodnota = 12500;
    nova.pocdal = 22;
    const CBoMzdaS rozdil = RozdilPolozek(nova, stara, Vypocet::KCS_MES);
    EXPECT_EQ(rozdil.hodnota, 2500);
    EXPECT_EQ(rozdil.sazba, 0);
    EXPECT_EQ(rozdil.pocjed, 0);
    EXPECT_EQ(rozdil.pocdal, 22);
}

// 2000000000 + 2000000000 = 4000000000 exceeds 2147483647 and must throw, because a wrapped amount
// would look like a valid correction. The second value gives 2100000000, which still fits.
TEST(RozdilPolozekTest, ADifferenceBeyondThirtyTwoBitsIsRefusedNotWrapped)
{
    CBoMzdaS stara = rozdilPolozka(1000, 0, 0);
    stara.hodnota = -2000000000;
    CBoMzdaS nova = stara;
    nova.hodnota = 2000000000;
    EXPECT_THROW(RozdilPolozek(nova, stara, Vypocet::KCS_MES), CZulpasException);
    nova.hodnota = 100000000;
    EXPECT_EQ(RozdilPolozek(nova, stara, Vypocet::KCS_MES).hodnota, 2100000000);
}

// Code 6060 is negated by halves. The negative month 4 stands among positive ones to show that
// changing one month's sign does not shift its neighbours by a borrow.
TEST(RozdilPolozekTest, AYearCounterRemovalNegatesEachMonth)
{
    CBoMzdaS rok;
    rok.kod = 6060;
    rok.odkud = 2;
    rok.cislo = 9;
    rok.SetMesicHodnota(3, 8);
    rok.SetMesicHodnota(4, -1);
    rok.SetMesicHodnota(12, 300);
    const CBoMzdaS zaporna = ZapornaPolozka(rok, 0);
    EXPECT_EQ(zaporna.GetMesicHodnota(3), -8);
    EXPECT_EQ(zaporna.GetMesicHodnota(4), 1);
    EXPECT_EQ(zaporna.GetMesicHodnota(12), -300);
    EXPECT_EQ(zaporna.GetRokSoucet(), -rok.GetRokSoucet());
}

namespace {

// The catalogue the corrections ask: every component computes by method 1.
struct RozdilSlozky
{
    quint8 GetVypocet(quint16) const { return 1; }
};

CBoNeprS rozdilNepritomnost(quint8 cislo, qint32 hodnota, qint16 dny, qint16 minuty, qint16 pracDny)
{
    CBoNeprS n;
    n.kod = 2100;
    n.cislo = cislo;
    n.hodnota = hodnota;
    n.sazba = 0;
    // Days go into the high half and minutes into the low one: 2 days and 300 minutes make
    // 0x0002012C. The casts through quint16 stop negative minutes from spreading their sign bits
    // over the days.
    n.pocjed = qint32(quint32(quint16(dny)) << 16 | quint16(minuty));
    n.prac_dny = pracDny;
    n.zacatek = InitDatum(2009, 3, 2);
    n.konec = InitDatum(2009, 3, 4);
    return n;
}

} // namespace

TEST(RozdilPolozekTest, CorrectionsOfAMonthTakeTheAbsenceRuleForAbsences)
{
    // Absence 1 goes from 2 days and 300 minutes (5 working days, 1000) to 3 days and 100
    // minutes (7 working days, 1500); absence 2 (1 day, 60 minutes, 1 working day, 200) is
    // removed. Whole subtraction would borrow a day from the minutes.
    const std::list<CBoNeprS> puvodni{rozdilNepritomnost(1, 1000, 2, 300, 5),
                                      rozdilNepritomnost(2, 200, 1, 60, 1)};
    // Absence 2 is missing here, which is what makes it a removal; absence 1 is paired with its
    // old item although its amounts differ.
    const std::list<CBoNeprS> zmeneny{rozdilNepritomnost(1, 1500, 3, 100, 7)};
    std::list<CBoNeprS> cil;
    PridejKorekce(zmeneny, puvodni, cil, 3, RozdilSlozky());

    // Stops the test on a wrong count, because front and back of an empty list are undefined.
    ASSERT_EQ(cil.size(), 2u);
    const CBoNeprS& zmena = cil.front();
    EXPECT_EQ(zmena.odkud, 3);
    EXPECT_EQ(zmena.hodnota, 500);
    // By halves 3 - 2 = 1 day and 100 - 300 = -200 minutes; subtracting the whole field would
    // leave 0 days.
    EXPECT_EQ(HorniPulka(zmena.pocjed), 1);
    EXPECT_EQ(DolniPulka(zmena.pocjed), -200);
    EXPECT_EQ(zmena.prac_dny, 2);
    // The flag marks the difference of a changed absence; the removal below must not carry it.
    EXPECT_EQ(zmena.informace & kKorekcePricist, kKorekcePricist);
    const CBoNeprS& odebrana = cil.back();
    EXPECT_EQ(odebrana.cislo, 2);
    EXPECT_EQ(odebrana.hodnota, -200);
    EXPECT_EQ(HorniPulka(odebrana.pocjed), -1);
    EXPECT_EQ(DolniPulka(odebrana.pocjed), -60);
    EXPECT_EQ(odebrana.prac_dny, -1);
    EXPECT_EQ(odebrana.informace & kKorekcePricist, 0);
}
