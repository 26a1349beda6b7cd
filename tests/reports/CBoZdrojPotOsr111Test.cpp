// The answer to a court's inquiry about earnings: the items of a month sorted into the form's
// rows, and a report run over a firm whose March 2010 the program computed and stored.

#include "reports/CBoZdrojPotOsr111.h"

#include "PotvrzeniFixture.h"
#include "payroll/core/CBoMesicKontext.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include <gtest/gtest.h>

namespace {

using Radek = CAoPotOsr111Mesic;
constexpr quint16 kLstOsr111 = 102;

class CBoZdrojPotOsr111Test : public PotvrzeniFixture
{
protected:
    std::vector<Radek> mesice(qint32 pracovnik, CAoPotvrzHlav* hlava = nullptr)
    {
        std::vector<Radek> m;
        CDBSestavyPotvrzeni(m_sestavy).ReadPotOsr111(CBoZdrojPotOsr111::kKodData, pracovnik, hlava,
                                                     &m);
        return m;
    }
};

} // namespace

TEST_F(CBoZdrojPotOsr111Test, EachItemGoesToTheRowOfItsKind)
{
    const CAoObdobi brezen(3, 2010);
    definuj(1100, 42, 0, brezen);   // a basic component paid for a longer period
    definuj(12000, 135, 0, brezen); // a code above 10000 told by its method only
    definuj(12001, 1, 0, brezen);
    definuj(1160, 123, 0, brezen); // other performance, longer than a month
    const CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    struct Pripad
    {
        quint16 kod;
        quint16 pomer;
        int radek; // -1: no row
        bool delsi;
    };
    const Pripad pripady[] = {
        {1000, 1, Radek::kZakladni, false},
        {1100, 1, Radek::kZakladni, true},
        {1101, 1, Radek::kZakladni, false},
        {1160, 1, Radek::kOstatniPlneni, true},
        {1508, 1, Radek::kPohotovost, false},
        {1518, 1, Radek::kPohotovost, false},
        {1520, 1, Radek::kPriplatky, false},
        {1600, 1, Radek::kOstatni, false},
        {1750, 1, Radek::kOstatni, false},
        {1800, 1, Radek::kOstatniPlneni, false},
        {2000, 1, Radek::kNahrady, false},
        {2607, 1, Radek::kDavkyNP, false},
        {2300, 1, Radek::kDavkyNP, false},
        {2600, 1, Radek::kNahrady, false},
        {2200, 1, Radek::kOstatniPlneni, false},
        {3070, 0, Radek::kZalohaDane, false},
        {3016, 1, Radek::kSocPoj, false},
        {3019, 2, Radek::kSocPoj, false},
        {3016, 0, -1, false},
        {3025, 1, Radek::kZdrPoj, false},
        {3025, 0, -1, false},
        {5000, 0, Radek::kOstatniSrazky, false},
        {5003, 0, Radek::kOstatniSrazky, false},
        {5005, 0, -1, false},
        {12000, 0, Radek::kOstatniSrazky, false},
        {12001, 1, -1, false},
        {6000, 1, -1, false},
    };
    for (const Pripad& p : pripady) {
        Radek r(brezen);
        CBoZdrojPotOsr111::AddPolozka(slozky, p.kod, 250, p.pomer, r);
        for (int i = 0; i < Radek::kPocet; ++i) {
            const bool ocekavano = i == p.radek || (p.delsi && i == Radek::kDelsiNezMesic);
            EXPECT_EQ(r.hodnoty[std::size_t(i)], ocekavano ? 250 : 0)
                << "code " << p.kod << " relation " << p.pomer << " value " << i + 1;
        }
    }
}

TEST_F(CBoZdrojPotOsr111Test, TheNetWageOfAMonthWithOnlyDeductionsIsZero)
{
    Radek r(CAoObdobi(3, 2010));
    r.hodnoty[Radek::kOstatniSrazky] = 3000;
    EXPECT_EQ(r.GetCistaMzda(), 0);
    // 20 000 + 500 + 300 + 200 + 100 + 50 - 1 950 - 1 300 - 900 = 17 000.
    r.hodnoty[Radek::kZakladni] = 20000;
    r.hodnoty[Radek::kPriplatky] = 500;
    r.hodnoty[Radek::kOstatni] = 300;
    r.hodnoty[Radek::kNahrady] = 200;
    r.hodnoty[Radek::kPohotovost] = 100;
    r.hodnoty[Radek::kDavkyNP] = 50;
    r.hodnoty[Radek::kZalohaDane] = 1950;
    r.hodnoty[Radek::kSocPoj] = 1300;
    r.hodnoty[Radek::kZdrPoj] = 900;
    r.hodnoty[Radek::kOstatniPlneni] = 999; // not part of the net wage
    EXPECT_EQ(r.GetCistaMzda(), 17000);
}

