// The certificates for an employee and for the authorities, made by their sources from the
// month the program computed and stored for a leaving employee, printed as the report view
// prints them on a firm and a department with long names: no text drawn over another, clipped
// by its cell, or a label of the program shortened.

#include "../reports/PotvrzeniFixture.h"
#include "RozvrzeniFixture.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CBoZdrojCistMProUvery.h"
#include "reports/CBoZdrojPotVpTehMat.h"
#include "reports/CBoZdrojPotvDavSSP.h"
#include "reports/CBoZdrojPrijmySSP.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/VolbyZdroju.h"
#include "reports/ZdrojePotvrzeni.h"

#include <gtest/gtest.h>

namespace {

// The clerk's answers: March 2010 in the period dialogs, the year 2010 of the incomes offered.
class VolbyBrezna : public IVolbaObdobi, public IVolbyZdroju
{
public:
    int Zvolit(const std::vector<CAoObdobi>&, const QString&, quint16, CAoObdobi& od, CAoObdobi& po,
               bool, bool) override
    {
        od = po = CAoObdobi(3, 2010);
        return 1;
    }
    bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return false; }
    qint32 ZvolitObdobiPrijSSP(const QString&, const std::map<qint32, QString>& obdobi) override
    {
        return obdobi.empty() ? 0 : obdobi.rbegin()->first;
    }
};

// The leaving employee's March, with the average the clerk fixed for the labour office and an
// allowance in pregnancy, and names as long as a double surname and three given names make
// them; the reports of the month in use.
class RozvrzeniPotvrzeniTest : public DlouheNazvy<PotvrzeniFixture>,
                               public ::testing::WithParamInterface<quint16>
{
protected:
    void SetUp() override
    {
        DlouheNazvy::SetUp();
        m_prijmeni = QStringLiteral("Novotná-Procházková-Dvořáková");
        m_jmeno = QStringLiteral("Marie Alžběta Kristýna");
        CBoNeprS prispevek;
        prispevek.kod = CBoZdrojPotVpTehMat::kKodPrispevku;
        prispevek.cislo_obj = 1;
        prispevek.zacatek = InitDatum(2010, 3, 1);
        prispevek.konec = InitDatum(2010, 3, 31);
        m_odchazejici = odchazejici(12000, {prispevek});
    }

    // The run with the sources that ask the clerk, answered as above.
    void spustitSestavu(quint16 kod) override
    {
        m_zapList.m_volby = CAoVolbyZapList{CAoObdobi(3, 2010), CAoObdobi(3, 2010), false, {}};
        CBoZdrojeTovarna tovarna = CBoZdrojeTovarna::Vychozi();
        RegisterZdrojePotvrzeni(tovarna, &m_zapList);
        RegisterZdrojCistMProUvery(tovarna, &m_volby);
        RegisterZdrojePotvDavSSP(tovarna, &m_volby, &m_volby);
        RegisterZdrojePrijmySSP(tovarna, &m_volby);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.SetTovarna(tovarna);
        beh.SetVolbaObdobi(&m_volby);
        beh.AddZdroj(kod);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    VolbyZapListTest m_zapList;
    VolbyBrezna m_volby;
    qint32 m_odchazejici = 0;
};

TEST_P(RozvrzeniPotvrzeniTest, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Potvrzeni, RozvrzeniPotvrzeniTest,
                         ::testing::Values(27, 47, 76, 79, 85, 95, 101));

// The same March settled and paid out: the reports of the months from January to the last
// closed one (the year's incomes, the quarter's, the changes at the pay-out, the year's
// recapitulation by department).
class RozvrzeniPoUzavreniTest : public RozvrzeniPotvrzeniTest
{
protected:
    void SetUp() override
    {
        RozvrzeniPotvrzeniTest::SetUp();
        uzavritBrezen();
    }
};

TEST_P(RozvrzeniPoUzavreniTest, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Uzavreny, RozvrzeniPoUzavreniTest, ::testing::Values(17, 24, 25, 50, 86));

// The months up to December settled and paid out too, each on the 12th of the next month: the
// yearly income document of 2010 for the state social support, made in January 2011.
class RozvrzeniPoRoceTest : public RozvrzeniPoUzavreniTest
{
protected:
    void SetUp() override
    {
        RozvrzeniPoUzavreniTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(uzavritDoProsince());
    }
};

TEST_F(RozvrzeniPoRoceTest, TheYearlyIncomeDocumentForTheStateSupport)
{
    zkontrolovat(87);
}

// The leaving employee's earlier practice, three periods with long names of their employers
// as the practice form stores them, for the overview of the counted practice.
class RozvrzeniPraxeTest : public RozvrzeniPotvrzeniTest
{
protected:
    void SetUp() override
    {
        RozvrzeniPotvrzeniTest::SetUp();
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        m_stav->AddTransRef();
        for (quint16 i = 1; i <= 3; ++i) {
            CAoPomerPraxS praxe(
                i,
                QStringLiteral("Strojírny a slévárny Havlíčkův Brod, akciová společnost %1").arg(i),
                QString(), QString(), InitDatum(quint16(1990 + 4 * i), 1, 1),
                InitDatum(quint16(1993 + 4 * i), 12, 31), 0, 0, quint16(300 + i), 1);
            praxe.znacka = 1; // marked as the form marks a period to be stored
            m_data.InsertPomerPraxe(1, m_odchazejici, pomer, praxe);
        }
        m_stav->CommitTrans();
    }
};

TEST_F(RozvrzeniPraxeTest, TheOverviewOfTheCountedPractice)
{
    zkontrolovat(49);
}

} // namespace
