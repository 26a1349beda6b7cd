#include "../payroll/PayrollTestSupport.h"
#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"
#include "reports/stores/CDBSestavy.h"

#include <gtest/gtest.h>

namespace {

// English texts of the header, as a translated table would hold them: the period line, the
// control print, "not given", settled, created, and the months January and March.
platform::StringTables anglickeTexty()
{
    const platform::StringTable anglicky = platform::StringTable::parse(
        "6642\tFor period: \n5575\tCONTROL PRINT\n1526\tNot given\n6643\tSettled:\n"
        "6646\tCreated: %s  \n5246\tJanuary\n5248\tMarch\n");
    return platform::StringTables(platform::StringTable(), anglicky, platform::StringTable());
}

CAoSestParam parametry(const CAoObdobi& od, const CAoObdobi& po)
{
    CAoSestParam p;
    p.popis = QStringLiteral("Rekapitulace\n");
    p.obdobiOd = od;
    p.obdobiDo = po;
    return p;
}

// A report of two pages, the second landscape.
class DvouStrankova : public CBoSestava
{
public:
    explicit DvouStrankova(const CAoSestParam& p) : CBoSestava(5, p) {}
    int BuildPages() override
    {
        m_definice.AppendStrana(CAoSestStrana({}, {}, 1, 1, {}, {}, 0));
        m_definice.AppendStrana(CAoSestStrana({}, {}, 2, 0, {}, {}, 0));
        return 2;
    }
};

class CBoSestavaJazykTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
    }

    CDBSestavy m_sestavy;
};

} // namespace

TEST_F(CBoSestavaJazykTest, TextsComeInTheReportsLanguage)
{
    const platform::StringTables tabulky = anglickeTexty();
    CBoSestava sestava(5, &m_sestavy, parametry(CAoObdobi(1, 2009), CAoObdobi(3, 2009)));
    sestava.SetJazyk(2, &tabulky);
    // January of the end's year is named without it: "January - March 2009".
    EXPECT_EQ(sestava.GetObdobiText(), u"January - March 2009");
    // Without dates the data are a control print.
    EXPECT_EQ(sestava.GetDatumVytvoreni(), u"CONTROL PRINT");
    EXPECT_EQ(sestava.GetDatumVyuctovani(), u"CONTROL PRINT");
    EXPECT_EQ(sestava.GetStavText(), u"CONTROL PRINT");
    // A text the table lacks (6644) falls back to the program's own.
    EXPECT_EQ(sestava.LoadText(6644), u"Vyplaceno:");
    // Language 1 with no tables is the report's own; another language asked for wins.
    EXPECT_EQ(sestava.LoadText(6642), u"For period: ");
    EXPECT_EQ(sestava.LoadText(6642, 1, nullptr), u"For period: ");
    EXPECT_EQ(sestava.LoadText(6642, 1, &tabulky), u"Za období:");
    EXPECT_EQ(sestava.GetObdobiText(1, &tabulky), u"Leden - Březen 2009");

    // An empty period in English, and a settled report: "Settled: 31. 3.2009".
    CAoSestParam vyuctovana = parametry(CAoObdobi(), CAoObdobi());
    vyuctovana.vyuct_dat = COleDateTime(2009, 3, 31, 0, 0, 0);
    CBoSestava druha(5, &m_sestavy, vyuctovana);
    druha.SetJazyk(2, &tabulky);
    EXPECT_EQ(druha.GetObdobiText(), u"Not given");
    EXPECT_EQ(druha.GetStavText(), u"Settled: 31. 3.2009");
}

TEST_F(CBoSestavaJazykTest, ReportTakesTheLoggedInUsersLanguage)
{
    CBoUzivatelHodnoty hodnoty;
    hodnoty.uuzivatel_id = 3;
    hodnoty.uzivjmeno = QStringLiteral("novak");
    hodnoty.jazyk = 2;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(hodnoty);
    const CAoSestParam p = parametry(CAoObdobi(3, 2009), CAoObdobi(3, 2009));
    const CBoSestava anglicka(5, &m_sestavy, p);
    EXPECT_EQ(anglicka.GetJazyk(), 2);
    // The program's own English month names serve the English user.
    EXPECT_EQ(anglicka.GetObdobiText(), u"March 2009");

    // Language 0 (none chosen) is the program's own texts, not a foreign language.
    hodnoty.jazyk = 0;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(hodnoty);
    EXPECT_EQ(CBoSestava(5, &m_sestavy, p).GetJazyk(), 1);
}

TEST(CBoSestavaOrientaceTest, SetupTurnsTheDeviceToThePagesOrientation)
{
    DvouStrankova sestava(parametry(CAoObdobi(3, 2009), CAoObdobi(3, 2009)));
    CAoSestavyPrint tisk(false, 0, false, false);
    sestava.SetPrint(&tisk);
    // The report is pages 4 and 5 of the job.
    ASSERT_EQ(sestava.PreparePages(4), 2);
    EXPECT_EQ(tisk.GetOrientation(), 0);
    CAoTiskInfo info;
    info.m_nCurPage = 5;
    sestava.SetupDC(info);
    EXPECT_EQ(tisk.GetOrientation(), 2);
    info.m_nCurPage = 4;
    sestava.SetupDC(info);
    EXPECT_EQ(tisk.GetOrientation(), 1);
    // A job page outside the report is portrait.
    info.m_nCurPage = 9;
    tisk.SetOrientation(2, info);
    sestava.SetupDC(info);
    EXPECT_EQ(tisk.GetOrientation(), 1);

    // Writing a PDF file the device keeps its orientation.
    CAoSestavyPrint pdf(false, 0, true, false);
    sestava.SetPrint(&pdf);
    info.m_nCurPage = 5;
    sestava.SetupDC(info);
    EXPECT_EQ(pdf.GetOrientation(), 0);
    CAoTiskInfo pdfInfo;
    pdfInfo.m_pdfExport = true;
    tisk.SetOrientation(1, info);
    tisk.SetOrientation(2, pdfInfo);
    EXPECT_EQ(tisk.GetOrientation(), 1);
}