TEST_F(CBoZdrojPotOsr111Test, TheComputedMarchFillsItsRowAndTheHead)
{
    // March 2010 by hand: wage 20 000; employee social insurance 6.5 % = 1 300, health 4.5 %
    // = 900; super-gross 20 000 x 1.34 = 26 800, tax 15 % = 4 020 less the taxpayer's relief
    // 2 070 = 1 950. Net 20 000 - 1 950 - 1 300 - 900 = 15 850. Of the deductions only the
    // maintenance 5002 (3 000) is among the codes 5000-5003; the loan, savings and meals are
    // none of the form's rows. The tax row takes the advance 3008 by its method (100 in the
    // firm's catalogue) and the relief 3070 (-2 070) by its code: 4 020 - 2 070.
    definuj(3008, 100, 0, CAoObdobi(3, 2010));
    const qint32 id = odchazejici();
    definice(kLstOsr111, CBoZdrojPotOsr111::kKodData);
    spustitPotvrzeni(kLstOsr111, nullptr);

    CAoPotvrzHlav hlava;
    const std::vector<Radek> m = mesice(id, &hlava);
    EXPECT_EQ(hlava.pracovnik_id, id);
    EXPECT_EQ(hlava.pomer_id, 0);
    EXPECT_EQ(hlava.uplne_jmeno, QStringLiteral("Petr Dvořák"));
    EXPECT_EQ(hlava.rodne_cislo, QStringLiteral("700101/1234"));
    EXPECT_NE(hlava.zamest_od.GetStatus(), COleDateTime::valid);
    EXPECT_NE(hlava.zamest_do.GetStatus(), COleDateTime::valid);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].obdobi, CAoObdobi(3, 2010));
    std::array<qint32, Radek::kPocet> ocekavane{};
    // March 2010: 23 working days (Monday 1st to Wednesday 31st, no public holiday), none
    // missed, no overtime.
    ocekavane[Radek::kOdpracovano] = 23;
    ocekavane[Radek::kZakladni] = 20000;
    ocekavane[Radek::kZalohaDane] = 1950;
    ocekavane[Radek::kSocPoj] = 1300;
    ocekavane[Radek::kZdrPoj] = 900;
    ocekavane[Radek::kCistaMzda] = 15850;
    ocekavane[Radek::kOstatniSrazky] = 3000;
    for (int i = 0; i < Radek::kPocet; ++i)
        EXPECT_EQ(m[0].hodnoty[std::size_t(i)], ocekavane[std::size_t(i)]) << "value " << i + 1;
}

TEST_F(CBoZdrojPotOsr111Test, ANewRunReplacesTheUsersMonthRows)
{
    const qint32 id = odchazejici();
    definice(kLstOsr111, CBoZdrojPotOsr111::kKodData);
    // A row left by an earlier run, under whatever employee, is removed with the user's heads.
    CAoPotOsr111Zapis stary;
    stary.hlava.pracovnik_id = id + 100;
    stary.mesice.emplace_back(CAoObdobi(2, 2010));
    CDBSestavyPotvrzeni(m_sestavy).InsertPotOsr111(CBoZdrojPotOsr111::kKodData, stary);
    ASSERT_EQ(mesice(id + 100).size(), 1u);
    spustitPotvrzeni(kLstOsr111, nullptr);
    spustitPotvrzeni(kLstOsr111, nullptr);
    EXPECT_TRUE(mesice(id + 100).empty());
    EXPECT_EQ(CDBSestavyPotvrzeni(m_sestavy).ListPotvrzHlav(CBoZdrojPotOsr111::kKodData, 0).size(),
              1u);
    EXPECT_EQ(mesice(id).size(), 1u);
}

