/*
 * Checks the employee month: where a row lands by its code, how items are numbered, found, changed
 * and dropped by origin, and what a copy shares with its source. The fixture binds two relation
 * records to a month of March 2009 and then fills each list through the month's own adding
 * methods, so the tests start from data that went through the same sorting they check. Origin 0
 * marks the month's own items and the other origins stand beside them, which is why nearly every
 * test sets up both. A second fixture opens a firm and checks the pay period and the department
 * text, which need the period state and the database.
 */
#include "payroll/core/CBoPracMes.h"

#include "../PayrollTestSupport.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoStavMes.h"

#include <array>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

// Puts the origin, code and number into the last three constructor places and the value and rate
// into the first two. Number 0 asks the adding methods to assign one; a non-zero number is used
// where the test wants a fixed one.
CBoMzdaS pracMesPolozka(quint8 odkud, quint16 kod, quint8 cislo, qint32 hodnota = 0,
                        qint32 sazba = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, odkud, kod, cislo);
}

CBoSrazkaS pracMesSrazka(quint16 kod, qint32 hodnota)
{
    return CBoSrazkaS(pracMesPolozka(0, kod, 0, hodnota));
}

using PracMesKlic = std::tuple<int, int, int>;

// Reduces a list to origin, code and number in list order, so a comparison checks the order of the
// items as well as their presence.
template <class List> std::vector<PracMesKlic> pracMesKlice(const List& seznam)
{
    std::vector<PracMesKlic> result;
    for (const auto& p : seznam)
        result.emplace_back(p.odkud, p.kod, p.cislo);
    return result;
}

// An employee month of March 2009 with two relations (numbers 1 and 2) and items of origins 0,
// 3 and 5 in every list.
class CBoPracMesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The relation months must exist before the rows below are added: AddMzdaPomer, AddNeprit
        // and AddUvazek return null and drop the row when the month has no relation of that
        // number.
        m_mesic.AddPomerMes(&m_pomery[0]);
        m_mesic.AddPomerMes(&m_pomery[1]);
        for (quint8 odkud : {quint8(0), quint8(3), quint8(5)}) {
            // The origin is mixed into the values so that a look-up shows which item it hit: the
            // values of 3008 are 100, 103 and 105, the rates of 6100 are 40, 43 and 45.
            m_mesic.InsertPolozka(pracMesPolozka(odkud, 3008, 0, 100 + odkud));
            m_mesic.InsertPolozka(pracMesPolozka(odkud, 6100, 0, 0, 40 + odkud));
            for (quint16 cislo : {quint16(1), quint16(2)}) {
                m_mesic.AddMzdaPomer(cislo, pracMesPolozka(odkud, 1000, 0));
                m_mesic.AddMzdaPomer(cislo, pracMesPolozka(odkud, 3016, 0));
                m_mesic.AddMzdaPomer(cislo, pracMesPolozka(odkud, 6000, 0));
                m_mesic.AddNeprit(cislo, CBoNeprS(pracMesPolozka(odkud, 2300, 0)));
                CAoPomerKalendarS kalendar;
                kalendar.odkud = odkud;
                // A calendar is identified by origin and this number, so each relation gets three
                // calendars, one for each origin.
                kalendar.kod = 1;
                m_mesic.AddUvazek(cislo, kalendar);
            }
        }
        m_mesic.AddSrazka(pracMesSrazka(4000, 500));
        m_mesic.AddSrazka(pracMesSrazka(5099, 700));
    }

    // The month keeps pointers to these records, not copies. They are declared before it and so
    // are destroyed after it; keep this order.
    std::array<CAoPracPomerS, 2> m_pomery{CAoPracPomerS(1), CAoPracPomerS(2)};
    CBoPracMes m_mesic{CAoObdobi(3, 2009)};
};

