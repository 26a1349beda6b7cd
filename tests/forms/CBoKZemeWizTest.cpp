/*
 * Exercises the country form, CBoKZemeWiz, against a test data set, from entry and loading through
 * validation to the rows saved. A country has one row in ZEME_PLATKOEF for its name, capital and
 * currency, and one row per month in ZEME_PLATKOEF_MES for its coefficient and relation. The
 * fixture holds the program state that the forms read, and its helpers store currencies and
 * countries through the forms themselves. Tests then check the results by reloading a form or by
 * counting rows. Currencies must exist first, because countries refer to them by number.
 */
#include "forms/CBoKZemeWiz.h"

#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKValutaWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The month comes before the year in the constructor, while the tables and SetZemeMes write the
// same period as 1003: year 10, month 03.
const CAoObdobi kZemeBrezen(3, 2010);

// A data set whose open firm works in March 2010, with the euro at 25 crowns for one piece
// and the forint at 7 crowns for 100 pieces in March.
class ZemeWizTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        casovyStav.SetFirma(kFirma, 0);
        CBoCasovyStav::ProgramovyStav()->GetObdobi() = kZemeBrezen;
        // The order of these calls matters: the currencies are numbered as they are saved, so EUR
        // is 1, HUF 2 and USD 3, and the tests use those bare numbers.
        valuta("EUR", "euro", 25.0, 0);
        valuta("HUF", "forint", 7.0, 2);
        // A currency without a rate in March.
        valuta("USD", "dolar", 18.0, 0, CAoObdobi(2, 2010));
    }

    // The units argument is a power of ten, not a count: 0 means the rate is for one piece, 2 that
    // it is for 100.
    void valuta(const QString& kod, const QString& nazev, double kurz, qint32 jednotky,
                const CAoObdobi& obdobi = kZemeBrezen)
    {
        CBoKValutaWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_obdobi = obdobi;
        wiz.m_kod = kod;
        wiz.m_nazev = nazev;
        wiz.m_kurz = kurz;
        wiz.m_jednotky = quint16(jednotky);
        // A failed ASSERT leaves only this helper, not its caller. Called from SetUp it still
        // keeps the test body from running, but a test that calls the helper itself would go on
        // without the currency.
        ASSERT_EQ(wiz.Save(0), 0);
    }

    std::unique_ptr<CBoKZemeWiz> novy()
    {
        return std::make_unique<CBoKZemeWiz>(nullptr, 0, ParamKontextu(casovyStav));
    }

    // A country saved through the form; its number.
    quint16 zalozit(const QString& nazev, const QString& mesto, quint16 valuta, double koef,
                    double relace, const CAoObdobi& obdobi = kZemeBrezen, quint16 cislo = 0)
    {
        // With number 0 the form stays a new country; any other number loads that country first.
        // The fields are set after the load because loading would overwrite them.
        auto wiz = novy();
        if (cislo)
            wiz->LoadZeme(cislo, obdobi);
        wiz->m_obdobi = obdobi;
        wiz->m_nazev = nazev;
        wiz->m_mesto = mesto;
        wiz->m_valuta = valuta;
        wiz->m_koef = koef;
        wiz->m_relace = relace;
        // EXPECT is used because the ASSERT macros cannot stand in a function that returns a
        // value. A refused country therefore fails the test but still returns a number.
        EXPECT_EQ(wiz->Validate(0), 0);
        EXPECT_EQ(wiz->Save(0), 0);
        return wiz->m_cislo;
    }

    // Initialised from the base class's data, which is constructed earlier. While it lives it is
    // also the state that CBoCasovyStav::ProgramovyStav() returns, so the tests reach the same
    // object both ways.
    StavProgramu casovyStav{&DataCelek(data)};
};

TEST_F(ZemeWizTest, NewAndEditedCountriesReachTheTablesMonthByMonth)
{
    auto wiz = novy();
    EXPECT_DOUBLE_EQ(wiz->m_koef, 1.0);
    EXPECT_DOUBLE_EQ(wiz->m_relace, 1.0);
    EXPECT_TRUE(wiz->m_obdobi.IsEqual(kZemeBrezen));

    EXPECT_EQ(zalozit("Německo", "Berlín", 1, 1.25, 0.05), 1);
    EXPECT_EQ(zalozit("Maďarsko", "Budapešť", 2, 1.5, 20.0), 2);
    // Saving number 1 for April replaces the capital for the whole country but adds a month row
    // beside March. That leaves two countries and three month rows, with the March coefficient
    // still 1.25.
    EXPECT_EQ(zalozit("Německo", "Bonn", 1, 1.3, 0.052, CAoObdobi(4, 2010), 1), 1);
    ASSERT_TRUE(handler.errors.isEmpty());
    EXPECT_EQ(Pocet("ZEME_PLATKOEF"), 2);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF", "zzeme_cislo = 1 AND zeme_nazev = 'Německo' AND "
                                     "mesto_nazev = 'Bonn' AND valuta_cislo = 1"),
              1);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "zeme_cislo = 1 AND mesic = 1003 AND plat_koef = 1.25 "
                                         "AND plat_relace = 0.05"),
              1);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "zeme_cislo = 1 AND mesic = 1004 AND plat_koef = 1.3"), 1);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES"), 3);
}