// The database refuses Adam's month row: the refusal is shown, his head is still written, and
// the next employee's answer is written whole (the run does not stop at the first fault).
TEST_F(CBoZdrojPotOsr111Test, ARefusedMonthRowIsShownAndTheOtherRowsAreWritten)
{
    definuj(3008, 100, 0, CAoObdobi(3, 2010));
    definice(kLstOsr111, CBoZdrojPotOsr111::kKodData);
    const qint32 adam = zamestnanec({.prijmeni = "Adam", .jmeno = "Jan", .osobniCislo = "1"});
    const qint32 bily = zamestnanec({.prijmeni = "Bílý", .jmeno = "Petr", .osobniCislo = "2"});
    sql(QStringLiteral("CREATE TRIGGER osr111_odmitnout BEFORE INSERT ON ZSEST_POTVVRZ_OSR111 "
                       "WHEN NEW.pracovnik_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(adam));
    m_handler.errors.clear();
    EXPECT_NO_THROW(spustitPotvrzeni(kLstOsr111, nullptr));
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    EXPECT_TRUE(mesice(adam).empty());
    EXPECT_EQ(CDBSestavyPotvrzeni(m_sestavy).ListPotvrzHlav(CBoZdrojPotOsr111::kKodData, 0).size(),
              2u);
    // Bílý's March as the computed March above: net 15 850.
    ASSERT_EQ(mesice(bily).size(), 1u);
    EXPECT_EQ(mesice(bily)[0].hodnoty[Radek::kCistaMzda], 15850);
}

namespace {

// A run of the court inquiry over March 2010 admitting, by the run's two halves, the months
// with the payout mark (`cast1`) and those without it (`cast2`).
void spustitCasti(CBoCasovyStav& stav, CDBSestavy& sestavy, CBoZdrojeMzdyStroj& stroj,
                  const std::set<qint32>& ids, qint32 cast1, qint32 cast2)
{
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePotvrzeni(tovarna, nullptr);
    CZulpasZdrojeSestav beh(stav, &sestavy, stroj);
    beh.SetTovarna(tovarna);
    beh.AddZdroj(kLstOsr111);
    beh.RunForVyber(CAoObdobi(3, 2010), ids, 0, 0, cast1, cast2);
    beh.ReleaseZdroje();
}

} // namespace

// The month with the payout mark on its department item belongs to the run's first half: a run
// of the second half alone refuses it, and the one without the mark the other way round. A
// refused employee keeps his header without months.
TEST_F(CBoZdrojPotOsr111Test, AMonthOutsideTheRunsHalfByThePayoutMarkAddsNoRow)
{
    // Each month as the computed March above: net 15 850 (the advance 3008 by its method).
    definuj(3008, 100, 0, CAoObdobi(3, 2010));
    definice(kLstOsr111, CBoZdrojPotOsr111::kKodData);
    const qint32 sPriznakem =
        zamestnanec({.prijmeni = "Adam", .jmeno = "Jan", .osobniCislo = "1", .priznak = true});
    const qint32 bezPriznaku =
        zamestnanec({.prijmeni = "Bílý", .jmeno = "Petr", .osobniCislo = "2"});
    spustitCasti(*m_stav, m_sestavy, *m_beh, m_ids, 0, 1);
    EXPECT_TRUE(mesice(sPriznakem).empty());
    ASSERT_EQ(mesice(bezPriznaku).size(), 1u);
    EXPECT_EQ(mesice(bezPriznaku)[0].hodnoty[Radek::kCistaMzda], 15850);
    EXPECT_EQ(CDBSestavyPotvrzeni(m_sestavy).ListPotvrzHlav(CBoZdrojPotOsr111::kKodData, 0).size(),
              2u);

    spustitCasti(*m_stav, m_sestavy, *m_beh, m_ids, 1, 0);
    ASSERT_EQ(mesice(sPriznakem).size(), 1u);
    EXPECT_EQ(mesice(sPriznakem)[0].hodnoty[Radek::kCistaMzda], 15850);
    EXPECT_TRUE(mesice(bezPriznaku).empty());
}

// Overtime entered for the month as the summary item 6001 number 2: 300 minutes in its amount
// and 120 in its rate field give row 4 their sum, 420 minutes (7 hours).
TEST_F(CBoZdrojPotOsr111Test, TheOvertimeSummaryGivesRowFourInMinutes)
{
    definice(kLstOsr111, CBoZdrojPotOsr111::kKodData);
    const qint32 id = zamestnanec({.prijmeni = "Adam", .jmeno = "Jan", .osobniCislo = "1"});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    CBoMzdaS prescasy = celyPolozka(6001, 300);
    prescasy.cislo = 2;
    prescasy.pocjed = 120;
    s.GetPracMes()->FindPomer(1)->AddPolozka(prescasy);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustitPotvrzeni(kLstOsr111, nullptr);
    const std::vector<Radek> m = mesice(id);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].hodnoty[Radek::kPrescasy], 420);
}