TEST_F(CBoPracMesTest, LoadedRowsGoToTheListOfTheirCodeGroup)
{
    // All three items were inserted with number 0 and all got number 1, because numbering runs
    // separately for each origin.
    EXPECT_EQ(pracMesKlice(m_mesic.m_dane),
              (std::vector<PracMesKlic>{{0, 3008, 1}, {3, 3008, 1}, {5, 3008, 1}}));
    EXPECT_EQ(m_mesic.m_zarazeni.size(), 3u);
    // One method, AddSrazka, feeds both lists: code 4000 goes to the advances and 5099 to the
    // deductions, each starting at number 1.
    EXPECT_EQ(pracMesKlice(m_mesic.m_zalohy), (std::vector<PracMesKlic>{{0, 4000, 1}}));
    EXPECT_EQ(pracMesKlice(m_mesic.m_srazky), (std::vector<PracMesKlic>{{0, 5099, 1}}));
    const CBoPomerMes* pomer = m_mesic.FindPomer(2);
    ASSERT_NE(pomer, nullptr);
    EXPECT_EQ(pomer->m_mzdy.size(), 3u);
    EXPECT_EQ(pomer->m_vysledky.front().kod, 3016);
    EXPECT_EQ(pomer->m_polozky.front().kod, 6000);
    EXPECT_EQ(pomer->m_neprit.size(), 3u);
    EXPECT_EQ(pomer->m_kalendare.size(), 3u);

    // Codes the month does not keep, and rows of a relation it has no month of, are dropped.
    EXPECT_EQ(m_mesic.AddPolozkaMesice(pracMesPolozka(0, 1000, 1)), nullptr);
    EXPECT_EQ(m_mesic.AddSrazka(pracMesSrazka(3000, 1)), nullptr);
    EXPECT_EQ(m_mesic.AddMzdaPomer(9, pracMesPolozka(0, 1000, 1)), nullptr);
    EXPECT_EQ(m_mesic.AddNeprit(9, CBoNeprS(pracMesPolozka(0, 2300, 1))), nullptr);
    EXPECT_EQ(m_mesic.AddUvazek(9, CAoPomerKalendarS()), nullptr);
    EXPECT_EQ(m_mesic.m_dane.size(), 3u);

    // A calendar of the same origin and number is filled, not added.
    CAoPomerKalendarS kalendar;
    kalendar.kod = 1;
    kalendar.zactur = 4;
    // The calendar passed here has origin 0 and number 1, which relation 2 already holds from
    // SetUp. The returned pointer is that existing entry with zactur now 4, so the count stays at
    // 3.
    EXPECT_EQ(m_mesic.AddUvazek(2, kalendar)->zactur, 4);
    EXPECT_EQ(pomer->m_kalendare.size(), 3u);
}

TEST_F(CBoPracMesTest, NewItemsAreNumberedAfterTheirLastNumber)
{
    // SetUp left number 1 of origin 0 in each of these lists, so the next one is 2. The items of
    // origins 3 and 5 do not move the count.
    EXPECT_EQ(m_mesic.InsertPolozka(pracMesPolozka(0, 3008, 0))->cislo, 2);
    EXPECT_EQ(m_mesic.AddSrazka(pracMesSrazka(4000, 1))->cislo, 2);
    EXPECT_EQ(m_mesic.AddMzdaPomer(1, pracMesPolozka(0, 1000, 0))->cislo, 2);
    // A wage code belongs to a relation, and InsertPolozka is given no relation number, so the row
    // is refused with null.
    EXPECT_EQ(m_mesic.InsertPolozka(pracMesPolozka(0, 1000, 0)), nullptr);

    ASSERT_NE(m_mesic.FindPolozka(100, 3008, 2), nullptr);
    // Origin 100 is no stored origin, yet it finds the item of origin 0 (rate 40 = 40 + 0), and
    // number 0 finds the item stored as number 1. A stored origin such as 5 finds its own item, 40
    // + 5 = 45.
    EXPECT_EQ(m_mesic.FindPolozka(100, 6100, 0)->sazba, 40);
    EXPECT_EQ(m_mesic.FindPolozka(5, 6100, 0)->sazba, 45);
    // The advance 4000 is in the month, but this look-up does not reach the list of advances.
    EXPECT_EQ(m_mesic.FindPolozka(0, 4000, 0), nullptr);
}

