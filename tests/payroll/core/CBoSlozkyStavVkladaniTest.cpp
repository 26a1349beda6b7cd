/*
 * Checks how CBoSlozkyStav classifies component codes: read-only, insertable, absence or benefit,
 * open to a past period, valid in a year, and found by a range search. The fixture gives the state
 * the addresses of two periods and a user, so a test changes the outcome by altering those
 * objects, without handing them over again. A component's answer can depend on its code, on the
 * method registered for it through metoda, or on both.
 */
#include "common/CAoObdobi.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// stav is declared last, so it is destroyed first and the objects it was given by address outlive
// it. GoogleTest builds a new fixture for each test, so methods registered in one test do not
// reach another.
class CBoSlozkyStavVkladani : public testing::Test
{
protected:
    void SetUp() override { stav.SetStavPrihlaseni(&aktualni, &minule, &uzivatel); }

    void metoda(quint16 kod, quint8 vypocet)
    {
        // Only vypocet is set; the other fields keep what a new CAoPopisSlozka starts with, so
        // components here differ in nothing but code and method.
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        stav.SetPopis(kod, popis);
    }

    CAoObdobi aktualni{3, 2009};
    CAoObdobi minule;
    CBoUzivatel uzivatel;
    CBoSlozkyStav stav;
};

} // namespace

TEST_F(CBoSlozkyStavVkladani, ReadOnlyCodesFollowTheUsersRights)
{
    uzivatel.SetUzivFunkce(0);
    // With rights 0 the code decides. 3000 and 3096 are closed while 3004 and 3014 between them
    // stay open, so the block cannot be reduced to one range.
    EXPECT_FALSE(stav.IsKodPouzeCteni(1000));
    EXPECT_TRUE(stav.IsKodPouzeCteni(3000));
    EXPECT_TRUE(stav.IsKodPouzeCteni(3096));
    EXPECT_FALSE(stav.IsKodPouzeCteni(3014));
    EXPECT_FALSE(stav.IsKodPouzeCteni(10002));
    EXPECT_FALSE(stav.IsKodPouzeCteni(3004));
    uzivatel.SetUzivFunkce(0x20);
    // 0x20 closes 1000, which was open a moment ago, but 3014 and 10002 stay open even then.
    EXPECT_TRUE(stav.IsKodPouzeCteni(1000));
    EXPECT_TRUE(stav.IsKodPouzeCteni(5099));
    EXPECT_FALSE(stav.IsKodPouzeCteni(3014));
    EXPECT_FALSE(stav.IsKodPouzeCteni(10002));

    uzivatel.SetUzivFunkce(0);
    metoda(1500, Vypocet::ZALOHY_MINUS);
    metoda(1501, Vypocet::DANE_SLEVAPOJ);
    EXPECT_TRUE(stav.IsSlozkaPouzeCteni(1500));
    EXPECT_TRUE(stav.IsSlozkaPouzeCteni(1501));
    // No method is registered for 3000, so here the code alone makes the component read-only.
    EXPECT_TRUE(stav.IsSlozkaPouzeCteni(3000));
    EXPECT_FALSE(stav.IsSlozkaPouzeCteni(1000));

    // Without a user the rights byte counts as empty.
    CBoSlozkyStav bezUzivatele;
    EXPECT_FALSE(bezUzivatele.IsKodPouzeCteni(1000));
    EXPECT_TRUE(bezUzivatele.IsKodPouzeCteni(2620));
}

TEST_F(CBoSlozkyStavVkladani, InsertableAndRecordOnlyComponents)
{
    metoda(2200, Vypocet::VOJ_KC);
    metoda(2201, Vypocet::INT_NES07_MINZK);
    metoda(1100, Vypocet::PRUMER_VYDEL);
    metoda(1101, Vypocet::KCS);
    EXPECT_TRUE(CBoSlozkyStav::IsKodNevkladany(2620));
    EXPECT_TRUE(CBoSlozkyStav::IsKodNevkladany(10003));
    EXPECT_FALSE(CBoSlozkyStav::IsKodNevkladany(10001));
    EXPECT_TRUE(stav.IsSlozkaNevkladana(2200));
    EXPECT_TRUE(stav.IsSlozkaNevkladana(2201));
    EXPECT_FALSE(stav.IsSlozkaNevkladana(1101));
    // 2200 and 2201 are both kept out of insertion, yet only 2200 is record-only; the two answers
    // must stay separate.
    EXPECT_TRUE(stav.IsSlozkaEvidencni(2200));
    EXPECT_FALSE(stav.IsSlozkaEvidencni(2201));

    // 3004 is not read-only in the rights test but still cannot be inserted, so neither answer can
    // be derived from the other.
    EXPECT_FALSE(CBoSlozkyStav::IsKodVkladatelny(3004));
    EXPECT_FALSE(CBoSlozkyStav::IsKodVkladatelny(3027));
    EXPECT_TRUE(CBoSlozkyStav::IsKodVkladatelny(3026));
    EXPECT_FALSE(stav.IsSlozkaVkladatelna(1100));
    EXPECT_FALSE(stav.IsSlozkaVkladatelna(2201));
    EXPECT_TRUE(stav.IsSlozkaVkladatelna(1101));
    EXPECT_TRUE(CBoSlozkyStav::IsKod2800(2800));
}