TEST_F(ZemeWizTest, LoadingACountryGivesThePeriodsFiguresAndTheTwelveMonthsBefore)
{
    zalozit("Německo", "Berlín", 1, 1.25, 0.05, CAoObdobi(2, 2010));
    zalozit("Německo", "Berlín", 1, 1.2, 0.048, CAoObdobi(3, 2009), 1);
    zalozit("Německo", "Berlín", 1, 1.1, 0.044, CAoObdobi(2, 2009), 1);

    // March has no figures: 0 for both, and saving them is refused.
    auto wiz = novy();
    wiz->LoadZeme(1, kZemeBrezen);
    EXPECT_EQ(wiz->m_nazev, "Německo");
    EXPECT_EQ(wiz->m_mesto, "Berlín");
    EXPECT_EQ(wiz->m_valuta, 1);
    EXPECT_DOUBLE_EQ(wiz->m_koef, 0.0);
    EXPECT_DOUBLE_EQ(wiz->m_relace, 0.0);
    // Both figures are 0 here, and the coefficient's code is the one returned, so that check comes
    // before the relation's.
    EXPECT_EQ(wiz->Validate(0), 15479);
    // The window for March 2010 runs from March 2009 to February 2010. February 2009 is thirteen
    // months back and drops out, leaving two entries, the oldest first.
    ASSERT_EQ(wiz->GetHistorie().size(), 2u);
    EXPECT_TRUE(wiz->GetHistorie().begin()->first.IsEqual(CAoObdobi(3, 2009)));
    EXPECT_DOUBLE_EQ(wiz->GetHistorie().begin()->second.koef, 1.2);
    EXPECT_DOUBLE_EQ(wiz->GetHistorie().rbegin()->second.relace, 0.05);

    wiz->LoadZeme(1, CAoObdobi(2, 2010));
    EXPECT_DOUBLE_EQ(wiz->m_koef, 1.25);
    EXPECT_DOUBLE_EQ(wiz->m_relace, 0.05);
    // The loaded month is not part of its own history: February 2010 has figures, yet only the two
    // months of 2009 are counted.
    EXPECT_EQ(wiz->GetHistorie().size(), 2u); // February and March 2009
}

TEST_F(ZemeWizTest, ANumberAbove255IsLoadedAndANewCountryTakesTheNextAfterTheHighest)
{
    zalozit("Německo", "Berlín", 1, 1.25, 0.05);
    casovyStav.AddTransRef();
    // Written straight to the currency state, inside a transaction, because the form picks the
    // number of a new country itself. A number cut to one byte would turn 300 into 44, which the
    // load below would reveal.
    CBoCasovyStav::ProgramovyStav()->GetValutyStav().AddZeme(300, "Rakousko", "Vídeň", 1, true);
    CBoCasovyStav::ProgramovyStav()->GetValutyStav().SetZemeMes(300, 1003, 1.1, 0.044, true);
    casovyStav.CommitTrans();

    auto wiz = novy();
    wiz->LoadZeme(300, kZemeBrezen);
    EXPECT_EQ(wiz->m_cislo, 300);
    EXPECT_EQ(wiz->m_nazev, "Rakousko");
    EXPECT_DOUBLE_EQ(wiz->m_koef, 1.1);
    // Numbers 1 and 300 are taken: the highest plus one, not the first gap.
    EXPECT_EQ(zalozit("Polsko", "Varšava", 1, 1.3, 0.052), 301);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF", "zzeme_cislo = 301 AND zeme_nazev = 'Polsko'"), 1);
}

TEST_F(ZemeWizTest, EachCheckRefusesWithItsMessage)
{
    struct Pripad
    {
        QString nazev, mesto;
        quint16 valuta;
        double koef, relace;
        int vysledek;
        QString zprava;
    };
    // Each refused row breaks a single rule, so its code can come from that check alone. The last
    // row shows that the limit is strictly above zero, with no rounding of tiny values.
    const Pripad pripady[] = {
        {"", "Berlín", 1, 1.0, 1.0, 15477, "Není zadaný název země!"},
        {"Německo", "", 1, 1.0, 1.0, 15548, "Není zadaný název města!"},
        {"Německo", "Berlín", 0, 1.0, 1.0, 15478, "Není vybraná měna!"},
        {"Německo", "Berlín", 1, 0.0, 1.0, 15479, "Koeficient musí být větší než 0!"},
        {"Německo", "Berlín", 1, -1.0, 1.0, 15479, "Koeficient musí být větší než 0!"},
        {"Německo", "Berlín", 1, 1.0, 0.0, 15547, "Platová relace musí být větší než 0!"},
        {"Německo", "Berlín", 1, 0.000001, 0.000001, 0, ""},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.zprava.toStdString());
        auto wiz = novy();
        wiz->m_nazev = pripad.nazev;
        wiz->m_mesto = pripad.mesto;
        wiz->m_valuta = pripad.valuta;
        wiz->m_koef = pripad.koef;
        wiz->m_relace = pripad.relace;
        EXPECT_EQ(wiz->Validate(0), pripad.vysledek);
        QString text;
        wiz->GetMessageText(text, pripad.vysledek, {});
        if (pripad.vysledek) {
            EXPECT_EQ(text, pripad.zprava);
        }
    }
    // Validation must not write. Counts cannot be negative, so a sum of 0 proves both tables
    // empty.
    EXPECT_EQ(Pocet("ZEME_PLATKOEF") + Pocet("ZEME_PLATKOEF_MES"), 0);
}

