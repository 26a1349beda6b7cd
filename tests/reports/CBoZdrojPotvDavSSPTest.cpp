// The income documents for state social support: the periods offered and chosen, and a monthly
// run over the March 2010 the program computed and stored.

#include "reports/CBoZdrojPotvDavSSP.h"

#include "PotvrzeniFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMesicKontext.h"
#include "platform/StringTable.h"
#include "reports/CAoZdrojParam.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotvrz.h"

#include <gtest/gtest.h>

namespace {

// The clerk chooses March 2010 in the months dialog.
class VolbaBreznaSsp : public IVolbaObdobi
{
public:
    int Zvolit(const std::vector<CAoObdobi>& nabidka, const QString&, quint16, CAoObdobi& od,
               CAoObdobi& po, bool, bool) override
    {
        m_nabidka = nabidka;
        m_od = od;
        m_po = po;
        od = po = CAoObdobi(3, 2010);
        return 1;
    }
    std::vector<CAoObdobi> m_nabidka;
    CAoObdobi m_od;
    CAoObdobi m_po;
};

using Ssp = CBoZdrojPotvDavSSP;
using CBoZdrojPotvDavSSPTest = PotvrzeniFixture;

} // namespace

TEST(CBoZdrojPotvDavSSPObdobi, TheYearsAndQuartersOfferedAndTheirMonths)
{
    // Data from March 2008, current February 2010: the years 2008 and 2009.
    const CAoObdobi a08(3, 2008);
    const CAoObdobi c10(2, 2010);
    EXPECT_EQ(Ssp::NabidkaRoku(a08, c10),
              (std::map<qint32, QString>{{2008, QStringLiteral(" rok 2008 ")},
                                         {2009, QStringLiteral(" rok 2009 ")}}));
    EXPECT_EQ(Ssp::ObdobiRoku(2008, a08, c10), std::pair(CAoObdobi(3, 2008), CAoObdobi(12, 2008)));
    EXPECT_EQ(Ssp::ObdobiRoku(2009, a08, c10), std::pair(CAoObdobi(1, 2009), CAoObdobi(12, 2009)));
    // While a job runs: the last complete year and quarter before the current month.
    EXPECT_EQ(Ssp::VychoziRok(CAoObdobi(1, 2010)), 2009);
    EXPECT_EQ(Ssp::VychoziRok(CAoObdobi(5, 2010)), 2009);
    EXPECT_EQ(Ssp::VychoziCtvrtleti(CAoObdobi(5, 2010)), 2010 * 65536 + 1);
    EXPECT_EQ(Ssp::VychoziCtvrtleti(CAoObdobi(4, 2010)), 2010 * 65536 + 1);
    EXPECT_EQ(Ssp::VychoziCtvrtleti(CAoObdobi(1, 2010)), 2009 * 65536 + 4);
    // Data from January 2010, current February 2010: the first quarter, January alone.
    const CAoObdobi a10(1, 2010);
    EXPECT_EQ(
        Ssp::NabidkaCtvrtleti(a10, c10),
        (std::map<qint32, QString>{{2010 * 65536 + 1, QStringLiteral(" rok 2010  1.čtvrtletí")}}));
    // The text of a quarter is the string table's, as every source offering quarters shows it.
    EXPECT_EQ(platform::tr(6236), QStringLiteral(" rok %d  %d.čtvrtletí"));
    EXPECT_EQ(Ssp::ObdobiCtvrtleti(2010 * 65536 + 1, a10, c10),
              std::pair(CAoObdobi(1, 2010), CAoObdobi(1, 2010)));
    // Data from February 2009: its first quarter runs from February to March.
    const CAoObdobi a09(2, 2009);
    EXPECT_EQ(Ssp::ObdobiCtvrtleti(2009 * 65536 + 1, a09, c10),
              std::pair(CAoObdobi(2, 2009), CAoObdobi(3, 2009)));
    EXPECT_EQ(Ssp::NabidkaCtvrtleti(a09, CAoObdobi(8, 2009)).size(), 2u); // Q1 and Q2 of 2009
}

