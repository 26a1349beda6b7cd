/*
 * Checks how a print job strings several reports into one page sequence, and how the base report
 * class lays out headers, dates, periods and page texts. The job tests share a fixture whose
 * factory makes stub reports with preset page counts, and the stubs write each build and each
 * drawn page into the fixture's members. A job is filled with codes, begun on a painter, counted,
 * printed page by page and ended; ending drops the report objects but keeps the added entries. The
 * remaining tests use a report directly, one of them on a real image whose pixels are then read.
 */
#include "reports/CZulpasSestavy.h"

#include "../db/TestProgress.h"
#include "common/CAoObdobi.h"
#include "common/FormatPocty.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A report of a fixed number of pages that records what the job asks of it.
class PocitanaSestava : public CBoSestava
{
public:
    // Both pointers are borrowed from the fixture, so the records can still be read after
    // EndPrinting has dropped the report.
    PocitanaSestava(quint16 kod, const CAoSestParam& param, int stran,
                    std::vector<std::pair<quint16, int>>* kresleno, int* sestaveni)
        : CBoSestava(kod, param), m_kod(kod), m_stran(stran), m_kresleno(kresleno),
          m_sestaveni(sestaveni)
    {
    }

    int BuildPages() override
    {
        // Counts builds, not pages, so a test can tell a repeated count from a remembered one.
        ++*m_sestaveni;
        return m_stran;
    }

    // The number recorded is the page within the whole job: the first page of code 12, printed
    // after three pages of code 5, is recorded as 4.
    void DrawPage(CAoTiskInfo& info) override { m_kresleno->emplace_back(m_kod, info.m_nCurPage); }

private:
    quint16 m_kod;
    int m_stran;
    std::vector<std::pair<quint16, int>>* m_kresleno;
    int* m_sestaveni;
};

class CZulpasSestavyTest : public ::testing::Test
{
protected:
    // The lambda reads the map only when a report is made, so a test may fill m_stranPodleKodu
    // after construction, as long as it does so before BeginPrinting.
    CZulpasSestavyTest()
        : m_sestavy([this](quint16 kod, const CAoSestParam& param) -> std::unique_ptr<CBoSestava> {
              const auto stran = m_stranPodleKodu.find(kod);
              // A code missing from the map gives no report, unlike a code mapped to 0, which
              // gives a report without pages.
              if (stran == m_stranPodleKodu.end())
                  return nullptr;
              return std::make_unique<PocitanaSestava>(kod, param, stran->second, &m_kresleno,
                                                       &m_sestaveni);
          })
    {
        // A new QImage has undefined pixels until it is filled.
        m_image.fill(Qt::white);
        m_painter.begin(&m_image);
    }

    std::map<quint16, int> m_stranPodleKodu;
    std::vector<std::pair<quint16, int>> m_kresleno;
    int m_sestaveni = 0;
    QImage m_image{100, 100, QImage::Format_RGB32};
    // Declared after m_image, so it is destroyed first: a painter must not outlive the image it is
    // active on.
    QPainter m_painter;
    // Declared last because its factory uses the members above; they exist before it and are
    // destroyed after it.
    CZulpasSestavy m_sestavy;
};

TEST_F(CZulpasSestavyTest, PagesRunThroughTheReportsInAscendingCode)
{
    // Added out of order: code 5 has 3 pages, 7 none, 12 two; code 30 has no printed report.
    m_stranPodleKodu = {{5, 3}, {7, 0}, {12, 2}};
    for (const quint16 kod : {12, 30, 5, 7})
        m_sestavy.AddSestava(kod, CAoSestParam());
    m_sestavy.BeginPrinting(&m_painter);
    ASSERT_EQ(m_sestavy.CountPages(), 5);
    // Ranges are 1-based and follow on: code 5 takes 1 to 3, code 7 takes no number, and code 12
    // goes on with 4 and 5.
    EXPECT_EQ(m_sestavy.FindSestava(5)->PrvniStrana(), 1);
    EXPECT_EQ(m_sestavy.FindSestava(5)->PosledniStrana(), 3);
    EXPECT_EQ(m_sestavy.FindSestava(12)->PrvniStrana(), 4);
    EXPECT_EQ(m_sestavy.FindSestava(12)->PosledniStrana(), 5);
    EXPECT_EQ(m_sestavy.FindSestava(30), nullptr);

    // Page 6 is one past the total of 3 + 0 + 2 = 5; PrintPage must return false for it and draw
    // nothing.
    for (int strana = 1; strana <= 6; ++strana) {
        CAoTiskInfo info;
        info.m_nCurPage = strana;
        m_sestavy.PrepareDC(info);
        EXPECT_EQ(m_sestavy.PrintPage(info), strana <= 5) << strana;
    }
    const std::vector<std::pair<quint16, int>> ocekavano = {
        {5, 1}, {5, 2}, {5, 3}, {12, 4}, {12, 5}};
    EXPECT_EQ(m_kresleno, ocekavano);

    m_sestavy.EndPrinting();
    EXPECT_EQ(m_sestavy.Print(), nullptr);
    EXPECT_EQ(m_sestavy.FindSestava(5), nullptr);
    // All four entries remain, including code 30, which never had a report.
    EXPECT_EQ(m_sestavy.GetCount(), 4);
}