TEST_F(CBoPracMesTest, RelationLookUpTakesTheFirstOfEqualNumbers)
{
    // Adding never makes a second month of one number; a copied list may hold one.
    CAoPracPomerS druhy(2);
    // Goes round AddPomerMes and writes to the list directly, the one way to get two months of
    // number 2 here. The look-ups must still return the earlier one, at index 1.
    CBoPomerMes& pridany = m_mesic.m_pomery.emplace_back(&druhy);
    EXPECT_EQ(m_mesic.FindPomer(2)->GetPomer(), &m_pomery[1]);
    EXPECT_NE(m_mesic.FindPomer(2), &pridany);
    EXPECT_EQ(std::distance(m_mesic.m_pomery.begin(), m_mesic.FindPomerIter(2)), 1);
    EXPECT_EQ(m_mesic.FindPomer(7), nullptr);
    EXPECT_EQ(m_mesic.FindPomerIter(7), m_mesic.m_pomery.end());
}

TEST_F(CBoPracMesTest, AssignmentQueriesReadTheOwnItemsOnly)
{
    qint32 utvar = -1;
    ASSERT_NE(m_mesic.GetZarazeniUtvar(utvar), nullptr);
    EXPECT_EQ(utvar, 40);
    EXPECT_EQ(m_mesic.GetUtvar(), 40);

    // Only an item of origin 3: no own assignment.
    CBoPracMes opravy(CAoObdobi(3, 2009));
    opravy.InsertPolozka(pracMesPolozka(3, 6100, 1, 0, 77));
    opravy.InsertPolozka(pracMesPolozka(3, 6101, 1));
    // Preset to -1 so that the 0 below proves the failing call writes its output. Callers can
    // therefore use the number even when the result is null; the four cost numbers below behave
    // the same way.
    utvar = -1;
    EXPECT_EQ(opravy.GetZarazeniUtvar(utvar), nullptr);
    EXPECT_EQ(utvar, 0);
    EXPECT_EQ(opravy.GetUtvar(), 0);
    EXPECT_FALSE(opravy.IsUtvarSkupina1());
    quint32 zdroj = 1, zakazka = 1;
    qint32 stred = 1, cinnost = 1;
    EXPECT_EQ(opravy.GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka), nullptr);
    EXPECT_EQ(std::tuple(zdroj, stred, cinnost, zakazka), std::tuple(0u, 0, 0, 0u));

    CBoMzdaS ucet = pracMesPolozka(0, 6101, 1);
    // The four distinct numbers fix the order source, centre, activity, order in which they are
    // stored and read back; a swapped pair would show up at once.
    ucet.SetCislaNakladu(11, 12, 13, 14);
    m_mesic.InsertPolozka(ucet);
    ASSERT_NE(m_mesic.GetZarazeniUcetHodnoty(zdroj, stred, cinnost, zakazka), nullptr);
    EXPECT_EQ(std::tuple(zdroj, stred, cinnost, zakazka), std::tuple(11u, 12, 13, 14u));

    // The relation month's own item 6000 and its four values.
    m_mesic.FindPomer(2)->FindPolozka6000()->SetCislaNakladu(21, 22, 23, 24);
    ASSERT_NE(m_mesic.GetPomerUvazekCislo(2, zdroj, stred, cinnost, zakazka), nullptr);
    EXPECT_EQ(std::tuple(zdroj, stred, cinnost, zakazka), std::tuple(21u, 22, 23, 24u));
    EXPECT_EQ(m_mesic.GetPomerUvazekCislo(9, zdroj, stred, cinnost, zakazka), nullptr);
    EXPECT_EQ(std::tuple(zdroj, stred, cinnost, zakazka), std::tuple(0u, 0, 0, 0u));
    // The end iterator is accepted and answered with null, so the result of a failed FindPomerIter
    // can be passed on unchecked.
    EXPECT_EQ(m_mesic.GetPomerUvazek(m_mesic.m_pomery.cend(), zdroj, stred, cinnost, zakazka),
              nullptr);
    // After this call relation 1 has no item 6000 of origin 0, and those of origins 3 and 5 do not
    // stand in for it. The month's one-argument DropPolozkyOdkud(0) does something else: it keeps
    // origin 0 and removes the others.
    m_mesic.FindPomer(1)->DropPolozkyOdkud(0, 0);
    EXPECT_EQ(m_mesic.GetPomerUvazek(m_mesic.m_pomery.cbegin(), zdroj, stred, cinnost, zakazka),
              nullptr);
}