TEST_F(CBoZdrojPotvDavSSPTest, TheComputedMarchIsAMonthlyRowWithItsIncomePremiumsAndTax)
{
    // March 2010 by hand: taxable wage 20 000; premiums 1 300 social + 900 health = 2 200;
    // tax 4 020 less the relief 2 070 = 1 950. The settlement is paid on 12 April, in the next
    // month: marker 100. The relation ends on 31 March: the span 1 to 31 March.
    const qint32 id = odchazejici();
    definice(Ssp::kMesicni, Ssp::kMesicni);
    VolbaBreznaSsp volba;
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePotvDavSSP(tovarna, &volba, nullptr);
    spustitZTovarny(Ssp::kMesicni, tovarna);
    // The months from the data's start to the current one; proposed the three before it.
    ASSERT_FALSE(volba.m_nabidka.empty());
    EXPECT_EQ(volba.m_nabidka.back(), CAoObdobi(3, 2010));
    EXPECT_EQ(volba.m_od, CAoObdobi(12, 2009));
    EXPECT_EQ(volba.m_po, CAoObdobi(2, 2010));

    std::vector<CAoPotvDavSSPRadek> radky;
    CDBSestavyPotvrz(m_sestavy).LoadPotvDavSSP(id, Ssp::kMesicni, radky);
    ASSERT_EQ(radky.size(), 1u);
    const CAoPotvDavSSPRadek& r = radky[0];
    EXPECT_EQ(r.prijmeni, QStringLiteral("Dvořák"));
    EXPECT_EQ(r.jmeno, QStringLiteral("Petr"));
    EXPECT_EQ(r.rodne_cislo, QStringLiteral("7001011234"));
    EXPECT_EQ(r.dateOd, InitDatum(2010, 3, 1));
    EXPECT_EQ(r.dateDo, InitDatum(2010, 3, 31));
    EXPECT_EQ(r.ctvrtleti, 100);
    EXPECT_EQ(r.zdanit_prij_zavcin, 20000);
    EXPECT_EQ(r.prij_uziv_vozidla, 0);
    EXPECT_EQ(r.nahrada_mzdy, 0);
    EXPECT_EQ(r.prij_pracnesch, 0);
    EXPECT_EQ(r.davky_nempoj, 0);
    EXPECT_EQ(r.odpocet_soczab, 2200);
    EXPECT_EQ(r.odpocet_dane_zprijmu, 1950);
}

// The database refuses Adam's monthly row: the refusal is shown and Bílý's row, March as the
// computed March above (taxable 20 000, premiums 2 200, tax 1 950), is still written.
TEST_F(CBoZdrojPotvDavSSPTest, ARefusedRowIsShownAndTheOtherEmployeesRowsAreWritten)
{
    const qint32 adam = zamestnanec({.prijmeni = "Adam", .jmeno = "Jan", .osobniCislo = "1"});
    const qint32 bily = zamestnanec({.prijmeni = "Bílý", .jmeno = "Petr", .osobniCislo = "2"});
    definice(Ssp::kMesicni, Ssp::kMesicni);
    sql(QStringLiteral("CREATE TRIGGER ssp_odmitnout BEFORE INSERT ON ZSEST_POTVDAV_SSP WHEN "
                       "NEW.pracovnik_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(adam));
    VolbaBreznaSsp volba;
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePotvDavSSP(tovarna, &volba, nullptr);
    m_handler.errors.clear();
    EXPECT_NO_THROW(spustitZTovarny(Ssp::kMesicni, tovarna));
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    std::vector<CAoPotvDavSSPRadek> radky;
    CDBSestavyPotvrz(m_sestavy).LoadPotvDavSSP(adam, Ssp::kMesicni, radky);
    EXPECT_TRUE(radky.empty());
    CDBSestavyPotvrz(m_sestavy).LoadPotvDavSSP(bily, Ssp::kMesicni, radky);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].zdanit_prij_zavcin, 20000);
    EXPECT_EQ(radky[0].odpocet_soczab, 2200);
    EXPECT_EQ(radky[0].odpocet_dane_zprijmu, 1950);
}