TEST_F(CZulpasSestavyTest, PagesAreCountedOncePerSetOfReports)
{
    m_stranPodleKodu = {{5, 2}};
    m_sestavy.AddSestava(5, CAoSestParam());
    m_sestavy.BeginPrinting(&m_painter);
    EXPECT_EQ(m_sestavy.CountPages(), 2);
    EXPECT_EQ(m_sestavy.CountPages(), 2);
    // The second call returns the known total without building again.
    EXPECT_EQ(m_sestaveni, 1);
    m_sestavy.EndPrinting();
    m_sestavy.BeginPrinting(&m_painter);
    EXPECT_EQ(m_sestavy.CountPages(), 2);
    // After EndPrinting the reports are made anew, so their pages are built a second time.
    EXPECT_EQ(m_sestaveni, 2);
    m_sestavy.EndPrinting();
}

TEST_F(CZulpasSestavyTest, CountingThePagesShowsAProgressStepPerReport)
{
    // Three entries, one of them (30) without a printed report: the bar still steps for it.
    m_stranPodleKodu = {{5, 2}, {12, 1}};
    for (const quint16 kod : {5, 12, 30})
        m_sestavy.AddSestava(kod, CAoSestParam());
    m_sestavy.BeginPrinting(&m_painter);
    TestProgress prubeh;
    ASSERT_EQ(m_sestavy.CountPages(&prubeh), 3);
    // The whole sequence is compared, so the order matters too. The page total is 2 + 1 = 3, while
    // the three steps belong to the three entries.
    const QStringList ocekavano = {QStringLiteral("wait"),
                                   QStringLiteral("create 6559 "),
                                   QStringLiteral("Vytváří se údaje o počtu stránek, ..."),
                                   QStringLiteral("range 0-3"),
                                   QStringLiteral("step"),
                                   QStringLiteral("step"),
                                   QStringLiteral("step"),
                                   QStringLiteral("end wait")};
    EXPECT_EQ(prubeh.zaznam, ocekavano);
    EXPECT_EQ(prubeh.kurzor, 0);

    // Counted already: the second call shows nothing.
    TestProgress znovu;
    EXPECT_EQ(m_sestavy.CountPages(&znovu), 3);
    EXPECT_TRUE(znovu.zaznam.isEmpty());
    m_sestavy.EndPrinting();
}

TEST_F(CZulpasSestavyTest, AddingACodeAgainKeepsOneEntryWithTheLaterParameters)
{
    m_stranPodleKodu = {{5, 1}};
    CAoSestParam prvni;
    prvni.popis = QStringLiteral("První\n");
    CAoSestParam druhe;
    druhe.popis = QStringLiteral("Druhé\n");
    m_sestavy.AddSestava(5, prvni);
    m_sestavy.AddSestava(5, druhe);
    EXPECT_EQ(m_sestavy.GetCount(), 1);
    m_sestavy.BeginPrinting(&m_painter);
    EXPECT_EQ(m_sestavy.FindSestava(5)->Param().popis, druhe.popis);
    m_sestavy.EndPrinting();
    // EndPrinting leaves the entries in place; Clear is what removes them.
    m_sestavy.Clear();
    EXPECT_EQ(m_sestavy.GetCount(), 0);
}

TEST(CBoSestavaTest, PageTextCountsTheReportsOwnPages)
{
    CBoSestava sestava(1, CAoSestParam());
    // The argument is the job page on which the report starts, the result its number of pages.
    ASSERT_EQ(sestava.PreparePages(4), 1);
    CAoTiskInfo info;
    info.m_nCurPage = 4;
    // Job page 4 is the report's own page 4 - 4 + 1 = 1.
    EXPECT_EQ(sestava.GetStranaText(info), QStringLiteral("1 / 1"));
    EXPECT_EQ(sestava.GetStranaText(info, QStringLiteral("pokračování")),
              QStringLiteral("(1 / 1)...pokračování"));
    // Without a page list the report is portrait and has no carried title.
    EXPECT_TRUE(sestava.IsPortrait(&info));
    EXPECT_TRUE(sestava.GetPageTitle(&info).isEmpty());
}