TEST_F(CBoSlozkyStavVkladani, AbsencesAndBenefitsByCodeAndMethod)
{
    // 2011, 2107 and 2108 share one method but only 2108 is expected to be an absence, which
    // proves that the code counts too.
    metoda(2011, Vypocet::INT_NEPL_MINZK);
    metoda(2107, Vypocet::INT_NEPL_MINZK);
    metoda(2108, Vypocet::INT_NEPL_MINZK);
    metoda(2109, Vypocet::INT_NEPL_MINNE);
    metoda(2302, Vypocet::INT_NES07_MINZK);
    metoda(2303, Vypocet::INT_DAV07_MINZK);
    metoda(2304, Vypocet::INT_OCR07_MINZK);
    metoda(2305, Vypocet::INT_MAT07_MINZK);
    metoda(2700, Vypocet::INT_ZTR07_MINZK);
    EXPECT_FALSE(stav.IsSlozkaNepritomnosti(2011));
    EXPECT_FALSE(stav.IsSlozkaNepritomnosti(2107));
    EXPECT_TRUE(stav.IsSlozkaNepritomnosti(2108));
    EXPECT_TRUE(stav.IsSlozkaNepritomnosti(2109));
    EXPECT_TRUE(stav.IsSlozkaNepritomnosti(2500));
    EXPECT_TRUE(stav.IsSlozkaNepritomnosti(2303));
    EXPECT_FALSE(stav.IsSlozkaNepritomnosti(2302));
    EXPECT_FALSE(stav.IsSlozkaNepritomnosti(2000));

    EXPECT_TRUE(stav.IsNemocSlozka(2399));
    EXPECT_TRUE(stav.IsNemocSlozka(2700));
    EXPECT_FALSE(stav.IsNemocSlozka(2400));
    // The benefit kind follows the registered method: 2302 and 2303 lie next to 2304, yet only the
    // first two are sickness benefits.
    EXPECT_TRUE(stav.IsNemocDavka(2302));
    EXPECT_TRUE(stav.IsNemocDavka(2303));
    EXPECT_FALSE(stav.IsNemocDavka(2304));
    EXPECT_TRUE(stav.IsOcrDavka(2304));
    EXPECT_TRUE(stav.IsMaterDavka(2305));
    EXPECT_FALSE(stav.IsMaterDavka(2304));
}

TEST_F(CBoSlozkyStavVkladani, PastPeriodEntries)
{
    metoda(1100, Vypocet::KCS_RDALSIPL);
    metoda(1101, Vypocet::KCS);
    EXPECT_FALSE(stav.IsKodMinulehoObdobi(3016));
    EXPECT_TRUE(stav.IsKodMinulehoObdobi(3015));
    EXPECT_FALSE(stav.IsKodMinulehoObdobi(3027));
    EXPECT_FALSE(stav.IsKodMinulehoObdobi(10002));
    // No past period: 3xxx codes are out because its year differs from the current one.
    EXPECT_FALSE(stav.IsSlozkaMinulehoObdobi(3015));
    EXPECT_TRUE(stav.IsSlozkaMinulehoObdobi(1101));

    // The state already holds the address of minule, so this assignment is enough. January and
    // March 2009 share a year, which opens 3015 and 3016.
    minule = CAoObdobi(1, 2009);
    EXPECT_TRUE(stav.IsKodMinulehoObdobi(3016));
    EXPECT_TRUE(stav.IsSlozkaMinulehoObdobi(3015));
    EXPECT_TRUE(stav.IsSlozkaMinulehoObdobi(3016));
    EXPECT_FALSE(stav.IsSlozkaMinulehoObdobi(3027));
    // A matching year does not help 4000 and 5000. 1100 is refused while 1101 passes, the
    // registered methods being the difference between them.
    EXPECT_FALSE(stav.IsSlozkaMinulehoObdobi(4000));
    EXPECT_FALSE(stav.IsSlozkaMinulehoObdobi(5000));
    EXPECT_FALSE(stav.IsSlozkaMinulehoObdobi(1100));
    EXPECT_TRUE(stav.IsSlozkaMinulehoObdobi(1101));

    // December 2008 is only three months before March 2009, but the year differs, so the 3xxx
    // codes close again; 1101 is unaffected.
    minule = CAoObdobi(12, 2008);
    EXPECT_FALSE(stav.IsKodMinulehoObdobi(3016));
    EXPECT_FALSE(stav.IsSlozkaMinulehoObdobi(3015));
    EXPECT_TRUE(stav.IsSlozkaMinulehoObdobi(1101));
}