// The clerk closes the months dialog with "Storno": it answers 2, as the dialog does. The
// monthly document is then not made: no month is written, and the earlier run's row went when
// the source opened.
TEST_F(CBoZdrojPotvDavSSPTest, ACancelledMonthsDialogWritesNothingAndLeavesNoEarlierRows)
{
    class : public IVolbaObdobi
    {
    public:
        int Zvolit(const std::vector<CAoObdobi>&, const QString&, quint16, CAoObdobi&, CAoObdobi&,
                   bool, bool) override
        {
            return 2;
        }
    } storno;
    CDBSestavyPotvrz(m_sestavy).WritePotvDavSSP(Ssp::kMesicni, {{77, CAoPotvDavSSPRadek()}});
    odchazejici();
    definice(Ssp::kMesicni, Ssp::kMesicni);
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePotvDavSSP(tovarna, &storno, nullptr);
    spustitZTovarny(Ssp::kMesicni, tovarna);
    std::vector<qint32> pracovnici;
    CDBSestavyPotvrz(m_sestavy).LoadPotvDavSSPPracovnici(Ssp::kMesicni, pracovnici);
    EXPECT_TRUE(pracovnici.empty());
}

TEST_F(CBoZdrojPotvDavSSPTest, AnUnchosenYearWritesNothingAndLeavesNoEarlierRows)
{
    // The clerk closes the dialog: the source is cancelled and writes nothing, and a row of an
    // earlier run went when it opened.
    CDBSestavyPotvrz(m_sestavy).WritePotvDavSSP(Ssp::kRocni, {{77, CAoPotvDavSSPRadek()}});
    class : public IVolbyZdroju
    {
    public:
        bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return false; }
        qint32 ZvolitObdobiPrijSSP(const QString&, const std::map<qint32, QString>&) override
        {
            return 0;
        }
    } zavreno;
    odchazejici();
    definice(Ssp::kRocni, Ssp::kRocni);
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePotvDavSSP(tovarna, nullptr, &zavreno);
    spustitZTovarny(Ssp::kRocni, tovarna);
    std::vector<qint32> pracovnici;
    CDBSestavyPotvrz(m_sestavy).LoadPotvDavSSPPracovnici(Ssp::kRocni, pracovnici);
    EXPECT_TRUE(pracovnici.empty());
}

// While a pay run waits to be finished no dialog is shown: the monthly document takes the month
// before the current one (February 2010), the quarterly one the last whole quarter before it
// (February ends no quarter, so the fourth of 2009) and the yearly one the last whole year.
TEST_F(CBoZdrojPotvDavSSPTest, WhileAPayRunIsPendingThePeriodIsTheLastOneBeforeTheCurrentMonth)
{
    class : public IVolbaObdobi, public IVolbyZdroju
    {
    public:
        int Zvolit(const std::vector<CAoObdobi>&, const QString&, quint16, CAoObdobi&, CAoObdobi&,
                   bool, bool) override
        {
            ++dotazy;
            return 1;
        }
        bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return false; }
        qint32 ZvolitObdobiPrijSSP(const QString&, const std::map<qint32, QString>&) override
        {
            ++dotazy;
            return 2010;
        }
        int dotazy = 0;
    } volba;
    // The firm's configuration left the settlement of March 2010 under way.
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2010, 0, 2, 1, 0, 0, 0);
    ASSERT_NE(m_stav->GetFazeZpracovani(), 0);
    const struct
    {
        quint16 kod;
        CAoObdobi od, po;
    } pripady[] = {{Ssp::kMesicni, CAoObdobi(2, 2010), CAoObdobi(2, 2010)},
                   {Ssp::kCtvrtletni, CAoObdobi(10, 2009), CAoObdobi(12, 2009)},
                   {Ssp::kRocni, CAoObdobi(1, 2009), CAoObdobi(12, 2009)}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod);
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        param.kod_data = p.kod;
        param.obdobi_od = param.obdobi_do = CAoObdobi(3, 2010);
        const Ssp zdroj(&m_sestavy, param, &volba, &volba);
        EXPECT_EQ(zdroj.GetObdobiOd(), p.od);
        EXPECT_EQ(zdroj.GetObdobiDo(), p.po);
        EXPECT_TRUE(zdroj.IsActive());
    }
    EXPECT_EQ(volba.dotazy, 0);
}
