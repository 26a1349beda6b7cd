#include "ui/CUiSestavyTisk.h"

#include "db/CDaoException.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"
#include "reports/CZulpasSestavy.h"
#include "support/TempFolder.h"
#include "support/UsazeniUdalosti.h"

#include <QFile>
#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// A report of a fixed number of pages, landscape when asked, that writes its code and page.
class TestSestava : public CBoSestava
{
public:
    TestSestava(quint16 kod, const CAoSestParam& param, int stran, bool naSirku)
        : CBoSestava(kod, param), m_stran(stran), m_naSirku(naSirku)
    {
    }
    int BuildPages() override
    {
        for (int i = 0; i < m_stran; ++i)
            m_definice.AddStrana(m_naSirku ? 0 : 1, 0, {}, {}, 0);
        return m_stran;
    }
    void DrawPage(CAoTiskInfo& info) override
    {
        DrawHlavicka(info);
        m_print->TextLeft(200, -500, QStringLiteral("Sestava %1").arg(Druh()), 0, 0);
    }

private:
    int m_stran;
    bool m_naSirku;
};

int pocetStranPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                            bytes.count("/Type /Page ") + bytes.count("/Type /Page/") +
                            bytes.count("/Type /Page>"));
}

class CUiSestavyTiskTest : public ::testing::Test
{
protected:
    CUiSestavyTiskTest()
        : m_sestavy([](quint16 kod, const CAoSestParam& p) -> std::unique_ptr<CBoSestava> {
              // Code 5: three portrait pages; 7: none; 12: two landscape pages.
              static const std::map<quint16, std::pair<int, bool>> stran = {
                  {5, {3, false}}, {7, {0, false}}, {12, {2, true}}};
              const auto& [pocet, naSirku] = stran.at(kod);
              return std::make_unique<TestSestava>(kod, p, pocet, naSirku);
          })
    {
        for (const quint16 kod : {12, 5, 7})
            m_sestavy.AddSestava(kod, CAoSestParam());
        m_printer.setOutputFormat(QPrinter::PdfFormat);
    }

    TempFolder m_folder;
    CZulpasSestavy m_sestavy;
    QPrinter m_printer{QPrinter::HighResolution};
};

TEST_F(CUiSestavyTiskTest, PrintsAllPagesOfTheReportsIntoOneJob)
{
    m_printer.setOutputFileName(m_folder.file(QStringLiteral("vse.pdf")));
    CUiSestavyTisk tisk(m_sestavy);
    tisk.OnPrint(m_printer);
    EXPECT_EQ(tisk.VytisknutoStran(), 5);
    // Left in the first page's orientation (code 5 is portrait, the last pages landscape).
    EXPECT_EQ(m_printer.pageLayout().orientation(), QPageLayout::Portrait);
    tisk.OnEndPrinting(false);
    EXPECT_EQ(pocetStranPdf(m_printer.outputFileName()), 5);
    EXPECT_EQ(m_sestavy.GetCount(), 0);
}

// Asked before each page, a refusal stops the job there: the pages before it were drawn, the
// rest is not, and the print says it was stopped.
TEST_F(CUiSestavyTiskTest, AStopBeforeAPageEndsTheJob)
{
    m_printer.setOutputFileName(m_folder.file(QStringLiteral("stop.pdf")));
    CUiSestavyTisk tisk(m_sestavy);
    QList<int> dotazy;
    tisk.SetPredStranou([&dotazy](int strana) {
        dotazy.append(strana);
        return strana < 3;
    });
    tisk.OnPrint(m_printer);
    EXPECT_EQ(dotazy, (QList<int>{1, 2, 3}));
    EXPECT_EQ(tisk.VytisknutoStran(), 2);
    EXPECT_TRUE(tisk.IsPreruseno());
    tisk.SetPredStranou({});
    tisk.OnPrint(m_printer);
    EXPECT_FALSE(tisk.IsPreruseno());
    EXPECT_EQ(tisk.VytisknutoStran(), 5);
    tisk.OnEndPrinting(false);
}

TEST_F(CUiSestavyTiskTest, PrintsOnlyTheChosenPages)
{
    m_printer.setOutputFileName(m_folder.file(QStringLiteral("vyber.pdf")));
    CBoNumIntervals intervaly;
    ASSERT_EQ(intervaly.Parse(QStringLiteral("2,4-9")), 0);
    CUiSestavyTisk tisk(m_sestavy);
    tisk.SetIntervaly(intervaly);
    tisk.OnPrint(m_printer);
    // Pages 2, 4 and 5 of 5.
    EXPECT_EQ(tisk.VytisknutoStran(), 3);
    tisk.OnEndPrinting(true);
    EXPECT_EQ(pocetStranPdf(m_printer.outputFileName()), 3);
    EXPECT_EQ(m_sestavy.GetCount(), 3);
}

TEST_F(CUiSestavyTiskTest, PreviewShowsTheJob)
{
    CUiSestavyTisk tisk(m_sestavy);
    {
        CZuPreviewView preview(tisk, m_printer);
        preview.SetKeepPrintSet(true);
        preview.resize(900, 700);
        preview.show();
        UsaditUdalosti();
        preview.grab().save(QStringLiteral("CUiSestavyTiskTest-preview.png"));
        EXPECT_EQ(tisk.VytisknutoStran(), 5);
        preview.reject();
    }
    EXPECT_EQ(m_sestavy.GetCount(), 3);
}

} // namespace

namespace {

// Three pages whose second one fails to read its rows, as a report's data layer throws after
// it showed the error.
class ChybnaSestava : public CBoSestava
{
public:
    using CBoSestava::CBoSestava;
    int BuildPages() override
    {
        for (int i = 0; i < 3; ++i)
            m_definice.AddStrana(1, 0, {}, {}, 0);
        return 3;
    }
    void DrawPage(CAoTiskInfo& info) override
    {
        if (info.m_nCurPage == PrvniStrana() + 1)
            throw CDaoException(3078, QStringLiteral("QSQLITE"), QStringLiteral("no such table"));
        DrawHlavicka(info);
        m_print->TextLeft(200, -500, QStringLiteral("Strana %1").arg(info.m_nCurPage), 0, 0);
    }
};

} // namespace

// A read that fails ends the job at its page: nothing counts as printed, the job is abandoned
// as a stopped one, and the next print starts afresh.
TEST(CUiSestavyTiskChybaTest, AFailedReadEndsTheReportAndAbandonsTheJob)
{
    CZulpasSestavy sestavy([](quint16 kod, const CAoSestParam& p) -> std::unique_ptr<CBoSestava> {
        return std::make_unique<ChybnaSestava>(kod, p);
    });
    sestavy.AddSestava(9, CAoSestParam());
    TempFolder slozka;
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(slozka.file(QStringLiteral("chyba.pdf")));
    CUiSestavyTisk tisk(sestavy);
    QList<int> strany;
    tisk.SetPredStranou([&strany](int strana) {
        strany.append(strana);
        return true;
    });
    tisk.OnPrint(tiskarna);
    EXPECT_EQ(strany, (QList<int>{1, 2}));
    EXPECT_TRUE(tisk.IsPreruseno());
    EXPECT_TRUE(tisk.IsChybaCteni());
    EXPECT_EQ(tisk.VytisknutoStran(), 0);
    tisk.OnEndPrinting(false);
}
