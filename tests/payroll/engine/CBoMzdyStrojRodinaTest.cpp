/*
 * Checks the validation of an employee's relief rows (child, spouse, school, lender) and the
 * adding and changing of such rows. Each case starts from one valid child, spoils a field or two
 * and compares the returned code and the collected warnings. In these cases 0 means accepted, 1
 * accepted with warnings, and a five-digit code names the error. The second test stores rows in
 * the engine first, because duplicates are judged against the members already there.
 */
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A child that passes full validation without a warning, so that whatever a case reports comes
// from its own change.
CBoRodinaUdaje reliefDite()
{
    CBoRodinaUdaje u;
    // A girl born 1 January 2005 (month + 50): 055101000 = 11 x 5009181 + 9, check digit 9.
    u.rodcislo_ico = QStringLiteral("0551010009");
    u.datum_narozeni = COleDateTime(2005, 1, 1, 0, 0, 0);
    u.prijmeni_nazev = QStringLiteral("Nová");
    u.jmeno = QStringLiteral("Eva");
    u.pomer = CAoRodinaS::kDite;
    u.sniz_dan = CAoObdobi(12, 2009);
    return u;
}

// Turns the form values into a stored member. A field that is not filled in becomes an empty
// string, a null date or an empty period, so the difference between missing and empty, which
// validation reports by different codes, is lost here.
CAoRodinaS reliefClen(const CBoRodinaUdaje& u)
{
    return CAoRodinaS(0, u.rodcislo_ico.value_or(QString()),
                      u.datum_narozeni.value_or(InitDatumNull()), 0, u.nema_rodcis,
                      u.prijmeni_nazev.value_or(QString()), u.jmeno.value_or(QString()), QString(),
                      QString(), u.pomer, u.sniz_dan.value_or(CAoObdobi()), 0);
}

class ReliefStrojTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Makes March 2009 the current month, against which a birth number of April 2009 counts as
        // born in the future.
        m_stav.SetKonfigObdobi(1, 2000, 1, 2000, 3, 2009, 0, 0, 0, 0, 0, 0);
        // The employee's own birth date matters for the school rows, whose age limits are counted
        // from it.
        m_stroj.m_pracovnik.rodne_cislo = QStringLiteral("8505051234"); // born 5.5.1985
    }
    StavProgramu m_stav{nullptr};
    CBoMzdyStroj m_stroj;
};

TEST_F(ReliefStrojTest, ValuesOfAChildSpouseSchoolAndLender)
{
    struct Pripad
    {
        const char* nazev;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*uprav)(CBoRodinaUdaje&);
        // Passed on as the second argument. Full validation adds the checks for missing values,
        // claim periods and duplicates; without it a missing birth number is accepted, while a
        // malformed one is still an error.
        bool uplna;
        int ocekavano;
        std::vector<qint32> varovani;
    };
    const Pripad pripady[] = {
        {"complete child", [](CBoRodinaUdaje&) {}, true, 0, {}},
        {"birth number missing",
         [](CBoRodinaUdaje& u) { u.rodcislo_ico.reset(); },
         true,
         15000,
         {}},
        // The engine's birth-number check: its errors end the validation, a wrong check digit
        // (055101123 = 11 x 5009193, so 0, not 4) is a warning.
        {"birth number too short",
         [](CBoRodinaUdaje& u) { u.rodcislo_ico = QStringLiteral("05510"); },
         false,
         15009,
         {}},
        {"birth number of month 13",
         [](CBoRodinaUdaje& u) { u.rodcislo_ico = QStringLiteral("0513321234"); },
         false,
         15010,
         {}},
        {"born after the current month",
         [](CBoRodinaUdaje& u) { u.rodcislo_ico = QStringLiteral("0904010000"); },
         false,
         15011,
         {}},
        {"wrong check digit",
         [](CBoRodinaUdaje& u) { u.rodcislo_ico = QStringLiteral("0551011234"); },
         true,
         1,
         {10000}},
        {"no birth number: only the birth date is checked",
         [](CBoRodinaUdaje& u) {
             u.rodcislo_ico = QStringLiteral("05010120");
             // With this flag the number is not held to the birth-number rules, so the eight
             // characters pass.
             u.nema_rodcis = 1;
         },
         true,
         0,
         {}},
        {"birth number not asked for",
         [](CBoRodinaUdaje& u) { u.rodcislo_ico.reset(); },
         false,
         0,
         {}},
        {"birth date empty",
         [](CBoRodinaUdaje& u) { u.datum_narozeni = InitDatumNull(); },
         false,
         15015,
         {}},
        {"birth date invalid",
         [](CBoRodinaUdaje& u) { u.datum_narozeni->SetStatus(COleDateTime::invalid); },
         false,
         15010,
         {}},
        {"surname of one character",
         [](CBoRodinaUdaje& u) { u.prijmeni_nazev = QStringLiteral("N"); },
         false,
         15004,
         {}},
        {"surname empty",
         [](CBoRodinaUdaje& u) { u.prijmeni_nazev = QString(); },
         false,
         15002,
         {}},
        {"first name empty", [](CBoRodinaUdaje& u) { u.jmeno = QString(); }, false, 15003, {}},
        {"claimed past the 26th birthday",
         [](CBoRodinaUdaje& u) { u.sniz_dan = CAoObdobi(2, 2031); },
         true,
         15032,
         {}},
        {"claimed to the month of the 26th birthday",
         [](CBoRodinaUdaje& u) { u.sniz_dan = CAoObdobi(1, 2031); },
         true,
         0,
         {}},
        {"claim period empty",
         [](CBoRodinaUdaje& u) { u.sniz_dan = CAoObdobi(); },
         true,
         1,
         {10018}},
        {"claim period missing", [](CBoRodinaUdaje& u) { u.sniz_dan.reset(); }, true, 15031, {}},
        {"spouse without a claim period",
         [](CBoRodinaUdaje& u) {
             u.pomer = CAoRodinaS::kManzel;
             // A missing period has a code for each kind: 15035 for a spouse, 15031 for a child.
             u.sniz_dan.reset();
         },
         true,
         15035,
         {}},
        {"student past the 26th birthday",
         [](CBoRodinaUdaje& u) {
             u.pomer = CAoRodinaS::kSkola;
             // The age is the employee's, not the row's: born on 5 May 1985, he turns 26 in May
             // 2011, so June 2011 is the first month past it and brings only a warning.
             u.sniz_dan = CAoObdobi(6, 2011);
         },
         true,
         1,
         {10011}},
        {"student past the 28th birthday",
         [](CBoRodinaUdaje& u) {
             u.pomer = CAoRodinaS::kSkola;
             // The employee turns 28 in May 2013; from the month after, the claim is an error and
             // no longer a warning.
             u.sniz_dan = CAoObdobi(6, 2013);
         },
         true,
         15042,
         {}},
        {"school without a name",
         [](CBoRodinaUdaje& u) {
             u.pomer = CAoRodinaS::kSkola;
             // For a school the empty name gives 15033, not the 15002 of a person without a
             // surname.
             u.prijmeni_nazev = QString();
         },
         true,
         15033,
         {}},
        {"lender without the account",
         [](CBoRodinaUdaje& u) {
             u.pomer = CAoRodinaS::kVeritel;
             // For a lender this field carries the account, so leaving it empty is reported as
             // 15034 and not as a birth-number error.
             u.rodcislo_ico = QString();
         },
         true,
         15034,
         {}},
        {"lender without a claim period",
         [](CBoRodinaUdaje& u) {
             u.pomer = CAoRodinaS::kVeritel;
             // An empty period, unlike a missing one, is accepted with a warning, here 10021 where
             // a child gets 10018.
             u.sniz_dan = CAoObdobi();
         },
         true,
         1,
         {10021}},
        {"other relation", [](CBoRodinaUdaje& u) { u.pomer = 99; }, true, 0, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The warnings are kept in the engine, which all cases share, so the list is emptied to
        // hold this case's alone.
        m_stroj.GetVarovani().clear();
        // Built anew for each case, since the change is made in place.
        CBoRodinaUdaje u = reliefDite();
        p.uprav(u);
        EXPECT_EQ(m_stroj.ValidateReliefItem(nullptr, p.uplna, u), p.ocekavano);
        EXPECT_EQ(m_stroj.GetVarovani(), p.varovani);
    }
}