TEST(CBoSestavaTest, HeaderSetsTheDrawingAreaByOrientationAndDrawsOnThePage)
{
    QImage image(2100, 2970, QImage::Format_RGB32);
    // 10000 dots per metre make one pixel 0.1 mm, so the image is 210 by 297 mm and logical y =
    // -90 falls on pixel row 90.
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    QPainter painter(&image);
    CAoSestavyPrint device(false, 0, false, false);
    device.AttachDC(&painter);
    CAoSestParam param;
    param.popis = QStringLiteral("Mzdový list\n");
    param.obdobiOd = CAoObdobi(1, 2009);
    param.obdobiDo = CAoObdobi(3, 2009);
    CBoSestava sestava(1, param);
    sestava.SetPrint(&device);
    sestava.SetFirmaText(QStringLiteral("Firma s.r.o."));
    sestava.PreparePages(1);

    // A taller than wide area is portrait: 12 mm to 195 mm across, 15 mm to 275 mm down.
    CAoTiskInfo info{1, 0, 0, 2100, -2970, false};
    sestava.DrawPage(info);
    // The footer line of a portrait page is at -2800; the extra line 5 mm above it.
    device.SelectFont(10);
    sestava.DrawPaticka(info, QStringLiteral("MMMM"));
    painter.end();
    int paticka = 0;
    // The extra line is expected from -2800 + 50 = -2750 downwards. Counting dark pixels, with a
    // low threshold, avoids depending on exact glyph shapes.
    for (int y = 2750; y < 2790; ++y)
        for (int x = 120; x < 300; ++x)
            paticka += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(paticka, 20);
    image.save(QStringLiteral("CBoSestavaTest-header.png"));
    EXPECT_EQ(info.m_left, 120);
    EXPECT_EQ(info.m_right, 1950);
    EXPECT_EQ(info.m_top, -150);
    EXPECT_EQ(info.m_bottom, -2750);
    // The rule under the header lines runs at y = -90 from left to right.
    EXPECT_LT(qGray(image.pixel(1000, 90)), 128);
    // Pixel 100 lies left of the margin at 120, so the rule must not reach it.
    EXPECT_EQ(qGray(image.pixel(100, 90)), 255);

    // Wider than tall means landscape: 10 mm to 280 mm across, 20 mm to 190 mm down.
    CAoTiskInfo naSirku{1, 0, 0, 2970, -2100, false};
    sestava.DrawHlavicka(naSirku);
    EXPECT_EQ(naSirku.m_left, 100);
    EXPECT_EQ(naSirku.m_right, 2800);
    EXPECT_EQ(naSirku.m_top, -200);
    EXPECT_EQ(naSirku.m_bottom, -1900);
    // Both months are in the same year, so the year is written once.
    EXPECT_EQ(sestava.GetObdobiText(), QStringLiteral("Leden - Březen 2009"));
}

TEST(CBoSestavaTest, DatesOfTheDataOrTheControlPrintText)
{
    CAoSestParam param;
    param.vytvor_dat = COleDateTime(2009, 3, 31, 14, 5, 0);
    const CBoSestava vytvorena(1, param);
    // Days and months blank-padded to two places: "31. 3.2009".
    EXPECT_EQ(vytvorena.GetDatumVytvoreni(), QStringLiteral("31. 3.2009"));
    // Without a settlement date this getter falls back to the control print text, while
    // GetDatumVyuctovaniText stays empty.
    EXPECT_EQ(vytvorena.GetDatumVyuctovani(), QStringLiteral("KONTROLNÍ TISK"));
    EXPECT_TRUE(vytvorena.GetDatumVyuctovaniText().isEmpty());
    param.vyuct_dat = COleDateTime(2009, 4, 10, 0, 0, 0);
    const CBoSestava vyuctovana(1, param);
    EXPECT_EQ(vyuctovana.GetDatumVyuctovaniText(), QStringLiteral("10. 4.2009"));
    EXPECT_EQ(vyuctovana.GetDatumVyuctovani(), QStringLiteral("10. 4.2009"));
}

TEST(CBoSestavaTest, PeriodAndHalfDayTexts)
{
    // Equal ends collapse to a single month; ends in different years each carry their own year.
    EXPECT_EQ(FormatObdobiOdDo(CAoObdobi(3, 2009), CAoObdobi(3, 2009)),
              QStringLiteral("Březen 2009"));
    EXPECT_EQ(FormatObdobiOdDo(CAoObdobi(12, 2008), CAoObdobi(3, 2009)),
              QStringLiteral("Prosinec 2008 - Březen 2009"));
    // 5 half days: 5 / 2 = 2 whole days and a half.
    EXPECT_EQ(FormatPulDny(QStringLiteral("5")), QStringLiteral("2 a 1/2 dne"));
    // 1 / 2 is 0 in whole days, and the zero is still written.
    EXPECT_EQ(FormatPulDny(QStringLiteral("1")), QStringLiteral("0 a 1/2 dne"));
    // An even count is the days' text of half of it.
    EXPECT_EQ(FormatPulDny(QStringLiteral("4")), FormatDny(2));
    // The leading blanks pad the day count to three places.
    EXPECT_EQ(FormatPulDny(QStringLiteral("4")), QStringLiteral("  2 dny"));

    CBoSestava bezObdobi(1, CAoSestParam());
    EXPECT_EQ(bezObdobi.GetObdobiText(), QStringLiteral("Neuvedené"));
}

} // namespace
