// Whether an employee or relation has data in months computed through the payroll engine, and
// the list walkers on lists of items.

#include "reports/variables/DataMesice.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/DatumInline.h"

namespace {

class DataMesiceTest : public CelyMesicFixture
{
};

CBoNeprS dataNepritomnost(quint8 odkud, quint16 kod, qint32 hodnota, const COleDateTime& od)
{
    CBoNeprS n;
    n.odkud = odkud;
    n.kod = kod;
    n.hodnota = hodnota;
    n.zacatek = od;
    return n;
}

// The month of relation 1 as it stands before anything is computed or entered.
void dataVyprazdni(CBoMzdyStroj& s)
{
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    for (auto* seznam : {&mes.m_mzdy, &mes.m_vysledky, &mes.m_polozky, &s.m_mesic.m_dane})
        seznam->clear();
    mes.m_neprit.clear();
    s.m_mesic.m_zalohy.clear();
    s.m_mesic.m_srazky.clear();
}

} // namespace

TEST_F(DataMesiceTest, ListWalkers)
{
    CBoMzdaS oprava;
    oprava.odkud = 1;
    oprava.kod = 1000;
    CBoMzdaS vlastni;
    vlastni.kod = 1000;
    vlastni.hodnota = 500;
    // A well-formed list holds its own items first: a correction first ends the own walk.
    const std::list<CBoMzdaS> spatne{oprava, vlastni};
    EXPECT_FALSE(HasPolozkuCastka(spatne, false));
    EXPECT_TRUE(HasPolozkuCastka(spatne, true));
    EXPECT_TRUE(HasPolozkuKoduCastka(spatne, 1000, true));
    EXPECT_FALSE(HasPolozkuKoduCastka(spatne, 1001, true));

    CBoMzdaS dan;
    dan.kod = 3019;
    dan.hodnota = 10;
    EXPECT_TRUE(HasDanPojPolozku({dan}, false));
    dan.kod = 3014;
    EXPECT_FALSE(HasDanPojPolozku({dan}, false));

    // Method 199 begins in March: an item of the month, but not an absence of the month.
    definuj(2510, 199);
    const CAoObdobi brezen(3, 2009);
    const std::list<CBoNeprS> neprit{dataNepritomnost(1, 2100, 0, InitDatum(2009, 3, 2)),
                                     dataNepritomnost(0, 2510, 0, InitDatum(2009, 3, 2))};
    EXPECT_TRUE(HasPolozkuMesice(neprit, brezen));
    EXPECT_FALSE(
        HasNepritomnostMesice(neprit, brezen, CBoCasovyStav::ProgramovyStav()->GetSlozkyStav()));
    EXPECT_FALSE(HasPolozkuMesice(neprit, CAoObdobi(4, 2009)));
    // An absence that began in March a year before (a long leave running on) does not begin
    // in this March.
    EXPECT_FALSE(HasPolozkuMesice(neprit, CAoObdobi(3, 2010)));
    const std::list<CBoNeprS> loni{dataNepritomnost(0, kNemoc, 0, InitDatum(2008, 3, 2))};
    EXPECT_FALSE(
        HasNepritomnostMesice(loni, brezen, CBoCasovyStav::ProgramovyStav()->GetSlozkyStav()));
}

TEST_F(DataMesiceTest, ActiveRelationHasData)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    EXPECT_TRUE(HasDataPomer(s, s.FindPomer(1), false));
    EXPECT_TRUE(HasDataPracovnik(s, false));
    EXPECT_FALSE(HasDataPomer(s, s.m_pomery.end(), false));
}

// Attribute flag 0x400 (left out of bulk processing) lets only the items count: the month's
// wage still gives the relation data, an empty month none. The participation flag of the same
// value (no claim to the premium discount after a notice) leaves an active relation its data.
TEST_F(DataMesiceTest, RelationCountingOnlyItsItems)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_pomery.front().zapoc_trvale |= 0x400;
    });
    EXPECT_TRUE(HasDataPomer(s, s.FindPomer(1), false));
    s.ResetPracovnik();

    struct Pripad
    {
        const char* nazev;
        quint16 CAoPracPomerS::*slovo;
        bool data;
    };
    const Pripad pripady[] = {
        {"left out of bulk processing", &CAoPracPomerS::zapoc_trvale, false},
        {"no premium discount after a notice", &CAoPracPomerS::zapoc_mesice, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CBoMzdyStroj& prazdny = spocitej(3, 2009, {Pomer{1, 0}}, [&](CBoMzdyStroj& stroj) {
            stroj.m_pomery.front().*p.slovo |= 0x400;
        });
        dataVyprazdni(prazdny);
        EXPECT_EQ(HasDataPomer(prazdny, prazdny.FindPomer(1), false), p.data);
        EXPECT_EQ(HasDataPracovnik(prazdny, false), p.data);
        prazdny.ResetPracovnik();
    }
}

// A relation that ended in February has nothing in March, and neither has the employee.
TEST_F(DataMesiceTest, RelationEndedBeforeTheMonth)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_pomery.front().prackon = InitDatum(2009, 2, 28);
    });
    EXPECT_FALSE(HasDataPomer(s, s.FindPomer(1), false));
    EXPECT_FALSE(HasDataPracovnik(s, false));
}

// The stricter item tests: a relation without a wage is active in March and so has data, but
// it has items only once an absence of the month counts; an unpaid leave (method 79) and a
// record-only absence (method 199) do not, a sickness does.
TEST_F(DataMesiceTest, OnlyItemsCountInTheStricterTests)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{1, 0}});
    const auto pos = s.FindPomer(1);
    dataVyprazdni(s);
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    ASSERT_TRUE(HasDataPomer(s, pos, false));
    EXPECT_FALSE(HasPolozkyPomer(s, pos, false));
    EXPECT_FALSE(HasPolozkyPracovnik(s, false));
    EXPECT_FALSE(HasPolozkyPomer(s, s.m_pomery.end(), false));

    definuj(2510, 199);
    mes.m_neprit.push_back(dataNepritomnost(0, 2510, 0, InitDatum(2009, 3, 2)));
    mes.m_neprit.push_back(dataNepritomnost(0, kNeplacene, 0, InitDatum(2009, 3, 9)));
    EXPECT_FALSE(HasPolozkyPomer(s, pos, false));
    EXPECT_FALSE(HasPolozkyPracovnik(s, false));
    mes.m_neprit.push_back(dataNepritomnost(0, kNemoc, 0, InitDatum(2009, 3, 16)));
    EXPECT_TRUE(HasPolozkyPomer(s, pos, false));
    EXPECT_TRUE(HasPolozkyPracovnik(s, false));
}