// Kind 1 writes the new department to hodnota and leaves the rate at 40; kind 2 writes it to sazba
// and leaves hodnota at 0; kinds 3 and 0 write both. Bit 0x0200 stays set for kind 1 and is
// cleared for the others.
TEST_F(CBoPracMesTest, DepartmentSettingByKind)
{
    struct Pripad
    {
        int druh;
        qint32 hodnota;
        qint32 sazba;
        bool cislem;
    };
    for (const Pripad& t : {Pripad{1, 9, 40, true}, Pripad{2, 0, 9, false}, Pripad{3, 9, 9, false},
                            Pripad{0, 9, 9, false}}) {
        // Each case works on a fresh copy, so a department set by one kind cannot leak into the
        // next.
        CBoPracMes mesic = m_mesic;
        // Both bits are set beforehand so that clearing them can be seen. For kind 1 the item
        // still holds department 40, the rule answers false for it, and bit 0x4000 has to go
        // although 9 was passed in.
        mesic.FindPolozka(0, 6100, 0)->informace = 0x0200 | 0x4000;
        ASSERT_TRUE(mesic.SetZarazeniUtvar(9, t.druh, [](qint32 utvar) { return utvar == 9; }));
        const CBoMzdaS* polozka = mesic.FindPolozka(0, 6100, 0);
        EXPECT_EQ(polozka->hodnota, t.hodnota) << t.druh;
        EXPECT_EQ(polozka->sazba, t.sazba) << t.druh;
        EXPECT_EQ((polozka->informace & 0x0200) != 0, t.cislem) << t.druh;
        // Pay group 1 follows the department number the item holds afterwards.
        EXPECT_EQ(mesic.IsUtvarSkupina1(), t.sazba == 9) << t.druh;
        // The items of other origins stay.
        EXPECT_EQ(mesic.FindPolozka(3, 6100, 0)->sazba, 43);
    }

    CBoPracMes bezUtvaru(CAoObdobi(3, 2009));
    bezUtvaru.InsertPolozka(pracMesPolozka(3, 6100, 1, 5, 6));
    // With no item of origin 0 there is nothing to set: the call returns false and the item of
    // origin 3 keeps its value 5, even though the rule would accept any department.
    EXPECT_FALSE(bezUtvaru.SetZarazeniUtvar(9, 3, [](qint32) { return true; }));
    EXPECT_EQ(bezUtvaru.FindPolozka(3, 6100, 1)->hodnota, 5);
}

