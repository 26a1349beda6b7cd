// The personal blocks of the annual payroll record sheet made by a report run over employees
// whose March 2010 the program computed and stored.

#include "reports/CBoZdrojPrac.h"

#include "VyplatniceFixture.h"
#include "common/CAoDanRok.h"
#include "common/CAoPerson.h"
#include "common/CAoPracovnik.h"
#include "common/DatumInline.h"
#include "common/FormatPocty.h"
#include "db/recordsets/CAoMlPracovnikRadek.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavyMzdList.h"
#include "support/ZaznamZruseni.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class CBoZdrojPracTest : public VyplatniceFixture
{
protected:
    // Černý's master record and person data as the employee forms store them; the code-list
    // items of his citizenship (7 x 256 + 1) and marital status (8 x 256 + 2).
    qint32 cerny()
    {
        datumyVyplat();
        const qint32 id = zamestnanec({"Černý", "Petr", "103", 20000, 0});
        m_data.InsertUzivCiselnik(1, 7, 1, QStringLiteral("Česká republika"), QStringLiteral("CZ"),
                                  QString(), 0);
        m_data.InsertUzivCiselnik(1, 8, 2, QStringLiteral("ženatý"), QString(), QString(), 0);
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        EXPECT_EQ(stroj.OpenPracovnik(id), 0);
        CAoPracovnik& p = stroj.m_pracovnik;
        p.evid_cislo = QStringLiteral("E-77");
        p.rodne_prijmeni = QStringLiteral("Černý");
        p.misto_narozeni = QStringLiteral("Brno");
        p.obcan_kod = 7 * 256 + 1;
        p.rodst_kod = 8 * 256 + 2;
        p.prukaz_obc = QStringLiteral("123456789");
        p.vychov_deti = 2;
        p.zapocet_datum = InitDatum(2009, 12, 31);
        p.zapocet_roku = 12;
        p.zapocet_dnu = 40;
        stroj.m_person.poznamka = QStringLiteral("Přesčasy jen po dohodě");
        stroj.m_person.osdata = QStringLiteral("Řidič sk. B");
        EXPECT_TRUE(stroj.SavePracovnik());
        stroj.ClosePracovnik();
        return id;
    }
    // Černý's block of 2010 after `zmena` changed his master record, saved as the employee
    // forms save it.
    void blokPoZmene(const std::function<void(CAoPracovnik&)>& zmena, CAoMlPracovnikRadek& r)
    {
        const qint32 id = cerny();
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(stroj.OpenPracovnik(id), 0);
        zmena(stroj.m_pracovnik);
        ASSERT_TRUE(stroj.SavePracovnik());
        stroj.ClosePracovnik();
        definice(45, CBoZdrojPrac::kKod);
        spustit({45});
        ASSERT_TRUE(CDBSestavyMzdList(m_sestavy).ReadPracovnik(id, r));
    }
};

TEST(CBoZdrojPracTovarna, TheDefaultFactoryMakesThePersonalBlocksSourceForDataCode0)
{
    EXPECT_NE(CBoZdrojeTovarna::Vychozi().Find(CBoZdrojPrac::kKod, 0), nullptr);
}

// The block of the year 2010: numbers, name, the credited service carried to the report's year:
// 12 years and 40 days to 31 December 2009 and the relation running all of 2010 (from 2005,
// no end) give 13 years and 40 days to 31 December 2010; the marital status and the
// citizenship by their code-list texts; the residence of the year's declaration, which names
// no state (512), in the citizenship: short name, then its text in brackets; the documents,
// the children raised, the person data's note and free text, the department. A second run
// replaces the first run's block.
TEST_F(CBoZdrojPracTest, TheEmployeesBlockOfTheYearReplacesThePreviousRun)
{
    const qint32 id = cerny();
    definice(45, CBoZdrojPrac::kKod);
    spustit({45});
    spustit({45});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_MLPRACOV WHERE firma_id=1 AND "
                                   "uzivatel_id=7"))
                  .toInt(),
              1);
    CAoMlPracovnikRadek r;
    ASSERT_TRUE(CDBSestavyMzdList(m_sestavy).ReadPracovnik(id, r));
    EXPECT_EQ(r.pracovnik_id, id);
    EXPECT_EQ(r.osobni_cislo, QStringLiteral("103"));
    EXPECT_EQ(r.evid_cislo, QStringLiteral("E-77"));
    EXPECT_EQ(r.rodne_prijmeni, QStringLiteral("Černý"));
    EXPECT_EQ(r.misto_narozeni, QStringLiteral("Brno"));
    EXPECT_EQ(r.stav, QStringLiteral("ženatý"));
    EXPECT_EQ(r.zapocet_roku, FormatRokyDny(13, 40));
    EXPECT_EQ(r.zapocet_datum, InitDatum(2010, 12, 31));
    EXPECT_EQ(r.obcanstvi, QStringLiteral("Česká republika"));
    EXPECT_EQ(r.rezid_stat, QStringLiteral("CZ, (Česká republika)"));
    EXPECT_EQ(r.c_prukaz, QStringLiteral("123456789"));
    EXPECT_EQ(r.deti, 2);
    EXPECT_EQ(r.poznamka, QStringLiteral("Přesčasy jen po dohodě"));
    EXPECT_EQ(r.osobni_data, QStringLiteral("Řidič sk. B"));
    EXPECT_FALSE(r.uplne_jmeno.isEmpty());
    // The department of his item 6100 (the fixture's 5 "Výroba").
    EXPECT_EQ(r.utvar_nazev, QStringLiteral("Výroba"));
    // No block of another employee: the record stays as it was.
    CAoMlPracovnikRadek jiny;
    jiny.osobni_cislo = QStringLiteral("x");
    EXPECT_FALSE(CDBSestavyMzdList(m_sestavy).ReadPracovnik(id + 1000, jiny));
    EXPECT_EQ(jiny.osobni_cislo, QStringLiteral("x"));
}