TEST_F(CBoSlozkyStavVkladani, CodesAndMethodsValidInAYear)
{
    // Pairs such as 2607 in 2008 and 2009 pin the first valid year, and 2801 in 2010 and 2011 the
    // last. The month is fixed at 6, so only the year varies.
    const struct
    {
        quint16 kod;
        quint16 rok;
        bool platny;
    } cases[] = {{2801, 2010, true},  {2801, 2011, false}, {2450, 2011, false}, {2607, 2008, false},
                 {2607, 2009, true},  {2713, 2009, true},  {3005, 2007, false}, {3005, 2008, true},
                 {3031, 2008, false}, {3031, 2009, true},  {3016, 2008, false}, {1000, 1990, true}};
    for (const auto& c : cases)
        EXPECT_EQ(CBoSlozkyStav::IsKodPlatnyVObdobi(c.kod, CAoObdobi(6, c.rok)), c.platny)
            << c.kod << " " << c.rok;

    metoda(2200, Vypocet::INT_VOJ_MINNE);
    metoda(1500, Vypocet::POHOTNA_PROC_HOD);
    metoda(2302, Vypocet::INT_DAV07_MINZK);
    metoda(2801, Vypocet::KCS);
    // Each method is tried on both sides of a New Year: December 2004 is the last month for 2200,
    // and January 2009 the first for 2302.
    EXPECT_TRUE(stav.IsSlozkaPlatnaVObdobi(2200, CAoObdobi(12, 2004)));
    EXPECT_FALSE(stav.IsSlozkaPlatnaVObdobi(2200, CAoObdobi(1, 2005)));
    EXPECT_TRUE(stav.IsSlozkaPlatnaVObdobi(1500, CAoObdobi(12, 2006)));
    EXPECT_FALSE(stav.IsSlozkaPlatnaVObdobi(1500, CAoObdobi(1, 2007)));
    EXPECT_FALSE(stav.IsSlozkaPlatnaVObdobi(2302, CAoObdobi(12, 2008)));
    EXPECT_TRUE(stav.IsSlozkaPlatnaVObdobi(2302, CAoObdobi(1, 2009)));
    // 2801 has a plain KCS method, so the refusal comes from its code, which the table above ends
    // in 2010.
    EXPECT_FALSE(stav.IsSlozkaPlatnaVObdobi(2801, CAoObdobi(1, 2011)));
}

TEST_F(CBoSlozkyStavVkladani, RangeSearchWalksDefinedCodesInOrder)
{
    for (quint16 kod : {1000, 1005, 1999, 2000, 2300})
        metoda(kod, Vypocet::KCS);
    // Collects the codes of one range. The search reports the code through its last argument, and
    // the loop ends on the iterator, not on that code.
    const auto projdi = [this](quint16 od, quint16 do_) {
        std::vector<quint16> kody;
        quint16 kod = 0;
        auto p = stav.FindPrvniPopis(od, do_, kod);
        while (p != stav.EndPopis()) {
            kody.push_back(kod);
            // The iterator must move on first, because FindDalsiPopis also considers the position
            // it is given; without the step the same code would come back. After 2300 it is given
            // the end iterator and must accept it.
            ++p;
            p = stav.FindDalsiPopis(p, od, do_, kod);
        }
        return kody;
    };
    EXPECT_EQ(projdi(1000, 1999), (std::vector<quint16>{1000, 1005, 1999}));
    EXPECT_EQ(projdi(1001, 2000), (std::vector<quint16>{1005, 1999, 2000}));
    EXPECT_EQ(projdi(0, 65535), (std::vector<quint16>{1000, 1005, 1999, 2000, 2300}));
    EXPECT_TRUE(projdi(2001, 2299).empty());
    // A range whose lower bound exceeds its upper one is empty, not swapped.
    EXPECT_TRUE(projdi(1999, 1000).empty());

    // 7 is a marker: a search that finds nothing must leave the output argument untouched.
    quint16 kod = 7;
    EXPECT_EQ(stav.FindPrvniPopis(3000, 3999, kod), stav.EndPopis());
    EXPECT_EQ(kod, 7);
}