TEST_F(CBoPracMesTest, CarriedOverItemsAreRemovedByOrigin)
{
    struct Pripad
    {
        int odkud;
        std::vector<int> zbyvajici;
    };
    // Origins 0, 13 and -1 leave the items of origin 0 alone; 3 and 5 remove just that origin; 7
    // occurs in no list and changes nothing. Origin 0 survives in all six cases.
    for (const Pripad& t : {Pripad{0, {0}}, Pripad{13, {0}}, Pripad{-1, {0}}, Pripad{3, {0, 5}},
                            Pripad{5, {0, 3}}, Pripad{7, {0, 3, 5}}}) {
        CBoPracMes vse = m_mesic;
        vse.DropPolozkyOdkud(t.odkud);
        // Lists the origins in order and folds neighbours of equal origin into one, so the check
        // does not depend on how many items an origin has.
        const auto odkudy = [](const auto& seznam) {
            std::vector<int> result;
            for (const auto& p : seznam)
                if (result.empty() || result.back() != p.odkud)
                    result.push_back(p.odkud);
            return result;
        };
        EXPECT_EQ(odkudy(vse.m_dane), t.zbyvajici) << t.odkud;
        EXPECT_EQ(odkudy(vse.m_zarazeni), t.zbyvajici) << t.odkud;
        for (const CBoPomerMes& pomer : vse.m_pomery) {
            EXPECT_EQ(odkudy(pomer.m_mzdy), t.zbyvajici) << t.odkud;
            EXPECT_EQ(odkudy(pomer.m_neprit), t.zbyvajici) << t.odkud;
            EXPECT_EQ(odkudy(pomer.m_vysledky), t.zbyvajici) << t.odkud;
            EXPECT_EQ(odkudy(pomer.m_polozky), t.zbyvajici) << t.odkud;
            EXPECT_EQ(odkudy(pomer.m_kalendare), t.zbyvajici) << t.odkud;
        }
        EXPECT_EQ(vse.m_srazky.size(), 1u);

        CBoPracMes dane = m_mesic;
        // The narrower variant trims the tax items by the same rule but leaves the assignments and
        // the relations' wages at all three origins.
        dane.DropPolozkyOdkudDane(t.odkud);
        EXPECT_EQ(odkudy(dane.m_dane), t.zbyvajici) << t.odkud;
        EXPECT_EQ(dane.m_zarazeni.size(), 3u);
        EXPECT_EQ(dane.FindPomer(1)->m_mzdy.size(), 3u);
    }
}

TEST_F(CBoPracMesTest, CopyIsDeepAndPreparesTheParticipationListsAnew)
{
    m_mesic.m_pracovni1 = 5;
    m_mesic.m_pracovni2 = 6;
    // The entry points to a relation month inside m_mesic. Copied as it stands, it would still
    // point into the source, so a copy starts with empty lists and they have to be prepared again.
    m_mesic.m_ucastSoc.push_back({CAoPojPPInfo(), m_mesic.FindPomer(1)});
    m_mesic.m_ucast2008Seznam1.push_back(CAoPojPPInfo());

    CBoPracMes kopie(m_mesic);
    EXPECT_EQ(std::tuple(kopie.m_pracovni1, kopie.m_pracovni2), std::tuple(0, 0));
    EXPECT_TRUE(kopie.GetObdobi().IsEqual(CAoObdobi(3, 2009)));
    EXPECT_TRUE(kopie.m_ucastSoc.empty());
    EXPECT_TRUE(kopie.m_ucast2008Seznam1.empty());
    EXPECT_EQ(pracMesKlice(kopie.m_dane), pracMesKlice(m_mesic.m_dane));
    // The copy's relation months are its own, bound to the same relation records.
    kopie.FindPomer(1)->m_mzdy.clear();
    EXPECT_EQ(m_mesic.FindPomer(1)->m_mzdy.size(), 3u);
    EXPECT_EQ(kopie.FindPomer(1)->GetPomer(), &m_pomery[0]);

    // Assignment replaces the period, the summary flag and the lists, and sets the working fields
    // to 0 instead of keeping the target's 9 or taking the source's 5.
    CBoPracMes souhrnny(CAoObdobi(1, 2008), 1);
    souhrnny.m_pracovni1 = 9;
    souhrnny = m_mesic;
    EXPECT_FALSE(souhrnny.IsSouhrnny());
    EXPECT_EQ(souhrnny.m_pracovni1, 0);
    EXPECT_EQ(souhrnny.m_srazky.front().hodnota, 700);

    // Clearing keeps the period and the summary flag.
    CBoPracMes prazdny(CAoObdobi(4, 2009), 1);
    prazdny = m_mesic;
    prazdny.Clear();
    EXPECT_TRUE(prazdny.m_pomery.empty());
    EXPECT_TRUE(prazdny.m_dane.empty() && prazdny.m_zalohy.empty() && prazdny.m_srazky.empty() &&
                prazdny.m_zarazeni.empty());
    // Built for April 2009 and then assigned from March: the period that outlives Clear is the
    // assigned one.
    EXPECT_TRUE(prazdny.GetObdobi().IsEqual(CAoObdobi(3, 2009)));
}