TEST_F(ZemeWizTest, TheRelationIsTheCoefficientOverTheRateOfOnePiece)
{
    struct Pripad
    {
        quint16 valuta;
        double koef, relace;
    };
    // Saved after the three currencies of SetUp, so it becomes number 4, as the last case expects.
    valuta("JPY", "jen", 400.0, 2);
    const Pripad pripady[] = {
        {1, 1.25, 0.05}, // 1.25 / 25
        {2, 1.4, 20.0},  // 7 crowns for 100 pieces: 1.4 / 0.07
        {3, 1.25, 0.7},  // no rate in March: unchanged
        {4, 1.5, 0.375}, // 400 crowns for 100 pieces: 4 a piece, 1.5 / 4
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.valuta);
        auto wiz = novy();
        wiz->m_valuta = pripad.valuta;
        wiz->m_koef = pripad.koef;
        // A starting value that no computed case yields, so the case without a rate can show that
        // the field was left alone.
        wiz->m_relace = 0.7;
        CAoKontrolaPrvek tlacitko;
        EXPECT_EQ(wiz->OnVypocet(CAoKontrolaData::kSmerSave, tlacitko, 85, {}), 0);
        EXPECT_NEAR(wiz->m_relace, pripad.relace, 1e-12);
    }
}

TEST_F(ZemeWizTest, CoefficientFileRecordsUpdateOrAddCountries)
{
    zalozit("Německo", "Berlín", 1, 1.25, 0.05);
    // The fields are a tag, the date, country, capital, currency code, coefficient and relation.
    // An empty relation is computed from the rate, and a record may end early, leaving the
    // remaining fields empty.
    const CAoVeta veta[] = {
        // Same name and capital: the country is updated; the relation computed.
        {"@1", "20100310", "Německo", "Berlín", "EUR", "1,5", ""},
        // Another capital: a new country; relation given with a decimal point.
        {"@2", "20100310", "Německo", "Bonn", "HUF", "1.4", "0.5"},
        // An unknown currency.
        {"@3", "20100310", "Rakousko", "Vídeň", "ATS", "1.2", "1"},
        {"@4", "20100310", "Polsko"},
    };
    // Loaded but not saved, so the loop below still finds the country with its first figures.
    auto prvni = novy();
    prvni->LoadFromVeta(veta[0]);
    EXPECT_EQ(prvni->m_cislo, 1);
    EXPECT_EQ(prvni->m_valuta, 1);
    EXPECT_DOUBLE_EQ(prvni->m_koef, 1.5);
    EXPECT_NEAR(prvni->m_relace, 0.06, 1e-12); // 1.5 / 25

    CAoImportLog log;
    for (const CAoVeta& v : veta) {
        auto wiz = novy();
        wiz->LoadFromVeta(v);
        const int kod = wiz->Validate(0);
        // The result of WriteLog decides whether the record is saved. Accepted records add no
        // line, so four records leave two lines in the log.
        if (wiz->WriteLog(kod, log, {}) == 0) {
            EXPECT_EQ(wiz->Save(0), 0);
        }
    }
    // The unknown currency code leaves no currency chosen. The short record lacks both capital and
    // currency, and is reported for the capital because that check comes first.
    EXPECT_EQ(log.GetRadky(), QStringList({">>>Error:   \tNení vybraná měna!",
                                           ">>>Error:   \tNení zadaný název města!"}));
    EXPECT_EQ(Pocet("ZEME_PLATKOEF"), 2);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "zeme_cislo = 1 AND mesic = 1003 AND plat_koef = 1.5"), 1);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF", "zzeme_cislo = 2 AND mesto_nazev = 'Bonn' AND "
                                     "valuta_cislo = 2"),
              1);
    EXPECT_EQ(Pocet("ZEME_PLATKOEF_MES", "zeme_cislo = 2 AND plat_relace = 0.5"), 1);
}

TEST_F(ZemeWizTest, TheCurrencyComboListsTheCurrenciesByNumber)
{
    CAoKontrolaOkno okno;
    CAoKontrolaPrvek& combo = okno.AddPrvek(CBoKZemeWiz::kIdValuta);
    EXPECT_EQ(novy()->SetupControl(&okno, CBoKZemeWiz::kIdValuta, 54), 1);
    // The texts and the numbers are parallel lists, matched by position. USD is offered although
    // it has no rate in March.
    EXPECT_EQ(combo.m_polozky, QStringList({"EUR (euro)", "HUF (forint)", "USD (dolar)"}));
    EXPECT_EQ(combo.m_data, QList<qint32>({1, 2, 3}));
}

} // namespace