// The clerk's Storno at the walk's first look, after the first employee's block: that block
// stays for the sheet, and nobody's after it is written.
TEST_F(CBoZdrojPracTest, AStornoKeepsTheBlocksOfTheEmployeesBegunBeforeIt)
{
    cerny();
    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    definice(45, CBoZdrojPrac::kKod);
    QStringList zaznam;
    ZaznamZruseni storno(zaznam, 1, ZaznamZruseni::Pocitat::Dotazy);
    spustit({45}, 1, 1, &storno);
    ASSERT_TRUE(zaznam.contains(QStringLiteral("cancel")));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_MLPRACOV WHERE firma_id=1 AND "
                                   "uzivatel_id=7"))
                  .toInt(),
              1)
        << zaznam.join(u' ').toStdString();
}

// Credited service counted to no date lies before all of the employment, which is carried
// whole: 12 years and 40 days plus 1 January 2005 to 31 December 2010, 2 191 days (2008 has
// 366); the 2 231 days lose the years 2010, 2009, 2008, 2007, 2006 and 2005 (365, 365, 366,
// 365, 365, 365 days) and keep 40: 18 years and 40 days to 31 December 2010, not the second
// set as it is stored.
TEST_F(CBoZdrojPracTest, ServiceCountedToNoDateCarriesTheWholeEmployment)
{
    CAoMlPracovnikRadek r;
    ASSERT_NO_FATAL_FAILURE(blokPoZmene(
        [](CAoPracovnik& p) {
            p.zapocet_datum = InitDatumNull();
            p.zap_puv_datum = InitDatum(2008, 6, 30);
            p.zap_puv_roku = 5;
            p.zap_puv_dnu = 10;
        },
        r));
    EXPECT_EQ(r.zapocet_roku, FormatRokyDny(18, 40));
    EXPECT_EQ(r.zapocet_datum, InitDatum(2010, 12, 31));
}

// Service counted to a date after the report year's end is not carried back: the end of the
// employment in 2010 (31 December 2010, the relation runs on) is not after 31 December 2011,
// so the block shows the 12 years and 40 days counted to 31 December 2011 as they stand.
TEST_F(CBoZdrojPracTest, ServiceCountedBeyondTheYearStandsAsCounted)
{
    CAoMlPracovnikRadek r;
    ASSERT_NO_FATAL_FAILURE(
        blokPoZmene([](CAoPracovnik& p) { p.zapocet_datum = InitDatum(2011, 12, 31); }, r));
    EXPECT_EQ(r.zapocet_roku, FormatRokyDny(12, 40));
    EXPECT_EQ(r.zapocet_datum, InitDatum(2011, 12, 31));
}

// An employee of Česko whose citizenship was left not entered (512) and who raised no
// children by the master record but claims the tax relief for one child all of 2010: his block
// reads the state as the first country of the list, "CZ, (Česko)" (not the placeholder "XX"),
// and one child, not 0.
TEST_F(CBoZdrojPracTest, AChildReliefAndACitizenshipNotEnteredReadAsTheyAre)
{
    const qint32 id = cerny();
    m_data.InsertUzivCiselnik(1, 2, 0, QStringLiteral("<nezadáno>"), QStringLiteral("XX"),
                              QString(), 0);
    m_data.InsertUzivCiselnik(1, 2, 1, QStringLiteral("Česko"), QStringLiteral("CZ"), QString(), 0);
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(id), 0);
    stroj.m_pracovnik.obcan_kod = CAoDanRok::kStatNezadan;
    stroj.m_pracovnik.vychov_deti = 0;
    pridejDite(stroj, 2010, 1);
    ASSERT_EQ(stroj.PrepocitatMesic(*stroj.GetPracMes()), 0);
    stroj.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj.SavePracovnik());
    stroj.ClosePracovnik();
    definice(45, CBoZdrojPrac::kKod);
    spustit({45});
    CAoMlPracovnikRadek r;
    ASSERT_TRUE(CDBSestavyMzdList(m_sestavy).ReadPracovnik(id, r));
    EXPECT_EQ(r.rezid_stat, QStringLiteral("CZ, (Česko)"));
    EXPECT_EQ(r.deti, 1);
}

} // namespace