TEST_F(CBoPracMesTest, BoundCopyTakesTheRecordsOfTheGivenCollection)
{
    // Relations are matched by number, not by position: number 2 is second in the month but first
    // in this collection.
    std::array<CAoPracPomerS, 1> reference{CAoPracPomerS(2)};
    CBoPracMes kopie;
    kopie.AssignPrevazane(m_mesic, reference);
    EXPECT_EQ(kopie.m_pomery.size(), 2u);
    EXPECT_EQ(kopie.FindPomer(2)->GetPomer(), &reference[0]);
    // A relation the collection does not have is bound to none and is not found by number.
    EXPECT_EQ(kopie.m_pomery.front().GetPomer(), nullptr);
    EXPECT_EQ(kopie.FindPomer(1), nullptr);
    EXPECT_EQ(m_mesic.FindPomer(2)->GetPomer(), &m_pomery[1]);
}

TEST(CBoPracMesUcastTest, YearDecidesWhichParticipationListsAreBuilt)
{
    using P = CBoPracMes::UcastPriprava;
    // Only the year decides. From 2009 on the lists of 2009 are built, also for 2015, while the
    // years before 2008, the empty year 0 among them, build none.
    for (const auto& [rok, priprava] :
         {std::pair{2007, P::Zadne}, std::pair{2008, P::Seznamy2008},
          std::pair{2009, P::Seznamy2009}, std::pair{2015, P::Seznamy2009}, std::pair{0, P::Zadne}})
        EXPECT_EQ(CBoPracMes::GetUcastPriprava(CAoObdobi(1, quint16(rok))), priprava) << rok;
}

TEST_F(CBoPracMesTest, AdvancesAndPastMonths)
{
    EXPECT_TRUE(m_mesic.HasZalohy());
    CBoPracMes bezZaloh(CAoObdobi(3, 2009));
    // None of these three counts as an advance: the first has the amount 0, and codes 4005 and
    // 5000 are not advance codes. Code 4004 below does count, and a negative amount is enough.
    bezZaloh.AddSrazka(pracMesSrazka(4000, 0));
    bezZaloh.AddSrazka(pracMesSrazka(4005, 100));
    bezZaloh.AddSrazka(pracMesSrazka(5000, 100));
    EXPECT_FALSE(bezZaloh.HasZalohy());
    bezZaloh.AddSrazka(pracMesSrazka(4004, -1));
    EXPECT_TRUE(bezZaloh.HasZalohy());

    EXPECT_TRUE(IsMinulyMesic(m_mesic, CAoObdobi(4, 2009)));
    // January 2010 has a lower month number than March 2009, so the year must be compared first.
    // The period itself is not past.
    EXPECT_TRUE(IsMinulyMesic(m_mesic, CAoObdobi(1, 2010)));
    EXPECT_FALSE(IsMinulyMesic(m_mesic, CAoObdobi(3, 2009)));
    EXPECT_FALSE(IsMinulyMesic(m_mesic, CAoObdobi(2, 2009)));
}

// The pay period against the month-state rows of an open firm.
class CBoPracMesVyplataTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    }

    // Writes the two pay dates through the program's state, while the tests read them through
    // m_stav; the results hold only if both reach the same rows. The first date serves pay group
    // 1, the second everyone else.
    void setDates(const CAoObdobi& obdobi, const COleDateTime& vyuctpred, const COleDateTime& vyuct)
    {
        CAoStavMes::Hodnoty hodnoty;
        hodnoty.vyuctpred = vyuctpred;
        hodnoty.vyuct = vyuct;
        CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(false, GetObdobiKod(obdobi),
                                                               hodnoty);
    }

    static CBoPracMes mesicSkupiny(const CAoObdobi& obdobi, bool skupina1)
    {
        CBoPracMes mesic(obdobi);
        // The second value is the department, 7, and the ninth holds the flags, where 0x4000 marks
        // pay group 1.
        CBoMzdaS utvar(0, 7, 0, 0, 0, 0, 0, 0, skupina1 ? 0x4000 : 0, 0, 0, 0, 0, 0, 0, 0, 6100, 1);
        mesic.InsertPolozka(utvar);
        return mesic;
    }
};