TEST_F(ReliefStrojTest, SecondChildWithTheSameBirthNumber)
{
    quint16 cislo = 0;
    // The number given to the new member comes back through the first argument, starting at 1.
    ASSERT_EQ(m_stroj.AddReliefItem(cislo, reliefClen(reliefDite()), false, true), 0);
    EXPECT_EQ(cislo, 1);
    // A null member means a new row, so member 1 counts as a duplicate.
    EXPECT_EQ(m_stroj.ValidateReliefItem(nullptr, true, reliefDite()), 15038);
    // Duplicates are looked for in full validation only.
    EXPECT_EQ(m_stroj.ValidateReliefItem(nullptr, false, reliefDite()), 0);
    // Passing the stored member leaves it out of the comparison; otherwise an edited row would
    // clash with itself.
    EXPECT_EQ(m_stroj.ValidateReliefItem(&*m_stroj.FindPolozkaId(1), true, reliefDite()), 0)
        << "the member itself";
    quint16 druhe = 0;
    EXPECT_EQ(m_stroj.AddReliefItem(druhe, reliefClen(reliefDite()), false, true), 15038);
    // The refused row must not have been added.
    EXPECT_EQ(m_stroj.m_rodina.size(), 1u);

    // A birth number in the date form names a child only together with the names.
    CBoRodinaUdaje datumovy = reliefDite();
    datumovy.rodcislo_ico = QStringLiteral("05010120");
    datumovy.nema_rodcis = 1;
    // Accepted beside member 1 although the names agree, because the numbers differ.
    ASSERT_EQ(m_stroj.AddReliefItem(druhe, reliefClen(datumovy), false, true), 0);
    EXPECT_EQ(druhe, 2);
    CBoRodinaUdaje sourozenec = datumovy;
    // Same number as member 2 but another first name, so no duplicate.
    sourozenec.jmeno = QStringLiteral("Ema");
    EXPECT_EQ(m_stroj.ValidateReliefItem(nullptr, true, sourozenec), 0);
    datumovy.pomer = CAoRodinaS::kManzel;
    // Number and names match member 2, but as a spouse the row gets 15039 instead of the child's
    // 15038.
    EXPECT_EQ(m_stroj.ValidateReliefItem(nullptr, true, datumovy), 15039);

    CAoRodinaS zmena = reliefClen(sourozenec);
    EXPECT_EQ(m_stroj.UpdateReliefItem(m_stroj.FindPolozkaId(2), zmena, false, true), 0);
    EXPECT_EQ(m_stroj.FindPolozkaId(2)->jmeno, QStringLiteral("Ema"));
    // The replacement carries no number of the member it replaces, so the update has to keep the
    // old one.
    EXPECT_EQ(m_stroj.FindPolozkaId(2)->cislo_prisl, 2);
    // An unknown number gives the end position, which must not be dereferenced.
    EXPECT_EQ(m_stroj.FindPolozkaId(7), m_stroj.m_rodina.end());
}

} // namespace