TEST_F(CBoPracMesVyplataTest, PayDateOfThePayGroupDecidesThePayPeriod)
{
    const CAoObdobi prosinec(12, 2009);
    // Pay group 1 is paid on 20 December 2009, so its pay period is December itself; the others
    // are paid on 12 January 2010, which moves theirs into the next year.
    setDates(prosinec, InitDatum(2009, 12, 20), InitDatum(2010, 1, 12));
    CAoObdobi vyplata;
    mesicSkupiny(prosinec, false).GetObdobiVyplaty(vyplata, *m_stav);
    EXPECT_TRUE(vyplata.IsEqual(CAoObdobi(1, 2010)));
    mesicSkupiny(prosinec, true).GetObdobiVyplaty(vyplata, *m_stav);
    EXPECT_TRUE(vyplata.IsEqual(prosinec));

    const CAoObdobi listopad(11, 2009);
    // The dates are the other way round here, so the result cannot come from taking the earlier or
    // later one: the group alone picks 1 December or 30 November.
    setDates(listopad, InitDatum(2009, 12, 1), InitDatum(2009, 11, 30));
    mesicSkupiny(listopad, false).GetObdobiVyplaty(vyplata, *m_stav);
    EXPECT_TRUE(vyplata.IsEqual(listopad));
    mesicSkupiny(listopad, true).GetObdobiVyplaty(vyplata, *m_stav);
    EXPECT_TRUE(vyplata.IsEqual(prosinec));
}

TEST_F(CBoPracMesVyplataTest, DepartmentTextFallsBackToTheFirmName)
{
    sql("INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev) VALUES (1, 7, 'Výroba'), "
        "(1, 8, '')");
    sql("INSERT INTO ORGANIZACE (firma_id, druh, nazev, ico_kod, dic) VALUES "
        "(1, 1, 'Firma s.r.o.', '', '')");
    // SetUp opened the firm before the organisation row existed. It is opened again so that the
    // state picks up the organisation's id, which must not be 0 below.
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    const qint32 org = m_stav->GetOrganizaceId();
    ASSERT_NE(org, 0);
    CBoPracMes mesic = mesicSkupiny(CAoObdobi(3, 2009), false);
    EXPECT_EQ(mesic.GetNazevUtvaruText(m_data, org), QStringLiteral("Výroba"));
    // Department 8 exists but has an empty name, which counts as no name. Kind 2 writes it to the
    // rate, and the call accepts an empty rule for the pay group.
    mesic.SetZarazeniUtvar(8, 2, {});
    EXPECT_EQ(mesic.GetNazevUtvaruText(m_data, org), QStringLiteral("Firma s.r.o."));
    EXPECT_EQ(CBoPracMes(CAoObdobi(3, 2009)).GetNazevUtvaruText(m_data, org),
              QStringLiteral("Firma s.r.o."));
    // A caller without an organisation of its own (the pay sheet) gets the firm's name too.
    EXPECT_EQ(mesic.GetNazevUtvaruText(m_data, 0), QStringLiteral("Firma s.r.o."));
    sql("UPDATE ORGANIZACE SET nazev = '' WHERE druh = 1");
    // The firm's name has already been read above, so the caches are emptied before the changed
    // row is read. With neither name left the text is empty.
    m_data.ResetCaches();
    EXPECT_TRUE(mesic.GetNazevUtvaruText(m_data, org).isEmpty());
}

} // namespace
